#include "lib_vanu/vanudoc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "core/qe_bbox.h"
#include "core/qe_memorystream.h"
#include "core/qe_random.h"
#include "core/qe_scripthandles.h"
#include "core/regularfile.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/keptstate.h"
#include "lib_vanu/layerframewalk.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanulayer.h"

static const float kDefaultCameraZ = 1.7321f;	// sqrt 3: 60 degrees span two units
// A simulation draws some numbers from the thread's generator without seeding
// it (a particle's first start time), which drawing a frame draws from too:
// each frame a render steps through seeds it from the frame's number first.
static const uint32_t kStepSeedStride = 2654435761u;
static const uint32_t kStepSeedOffset = 11u;
static const float kQuarterPi = 0.7853982f;

VanuDoc::VanuDoc()
{
	ApplyDefaults();
	fUndoScratch = NewUndoStream();
}

VanuDoc::~VanuDoc()
{
	ScriptObjectDestroyed(this);
	for (int i = fStyles.Count() - 1; i >= 0; i--)
		delete static_cast<M_Style*>(fStyles.GetItem(i));
	for (int i = fLayers.Count() - 1; i >= 0; i--)
		delete static_cast<VanuLayer*>(fLayers.GetItem(i));
	for (int i = fKeptLayers.Count() - 1; i >= 0; i--)
		delete static_cast<VanuLayer*>(fKeptLayers.GetItem(i));
	for (QE_MemoryStream* stream : fUndoStreams)
		delete stream;
	delete fUndoScratch;
}

void
VanuDoc::ApplyDefaults()
{
	fCameraTrack.SetValue(0, QE_Vector3(0.0f, 0.0f, kDefaultCameraZ));
	fCameraZoom.SetValue(0, 1.0f);
	fCameraRoll.SetValue(0, 0.0f);
	fCameraPanTilt.SetValue(0, QE_Vector2(0.0f, 0.0f));
	fCameraTrack.SetWhen(0);
	fCameraZoom.SetWhen(0);
	fCameraRoll.SetWhen(0);
	fCameraPanTilt.SetWhen(0);
	fName.Set("Untitled.vanu");
}

void
VanuDoc::SetPath(const char* path)
{
	fPath = path;
	// Documents written on Windows name their folders with "\"; ours with "/".
	int cut = fPath.FindLast('\\');
	int slash = fPath.FindLast('/');
	if (slash > cut)
		cut = slash;
	fName = cut >= 0 ? fPath.Substring(cut + 1, fPath.Length()) : QE_String();
}

// Reports a frame held at or refused beyond the limit; true when it is within.
static bool
FrameWithinLimit(int frame, const char* report)
{
	if (DocFrameWithinLimit(frame))
		return true;
	ReportScriptError(report);
	return false;
}

static int
HeldFrame(int frame, const char* report)
{
	FrameWithinLimit(frame, report);
	return DocHeldFrame(frame);
}

void
VanuDoc::SetStartFrame(int frame)
{
	fStartFrame = HeldFrame(frame, "VanuDoc:SetStartFrame - frame beyond the limit, held there");
	fFileStartFrame = fStartFrame;	// a range set here is no longer the file's
}

void
VanuDoc::SetEndFrame(int frame)
{
	fEndFrame = HeldFrame(frame, "VanuDoc:SetEndFrame - frame beyond the limit, held there");
	fFileEndFrame = fEndFrame;
}

bool
VanuDoc::KeepsStateBetweenFrames() const
{
	if (fDepthSort && fLayers.Count() > 1)
		return true;
	for (int i = 0; i < fLayers.Count(); i++) {
		if (static_cast<const VanuLayer*>(fLayers.GetItem(i))->KeepsStateBetweenFrames())
			return true;
	}
	return false;
}

void
VanuDoc::StepToFrame(int frame, const RenderSettings& settings)
{
	if (fCurFrame == frame)
		return;
	if (!KeepsStateBetweenFrames()) {
		SetCurFrame(frame);
		return;
	}
	if (fCurFrame > frame) {
		if (frame < kReadFrame) {
			SetCurFrame(frame);
			return;
		}
		SetCurFrame(kReadFrame);
	}
	int firstDrawn = std::min(settings.fStartFrame, StartFrame());
	// 64 bits, so that a frame at the end of the int range ends the loop.
	for (int64_t f = fCurFrame; f < frame; f++) {
		if (f >= firstDrawn)
			StepLayersAsRendered(settings);
		SeedRandom(uint32_t(f + 1) * kStepSeedStride + kStepSeedOffset);
		SetCurFrame(int(f + 1));
	}
}

void
VanuDoc::StepLayersAsRendered(const RenderSettings& settings)
{
	for (int i = 0; i < fDrawOrder.Count(); i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(fDrawOrder.GetItem(i));
		if (layer->ShowsInRenders())
			layer->StepAsRendered(this, settings);
	}
}

void
VanuDoc::KeepState(KeptState& state)
{
	state.Put(fCurFrame);
	state.PutLayers(fLayers, fDrawOrder);
}

bool
VanuDoc::TakeStateBack(KeptState& state)
{
	return state.Take(fCurFrame) && state.TakeLayersBack(fLayers, fDrawOrder);
}

void
VanuDoc::SetCurFrame(int frame)
{
	if (!FrameWithinLimit(frame, "VanuDoc:SetCurFrame - frame beyond the limit"))
		return;
	fCurFrame = frame;
	fCameraTrack.SetWhen(frame);
	fCameraZoom.SetWhen(frame);
	fCameraRoll.SetWhen(frame);
	fCameraPanTilt.SetWhen(frame);
	for (int i = 0; i < fStyles.Count(); i++)
		static_cast<M_Style*>(fStyles.GetItem(i))->SetWhen(frame);
	SetLayersToFrame(fLayers, frame);
	DepthSort();
}

int
VanuDoc::AnimDuration()
{
	int duration = 0;
	for (int i = 0; i < fLayers.Count(); i++) {
		int d = static_cast<VanuLayer*>(fLayers.GetItem(i))->AnimDuration();
		if (d > duration)
			duration = d;
	}
	AnimChannel* camera[] = {&fCameraTrack, &fCameraZoom, &fCameraRoll, &fCameraPanTilt};
	for (AnimChannel* channel : camera) {
		if (channel->Duration() > duration)
			duration = channel->Duration();
	}
	return duration;
}

void
VanuDoc::ClearAnimation()
{
	for (int i = 0; i < fLayers.Count(); i++)
		static_cast<VanuLayer*>(fLayers.GetItem(i))->ClearAnimation(true);
	fCameraTrack.Clear();
	fCameraZoom.Clear();
	fCameraRoll.Clear();
	fCameraPanTilt.Clear();
}

void
VanuDoc::GetDimensions(int& width, int& height) const
{
	width = fWidth;
	height = fHeight;
}

void
VanuDoc::SetShape(int width, int height)
{
	// Both sizes stay at 1 or more: the aspect ratio and every pixel-to-
	// document conversion divide by them.
	fWidth = width < 1 ? 1 : width;
	fHeight = height < 1 ? 1 : height;
	fFileWidth = 0;	// a size chosen here is no longer the file's
	fFileHeight = 0;
}

int
VanuDoc::EndFrame()
{
	return fEndFrame > 0 ? fEndFrame : std::min(AnimDuration(), DOC_MAX_FRAME);
}

void
VanuDoc::SetDepthSort(bool on)
{
	fDepthSort = on;
	FullDepthSort();
}

bool
VanuDoc::GetDepthOfField(float& distance, float& range, float& blur) const
{
	distance = fFocusDistance;
	range = fFocusRange;
	blur = fMaxBlur;
	return fDepthOfField;
}

void
VanuDoc::SetDepthOfField(bool on, float distance, float range, float blur)
{
	fDepthOfField = on;
	fFocusDistance = distance;
	fFocusRange = range;
	fMaxBlur = blur;
}

// Only a regular file counts: opening a pipe named like the soundtrack would
// wait for a writer that never comes.
static bool
CanOpen(const QE_String& path)
{
	if (!IsRegularFile(path.CStr()))
		return false;
	FILE* file = fopen(path.CStr(), "rb");
	if (file == nullptr)
		return false;
	fclose(file);
	return true;
}

QE_Path
VanuDoc::Soundtrack(bool preferMp3) const
{
	if (!preferMp3)
		return fSoundtrack;
	QE_String stem = fSoundtrack.FindLast('.') >= 0 ? fSoundtrack.LeftOfLast('.') : QE_String();
	QE_String probe = stem + ".mp3";
	if (CanOpen(probe))
		return QE_Path(probe);
	probe = stem + ".MP3";
	if (CanOpen(probe))
		return QE_Path(probe);
	return fSoundtrack;
}

M_Style*
VanuDoc::Style(int index) const
{
	if (index < 0 || index >= fStyles.Count())
		return nullptr;
	return static_cast<M_Style*>(fStyles.GetItem(index));
}

M_Style*
VanuDoc::StyleByName(const char* name) const
{
	for (int i = 0; i < fStyles.Count() && name != nullptr; i++) {
		M_Style* style = static_cast<M_Style*>(fStyles.GetItem(i));
		if (style->fName == name)
			return style;
	}
	return nullptr;
}

void
VanuDoc::AddStyle(M_Style* style)
{
	if (style != nullptr)
		fStyles.Add(style);
}

VanuLayer*
VanuDoc::Layer(int index) const
{
	if (index < 0 || index >= fLayers.Count()) {
		ReportScriptError("VanuDoc:Layer - out of range");
		return nullptr;
	}
	return static_cast<VanuLayer*>(fLayers.GetItem(index));
}

VanuLayer*
VanuDoc::LayerByDepth(int index) const
{
	if (index < 0 || index >= fDrawOrder.Count()) {
		ReportScriptError("VanuDoc:LayerByDepth - out of range");
		return nullptr;
	}
	return static_cast<VanuLayer*>(fDrawOrder.GetItem(index));
}

VanuLayer*
VanuDoc::LayerByName(const char* name) const
{
	for (int i = 0; i < fLayers.Count(); i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(fLayers.GetItem(i));
		if (name != nullptr && layer->fName == name)
			return layer;
	}
	return nullptr;
}

int
VanuDoc::LayerID(const VanuLayer* layer) const
{
	return fLayers.IndexOf(const_cast<VanuLayer*>(layer));
}

bool
VanuDoc::AddLayer(VanuLayer* layer)
{
	if (layer == nullptr)
		return false;
	AppendLayer(layer);
	PlaceLastDrawn();
	return true;
}

// Joins the end of the list and of the drawing order, unsorted: reading
// sorts once when every layer is in.
void
VanuDoc::AppendLayer(VanuLayer* layer)
{
	layer->SetDocument(this);
	fLayers.Add(layer);
	fDrawOrder.Add(layer);
	layer->SetCurFrame(fCurFrame);
}

// The last layer of the drawing order moves to its place among the others,
// which are in order already; a group or bone layer sorts its own layers.
void
VanuDoc::PlaceLastDrawn()
{
	int count = fDrawOrder.Count();
	if (count == 0)
		return;
	VanuLayer* layer = static_cast<VanuLayer*>(fDrawOrder.GetItem(count - 1));
	int type = layer->LayerType();
	if (type == LT_GROUP || type == LT_BONE)
		static_cast<GroupLayer*>(layer)->DepthSort(this);
	if (!fDepthSort || count == 1)
		return;
	std::unique_ptr<float[]> keys(new (std::nothrow) float[count]);
	if (keys == nullptr)
		return;	// drawn last until the next sort
	QE_Vector3 eye;
	QE_Vector3 direction;
	SortView(eye, direction);
	for (int i = 0; i < count; i++)
		keys[i] = DepthKey(static_cast<VanuLayer*>(fDrawOrder.GetItem(i)), eye, direction);
	SortByKeys(keys.get(), count - 1);
}

void
VanuDoc::InsertLayer(VanuLayer* layer, VanuLayer* reference, bool after)
{
	if (layer == nullptr)
		return;
	layer->SetDocument(this);
	int index = fLayers.IndexOf(reference);
	if (after)
		index++;
	fLayers.Insert(layer, index);	// an index outside the list appends
	FullDepthSort();
}

void
VanuDoc::RemoveLayer(VanuLayer* layer)
{
	fLayers.Remove(layer);
	DropUndoSteps(layer);	// its steps would restore a layer the document no longer holds
	// The document no longer holds it, nor what a removed group holds.
	if (fCurrentLayer == layer || layer->ContainsLayer(fCurrentLayer))
		fCurrentLayer = nullptr;
	FullDepthSort();
}

void
VanuDoc::SetCurrentLayer(VanuLayer* layer)
{
	if (layer == nullptr)
		return;
	VanuLayer* old = fCurrentLayer;
	if (old == nullptr) {
		layer->ActivatePose(nullptr, true);
	} else {
		bool related = old->ContainsLayer(layer) || layer->ContainsLayer(old);
		if (!related || old->fCurrentAction != layer->fCurrentAction) {
			old->ActivatePose(nullptr, true);
			layer->ActivatePose(nullptr, true);
		}
	}
	fCurrentLayer = layer;
	layer->SetVisible(true);
}

void
VanuDoc::SelectOutsideView(const void* view)
{
	fOutsideOwner = view;
	for (int i = 0; i < kOutsideSlots; i++) {
		if (fSlotOwner[i] == view) {
			fSlot = i;
			return;
		}
	}
	int slot = -1;
	for (int i = 0; i < kOutsideSlots && slot < 0; i++) {
		if (fSlotOwner[i] == nullptr)
			slot = i;
	}
	if (slot < 0) {
		for (int i = 0; i < kOutsideSlots; i++)
			fSlotOwner[i] = nullptr;
		slot = 0;
	}
	fSlot = slot;
	fSlotOwner[slot] = view;
	fSlotOn[slot] = false;
}

void
VanuDoc::EnableOutsideView(bool on)
{
	if (!fAllow3D) {
		fSlotOn[fSlot] = false;
	} else {
		fSlotOn[fSlot] = on;
		if (on) {
			fSlotTarget[fSlot].Set(0.0f, 0.0f, 0.0f);
			fSlotXAngle[fSlot] = -kQuarterPi;
			fSlotYAngle[fSlot] = kQuarterPi;
			fSlotDistance[fSlot] = 5.0f;
			FrameScene();
		}
	}
	DepthSort();
}

// Aims the current slot at the box of the visible layers' origins, the world
// origin and the camera with its mirror image.
void
VanuDoc::FrameScene()
{
	QE_BBox box;
	box.MakeEmpty();
	for (int i = 0; i < fLayers.Count(); i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(fLayers.GetItem(i));
		if (!layer->IsVisible() || layer->IsImmuneToCamera())
			continue;
		QE_Matrix m;
		layer->GetFullTransform(fCurFrame, m, nullptr);
		QE_Vector3 origin(layer->Origin().x, layer->Origin().y, 0.0f);
		m.Transform(origin);
		box.Include(origin);
	}
	box.Include(QE_Vector3(0.0f, 0.0f, 0.0f));
	QE_Vector3 cam = fCameraTrack.GetValue(fCurFrame);
	box.Include(cam);
	box.Include(cam * -1.0f);
	fSlotTarget[fSlot] = (box.fMin + box.fMax) * 0.5f;
	fSlotDistance[fSlot] = (box.fMax - box.fMin).Mag() + 2.0f;
}

void
VanuDoc::SetOutsideView(float xAngle, float yAngle, float distance)
{
	fSlotXAngle[fSlot] = xAngle;
	fSlotYAngle[fSlot] = yAngle;
	fSlotDistance[fSlot] = distance;
}

bool
VanuDoc::GetOutsideView(float& xAngle, float& yAngle, float& distance,
	QE_Vector3& target) const
{
	xAngle = fSlotXAngle[fSlot];
	yAngle = fSlotYAngle[fSlot];
	distance = fSlotDistance[fSlot];
	target = fSlotTarget[fSlot];
	return fSlotOn[fSlot];
}

QE_Vector3
VanuDoc::OutsideViewEye() const
{
	QE_Vector3 eye(0.0f, 0.0f, fSlotDistance[fSlot]);
	eye.Rotate(0, fSlotXAngle[fSlot]);
	eye.Rotate(1, fSlotYAngle[fSlot]);
	return eye + fSlotTarget[fSlot];
}

void
VanuDoc::GetOutsideViewMatrix(QE_Matrix& m) const
{
	m.Identity();
	if (!fSlotOn[fSlot])
		return;
	m.Perspective(1.0471976f, 0.1f, 10000.0f, 1.0f);
	m.LookAt(OutsideViewEye(), fSlotTarget[fSlot]);
}

void
VanuDoc::FullDepthSort()
{
	fDrawOrder.Clear();
	for (int i = 0; i < fLayers.Count(); i++)
		fDrawOrder.Add(fLayers.GetItem(i));
	DepthSort();
}

float
VanuDoc::DepthKey(VanuLayer* layer, const QE_Vector3& eye, const QE_Vector3& direction)
{
	QE_Matrix m;
	layer->GetFullTransform(fCurFrame, m, nullptr);
	QE_Vector3 p(layer->Origin().x, layer->Origin().y, 0.0f);
	m.Transform(p);
	p -= eye;
	return fDistanceSort ? p.Mag() : p.Dot(direction);
}

// The eye and viewing direction of the sort: the outside view when the
// current slot shows one, else the camera.
void
VanuDoc::SortView(QE_Vector3& eye, QE_Vector3& direction) const
{
	if (fSlotOn[fSlot]) {
		eye = OutsideViewEye();
		direction = (fSlotTarget[fSlot] - eye).Norm();
		return;
	}
	eye = fCameraTrack.value;
	QE_Vector2 panTilt = fCameraPanTilt.value;
	direction.Set(0.0f, 0.0f, -1.0f);
	direction.Rotate(0, panTilt.x);
	direction.Rotate(1, panTilt.y);
	direction.NormMe();
}

void
VanuDoc::DepthSort()
{
	QE_Vector3 eye;
	QE_Vector3 direction;
	SortView(eye, direction);
	int count = fDrawOrder.Count();
	if (count == 0)
		return;
	float* keys = new (std::nothrow) float[count];
	if (keys == nullptr)
		return;	// the order stays as it was
	for (int i = 0; i < count; i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(fDrawOrder.GetItem(i));
		keys[i] = DepthKey(layer, eye, direction);
		// Group and bone layers sort their sub-layers whatever this flag says;
		// switch and particle layers keep their own order.
		int type = layer->LayerType();
		if (type == LT_GROUP || type == LT_BONE)
			static_cast<GroupLayer*>(layer)->DepthSort(this);
	}
	if (fDepthSort)
		SortByKeys(keys, 1);
	delete[] keys;
}

static bool
IsPinned(const QE_PtrArray& order, int index)
{
	return static_cast<VanuLayer*>(order.GetItem(index))->IsImmuneToCamera();
}

// Insertion sort, farther (larger) keys first; camera-immune layers keep their
// positions and the others move past them. Keys within 1e-6 keep their order.
// The layers before first are in order already.
void
VanuDoc::SortByKeys(float* keys, int first)
{
	for (int start = first < 1 ? 1 : first; start < fDrawOrder.Count(); start++) {
		if (IsPinned(fDrawOrder, start))
			continue;
		int a = start;
		while (a > 0) {
			int i = a - 1;
			while (i >= 0 && IsPinned(fDrawOrder, i))
				i--;
			if (i < 0 || !(keys[a] > keys[i] + 1e-6f))
				break;
			void* layer = fDrawOrder.GetItem(i);
			fDrawOrder.SetItem(i, fDrawOrder.GetItem(a));
			fDrawOrder.SetItem(a, layer);
			float key = keys[i];
			keys[i] = keys[a];
			keys[a] = key;
			a = i;
		}
	}
}
