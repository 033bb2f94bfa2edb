/*
 * Lets the user choose a colour by dragging in a saturation and lightness square and in hue and
 * alpha strips, or by typing components or hex digits. The colour is kept twice, as RGB in
 * fCurrent and as hue, saturation, lightness and alpha in the r, g, b and a of fCurrentHSL; a
 * change through one form must update the other. Pointer input edits the HSL form and derives RGB
 * from it, typed input goes the opposite way. Pictures are rendered straight into the layer's
 * buffer, so TakeImages has to come before rendering, and rendering before the markers. The target
 * hears of the result when the dialog finishes, and of steps in between while fLiveUpdates is set.
 */
#include "gui/qe_colorpicker.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/qe_bitmapops.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_handler.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_buttonface.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kSquareSide = 250;
static const int kStripWidth = 20;
static const int kPreviewWidth = 80;
static const int kPreviewHeight = 48;
static const int kFieldWidth = 40;
static const int kFieldWheelStep = 5;
static const int kOuterSpacing = 14;
static const int kInnerSpacing = 8;
static const int kButtonWidth = 64;
static const uint32_t kPreviewGrey = 0xFF808080u;
static const uint32_t kPreviewWhite = 0xFFFFFFFFu;
static const rgb_color kBlack{0, 0, 0, 255};
static const rgb_color kWhite{255, 255, 255, 255};

static rgb_color
Opaque(rgb_color color, bool withAlpha)
{
	// Without alpha editing there is no strip or field to show a translucent colour, so the alpha
	// is forced to 255 and the target gets an opaque colour back.
	if (!withAlpha)
		color.a = 255;
	return color;
}

static void
StorePixel(const QE_BitmapInfo& image, int x, int y, uint32_t argb)
{
	// Rows are fRowBytes apart, which in a view of a larger buffer can exceed the width times 4.
	// Nothing is checked here: callers keep x and y inside the image and test HasImage first.
	memcpy(image.fData + ptrdiff_t(y) * image.fRowBytes + ptrdiff_t(x) * 4, &argb, 4);
}

static uint32_t
OpaquePixel(int r, int g, int b)
{
	return 0xFF000000u | uint32_t(r & 0xFF) << 16 | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF);
}

static bool
HasImage(const QE_BitmapInfo& image)
{
	// A view that TakeImages could not get has no data and fails here, which makes the render and
	// marker methods return without drawing.
	return image.fData != nullptr && image.fBytesPerPixel == 4 && image.fWidth > 0
		&& image.fHeight > 0;
}

static int
ClampByte(int value, int max)
{
	return value < 0 ? 0 : (value > max ? max : value);
}

// A pair of hexadecimal digits taken off the end of the text; 0 when they
// do not scan.
static int
TakeHexPair(std::string& text)
{
	// Fewer than two characters are taken as they are, so "12345" gives 45, then 23, then 1 in
	// successive calls. An empty text scans nothing and gives 0.
	size_t start = text.size() >= 2 ? text.size() - 2 : 0;
	std::string pair = text.substr(start);
	text.erase(start);
	unsigned int value = 0;
	if (sscanf(pair.c_str(), "%x", &value) != 1)
		return 0;
	// The %x conversion accepts a sign, so "-1" scans to a value with all bits set; the mask
	// brings it down to 255.
	return int(value & 0xFF);
}

// A marker context of its own: clipped to the area, fine curves, smoothed.
// The area goes to the screen afterwards.
namespace {

// Used as a local object: construction begins the drawing, and the end of the scope finishes it
// and shows the area. Callers must test IsReady before drawing.
class MarkerGraphics {
public:
	MarkerGraphics(QE_Layer* layer, const QE_Rect& area) : fLayer(layer), fArea(area)
	{
		fReady = fGraphics.SetBitmap(layer->Buffer()->Bitmap()) == QE_OK;
		if (!fReady)
			return;
		fGraphics.BeginDraw();
		fGraphics.SetClip(float(area.left), float(area.top), float(area.right),
			float(area.bottom));
		fGraphics.SetCurveStep(1.0f);
		fGraphics.SetSmoothing(true);
	}

	~MarkerGraphics()
	{
		if (!fReady)
			return;
		// Drawing is ended before the blit, so that the area is copied with the marker complete.
		// The blit also brings the freshly rendered picture under the marker to the screen.
		fGraphics.EndDraw();
		fLayer->BlitRect(fArea);
	}

	bool IsReady() const { return fReady; }
	QE_Graphics& Graphics() { return fGraphics; }

private:
	QE_Layer* fLayer;	// not owned
	QE_Rect fArea;
	QE_Graphics fGraphics;
	bool fReady = false;
};

}	// namespace

// fInitial, fCurrentHSL and fInitialHSL are set from members initialised before them. C++
// initialises in the order of declaration in the class, so that order must keep fCurrent first and
// fCurrentHSL ahead of fInitialHSL.
QE_ColorPicker::QE_ColorPicker(const rgb_color& color, bool withAlpha, QE_Handler* target,
	int message, QE_Wnd* owner)
	:
	QE_Dialog("Color Picker", owner, kFollow),
	fCurrent(Opaque(color, withAlpha)),
	fInitial(fCurrent),
	fCurrentHSL(RGBToHSL(fCurrent)),
	fInitialHSL(fCurrentHSL),
	fWithAlpha(withAlpha),
	fTarget(target),
	fMessage(message)
{
	BuildWidgets();
}

QE_ColorPicker::~QE_ColorPicker() = default;

// Stores the new control through the pointer and also returns it, so that it can be handed to
// AddChild in the same expression. All component fields share one message; the handler therefore
// reads every field again instead of asking which one changed.
QE_TextControl*
QE_ColorPicker::AddField(QE_TextControl** field)
{
	*field = new QE_TextControl(kFieldWidth, "", MSG_COLOR_COMPONENT, FIELD_UINT, kFollow);
	(*field)->SetConstantMessages(true);
	(*field)->SetWheelInc(kFieldWheelStep);
	return *field;
}

void
QE_ColorPicker::BuildWidgets()
{
	QE_LayoutView* root = new QE_LayoutView(1, kOuterSpacing, kOuterSpacing, kOuterSpacing,
		kFollow);
	root->PushH2(ALIGN_LEFT, kOuterSpacing);
	// The padding views just reserve room in the layout. The pictures are painted into their
	// frames by the render methods.
	QE_PaddingView* square = new QE_PaddingView(kSquareSide, kSquareSide, kFollow);
	QE_PaddingView* hue = new QE_PaddingView(kStripWidth, kSquareSide, kFollow);
	QE_PaddingView* alpha = nullptr;
	root->AddChild(square, ALIGN_TOP, 0);
	root->AddChild(hue, ALIGN_TOP, 0);
	if (fWithAlpha) {
		alpha = new QE_PaddingView(kStripWidth, kSquareSide, kFollow);
		root->AddChild(alpha, ALIGN_TOP, 0);
	}

	root->PushV2(ALIGN_TOP, kInnerSpacing);
	QE_PaddingView* preview = new QE_PaddingView(kPreviewWidth, kPreviewHeight, kFollow);
	root->AddChild(preview, ALIGN_FILL, 0);
	root->PushH2(ALIGN_FILL, kInnerSpacing);
	root->PushV2(ALIGN_TOP, kInnerSpacing);
	const char* labels[4] = {"Red", "Green", "Blue", "Alpha"};
	// The count must match the fields added below, since labels and fields stand in two separate
	// columns that line up row by row.
	int components = fWithAlpha ? 4 : 3;
	for (int i = 0; i < components; i++)
		root->AddChild(new QE_StaticText(labels[i], TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	root->Pop();
	root->PushV2(ALIGN_TOP, kInnerSpacing);
	root->AddChild(AddField(&fRedField), ALIGN_LEFT, 0);
	root->AddChild(AddField(&fGreenField), ALIGN_LEFT, 0);
	root->AddChild(AddField(&fBlueField), ALIGN_LEFT, 0);
	if (fWithAlpha)
		root->AddChild(AddField(&fAlphaField), ALIGN_LEFT, 0);
	root->Pop();
	// Closes the row of labels and fields; the padding and the hex row go into the column under
	// the preview.
	root->Pop();
	root->AddPadding(kInnerSpacing);
	root->AddPadding(kInnerSpacing);
	root->PushH2(ALIGN_CENTER, kInnerSpacing);
	root->AddChild(new QE_StaticText("#", TEXT_ALIGN_LEFT, kFollow), ALIGN_CENTER, 0);
	fHexField = new QE_TextControl(0, "DDDDDD", MSG_COLOR_HEX, FIELD_TEXT, kFollow);
	fHexField->SetConstantMessages(true);
	root->AddChild(fHexField, ALIGN_CENTER, 0);
	root->Pop();
	root->Pop();
	root->Pop();

	root->PushH2(ALIGN_RIGHT, kInnerSpacing);
	QE_Button* ok = new QE_Button("OK", MSG_OK, kButtonWidth, true, kFollow);
	QE_Button* cancel = new QE_Button("Cancel", MSG_CANCEL, kButtonWidth, false, kFollow);
	root->AddChild(ok, ALIGN_CENTER, 0);
	root->AddChild(cancel, ALIGN_CENTER, 0);
	root->Pop();
	SetDefaultButtons(ok, cancel);

	AddView(root);
	Layout();
	// Frames are read after Layout has placed the views, and from the views rather than the
	// constants, because an alignment such as ALIGN_FILL may change a size.
	fSquareArea = square->FrameInLayer();
	fHueArea = hue->FrameInLayer();
	if (alpha != nullptr)
		fAlphaArea = alpha->FrameInLayer();
	fPreviewArea = preview->FrameInLayer();
}

// Messages

void
QE_ColorPicker::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case MSG_COLOR_COMPONENT:
			// The answer is ignored because TransferValues clamps the components itself. RedrawAll
			// shows the square and the strips through their markers, but leaves the preview in the
			// buffer, hence the separate ShowPreview.
			OnValidate();
			TransferValues(true);
			RedrawAll();
			ShowPreview();
			SendLiveColor();
			return;
		case MSG_COLOR_HEX:
			HexChanged();
			return;
		default:
			QE_Dialog::MessageReceived(message);
			return;
	}
}

// Read from the end, so a short text fills blue first: "ff" is pure blue.
void
QE_ColorPicker::HexChanged()
{
	// A working copy, shortened by two characters per call. "12345" becomes red 1, green 35 and
	// blue 69; with more than six characters the leading ones are ignored. The field itself is not
	// rewritten, so the user's typing is left alone, and the alpha keeps its value.
	std::string text = fHexField->Value();
	int blue = TakeHexPair(text);
	int green = TakeHexPair(text);
	int red = TakeHexPair(text);
	fCurrent.r = uint8_t(red);
	fCurrent.g = uint8_t(green);
	fCurrent.b = uint8_t(blue);
	fCurrentHSL = RGBToHSL(fCurrent);
	SetColorFields();
	RedrawAll();
	ShowPreview();
	SendLiveColor();
}

// With store the fields are read into the colour, 300 becoming 255; otherwise the colour is
// written to the fields and red is selected for typing. The hex text is brought up to date either
// way.
void
QE_ColorPicker::TransferValues(bool store)
{
	if (store) {
		fCurrent.r = uint8_t(ClampByte(int(fRedField->IntValue()), 255));
		fCurrent.g = uint8_t(ClampByte(int(fGreenField->IntValue()), 255));
		fCurrent.b = uint8_t(ClampByte(int(fBlueField->IntValue()), 255));
		if (fAlphaField != nullptr)
			fCurrent.a = uint8_t(ClampByte(int(fAlphaField->IntValue()), 255));
		fCurrentHSL = RGBToHSL(fCurrent);
	} else {
		SetColorFields();
		if (fAlphaField != nullptr)
			fAlphaField->SetValue(int(fCurrent.a));
		fRedField->SelectAll();
		fRedField->SetFocus(true);
	}
	SetHexField();
}

bool
QE_ColorPicker::OnValidate()
{
	bool valid = ValidateInt(fRedField, 0, 255);
	// The call stands before "&& valid" so that it runs even after an earlier field failed; the
	// other way round, later fields would be skipped.
	valid = ValidateInt(fGreenField, 0, 255) && valid;
	valid = ValidateInt(fBlueField, 0, 255) && valid;
	if (fAlphaField != nullptr)
		valid = ValidateInt(fAlphaField, 0, 255) && valid;
	if (valid)
		return true;
	TransferValues(true);
	RedrawAll();
	return false;
}

// Any result but MSG_OK counts as a cancel. The target then needs the initial colour back only if
// live updates may have changed what it holds.
void
QE_ColorPicker::Finished(int result)
{
	if (result == MSG_OK)
		SendColor(fCurrent);
	else if (fLiveUpdates)
		SendColor(fInitial);
}

void
QE_ColorPicker::SendColor(const rgb_color& color)
{
	if (fTarget == nullptr)
		return;
	QE_Message message(fMessage);
	message.SetColor("color", color);
	fTarget->HandleMessage(message);
}

void
QE_ColorPicker::SendLiveColor()
{
	if (fLiveUpdates)
		SendColor(fCurrent);
}

void
QE_ColorPicker::SetColorFields()
{
	fRedField->SetValue(int(fCurrent.r));
	fGreenField->SetValue(int(fCurrent.g));
	fBlueField->SetValue(int(fCurrent.b));
}

void
QE_ColorPicker::SetHexField()
{
	// Six digits and the closing NUL fit in the 8 bytes. Orange 255, 128, 0 reads FF8000; the
	// alpha is not part of the text.
	char text[8];
	snprintf(text, sizeof(text), "%02X%02X%02X", fCurrent.r, fCurrent.g, fCurrent.b);
	fHexField->SetValue(text);
}

// Pointer

void
QE_ColorPicker::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_Dialog::MouseDown(x, y, button, modifiers, message);
	QE_Point point(x, y);
	// Splits the preview where RenderPreview does: the lower half shows the initial colour, and a
	// click there returns to it. A click in the upper half does nothing.
	int previewMiddle = fPreviewArea.top + (fPreviewArea.bottom - fPreviewArea.top) / 2;
	if (fPreviewArea.Contains(point) && y >= previewMiddle) {
		Revert();
	} else if (fSquareArea.Contains(point)) {
		fDraggingSquare = true;
		UpdateSquare(x, y);
	} else if (fHueArea.Contains(point)) {
		fDraggingHue = true;
		UpdateHue(y);
	} else if (fWithAlpha && fAlphaArea.Contains(point)) {
		fDraggingAlpha = true;
		UpdateAlpha(y);
	}
}

void
QE_ColorPicker::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	QE_Dialog::MouseMoved(x, y, modifiers, message);
	// The flags, not the position, decide what follows the pointer, so a drag goes on outside its
	// area; the update methods clamp the values.
	if (fDraggingSquare)
		UpdateSquare(x, y);
	if (fDraggingHue)
		UpdateHue(y);
	if (fDraggingAlpha)
		UpdateAlpha(y);
}

void
QE_ColorPicker::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_Dialog::MouseUp(x, y, button, modifiers, message);
	fDraggingSquare = false;
	fDraggingHue = false;
	fDraggingAlpha = false;
}

// No colour message: the target already knows the initial colour.
void
QE_ColorPicker::Revert()
{
	// Both forms go back together, since the markers and the square read the HSL form while the
	// preview and the fields read the RGB one.
	fCurrent = fInitial;
	fCurrentHSL = fInitialHSL;
	TakeImages();
	RenderSquare();
	RenderHue();
	if (fWithAlpha)
		RenderAlpha();
	RenderPreview();
	SetColorFields();
	if (fAlphaField != nullptr)
		fAlphaField->SetValue(int(fCurrent.a));
	SetHexField();
	DrawSquareMarker();
	DrawHueMarker();
	if (fWithAlpha)
		DrawAlphaMarker();
	Blit();
}

// Points outside the area come out clamped to its edges.
void
QE_ColorPicker::UpdateSquare(int x, int y)
{
	const QE_Rect& area = fSquareArea;
	// With a width of 250, a point 50 to the right of the left edge gives 50 * 255 / 250 = 51. For
	// the lightness both differences are negative, so 50 above the bottom gives 51 as well.
	int s = RoundToInt(float(x - area.left) * 255.0f / float(area.right - area.left));
	int l = RoundToInt(float(y - area.bottom) * 255.0f / float(area.top - area.bottom));
	s = ClampByte(s, 255);
	l = ClampByte(l, 255);
	// Pointer moves that change nothing, such as those beyond an edge, cause no drawing and no
	// message.
	if (s == fCurrentHSL.g && l == fCurrentHSL.b)
		return;
	fCurrentHSL.g = uint8_t(s);
	fCurrentHSL.b = uint8_t(l);
	// The HSL form is not recomputed from the RGB result: black, white and greys have no hue of
	// their own, and a drag through them would lose the hue chosen before.
	fCurrent = HSLToRGB(fCurrentHSL);
	TakeImages();
	// The square's colours depend on the hue alone, but rendering it again is what wipes out the
	// old marker.
	RenderSquare();
	DrawSquareMarker();
	SetColorFields();
	SetHexField();
	RenderPreview();
	ShowPreview();
	SendLiveColor();
}

// The top row is hue 254: 255 would be red again, the bottom's hue.
void
QE_ColorPicker::UpdateHue(int y)
{
	const QE_Rect& area = fHueArea;
	int hue = RoundToInt(float(y - area.bottom) * 254.0f / float(area.top - area.bottom));
	hue = ClampByte(hue, 254);
	if (hue == fCurrentHSL.r)
		return;
	fCurrentHSL.r = uint8_t(hue);
	fCurrent = HSLToRGB(fCurrentHSL);
	TakeImages();
	RenderHue();
	DrawHueMarker();
	// The square shows tints and shades of the current hue, so it has to follow, and its marker
	// has to be drawn anew on top.
	RenderSquare();
	DrawSquareMarker();
	SetColorFields();
	SetHexField();
	RenderPreview();
	ShowPreview();
	SendLiveColor();
}

void
QE_ColorPicker::UpdateAlpha(int y)
{
	const QE_Rect& area = fAlphaArea;
	int alpha = RoundToInt(float(y - area.bottom) * 255.0f / float(area.top - area.bottom));
	alpha = ClampByte(alpha, 255);
	if (alpha == fCurrentHSL.a)
		return;
	// Both forms take the alpha: the preview and the target use fCurrent, while the marker uses
	// fCurrentHSL, from which the next drag in the square rebuilds fCurrent.
	fCurrent.a = uint8_t(alpha);
	fCurrentHSL.a = uint8_t(alpha);
	TakeImages();
	RenderAlpha();
	DrawAlphaMarker();
	if (fAlphaField != nullptr)
		fAlphaField->SetValue(alpha);
	RenderPreview();
	ShowPreview();
	SendLiveColor();
}

// Drawing

void
QE_ColorPicker::Draw()
{
	QE_Dialog::Draw();
	RedrawAll();
	DrawSunkenFrame(fSquareArea);
	DrawSunkenFrame(fHueArea);
	if (fWithAlpha)
		DrawSunkenFrame(fAlphaArea);
	DrawSunkenFrame(fPreviewArea);
}

// The views are taken again before every use, not only at a draw: a resize
// reallocates the buffer, and a field's message may come before the next
// draw.
void
QE_ColorPicker::TakeImages()
{
	QE_PixelBuffer* buffer = Buffer();
	QE_BitmapInfo none;
	// Cleared before the buffer is tested, so that an early return leaves no view pointing at
	// pixels of an earlier buffer.
	fSquareImage = fHueImage = fAlphaImage = fPreviewImage = none;
	if (!buffer->IsValid())
		return;
	if (buffer->GetSubBitmap(&fSquareImage, fSquareArea) != QE_OK)
		fSquareImage = none;
	if (buffer->GetSubBitmap(&fHueImage, fHueArea) != QE_OK)
		fHueImage = none;
	if (fWithAlpha && buffer->GetSubBitmap(&fAlphaImage, fAlphaArea) != QE_OK)
		fAlphaImage = none;
	if (buffer->GetSubBitmap(&fPreviewImage, fPreviewArea) != QE_OK)
		fPreviewImage = none;
}

void
QE_ColorPicker::RedrawAll()
{
	TakeImages();
	RenderSquare();
	RenderHue();
	if (fWithAlpha)
		RenderAlpha();
	RenderPreview();
	// The markers come last because rendering would paint over them.
	DrawSquareMarker();
	DrawHueMarker();
	if (fWithAlpha)
		DrawAlphaMarker();
}

// Saturation grows to the right; lightness falls from white at the top
// through the pure hue in the middle row to black at the bottom. Each row
// blends in 16.16 fixed point from its grey at the left to its tint or
// shade of the pure hue at the right.
void
QE_ColorPicker::RenderSquare()
{
	const QE_BitmapInfo& image = fSquareImage;
	if (!HasImage(image))
		return;
	uint8_t pure[3];
	HSLToRGB(fCurrentHSL.r, 255, 128, pure[0], pure[1], pure[2]);
	int w = image.fWidth;
	int h = image.fHeight;
	for (int i = 0; i < h; i++) {
		// The row's position from 0 at the top to 1 at the bottom; a single row would otherwise
		// divide by zero.
		float d = h > 1 ? float(i) / float(h - 1) : 0.0f;
		float grey = 255.0f * (1.0f - d);
		int32_t value[3];
		int32_t step[3];
		for (int c = 0; c < 3; c++) {
			// The right end runs from white to the pure hue in the upper half and from there to
			// black in the lower. For a pure channel of 0 at d = 0.25 it is 127.5 and the grey is
			// 191.25, so that channel falls from 191 to 127 across the row.
			float end = d < 0.5f ? 255.0f + (float(pure[c]) - 255.0f) * 2.0f * d
				: float(pure[c]) * (1.0f - 2.0f * (d - 0.5f));
			value[c] = int32_t(grey * 65536.0f);
			// The division truncates toward zero, so the steps cannot carry a channel past its end
			// value and the shift below stays within 0 to 255.
			step[c] = w > 1 ? (int32_t(end * 65536.0f) - value[c]) / (w - 1) : 0;
		}
		for (int j = 0; j < w; j++) {
			StorePixel(image, j, i, OpaquePixel(value[0] >> 16, value[1] >> 16,
				value[2] >> 16));
			for (int c = 0; c < 3; c++)
				value[c] += step[c];
		}
	}
}

// Hue 255 at the top is hue 0 again, so both ends are red.
void
QE_ColorPicker::RenderHue()
{
	const QE_BitmapInfo& image = fHueImage;
	if (!HasImage(image))
		return;
	int h = image.fHeight;
	for (int i = 0; i < h; i++) {
		float t = h > 1 ? 1.0f - float(i) / float(h - 1) : 1.0f;
		uint8_t r, g, b;
		HSLToRGB(RoundToByte(255.0f * t), 255, 128, r, g, b);
		uint32_t pixel = OpaquePixel(r, g, b);
		for (int j = 0; j < image.fWidth; j++)
			StorePixel(image, j, i, pixel);
	}
}

// A checkerboard of a blue-grey and a green-grey that fades to white at
// the top.
void
QE_ColorPicker::RenderAlpha()
{
	const QE_BitmapInfo& image = fAlphaImage;
	if (!HasImage(image))
		return;
	int h = image.fHeight;
	for (int i = 0; i < h; i++) {
		float t = h > 1 ? 1.0f - float(i) / float(h - 1) : 1.0f;
		// At the bottom the three levels are 154, 179 and 205, at the top all are 255. Both greys
		// use the same levels in a different order.
		int p = ClampByte(int(154.0f + 101.0f * t), 255);
		int q = ClampByte(int(179.0f + 76.0f * t), 255);
		int s = ClampByte(int(205.0f + 50.0f * t), 255);
		uint32_t blueGrey = OpaquePixel(p, q, s);
		uint32_t greenGrey = OpaquePixel(q, s, p);
		for (int j = 0; j < image.fWidth; j++)
			StorePixel(image, j, i, ((i >> 3) & 1) != ((j >> 3) & 1) ? blueGrey : greenGrey);
	}
}

// The new colour over the top half, the initial one over the bottom half,
// both on a checkerboard so that transparency shows.
void
QE_ColorPicker::RenderPreview()
{
	const QE_BitmapInfo& image = fPreviewImage;
	if (!HasImage(image))
		return;
	for (int i = 0; i < image.fHeight; i++) {
		for (int j = 0; j < image.fWidth; j++) {
			bool white = ((i >> 3) & 1) == ((j >> 3) & 1);
			StorePixel(image, j, i, white ? kPreviewWhite : kPreviewGrey);
		}
	}
	// With an odd height the lower half gets the extra row. A height of 1 leaves the upper half
	// empty, which is why only that one is tested before tinting.
	int half = image.fHeight / 2;
	QE_BitmapInfo top = image;
	top.fHeight = half;
	QE_BitmapInfo bottom = image;
	// The copied descriptions share the image's pixels; moving the data pointer down by half the
	// rows makes the tint start there.
	bottom.fData = image.fData + ptrdiff_t(half) * image.fRowBytes;
	bottom.fHeight = image.fHeight - half;
	if (top.fHeight > 0)
		TintBitmap(&top, fCurrent);
	TintBitmap(&bottom, fInitial);
}

void
QE_ColorPicker::ShowPreview()
{
	BlitRect(fPreviewArea);
}

void
QE_ColorPicker::DrawSquareMarker()
{
	if (!HasImage(fSquareImage))
		return;
	const QE_Rect& area = fSquareArea;
	// The inverse of UpdateSquare: with a width of 250, a saturation of 51 lands 50 to the right
	// of the left edge.
	int x = area.left + RoundToInt(float(area.right - area.left) * fCurrentHSL.g / 255.0f);
	int y = area.bottom - RoundToInt(float(area.bottom - area.top) * fCurrentHSL.b / 255.0f);
	MarkerGraphics marker(this, area);
	if (!marker.IsReady())
		return;
	QE_Graphics& graphics = marker.Graphics();
	// A black ring inside a white one keeps the marker visible on both light and dark parts of the
	// square.
	graphics.SetRGBColor(kBlack);
	graphics.FrameEllipse(x - 3, y - 3, x + 3, y + 3);
	graphics.SetRGBColor(kWhite);
	graphics.FrameEllipse(x - 4, y - 4, x + 4, y + 4);
}

void
QE_ColorPicker::DrawHueMarker()
{
	if (!HasImage(fHueImage))
		return;
	const QE_Rect& area = fHueArea;
	DrawStripMarker(area, area.bottom - 1
		- RoundToInt(float(area.bottom - area.top) * fCurrentHSL.r / 255.0f));
}

void
QE_ColorPicker::DrawAlphaMarker()
{
	if (!HasImage(fAlphaImage))
		return;
	const QE_Rect& area = fAlphaArea;
	DrawStripMarker(area, area.bottom
		- RoundToInt(float(area.bottom - area.top) * fCurrentHSL.a / 255.0f));
}

// A line across the strip with a knob at each end, of which the clip leaves
// the inner half.
void
QE_ColorPicker::DrawStripMarker(const QE_Rect& area, int y)
{
	MarkerGraphics marker(this, area);
	if (!marker.IsReady())
		return;
	QE_Graphics& graphics = marker.Graphics();
	graphics.SetRGBColor(kBlack);
	// Drawn before the knobs, which then cover its ends.
	graphics.DrawHLine(area.left, area.right, y);
	const QE_Rect knobs[2] = {
		QE_Rect(area.left - 4, y - 3, area.left + 2, y + 3),
		QE_Rect(area.right - 2, y - 3, area.right + 4, y + 3)
	};
	for (const QE_Rect& knob : knobs) {
		graphics.SetRGBColor(kWhite);
		graphics.FillEllipse(knob.left, knob.top, knob.right, knob.bottom);
		graphics.SetRGBColor(kBlack);
		graphics.FrameEllipse(knob.left, knob.top, knob.right, knob.bottom);
	}
}

// Shadow along the top and left inside the frame, highlight along the
// bottom and right, the outline around: the area looks sunk in.
void
QE_ColorPicker::DrawSunkenFrame(const QE_Rect& area)
{
	// The last call needs its leading "::": a plain name would find this member, which does not
	// take a graphics context.
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr)
		return;
	::DrawSunkenFrame(*graphics, area);
}
