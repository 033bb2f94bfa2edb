/*
 * Implements the object through which scripts work on a document: layers, point keys, shapes,
 * text, audio samples and item counts. A ScriptInterface borrows its document, layer and view, and
 * each instance stands in a locked list, so that ForgetDestroyed can clear a pointer when its
 * object goes. Operations on the layer tree ask HasDocument first and check that the layers they
 * get belong there. Requests to the window travel as messages, while fonts, text and channel
 * panels are left to the installed ScriptPanelServices. CreateShapeFromSelection builds shapes
 * from selected curve segments and needs no interface.
 */
#include "scripting/scriptinterface.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "core/qe_noise.h"
#include "core/qe_scripthandles.h"
#include "core/qe_string.h"
#include "core/soundclip.h"
#include "gui/qe_alert.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_textlist.h"
#include "core/qe_colorvector.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animinterp.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/layernames.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/layerplacement.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/clicksound.h"
#include "scripting/luahost.h"

// Codes sent to the script window. The channel range includes both ends, 10063 - 10000 + 1 = 64
// ids, and a channel's id is itself the message code.
enum {
	MSG_REDRAW_VIEWS = 1001,
	MSG_REFRESH_PANELS = 1006,
	MSG_SET_SOUNDTRACK = 3207,
	FIRST_CHANNEL_ID = 10000,
	LAST_CHANNEL_ID = 10063
};

// Borrowed and possibly null: the methods that use it test it and do nothing without it.
static ScriptPanelServices* sPanelServices = nullptr;

// Hands back the former services, so that a caller can put them in place again. Null uninstalls
// them.
ScriptPanelServices*
SetScriptPanelServices(ScriptPanelServices* services)
{
	ScriptPanelServices* previous = sPanelServices;
	sPanelServices = services;
	return previous;
}

// Without a script window the request is dropped.
static void
SendToScriptWindow(int what)
{
	QE_Wnd* window = ScriptWindow();
	if (window != nullptr)
		window->Dispatch(what);
}

void
Redraw()
{
	SendToScriptWindow(MSG_REDRAW_VIEWS);
}

void
NewKeyframe(int id)
{
	// The id is sent as the message code, so one outside the range could be taken for another
	// command; it is ignored.
	if (id >= FIRST_CHANNEL_ID && id <= LAST_CHANNEL_ID)
		SendToScriptWindow(id);
}

// Every interface alive, so that the objects they name can be forgotten when
// destroyed. Layer scripts make interfaces on render workers too. Made on
// first use and never deleted, since objects destroyed at exit still ask.
struct LiveInterfaces {
	// Guards the list and also the clearing of the pointers in ForgetDestroyed.
	std::mutex lock;
	std::vector<ScriptInterface*> list;	// not owned
};

static LiveInterfaces&
Live()
{
	// The language makes this initialisation happen once even when several threads arrive
	// together.
	static LiveInterfaces* sLive = new LiveInterfaces;
	return *sLive;
}

// The document must not be null: the initialisers read it. Snapping is on only when the grid is
// both enabled for snapping and shown.
ScriptInterface::ScriptInterface(VanuDoc* doc, VanuView* view)
	:
	fFrame(doc->CurFrame()),
	fDoc(doc),
	fLayer(doc->CurrentLayer()),
	fView(view),
	fGridOn(ViewOptions().fGridSnapping && ViewOptions().fGridShown)
{
	int halfHeight = doc->Height() / 2;
	// A grid size of 20 in a document 480 high gives 20 / 240, about 0.083. The halving is an
	// integer division, so a height of 0 or 1 gives 0, which SnapToGrid takes as no grid.
	fGridSize = halfHeight != 0 ? float(ViewOptions().fGridSize) / float(halfHeight) : 0.0f;
	LiveInterfaces& live = Live();
	std::lock_guard<std::mutex> guard(live.lock);
	live.list.push_back(this);
}

ScriptInterface::~ScriptInterface()
{
	// Called before the list is locked: std::mutex is not recursive, so a call that led back to
	// ForgetDestroyed on this thread must not find it held.
	ScriptObjectDestroyed(this);
	{
		LiveInterfaces& live = Live();
		std::lock_guard<std::mutex> guard(live.lock);
		live.list.erase(std::remove(live.list.begin(), live.list.end(), this), live.list.end());
	}
	// The audio clip is the one object owned here. It is freed after the inner block has released
	// the lock.
	delete fAudio;
}

// Compares addresses and never looks into the object, so it can be called while that object is
// being destroyed. One call clears the pointer in every living interface.
void
ScriptInterface::ForgetDestroyed(const void* object)
{
	if (object == nullptr)
		return;
	LiveInterfaces& live = Live();
	std::lock_guard<std::mutex> guard(live.lock);
	for (ScriptInterface* si : live.list) {
		if (si->fDoc == object)
			si->fDoc = nullptr;
		if (si->fLayer == object)
			si->fLayer = nullptr;
		if (static_cast<const void*>(si->fView) == object)
			si->fView = nullptr;
	}
}

bool
ScriptInterface::HasDocument(const char* operation) const
{
	// A script can keep its interface longer than the document lives, so a null document is
	// reported, for example as "ScriptInterface:SetCurFrame - no document", and not treated as a
	// programming error.
	if (fDoc != nullptr)
		return true;
	QE_String message("ScriptInterface:");
	message.Append(operation).Append(" - no document");
	ReportScriptError(message.CStr());
	return false;
}

// Whether the layer sits in the document's tree, at any depth.
static bool
DocumentHolds(const VanuDoc* doc, const VanuLayer* layer)
{
	if (doc == nullptr || layer == nullptr)
		return false;
	// The document is asked only about the outermost layer; one nested in groups is found by
	// climbing through its parents.
	const VanuLayer* top = layer;
	while (top->Parent() != nullptr)
		top = top->Parent();
	return doc->LayerID(top) >= 0;
}

static void
ReportNotInDocument(const char* operation)
{
	QE_String message("ScriptInterface:");
	message.Append(operation).Append(" - the layer is not in the document");
	ReportScriptError(message.CStr());
}

// DocumentHolds, said on the console when it does not.
static bool
InDocument(const VanuDoc* doc, const VanuLayer* layer, const char* operation)
{
	if (DocumentHolds(doc, layer))
		return true;
	ReportNotInDocument(operation);
	return false;
}

// A layer an operation may move into the document: one of its own, or one
// that nothing holds yet. Said on the console otherwise.
static bool
MayPlace(const VanuDoc* doc, const VanuLayer* layer, const char* operation)
{
	// A layer that names a document but is not listed there, and has no parent, still counts as
	// loose. A top-level layer of another document is not loose and fails the tree check.
	bool loose = layer->Parent() == nullptr
		&& (layer->Document() == nullptr || layer->Document()->LayerID(layer) < 0);
	return loose || InDocument(doc, layer, operation);
}

void
ScriptInterface::Click()
{
	if (!ShellPreferences().fDisableAudioFeedback)
		PlayClickSound();
}

void
ScriptInterface::SetCurFrame(int frame)
{
	if (!HasDocument("SetCurFrame"))
		return;
	// The interface keeps its own frame beside the document's, since CreateShape and InsertText
	// use it; the two are set together.
	fFrame = frame;
	fDoc->SetCurFrame(frame);
}

void
ScriptInterface::UpdateUI()
{
	SendToScriptWindow(MSG_REFRESH_PANELS);
}

void
ScriptInterface::NewKeyframe(int id)
{
	::NewKeyframe(id);
}

void
ScriptInterface::UpdateSelectedChannels()
{
	if (sPanelServices != nullptr)
		sPanelServices->UpdateSelectedChannels();
}

void
ScriptInterface::SetSelLayer(VanuLayer* layer)
{
	if (!HasDocument("SetSelLayer"))
		return;
	// Null skips the tree check and is passed on as the new current layer.
	if (layer != nullptr && !InDocument(fDoc, layer, "SetSelLayer"))
		return;
	fLayer = layer;
	fDoc->SetCurrentLayer(layer);
}

// A layer to frame 0 and back to the document's frame, so that everything
// derived from its keys is brought up to date.
static void
ResetLayerFrame(VanuLayer* layer, int frame)
{
	layer->SetCurFrame(0);
	// For frame 0 the first call has already set the wanted frame.
	if (frame != 0)
		layer->SetCurFrame(frame);
}

// Particles are laid out from their sub-layers, so a particle layer that
// gains or loses one lays them out again.
static void
RefreshIfParticles(VanuLayer* layer, int frame)
{
	if (layer != nullptr && layer->LayerType() == LT_PARTICLE)
		ResetLayerFrame(layer, frame);
}

VanuLayer*
ScriptInterface::CreateNewLayer(int type)
{
	if (!HasDocument("CreateNewLayer"))
		return nullptr;
	float h = float(fDoc->Height());
	VanuLayer* current = fDoc->CurrentLayer();
	// The new layer goes beside the current one: into the same group when it has one, otherwise to
	// the top level.
	GroupLayer* group = current != nullptr && current->Parent() != nullptr
		? static_cast<GroupLayer*>(current->Parent()) : nullptr;
	int count = group != nullptr ? group->CountLayers() : fDoc->CountLayers();

	// Held by the smart pointer until it is inserted, so an early return frees it. A type that
	// cannot be created gives null.
	std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(type));
	if (!layer)
		return nullptr;
	if (layer->LayerType() == LT_VECTOR) {
		MeshLayer* mesh = static_cast<MeshLayer*>(layer.get());
		mesh->SetScaleCompensation(ShellPreferences().fScaleCompensation);
		// Lengths are divided by the document's height: at 480, 8 becomes about 0.017 and 32 about
		// 0.067.
		mesh->fNoiseAmp = 8.0f / h;
		mesh->fNoiseScale = 32.0f / h;
	}
	if (layer->IsGroupType())
		static_cast<GroupLayer*>(layer.get())->Expand(true);
	char name[32];
	// With 3 layers at this level the proposal is "Layer 4". UnusedLayerName has the last word,
	// since names elsewhere in the document count too.
	std::snprintf(name, sizeof name, "Layer %ld", long(count) + 1);
	layer->SetName(UnusedLayerName(*fDoc, name).CStr());

	VanuLayer* made = layer.release();	// the group or the document owns it now
	if (group != nullptr)
		group->InsertLayer(made, current, true);
	else
		fDoc->InsertLayer(made, current, true);
	// These keys are set at frame 0 before ResetLayerFrame, which makes the layer take them up at
	// the document's frame.
	made->fShadowOffset.SetValue(0, 8.0f / h);
	made->fShadowBlur.SetValue(0, 4.0f / h);
	made->fShadingOffset.SetValue(0, 8.0f / h);
	made->fShadingBlur.SetValue(0, 16.0f / h);
	ResetLayerFrame(made, fDoc->CurFrame());
	fDoc->PrepUndo(nullptr);
	// Passes SetSelLayer's tree check only because the layer has been inserted by now; it updates
	// fLayer and the document together.
	SetSelLayer(made);
	return made;
}

VanuLayer*
ScriptInterface::DuplicateLayer(VanuLayer* layer)
{
	if (layer == nullptr || !HasDocument("DuplicateLayer")
			|| !MayPlace(fDoc, layer, "DuplicateLayer"))
		return nullptr;
	// The copy is made by writing the layer to memory and reading it into a fresh layer of the
	// same type, so it carries what the file format stores.
	QE_MemoryStream stream;
	if (stream.Open(0) != 0)
		return nullptr;
	// Set before writing, so that Write and Read work with the same format version.
	stream.SetVersion(kCurrentFileVersion);
	layer->Write(stream);
	// Writing leaves the position at the end; reading has to start from the beginning.
	stream.Rewind();
	std::unique_ptr<VanuLayer> copy(VanuLayer::CreateLayer(layer->LayerType()));
	if (!copy)
		return nullptr;
	copy->Read(stream);
	copy->SetName(UnusedLayerName(*fDoc, NextLayerName(layer->Name()).CStr()).CStr());

	int frame = fDoc->CurFrame();
	VanuLayer* made = copy.release();	// the group or the document owns it now
	VanuLayer* parent = layer->Parent();
	if (parent != nullptr) {
		static_cast<GroupLayer*>(parent)->InsertLayer(made, layer, true);
		fDoc->PrepLayerPlace(made, true);	// one undo step, the switch's keys with it
		// A particle group lays its particles out again with the copy among them. A switch group
		// gets a value at the current frame that names the copy, so the name must be final by now.
		if (parent->LayerType() == LT_PARTICLE)
			ResetLayerFrame(parent, frame);
		else if (parent->LayerType() == LT_SWITCH)
			static_cast<SwitchLayer*>(parent)->SetValue(frame, made->Name());
	} else {
		fDoc->InsertLayer(made, layer, true);
		fDoc->PrepLayerPlace(made, true);
	}
	fDoc->SetCurrentLayer(made);
	fDoc->RelinkStyles(nullptr);
	ResetLayerFrame(made, frame);
	fDoc->SetDirty();
	// Taken back from the document, so that both agree on the current layer.
	fLayer = fDoc->CurrentLayer();
	return made;
}

// Takes the layer out of its group or the document; the caller owns it then.
static void
DetachLayer(VanuDoc* doc, VanuLayer* layer)
{
	// Read before the removal: the group that lost the layer still has to be refreshed afterwards.
	VanuLayer* parent = layer->Parent();
	if (parent != nullptr) {
		static_cast<GroupLayer*>(parent)->RemoveLayer(layer);
		RefreshIfParticles(parent, doc->CurFrame());
	} else {
		doc->RemoveLayer(layer);
	}
}

void
ScriptInterface::PlaceLayerInGroup(VanuLayer* layer, VanuLayer* group, bool atTop)
{
	// A group moved into itself or into one of its own sub-layers would
	// leave the document's tree.
	if (layer == nullptr || group == nullptr || !HasDocument("PlaceLayerInGroup")
		|| !group->IsGroupType() || layer == group || layer->ContainsLayer(group))
		return;
	// Null, non-group and circular arguments return silently above; a layer from elsewhere is
	// reported on the console.
	if (!MayPlace(fDoc, layer, "PlaceLayerInGroup")
			|| !InDocument(fDoc, group, "PlaceLayerInGroup"))
		return;
	VanuLayer* oldParent = layer->Parent();
	// From here until the insertion nothing owns the layer, so no return may come between. The old
	// parent is noted first because LayerReparented needs it once the layer has its new place.
	DetachLayer(fDoc, layer);
	GroupLayer* target = static_cast<GroupLayer*>(group);
	// An empty group has no first layer to insert beside, so both choices then come down to
	// adding.
	if (atTop || target->CountLayers() == 0)
		target->AddLayer(layer);
	else
		target->InsertLayer(layer, target->Layer(0), false);
	LayerReparented(layer, oldParent);
	RefreshIfParticles(target, fDoc->CurFrame());
	fDoc->PrepUndo(nullptr);
}

// A null other means behind everything at the top level. Otherwise the layer joins the group of
// other, so this can also move it from one group to another or out of all of them.
void
ScriptInterface::PlaceLayerBehindAnother(VanuLayer* layer, VanuLayer* other)
{
	if (layer == nullptr || layer == other || !HasDocument("PlaceLayerBehindAnother"))
		return;
	if (!MayPlace(fDoc, layer, "PlaceLayerBehindAnother")
			|| (other != nullptr && !InDocument(fDoc, other, "PlaceLayerBehindAnother")))
		return;
	if (other == nullptr) {
		VanuLayer* first = fDoc->Layer(0);
		// Already at the back: nothing is detached or changed.
		if (first == layer)
			return;
		VanuLayer* oldParent = layer->Parent();
		DetachLayer(fDoc, layer);
		fDoc->InsertLayer(layer, fDoc->Layer(0), false);
		LayerReparented(layer, oldParent);
		return;
	}
	// Here other is a sub-layer of the layer being moved, which would put a group inside itself.
	if (layer->ContainsLayer(other))
		return;
	VanuLayer* oldParent = layer->Parent();
	DetachLayer(fDoc, layer);
	VanuLayer* parent = other->Parent();
	if (parent != nullptr) {
		static_cast<GroupLayer*>(parent)->InsertLayer(layer, other, false);
		RefreshIfParticles(parent, fDoc->CurFrame());
	} else {
		fDoc->InsertLayer(layer, other, false);
	}
	LayerReparented(layer, oldParent);
	fDoc->SetDirty();
}

ImageLayer*
ScriptInterface::LayerAsImage(VanuLayer* layer) const
{
	// The type is checked before the cast, and null or any other type gives null, so a caller can
	// test the result. The other conversions below follow the same rule.
	return layer != nullptr && layer->LayerType() == LT_IMAGE
		? static_cast<ImageLayer*>(layer) : nullptr;
}

GroupLayer*
ScriptInterface::LayerAsGroup(VanuLayer* layer) const
{
	// Asks IsGroupType instead of comparing one type, since particle and switch layers hold
	// sub-layers too.
	return layer != nullptr && layer->IsGroupType() ? static_cast<GroupLayer*>(layer) : nullptr;
}

SwitchLayer*
ScriptInterface::LayerAsSwitch(VanuLayer* layer) const
{
	return layer != nullptr && layer->LayerType() == LT_SWITCH
		? static_cast<SwitchLayer*>(layer) : nullptr;
}

ParticleLayer*
ScriptInterface::LayerAsParticle(VanuLayer* layer) const
{
	return layer != nullptr && layer->LayerType() == LT_PARTICLE
		? static_cast<ParticleLayer*>(layer) : nullptr;
}

Mesh3DLayer*
ScriptInterface::LayerAs3D(VanuLayer* layer) const
{
	return layer != nullptr && layer->LayerType() == LT_3D
		? static_cast<Mesh3DLayer*>(layer) : nullptr;
}

// Points into the current layer, so it must not be deleted or kept beyond that layer. Null when
// there is no current layer or it is not a vector layer.
M_Mesh*
ScriptInterface::Mesh() const
{
	return fLayer != nullptr && fLayer->LayerType() == LT_VECTOR
		? &static_cast<MeshLayer*>(fLayer)->fMesh : nullptr;
}

M_Skeleton*
ScriptInterface::Skeleton() const
{
	return fLayer != nullptr && fLayer->IsBoneType() ? fLayer->Skeleton() : nullptr;
}

// The bones that move a layer's points are looked for in its parent, not in the layer itself;
// Skeleton gives the layer's own.
M_Skeleton*
ScriptInterface::ParentSkeleton() const
{
	VanuLayer* parent = fLayer != nullptr ? fLayer->Parent() : nullptr;
	return parent != nullptr && parent->IsBoneType() ? parent->Skeleton() : nullptr;
}

M_Mesh3D*
ScriptInterface::Mesh3D() const
{
	return fLayer != nullptr && fLayer->LayerType() == LT_3D
		? &static_cast<Mesh3DLayer*>(fLayer)->fMesh3D : nullptr;
}

void
ScriptInterface::SnapToGrid(QE_Vector2& vec) const
{
	if (fGridSize == 0.0f)
		return;	// a script that set the size to 0 would get no numbers at all
	// With a grid of 0.1, 0.26 is 2.6 steps, rounds to 3 and becomes 0.3. Halves are rounded away
	// from zero, so both signs behave alike.
	vec.x = fGridSize * std::round(vec.x / fGridSize);
	vec.y = fGridSize * std::round(vec.y / fGridSize);
}

// Where the point rests before its bones move it: the inverse of the bone
// motion, taken in the coordinates the layer transform m leads to.
static QE_Vector2
UnboundPosition(const M_Point* point, M_Skeleton* skeleton, const QE_Matrix& m,
	const QE_Matrix& mi)
{
	QE_Vector2 v = point->fPos;
	QE_Matrix bone;
	// A parent of 0 or more is a bone's index and -2 a point moved flexibly by the skeleton; any
	// other value means unbound, and the position is returned unchanged.
	if (point->fParent >= 0) {
		M_Bone* b = skeleton->GetBone(point->fParent);
		if (b == nullptr)
			return v;
		bone.Set(b->fMovedMatrix);
	} else if (point->fParent == -2) {
		// The flexible matrix is asked for with the position at frame 0, in the skeleton's
		// coordinates, and not with the already moved one.
		QE_Vector2 rest = const_cast<M_Point*>(point)->fAnimPos.GetValue(0);
		m.Transform(rest);
		skeleton->FlexiPointMatrix(rest, bone);
	} else {
		return v;
	}
	// The order matters: m takes the point into the coordinates in which the bones work, the
	// inverted bone matrix undoes the motion there, and mi brings the result back to the layer.
	bone.Invert();
	m.Transform(v);
	bone.Transform(v);
	mi.Transform(v);
	return v;
}

void
ScriptInterface::AddPointKeyframe(int frame)
{
	M_Mesh* mesh = Mesh();
	if (mesh == nullptr)
		return;
	// At frame 0 no skeleton is used, and the points are keyed where they stand.
	M_Skeleton* skeleton = frame > 0 ? ParentSkeleton() : nullptr;
	// UnboundPosition reads the bones' moved matrices, so they are updated first.
	if (skeleton != nullptr)
		skeleton->UpdateBoneMatrix(-1);
	QE_Matrix m;
	fLayer->GetLayerTransform(frame, m, fDoc);
	QE_Matrix mi;
	mi.Set(m);
	mi.Invert();
	// Bone motion is taken out only when the layer's parent bone is -1; otherwise the current
	// positions are keyed as they are.
	bool unbind = skeleton != nullptr && fLayer->LayerParentBone() == -1;
	bool keyed = false;
	for (int i = 0; i < mesh->GetNumPoints(); i++) {
		M_Point* point = mesh->PointAt(i);
		if (point == nullptr || !point->fSelected)
			continue;
		// fPos already includes the bone motion. Keyed unchanged, it would be moved by the bones a
		// second time.
		QE_Vector2 v = unbind ? UnboundPosition(point, skeleton, m, mi) : point->fPos;
		point->fAnimPos.SetValue(frame, v);
		keyed = true;
	}
	if (skeleton != nullptr)
		skeleton->UpdateBoneMatrix(-1);
	// Only new keys call for this: the layer is evaluated again so that its points match them.
	if (keyed)
		ResetLayerFrame(fLayer, frame);
}

int
ScriptInterface::CreateShape(bool fill, int frame, bool refresh)
{
	M_Mesh* mesh = Mesh();
	if (mesh == nullptr || !HasDocument("CreateShape"))
		return -1;
	// The shape builder reads this global to turn down a fill. It is cleared before the redraw, so
	// that an older failure does not count against this shape.
	gFillFailed = false;
	if (refresh && GetApp() != nullptr)
		GetApp()->RedrawViews();
	// A negative frame stands for the interface's own.
	if (frame < 0)
		frame = fFrame;
	int result = CreateShapeFromSelection(fill, mesh, frame, float(fDoc->Height()));
	// Also true when the user kept an older shape, whose index is returned then.
	if (result >= 0)
		fDoc->SetDirty();
	return result;
}

float
ScriptInterface::NewShapeLineWidth() const
{
	// Without a default shape the width is one pixel of the document, the same as
	// NewSelectionShape starts with.
	if (gDefaultShape == nullptr)
		return HasDocument("NewShapeLineWidth") ? 1.0f / float(fDoc->Height()) : 0.0f;
	const M_Style& own = gDefaultShape->fMyStyle;
	// The shape's own width wins when it is defined; otherwise the line style comes before the
	// fill style because it is checked last. With 0.01 in the fill style and 0.02 in the line
	// style the result is 0.02.
	float width = own.fLineWidth;
	const M_Style* fillStyle = gDefaultShape->fFillStyle;
	if (fillStyle != nullptr && fillStyle->fDefineLineWidth && !own.fDefineLineWidth)
		width = fillStyle->fLineWidth;
	const M_Style* lineStyle = gDefaultShape->fLineStyle;
	if (lineStyle != nullptr && lineStyle->fDefineLineWidth && !own.fDefineLineWidth)
		width = lineStyle->fLineWidth;
	return width;
}

void
ScriptInterface::InsertText(const char* text, const char* font, bool oneFill, bool centre,
	int line)
{
	M_Mesh* mesh = Mesh();
	if (mesh == nullptr || sPanelServices == nullptr || text == nullptr || font == nullptr
			|| !HasDocument("InsertText"))
		return;
	sPanelServices->InsertText(mesh, fFrame, font, text, float(fDoc->Height()), oneFill, centre,
		line);
}

// Selects exactly the points bound to the selected bone of the parent's skeleton. With several
// bones selected the one with the lowest index counts; with none, all points are deselected.
void
ScriptInterface::UpdateBonePointSelection()
{
	M_Mesh* mesh = Mesh();
	M_Skeleton* skeleton = ParentSkeleton();
	if (mesh == nullptr || skeleton == nullptr)
		return;
	int selected = -1;
	for (int i = 0; i < skeleton->GetNumBones() && selected < 0; i++) {
		if (skeleton->GetBone(i)->fSelected)
			selected = i;
	}
	if (selected < 0) {
		mesh->SelectNone();
		return;
	}
	for (int i = 0; i < mesh->GetNumPoints(); i++) {
		M_Point* point = mesh->PointAt(i);
		// Assigned for every point, so earlier selections go. Flexible points have a parent of -2
		// and never match.
		point->fSelected = point->fParent == selected;
	}
}

void
ScriptInterface::SetSoundtrack(const char* path)
{
	QE_Wnd* window = ScriptWindow();
	if (window == nullptr)
		return;
	QE_Message message(MSG_SET_SOUNDTRACK);
	// A null path becomes an empty string, so the message carries a path in either case.
	message.SetString("path", path != nullptr ? path : "");
	window->HandleMessage(message);
}

float
ScriptInterface::BeginAudioExtraction(const char* path)
{
	// Ends an extraction still going on, so one clip is held at a time, and a null path leaves
	// none.
	delete fAudio;
	fAudio = nullptr;
	if (path == nullptr)
		return 0.0f;
	fAudio = new (std::nothrow) SoundClip(path);
	// A clip that loaded but holds no frames counts as a failure too. After any failure fAudio is
	// null and the amplitude queries answer 0.
	if (fAudio == nullptr || !fAudio->IsLoaded() || fAudio->FramesRead() <= 0) {
		delete fAudio;
		fAudio = nullptr;
		return 0.0f;
	}
	return fAudio->Duration();
}

float
ScriptInterface::GetAudioAmplitude(float start, float length) const
{
	return fAudio != nullptr ? fAudio->MeanAmplitude(start, length) : 0.0f;
}

float
ScriptInterface::GetAudioRMSAmplitude(float start, float length) const
{
	return fAudio != nullptr ? fAudio->RMSAmplitude(start, length) : 0.0f;
}

float
ScriptInterface::GetAudioMaxAmplitude(float start, float length) const
{
	return fAudio != nullptr ? fAudio->PeakAmplitude(start, length) : 0.0f;
}

void
ScriptInterface::EndAudioExtraction()
{
	delete fAudio;
	fAudio = nullptr;
}

float
ScriptInterface::PixelToDoc(float value) const
{
	// With a height of 480, 240 pixels become 0.5; DocToPixel turns 0.5 back into 240.
	return HasDocument("PixelToDoc") ? value / float(fDoc->Height()) : 0.0f;
}

float
ScriptInterface::DocToPixel(float value) const
{
	return HasDocument("DocToPixel") ? value * float(fDoc->Height()) : 0.0f;
}

// The counts of one call, made on their first request.
static int
CountMeshItems(const M_Mesh* mesh, int which)
{
	if (mesh == nullptr)
		return 0;
	int count = 0;
	// 0 and 1 count points and selected points, 2 curves, 3 and 4 segments and selected segments,
	// 5 shapes, and anything else, in practice 6, selected shapes.
	switch (which) {
		case 0:
			return mesh->GetNumPoints();
		case 1:
			for (int i = 0; i < mesh->GetNumPoints(); i++)
				count += mesh->PointAt(i)->fSelected ? 1 : 0;
			return count;
		case 2:
			return mesh->GetNumCurves();
		case 3:
			for (int i = 0; i < mesh->GetNumCurves(); i++)
				count += mesh->CurveAt(i)->GetNumSegments();
			return count;
		case 4:
			for (int i = 0; i < mesh->GetNumCurves(); i++) {
				M_Curve* curve = mesh->CurveAt(i);
				for (int s = 0; s < curve->GetNumSegments(); s++)
					count += curve->IsSegmentSelected(s) ? 1 : 0;
			}
			return count;
		case 5:
			return mesh->GetNumShapes();
		default:
			for (int i = 0; i < mesh->GetNumShapes(); i++)
				count += mesh->ShapeAt(i)->fSelected ? 1 : 0;
			return count;
	}
}

static int
CountBoneItems(const M_Skeleton* skeleton, bool selectedOnly)
{
	if (skeleton == nullptr)
		return 0;
	if (!selectedOnly)
		return skeleton->GetNumBones();
	int count = 0;
	for (int i = 0; i < skeleton->GetNumBones(); i++)
		count += skeleton->GetBone(i)->fSelected ? 1 : 0;
	return count;
}

// A negative field means not counted yet. Once counted, the stored number is returned even if the
// mesh or the current layer has changed since; the other counts work the same way.
int
ScriptInterface::CountPoints()
{
	if (fNumPoints < 0)
		fNumPoints = CountMeshItems(Mesh(), 0);
	return fNumPoints;
}

int
ScriptInterface::CountSelectedPoints()
{
	if (fNumSelPoints < 0)
		fNumSelPoints = CountMeshItems(Mesh(), 1);
	return fNumSelPoints;
}

int
ScriptInterface::CountCurves()
{
	if (fNumCurves < 0)
		fNumCurves = CountMeshItems(Mesh(), 2);
	return fNumCurves;
}

// An edge is a curve segment, so this sums the segments of all curves.
int
ScriptInterface::CountEdges()
{
	if (fNumEdges < 0)
		fNumEdges = CountMeshItems(Mesh(), 3);
	return fNumEdges;
}

int
ScriptInterface::CountSelectedEdges()
{
	if (fNumSelEdges < 0)
		fNumSelEdges = CountMeshItems(Mesh(), 4);
	return fNumSelEdges;
}

int
ScriptInterface::CountShapes()
{
	if (fNumShapes < 0)
		fNumShapes = CountMeshItems(Mesh(), 5);
	return fNumShapes;
}

int
ScriptInterface::CountSelectedShapes()
{
	if (fNumSelShapes < 0)
		fNumSelShapes = CountMeshItems(Mesh(), 6);
	return fNumSelShapes;
}

// Counts the current layer's own skeleton, not that of its parent.
int
ScriptInterface::CountBones()
{
	if (fNumBones < 0)
		fNumBones = CountBoneItems(Skeleton(), false);
	return fNumBones;
}

int
ScriptInterface::CountSelectedBones()
{
	if (fNumSelBones < 0)
		fNumSelBones = CountBoneItems(Skeleton(), true);
	return fNumSelBones;
}

void
ScriptInterface::FillInFontList(QE_TextList* list)
{
	if (list == nullptr || sPanelServices == nullptr)
		return;
	int count = sPanelServices->CountFontNames();
	for (int i = 0; i < count; i++) {
		const char* name = sPanelServices->FontNameAt(i);
		// Positions without a name are skipped; the list does the sorting, so the order in which
		// the services give the names does not matter.
		if (name != nullptr)
			list->AddItemAlphabetically(name);
	}
}

QE_Vector3
ScriptInterface::NoiseVector(const QE_Vector3& vec, float amplitude, float frequency) const
{
	return NoiseVector3(vec, amplitude, frequency);
}

void
ScriptInterface::ImportEPS(const char* path)
{
	if (path == nullptr || !HasDocument("ImportEPS"))
		return;
	fDoc->ImportEPS(path, nullptr);
	// The import can change the document's current layer, so fLayer is read again.
	fLayer = fDoc->CurrentLayer();
}

// A colour channel of a shape made at a later frame shows nothing before it:
// the frame-0 key steps and is transparent, the key at frame holds the colour.
static void
AppearAt(AnimColor& channel, int frame)
{
	channel.SetKeyInterp(0, INTERP_STEP, -1.0f, -1.0f);
	// The key at frame is written before the one at 0 turns transparent, or it would read the
	// transparent colour. For frame 12 an opaque red first gets a key at 12, and then frame 0
	// loses its alpha: frames 0 to 11 show nothing, 12 shows red.
	channel.SetValue(frame, channel.GetValue(frame));
	QE_ColorVector start = channel.GetValue(0);
	start.a = 0.0f;
	channel.SetValue(0, start);
}

static M_Shape*
NewSelectionShape(bool fill, int frame, float documentHeight, bool fillAllowed)
{
	M_Shape* shape = new (std::nothrow) M_Shape(frame);
	if (shape == nullptr)
		return nullptr;
	M_Style& style = shape->fMyStyle;
	style.fDefineFillCol = true;
	style.fFillCol.SetValue(0, VanuPreferences().fColFill);
	style.fDefineLineWidth = true;
	style.fLineWidth = 1.0f / documentHeight;
	style.fDefineLineCol = true;
	style.fLineCol.SetValue(0, VanuPreferences().fColLine);
	// Copied after the preferences were set, so the default shape's style replaces them where it
	// has its own.
	if (gDefaultShape != nullptr)
		shape->CopyStyleProperties(gDefaultShape);
	// Repeated after the copy, so that the shape belongs to the requested frame whatever was
	// copied.
	shape->SetWhen(frame);
	shape->fHasFill = fill;
	// Kept apart from fHasFill: an outline around enough closed segments is made without a fill
	// but marked as able to take one.
	shape->fFillAllowed = fillAllowed;
	shape->fHasOutline = true;
	// A shape made at frame 0 has no earlier frames to be hidden in.
	if (frame > 0) {
		AppearAt(style.fFillCol, frame);
		AppearAt(style.fLineCol, frame);
	}
	return shape;
}

// Edges are compared by position, so the same edges in another order count as different. Shapes
// from the builder list theirs by rising curve and segment, which makes the comparison work for
// them.
static bool
SameEdges(const M_Shape* a, const M_Shape* b)
{
	if (a->GetNumEdges() != b->GetNumEdges())
		return false;
	for (int i = 0; i < a->GetNumEdges(); i++) {
		int curveA, segmentA, curveB, segmentB;
		a->GetEdge(i, &curveA, &segmentA);
		b->GetEdge(i, &curveB, &segmentB);
		if (curveA != curveB || segmentA != segmentB)
			return false;
	}
	return true;
}

// "Yes" (0) keeps the older shape over the same edges instead of the new one.
static bool
KeepOlderShape()
{
	QE_String line1 = AppString(4900,
		"You are about to create a new shape that sits on top of an older one.");
	QE_String line2 = AppString(4901,
		"Would you rather just modify the older shape's color, style, etc?");
	QE_String line3 = AppString(4902, "(Recommendation: Yes)");
	QE_String yes = AppString(102, "Yes");
	QE_String no = AppString(103, "No");
	return ShowAlert(ScriptWindow(), ALERT_QUESTION, line1.CStr(), line2.CStr(), line3.CStr(),
		yes.CStr(), no.CStr(), nullptr) == 0;
}

// Steps 9 and 10 of the builder: the index the new shape leads to; the shape
// is either the mesh's then or deleted.
static int
PlaceNewShape(M_Mesh* mesh, M_Shape* shape, bool ok, int firstShape)
{
	// Owns the new shape until the mesh takes it; each return before that deletes it.
	std::unique_ptr<M_Shape> held(shape);
	for (int k = firstShape; k < mesh->GetNumShapes(); k++) {
		M_Shape* older = mesh->ShapeAt(k);
		// Only an older shape with a fill leads to the question, since one that is only an outline
		// does not cover the new one's area.
		if (older->fHasFill && SameEdges(older, shape)) {
			if (KeepOlderShape()) {
				older->fSelected = true;
				return k;
			}
			// After a "No" the user is not asked again about further shapes; the new one is added
			// on top.
			break;
		}
		if (!ok)
			return -1;
	}
	if (!ok)
		return -1;
	mesh->AddShape(held.release());
	return mesh->GetNumShapes() - 1;
}

// Counts the selected segments first and builds the shape in a second pass, once it is clear that
// one can be made. Returns the index of the new or kept shape, or -1. The scope limits the work to
// items from its first indices on; negative curve and shape indices are taken as 0.
int
CreateShapeFromSelection(bool fill, M_Mesh* mesh, int frame, float documentHeight,
	const SelectionScope& scope)
{
	if (mesh == nullptr)
		return -1;
	const int firstCurve = std::max(0, scope.firstCurve);
	const int firstShape = std::max(0, scope.firstShape);
	// IsSegmentDangling relies on these marks, so they are renewed before the counting.
	mesh->MarkDanglingPoints(false, scope.firstPoint);
	int selected = 0;
	int closed = 0;
	for (int i = firstCurve; i < mesh->GetNumCurves(); i++) {
		M_Curve* curve = mesh->CurveAt(i);
		for (int s = 0; s < curve->GetNumSegments(); s++) {
			if (!curve->IsSegmentSelected(s))
				continue;
			selected++;
			closed += curve->IsSegmentDangling(s) ? 0 : 1;
		}
	}
	int result = -1;
	M_Shape* shape = nullptr;
	// An outline needs one selected segment, a fill three that do not dangle. With 4 selected and
	// 2 of them dangling, closed is 2: a fill is refused, while an outline is made but not marked
	// as fillable.
	if (selected >= 1 && !(fill && closed < 3))
		shape = NewSelectionShape(fill, frame, documentHeight, closed > 2);
	if (shape != nullptr) {
		for (int i = firstCurve; i < mesh->GetNumCurves(); i++) {
			M_Curve* curve = mesh->CurveAt(i);
			for (int s = 0; s < curve->GetNumSegments(); s++) {
				if (curve->IsSegmentSelected(s))
					shape->AddEdge(i, s);
			}
		}
		if (shape->GetNumEdges() == 0) {
			delete shape;
		} else {
			// The older shapes in scope are deselected before placing, because PlaceNewShape may
			// select the one that is kept.
			for (int i = firstShape; i < mesh->GetNumShapes(); i++)
				mesh->ShapeAt(i)->fSelected = false;
			// A failed fill matters only when a fill was asked for; an outline goes ahead.
			bool ok = !(gFillFailed && fill);
			// The shape belongs to PlaceNewShape from here on and may already be deleted when it
			// returns.
			result = PlaceNewShape(mesh, shape, ok, firstShape);
		}
	}
	// Renewed whether or not a shape was made, so the marks match the mesh as it is left.
	mesh->MarkDanglingPoints(false, scope.firstPoint);
	return result;
}
