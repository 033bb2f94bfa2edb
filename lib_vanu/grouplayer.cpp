/*
 * Keeps a group's sub-layers in two lists: fLayers, through which they are owned and written, and
 * fDrawOrder, the same pointers arranged for drawing. Adding, inserting or removing a layer is
 * followed by FullDepthSort, which refills the second list from the first and sorts it; reading a
 * block fills both and sorts once at the end. A sort walks down through nested groups and bones,
 * handing each the transform already computed. Frame changes, kept state and duration likewise
 * pass from the group to its sub-layers.
 */
#include "lib_vanu/grouplayer.h"

#include <cstring>
#include <memory>
#include <new>

#include "core/qe_stream.h"
#include "core/qe_vector3.h"
#include "lib_vanu/keptstate.h"
#include "lib_vanu/layerframewalk.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_writer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const char* const kSourceFile = "grouplayer";

// Steps of the own-keyword reader that the read-error message names.
enum {
	kStepFlag = 1,
	kStepGroupMask = 2,
	kStepLayerType = 3
};

static const float kDefaultCameraZ = 1.7321f;
static const float kSortTolerance = 1e-6f;

GroupLayer::~GroupLayer()
{
	DeleteSubLayers();
}

void
GroupLayer::DeleteSubLayers()
{
	for (int i = fLayers.Count() - 1; i >= 0; i--)
		delete static_cast<VanuLayer*>(fLayers.GetItem(i));
	// Both lists hold the same pointers, so neither may outlive the deletion.
	fLayers.Clear();
	fDrawOrder.Clear();
}

VanuLayer*
GroupLayer::SubLayerAt(int index) const
{
	// A bad index gives null in silence here, while Layer also reports a script error.
	if (index < 0 || index >= fLayers.Count())
		return nullptr;
	return static_cast<VanuLayer*>(fLayers.GetItem(index));
}

VanuLayer*
GroupLayer::Layer(int index) const
{
	if (index < 0 || index >= fLayers.Count()) {
		ReportScriptError("GroupLayer:Layer - out of range");
		return nullptr;
	}
	return static_cast<VanuLayer*>(fLayers.GetItem(index));
}

VanuLayer*
GroupLayer::LayerByDepth(int index) const
{
	// Positions are those of the last sort: with fDepthSort on, index 0 is the farthest sub-layer.
	if (index < 0 || index >= fDrawOrder.Count()) {
		ReportScriptError("GroupLayer:LayerByDepth - out of range");
		return nullptr;
	}
	return static_cast<VanuLayer*>(fDrawOrder.GetItem(index));
}

VanuLayer*
GroupLayer::LayerByName(const char* name) const
{
	if (name == nullptr)
		return nullptr;
	for (int i = 0; i < fLayers.Count(); i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(fLayers.GetItem(i));
		// Only direct sub-layers are compared, and of several with one name the first in fLayers
		// wins.
		if (layer->fName == name)
			return layer;
	}
	return nullptr;
}

int
GroupLayer::LayerID(const VanuLayer* layer) const
{
	return fLayers.IndexOf(const_cast<VanuLayer*>(layer));
}

bool
GroupLayer::AddLayer(VanuLayer* layer)
{
	if (layer == nullptr)
		return false;
	// From here the group owns the layer and deletes it in DeleteSubLayers, unless RemoveLayer
	// lets it go first.
	layer->SetDocument(fDoc);
	layer->SetParent(this);
	fLayers.Add(layer);
	FullDepthSort(nullptr);
	layer->SetCurFrame(fFrame);
	return true;
}

void
GroupLayer::RemoveLayer(VanuLayer* layer)
{
	int index = fLayers.IndexOf(layer);
	if (index < 0)
		return;
	fLayers.RemoveAt(index);
	// The layer is not deleted: it lives on without a parent, and the group no longer frees it.
	layer->SetParent(nullptr);
	if (fDoc != nullptr)
		fDoc->DropUndoSteps(layer);	// its steps would restore a layer no longer held
	FullDepthSort(nullptr);
}

void
GroupLayer::InsertLayer(VanuLayer* layer, VanuLayer* reference, bool after)
{
	if (layer == nullptr)
		return;
	layer->SetDocument(fDoc);
	// With the reference at index 1 the layer goes to 1, or to 2 when after is set. Without a
	// reference in the list the index is -1, which appends, or 0 with after set, which puts the
	// layer first.
	int index = reference != nullptr ? fLayers.IndexOf(reference) : -1;
	if (after)
		index++;
	fLayers.Insert(layer, index);	// an index outside the list appends
	layer->SetParent(this);
	FullDepthSort(nullptr);
}

void
GroupLayer::SetDepthSort(bool on)
{
	fDepthSort = on;
	// The refill from fLayers is what restores the list's own order when sorting is turned off.
	FullDepthSort(nullptr);
}

void
GroupLayer::SetDocument(VanuDoc* doc)
{
	fDoc = doc;
	for (int i = 0; i < fLayers.Count(); i++)
		static_cast<VanuLayer*>(fLayers.GetItem(i))->SetDocument(doc);
}

void
GroupLayer::SetCurFrame(int frame)
{
	VanuLayer::SetCurFrame(frame);
	// The script runs before the sub-layers move to the frame, so they are set after whatever it
	// changes in the group.
	RunLayerScript();
	SetLayersToFrame(fLayers, frame);
}

bool
GroupLayer::KeepsStateBetweenFrames() const
{
	// A draw order sorted by depth is state too: DepthSort starts from the order the last sort
	// left, and layers of equal depth keep it, so the result can depend on the frames shown
	// before.
	if (VanuLayer::KeepsStateBetweenFrames() || (fDepthSort && fLayers.Count() > 1))
		return true;
	for (int i = 0; i < fLayers.Count(); i++) {
		if (static_cast<const VanuLayer*>(fLayers.GetItem(i))->KeepsStateBetweenFrames())
			return true;
	}
	return false;
}

bool
GroupLayer::ContainsLayer(const VanuLayer* layer) const
{
	if (layer == nullptr)
		return false;
	for (int i = 0; i < fLayers.Count(); i++) {
		const VanuLayer* sub = static_cast<const VanuLayer*>(fLayers.GetItem(i));
		if (sub == layer || sub->ContainsLayer(layer))
			return true;
	}
	return false;
}

void
GroupLayer::KeepState(KeptState& state)
{
	VanuLayer::KeepState(state);
	// The draw order is kept beside fLayers because a fresh sort could arrange layers of equal
	// depth differently.
	state.PutLayers(fLayers, fDrawOrder);
}

bool
GroupLayer::TakeStateBack(KeptState& state)
{
	return VanuLayer::TakeStateBack(state) && state.TakeLayersBack(fLayers, fDrawOrder);
}

int
GroupLayer::AnimDuration()
{
	int duration = VanuLayer::AnimDuration();
	for (int i = 0; i < fLayers.Count(); i++) {
		int d = static_cast<VanuLayer*>(fLayers.GetItem(i))->AnimDuration();
		if (d > duration)
			duration = d;
	}
	return duration;
}

void
GroupLayer::FullDepthSort(VanuDoc* doc)
{
	// Null keeps the document of the last sort, so callers that pass none, such as AddLayer, still
	// sort for the same view.
	if (doc != nullptr)
		fSortDoc = doc;
	fDrawOrder.Clear();
	for (int i = 0; i < fLayers.Count(); i++)
		fDrawOrder.Add(fLayers.GetItem(i));
	DepthSort(fSortDoc);
}

// The eye and the viewing direction of the sort: the default camera without
// a document, else the document's outside view when it shows one, else its camera.
static void
SortEye(VanuDoc* doc, QE_Vector3& eye, QE_Vector3& direction)
{
	if (doc == nullptr) {
		eye.Set(0.0f, 0.0f, kDefaultCameraZ);
		direction.Set(0.0f, 0.0f, -1.0f);
		return;
	}
	float xAngle = 0.0f;
	float yAngle = 0.0f;
	float distance = 0.0f;
	QE_Vector3 target;
	if (doc->GetOutsideView(xAngle, yAngle, distance, target)) {
		// The eye circles the target: it is placed on the z axis, turned about the origin and only
		// then shifted. With both angles 0, distance 3 and target (1, 0, 0) it lies at (1, 0, 3)
		// and looks along (0, 0, -1).
		eye.Set(0.0f, 0.0f, distance);
		eye.Rotate(0, xAngle);
		eye.Rotate(1, yAngle);
		eye += target;
		direction = (target - eye).Norm();
		return;
	}
	eye = doc->fCameraTrack.value;
	QE_Vector2 panTilt = doc->fCameraPanTilt.value;
	direction.Set(0.0f, 0.0f, -1.0f);
	direction.Rotate(0, panTilt.x);
	direction.Rotate(1, panTilt.y);
	direction.NormMe();
}

void
GroupLayer::DepthSort(VanuDoc* doc)
{
	if (doc != nullptr)
		fSortDoc = doc;
	QE_Matrix full;
	GetFullTransform(fFrame, full, nullptr);
	SortDrawOrder(full);
}

// full is this layer's GetFullTransform at fFrame without a document; handing
// it down keeps sorting a deep tree from recomputing every parent chain.
void
GroupLayer::SortDrawOrder(const QE_Matrix& full)
{
	VanuDoc* doc = fSortDoc;
	QE_Vector3 eye;
	QE_Vector3 direction;
	SortEye(doc, eye, direction);
	int count = fDrawOrder.Count();
	if (count == 0)
		return;
	std::unique_ptr<float[]> keys(new (std::nothrow) float[count]);
	if (keys == nullptr)
		return;	// the order stays as it was
	for (int i = 0; i < count; i++) {
		VanuLayer* sub = static_cast<VanuLayer*>(fDrawOrder.GetItem(i));
		QE_Matrix m = full;	// the sub-layer's GetFullTransform at fFrame
		m.Multiply(sub->fParticleMatrix);
		QE_Matrix own;
		sub->GetLayerTransform(fFrame, own, nullptr);
		m.Multiply(own);
		// One point stands for the whole layer, its origin in the layer's plane, so size and tilt
		// do not affect the order.
		QE_Vector3 p(sub->Origin().x, sub->Origin().y, 0.0f);
		m.Transform(p);
		p -= eye;
		// The two keys can disagree. With the eye at (0, 0, 2) looking along (0, 0, -1), the point
		// (3, 0, 0) has depth 2 and distance about 3.6, while (0, 0, -1) has 3 for both: by depth
		// the second is farther, by distance the first.
		keys[i] = fDistanceSort ? p.Mag() : p.Dot(direction);
		int type = sub->LayerType();
		// The cast below is unchecked, so a type may be let through here only if its class derives
		// from GroupLayer.
		if (type != LT_GROUP && type != LT_BONE)
			continue;
		GroupLayer* group = static_cast<GroupLayer*>(sub);
		if (doc != nullptr)
			group->fSortDoc = doc;
		// The matrix m was computed for fFrame and serves a nested group only at that same frame;
		// at another one DepthSort computes the group's transform afresh.
		if (group->fFrame == fFrame)
			group->SortDrawOrder(m);
		else
			group->DepthSort(doc);
	}
	// Tested only after the loop, because nested groups have flags of their own and need sorting
	// even when this group does not.
	if (!fDepthSort)
		return;
	// Stable insertion sort, farther (larger) keys first.
	for (int start = 1; start < count; start++) {
		// Keys within kSortTolerance of each other are not swapped, so rounding does not make
		// layers at one depth change places. Each key moves with its layer: 1, 3, 2 becomes 3, 1,
		// 2 and then 3, 2, 1.
		for (int a = start; a > 0 && keys[a - 1] + kSortTolerance < keys[a]; a--) {
			void* layer = fDrawOrder.GetItem(a - 1);
			fDrawOrder.SetItem(a - 1, fDrawOrder.GetItem(a));
			fDrawOrder.SetItem(a, layer);
			float key = keys[a - 1];
			keys[a - 1] = keys[a];
			keys[a] = key;
		}
	}
}

// The file block.

bool
GroupLayer::IsGroupKeyword(const char* keyword)
{
	// Each word here needs its branch in ReadGroupValue, which otherwise fails the read at
	// kStepFlag.
	static const char* const kKeywords[] = {
		"expanded", "group_mask", "depth_sort", "distance_sort", "layer_type",
	};
	if (keyword == nullptr)
		return false;
	for (const char* own : kKeywords) {
		if (std::strcmp(own, keyword) == 0)
			return true;
	}
	return false;
}

bool
GroupLayer::IsOwnKeyword(const char* keyword) const
{
	return IsGroupKeyword(keyword);
}

bool
GroupLayer::ReadOwnValue(QE_Stream& stream, const char* keyword)
{
	return ReadGroupValue(stream, keyword, kSourceFile);
}

bool
GroupLayer::ReadGroupValue(QE_Stream& stream, const char* keyword, const char* sourceFile)
{
	if (std::strcmp(keyword, "layer_type") == 0)
		return ReadSubLayer(stream, sourceFile);
	if (std::strcmp(keyword, "group_mask") == 0)
		return stream.ReadInt(fGroupMask) || FailReadStep(stream, sourceFile, kStepGroupMask);
	bool* flag = nullptr;
	if (std::strcmp(keyword, "expanded") == 0)
		flag = &fExpanded;
	else if (std::strcmp(keyword, "depth_sort") == 0)
		flag = &fDepthSort;
	else if (std::strcmp(keyword, "distance_sort") == 0)
		flag = &fDistanceSort;
	if (flag == nullptr)
		return FailReadStep(stream, sourceFile, kStepFlag);
	return stream.ReadBool(*flag) || FailReadStep(stream, sourceFile, kStepFlag);
}

bool
GroupLayer::ReadSubLayer(QE_Stream& stream, const char* sourceFile)
{
	int32_t type = 0;
	if (!stream.ReadInt(type))
		return FailReadStep(stream, sourceFile, kStepLayerType);
	// Held here until its block has been read, so a failed read deletes the sub-layer and the
	// group never lists it.
	std::unique_ptr<VanuLayer> layer(CreateLayer(type));
	if (layer == nullptr)
		return FailReadStep(stream, sourceFile, kStepLayerType);
	// Counted as one level of nesting, so a file cannot nest without end.
	if (!ReadNestedBlock(stream, *layer))
		return false;	// the sub-layer's message stays the stream's error
	AdoptReadLayer(layer.release());
	return true;
}

// A sub-layer read from the block joins both lists unsorted; the block's
// reader sorts once at its end, so a large group reads in linear time.
void
GroupLayer::AdoptReadLayer(VanuLayer* layer)
{
	layer->SetDocument(fDoc);
	layer->SetParent(this);
	fLayers.Add(layer);
	fDrawOrder.Add(layer);
	layer->SetCurFrame(fFrame);
}

bool
GroupLayer::Read(QE_Stream& stream)
{
	ClearActions();
	// The sub-layers read replace the old ones instead of joining them.
	DeleteSubLayers();
	// The result is kept for later so that the sort also runs after a failed read, when the
	// sub-layers read up to then stay in the group.
	bool ok = VanuLayer::Read(stream);
	FullDepthSort(nullptr);	// the sub-layers joined unsorted
	return ok;
}

void
GroupLayer::WriteGroupFlags(QE_Stream& stream)
{
	WriteFlag(stream, "expanded", fExpanded);
	stream.WriteIndent();
	stream.WriteString("group_mask");
	stream.WriteSpace();
	stream.WriteInt(fGroupMask);
	stream.WriteNewline();
	WriteFlag(stream, "depth_sort", fDepthSort);
	WriteFlag(stream, "distance_sort", fDistanceSort);
}

void
GroupLayer::WriteSubLayers(QE_Stream& stream)
{
	stream.WriteNewline();
	WriteIndentedLine(stream, "### sub-layers");
	// Written in the order of fLayers, so depth sorting does not change the order in the file.
	for (int i = 0; i < fLayers.Count(); i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(fLayers.GetItem(i));
		stream.WriteIndent();
		stream.WriteString("layer_type");
		stream.WriteSpace();
		// The type precedes the block because ReadSubLayer must create the layer before it can
		// read its values.
		stream.WriteInt(layer->LayerType());
		stream.WriteNewline();
		layer->Write(stream);
	}
}

void
GroupLayer::WriteOwnValues(QE_Stream& stream)
{
	WriteIndentedLine(stream, "### group layer values");
	WriteGroupFlags(stream);
	WriteSubLayers(stream);
}
