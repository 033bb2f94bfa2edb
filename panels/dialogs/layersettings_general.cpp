/*
 * Builds the General page and moves a layer's name, flags, compositing values, file paths and
 * blending mode between the layer and the widgets. Build must run before Load, and Load before
 * Store, because Store compares the compositing widgets with the numbers Load remembered. Those
 * values are animated and are keyed at the context's frame only where they differ; the other
 * settings belong to the layer as a whole. The image and script paths are kept in members beside
 * their check boxes, and Store writes the paths without reading the boxes.
 */
#include "panels/dialogs/layersettings_general.h"

#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/vanulayer.h"

static const int kNameWidth = 256;
static const int kBlendingWidth = 96;
static const int kFlagsIndent = 64;
// In pixels, as the field shows the blur.
static const int kMaxBlur = 256;

struct BlendItem {
	int id;
	const char* text;
};

// The position in this table is the blending mode's number, for Load when it checks an item and
// for Store when it reads one back. Entries can't be reordered without changing the meaning of
// stored modes.
static const BlendItem kBlendItems[kLsBlendModes] = {
	{6038, "Normal"}, {6039, "Multiply"}, {6040, "Screen"}, {6041, "Overlay"},
	{6042, "Add"}, {6043, "Difference"}, {6044, "Hue"}, {6045, "Saturation"},
	{6046, "Color"}, {6047, "Luminosity"}};

static void
AddCompositing(LayerSettingsGeneral& page, QE_LayoutView* layout)
{
	QE_LayoutView* box = LsAddGroupBox(layout, 6023, "Compositing Effects (animated)");
	page.fVisible = LsAddCheckBox(box, 6024, "Visible");
	LsPushRow(box);
	LsPushColumn(box);
	LsAddLabel(box, 6025, "Blur radius");
	LsAddLabel(box, 6026, "Opacity (%)");
	box->Pop();
	LsPushColumn(box);
	page.fBlur = LsAddField(box, FIELD_UINT);
	page.fOpacity = LsAddField(box, FIELD_UINT);
	box->Pop();
	box->AddChild(new QE_PaddingView(16, 8, kLsFollow), ALIGN_LEFT, 0);
	LsPushColumn(box);
	page.fFlipH = LsAddCheckBox(box, 6027, "Flip horizontally");
	page.fFlipV = LsAddCheckBox(box, 6028, "Flip vertically");
	box->Pop();
	// Closes the row around the two columns; the Pop before it closed the column of flip boxes.
	box->Pop();
}

static void
AddOptions(LayerSettingsGeneral& page, QE_LayoutView* layout)
{
	QE_LayoutView* box = LsAddGroupBox(layout, 6029, "Options");
	LsPushRow(box);
	LsPushColumn(box);
	page.fRotateToFollow = LsAddCheckBox(box, 6030, "Rotate to follow path");
	page.fFaceCamera = LsAddCheckBox(box, 6031, "Rotate to face camera");
	// This box and the script box send messages because each stands for a path. Whoever answers
	// must update fHsvImagePath or fScriptPath, since a changed box alone stores nothing.
	page.fHsvImage = LsAddCheckBox(box, 6032, "Use HSV modifier image", MSG_LS_HSV_IMAGE);
	page.fLayerScript = LsAddCheckBox(box, 6048, "Embedded script file", MSG_LS_LAYER_SCRIPT);
	box->Pop();
	LsPushColumn(box);
	page.fScaleCompensation = LsAddCheckBox(box, 6033, "Scale compensation");
	page.fCameraImmune = LsAddCheckBox(box, 6034, "Immune to camera movements");
	page.fDofImmune = LsAddCheckBox(box, 6035, "Immune to depth of field");
	box->Pop();
	box->Pop();
	LsPushRow(box);
	LsAddLabel(box, 6037, "Layer blending mode:", ALIGN_CENTER);
	page.fBlending = new QE_PopupMenu(kBlendingWidth, true, kLsFollow);
	page.fBlendingMenu = new QE_Menu("Blending");
	for (int i = 0; i < kLsBlendModes; i++) {
		// The message ids run on from MSG_LS_BLEND_FIRST in table order, so that many ids must
		// stay reserved; "Screen", at index 2, sends MSG_LS_BLEND_FIRST + 2.
		page.fBlendingMenu->AddItem(LsText(kBlendItems[i].id, kBlendItems[i].text).CStr(), 0,
			MSG_LS_BLEND_FIRST + i);
	}
	page.fBlending->SetMenu(page.fBlendingMenu);
	box->AddChild(page.fBlending, ALIGN_CENTER, 0);
	box->Pop();
}

QE_View*
LayerSettingsGeneral::Build()
{
	QE_LayoutView* page = LsNewPage();
	LsPushRow(page);
	LsAddLabel(page, 6020, "Name", ALIGN_CENTER);
	fName = new QE_TextControl(kNameWidth, "", 0, FIELD_TEXT, kLsFollow);
	page->AddChild(fName, ALIGN_CENTER, 0);
	page->Pop();
	page->Indent(kFlagsIndent);
	fRenderOnly = LsAddCheckBox(page, 6021, "Hide in editing view");
	fEditOnly = LsAddCheckBox(page, 6022, "Don't render this layer");
	// Takes back the same amount, so the group boxes below start at the page's normal edge.
	page->Unindent(kFlagsIndent);
	AddCompositing(*this, page);
	AddOptions(*this, page);
	return page;
}

void
LayerSettingsGeneral::Load(const LayerSettingsContext& context)
{
	VanuLayer& layer = *context.fLayer;
	int frame = context.fFrame;
	fName->SetValue(layer.Name());
	fRenderOnly->SetValue(layer.IsRenderOnly());
	fEditOnly->SetValue(layer.IsEditOnly());

	fLoadedVisible = layer.fVisibility.GetValue(frame);
	// The limited number is both shown and remembered. A stored blur of 0.5 at height 720 would be
	// 360 pixels; both become 256, so Store sees no change and the 0.5 survives an OK.
	fLoadedBlur = LsRoundLimited(layer.fBlur.GetValue(frame), context.fHeight, 0, kMaxBlur);
	fLoadedOpacity = LsRoundLimited(layer.fAlpha.GetValue(frame), 100.0f, 0, 100);
	fLoadedFlipH = layer.fFlipH.GetValue(frame);
	fLoadedFlipV = layer.fFlipV.GetValue(frame);
	fVisible->SetValue(fLoadedVisible);
	fBlur->SetValue(fLoadedBlur);
	fOpacity->SetValue(fLoadedOpacity);
	fFlipH->SetValue(fLoadedFlipH);
	fFlipV->SetValue(fLoadedFlipV);

	fRotateToFollow->SetValue(layer.DoesRotateToFollow());
	fFaceCamera->SetValue(layer.DoesFaceCamera());
	fHsvImagePath = layer.HsvImage();
	// The box is derived from the path: it is on whenever a path is set.
	fHsvImage->SetValue(!fHsvImagePath.IsEmpty());
	fScriptPath = layer.LayerScript();
	fScriptChosen = false;
	fLayerScript->SetValue(!fScriptPath.IsEmpty());
	fScaleCompensation->SetValue(layer.HasScaleCompensation());
	fCameraImmune->SetValue(layer.IsImmuneToCamera());
	// A sub-layer moves with its parent, which is what the camera moves.
	fCameraImmune->Enable(layer.Parent() == nullptr);
	fDofImmune->SetValue(layer.IsImmuneToDof());

	// Clears the check of an earlier load first, because Store takes the first checked item it
	// finds.
	fBlendingMenu->UncheckAll();
	fBlendingMenu->SetChecked(MSG_LS_BLEND_FIRST + int(layer.BlendingMode()), true);
	fBlending->Redraw(true);
}

void
LayerSettingsGeneral::Store(const LayerSettingsContext& context)
{
	VanuLayer& layer = *context.fLayer;
	int frame = context.fFrame;
	layer.SetName(fName->Value());
	layer.SetRenderOnly(fRenderOnly->Value());
	layer.SetEditOnly(fEditOnly->Value());

	// Only what the user changed is keyed, so an OK adds no keys by itself.
	if (fVisible->Value() != fLoadedVisible)
		layer.fVisibility.SetValue(frame, fVisible->Value());
	// Compared in whole pixels, so a stored fraction is not rounded by merely opening the dialog.
	// An edited 36 at height 720 is keyed as 0.05.
	long blur = fBlur->IntValue();
	if (blur != fLoadedBlur)
		layer.fBlur.SetValue(frame, float(blur) / context.fHeight);
	// Percent in the field and a fraction in the channel: 75 is keyed as 0.75.
	long opacity = fOpacity->IntValue();
	if (opacity != fLoadedOpacity)
		layer.fAlpha.SetValue(frame, float(opacity) * 0.01f);
	if (fFlipH->Value() != fLoadedFlipH)
		layer.fFlipH.SetValue(frame, fFlipH->Value());
	if (fFlipV->Value() != fLoadedFlipV)
		layer.fFlipV.SetValue(frame, fFlipV->Value());

	// From here on the settings have no frame and add no keys, so most are written without a
	// comparison.
	layer.SetRotateToFollow(fRotateToFollow->Value());
	layer.SetFaceCamera(fFaceCamera->Value());
	layer.SetHsvImage(fHsvImagePath.CStr());
	// A script path read from a file stays held back with its document until
	// the user lets it run; storing the same path again must not free it.
	if (fScriptChosen || fScriptPath != layer.LayerScript())
		layer.SetLayerScript(fScriptPath.CStr());
	layer.SetScaleCompensation(fScaleCompensation->Value());
	layer.SetImmuneToCamera(fCameraImmune->Value());
	layer.SetImmuneToDof(fDofImmune->Value());
	// A mode outside the menu (from a file) has no checked item and stays.
	int checked = fBlendingMenu->FirstChecked();
	// The index of the checked item is used directly as the mode; a negative one means that
	// nothing is checked.
	if (checked >= 0)
		layer.SetBlendingMode(checked);
}
