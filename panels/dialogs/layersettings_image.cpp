/*
 * Builds three settings pages and carries values between their widgets and an image, note or 3D
 * layer. Build creates the widgets, Load fills them, and Store writes them to the layer if it is
 * of the page's kind. A newly chosen picture stays in the page until Store hands it over. The
 * image and 3D pages share one pair of functions for the bone warping box, which keeps bindings
 * the box cannot show.
 */
#include "panels/dialogs/layersettings_image.h"

#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_divider.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/notelayer.h"

static const int kNoteWidth = 256;
// Both negative values are markers kept where a layer otherwise holds its parent bone.
static const int32_t kWarpedByBones = -3;
static const int32_t kNoParentBone = -1;
static const char* const kAviType = "video/x-msvideo";

// Only -3 ticks the box. An unbound layer and one bound in another way both show as off, and
// LsStoreWarp has to tell them apart.
void
LsLoadWarp(QE_CheckBox* box, const VanuLayer& layer)
{
	box->SetValue(layer.LayerParentBone() == kWarpedByBones);
}

// With the box off, -3 becomes -1 but a parent of 4 stays 4. With it on, any earlier parent is
// replaced by -3.
void
LsStoreWarp(const QE_CheckBox* box, VanuLayer& layer)
{
	if (box->Value())
		layer.SetLayerParentBone(kWarpedByBones);
	else if (layer.LayerParentBone() == kWarpedByBones)
		layer.SetLayerParentBone(kNoParentBone);
}

// ---- Image

QE_View*
LayerSettingsImage::Build()
{
	QE_LayoutView* page = LsNewPage();
	QE_LayoutView* box = LsAddGroupBox(page, 6130, "Image Settings");
	box->AddChild(new QE_Button(LsText(6131, "Source Image...").CStr(), MSG_LS_SOURCE_IMAGE,
		0, false, kLsFollow), ALIGN_FILL, 0);
	fAviAlpha = LsAddCheckBox(box, 6132, "AVI movie has alpha", 0, ALIGN_FILL);
	fWarp = LsAddCheckBox(box, 6133, "Warp using bones", 0, ALIGN_FILL);
	return page;
}

void
LayerSettingsImage::Load(const LayerSettingsContext& context)
{
	ImageLayer* layer = dynamic_cast<ImageLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	// The page works on its own path; SourceChosen changes that one and leaves the layer alone.
	fSourcePath = layer->SourceImage();
	fAviAlpha->SetValue(layer->AviAlpha());
	// Disabling does not clear the box, so a flag stored with another type of file is shown and
	// written back unchanged.
	fAviAlpha->Enable(fSourcePath.MimeType() == kAviType);
	LsLoadWarp(fWarp, *layer);
}

void
LayerSettingsImage::Store(const LayerSettingsContext& context)
{
	ImageLayer* layer = dynamic_cast<ImageLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	// The picture is read again on every OK; its shape size is derived from
	// the pixels again only for a new file, so a size that a script set or an
	// older document carried stays.
	bool samePath = fSourcePath == layer->SourceImage();
	// The path comparison and these two reads must come before SetSourceImage, which replaces what
	// they look at.
	float width = layer->fShapeWidth;
	float height = layer->fShapeHeight;
	layer->SetSourceImage(fSourcePath.CStr());
	if (samePath)
		layer->SetShape(width, height);
	layer->SetAviAlpha(fAviAlpha->Value());
	LsStoreWarp(fWarp, *layer);
}

void
LayerSettingsImage::SourceChosen(const char* path)
{
	fSourcePath = path;
	fAviAlpha->Enable(fSourcePath.MimeType() == kAviType);
	// Picking a file clears the alpha choice even if it is the same file again, so the user has to
	// tick it anew.
	fAviAlpha->SetValue(false);
}

// ---- Note

QE_View*
LayerSettingsNote::Build()
{
	QE_LayoutView* page = LsNewPage();
	LsPushRow(page);
	LsAddLabel(page, 6170, "Note text", ALIGN_CENTER);
	fText = new QE_TextControl(kNoteWidth, "", 0, FIELD_TEXT, kLsFollow);
	page->AddChild(fText, ALIGN_CENTER, 0);
	page->Pop();
	return page;
}

void
LayerSettingsNote::Load(const LayerSettingsContext& context)
{
	// For any other kind of layer the cast gives null and the field stays as Build made it, empty.
	if (NoteLayer* layer = dynamic_cast<NoteLayer*>(context.fLayer))
		fText->SetValue(layer->Text());
}

void
LayerSettingsNote::Store(const LayerSettingsContext& context)
{
	if (NoteLayer* layer = dynamic_cast<NoteLayer*>(context.fLayer))
		layer->SetText(fText->Value());
}

// ---- 3D Options

static QE_ColorSwatch*
AddSwatch(QE_LayoutView* layout)
{
	// Opaque black is only a starting value until Load puts in the mesh's colour.
	QE_ColorSwatch* swatch = new QE_ColorSwatch(rgb_color{0, 0, 0, 255}, 0, false, kLsFollow);
	layout->AddChild(swatch, ALIGN_LEFT, 0);
	return swatch;
}

QE_View*
LayerSettings3D::Build()
{
	QE_LayoutView* page = LsNewPage();
	LsPushRow(page);
	LsPushColumn(page);
	LsAddLabel(page, 6180, "Default color");
	fDefaultColor = AddSwatch(page);
	LsAddLabel(page, 6181, "Edge color");
	fEdgeColor = AddSwatch(page);
	page->Pop();
	page->AddChild(new QE_Divider(true, kLsFollow), ALIGN_FILL, 0);
	LsPushColumn(page);
	LsAddLabel(page, 6182, "Polygon orientation");
	// The two radios share a column of their own, so they exclude each other only.
	page->PushV(ALIGN_LEFT, kLsSpacing, 0, 0, kLsFollow);
	// The indent is undone after the radios; left in place, it would not be balanced when the
	// column is closed.
	page->Indent(16);
	fClockwise = LsAddRadio(page, 6183, "Clockwise");
	fCounterClockwise = LsAddRadio(page, 6184, "Counter-clockwise");
	page->Unindent(16);
	// The three calls close, from the inside out, the radio column, the right-hand column and the
	// row around both, so the edge offset starts a new row.
	page->Pop();
	page->Pop();
	page->Pop();
	LsPushRow(page);
	LsAddLabel(page, 6185, "Edge offset", ALIGN_CENTER);
	fEdgeOffset = new QE_TextControl(0, "00.0000", 0, FIELD_UFLOAT, kLsFollow);
	page->AddChild(fEdgeOffset, ALIGN_CENTER, 0);
	page->Pop();
	fWarp = LsAddCheckBox(page, 6186, "Warp using bones");
	fResetZ = LsAddCheckBox(page, 6187, "Reset Z buffer");
	return page;
}

void
LayerSettings3D::Load(const LayerSettingsContext& context)
{
	Mesh3DLayer* layer = dynamic_cast<Mesh3DLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	// A reference into the layer, so the setters that Store calls on it change the layer's own
	// mesh.
	M_Mesh3D& mesh = layer->Mesh();
	fDefaultColor->SetValue(mesh.DefaultColor());
	fEdgeColor->SetValue(mesh.EdgeColor());
	// Both radios come from one flag, so exactly one is on and Store needs to read only the
	// clockwise one.
	fClockwise->SetValue(mesh.Clockwise());
	fCounterClockwise->SetValue(!mesh.Clockwise());
	fEdgeOffset->SetValue(layer->EdgeOffset());
	// Read back after SetValue to hold the text as the field formats it, which Store passes to
	// LsKeptFloat with the layer's exact offset.
	fShownEdgeOffset = fEdgeOffset->Value();
	LsLoadWarp(fWarp, *layer);
	fResetZ->SetValue(layer->ResetZ());
}

void
LayerSettings3D::Store(const LayerSettingsContext& context)
{
	Mesh3DLayer* layer = dynamic_cast<Mesh3DLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	M_Mesh3D& mesh = layer->Mesh();
	mesh.SetDefaultColor(fDefaultColor->Value());
	mesh.SetEdgeColor(fEdgeColor->Value());
	mesh.SetClockwise(fClockwise->Value());
	layer->SetEdgeOffset(LsKeptFloat(fEdgeOffset, fShownEdgeOffset, layer->EdgeOffset()));
	LsStoreWarp(fWarp, *layer);
	layer->SetResetZ(fResetZ->Value());
}
