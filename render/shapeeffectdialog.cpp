/*
 * Runs the part that the effect dialogs share: the layout with preview and buttons, the conversion
 * between values and pixel fields, and a sample drawn with the effect applied. A change in a
 * control arrives as a message, which validates the fields, transfers them and redraws the
 * preview; OK ends in ApplyToEffect. The sample is built in a raster of its own, goes through the
 * effect there and is then laid over the background in the window's buffer. Sizes are held as
 * fractions of the document height but shown in whole pixels.
 */
#include "render/shapeeffectdialog.h"

#include <cstdint>
#include <cstring>

#include "core/qe_bitmapops.h"
#include "core/qe_message.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "core/qe_vector2.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_handler.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_buttonface.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanudoc.h"
#include "render/xgraphics.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kSampleInset = 32;
static const int kFieldWidth = 48;
static const int kButtonWidth = 64;

ShapeEffectDialog::ShapeEffectDialog(const char* title, QE_Wnd* owner, VanuDoc* document,
	rgb_color fill, rgb_color background, float lineWidth, ShapeEffect* previewEffect)
	:
	QE_Dialog(title, owner, kFollow),
	fDocument(document),
	fFill(fill),
	fBackground(background),
	fLineWidth(lineWidth),
	fEffect(previewEffect)
{
	fBackground.a = 0;
}

ShapeEffectDialog::~ShapeEffectDialog() = default;

void
ShapeEffectDialog::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_EFFECT_CHANGED || message.fWhat == MSG_EFFECT_REFRESH) {
		// Validation comes first so that the transfer meets corrected fields, and the preview last
		// so that it shows the transferred values.
		OnValidate();	// pulls fields out of range back to their bounds
		TransferValues(true);
		UpdatePreview();
		return;
	}
	QE_Dialog::MessageReceived(message);
}

void
ShapeEffectDialog::Draw()
{
	QE_Dialog::Draw();
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr && fPreview != nullptr) {
		DrawSunkenFrame(*graphics, PreviewFrame());
	}
	DrawPreview();
}

// This and the other empty hooks below do nothing here; a dialog with controls of its own supplies
// them.
void
ShapeEffectDialog::TransferValues(bool)
{
}

bool
ShapeEffectDialog::OnValidate()
{
	return true;
}

void
ShapeEffectDialog::CreateWidgets()
{
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	// The view only reserves the place: DrawPreview paints straight into the window's buffer at
	// its frame.
	fPreview = new QE_PaddingView(kEffectPreviewSize, kEffectPreviewSize, kFollow);
	layout->AddChild(fPreview, ALIGN_CENTER, 0);
	layout->Pop();
	layout->AddChild(new QE_PaddingView(24, 8, kFollow), ALIGN_CENTER, 0);
	AddEffectWidgets(layout);
	layout->Pop();
	layout->PushH(ALIGN_RIGHT, 8, 0, 0, kFollow);
	QE_Button* ok = new QE_Button("OK", MSG_OK, kButtonWidth, true, kFollow);
	QE_Button* cancel = new QE_Button("Cancel", MSG_CANCEL, kButtonWidth, false, kFollow);
	layout->AddChild(ok, ALIGN_CENTER, 0);
	layout->AddChild(cancel, ALIGN_CENTER, 0);
	layout->Pop();
	AddView(layout);
	SetDefaultButtons(ok, cancel);
	// The results are not looked at here; DrawPreview draws nothing while either buffer is
	// invalid.
	fSample.Allocate(kEffectPreviewSize, kEffectPreviewSize, 32);
	fWork.Allocate(kEffectPreviewSize, kEffectPreviewSize, 32);
}

void
ShapeEffectDialog::Finished(int result)
{
	// Any other result leaves the effect without a call to ApplyToEffect.
	if (result == MSG_OK)
		ApplyToEffect();
}

void
ShapeEffectDialog::AddEffectWidgets(QE_LayoutView*)
{
}

void
ShapeEffectDialog::ApplyToEffect()
{
}

QE_Rect
ShapeEffectDialog::PreviewFrame() const
{
	return fPreview != nullptr ? fPreview->FrameInLayer() : QE_Rect();
}

QE_Rect
ShapeEffectDialog::SampleBounds() const
{
	QE_Rect frame = PreviewFrame();
	QE_Rect sample(0, 0, frame.right - frame.left, frame.bottom - frame.top);
	sample.Inset(kSampleInset, kSampleInset);
	// The stroke reaches half its width past the sample's outline.
	int n = int(fLineWidth);
	if (fLineWidth >= 0.0f)
		n += 1;
	// A line width of 5 gives n = 6 and grow = 4, which covers the 2.5 pixels of half the stroke
	// with room for soft edges; width 0 still grows by 1.
	int grow = n / 2 + 1;
	sample.Inset(-grow, -grow);
	return sample;
}

void
ShapeEffectDialog::DrawPreview()
{
	QE_PixelBuffer* buffer = Buffer();
	if (fPreview == nullptr || !buffer->IsValid() || !fSample.IsValid() || !fWork.IsValid())
		return;
	QE_Rect frame = PreviewFrame();
	QE_BitmapInfo target;
	if (buffer->GetSubBitmap(&target, frame) != QE_OK)
		return;
	XGraphics graphics;
	if (graphics.SetBuffer(&target) != QE_OK)
		return;
	graphics.ClearToColor(fBackground);

	QE_Rect sample(0, 0, frame.right - frame.left, frame.bottom - frame.top);
	sample.Inset(kSampleInset, kSampleInset);
	int l = sample.left, t = sample.top, r = sample.right, b = sample.bottom;
	float w = float(r - l), h = float(b - t);
	float cx = float(l) + w / 2.0f, cy = float(t) + h / 2.0f;
	// Control points for a quarter of an ellipse as a cubic curve: 9/32 of the width is 0.5625 of
	// the radius, close to the usual 0.5523. For w = 64, dx is 18.
	float dx = w * 9.0f / 32.0f, dy = h * 9.0f / 32.0f;

	QE_BitmapInfo raster;
	fSample.GetBitmap(&raster);
	if (graphics.SetBuffer(&raster) != QE_OK)
		return;
	graphics.BeginDraw();
	graphics.SetAntialiasedFill(true);
	// White on opaque black, so that each colour channel ends up holding the coverage, soft edges
	// included.
	graphics.ClearToColor(rgb_color{0, 0, 0, 255});
	graphics.SetSmoothing(true);
	graphics.SetCurveStep(2.0f);
	graphics.SetColor(255, 255, 255, 255);
	// Practically no line width means a filled shape; otherwise only the outline is stroked, in
	// four quarters.
	if (fLineWidth < 1e-6f) {
		graphics.FillEllipse(l, t, r, b);
	} else {
		float left = float(l), top = float(t), right = float(r), bottom = float(b);
		const QE_Vector2 quarters[4][4] = {
			{{left, cy}, {left, cy - dy}, {cx - dx, top}, {cx, top}},
			{{cx, top}, {cx + dx, top}, {right, cy - dy}, {right, cy}},
			{{left, cy}, {left, cy + dy}, {cx - dx, bottom}, {cx, bottom}},
			{{cx, bottom}, {cx + dx, bottom}, {right, cy + dy}, {right, cy}}};
		for (const QE_Vector2* quarter : quarters)
			graphics.StrokeThickCurve(quarter, fLineWidth, fLineWidth);
	}
	graphics.EndDraw();

	// The drawn brightness is the coverage; the colour is the fill's.
	for (int y = 0; y < raster.fHeight; y++) {
		uint8_t* pixel = raster.fData + ptrdiff_t(y) * raster.fRowBytes;
		for (int x = 0; x < raster.fWidth; x++, pixel += 4) {
			uint32_t argb;
			memcpy(&argb, pixel, 4);
			// Red stands for all three equal channels: a half covered pixel with red 128 becomes
			// the fill colour with alpha 128.
			uint32_t coverage = (argb >> 16) & 0xFF;
			argb = coverage << 24 | uint32_t(fFill.r) << 16 | uint32_t(fFill.g) << 8
				| uint32_t(fFill.b);
			memcpy(pixel, &argb, 4);
		}
	}

	if (fEffect != nullptr) {
		QE_Rect bounds = SampleBounds();
		QE_BitmapInfo work;
		fWork.GetBitmap(&work);
		// The effect changes raster in place and uses work as scratch. The fill's alpha is still
		// left out here, so the effect sees the full coverage; the remapping below then fades
		// shape and effect together.
		fEffect->Render(&raster, &bounds, &work, fDocument, 1.0f);
	}
	RemapBitmapAlpha(&raster, 0, 255, fFill.a);

	if (graphics.SetBuffer(&target) != QE_OK)
		return;
	graphics.BeginDraw();
	graphics.DrawImageAlpha(raster, 0.0f, 0.0f, false);
	graphics.EndDraw();
}

void
ShapeEffectDialog::UpdatePreview()
{
	DrawPreview();
	BlitRect(PreviewFrame());
}

float
ShapeEffectDialog::Height() const
{
	// Without a document a fraction and its pixel count are the same number, and PixelsToValue
	// divides by 1.
	return fDocument != nullptr ? float(fDocument->Height()) : 1.0f;
}

float
ShapeEffectDialog::PixelsToValue(const QE_TextControl* field, float kept) const
{
	// A field that still shows the rounded old value counts as untouched, so that rounding doesn't
	// creep into the value. At height 480, 0.034 is 16.32 pixels and shows as 16: it stays 0.034,
	// while typing 17 gives 17/480.
	if (field->IntValue() == RoundToInt(kept * Height()))
		return kept;
	return field->FloatValue() / Height();
}

float
ShapeEffectDialog::PixelsAtLeast1ToValue(const QE_TextControl* field, float kept) const
{
	// Undoes the raised display of ShowPixelsAtLeast1: 0.001 at height 480 is 0.48 pixels but
	// shows as 1. PixelsToValue would compare that 1 with 0 and replace the value by 1/480.
	if (kept * Height() < 1.0f && field->IntValue() == 1)
		return kept;
	return PixelsToValue(field, kept);
}

void
ShapeEffectDialog::ShowPixels(QE_TextControl* field, float value) const
{
	// Must round as PixelsToValue does, or an untouched field would look edited.
	field->SetValue(static_cast<long>(RoundToInt(value * Height())));
}

void
ShapeEffectDialog::ShowPixelsAtLeast1(QE_TextControl* field, float value) const
{
	float pixels = value * Height();
	field->SetValue(pixels < 1.0f ? 1L : static_cast<long>(RoundToInt(pixels)));
}

void
ShapeEffectDialog::AddLabelled(QE_LayoutView* layout, const char* label, QE_View* widget)
{
	layout->AddChild(new QE_StaticText(label, TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	layout->AddChild(widget, ALIGN_LEFT, 0);
}

QE_TextControl*
ShapeEffectDialog::NewField()
{
	// Like the other controls made below, it reports with MSG_EFFECT_CHANGED, which is what makes
	// MessageReceived refresh the preview.
	return new QE_TextControl(kFieldWidth, "", MSG_EFFECT_CHANGED, FIELD_UINT, kFollow);
}

QE_AngleWidget*
ShapeEffectDialog::NewAngle()
{
	return new QE_AngleWidget(MSG_EFFECT_CHANGED, true, kFollow);
}

QE_ColorSwatch*
ShapeEffectDialog::NewSwatch(rgb_color color)
{
	return new QE_ColorSwatch(color, MSG_EFFECT_CHANGED, true, kFollow);
}

QE_CheckBox*
ShapeEffectDialog::NewCheckBox(const char* label)
{
	return new QE_CheckBox(label, MSG_EFFECT_CHANGED, kFollow);
}

int
RunShapeEffectDialog(ShapeEffectDialog* dialog)
{
	// The dialog must come from new, and the caller may not touch it after this call; only the
	// result is left.
	return dialog->DoModal();		// the dialog is gone afterwards
}
