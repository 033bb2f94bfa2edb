/*
 * Edits a style's brush settings through widgets that hold the pending values until
 * TransferValues(true) writes them to the style. A click in the grid goes through ChooseCell,
 * which sets the brush and its defaults, and then sends BRUSH_MSG_CHANGED, on which the sample is
 * drawn again. The sample reads the dialog's widgets and chosen brush, not the style, so it shows
 * choices not yet stored. Angles are radians and spacings fractions in brushes and styles, but
 * degrees and percent in the fields.
 */
#include "panels/dialogs/brushsettingsdialog.h"

#include "app/dialogbuttons.h"
#include "core/qe_bitmapops.h"
#include "core/qe_message.h"
#include "core/qe_ptrarray.h"
#include "core/qe_vector2.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_scrollview.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/m_brush.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/vanu_seams.h"
#include "render/xgraphics.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const float kDegreesPerRadian = 57.295776f;
static const float kRadiansPerDegree = 0.017453292f;
static const int kPreviewWidth = 160;
static const int kPreviewHeight = 120;

static int
CountBrushes()
{
	return ::BrushList().Count();
}

static M_Brush*
BrushAt(int index)
{
	// Callers pass a cell number less one, so the "None" cell arrives as -1 and gives null, as
	// does an index past the end.
	if (index < 0 || index >= CountBrushes())
		return nullptr;
	return static_cast<M_Brush*>(::BrushList().GetItem(index));
}

int
BrushGridHeight(int brushes)
{
	// Rounds up to whole rows: 9 brushes make 10 cells and one row, 32 high; 10 brushes make 11
	// cells and two rows, 64 high. Without brushes one row remains for "None".
	int cells = brushes + 1;
	return BRUSH_CELL_SIZE * ((cells + BRUSH_GRID_COLUMNS - 1) / BRUSH_GRID_COLUMNS);
}

BrushSettingsDialog::BrushList::BrushList(BrushSettingsDialog* dialog)
	:
	QE_View(kFollow),
	fDialog(dialog)
{
	int width = BRUSH_CELL_SIZE * BRUSH_GRID_COLUMNS;
	int height = BrushGridHeight(CountBrushes());
	SetPreferredSize(width, height);
	ResizeTo(width, height);
}

int
BrushSettingsDialog::BrushList::CellAt(int x, int y) const
{
	// Negatives must go before the division, which rounds toward zero and would put x = -5 in
	// column 0. An x past the last column would otherwise run on into the next row: x = 330, y = 0
	// would give cell 10.
	if (x < 0 || y < 0 || x >= BRUSH_CELL_SIZE * BRUSH_GRID_COLUMNS)
		return -1;
	// For example, x = 70, y = 40 is column 2 of row 1, so cell 12, which is brush 11. The count
	// itself is a valid cell because "None" takes cell 0.
	int cell = x / BRUSH_CELL_SIZE + BRUSH_GRID_COLUMNS * (y / BRUSH_CELL_SIZE);
	return cell <= CountBrushes() ? cell : -1;
}

void
BrushSettingsDialog::BrushList::MouseDown(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	int cell = CellAt(x, y);
	if (cell < 0)
		return;
	// The choice comes first: Draw asks the dialog for the chosen cell to highlight, and the
	// message makes the sample read the chosen brush.
	fDialog->ChooseCell(cell);
	Draw();
	Refresh();
	fDialog->Dispatch(BRUSH_MSG_CHANGED);
}

void
BrushSettingsDialog::BrushList::Draw()
{
	QE_Graphics* g = Graphics();
	if (g == nullptr)
		return;
	QE_Rect bounds = Bounds();
	g->SetRGBColor(DialogBackground);
	g->FillRect(bounds);
	int count = CountBrushes();
	// Runs up to and including count, one cell more than there are brushes. A brush without a
	// valid image keeps its cell, with just the background and the lines, so that positions still
	// match CellAt.
	for (int cell = 0; cell <= count; cell++) {
		int left = BRUSH_CELL_SIZE * (cell % BRUSH_GRID_COLUMNS);
		int top = BRUSH_CELL_SIZE * (cell / BRUSH_GRID_COLUMNS);
		QE_Rect square(left, top, left + BRUSH_CELL_SIZE - 1, top + BRUSH_CELL_SIZE - 1);
		if (cell == 0) {
			g->SetColor(255, 255, 255, 255);
			g->FillRect(square);
			g->SetFont(gRegularFont);
			g->SetColor(0, 0, 0, 255);
			g->DrawTextInRect(AppString(8701, "None").CStr(), square, TEXT_ALIGN_CENTER,
				4);	// centred both ways
		} else if (M_Brush* brush = BrushAt(cell - 1); brush != nullptr
				&& brush->fImage.IsValid()) {
			g->SetSmoothing(true);
			g->DrawImageScaled(*brush->fImage.Bitmap(), float(left), float(top),
				float(BRUSH_CELL_SIZE), float(BRUSH_CELL_SIZE), true);
		}
		// A cell draws its bottom and right lines only; the grid's top and left lines follow after
		// the loop, so shared edges are not drawn twice.
		g->SetRGBColor(WidgetOutline);
		g->DrawHLine(square.left, square.right, square.bottom);
		g->DrawVLine(square.top, square.bottom, square.right);
		if (cell == fDialog->ChosenCell()) {
			// Half-transparent and drawn last, so the brush image stays visible under the
			// highlight.
			g->SetColor(TextHighlight.r, TextHighlight.g, TextHighlight.b, 128);
			g->FillRect(square);
		}
	}
	g->SetRGBColor(WidgetOutline);
	g->DrawHLine(bounds.left, bounds.right, bounds.top);
	g->DrawVLine(bounds.top, bounds.bottom, bounds.left);
}

BrushSettingsDialog::BrushStrokePreview::BrushStrokePreview(BrushSettingsDialog* dialog)
	:
	QE_View(kFollow),
	fDialog(dialog)
{
	SetPreferredSize(kPreviewWidth, kPreviewHeight);
	ResizeTo(kPreviewWidth, kPreviewHeight);
}

void
BrushSettingsDialog::BrushStrokePreview::Draw()
{
	QE_BitmapInfo* pixels = Bitmap();
	if (pixels == nullptr || pixels->fDepth != 32)
		return;
	XGraphics g;
	if (g.SetBuffer(pixels) != 0)
		return;
	M_Brush* brush = fDialog->ChosenBrush();
	g.SetViewMode(2);
	g.SetZoom(0.9f);
	g.SetSmoothing(true);
	g.SetCurveStep(2.0f);
	// A brush without a valid mask is treated as no brush, so that the test below picks the plain
	// stroke whenever no texture is set.
	if (brush != nullptr && brush->fBrushMask.IsValid())
		g.SetTexture(brush->fBrushMask.Bitmap());
	else
		brush = nullptr;
	g.BeginDraw();
	g.ClearToColor(rgb_color{0, 0, 0, 255});
	g.SetColor(255, 255, 255, 255);
	// The shape follows the bitmap's real proportions: 160 x 120 gives a = 1.33, and the stroke
	// spans x from -1.33 to 1.33. Both curves meet at (0, 0) with width 24, and the points on
	// either side of it mirror each other, so the stroke passes through without a corner or a
	// step.
	float a = float(pixels->fWidth) / float(pixels->fHeight);
	const QE_Vector2 first[4] = {{-a, 1.0f}, {-a, -1.0f}, {-a / 2.0f, -1.0f}, {0.0f, 0.0f}};
	const QE_Vector2 second[4] = {{0.0f, 0.0f}, {a / 2.0f, 1.0f}, {a, 1.0f}, {a, -1.0f}};
	if (brush != nullptr) {
		bool align = fDialog->AlignBox()->Value();
		float jitter = fDialog->JitterField()->FloatValue() * kRadiansPerDegree;
		float spacing = fDialog->SpacingField()->FloatValue() * 0.01f;
		g.DrawBrushCurve(first, 0.0f, 24.0f, align, jitter, spacing);
		g.DrawBrushCurve(second, 24.0f, 0.0f, align, jitter, spacing);
	} else {
		g.StrokeThickCurve(first, 0.0f, 24.0f);
		g.StrokeThickCurve(second, 24.0f, 0.0f);
	}
	g.EndDraw();
	g.SetTexture(nullptr);
	// The stroke was drawn white on black, so this turns it black on white. The frame is drawn
	// afterwards to keep its own colour.
	InvertBitmap(pixels);
	if (QE_Graphics* frame = Graphics()) {
		QE_Rect bounds = Bounds();
		frame->SetRGBColor(WidgetOutline);
		frame->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
	}
}

BrushSettingsDialog::BrushSettingsDialog(M_Style* style, QE_Wnd* owner)
	:
	QE_Dialog(AppString(BRUSH_DIALOG_TITLE, "Brush Settings").CStr(), owner, kFollow),
	fStyle(style)
{
	// A null style or one without a brush name leaves fBrush null, which shows as the "None" cell.
	if (style != nullptr && !style->fBrushName.IsEmpty())
		fBrush = FindBrush(style->fBrushName.CStr());
}

int
BrushSettingsDialog::ChosenCell() const
{
	if (fBrush == nullptr)
		return 0;
	// Found by pointer, not by name; a brush that is not in the list shows as "None".
	for (int i = 0; i < CountBrushes(); i++) {
		if (BrushAt(i) == fBrush)
			return i + 1;
	}
	return 0;
}

void
BrushSettingsDialog::ChooseCell(int cell)
{
	// Choosing "None" leaves the align box and the fields as they are.
	if (cell <= 0) {
		fBrush = nullptr;
		return;
	}
	M_Brush* brush = BrushAt(cell - 1);
	// A cell past the last brush changes nothing, so the earlier choice stands.
	if (brush == nullptr)
		return;
	fBrush = brush;
	// The widgets are null until CreateWidgets has run, yet a brush can be chosen before that. A
	// brush spacing of 0.25 shows as 25.
	if (fAlign != nullptr)
		fAlign->SetValue(brush->fAlign);
	if (fJitter != nullptr)
		fJitter->SetValue(brush->fJitter * kDegreesPerRadian);
	if (fSpacing != nullptr)
		fSpacing->SetValue(brush->fSpacing * 100.0f);
}

void
BrushSettingsDialog::CreateWidgets()
{
	// A second call would add a second set of widgets, so the grid's pointer serves as the mark
	// that they exist.
	if (fList != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	QE_ScrollView* scroll = new QE_ScrollView(352, 120, kFollow);
	fList = new BrushList(this);
	scroll->SetView(fList);
	layout->AddChild(scroll, ALIGN_LEFT, 0);
	fAlign = new QE_CheckBox(AppString(8702, "Align brush with curve").CStr(), BRUSH_MSG_CHANGED,
		kFollow);
	layout->AddChild(fAlign, ALIGN_LEFT, 0);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(8703, "Brush jitter angle").CStr(),
		TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	layout->AddChild(new QE_StaticText(AppString(8704, "Brush spacing").CStr(),
		TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	layout->Pop();
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	fJitter = new QE_TextControl(48, "", BRUSH_MSG_CHANGED, FIELD_UFLOAT, kFollow);
	fJitter->SetWheelInc(5.0f);
	fJitter->SetConstantMessages(true);
	layout->AddChild(fJitter, ALIGN_LEFT, 0);
	layout->PushH(ALIGN_LEFT, 2, 0, 0, kFollow);
	fSpacing = new QE_TextControl(48, "", BRUSH_MSG_CHANGED, FIELD_UFLOAT, kFollow);
	fSpacing->SetWheelInc(5.0f);
	fSpacing->SetConstantMessages(true);
	layout->AddChild(fSpacing, ALIGN_CENTER, 0);
	layout->AddChild(new QE_StaticText("%", TEXT_ALIGN_LEFT, kFollow), ALIGN_CENTER, 0);
	layout->Pop();
	layout->Pop();
	layout->Pop();
	// Sends no BRUSH_MSG_CHANGED, because the sample does not read this box.
	fMinimize = new QE_CheckBox(AppString(8705, "Minimize frame-to-frame randomness").CStr(), 0,
		kFollow);
	layout->AddChild(fMinimize, ALIGN_LEFT, 0);
	fPreview = new BrushStrokePreview(this);
	layout->AddChild(fPreview, ALIGN_FILL, 0);
	AddOKCancelRow(this, layout);
	AddView(layout);
}

void
BrushSettingsDialog::TransferValues(bool store)
{
	// CreateWidgets makes all the widgets together, so testing one of them covers the rest.
	if (fStyle == nullptr || fAlign == nullptr)
		return;
	if (!store) {
		fAlign->SetValue(fStyle->fBrushAlign);
		fJitter->SetValue(fStyle->fBrushJitter * kDegreesPerRadian);
		fSpacing->SetValue(fStyle->fBrushSpacing * 100.0f);
		// The style keeps the minimise flag itself, so the box shows it as it is.
		fMinimize->SetValue(fStyle->fBrushMinimizeRandomness);
		return;
	}
	// The style refers to its brush by name, and the constructor looks it up again by that name
	// the next time.
	fStyle->fBrushName.Set(fBrush != nullptr ? fBrush->fName.CStr() : "");
	fStyle->fBrushAlign = fAlign->Value();
	fStyle->fBrushJitter = fJitter->FloatValue() * kRadiansPerDegree;
	fStyle->fBrushSpacing = fSpacing->FloatValue() * 0.01f;
	fStyle->fBrushMinimizeRandomness = fMinimize->Value();
}

bool
BrushSettingsDialog::OnValidate()
{
	// Both checks run before the results are combined; joined directly with && the second field
	// would go unchecked whenever the first failed. The limits are in the fields' units, so 1000
	// percent is stored as 10.
	bool jitter = ValidateFloat(fJitter, 0.0f, 360.0f);
	bool spacing = ValidateFloat(fSpacing, 0.0f, 1000.0f);
	return jitter && spacing;
}

void
BrushSettingsDialog::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == BRUSH_MSG_CHANGED) {
		// Until the sample has a layer there is nothing to draw on, but the message still counts
		// as handled.
		if (fPreview != nullptr && fPreview->Layer() != nullptr) {
			fPreview->Draw();
			fPreview->Refresh();
		}
		return;
	}
	QE_Dialog::MessageReceived(message);
}
