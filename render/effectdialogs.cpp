// render/effectdialogs.cpp: the nine effect settings dialogs on the common
// ShapeEffectDialog: their widgets, the transfer between widgets and the
// dialog's copy, the range checks and the copying back on OK.
#include "render/shapeeffectdialog.h"

#include "core/qe_colorvector.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/vanudoc.h"
#include "render/angledpeneffect.h"
#include "render/gradienteffect.h"
#include "render/haloeffect.h"
#include "render/shadedeffect.h"
#include "render/sketchyeffect.h"
#include "render/softedgeeffect.h"
#include "render/splotchyeffect.h"
#include "render/spotseffect.h"
#include "render/textureeffect.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
// Passed to both Indent and Unindent, so that the column returns to its earlier left edge.
static const int kTextureIndent = 16;

// The column the effect's widgets stand in.
static void
OpenColumn(QE_LayoutView* layout)
{
	// Leaves the column open: each AddEffectWidgets that calls this has to end with layout->Pop().
	layout->PushV(ALIGN_LEFT, 2, 0, 0, kFollow);
}

// Writes one effect's record and reads it into the other: the gradient's
// channels (keys and actions) and the texture's path have no simpler copy.
static void
CopyThroughStream(ShapeEffect& from, ShapeEffect& to)
{
	QE_MemoryStream stream;
	// Without a stream, the target effect keeps the values it had, and the caller is not told.
	if (stream.Open(256) != QE_OK)
		return;
	// Set before the write, so that the record is written and read back under one version number.
	stream.SetVersion(14);
	from.Write(stream);
	// Write leaves the position at the record's end; Read has to start at its beginning.
	stream.Rewind();
	to.Read(stream);
}

// ---- Shaded

ShadedEffectDialog::ShadedEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, ShadedEffect* edited)
	:
	ShapeEffectDialog("Shaded", owner, document, fill, background, lineWidth,
		new ShadedEffect),
	fEdited(edited),
	fCopy(static_cast<ShadedEffect*>(PreviewEffect()))
{
	// The dialog works on a copy, so the edited effect stays as it was until ApplyToEffect. The
	// settings are copied one by one: a new one must be added here, in TransferValues and in
	// ApplyToEffect, or the dialog would open with the default and drop the user's choice.
	fCopy->fLightAngle = edited->fLightAngle;
	fCopy->fOffset = edited->fOffset;
	fCopy->fBlur = edited->fBlur;
	fCopy->fShadowColor = edited->fShadowColor;
	fCopy->fShadowOnly = edited->fShadowOnly;
}

// The swatch takes its color from the copy as it is made, so the copy has to be filled before this
// runs; the constructor sees to that. The other widgets get their values from
// TransferValues(false).
void
ShadedEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	AddLabelled(layout, "Light angle", fAngle = NewAngle());
	AddLabelled(layout, "Offset", fOffset = NewField());
	AddLabelled(layout, "Blur", fBlur = NewField());
	AddLabelled(layout, "Shadow color", fColor = NewSwatch(fCopy->fShadowColor));
	layout->AddChild(fShadowOnly = NewCheckBox("Shadow only"), ALIGN_LEFT, 0);
	layout->Pop();
}

// With store set, the widgets' values go into the copy; otherwise the copy's values go into the
// widgets. Both branches must cover the same settings.
void
ShadedEffectDialog::TransferValues(bool store)
{
	if (store) {
		fCopy->fLightAngle = fAngle->Value();
		// The offset uses the at-least-1 conversions in both directions, matching its lower limit
		// of 1 in OnValidate. The blur may be 0 and uses the plain pair.
		fCopy->fOffset = PixelsAtLeast1ToValue(fOffset, fCopy->fOffset);
		fCopy->fBlur = PixelsToValue(fBlur, fCopy->fBlur);
		fCopy->fShadowColor = fColor->Value();
		fCopy->fShadowOnly = fShadowOnly->Value();
	} else {
		fAngle->SetValue(fCopy->fLightAngle);
		ShowPixelsAtLeast1(fOffset, fCopy->fOffset);
		ShowPixels(fBlur, fCopy->fBlur);
		fColor->SetValue(fCopy->fShadowColor);
		fShadowOnly->SetValue(fCopy->fShadowOnly);
	}
}

bool
ShadedEffectDialog::OnValidate()
{
	bool valid = ValidateInt(fOffset, 1, 256);
	// ValidateInt stands before && so that the blur is checked even when the offset has failed.
	// With offset 0 and blur 300 both checks run; with the operands swapped, the second would be
	// skipped.
	valid = ValidateInt(fBlur, 0, 256) && valid;
	return valid;
}

void
ShadedEffectDialog::ApplyToEffect()
{
	// fEdited is a plain pointer kept since construction, so the effect must still exist when the
	// dialog is confirmed.
	fEdited->fLightAngle = fCopy->fLightAngle;
	fEdited->fOffset = fCopy->fOffset;
	fEdited->fBlur = fCopy->fBlur;
	fEdited->fShadowColor = fCopy->fShadowColor;
	fEdited->fShadowOnly = fCopy->fShadowOnly;
}

// ---- Splotchy

SplotchyEffectDialog::SplotchyEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, SplotchyEffect* edited)
	:
	ShapeEffectDialog("Splotchy", owner, document, fill, background, lineWidth,
		new SplotchyEffect),
	fEdited(edited),
	fCopy(static_cast<SplotchyEffect*>(PreviewEffect()))
{
	// Fills the preview's copy before any widget reads from it.
	fCopy->fMagnitude = edited->fMagnitude;
	fCopy->fScale = edited->fScale;
	fCopy->fMonochrome = edited->fMonochrome;
}

// Check boxes carry their own text and so go straight into the layout, while the number fields get
// a label through AddLabelled.
void
SplotchyEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	AddLabelled(layout, "Magnitude", fMagnitude = NewField());
	AddLabelled(layout, "Scale", fScale = NewField());
	layout->AddChild(fMonochrome = NewCheckBox("Monochrome"), ALIGN_LEFT, 0);
	layout->Pop();
}

void
SplotchyEffectDialog::TransferValues(bool store)
{
	if (store) {
		// The magnitude is a plain number, not a length, so it passes between field and copy
		// without the pixel conversions that the scale goes through.
		fCopy->fMagnitude = int32_t(fMagnitude->IntValue());
		fCopy->fScale = PixelsAtLeast1ToValue(fScale, fCopy->fScale);
		fCopy->fMonochrome = fMonochrome->Value();
	} else {
		fMagnitude->SetValue(static_cast<long>(fCopy->fMagnitude));
		ShowPixelsAtLeast1(fScale, fCopy->fScale);
		fMonochrome->SetValue(fCopy->fMonochrome);
	}
}

bool
SplotchyEffectDialog::OnValidate()
{
	bool valid = ValidateInt(fMagnitude, 1, 128);
	// Checks the scale even if the magnitude was refused, and keeps the earlier result.
	valid = ValidateInt(fScale, 1, 256) && valid;
	return valid;
}

void
SplotchyEffectDialog::ApplyToEffect()
{
	// Copies back the same three settings that the constructor took over.
	fEdited->fMagnitude = fCopy->fMagnitude;
	fEdited->fScale = fCopy->fScale;
	fEdited->fMonochrome = fCopy->fMonochrome;
}

// ---- Soft Edge

SoftEdgeEffectDialog::SoftEdgeEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, SoftEdgeEffect* edited)
	:
	ShapeEffectDialog("Soft Edge", owner, document, fill, background, lineWidth,
		new SoftEdgeEffect),
	fEdited(edited),
	fCopy(static_cast<SoftEdgeEffect*>(PreviewEffect()))
{
	// The radius is this effect's one setting here, so the same field is all that TransferValues
	// and ApplyToEffect handle.
	fCopy->fRadius = edited->fRadius;
}

void
SoftEdgeEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	AddLabelled(layout, "Blur radius", fRadius = NewField());
	layout->Pop();
}

// Storing and showing use the matching at-least-1 pair; mixing it with the plain pair would show a
// radius by one rule and store it by another.
void
SoftEdgeEffectDialog::TransferValues(bool store)
{
	if (store)
		fCopy->fRadius = PixelsAtLeast1ToValue(fRadius, fCopy->fRadius);
	else
		ShowPixelsAtLeast1(fRadius, fCopy->fRadius);
}

bool
SoftEdgeEffectDialog::OnValidate()
{
	// The lower limit of 1 agrees with the at-least-1 conversions in TransferValues.
	return ValidateInt(fRadius, 1, 256);
}

void
SoftEdgeEffectDialog::ApplyToEffect()
{
	fEdited->fRadius = fCopy->fRadius;
}

// ---- Spots

SpotsEffectDialog::SpotsEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, SpotsEffect* edited)
	:
	ShapeEffectDialog("Spots", owner, document, fill, background, lineWidth, new SpotsEffect),
	fEdited(edited),
	fCopy(static_cast<SpotsEffect*>(PreviewEffect()))
{
	// Six settings are taken over; the same six must appear in both branches of TransferValues and
	// in ApplyToEffect.
	fCopy->fSpotLength = edited->fSpotLength;
	fCopy->fSpotWidth = edited->fSpotWidth;
	fCopy->fLengthSpacing = edited->fLengthSpacing;
	fCopy->fWidthSpacing = edited->fWidthSpacing;
	fCopy->fAngle = edited->fAngle;
	fCopy->fSpotColor = edited->fSpotColor;
}

void
SpotsEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	AddLabelled(layout, "Spot length", fLength = NewField());
	AddLabelled(layout, "Spot width", fWidth = NewField());
	AddLabelled(layout, "Length spacing", fLengthSpacing = NewField());
	AddLabelled(layout, "Width spacing", fWidthSpacing = NewField());
	AddLabelled(layout, "Angle", fAngle = NewAngle());
	// Made with the copy's color, which the constructor has already set from the edited effect.
	AddLabelled(layout, "Spot color", fColor = NewSwatch(fCopy->fSpotColor));
	layout->Pop();
}

void
SpotsEffectDialog::TransferValues(bool store)
{
	if (store) {
		// The four lengths use the plain pixel conversions; their lower limits of 2 and 4 are
		// given in OnValidate.
		fCopy->fSpotLength = PixelsToValue(fLength, fCopy->fSpotLength);
		fCopy->fSpotWidth = PixelsToValue(fWidth, fCopy->fSpotWidth);
		fCopy->fLengthSpacing = PixelsToValue(fLengthSpacing, fCopy->fLengthSpacing);
		fCopy->fWidthSpacing = PixelsToValue(fWidthSpacing, fCopy->fWidthSpacing);
		fCopy->fAngle = fAngle->Value();
		fCopy->fSpotColor = fColor->Value();
	} else {
		ShowPixels(fLength, fCopy->fSpotLength);
		ShowPixels(fWidth, fCopy->fSpotWidth);
		ShowPixels(fLengthSpacing, fCopy->fLengthSpacing);
		ShowPixels(fWidthSpacing, fCopy->fWidthSpacing);
		fAngle->SetValue(fCopy->fAngle);
		fColor->SetValue(fCopy->fSpotColor);
	}
}

bool
SpotsEffectDialog::OnValidate()
{
	// Spots may be smaller than their spacing allows: a length of 3 passes, a spacing of 3 does
	// not. All four fields are checked whatever the earlier results, and one refusal makes the
	// whole result false.
	bool valid = ValidateInt(fLength, 2, 1024);
	valid = ValidateInt(fWidth, 2, 1024) && valid;
	valid = ValidateInt(fLengthSpacing, 4, 1024) && valid;
	valid = ValidateInt(fWidthSpacing, 4, 1024) && valid;
	return valid;
}

void
SpotsEffectDialog::ApplyToEffect()
{
	// Until this runs, changes to the spots exist only in the copy that the preview uses.
	fEdited->fSpotLength = fCopy->fSpotLength;
	fEdited->fSpotWidth = fCopy->fSpotWidth;
	fEdited->fLengthSpacing = fCopy->fLengthSpacing;
	fEdited->fWidthSpacing = fCopy->fWidthSpacing;
	fEdited->fAngle = fCopy->fAngle;
	fEdited->fSpotColor = fCopy->fSpotColor;
}

// ---- Halo

HaloEffectDialog::HaloEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, HaloEffect* edited)
	:
	ShapeEffectDialog("Halo", owner, document, fill, background, lineWidth, new HaloEffect),
	fEdited(edited),
	fCopy(static_cast<HaloEffect*>(PreviewEffect()))
{
	// The halo color must be in the copy before AddEffectWidgets, which builds the swatch from it.
	fCopy->fInsetRadius = edited->fInsetRadius;
	fCopy->fBlurRadius = edited->fBlurRadius;
	fCopy->fHaloColor = edited->fHaloColor;
	fCopy->fHaloOnly = edited->fHaloOnly;
}

void
HaloEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	AddLabelled(layout, "Inset radius", fInset = NewField());
	AddLabelled(layout, "Blur radius", fBlur = NewField());
	AddLabelled(layout, "Halo color", fColor = NewSwatch(fCopy->fHaloColor));
	layout->AddChild(fHaloOnly = NewCheckBox("Halo only"), ALIGN_LEFT, 0);
	layout->Pop();
}

void
HaloEffectDialog::TransferValues(bool store)
{
	if (store) {
		// Both radii use the plain pixel conversions, unlike the offset in the Shaded dialog,
		// although the inset's lower limit is also 1.
		fCopy->fInsetRadius = PixelsToValue(fInset, fCopy->fInsetRadius);
		fCopy->fBlurRadius = PixelsToValue(fBlur, fCopy->fBlurRadius);
		fCopy->fHaloColor = fColor->Value();
		fCopy->fHaloOnly = fHaloOnly->Value();
	} else {
		ShowPixels(fInset, fCopy->fInsetRadius);
		ShowPixels(fBlur, fCopy->fBlurRadius);
		fColor->SetValue(fCopy->fHaloColor);
		fHaloOnly->SetValue(fCopy->fHaloOnly);
	}
}

bool
HaloEffectDialog::OnValidate()
{
	// The inset has a much narrower range than the blur, 30 against 256, and only the blur's range
	// starts at 0.
	bool valid = ValidateInt(fInset, 1, 30);
	valid = ValidateInt(fBlur, 0, 256) && valid;
	return valid;
}

void
HaloEffectDialog::ApplyToEffect()
{
	// Writes back what TransferValues last stored in the copy; the widgets are not read here.
	fEdited->fInsetRadius = fCopy->fInsetRadius;
	fEdited->fBlurRadius = fCopy->fBlurRadius;
	fEdited->fHaloColor = fCopy->fHaloColor;
	fEdited->fHaloOnly = fCopy->fHaloOnly;
}

// ---- Gradient

GradientEffectDialog::GradientEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, GradientEffect* edited)
	:
	ShapeEffectDialog("Gradient", owner, document, fill, background, lineWidth,
		new GradientEffect),
	fEdited(edited),
	fCopy(static_cast<GradientEffect*>(PreviewEffect()))
{
	// Angle and colors are channels with a value for each frame, so the whole record is copied.
	// Taking only the current frame's values would lose the keys at other frames.
	CopyThroughStream(*edited, *fCopy);
}

void
GradientEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	// Without a document, frame 0 stands in. TransferValues chooses the frame in the same way, so
	// the swatches start from the values it will show.
	int frame = Document() != nullptr ? Document()->CurFrame() : 0;
	OpenColumn(layout);
	AddLabelled(layout, "Angle", fAngle = NewAngle());
	AddLabelled(layout, "Color 1",
		fColor1 = NewSwatch(fCopy->fColor1.GetValue(frame).AsColorStruct()));
	AddLabelled(layout, "Color 2",
		fColor2 = NewSwatch(fCopy->fColor2.GetValue(frame).AsColorStruct()));
	layout->AddChild(fRadial = NewCheckBox("Radial gradient"), ALIGN_LEFT, 0);
	layout->Pop();
}

// Shows and sets the angle and both colors at the document's current frame only. The radial flag
// is not a channel and holds for the whole effect.
void
GradientEffectDialog::TransferValues(bool store)
{
	int frame = Document() != nullptr ? Document()->CurFrame() : 0;
	if (store) {
		// Sets the channels in the copy; the edited effect's keys do not change until
		// ApplyToEffect.
		fCopy->fAngle.SetValue(frame, fAngle->Value());
		fCopy->fColor1.SetValue(frame, fColor1->Value());
		fCopy->fColor2.SetValue(frame, fColor2->Value());
		fCopy->fRadial = fRadial->Value();
	} else {
		fAngle->SetValue(fCopy->fAngle.GetValue(frame));
		fColor1->SetValue(fCopy->fColor1.GetValue(frame).AsColorStruct());
		fColor2->SetValue(fCopy->fColor2.GetValue(frame).AsColorStruct());
		fRadial->SetValue(fCopy->fRadial);
	}
}

void
GradientEffectDialog::ApplyToEffect()
{
	// The reverse of the constructor's copy: the keys go back with the values. If the stream
	// cannot be opened, the edited effect stays unchanged.
	CopyThroughStream(*fCopy, *fEdited);
}

// ---- Image Texture

TextureEffectDialog::TextureEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, TextureEffect* edited)
	:
	ShapeEffectDialog("Texture", owner, document, fill, background, lineWidth,
		new TextureEffect),
	fEdited(edited),
	fCopy(static_cast<TextureEffect*>(PreviewEffect()))
{
	// Loads path and fill mode through the record, whereas ApplyToEffect assigns the two fields
	// directly.
	CopyThroughStream(*edited, *fCopy);
}

void
TextureEffectDialog::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case MSG_TEXTURE_STRETCH:
			// The handlers keep the two buttons exclusive by clearing the other one.
			// TransferValues looks only at fTile when storing, so a Tile button left on would keep
			// the effect tiled after Stretch was chosen. The clearing must come before the change
			// is announced.
			fTile->SetValue(false);
			Dispatch(MSG_EFFECT_CHANGED);
			return;
		case MSG_TEXTURE_TILE:
			fStretch->SetValue(false);
			Dispatch(MSG_EFFECT_CHANGED);
			return;
		// One message serves two steps. The button sends it without a path, which opens the file
		// dialog; the dialog is given this same message to answer with, and the answer's path is
		// then stored.
		case MSG_TEXTURE_SELECT: {
			const char* path = nullptr;
			if (message.GetString("path", path)) {
				// Kept with "/" separators; the document's record holds it
				// relative to the document's folder when it lies inside.
				QE_Path chosen(path);
				chosen.ToSlashes();
				// The path goes straight into the copy, as no widget holds it; the change message
				// then lets the dialog bring itself up to date.
				fCopy->fImagePath = chosen;
				Dispatch(MSG_EFFECT_CHANGED);
			} else if (QE_App* app = Application()) {
				app->OpenFileDialog(Window(), "Open", this, MSG_TEXTURE_SELECT, nullptr,
					nullptr, nullptr);
			}
			return;
		}
		default:
			// Passes on what is not handled above, so that the common dialog still gets its own
			// messages.
			ShapeEffectDialog::MessageReceived(message);
	}
}

void
TextureEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	fSelect = new QE_Button("Select Texture...", MSG_TEXTURE_SELECT, 0, false, kFollow);
	layout->AddChild(fSelect, ALIGN_CENTER, 0);
	layout->AddChild(new QE_StaticText("Fill mode:", TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	layout->Indent(kTextureIndent);
	// Neither button is set here; TransferValues(false) turns on the one that matches the copy's
	// fill mode.
	layout->AddChild(fTile = new QE_RadioButton("Tile", MSG_TEXTURE_TILE, kFollow), ALIGN_LEFT,
		0);
	layout->AddChild(fStretch = new QE_RadioButton("Stretch", MSG_TEXTURE_STRETCH, kFollow),
		ALIGN_LEFT, 0);
	layout->Unindent(kTextureIndent);
	layout->Pop();
}

void
TextureEffectDialog::TransferValues(bool store)
{
	// Done in both directions, because a newly chosen path is in the copy and not in a widget, so
	// a store must renew the label too. With an empty path the button keeps its "Select
	// Texture..." text.
	if (!fCopy->fImagePath.IsEmpty()) {
		fSelect->SetLabel(fCopy->fImagePath.LeafName().CStr());
		fSelect->Draw();
		fSelect->Refresh();
	}
	if (store) {
		// Tile alone decides; Stretch is taken as its opposite.
		fCopy->fFillMode = fTile->Value() ? TEXTURE_TILE : TEXTURE_STRETCH;
	} else {
		// A fill mode other than TEXTURE_TILE shows as Stretch, so exactly one button is on.
		bool tile = fCopy->fFillMode == TEXTURE_TILE;
		fTile->SetValue(tile);
		fStretch->SetValue(!tile);
	}
}

void
TextureEffectDialog::ApplyToEffect()
{
	// The path is the one MessageReceived put in the copy, already with "/" separators.
	fEdited->fImagePath = fCopy->fImagePath;
	fEdited->fFillMode = fCopy->fFillMode;
}

// ---- Sketchy

SketchyEffectDialog::SketchyEffectDialog(QE_Wnd* owner, VanuDoc* document, rgb_color fill,
	rgb_color background, float lineWidth, SketchyEffect* edited)
	:
	ShapeEffectDialog("Sketchy", owner, document, fill, background, lineWidth,
		new SketchyEffect),
	fEdited(edited),
	fCopy(static_cast<SketchyEffect*>(PreviewEffect()))
{
	// Gives the preview the edited radius in place of the default of a new SketchyEffect.
	fCopy->fRadius = edited->fRadius;
}

void
SketchyEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	AddLabelled(layout, "Radius", fRadius = NewField());
	layout->Pop();
}

void
SketchyEffectDialog::TransferValues(bool store)
{
	// As in the Soft Edge dialog, the at-least-1 pair is used both ways.
	if (store)
		fCopy->fRadius = PixelsAtLeast1ToValue(fRadius, fCopy->fRadius);
	else
		ShowPixelsAtLeast1(fRadius, fCopy->fRadius);
}

bool
SketchyEffectDialog::OnValidate()
{
	// The upper limit is 8, far below the 256 allowed for the Soft Edge radius.
	return ValidateInt(fRadius, 1, 8);
}

void
SketchyEffectDialog::ApplyToEffect()
{
	fEdited->fRadius = fCopy->fRadius;
}

// ---- Angled Pen

AngledPenEffectDialog::AngledPenEffectDialog(QE_Wnd* owner, VanuDoc* document,
	rgb_color fill, rgb_color background, float lineWidth, AngledPenEffect* edited)
	:
	ShapeEffectDialog("Angled Pen", owner, document, fill, background, lineWidth,
		new AngledPenEffect),
	fEdited(edited),
	fCopy(static_cast<AngledPenEffect*>(PreviewEffect()))
{
	// The radius is a fraction of the document's height: the default of 1/60 comes to 8 pixels in
	// a document 480 pixels high.
	fCopy->fRadius = edited->fRadius;
	fCopy->fPenAngle = edited->fPenAngle;
}

void
AngledPenEffectDialog::AddEffectWidgets(QE_LayoutView* layout)
{
	OpenColumn(layout);
	AddLabelled(layout, "Radius", fRadius = NewField());
	AddLabelled(layout, "Angle", fAngle = NewAngle());
	layout->Pop();
}

void
AngledPenEffectDialog::TransferValues(bool store)
{
	if (store) {
		// Keeps to at least 1 pixel, as AngledPenEffect::Render does when it raises a smaller
		// radius to 1.
		fCopy->fRadius = PixelsAtLeast1ToValue(fRadius, fCopy->fRadius);
		// fPenAngle is in radians and passes to and from the widget unconverted; Render turns it
		// into degrees for the kernel.
		fCopy->fPenAngle = fAngle->Value();
	} else {
		ShowPixelsAtLeast1(fRadius, fCopy->fRadius);
		fAngle->SetValue(fCopy->fPenAngle);
	}
}

bool
AngledPenEffectDialog::OnValidate()
{
	// Only the radius is a typed number with limits; the angle comes from its own widget and is
	// not checked here.
	return ValidateInt(fRadius, 1, 8);
}

void
AngledPenEffectDialog::ApplyToEffect()
{
	// Radius and angle go back together, so the edited effect matches the last values stored for
	// the preview.
	fEdited->fRadius = fCopy->fRadius;
	fEdited->fPenAngle = fCopy->fPenAngle;
}
