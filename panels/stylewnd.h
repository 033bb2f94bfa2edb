// panels/stylewnd.h: StyleWnd, the Style window. It edits one style at a time:
// the own style of the shape selected in the current vector layer, the style
// of the defaults every new shape receives (DefaultNewShape), or a style of
// the document. It applies document styles to shapes, creates, renames and
// deletes document styles, opens the brush and effect settings, copies and
// pastes style properties, and picks colours from a swatch picture
// (panels/stylepanel.h).
#pragma once

#include "core/qe_string.h"
#include "gui/qe_wnd.h"

class M_Brush;
class M_Shape;
class M_Style;
class QE_CheckBox;
class QE_ColorSwatch;
class QE_DynamicText;
class QE_Menu;
class QE_Message;
class QE_PaddingView;
class QE_PopupMenu;
class QE_SmallButton;
class QE_TextControl;
class StylePanel;
class VanuDoc;

enum {
	STYLE_WND_TITLE = 8000,
	STYLE_MSG_NAME = 8001,
	STYLE_MSG_ENABLE_FILL = 8002,
	STYLE_MSG_FILL_SWATCH = 8003,
	STYLE_MSG_EFFECT1_EDIT = 8004,
	STYLE_MSG_EFFECT2_EDIT = 8005,
	STYLE_MSG_ENABLE_OUTLINE = 8006,
	STYLE_MSG_LINE_SWATCH = 8007,
	STYLE_MSG_WIDTH = 8008,
	STYLE_MSG_LINE_EFFECT_EDIT = 8009,
	STYLE_MSG_DEFINED = 8010,
	STYLE_MSG_BRUSH = 8011,
	STYLE_MSG_NEW = 8012,
	STYLE_MSG_DELETE = 8013,
	STYLE_MSG_DELETE_UNUSED = 8014,
	STYLE_MSG_COPY = 8015,
	STYLE_MSG_PASTE = 8016,
	STYLE_MSG_CUSTOM_IMAGE = 8017,
	STYLE_MSG_DEFAULTS = 8100,		// also the Shapes menu's "<None>"
	STYLE_MSG_LAST_SHAPE = 8199,
	STYLE_MSG_STYLE_NONE = 8200,	// 8201 + index: a document style
	STYLE_MSG_LAST_STYLE = 8299,
	STYLE_MSG_FILL_NONE = 8300,		// 8301 + index: applied fill style
	STYLE_MSG_LAST_FILL = 8399,
	STYLE_MSG_LINE_NONE = 8400,		// 8401 + index: applied line style
	STYLE_MSG_LAST_LINE = 8499,
	STYLE_MSG_FIRST_SWATCH = 8500,	// the pictures of the swatches folder
	STYLE_MSG_LAST_SWATCH = 8599
};

// The one shape, in no mesh, whose own style and applied styles are the
// defaults for new shapes: at frame 0, fill on, outline off, fill allowed,
// white fill, black line, width 1/240. It lives for the whole run;
// gDefaultShape (lib_vanu/vanu_seams.h) points to it once a Style window was
// made.
M_Shape& DefaultNewShape();

// The header's mode.
enum StyleMode {
	STYLE_MODE_NONE = 0,
	STYLE_MODE_SHAPE,
	STYLE_MODE_DEFAULTS,
	STYLE_MODE_STYLE
};

class StyleWnd : public QE_Wnd {
public:
	// The owner and the document are not owned; the document may be null.
	// Builds the window, shows it at its saved place (else the default one),
	// and edits the defaults.
	StyleWnd(QE_Wnd* owner, VanuDoc* doc);
	// Deletes the copy buffer; the swatch menu stays for the next window.
	~StyleWnd() override;

	void MessageReceived(const QE_Message& message) override;
	// The close box hides the window and tells the owner, like every tool window.
	void Closed() override;
	void Destroyed() override;

	// The top right of the screen's work area: 10 pixels in from the right, 3 down.
	void SetDefaultPlacement();
	// Null first drops the defaults' applied styles, which belong to the
	// closing document.
	void SetDocument(VanuDoc* doc);
	void SetShape(M_Shape* shape);
	void SetStyle(M_Style* style);
	// Refreshes the controls when the edited style's colours are animated.
	void RefreshIfAnimated();
	void UpdateControls();
	void DrawBrushPreview();

	VanuDoc* Document() const { return fDocument; }
	M_Shape* Shape() const { return fShape; }
	M_Style* EditedStyle() const { return fStyle; }
	M_Brush* Brush() const { return fBrush; }
	StyleMode Mode() const;
	// The edited shape is one of a mesh whose outline is off: the brush box
	// is covered and takes no clicks.
	bool BrushBoxDisabled() const;
	M_Shape* CopiedShape() const { return fCopiedShape; }
	M_Style* CopiedStyle() const { return fCopiedStyle; }
	float SwatchScale() const { return fSwatchScale; }
	void SetSwatchScale(float scale) { fSwatchScale = scale; }

	// The widgets, for the panel and for tests.
	StylePanel* Panel() const { return fPanel; }
	QE_DynamicText* Header() const { return fHeader; }
	QE_PopupMenu* ShapesPopup() const { return fShapesPopup; }
	QE_PopupMenu* StylesPopup() const { return fStylesPopup; }
	QE_TextControl* NameField() const { return fNameField; }
	QE_CheckBox* EnableFillBox() const { return fEnableFill; }
	QE_CheckBox* EnableOutlineBox() const { return fEnableOutline; }
	QE_CheckBox* FillDefinedBox() const { return fFillDefined; }
	QE_CheckBox* LineDefinedBox() const { return fLineDefined; }
	QE_CheckBox* WidthDefinedBox() const { return fWidthDefined; }
	QE_ColorSwatch* FillSwatch() const { return fFillSwatch; }
	QE_ColorSwatch* LineSwatch() const { return fLineSwatch; }
	QE_TextControl* WidthField() const { return fWidthField; }
	QE_PopupMenu* EffectPopup(int slot) const { return fEffectPopups[slot]; }
	QE_SmallButton* EffectButton(int slot) const { return fEffectButtons[slot]; }
	QE_PopupMenu* AppliedFillPopup() const { return fAppliedFill; }
	QE_PopupMenu* AppliedLinePopup() const { return fAppliedLine; }
	QE_SmallButton* DefaultsButton() const { return fDefaultsButton; }
	QE_SmallButton* CopyButton() const { return fCopyButton; }
	QE_SmallButton* PasteButton() const { return fPasteButton; }
	QE_PopupMenu* SwatchPopup() const { return fSwatchPopup; }
	QE_PaddingView* BrushBox() const { return fBrushBox; }
	QE_PaddingView* SwatchArea() const { return fSwatchArea; }

private:
	void BuildLayout();
	// The edited shape found again in the current mesh (the first selected one
	// in mesh order), else the defaults; a document style no longer in the
	// document gives the defaults too. A target found anew is not yet shown:
	// see fTargetUnshown.
	void FindTarget();
	void ActOnMessage(const QE_Message& message);
	M_Shape* FirstSelectedShape() const;
	void RebuildMenus();
	void RebuildStyleMenu(QE_PopupMenu* popup, int noneMessage, int lastMessage);
	bool EditMessage(const QE_Message& message);
	bool TargetMessage(int what);
	bool EffectMessage(int what);
	// The undo step of the current layer and the dirty flag, as an edit needs.
	void PrepareEdit(bool undo);
	// Around a settings dialog of the edited style (an effect's, the brush's):
	// the state before it, then the dirty flag and the undo step only when the
	// dialog changed the style.
	struct DialogEdit;
	void BeginDialogEdit(DialogEdit& edit);
	void EndDialogEdit(DialogEdit& edit);
	void Panels();		// 1006 to the owner
	void Refresh();		// UpdateControls, then 1001
	void Rename(const char* text);
	void SwatchChanged(bool fill);
	void WidthChanged();
	void EditEffect(int slot);
	void RunBrushSettings();
	void NewStyle();
	void DeleteStyle();
	void DeleteUnusedStyles();
	void ForgetStyleInBuffers(const M_Style* style);
	void Copy();
	void Paste();
	void ApplyStyle(bool fill, int what);
	void DeselectAll();
	void SetEffectStates();

	VanuDoc* fDocument;				// not owned; may be null
	M_Shape* fShape = nullptr;		// not owned; found again before every edit
	M_Style* fStyle = nullptr;		// not owned
	M_Brush* fBrush = nullptr;		// not owned: the brush list's
	M_Shape* fCopiedShape = nullptr;	// owned
	M_Style* fCopiedStyle = nullptr;	// owned
	int fEffectIndex[3] = {};		// each effect pop-up's checked index as last shown
	float fSwatchScale = 1.0f;
	// Set while UpdateControls takes the focus away: the field that loses it
	// reports its text, which belongs to the target before the change.
	bool fUpdating = false;
	// FindTarget moved to another target than the controls show; the
	// message that found it ends with UpdateControls.
	bool fTargetUnshown = false;

	StylePanel* fPanel = nullptr;	// the window's layer
	QE_PopupMenu* fShapesPopup = nullptr;
	QE_PopupMenu* fStylesPopup = nullptr;
	QE_DynamicText* fHeader = nullptr;
	QE_TextControl* fNameField = nullptr;
	QE_CheckBox* fEnableFill = nullptr;
	QE_CheckBox* fFillDefined = nullptr;
	QE_ColorSwatch* fFillSwatch = nullptr;
	QE_PopupMenu* fEffectPopups[3] = {};
	QE_SmallButton* fEffectButtons[3] = {};
	QE_CheckBox* fEnableOutline = nullptr;
	QE_CheckBox* fLineDefined = nullptr;
	QE_ColorSwatch* fLineSwatch = nullptr;
	QE_CheckBox* fWidthDefined = nullptr;
	QE_TextControl* fWidthField = nullptr;
	QE_PaddingView* fBrushBox = nullptr;
	QE_PopupMenu* fAppliedFill = nullptr;
	QE_PopupMenu* fAppliedLine = nullptr;
	QE_SmallButton* fDefaultsButton = nullptr;
	QE_SmallButton* fCopyButton = nullptr;
	QE_SmallButton* fPasteButton = nullptr;
	QE_PopupMenu* fSwatchPopup = nullptr;
	QE_PaddingView* fSwatchArea = nullptr;
};

// The name a new document style gets: "Style N" for the first N from the
// style count + 1 up that no style has.
QE_String NewStyleName(const VanuDoc& doc);
// The name an edited style takes from the typed text: the text without double
// quotes; empty, "Style" and the style count; when another style has it, the
// text with " 2", " 3", ... until no other style has it.
QE_String EditedStyleName(const VanuDoc& doc, const M_Style* edited, const char* text);
// The text without double-quote characters.
QE_String WithoutQuotes(const char* text);
// The typed line width held to 0.25 .. 64 pixels.
float ClampLineWidth(float pixels);
// The pixel width shown for a stored width: rounded to the hundredth.
float ShownLineWidth(float stored, float pixelFactor);
