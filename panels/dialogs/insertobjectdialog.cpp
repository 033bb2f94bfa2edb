/*
 * Lists the source document's top-level layers, draws the selected one, and on OK hands that very
 * layer object over to the target instead of copying it. Its styles are copied, since other source
 * layers may use them too. The order of the move matters: undo is prepared before the target
 * changes, styles are copied while the layer is still in the source, and the layer is removed
 * there before it is placed. Links to styles are renewed and the owner told only once it is in
 * place.
 */
#include "panels/dialogs/insertobjectdialog.h"

#include <memory>
#include <new>

#include "app/dialogbuttons.h"
#include "app/layerscript_trust.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_textlist.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kSide = 256;
// Fills, outlines, smooth images, masking, transparency and antialiasing;
// no images, brushes, construction curves or fast buffer.
static const int32_t kPreviewQuality = 492;
static const int kPlainMode = 4;
static const int kCentredViewMode = 2;	// document coordinates
static const int kPixelViewMode = 0;
static const float kPreviewCurveStep = 5.0f;

InsertObjectPreview::InsertObjectPreview()
	:
	QE_View(FOLLOW_LEFT | FOLLOW_TOP)
{
	SetPreferredSize(kSide, kSide);
	ResizeTo(kSide, kSide);
}

void
InsertObjectPreview::SetLayer(VanuDoc* doc, VanuLayer* layer)
{
	fDocument = doc;
	fLayer = layer;
	Refresh();
}

void
InsertObjectPreview::Refresh()
{
	Render();
	QE_View::Refresh();
}

void
InsertObjectPreview::Draw()
{
	Render();
}

void
InsertObjectPreview::Render()
{
	QE_BitmapInfo* pixels = Bitmap();
	// The drawing target is set again at each render, so it is the view's present bitmap.
	if (pixels == nullptr || pixels->fDepth != 32 || fGraphics.SetBitmap(pixels) != 0)
		return;
	// The preference colour is the starting value, which the document may replace with its own.
	rgb_color back = VanuPreferences().fColBack;
	if (fDocument != nullptr)
		fDocument->GetBackColor(back);
	// Cleared even without a layer, so that the picture of an earlier selection does not remain.
	fGraphics.SetViewMode(kPixelViewMode);
	fGraphics.BeginDraw();
	fGraphics.ClearToColor(back);
	fGraphics.EndDraw();
	if (fLayer != nullptr && fDocument != nullptr) {
		// The draft look of the renderer, carried by the settings of this
		// call alone rather than by the editor's quality preference.
		RenderSettings settings;
		InitRenderSettings(settings);
		settings.fQualityFlags = kPreviewQuality;
		fGraphics.SetViewMode(kCentredViewMode);
		fGraphics.SetAntialiasedFill(true);
		fGraphics.BeginDraw();
		fGraphics.SetCurveStep(kPreviewCurveStep);
		int mode = kPlainMode;
		fLayer->Draw(fDocument, &fGraphics, mode, nullptr, &settings);
		fGraphics.EndDraw();
		fGraphics.SetViewMode(kPixelViewMode);
		fGraphics.BeginDraw();
		fGraphics.EndDraw();
	}
	if (QE_Graphics* frame = Graphics()) {
		QE_Rect bounds = Bounds();
		frame->SetRGBColor(WidgetOutline);
		frame->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
	}
}

InsertObjectDialog::InsertObjectDialog(VanuDoc* target, VanuDoc* source, QE_Wnd* owner)
	:
	QE_Dialog(AppString(INSERT_OBJECT_TITLE, "Insert Object").CStr(), owner, kFollow),
	fTarget(target),
	fSource(source)
{
}

VanuLayer*
InsertObjectDialog::LayerOfItem(int item) const
{
	if (fSource == nullptr || item < 0 || item >= fSource->CountLayers())
		return nullptr;
	// The list runs opposite to the document's order: with 5 layers, item 0 is layer 4 and item 4
	// is layer 0. TransferValues must fill the list in this same order.
	return fSource->Layer(fSource->CountLayers() - 1 - item);
}

void
InsertObjectDialog::CreateWidgets()
{
	if (fList != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	fList = new QE_TextList(INSERT_OBJECT_MSG_SELECT, kFollow);
	fList->SetPreferredSize(kSide, kSide);
	fList->SetSize(kSide, kSide);
	layout->AddChild(fList, ALIGN_TOP, 0);
	fPreview = new InsertObjectPreview;
	layout->AddChild(fPreview, ALIGN_TOP, 0);
	layout->Pop();
	AddOKCancelRow(this, layout);
	AddView(layout);
}

void
InsertObjectDialog::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == INSERT_OBJECT_MSG_SELECT && fList != nullptr) {
		// An item outside the list gives a null layer, which leaves the preview with the
		// background alone.
		fPreview->SetLayer(fSource, LayerOfItem(fList->SelItem()));
		return;
	}
	QE_Dialog::MessageReceived(message);
}

QE_String
InsertObjectDialog::CopiedStyleName(VanuDoc* target, const char* layer, const char* style)
{
	QE_String base(layer);
	base.Append(" - ");
	base.Append(style);
	QE_String name(base);
	// If "Cat - Red" is taken, "Cat - Red 2" is tried next. Each try starts again from the base,
	// so numbers do not pile up as in "Cat - Red 2 3". Without a target the base is returned at
	// once.
	for (int n = 2; target != nullptr && target->StyleByName(name.CStr()) != nullptr; n++) {
		name.Set(base.CStr());
		name.Append(" ");
		name.AppendInt(n);
	}
	return name;
}

void
InsertObjectDialog::CopyUsedStyles(VanuLayer* layer)
{
	for (int i = fSource->CountStyles() - 1; i >= 0; i--) {
		M_Style* style = fSource->Style(i);
		if (style == nullptr || !fSource->IsStyleUsed(style, layer))
			continue;
		QE_String name = CopiedStyleName(fTarget, layer->Name(), style->fName.CStr());
		// A copy of the old name, needed because the style itself is renamed below. The renaming
		// comes before Write, so that the copy read back already carries the name chosen for the
		// target.
		QE_String old(style->fName.CStr());
		fSource->RenameStyle(old.CStr(), name.CStr(), layer);
		style->fName.Set(name.CStr());
		// Written out and read back: the copy shares nothing with the source.
		QE_MemoryStream stream;
		if (stream.Open(0) != QE_OK)
			continue;
		// Set before writing, so that Write and Read work to the same file version.
		stream.SetVersion(kCurrentFileVersion);
		style->Write(stream);
		stream.Rewind();
		std::unique_ptr<M_Style> copy(new (std::nothrow) M_Style(0));
		// The target gets the copy only after a successful read; otherwise the unique_ptr deletes
		// it.
		if (copy != nullptr && copy->Read(stream))
			fTarget->AddStyle(copy.release());
	}
}

void
InsertObjectDialog::PlaceLayer(VanuLayer* layer)
{
	VanuLayer* current = fTarget->CurrentLayer();
	if (current == nullptr) {
		fTarget->AddLayer(layer);	// no layer to go beside: on top of the rest
		return;
	}
	// When the current layer sits inside a group, the new one joins that group. A null parent or
	// one of another kind fails the cast, and the layer goes in at the document's top level.
	if (GroupLayer* group = dynamic_cast<GroupLayer*>(current->Parent()))
		group->InsertLayer(layer, current, true);
	else
		fTarget->InsertLayer(layer, current, true);
}

void
InsertObjectDialog::TransferValues(bool store)
{
	if (fList == nullptr || fSource == nullptr || fTarget == nullptr)
		return;
	if (!store) {
		for (int i = fSource->CountLayers() - 1; i >= 0; i--)
			fList->AddItem(fSource->Layer(i)->Name());
		// Item 0 is the source's last layer. An empty source gives null here, and the preview
		// stays blank.
		fList->SetSelItem(0);
		fPreview->SetLayer(fSource, LayerOfItem(0));
		return;
	}
	VanuLayer* layer = LayerOfItem(fList->SelItem());
	// Without a selected layer OK moves nothing, and InsertedLayer stays null.
	if (layer == nullptr)
		return;
	// Scripts that come with the layer run only where the user trusts them;
	// decided before the layer joins the target, which would run them.
	ConfirmInsertedLayerScripts(fTarget, layer, OwnerWindow());
	// Must precede CopyUsedStyles, which already adds styles to the target, so that undo covers
	// them as well as the layer.
	fTarget->PrepUndo(nullptr);
	fTarget->SetDirty();
	CopyUsedStyles(layer);
	fPreview->SetLayer(nullptr, nullptr);	// it is about to leave the source
	fSource->RemoveLayer(layer);
	PlaceLayer(layer);
	fTarget->SetCurrentLayer(layer);
	// Needs both the copied styles and the layer in the target, so that the layer's shapes can be
	// tied to the copies instead of the source's styles.
	fTarget->RelinkStyles(nullptr);
	fInserted = layer;
	if (QE_Wnd* owner = OwnerWindow()) {
		owner->Dispatch(MSG_LAYER_CHANGED);
		owner->Dispatch(MSG_REFRESH_PANELS);
	}
}
