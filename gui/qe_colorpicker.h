// gui/qe_colorpicker.h: QE_ColorPicker, the modal "Color Picker" dialog that
// edits one colour for a colour swatch: a saturation/lightness square for
// the current hue, a hue strip, an optional alpha strip, red, green, blue
// (and alpha) fields, a hexadecimal field and a preview of the new colour
// over the old one, whose lower half reverts to the old colour when pressed.
// The result goes to a target handler as a colour message: a message of the
// given what whose field "color" holds the colour. With live updates every
// edit is reported at once, and cancelling reports the old colour again.
#pragma once

#include "core/qe_bitmapinfo.h"
#include "core/qe_color.h"
#include "core/qe_rect.h"
#include "gui/qe_dialog.h"

class QE_Handler;
class QE_TextControl;

// Between the picker's fields and the picker.
enum {
	MSG_COLOR_COMPONENT = -1000,	// a red, green, blue or alpha field changed
	MSG_COLOR_HEX = -1001			// the hexadecimal field changed
};

class QE_ColorPicker : public QE_Dialog {
public:
	// Builds and lays out the widgets. Without alpha the colour is taken as
	// opaque. The target (not owned, may be null) must outlive the dialog.
	QE_ColorPicker(const rgb_color& color, bool withAlpha, QE_Handler* target, int message,
		QE_Wnd* owner);
	~QE_ColorPicker() override;

	void MessageReceived(const QE_Message& message) override;
	// A press in the lower half of the preview reverts to the initial
	// colour; one in the square or a strip starts dragging there.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void Draw() override;
	// true: the fields into the current colour; false: the current colour
	// into the fields, the red field focused. Both rewrite the hex field.
	void TransferValues(bool store) override;
	// Fields outside 0..255 are set to the bound and the colour follows them.
	bool OnValidate() override;
	// MSG_OK reports the current colour; anything else the initial one, and
	// only with live updates.
	void Finished(int result) override;

	void SetLiveUpdates(bool live) { fLiveUpdates = live; }
	bool LiveUpdates() const { return fLiveUpdates; }
	bool HasAlpha() const { return fWithAlpha; }
	rgb_color CurrentColor() const { return fCurrent; }
	rgb_color InitialColor() const { return fInitial; }
	// Hue, saturation, lightness and alpha in r, g, b and a.
	rgb_color CurrentHSL() const { return fCurrentHSL; }

	// The areas in layer coordinates.
	QE_Rect SquareArea() const { return fSquareArea; }
	QE_Rect HueArea() const { return fHueArea; }
	QE_Rect AlphaArea() const { return fAlphaArea; }		// empty without alpha
	QE_Rect PreviewArea() const { return fPreviewArea; }

	// Child views, not owned; the alpha field is null without alpha.
	QE_TextControl* RedField() const { return fRedField; }
	QE_TextControl* GreenField() const { return fGreenField; }
	QE_TextControl* BlueField() const { return fBlueField; }
	QE_TextControl* AlphaField() const { return fAlphaField; }
	QE_TextControl* HexField() const { return fHexField; }

private:
	void BuildWidgets();
	QE_TextControl* AddField(QE_TextControl** field);
	void TakeImages();		// the four views into the layer buffer
	void RedrawAll();		// every image, then every marker
	void RenderSquare();
	void RenderHue();
	void RenderAlpha();
	void RenderPreview();
	void DrawSquareMarker();
	void DrawHueMarker();
	void DrawAlphaMarker();
	void DrawStripMarker(const QE_Rect& area, int y);
	void DrawSunkenFrame(const QE_Rect& area);
	void ShowPreview();		// the preview area copied to the screen
	void SetColorFields();	// red, green and blue
	void SetHexField();
	void SendColor(const rgb_color& color);
	void SendLiveColor();	// the current colour, only with live updates
	void HexChanged();
	void Revert();
	void UpdateSquare(int x, int y);
	void UpdateHue(int y);
	void UpdateAlpha(int y);

	rgb_color fCurrent;
	rgb_color fInitial;
	rgb_color fCurrentHSL;		// hue 0..254 in r, saturation, lightness, alpha
	rgb_color fInitialHSL;
	bool fWithAlpha;
	bool fLiveUpdates = false;
	QE_Handler* fTarget;		// not owned
	int fMessage;
	QE_TextControl* fRedField = nullptr;	// child views, not owned
	QE_TextControl* fGreenField = nullptr;
	QE_TextControl* fBlueField = nullptr;
	QE_TextControl* fAlphaField = nullptr;
	QE_TextControl* fHexField = nullptr;
	// Views into the layer buffer, taken again at every draw.
	QE_BitmapInfo fSquareImage;
	QE_BitmapInfo fHueImage;
	QE_BitmapInfo fAlphaImage;
	QE_BitmapInfo fPreviewImage;
	QE_Rect fSquareArea;
	QE_Rect fHueArea;
	QE_Rect fAlphaArea{0, 0, -1, -1};
	QE_Rect fPreviewArea;
	bool fDraggingSquare = false;
	bool fDraggingHue = false;
	bool fDraggingAlpha = false;
};
