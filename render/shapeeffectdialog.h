// render/shapeeffectdialog.h: the settings dialogs of the shape effects.
// ShapeEffectDialog is their common base: a 180 x 180 preview of a sample
// shape with the dialog's copy of the effect applied, the effect's own fields
// to its right and OK and Cancel below. Every change of a field validates,
// moves the widgets into the copy and redraws the preview; OK copies the
// copy's values into the edited effect. RunShapeEffectDialog is what each
// effect's Edit calls.
#pragma once

#include <memory>

#include "core/qe_color.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "gui/qe_dialog.h"

class AngledPenEffect;
class GradientEffect;
class HaloEffect;
class QE_AngleWidget;
class QE_CheckBox;
class QE_ColorSwatch;
class QE_LayoutView;
class QE_PaddingView;
class QE_RadioButton;
class QE_TextControl;
class ShadedEffect;
class ShapeEffect;
class SketchyEffect;
class SoftEdgeEffect;
class SplotchyEffect;
class SpotsEffect;
class TextureEffect;
class VanuDoc;

enum {
	MSG_EFFECT_CHANGED = 10200,	// a field changed: validate, store, redraw the preview
	MSG_EFFECT_REFRESH = 10201,	// the same, asked for from outside the fields
	MSG_TEXTURE_SELECT = -454,	// "Select Texture...", and the file dialog's reply
	MSG_TEXTURE_TILE = -455,
	MSG_TEXTURE_STRETCH = -456
};

enum { kEffectPreviewSize = 180 };

class ShapeEffectDialog : public QE_Dialog {
public:
	// The preview effect is the dialog's copy, owned from here on. The
	// background's alpha is dropped.
	ShapeEffectDialog(const char* title, QE_Wnd* owner, VanuDoc* document, rgb_color fill,
		rgb_color background, float lineWidth, ShapeEffect* previewEffect);
	~ShapeEffectDialog() override;

	void MessageReceived(const QE_Message& message) override;
	void Draw() override;	// the dialog, a sunken frame around the preview, the preview
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void CreateWidgets() override;
	void Finished(int result) override;	// MSG_OK: ApplyToEffect
	virtual void AddEffectWidgets(QE_LayoutView* layout);
	virtual void ApplyToEffect();	// the copy's values into the edited effect

	void DrawPreview();		// into the layer buffer
	void UpdatePreview();	// DrawPreview, then the preview to the screen
	QE_Rect PreviewFrame() const;	// in layer coordinates
	// The bounds the preview hands to the effect, in the sample raster.
	QE_Rect SampleBounds() const;

	VanuDoc* Document() const { return fDocument; }
	ShapeEffect* PreviewEffect() const { return fEffect.get(); }
	float LineWidth() const { return fLineWidth; }
	rgb_color Background() const { return fBackground; }

protected:
	// Conversions between stored lengths (fractions of the document height)
	// and the whole pixels the fields show.
	float Height() const;
	void ShowPixels(QE_TextControl* field, float value) const;			// plain rounding
	void ShowPixelsAtLeast1(QE_TextControl* field, float value) const;	// below 1 shows 1
	// The field's pixels as a value, or kept itself while the field shows what
	// ShowPixels (or ShowPixelsAtLeast1) shows for it: a value left alone is
	// not stored back rounded to whole pixels.
	float PixelsToValue(const QE_TextControl* field, float kept) const;
	float PixelsAtLeast1ToValue(const QE_TextControl* field, float kept) const;
	// A label, then the widget, both at the left.
	static void AddLabelled(QE_LayoutView* layout, const char* label, QE_View* widget);
	static QE_TextControl* NewField();
	static QE_AngleWidget* NewAngle();
	static QE_ColorSwatch* NewSwatch(rgb_color color);
	static QE_CheckBox* NewCheckBox(const char* label);

private:
	VanuDoc* fDocument;		// not owned
	rgb_color fFill;
	rgb_color fBackground;
	float fLineWidth;
	std::unique_ptr<ShapeEffect> fEffect;	// the dialog's copy
	QE_PaddingView* fPreview = nullptr;		// not owned: a child view
	QE_PixelBuffer fSample;
	QE_PixelBuffer fWork;
};

// Runs the dialog modally (it deletes itself when its window closes) and
// answers MSG_OK or MSG_CANCEL. The caller marks the document and records the
// undo step, when OK changed the effect.
int RunShapeEffectDialog(ShapeEffectDialog* dialog);

class ShadedEffectDialog : public ShapeEffectDialog {
public:
	ShadedEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill, rgb_color background,
		float lineWidth, ShadedEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void ApplyToEffect() override;

	ShadedEffect* fEdited;	// not owned
	ShadedEffect* fCopy;	// the preview effect
	QE_AngleWidget* fAngle = nullptr;
	QE_TextControl* fOffset = nullptr;
	QE_TextControl* fBlur = nullptr;
	QE_ColorSwatch* fColor = nullptr;
	QE_CheckBox* fShadowOnly = nullptr;
};

class SplotchyEffectDialog : public ShapeEffectDialog {
public:
	SplotchyEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
		rgb_color background, float lineWidth, SplotchyEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void ApplyToEffect() override;

	SplotchyEffect* fEdited;
	SplotchyEffect* fCopy;
	QE_TextControl* fMagnitude = nullptr;
	QE_TextControl* fScale = nullptr;
	QE_CheckBox* fMonochrome = nullptr;
};

class SoftEdgeEffectDialog : public ShapeEffectDialog {
public:
	SoftEdgeEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
		rgb_color background, float lineWidth, SoftEdgeEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void ApplyToEffect() override;

	SoftEdgeEffect* fEdited;
	SoftEdgeEffect* fCopy;
	QE_TextControl* fRadius = nullptr;
};

class SpotsEffectDialog : public ShapeEffectDialog {
public:
	SpotsEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill, rgb_color background,
		float lineWidth, SpotsEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void ApplyToEffect() override;

	SpotsEffect* fEdited;
	SpotsEffect* fCopy;
	QE_TextControl* fLength = nullptr;
	QE_TextControl* fWidth = nullptr;
	QE_TextControl* fLengthSpacing = nullptr;
	QE_TextControl* fWidthSpacing = nullptr;
	QE_AngleWidget* fAngle = nullptr;
	QE_ColorSwatch* fColor = nullptr;
};

class HaloEffectDialog : public ShapeEffectDialog {
public:
	HaloEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill, rgb_color background,
		float lineWidth, HaloEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void ApplyToEffect() override;

	HaloEffect* fEdited;
	HaloEffect* fCopy;
	QE_TextControl* fInset = nullptr;
	QE_TextControl* fBlur = nullptr;
	QE_ColorSwatch* fColor = nullptr;
	QE_CheckBox* fHaloOnly = nullptr;
};

class GradientEffectDialog : public ShapeEffectDialog {
public:
	GradientEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
		rgb_color background, float lineWidth, GradientEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;	// at the document's current frame
	void ApplyToEffect() override;

	GradientEffect* fEdited;
	GradientEffect* fCopy;
	QE_AngleWidget* fAngle = nullptr;
	QE_ColorSwatch* fColor1 = nullptr;
	QE_ColorSwatch* fColor2 = nullptr;
	QE_CheckBox* fRadial = nullptr;
};

class TextureEffectDialog : public ShapeEffectDialog {
public:
	TextureEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
		rgb_color background, float lineWidth, TextureEffect* edited);
	void MessageReceived(const QE_Message& message) override;
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	void ApplyToEffect() override;

	TextureEffect* fEdited;
	TextureEffect* fCopy;
	QE_Button* fSelect = nullptr;
	QE_RadioButton* fTile = nullptr;
	QE_RadioButton* fStretch = nullptr;
};

class SketchyEffectDialog : public ShapeEffectDialog {
public:
	SketchyEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
		rgb_color background, float lineWidth, SketchyEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void ApplyToEffect() override;

	SketchyEffect* fEdited;
	SketchyEffect* fCopy;
	QE_TextControl* fRadius = nullptr;
};

class AngledPenEffectDialog : public ShapeEffectDialog {
public:
	AngledPenEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
		rgb_color background, float lineWidth, AngledPenEffect* edited);
	void AddEffectWidgets(QE_LayoutView* layout) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void ApplyToEffect() override;

	AngledPenEffect* fEdited;
	AngledPenEffect* fCopy;
	QE_TextControl* fRadius = nullptr;
	QE_AngleWidget* fAngle = nullptr;
};
