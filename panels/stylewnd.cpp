/*
 * Runs the window that edits one style at a time: a selected shape's own style, a named style of
 * the document, or the defaults for new shapes. fShape and fStyle hold that target together; with
 * a shape, fStyle points at its fMyStyle, and without one it is a document style or null. A
 * message first passes FindTarget, which replaces a target that no longer exists, and then goes
 * through EditMessage, TargetMessage and EffectMessage until one of them takes it. Direct edits
 * record their undo step before the change, dialog edits afterwards from a state saved beforehand.
 * UpdateControls carries the target back into the controls and has to follow a change of target.
 */
#include "panels/stylewnd.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "app/vanu_messages.h"
#include "app/vanu_wnd.h"
#include "core/qe_font.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_divider.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_smallbutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/m_brush.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/dialogs/brushsettingsdialog.h"
#include "panels/stylepanel.h"
#include "render/shapeeffectfactory.h"
#include "scripting/scriptinterface.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kFollowAll = FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM;
// Channels that SwatchChanged gives to NewKeyframe for the fill and the line colour.
static const int kFillColorChannel = 10024;
static const int kLineColorChannel = 10026;
// Limits in pixels, applied to what the user types before the width is divided by the document
// height for storing.
static const float kMinLineWidth = 0.25f;
static const float kMaxLineWidth = 64.0f;

// One shape serves all Style windows of the run. Its address is what marks the defaults mode:
// Mode, FindTarget and the edit methods compare fShape with it, so it must stay the same object.
M_Shape&
DefaultNewShape()
{
	static M_Shape* shape = [] {
		M_Shape* made = new M_Shape(0);
		made->fHasFill = true;
		made->fHasOutline = false;
		made->fFillAllowed = true;
		made->fMyStyle.fDefineFillCol = true;
		made->fMyStyle.fDefineLineCol = true;
		made->fMyStyle.fDefineLineWidth = true;
		made->fMyStyle.fFillCol.value = rgb_color{255, 255, 255, 255};
		// A colour channel gets its value and then StoreValue, here and wherever else this window
		// sets a colour.
		made->fMyStyle.fFillCol.StoreValue();
		made->fMyStyle.fLineCol.value = rgb_color{0, 0, 0, 255};
		made->fMyStyle.fLineCol.StoreValue();
		// Line widths are stored as a fraction of the document height. 1/240 is one pixel at a
		// height of 240, the height UpdateControls assumes when there is no document.
		made->fMyStyle.fLineWidth = 1.0f / 240.0f;
		return made;
	}();
	static std::unique_ptr<M_Shape> owner(shape);	// destroyed at exit
	return *shape;
}

static QE_String
Str(int id, const char* builtIn)
{
	return AppString(id, builtIn);
}

// Drops the double quotes and keeps the other characters in order, so My "big" one becomes My big
// one. A null text gives an empty string.
QE_String
WithoutQuotes(const char* text)
{
	QE_String result;
	for (const char* c = text != nullptr ? text : ""; *c != '\0'; c++) {
		if (*c != '"') {
			char one[2] = {*c, '\0'};
			result.Append(one);
		}
	}
	return result;
}

// Appends a space and the number, so "Style" and 3 give "Style 3". The buffer has room for the
// longest int with its sign.
static QE_String
Numbered(const QE_String& base, int n)
{
	char number[24];
	std::snprintf(number, sizeof(number), " %d", n);
	QE_String name(base);
	name.Append(number);
	return name;
}

// Another style than the edited one has the name.
static bool
OtherStyleHas(const VanuDoc& doc, const M_Style* edited, const QE_String& name)
{
	for (int i = 0; i < doc.CountStyles(); i++) {
		const M_Style* style = doc.Style(i);
		if (style != edited && style->fName == name)
			return true;
	}
	return false;
}

// Starts counting at one more than the number of styles and goes up until the name is free. With
// the two styles "Style 1" and "Style 3" it tries "Style 3", finds it taken and returns "Style 4".
// Call it before the new style is added, or the count is one too high.
QE_String
NewStyleName(const VanuDoc& doc)
{
	QE_String base = Str(8007, "Style");
	int n = doc.CountStyles() + 1;
	// Null as the edited style exempts none, so every style of the document blocks its name.
	while (OtherStyleHas(doc, nullptr, Numbered(base, n)))
		n++;
	return Numbered(base, n);
}

// Turns the typed text into a name that no other style has. The edited style itself is left out of
// the test, so it may keep its name; if another style is called "Ink", typing "Ink" gives "Ink 2",
// or "Ink 3" when that is taken too.
QE_String
EditedStyleName(const VanuDoc& doc, const M_Style* edited, const char* text)
{
	QE_String typed = WithoutQuotes(text);
	// Nothing left after removing the quotes: a numbered name takes its place. The count needs no
	// +1 as in NewStyleName, because the edited style is already in the document.
	if (typed.IsEmpty())
		typed = Numbered(Str(8007, "Style"), doc.CountStyles());
	if (!OtherStyleHas(doc, edited, typed))
		return typed;
	int n = 2;
	while (OtherStyleHas(doc, edited, Numbered(typed, n)))
		n++;
	return Numbered(typed, n);
}

float
ClampLineWidth(float pixels)
{
	// The negated test also catches NaN, which fails every comparison and so becomes the minimum
	// instead of passing through.
	if (!(pixels >= kMinLineWidth))
		return kMinLineWidth;
	return pixels > kMaxLineWidth ? kMaxLineWidth : pixels;
}

// Turns the stored fraction of the height into pixels, rounded to hundredths: 0.00347 at a height
// of 360 is 1.2492, which shows as 1.25. WidthChanged compares with this same rounding to tell an
// edit from a field that was merely left.
float
ShownLineWidth(float stored, float pixelFactor)
{
	return float(RoundToInt(pixelFactor * stored * 100.0f)) * 0.01f;
}

// The current layer's mesh when it is a vector layer.
static M_Mesh*
CurrentMesh(VanuDoc* doc)
{
	if (doc == nullptr)
		return nullptr;
	VanuLayer* layer = doc->CurrentLayer();
	if (layer == nullptr || layer->LayerType() != LT_VECTOR)
		return nullptr;
	// The cast holds only for vector layers, hence the type test before it.
	return &static_cast<MeshLayer*>(layer)->Mesh();
}

// Compares addresses and never reads through style, because FindTarget asks about a pointer whose
// style may already be deleted.
static bool
DocumentHasStyle(const VanuDoc* doc, const M_Style* style)
{
	for (int i = 0; doc != nullptr && i < doc->CountStyles(); i++) {
		if (doc->Style(i) == style)
			return true;
	}
	return false;
}

// Looks the brush up by the name the style carries; no style or an empty name means no brush.
// fBrush is refreshed through this whenever the target or its brush name changes.
static M_Brush*
BrushOf(const M_Style* style)
{
	if (style == nullptr || style->fBrushName.IsEmpty())
		return nullptr;
	return FindBrush(style->fBrushName.CStr());
}

// A text field wide enough for the sample in the regular font.
static int
FieldWidthFor(const char* sample)
{
	// Without a font, or when it measures nothing, eight pixels per character stand in: "00.000"
	// then gives 6 * 8 + 12 = 60.
	int width = gRegularFont != nullptr ? gRegularFont->StringWidth(sample) : 0;
	return (width > 0 ? width : 8 * int(QE_String(sample).Length())) + 12;
}

// Builds the controls first and takes the window size from the laid-out panel, so the small
// rectangle given to the base class is only a start value. The document and the target come last,
// when there are controls to show them.
StyleWnd::StyleWnd(QE_Wnd* owner, VanuDoc* doc)
	:
	QE_Wnd(Str(STYLE_WND_TITLE, "Style").CStr(), QE_Rect(0, 0, 31, 31), false, WND_TOOL, owner),
	fDocument(doc)
{
	// The first window of the run (gDefaultShape is null until one was made)
	// gives the defaults the preference colours and checks the first swatch
	// picture; later ones leave both as they are.
	bool first = gDefaultShape == nullptr;
	fPanel = new StylePanel(this);
	BuildLayout();
	fPanel->Layout();
	QE_Rect bounds = fPanel->Bounds();
	ResizeTo(bounds.Width(), bounds.Height());
	AddLayer(fPanel);
	SetDefaultPlacement();
	SetLocationKey("StyleWnd");
	if (first) {
		QE_Menu* menu = SwatchMenu();
		// The separator and "Custom Image..." account for two items, so more than two means that
		// the folder held at least one picture and item 0 is one.
		if (menu != nullptr && menu->CountItems() > 2) {
			menu->UncheckAll();
			int message = menu->ItemMessage(0);
			menu->SetChecked(message, true);
			// Sends what a pick of the item would send. EditMessage loads the picture and draws
			// the panel only if it is shown, so this can come before Show.
			Dispatch(message);
		}
	}
	Show();
	SetDocument(doc);
	Dispatch(MSG_REFRESH_PANELS);
	M_Shape& defaults = DefaultNewShape();
	if (first) {
		defaults.fMyStyle.fFillCol.value = VanuPreferences().fColFill;
		defaults.fMyStyle.fFillCol.StoreValue();
		defaults.fMyStyle.fLineCol.value = VanuPreferences().fColLine;
		defaults.fMyStyle.fLineCol.StoreValue();
	}
	gDefaultShape = &defaults;
	// SetShape returns at once if the window is already on the defaults, as it is after
	// SetDocument unless the refresh found a selected shape. The separate UpdateControls therefore
	// brings the preference colours just stored to the swatches.
	SetShape(&defaults);
	UpdateControls();
}

StyleWnd::~StyleWnd()
{
	if (fSwatchPopup != nullptr)
		fSwatchPopup->ClearMenu();	// the menu outlives the window
	// Cleared only while it names this window's style, so that a value naming another style stays.
	if (ShownStyle == fStyle)
		ShownStyle = nullptr;
	delete fCopiedShape;
	delete fCopiedStyle;
}

// Builds the rows from top to bottom. Each PushH or PushV opens a nested row or column that takes
// the following children until its Pop; a missing Pop would put the rest of the window inside that
// row.
void
StyleWnd::BuildLayout()
{
	int lineHeight = WidgetLineHeight();
	QE_LayoutView* layout = new QE_LayoutView(1, 4, 8, 8, kFollowAll);

	// 1: the target choice.
	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	fShapesPopup = new QE_PopupMenu(96, false, kFollow);
	fShapesPopup->SetMenu(new QE_Menu(Str(8001, "Shapes").CStr()));
	layout->AddChild(fShapesPopup, ALIGN_CENTER, 0);
	fStylesPopup = new QE_PopupMenu(96, false, kFollow);
	fStylesPopup->SetMenu(new QE_Menu(Str(8002, "Styles").CStr()));
	layout->AddChild(fStylesPopup, ALIGN_CENTER, 0);
	layout->Pop();
	// 2, 3: the header.
	fHeader = new QE_DynamicText("...", 0, TEXT_ALIGN_LEFT, kFollow);
	fHeader->SetFont(gBoldFont);
	layout->AddChild(fHeader, ALIGN_FILL, 0);
	layout->AddChild(new QE_Divider(false, kFollow), ALIGN_FILL, 0);
	// 4, 5: the name.
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(Str(8011, "Name").CStr(), TEXT_ALIGN_LEFT, kFollow),
		ALIGN_CENTER, 0);
	fNameField = new QE_TextControl(FieldWidthFor("Big long name goes here"), "",
		STYLE_MSG_NAME, FIELD_TEXT, kFollow);
	layout->AddChild(fNameField, ALIGN_CENTER, 0);
	layout->Pop();
	layout->AddChild(new QE_Divider(false, kFollow), ALIGN_FILL, 0);
	// 6 to 9: the fill.
	fEnableFill = new QE_CheckBox(Str(8014, "Enable fill").CStr(), STYLE_MSG_ENABLE_FILL,
		kFollow);
	layout->AddChild(fEnableFill, ALIGN_LEFT, 0);
	// A quarter more than a text line, in whole pixels: a line of 16 gives 20.
	int swatchHeight = lineHeight + lineHeight / 4;
	layout->PushH(ALIGN_LEFT, 0, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(Str(8015, "Fill color").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	// The three "defined" boxes send the same message. Its handler does not ask which one was
	// clicked but reads all three.
	fFillDefined = new QE_CheckBox("", STYLE_MSG_DEFINED, kFollow);
	layout->AddChild(fFillDefined, ALIGN_CENTER, 0);
	fFillSwatch = new QE_ColorSwatch(rgb_color{255, 255, 255, 255}, STYLE_MSG_FILL_SWATCH, true,
		kFollow);
	fFillSwatch->SetPreferredSize(64, swatchHeight);
	layout->AddChild(fFillSwatch, ALIGN_CENTER, 0);
	layout->Pop();
	// Indexed by effect slot: 0 and 1 belong to the fill, 2 to the outline. The loop below builds
	// the first two; slot 2 follows with the outline controls. EffectMessage has a table in the
	// same order.
	static const int kEditMessages[3] = {STYLE_MSG_EFFECT1_EDIT, STYLE_MSG_EFFECT2_EDIT,
		STYLE_MSG_LINE_EFFECT_EDIT};
	for (int slot = 0; slot < 2; slot++) {
		layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
		layout->AddChild(new QE_StaticText(slot == 0 ? Str(8016, "Effect 1").CStr()
			: Str(8017, "Effect 2").CStr(), TEXT_ALIGN_LEFT, kFollow), ALIGN_CENTER, 0);
		fEffectPopups[slot] = new QE_PopupMenu(108, true, kFollow);
		fEffectPopups[slot]->SetMenu(BuildFillStyleMenu());
		layout->AddChild(fEffectPopups[slot], ALIGN_CENTER, 0);
		fEffectButtons[slot] = new QE_SmallButton("...", kEditMessages[slot], 0, kFollow);
		layout->AddChild(fEffectButtons[slot], ALIGN_CENTER, 0);
		layout->Pop();
	}
	layout->AddChild(new QE_Divider(false, kFollow), ALIGN_FILL, 0);
	// 11 to 13: the outline.
	fEnableOutline = new QE_CheckBox(Str(8018, "Enable outline").CStr(),
		STYLE_MSG_ENABLE_OUTLINE, kFollow);
	layout->AddChild(fEnableOutline, ALIGN_LEFT, 0);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	// The colour and width rows stand in a column of their own so that the brush box can sit to
	// the right of both.
	layout->PushV(ALIGN_LEFT, 0, 0, 0, kFollow);
	layout->PushH(ALIGN_LEFT, 0, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(Str(8019, "Line color").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fLineDefined = new QE_CheckBox("", STYLE_MSG_DEFINED, kFollow);
	layout->AddChild(fLineDefined, ALIGN_CENTER, 0);
	fLineSwatch = new QE_ColorSwatch(rgb_color{0, 0, 0, 255}, STYLE_MSG_LINE_SWATCH, true,
		kFollow);
	fLineSwatch->SetPreferredSize(64, swatchHeight);
	layout->AddChild(fLineSwatch, ALIGN_CENTER, 0);
	layout->Pop();
	layout->PushH(ALIGN_LEFT, 0, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(Str(8020, "Line width").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fWidthDefined = new QE_CheckBox("", STYLE_MSG_DEFINED, kFollow);
	layout->AddChild(fWidthDefined, ALIGN_CENTER, 0);
	fWidthField = new QE_TextControl(FieldWidthFor("00.000"), "1", STYLE_MSG_WIDTH,
		FIELD_UFLOAT, kFollow);
	fWidthField->SetWheelInc(1.0f);
	layout->AddChild(fWidthField, ALIGN_CENTER, 0);
	layout->Pop();
	layout->Pop();
	// An empty view that keeps the room free; the brush itself is painted by DrawBrushPreview.
	fBrushBox = new QE_PaddingView(48, 48, kFollow);
	layout->AddChild(fBrushBox, ALIGN_CENTER, 0);
	layout->Pop();
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(Str(8023, "Effect").CStr(), TEXT_ALIGN_LEFT, kFollow),
		ALIGN_CENTER, 0);
	fEffectPopups[2] = new QE_PopupMenu(108, true, kFollow);
	fEffectPopups[2]->SetMenu(BuildLineStyleMenu());
	layout->AddChild(fEffectPopups[2], ALIGN_CENTER, 0);
	fEffectButtons[2] = new QE_SmallButton("...", kEditMessages[2], 0, kFollow);
	layout->AddChild(fEffectButtons[2], ALIGN_CENTER, 0);
	layout->Pop();
	layout->AddChild(new QE_Divider(false, kFollow), ALIGN_FILL, 0);
	// 15: the applied styles.
	layout->PushV(ALIGN_FILL, 4, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(Str(8012, "Applied styles:").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_LEFT, 0);
	fAppliedFill = new QE_PopupMenu(128, true, kFollow);
	fAppliedFill->SetMenu(new QE_Menu(Str(8013, "Select Style").CStr()));
	layout->AddChild(fAppliedFill, ALIGN_LEFT, 16);
	fAppliedLine = new QE_PopupMenu(128, true, kFollow);
	fAppliedLine->SetMenu(new QE_Menu(Str(8013, "Select Style").CStr()));
	layout->AddChild(fAppliedLine, ALIGN_LEFT, 16);
	layout->Pop();
	layout->AddChild(new QE_Divider(false, kFollow), ALIGN_FILL, 0);
	// 17: the buttons.
	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	fDefaultsButton = new QE_SmallButton(Str(8024, "Defaults").CStr(), STYLE_MSG_DEFAULTS, 0,
		kFollow);
	layout->AddChild(fDefaultsButton, ALIGN_CENTER, 0);
	fCopyButton = new QE_SmallButton(Str(8025, "Copy").CStr(), STYLE_MSG_COPY, 0, kFollow);
	layout->AddChild(fCopyButton, ALIGN_CENTER, 0);
	fPasteButton = new QE_SmallButton(Str(8026, "Paste").CStr(), STYLE_MSG_PASTE, 0, kFollow);
	layout->AddChild(fPasteButton, ALIGN_CENTER, 0);
	layout->Pop();
	layout->AddChild(new QE_Divider(false, kFollow), ALIGN_FILL, 0);
	// 19, 20: the swatches.
	layout->PushV(ALIGN_FILL, 4, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(Str(8027, "Swatches").CStr(), TEXT_ALIGN_LEFT, kFollow),
		ALIGN_LEFT, 0);
	fSwatchPopup = new QE_PopupMenu(128, true, kFollow);
	// A borrowed menu, unlike those made with new for the other pop-ups. The destructor must take
	// it out again with ClearMenu, or it would go with this window while others still use it.
	fSwatchPopup->SetMenu(SwatchMenu());
	layout->AddChild(fSwatchPopup, ALIGN_LEFT, 0);
	layout->Pop();
	fSwatchArea = new QE_PaddingView(8, 111, kFollow);
	layout->AddChild(fSwatchArea, ALIGN_FILL, 0);
	fPanel->AddView(layout);
}

void
StyleWnd::SetDefaultPlacement()
{
	QE_Rect work = ScreenWorkArea();
	QE_Rect bounds = Bounds();
	// The right edge is the last pixel inside the area, hence the + 1. With right = 1919 and a
	// width of 300 the window starts at 1610 and leaves ten pixels free beside it.
	MoveTo(work.right + 1 - bounds.Width() - 10, work.top + 3);
}

void
StyleWnd::Closed()
{
	Hide();
	// The owner drops its pointer before the window goes, so that it does not keep one to a
	// destroyed window.
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(Owner()))
		owner->ForgetWindow(this);
	Destroy();
}

// Covers a window that is destroyed without having gone through Closed; the owner must forget it
// in that case too.
void
StyleWnd::Destroyed()
{
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(Owner()))
		owner->ForgetWindow(this);
	QE_Wnd::Destroyed();
}

// fShape is tested first because fStyle is set in the shape and defaults modes as well; only
// without a shape does it mean a style of the document.
StyleMode
StyleWnd::Mode() const
{
	if (fShape == nullptr)
		return fStyle != nullptr ? STYLE_MODE_STYLE : STYLE_MODE_NONE;
	return fShape == &DefaultNewShape() ? STYLE_MODE_DEFAULTS : STYLE_MODE_SHAPE;
}

// Only a real shape without an outline disables the box. The defaults are tested separately
// because they are created with fHasOutline false and still let the brush be chosen.
bool
StyleWnd::BrushBoxDisabled() const
{
	return fShape != nullptr && fShape != &DefaultNewShape() && !fShape->fHasOutline;
}

// Null means that the document is closing. In either case the window falls back to the defaults,
// so no shape or style of the former document remains its target.
void
StyleWnd::SetDocument(VanuDoc* doc)
{
	if (doc == nullptr) {
		// The defaults outlive the document, so their links to its styles have to go now.
		DefaultNewShape().RemoveStyles();
		// The copied shape's links pointed into the closing document too; its
		// names stay for a paste into the next one.
		if (fCopiedShape != nullptr) {
			fCopiedShape->fFillStyle = nullptr;
			fCopiedShape->fLineStyle = nullptr;
		}
	}
	fDocument = doc;
	SetStyle(nullptr);
	// Already on the defaults, SetStyle leaves the controls alone, but the
	// pixel width and the menus' enabling follow the new document.
	UpdateControls();
}

// Makes a shape the target. Null stands for "no shape selected" and keeps a document style that is
// being edited; otherwise it leads to the defaults.
void
StyleWnd::SetShape(M_Shape* shape)
{
	ShownStyle = nullptr;
	if (shape == nullptr) {
		if (fShape == nullptr && fStyle != nullptr) {
			// Cleared above for the change to a shape, and restored here because the style stays
			// the target.
			ShownStyle = fStyle;
			return;
		}
		shape = &DefaultNewShape();
	}
	// The same shape again changes nothing on the screen. A caller that altered its values has to
	// call UpdateControls itself.
	if (shape == fShape)
		return;
	fShape = shape;
	fStyle = &shape->fMyStyle;
	fBrush = BrushOf(fStyle);
	UpdateControls();
}

// Makes a document style the target; null leads to the defaults. Unlike SetShape, it updates the
// controls even when the style is the current one.
void
StyleWnd::SetStyle(M_Style* style)
{
	if (style == nullptr) {
		SetShape(&DefaultNewShape());
		return;
	}
	fShape = nullptr;
	fStyle = style;
	ShownStyle = style;
	fBrush = BrushOf(style);
	UpdateControls();
}

// The selected shape with the lowest index in the current vector layer. Null without a document,
// on another kind of layer or with nothing selected.
M_Shape*
StyleWnd::FirstSelectedShape() const
{
	M_Mesh* mesh = CurrentMesh(fDocument);
	for (int i = 0; mesh != nullptr && i < mesh->GetNumShapes(); i++) {
		M_Shape* shape = mesh->ShapeAt(i);
		if (shape != nullptr && shape->fSelected)
			return shape;
	}
	return nullptr;
}

// Replaces a stale target: a shape that is no longer the first selected one gives way to that one
// or to the defaults, a style gone from the document gives way to the defaults. It leaves the
// controls as they are and only sets fTargetUnshown, because the message being handled may still
// have to read what the user entered in them.
void
StyleWnd::FindTarget()
{
	M_Shape* defaults = &DefaultNewShape();
	if (fShape != nullptr && fShape != defaults) {
		// The shape may have been deleted since: only the mesh says what exists.
		M_Shape* shape = FirstSelectedShape();
		if (shape == nullptr)
			shape = defaults;
		if (shape != fShape) {
			fShape = shape;
			fStyle = &shape->fMyStyle;
			fBrush = BrushOf(fStyle);
			fTargetUnshown = true;
		}
	} else if (fShape == nullptr && fStyle != nullptr && !DocumentHasStyle(fDocument, fStyle)) {
		// The old style pointer may be dangling here, so it is replaced and ShownStyle cleared
		// without reading through either.
		fShape = defaults;
		fStyle = &defaults->fMyStyle;
		fBrush = BrushOf(fStyle);
		ShownStyle = nullptr;
		fTargetUnshown = true;
	}
}

// A colour with more than one key can differ from frame to frame, so the swatches must follow.
// With one key at most the update is skipped, which also spares a text field the loss of its
// focus.
void
StyleWnd::RefreshIfAnimated()
{
	FindTarget();
	if (fTargetUnshown || (fStyle != nullptr
			&& (fStyle->fFillCol.CountKeys() > 1 || fStyle->fLineCol.CountKeys() > 1)))
		UpdateControls();
}

// Refills one of the two "applied style" menus. Style i gets the message noneMessage + 1 + i, and
// styles whose number would pass lastMessage are left out so as not to run into the next range.
void
StyleWnd::RebuildStyleMenu(QE_PopupMenu* popup, int noneMessage, int lastMessage)
{
	QE_Menu* menu = popup->Menu();
	// Copied before the items go, and kept as a label rather than a message number, since the
	// numbers shift when a style is added or removed.
	QE_String checked(menu->FirstCheckedLabel());
	menu->RemoveAllItems();
	menu->AddItem(Str(8006, "<None>").CStr(), 0, noneMessage);
	for (int i = 0; fDocument != nullptr && i < fDocument->CountStyles(); i++) {
		if (noneMessage + 1 + i > lastMessage)
			break;
		menu->AddItem(fDocument->Style(i)->fName.CStr(), 0, noneMessage + 1 + i);
	}
	if (!checked.IsEmpty())
		menu->SetChecked(checked.CStr(), true);
}

// Refills the menus from the document and then settles the target from the selection: the first
// selected shape, else the document style being edited, else the defaults.
void
StyleWnd::RebuildMenus()
{
	QE_Menu* styles = fStylesPopup->Menu();
	styles->RemoveAllItems();
	styles->AddItem(Str(8003, "New").CStr(), 0, STYLE_MSG_NEW);
	styles->AddItem(Str(8004, "Delete").CStr(), 0, STYLE_MSG_DELETE);
	styles->AddItem(Str(8005, "Delete Unused").CStr(), 0, STYLE_MSG_DELETE_UNUSED);
	styles->AddItem(nullptr, 0, 0);
	styles->AddItem(Str(8006, "<None>").CStr(), 0, STYLE_MSG_STYLE_NONE);
	for (int i = 0; fDocument != nullptr && i < fDocument->CountStyles(); i++) {
		if (STYLE_MSG_STYLE_NONE + 1 + i > STYLE_MSG_LAST_STYLE)
			break;
		// TargetMessage undoes this numbering to find the style: the third one, i = 2, sends
		// STYLE_MSG_STYLE_NONE + 3, from which it takes 1 and the base again.
		styles->AddItem(fDocument->Style(i)->fName.CStr(), 0, STYLE_MSG_STYLE_NONE + 1 + i);
	}
	styles->SetEnabled(STYLE_MSG_NEW, fDocument != nullptr);
	styles->SetEnabled(STYLE_MSG_DELETE_UNUSED,
		fDocument != nullptr && fDocument->CountStyles() > 0);
	// The items are new, so their enabling has to be set here; the SetShape at the end may return
	// without reaching UpdateControls.
	styles->SetEnabled(STYLE_MSG_DELETE, Mode() == STYLE_MODE_STYLE);

	RebuildStyleMenu(fAppliedFill, STYLE_MSG_FILL_NONE, STYLE_MSG_LAST_FILL);
	RebuildStyleMenu(fAppliedLine, STYLE_MSG_LINE_NONE, STYLE_MSG_LAST_LINE);

	QE_Menu* shapes = fShapesPopup->Menu();
	shapes->RemoveAllItems();
	shapes->AddItem(Str(8006, "<None>").CStr(), 0, STYLE_MSG_DEFAULTS);
	M_Mesh* mesh = CurrentMesh(fDocument);
	if (mesh == nullptr) {
		SetShape(nullptr);
		return;
	}
	// Only named shapes get a number, so the number does not give the index in the mesh.
	// TargetMessage goes by the item's label instead.
	int next = STYLE_MSG_DEFAULTS + 1;
	for (int i = 0; i < mesh->GetNumShapes() && next <= STYLE_MSG_LAST_SHAPE; i++) {
		M_Shape* shape = mesh->ShapeAt(i);
		if (shape != nullptr && !shape->fName.IsEmpty())
			shapes->AddItem(shape->fName.CStr(), 0, next++);
	}
	SetShape(FirstSelectedShape());
}

// Writes the whole target into the controls and decides which of them can be used. The no-shape
// part comes first, the no-style part ends the method, and what remains handles a shape or a
// document style. SetEffectStates must come after the enable boxes are set, because it reads them.
void
StyleWnd::UpdateControls()
{
	// The window can be asked to update before its layout exists.
	if (fPanel == nullptr || fHeader == nullptr)
		return;
	fTargetUnshown = false;
	// Taking the focus makes a text field commit its content. fUpdating makes EditMessage ignore
	// that commit; otherwise the text typed for the old target would be written into the new one.
	fUpdating = true;
	fPanel->SetFocusView(nullptr);
	fUpdating = false;
	QE_Menu* styles = fStylesPopup->Menu();
	styles->SetEnabled(STYLE_MSG_NEW, fDocument != nullptr);
	styles->SetEnabled(STYLE_MSG_DELETE_UNUSED,
		fDocument != nullptr && fDocument->CountStyles() > 0);
	// Pixels per unit of stored width; without a document, 240 makes the default width of 1/240
	// show as 1.
	float pixels = fDocument != nullptr ? float(fDocument->Height()) : 240.0f;
	M_Shape* defaults = &DefaultNewShape();

	StyleMode mode = Mode();
	switch (mode) {
		case STYLE_MODE_SHAPE: fHeader->SetValue(Str(8008, "SHAPE").CStr()); break;
		case STYLE_MODE_STYLE: fHeader->SetValue(Str(8009, "STYLE").CStr()); break;
		default: fHeader->SetValue(Str(8010, "DEFAULTS (For new shapes)").CStr()); break;
	}
	fHeader->Redraw(true);
	fDefaultsButton->Enable(fShape != defaults);
	DrawBrushPreview();

	if (fShape == nullptr) {
		fAppliedFill->Menu()->UncheckAll();
		fAppliedFill->Menu()->SetChecked(STYLE_MSG_FILL_NONE, true);
		fAppliedFill->Enable(false);
		fAppliedLine->Menu()->UncheckAll();
		fAppliedLine->Menu()->SetChecked(STYLE_MSG_LINE_NONE, true);
		fAppliedLine->Enable(false);
		// Both boxes are shown checked although there is no shape to own them: SetEffectStates
		// takes its enabling from them, and a document style's effects must stay open to editing.
		fEnableFill->SetValue(true);
		fEnableFill->Enable(false);
		fEnableOutline->SetValue(true);
		fEnableOutline->Enable(false);
		fFillSwatch->Enable(true);
		fLineSwatch->Enable(true);
		fWidthField->Enable(true);
		// Off for the case of no style at all; for a document style both buttons are set again
		// further down.
		fCopyButton->Enable(false);
		fPasteButton->Enable(false);
	}

	if (fStyle == nullptr) {
		styles->SetEnabled(STYLE_MSG_DELETE, false);
		fNameField->SetValue("");
		fNameField->Enable(false);
		QE_CheckBox* defined[3] = {fFillDefined, fLineDefined, fWidthDefined};
		for (QE_CheckBox* box : defined) {
			box->SetValue(false);
			box->Enable(false);
		}
		// With no target the swatches show the preference colours and the width shows 1, but
		// nothing is stored.
		fFillSwatch->SetValue(VanuPreferences().fColFill);
		fLineSwatch->SetValue(VanuPreferences().fColLine);
		fWidthField->SetValue("1");
		for (int slot = 0; slot < 3; slot++) {
			QE_Menu* menu = fEffectPopups[slot]->Menu();
			menu->UncheckAll();
			menu->SetChecked(EFFECT_COMMAND_PLAIN, true);
			fEffectPopups[slot]->Enable(false);
			fEffectButtons[slot]->Enable(false);
		}
		fCopyButton->Enable(false);
		fPasteButton->Enable(false);
		for (int slot = 0; slot < 3; slot++)
			fEffectIndex[slot] = fEffectPopups[slot]->Menu()->FirstChecked();
		fPanel->Draw();
		fPanel->Blit();
		return;
	}

	fNameField->Enable(fShape != defaults);
	fFillDefined->SetValue(fStyle->fDefineFillCol);
	fLineDefined->SetValue(fStyle->fDefineLineCol);
	fWidthDefined->SetValue(fStyle->fDefineLineWidth);
	fFillSwatch->SetValue(fStyle->fFillCol.value);
	fLineSwatch->SetValue(fStyle->fLineCol.value);
	fWidthField->SetValue(ShownLineWidth(fStyle->fLineWidth, pixels));

	if (fShape != nullptr) {
		styles->SetEnabled(STYLE_MSG_DELETE, false);
		fNameField->SetValue(fShape->fName.CStr());
		// The "On" flags tell whether a value can be edited, the "Box" flags whether its "defined"
		// box can. Example: the applied style defines the fill colour and the shape's own style
		// does not; fillBox is then true and fillOn false, so the swatch stays off until the user
		// checks the box.
		bool fillOn = true, lineOn = true, widthOn = true;
		bool fillBox = false, lineBox = false, widthBox = false;
		const M_Style& own = fShape->fMyStyle;
		const M_Style* applied[2] = {fShape->fFillStyle, fShape->fLineStyle};
		QE_PopupMenu* popups[2] = {fAppliedFill, fAppliedLine};
		const int none[2] = {STYLE_MSG_FILL_NONE, STYLE_MSG_LINE_NONE};
		for (int i = 0; i < 2; i++) {
			QE_Menu* menu = popups[i]->Menu();
			menu->UncheckAll();
			const M_Style* style = applied[i];
			if (style == nullptr) {
				menu->SetChecked(none[i], true);
				continue;
			}
			menu->SetChecked(style->fName.CStr(), true);
			// Each applied style is asked for all three properties, whichever link it came from,
			// so a style applied as the fill can also govern the line.
			if (style->fDefineFillCol) {
				fillBox = true;
				fillOn = fillOn && own.fDefineFillCol;
			}
			if (style->fDefineLineCol) {
				lineBox = true;
				lineOn = lineOn && own.fDefineLineCol;
			}
			if (style->fDefineLineWidth) {
				widthBox = true;
				widthOn = widthOn && own.fDefineLineWidth;
			}
		}
		fFillDefined->Enable(fillBox);
		fLineDefined->Enable(lineBox);
		fWidthDefined->Enable(widthBox);
		// A part that is switched off closes its controls, whatever the styles define.
		if (!fShape->fHasFill)
			fillOn = false;
		if (!fShape->fHasOutline) {
			lineOn = false;
			widthOn = false;
		}
		// The defaults are shown with fill and outline on and every value open, regardless of
		// their own flags; the name field was disabled above.
		if (fShape == defaults) {
			fEnableFill->SetValue(true);
			fEnableFill->Enable(false);
			fEnableOutline->SetValue(true);
			fEnableOutline->Enable(false);
			fillOn = lineOn = widthOn = true;
		} else {
			fEnableFill->SetValue(fShape->fHasFill);
			fEnableFill->Enable(fShape->fFillAllowed);
			fEnableOutline->SetValue(fShape->fHasOutline);
			fEnableOutline->Enable(true);
		}
		fFillSwatch->Enable(fillOn);
		fLineSwatch->Enable(lineOn);
		fWidthField->Enable(widthOn);
		fAppliedFill->Enable(true);
		fAppliedLine->Enable(true);
	} else {
		styles->SetEnabled(STYLE_MSG_DELETE, true);
		fNameField->SetValue(fStyle->fName.CStr());
		fFillDefined->Enable(true);
		fLineDefined->Enable(true);
		fWidthDefined->Enable(true);
	}

	SetEffectStates();
	fCopyButton->Enable(true);
	// Lights up for either kind of copy; Paste itself does nothing when the copy does not match
	// the target.
	fPasteButton->Enable(fCopiedShape != nullptr || fCopiedStyle != nullptr);
	// Remembers the checked item of each effect menu. EffectMessage compares with this to find the
	// menu that was used, so it must be taken after the last change of the check marks.
	for (int slot = 0; slot < 3; slot++)
		fEffectIndex[slot] = fEffectPopups[slot]->Menu()->FirstChecked();
	fPanel->Draw();
	fPanel->Blit();
}

// Needs a non-null fStyle and the two enable boxes already set for the target. Slots 0 and 1
// follow the fill box, slot 2 the outline box; an edit button also needs an effect to edit.
void
StyleWnd::SetEffectStates()
{
	for (int slot = 0; slot < 3; slot++) {
		ShapeEffect* effect = fStyle->GetEffect(slot);
		QE_Menu* menu = fEffectPopups[slot]->Menu();
		menu->UncheckAll();
		menu->SetChecked(effect != nullptr ? EFFECT_COMMAND_FIRST + effect->EffectType()
			: EFFECT_COMMAND_PLAIN, true);
		bool ownerOn = (slot < 2 ? fEnableFill : fEnableOutline)->Value();
		fEffectButtons[slot]->Enable(effect != nullptr && ownerOn);
		fEffectPopups[slot]->Enable(ownerOn);
	}
}

// Paints the box straight into the panel's graphics: the brush image scaled to the box, or "No
// Brush" when there is no valid image. Only this rectangle is then copied to the screen.
void
StyleWnd::DrawBrushPreview()
{
	if (fPanel == nullptr || fBrushBox == nullptr)
		return;
	QE_Graphics* g = fPanel->Graphics();
	if (g == nullptr)
		return;
	QE_Rect box = fPanel->BrushRect();
	g->SetColor(255, 255, 255, 255);
	g->FillRect(box);
	if (fBrush != nullptr && fBrush->fImage.IsValid()) {
		g->SetSmoothing(true);
		g->DrawImageScaled(*fBrush->fImage.Bitmap(), float(box.left), float(box.top),
			float(box.Width()), float(box.Height()), true);
	} else {
		g->SetFont(gBoldFont);
		g->SetColor(0, 0, 0, 255);
		// "No" stands on a baseline just above the middle, "Brush" hangs from
		// just below it (vertical codes of DrawTextInRect: 0 baseline, 2 top).
		int middle = (box.top + box.bottom) / 2;
		// The two texts share the box without overlapping: with top 10 and bottom 57 the middle is
		// 33, "No" gets 10 to 32 and "Brush" 34 to 57.
		g->DrawTextInRect(Str(8021, "No").CStr(),
			QE_Rect(box.left, box.top, box.right, middle - 1), TEXT_ALIGN_CENTER, 0);
		g->DrawTextInRect(Str(8022, "Brush").CStr(),
			QE_Rect(box.left, middle + 1, box.right, box.bottom), TEXT_ALIGN_CENTER, 2);
	}
	if (BrushBoxDisabled()) {
		// Half-transparent, so that a disabled brush remains visible under the wash.
		g->SetColor(DisabledTextBackground.r, DisabledTextBackground.g, DisabledTextBackground.b,
			128);
		g->FillRect(box);
	}
	g->SetRGBColor(WidgetOutline);
	g->FrameRect(box.left, box.top, box.right, box.bottom);
	fPanel->BlitRect(box);
}

// Call it before the change, since the undo step takes the layer as it is at that moment.
// SwatchChanged and WidthChanged pass false for the defaults and for document styles, which do not
// lie in a layer. Without a document it does nothing.
void
StyleWnd::PrepareEdit(bool undo)
{
	if (fDocument == nullptr)
		return;
	fDocument->SetDirty();
	if (undo)
		fDocument->PrepUndo(fDocument->CurrentLayer());
}

// Goes to the base class directly. Sent through this class, the message would end in ActOnMessage,
// which rebuilds this window's menus and passes it no further.
void
StyleWnd::Panels()
{
	QE_Wnd::MessageReceived(QE_Message(MSG_REFRESH_PANELS));
}

void
StyleWnd::Refresh()
{
	UpdateControls();
	Dispatch(MSG_DOCUMENT_CHANGED);
}

void
StyleWnd::DeselectAll()
{
	M_Mesh* mesh = CurrentMesh(fDocument);
	for (int i = 0; mesh != nullptr && i < mesh->GetNumShapes(); i++) {
		if (M_Shape* shape = mesh->ShapeAt(i))
			shape->fSelected = false;
	}
}

void
StyleWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	// These two are passed on before FindTarget, so they neither change the target nor redraw the
	// controls.
	if (what == MSG_DOCUMENT_CHANGED || what == MSG_FOCUS_VIEW) {
		QE_Wnd::MessageReceived(message);
		return;
	}
	// A shape deselected or deleted, or a style gone, while the window showed
	// it: the message acts on the target found now, and the window then shows
	// that one. A refresh finds the same target again and would leave the old
	// one's values on the screen.
	DeletionWatch watch(this);
	FindTarget();
	ActOnMessage(message);
	// Handling the message can run a dialog during which the window is deleted, so its members are
	// read only after the watch has been asked.
	if (!watch.WindowDeleted() && fTargetUnshown)
		UpdateControls();
}

// The handlers are tried in turn and the first that returns true ends the search; what none of
// them knows goes to the base class.
void
StyleWnd::ActOnMessage(const QE_Message& message)
{
	int what = message.fWhat;
	if (what == MSG_REFRESH_PANELS) {
		RebuildMenus();
		return;
	}
	if (what == MSG_REFRESH_DOCVIEW)
		return;
	if (EditMessage(message) || TargetMessage(what) || EffectMessage(what))
		return;
	QE_Wnd::MessageReceived(message);
}

// Handles the controls' own edits and the swatch and applied-style menus. True means that the
// message was taken, even if the state allowed no edit.
bool
StyleWnd::EditMessage(const QE_Message& message)
{
	int what = message.fWhat;
	M_Shape* defaults = &DefaultNewShape();
	switch (what) {
		case STYLE_MSG_NAME:
			if (!fUpdating)
				Rename(fNameField->Value());
			return true;
		case STYLE_MSG_ENABLE_FILL:
		case STYLE_MSG_ENABLE_OUTLINE:
			if (fShape != nullptr) {
				// The defaults belong to no document, so changing them neither marks one dirty nor
				// records a step.
				if (fShape != defaults)
					PrepareEdit(true);
				if (what == STYLE_MSG_ENABLE_FILL)
					fShape->fHasFill = fEnableFill->Value();
				else
					fShape->fHasOutline = fEnableOutline->Value();
				Dispatch(MSG_DOCUMENT_CHANGED);
				// The switch also decides which colour, width and effect controls can be used, so
				// they are all set anew.
				UpdateControls();
			}
			return true;
		case STYLE_MSG_FILL_SWATCH:
		case STYLE_MSG_LINE_SWATCH:
			SwatchChanged(what == STYLE_MSG_FILL_SWATCH);
			return true;
		case STYLE_MSG_WIDTH:
			if (!fUpdating)
				WidthChanged();
			return true;
		case STYLE_MSG_DEFINED:
			if (fStyle != nullptr && fDocument != nullptr) {
				PrepareEdit(true);
				fStyle->fDefineFillCol = fFillDefined->Value();
				fStyle->fDefineLineCol = fLineDefined->Value();
				fStyle->fDefineLineWidth = fWidthDefined->Value();
				Refresh();
			}
			return true;
		case STYLE_MSG_EFFECT1_EDIT:
		case STYLE_MSG_EFFECT2_EDIT:
		case STYLE_MSG_LINE_EFFECT_EDIT:
			EditEffect(what == STYLE_MSG_EFFECT1_EDIT ? 0 : what == STYLE_MSG_EFFECT2_EDIT ? 1 : 2);
			return true;
		case STYLE_MSG_BRUSH:
			RunBrushSettings();
			return true;
		case STYLE_MSG_NEW:
			NewStyle();
			return true;
		case STYLE_MSG_DELETE:
			DeleteStyle();
			return true;
		case STYLE_MSG_DELETE_UNUSED:
			DeleteUnusedStyles();
			return true;
		case STYLE_MSG_COPY:
			Copy();
			return true;
		case STYLE_MSG_PASTE:
			Paste();
			return true;
		case STYLE_MSG_CUSTOM_IMAGE: {
			const char* path = nullptr;
			// This message arrives twice: from the menu without a path, which opens the file
			// dialog, and from that dialog with the chosen path, which loads the picture.
			if (message.GetString("path", path)) {
				if (LoadSwatchImage(QE_Path(path))) {
					fPanel->Draw();
					fPanel->Blit();
				}
			} else if (QE_App* app = Application()) {
				app->OpenFileDialog(this, Str(8029, "Select Image").CStr(), this,
					STYLE_MSG_CUSTOM_IMAGE, "Image Files", gImageFilter.CStr(), nullptr);
			}
			return true;
		}
		default:
			break;
	}
	if (what >= STYLE_MSG_FIRST_SWATCH && what <= STYLE_MSG_LAST_SWATCH) {
		QE_Path path = SwatchFolder();
		// The menu label is the file name inside the swatches folder.
		path.AddComponent(fSwatchPopup->Menu()->ItemLabel(what));
		if (LoadSwatchImage(path) && fPanel->IsShown()) {
			fPanel->Draw();
			fPanel->Blit();
		}
		return true;
	}
	if ((what >= STYLE_MSG_FILL_NONE && what <= STYLE_MSG_LAST_FILL)
		|| (what >= STYLE_MSG_LINE_NONE && what <= STYLE_MSG_LAST_LINE)) {
		// One comparison tells the two menus apart, which relies on the fill range lying below the
		// line range.
		ApplyStyle(what <= STYLE_MSG_LAST_FILL, what);
		return true;
	}
	return false;
}

// Renames the shape or the document style. Shape names may repeat; style names may not, because
// shapes and menus find styles by name, so a style's text goes through EditedStyleName.
void
StyleWnd::Rename(const char* text)
{
	if (fShape != nullptr) {
		// A name committed as it was shown is no edit: Undo takes back the one before.
		QE_String name = WithoutQuotes(text);
		bool changed = !(name == fShape->fName);
		if (changed && fShape != &DefaultNewShape())
			PrepareEdit(true);
		fShape->fName = name;
		fNameField->SetValue(fShape->fName.CStr());
		if (!changed)
			return;
		Panels();
		return;
	}
	if (fStyle == nullptr || fDocument == nullptr)
		return;
	QE_String name = EditedStyleName(*fDocument, fStyle, text);
	if (name == fStyle->fName) {
		// The typed text may have differed in quotes only, so the field is set to the stored name
		// without recording an edit.
		fNameField->SetValue(name.CStr());
		return;
	}
	fDocument->SetDirty();
	// Null in place of a layer: a document style is not part of one.
	fDocument->PrepUndo(nullptr);
	// Copied before it is overwritten, as RenameStyle needs the old name as well as the new one.
	QE_String old(fStyle->fName);
	fStyle->fName = name;
	fDocument->RenameStyle(old.CStr(), name.CStr());
	fNameField->SetValue(name.CStr());
	Panels();
}

// Stores the new colour in the target. This works without a document too, so the defaults can be
// set at any time; marking it dirty and the keyframe need one.
void
StyleWnd::SwatchChanged(bool fill)
{
	if (fStyle == nullptr)
		return;
	if (fDocument != nullptr)
		PrepareEdit(fShape != nullptr && fShape != &DefaultNewShape());
	AnimColor& channel = fill ? fStyle->fFillCol : fStyle->fLineCol;
	channel.value = (fill ? fFillSwatch : fLineSwatch)->Value();
	channel.StoreValue();
	Dispatch(MSG_DOCUMENT_CHANGED);
	if (fDocument != nullptr) {
		ScriptInterface si(fDocument, nullptr);
		si.NewKeyframe(fill ? kFillColorChannel : kLineColorChannel);
	}
}

void
StyleWnd::WidthChanged()
{
	float width = ClampLineWidth(fWidthField->FloatValue());
	// The field shows the clamped width even if the checks below find nothing to store it in.
	fWidthField->SetValue(width);
	if (fStyle == nullptr || fDocument == nullptr || fDocument->Height() <= 0)
		return;
	// A field gives up the keyboard with the width it showed (Edit > Undo
	// commits it first): that is no edit, and Undo takes back the one before.
	if (width == ShownLineWidth(fStyle->fLineWidth, float(fDocument->Height())))
		return;
	PrepareEdit(fShape != nullptr && fShape != &DefaultNewShape());
	// Stored relative to the height: 3 pixels in a document 240 high become 0.0125.
	fStyle->fLineWidth = width / float(fDocument->Height());
	Dispatch(MSG_DOCUMENT_CHANGED);
}

// What BeginDialogEdit keeps: the style's text and, for a shape's own style,
// the state of the layer holding it.
struct StyleWnd::DialogEdit {
	std::string style;
	VanuLayer* layer = nullptr;	// not owned; null when no step can restore the style
	// The layer as it was before the dialog; filled only while layer is not null.
	QE_MemoryStream layerState;
};

// The style as its file holds it; empty without the memory for it.
static std::string
StyleText(M_Style& style)
{
	QE_MemoryStream stream;
	if (stream.Open(256) != QE_OK)
		return std::string();
	stream.SetVersion(kCurrentFileVersion);
	style.Write(stream);
	std::string text;
	// Writing left the position at the end, and reading has to start at the beginning.
	stream.Rewind();
	char buffer[4096];
	for (int32_t count; (count = stream.ReadBytes(buffer, sizeof(buffer))) > 0;)
		text.append(buffer, size_t(count));
	return text;
}

// Saves the state a dialog may change; EndDialogEdit compares with it. The caller must have
// checked that fStyle and fDocument are not null.
void
StyleWnd::BeginDialogEdit(DialogEdit& edit)
{
	edit.style = StyleText(*fStyle);
	// Only a shape's own style lies in the current layer, whose step can bring it back.
	if (fShape != nullptr && fShape != &DefaultNewShape())
		edit.layer = fDocument->CurrentLayer();
	// If the layer cannot be saved there is no undo step, but the change still marks the document
	// dirty.
	if (edit.layer != nullptr && edit.layerState.Open(0) == QE_OK)
		fDocument->WriteLayerState(edit.layerState, edit.layer);
	else
		edit.layer = nullptr;
}

// A dialog cancelled, or closed with OK and nothing changed, leaves the
// document unmarked and records no undo step.
void
StyleWnd::EndDialogEdit(DialogEdit& edit)
{
	// Comparing the written form finds a change in whatever the style stores, so the dialogs need
	// not report what they did.
	if (fStyle == nullptr || StyleText(*fStyle) == edit.style)
		return;
	fDocument->SetDirty();
	if (edit.layer != nullptr)
		fDocument->PrepUndoAfterChange(edit.layer, edit.layerState);
}

// Opens the settings of the effect in the slot; an empty slot does nothing.
void
StyleWnd::EditEffect(int slot)
{
	if (fStyle == nullptr || fDocument == nullptr)
		return;
	ShapeEffect* effect = fStyle->GetEffect(slot);
	if (effect == nullptr)
		return;
	DialogEdit edit;
	BeginDialogEdit(edit);
	rgb_color background;
	fDocument->GetBackColor(background);
	bool line = slot == 2;
	// The line effect gets the line width in pixels, for instance 480 * 1/240 = 2; fill effects
	// get 0.
	float size = line ? float(fDocument->Height()) * fStyle->fLineWidth : 0.0f;
	DeletionWatch watch(this);
	effect->Edit(line ? fStyle->fLineCol.value : fStyle->fFillCol.value, background, size, this,
		fDocument);
	// The dialog can outlast the window, and fStyle is then gone with it.
	if (!watch.WindowDeleted())
		EndDialogEdit(edit);
}

void
StyleWnd::RunBrushSettings()
{
	if (fStyle == nullptr || BrushBoxDisabled())
		return;
	DialogEdit edit;
	// The defaults can be given a brush without a document; there is then nothing to compare or
	// undo.
	if (fDocument != nullptr)
		BeginDialogEdit(edit);
	fStyle->fBrushMask = nullptr;
	fStyle->fBrushWork = nullptr;
	// The dialog is deleted with its window; only the result is read after.
	BrushSettingsDialog* dialog = new BrushSettingsDialog(fStyle, this);
	DeletionWatch watch(this);
	int result = dialog->DoModal();
	if (watch.WindowDeleted())
		return;
	if (result == MSG_OK) {
		// The dialog may have put another brush name into the style, so the brush is looked up
		// again.
		fBrush = BrushOf(fStyle);
		if (fBrush != nullptr) {
			fStyle->fBrushMask = &fBrush->fBrushMask;
			fStyle->fBrushWork = &fBrush->fBrushWork;
		}
	}
	if (fDocument != nullptr)
		EndDialogEdit(edit);
	FindTarget();
	Refresh();
}

// Adds a style with a line one pixel wide, makes it the target and puts the cursor in its name,
// ready for typing.
void
StyleWnd::NewStyle()
{
	if (fDocument == nullptr)
		return;
	fDocument->SetDirty();
	M_Style* style = new (std::nothrow) M_Style(fDocument->CurFrame());
	if (style == nullptr)
		return;
	style->fLineWidth = fDocument->Height() > 0 ? 1.0f / float(fDocument->Height()) : 1.0f / 240.0f;
	// Named before it is added, as NewStyleName counts the styles already there.
	style->fName = NewStyleName(*fDocument);
	fDocument->AddStyle(style);
	Panels();
	// The new style is the last one, and its menu message is the base plus the count: with three
	// styles, index 2 has base + 1 + 2. TargetMessage then makes it the target.
	Dispatch(STYLE_MSG_STYLE_NONE + fDocument->CountStyles());
	// Only now, because the change of target goes through UpdateControls, which takes the focus
	// away.
	fNameField->SetFocus(true);
	fNameField->SelectAll();
}

// Clears the references that the defaults and the copied shape hold to a style about to go. An
// unlinked name counts as well, since a paste would look it up again. It reads the style's name,
// so it must run before the delete.
void
StyleWnd::ForgetStyleInBuffers(const M_Style* style)
{
	M_Shape* shapes[2] = {&DefaultNewShape(), fCopiedShape};
	for (M_Shape* shape : shapes) {
		if (shape == nullptr)
			continue;
		if (shape->fFillStyle == style || (shape->fFillStyle == nullptr
				&& shape->fFillStyleName == style->fName)) {
			shape->fFillStyle = nullptr;
			shape->fFillStyleName.Set("");
		}
		if (shape->fLineStyle == style || (shape->fLineStyle == nullptr
				&& shape->fLineStyleName == style->fName)) {
			shape->fLineStyle = nullptr;
			shape->fLineStyleName.Set("");
		}
	}
}

void
StyleWnd::DeleteStyle()
{
	if (fShape != nullptr || fStyle == nullptr || fDocument == nullptr)
		return;
	M_Style* style = fStyle;
	fDocument->SetDirty();
	fDocument->PrepUndo(nullptr);
	fDocument->RemoveStyle(style);
	ForgetStyleInBuffers(style);
	// All pointers to the style are cleared before it is freed; SetStyle(nullptr) then moves the
	// window to the defaults.
	ShownStyle = nullptr;
	fStyle = nullptr;
	delete style;
	SetStyle(nullptr);
	Panels();
	Dispatch(MSG_DOCUMENT_CHANGED);
}

void
StyleWnd::DeleteUnusedStyles()
{
	if (fDocument == nullptr)
		return;
	fDocument->SetDirty();
	fDocument->PrepUndo(nullptr);
	// Runs backwards, so that a removal does not shift the indexes still to be visited.
	for (int i = fDocument->CountStyles() - 1; i >= 0; i--) {
		M_Style* style = fDocument->Style(i);
		if (fDocument->IsStyleUsed(style))
			continue;
		fDocument->RemoveStyle(style);
		ForgetStyleInBuffers(style);
		if (fStyle == style) {
			fStyle = nullptr;
			ShownStyle = nullptr;
		}
		delete style;
	}
	// The window returns to the defaults even if the style it showed was in use and remains.
	SetStyle(nullptr);
	Panels();
}

// Keeps a copy of the target's style for Paste. Both old copies are freed first, so at most one
// kind exists at a time.
void
StyleWnd::Copy()
{
	delete fCopiedShape;
	fCopiedShape = nullptr;
	delete fCopiedStyle;
	fCopiedStyle = nullptr;
	if (fShape != nullptr) {
		fCopiedShape = new (std::nothrow) M_Shape(0);
		if (fCopiedShape != nullptr)
			fCopiedShape->CopyStyleProperties(fShape);
		return;
	}
	if (fStyle == nullptr)
		return;
	// A document style is copied by writing it in the file format and reading it back, which makes
	// an object independent of the original.
	QE_MemoryStream stream;
	if (stream.Open(256) != QE_OK)
		return;
	stream.SetVersion(kCurrentFileVersion);
	fStyle->Write(stream);
	stream.Rewind();
	fCopiedStyle = new (std::nothrow) M_Style(0);
	if (fCopiedStyle != nullptr && !fCopiedStyle->Read(stream)) {
		// A record that did not read completely is dropped, leaving nothing to paste.
		delete fCopiedStyle;
		fCopiedStyle = nullptr;
	}
}

// Pastes only like onto like: a copied shape onto a shape or the defaults, a copied style onto a
// document style. Any other pairing returns without a change.
void
StyleWnd::Paste()
{
	if (fDocument == nullptr)
		return;
	if (fShape != nullptr && fCopiedShape != nullptr) {
		PrepareEdit(true);
		fShape->CopyStyleProperties(fCopiedShape);
		if (fShape == &DefaultNewShape()) {
			// Not in a layer: its links come from the names directly.
			fShape->fFillStyle = fShape->fFillStyleName.IsEmpty() ? nullptr
				: fDocument->StyleByName(fShape->fFillStyleName.CStr());
			fShape->fLineStyle = fShape->fLineStyleName.IsEmpty() ? nullptr
				: fDocument->StyleByName(fShape->fLineStyleName.CStr());
		} else {
			// The copied names are turned into links to this document's styles, which may be
			// another document than the one copied from.
			fDocument->RelinkStyles(fDocument->CurrentLayer());
		}
	} else if (fShape == nullptr && fStyle != nullptr && fCopiedStyle != nullptr) {
		PrepareEdit(true);
		QE_MemoryStream stream;
		if (stream.Open(256) != QE_OK)
			return;
		stream.SetVersion(kCurrentFileVersion);
		fCopiedStyle->Write(stream);
		stream.Rewind();
		// Reading replaces the name too; the target keeps its own, because style names must stay
		// unique.
		QE_String name(fStyle->fName);
		fStyle->Read(stream);
		fStyle->fName = name;
	} else {
		return;
	}
	// The records read carry keys only: the values are those of the frame the
	// channels are at (the defaults stay at frame 0).
	fStyle->SetWhen(fShape == &DefaultNewShape() ? 0 : fDocument->CurFrame());
	// These belong to the brush the style had before; ResolveBrush sets them for the pasted one.
	fStyle->fBrushMask = nullptr;
	fStyle->fBrushWork = nullptr;
	fStyle->ResolveBrush();
	fBrush = BrushOf(fStyle);
	Refresh();
}

// Links the shape to the chosen style for its fill or its line. The pointer and the name are set
// together: the name is what remains when a link has to be dropped or found again.
void
StyleWnd::ApplyStyle(bool fill, int what)
{
	if (fDocument == nullptr || fShape == nullptr)
		return;
	QE_PopupMenu* popup = fill ? fAppliedFill : fAppliedLine;
	int none = fill ? STYLE_MSG_FILL_NONE : STYLE_MSG_LINE_NONE;
	M_Style* style = what == none ? nullptr
		: fDocument->StyleByName(popup->Menu()->ItemLabel(what));
	QE_String& name = fill ? fShape->fFillStyleName : fShape->fLineStyleName;
	M_Style*& link = fill ? fShape->fFillStyle : fShape->fLineStyle;
	link = style;
	name.Set(style != nullptr ? style->fName.CStr() : "");
	Refresh();
}

// Handles the menus that choose what is edited. Each choice also changes the selection, because
// RebuildMenus takes the target from it.
bool
StyleWnd::TargetMessage(int what)
{
	if (what == STYLE_MSG_DEFAULTS) {
		if (CurrentMesh(fDocument) == nullptr)
			return true;
		DeselectAll();
		SetShape(&DefaultNewShape());
		Dispatch(MSG_DOCUMENT_CHANGED);
		Panels();
		return true;
	}
	if (what > STYLE_MSG_DEFAULTS && what <= STYLE_MSG_LAST_SHAPE) {
		M_Mesh* mesh = CurrentMesh(fDocument);
		if (mesh == nullptr)
			return true;
		QE_String label(fShapesPopup->Menu()->ItemLabel(what));
		DeselectAll();
		for (int i = 0; i < mesh->GetNumShapes(); i++) {
			M_Shape* shape = mesh->ShapeAt(i);
			// With several shapes of the same name the first one is taken, since the menu passes
			// on no more than the label.
			if (shape != nullptr && shape->fName == label) {
				shape->fSelected = true;
				SetShape(shape);
				break;
			}
		}
		Dispatch(MSG_DOCUMENT_CHANGED);
		Panels();
		return true;
	}
	if (what >= STYLE_MSG_STYLE_NONE && what <= STYLE_MSG_LAST_STYLE) {
		if (fDocument == nullptr)
			return true;
		if (CurrentMesh(fDocument) != nullptr) {
			// A shape left selected would become the target again at the next RebuildMenus; with
			// none selected, SetShape(nullptr) keeps the style chosen here.
			DeselectAll();
			Dispatch(MSG_DOCUMENT_CHANGED);
		}
		if (what == STYLE_MSG_STYLE_NONE)
			SetShape(&DefaultNewShape());
		else
			SetStyle(fDocument->Style(what - STYLE_MSG_STYLE_NONE - 1));
		Panels();
		return true;
	}
	return false;
}

// The three effect menus send the same commands, so the message does not say which one was used.
// The method finds out by comparing each menu's checked item with fEffectIndex.
bool
StyleWnd::EffectMessage(int what)
{
	if (what < EFFECT_COMMAND_PLAIN || what > EFFECT_COMMAND_FIRST + SHAPE_EFFECT_ANGLED_PEN)
		return false;
	if (fStyle == nullptr)
		return true;
	if (fDocument != nullptr)
		PrepareEdit(true);
	static const int kEditMessages[3] = {STYLE_MSG_EFFECT1_EDIT, STYLE_MSG_EFFECT2_EDIT,
		STYLE_MSG_LINE_EFFECT_EDIT};
	for (int slot = 0; slot < 3; slot++) {
		int checked = fEffectPopups[slot]->Menu()->FirstChecked();
		if (what == EFFECT_COMMAND_PLAIN) {
			// Item 0 checked while the style still has an effect marks the menu that was just set
			// to plain.
			if (fStyle->GetEffect(slot) != nullptr && checked == 0) {
				fStyle->SetEffect(slot, nullptr);
				fEffectIndex[slot] = 0;
				fEffectButtons[slot]->Enable(false);
			}
			continue;
		}
		// Example: fEffectIndex is 0, 0, 0 and the second menu now has item 3 checked; slots 0 and
		// 2 are skipped and only slot 1 gets the new effect.
		if (checked == fEffectIndex[slot])
			continue;
		fStyle->SetEffect(slot, CreateShapeEffectFromCommand(what));
		// Noted before the dialog opens, so that this menu no longer counts as changed.
		fEffectIndex[slot] = checked;
		fEffectButtons[slot]->Enable(true);
		// Opens the settings of the new effect at once, by the message its edit button sends.
		Dispatch(kEditMessages[slot]);
		// The target may have gone while the dialog was open, and the next slot must not work on
		// the old style.
		FindTarget();
		if (fStyle == nullptr)
			break;
	}
	Dispatch(MSG_DOCUMENT_CHANGED);
	return true;
}
