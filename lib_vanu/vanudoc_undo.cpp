// lib_vanu/vanudoc_undo.cpp: the document's undo history. A layer step holds
// one layer's block and the four camera channels, written into a memory stream
// at the current format version; undo and redo read that text back into the
// same layer object and keep the state they replaced for the opposite
// direction. A place step holds where a layer was in the tree; undo and redo
// put it back there and keep where it was for the opposite direction. Layers
// that only a step can bring back stay here until no step needs them.
#include "lib_vanu/vanudoc.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

#include "core/qe_memorystream.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanulayer.h"

// The target holds the source's bytes alone afterwards; a target that cannot
// get the memory is left empty, so that its step does not read.
static void
CopyStream(QE_MemoryStream& source, QE_MemoryStream& target)
{
	if (target.Open(0) != 0)
		return;
	target.ClearError();
	target.SetVersion(kCurrentFileVersion);
	source.Rewind();
	char buffer[4096];
	for (;;) {
		int32_t count = source.ReadBytes(buffer, sizeof(buffer));
		if (count <= 0 || target.WriteBytes(buffer, count) != count)
			break;
	}
}

QE_MemoryStream*
VanuDoc::NewUndoStream()
{
	QE_MemoryStream* stream = new (std::nothrow) QE_MemoryStream;
	if (stream != nullptr && stream->Open(0) != 0) {
		delete stream;
		stream = nullptr;
	}
	return stream;
}

bool
VanuDoc::CanRedo() const
{
	if (fUndoCount >= DOC_UNDO_STEPS || fUndoLayers[fUndoCount] == nullptr)
		return false;
	return fUndoPlaces[fUndoCount].isPlace || fUndoStreams[fUndoCount] != nullptr;
}

// Rewinds the stream and writes the layer's block, then the camera channels.
// The rewound stream is not truncated: every reader stops at the end of its block.
void
VanuDoc::WriteUndoState(QE_MemoryStream& stream, VanuLayer* layer)
{
	stream.Rewind();
	stream.ClearError();
	stream.SetVersion(kCurrentFileVersion);
	layer->Write(stream);
	fCameraTrack.Write(stream, true);
	fCameraZoom.Write(stream, true);
	fCameraRoll.Write(stream, true);
	fCameraPanTilt.Write(stream, true);
}

// Reads a state written by WriteUndoState into the layer, which keeps playing
// its action when the restored block still has it.
bool
VanuDoc::ReadUndoState(QE_MemoryStream& stream, VanuLayer* layer)
{
	QE_String action(layer->CurrentPose());
	stream.Rewind();
	stream.ClearError();
	stream.SetVersion(kCurrentFileVersion);
	layer->SetCurFrame(0);
	bool ok = layer->Read(stream) && fCameraTrack.Read(stream) && fCameraZoom.Read(stream)
		&& fCameraRoll.Read(stream) && fCameraPanTilt.Read(stream);
	if (!action.IsEmpty())
		layer->ActivatePose(action.CStr(), false);
	fCameraTrack.SetWhen(fCurFrame);
	fCameraZoom.SetWhen(fCurFrame);
	fCameraRoll.SetWhen(fCurFrame);
	fCameraPanTilt.SetWhen(fCurFrame);
	layer->SetCurFrame(fCurFrame);
	return ok;
}

// Restores the layer from step's text, with the present state saved in the
// scratch stream first; the step then holds that present state. A step whose
// text no longer reads would leave the layer half-read, so the saved state is
// read back instead and the step stays as it was; false then.
bool
VanuDoc::RestoreStep(int step, VanuLayer* layer)
{
	WriteUndoState(*fUndoScratch, layer);
	if (!ReadUndoState(*fUndoStreams[step], layer)) {
		ReadUndoState(*fUndoScratch, layer);
		return false;
	}
	std::swap(fUndoStreams[step], fUndoScratch);
	return true;
}

void
VanuDoc::DropOldestUndoStep()
{
	QE_MemoryStream* oldest = fUndoStreams[0];
	for (int i = 1; i < DOC_UNDO_STEPS; i++) {
		fUndoStreams[i - 1] = fUndoStreams[i];
		fUndoLayers[i - 1] = fUndoLayers[i];
		fUndoPlaces[i - 1] = fUndoPlaces[i];
	}
	fUndoStreams[DOC_UNDO_STEPS - 1] = oldest;	// kept for reuse
	fUndoLayers[DOC_UNDO_STEPS - 1] = nullptr;
	fUndoPlaces[DOC_UNDO_STEPS - 1] = UndoPlace();
	fUndoPlaces[0].joined = false;	// what it went with is gone
	if (fUndoCount > 0)
		fUndoCount--;
}

// Whether the step restores the layer (itself counting only when asked) or a
// layer inside it, or puts a layer into one of those.
bool
VanuDoc::StepReaches(int step, const VanuLayer* layer, bool itself) const
{
	const VanuLayer* restored = fUndoLayers[step];
	if (restored == nullptr || layer == nullptr)
		return false;
	if ((itself && restored == layer) || layer->ContainsLayer(restored))
		return true;
	const UndoPlace& place = fUndoPlaces[step];
	const VanuLayer* parent = place.isPlace && place.inTree ? place.parent : nullptr;
	for (const VanuLayer* other : {parent, static_cast<const VanuLayer*>(place.keys)}) {
		if (other != nullptr && ((itself && other == layer) || layer->ContainsLayer(other)))
			return true;
	}
	return false;
}

// A kept layer goes once no step restores it, anything inside it, or puts a
// layer into it.
void
VanuDoc::DeleteUnneededLayers()
{
	for (int k = fKeptLayers.Count() - 1; k >= 0; k--) {
		VanuLayer* kept = static_cast<VanuLayer*>(fKeptLayers.GetItem(k));
		bool needed = false;
		for (int i = 0; i < DOC_UNDO_STEPS && !needed; i++)
			needed = StepReaches(i, kept, true);
		if (!needed) {
			fKeptLayers.RemoveAt(k);
			delete kept;
		}
	}
}

void
VanuDoc::KeepRemovedLayer(VanuLayer* layer)
{
	if (layer == nullptr || fKeptLayers.IndexOf(layer) >= 0)
		return;
	fKeptLayers.Add(layer);
	DeleteUnneededLayers();
}

void
VanuDoc::DetachLayer(VanuLayer* layer)
{
	if (layer == nullptr)
		return;
	fKeepUndoSteps = true;
	if (VanuLayer* parent = layer->Parent()) {
		static_cast<GroupLayer*>(parent)->RemoveLayer(layer);
		if (layer == fCurrentLayer || layer->ContainsLayer(fCurrentLayer))
			fCurrentLayer = nullptr;
	} else {
		RemoveLayer(layer);
	}
	fKeepUndoSteps = false;
}

int
VanuDoc::PrepLayerPlace(VanuLayer* layer, bool added)
{
	if (layer == nullptr)
		return fUndoCount;
	if (fUndoCount == DOC_UNDO_STEPS)
		DropOldestUndoStep();
	int index = fUndoCount;
	for (int i = index + 1; i < DOC_UNDO_STEPS; i++) {
		fUndoLayers[i] = nullptr;	// the redo steps
		fUndoPlaces[i] = UndoPlace();
	}
	UndoPlace place;
	place.isPlace = true;
	VanuLayer* parent = layer->Parent();
	if (!added && parent != nullptr) {
		place.inTree = true;
		place.parent = parent;
		place.index = static_cast<GroupLayer*>(parent)->LayerID(layer);
	} else if (!added) {
		place.index = fLayers.IndexOf(layer);
		place.inTree = place.index >= 0;
	}
	if (parent != nullptr && parent->LayerType() == LT_SWITCH) {
		if (fUndoStreams[index] == nullptr)
			fUndoStreams[index] = NewUndoStream();
		if (fUndoStreams[index] != nullptr) {
			place.keys = parent;
			WriteSwitchKeys(*fUndoStreams[index], parent);
		}
	}
	fUndoLayers[index] = layer;
	fUndoPlaces[index] = place;
	fUndoCount = index + 1;
	DeleteUnneededLayers();
	return fUndoCount;
}

void
VanuDoc::WriteSwitchKeys(QE_MemoryStream& stream, VanuLayer* switcher)
{
	stream.Rewind();
	stream.ClearError();
	stream.SetVersion(kCurrentFileVersion);
	static_cast<SwitchLayer*>(switcher)->fSwitchValues.Write(stream, true);
}

// The switch's keys from the step, those it had before kept in the step.
void
VanuDoc::SwapSwitchKeys(int step)
{
	VanuLayer* switcher = fUndoPlaces[step].keys;
	if (switcher == nullptr || fUndoStreams[step] == nullptr)
		return;
	WriteSwitchKeys(*fUndoScratch, switcher);
	QE_MemoryStream& stream = *fUndoStreams[step];
	stream.Rewind();
	stream.ClearError();
	stream.SetVersion(kCurrentFileVersion);
	AnimString& keys = static_cast<SwitchLayer*>(switcher)->fSwitchValues;
	keys.Clear();
	if (keys.Read(stream))
		std::swap(fUndoStreams[step], fUndoScratch);
	switcher->SetCurFrame(fCurFrame);
}

void
VanuDoc::JoinUndoSteps()
{
	if (fUndoCount >= 2)
		fUndoPlaces[fUndoCount - 1].joined = true;
}

// Puts the step's layer where the step says and records where it was, so
// that the same call goes the other way next time. A layer that leaves the
// tree stays among the kept layers, and the current layer becomes the one
// shown under its row, or its group.
bool
VanuDoc::SwapLayerPlace(int step)
{
	VanuLayer* layer = fUndoLayers[step];
	UndoPlace& there = fUndoPlaces[step];
	UndoPlace here;
	here.isPlace = true;
	here.joined = there.joined;
	here.keys = there.keys;
	GroupLayer* parent = static_cast<GroupLayer*>(layer->Parent());
	here.parent = parent;
	here.index = parent != nullptr ? parent->LayerID(layer) : fLayers.IndexOf(layer);
	here.inTree = here.index >= 0;
	if (here.inTree)
		DetachLayer(layer);
	else
		fKeptLayers.Remove(layer);

	if (there.inTree) {
		GroupLayer* group = static_cast<GroupLayer*>(there.parent);
		int count = group != nullptr ? group->CountLayers() : fLayers.Count();
		VanuLayer* before = nullptr;
		if (there.index >= 0 && there.index < count)
			before = group != nullptr ? group->Layer(there.index) : Layer(there.index);
		if (group != nullptr)
			group->InsertLayer(layer, before, false);	// no reference: appended
		else
			InsertLayer(layer, before, false);
		layer->SetCurFrame(fCurFrame);
		fCurrentLayer = layer;
	} else {
		fKeptLayers.Add(layer);
		int below = here.index > 0 ? here.index - 1 : 0;
		// Another layer that was current stays so.
		if (fCurrentLayer == nullptr && parent != nullptr)
			fCurrentLayer = parent->CountLayers() > 0 ? parent->Layer(below) : parent;
		else if (fCurrentLayer == nullptr)
			fCurrentLayer = fLayers.Count() > 0 ? Layer(below) : nullptr;
	}
	SwapSwitchKeys(step);
	for (VanuLayer* group : {static_cast<VanuLayer*>(parent), there.parent}) {
		if (group != nullptr && group->LayerType() == LT_PARTICLE) {
			group->SetCurFrame(0);	// its particles are laid out again
			group->SetCurFrame(fCurFrame);
		}
	}
	there = here;
	return true;
}

int
VanuDoc::PrepUndo(VanuLayer* layer)
{
	if (layer == nullptr) {
		fUndoCount = 0;
		for (VanuLayer*& step : fUndoLayers)
			step = nullptr;	// the streams stay for reuse
		for (UndoPlace& place : fUndoPlaces)
			place = UndoPlace();
		DeleteUnneededLayers();
		return 0;
	}
	return RecordLayerStep(layer, nullptr);
}

// A new step restoring the layer, holding the state given (its state now for
// null); the redo steps go.
int
VanuDoc::RecordLayerStep(VanuLayer* layer, QE_MemoryStream* state)
{
	if (fUndoCount == DOC_UNDO_STEPS)
		DropOldestUndoStep();
	int index = fUndoCount;
	if (fUndoStreams[index] == nullptr)
		fUndoStreams[index] = NewUndoStream();
	for (int i = index + 1; i < DOC_UNDO_STEPS; i++) {
		fUndoLayers[i] = nullptr;	// the redo steps
		fUndoPlaces[i] = UndoPlace();
	}
	fUndoPlaces[index] = UndoPlace();
	if (fUndoStreams[index] == nullptr) {
		fUndoLayers[index] = nullptr;
		DeleteUnneededLayers();
		return fUndoCount;	// no memory for the step: nothing recorded
	}
	fUndoLayers[index] = layer;
	if (state == nullptr)
		WriteUndoState(*fUndoStreams[index], layer);
	else
		CopyStream(*state, *fUndoStreams[index]);
	++fUndoCount;
	DeleteUnneededLayers();
	return fUndoCount;
}

void
VanuDoc::WriteLayerState(QE_MemoryStream& stream, VanuLayer* layer)
{
	if (layer != nullptr)
		WriteUndoState(stream, layer);
}

bool
VanuDoc::PrepUndoAfterChange(VanuLayer* layer, QE_MemoryStream& before)
{
	if (layer == nullptr)
		return false;
	std::unique_ptr<QE_MemoryStream> now(NewUndoStream());
	// An empty state was never written, and its step would never read back.
	if (now == nullptr || before.Size() == 0)
		return true;	// nothing to compare with: taken as changed, without a step
	WriteUndoState(*now, layer);
	if (before.HoldsSameBytesAs(*now))
		return false;
	RecordLayerStep(layer, &before);
	return true;
}

int
VanuDoc::PrepUndoFrom(VanuLayer* layer, QE_MemoryStream& before)
{
	// An empty step would never read back, and Undo would stop at it for good.
	if (layer == nullptr || before.Size() == 0)
		return fUndoCount;
	return RecordLayerStep(layer, &before);
}

void
VanuDoc::UndoOneStep()
{
	int k = fUndoCount - 1;
	VanuLayer* layer = fUndoLayers[k];
	if (layer == nullptr)
		return;
	if (fUndoPlaces[k].isPlace) {
		SwapLayerPlace(k);
		fUndoCount = k;
		SetDirty();
		return;
	}
	if (fUndoStreams[k] == nullptr)
		return;
	// Restoring the layer replaces its sub-layers, so steps that point into
	// it cannot be used afterwards.
	int older = -1;
	for (int i = k - 1; i >= 0 && older < 0; i--) {
		if (StepReaches(i, layer, false))
			older = i;
	}
	int newer = -1;
	for (int j = k + 1; j < DOC_UNDO_STEPS && newer < 0; j++) {
		if (StepReaches(j, layer, false))
			newer = j;
	}
	if (!RestoreStep(k, layer))
		return;	// the layer is as it was, and so is the history
	fUndoCount = k;
	fCurrentLayer = layer;
	SetDirty();
	DepthSort();
	if (newer >= 0) {
		for (int j = newer; j < DOC_UNDO_STEPS; j++) {
			fUndoLayers[j] = nullptr;
			fUndoPlaces[j] = UndoPlace();
		}
	}
	if (older >= 0) {
		// A step cannot be undone once an older one is gone, so every step up
		// to the one inside the layer goes.
		for (int n = 0; n <= older; n++)
			DropOldestUndoStep();
	}
	RelinkStyles(nullptr);
}

// One command: the step and the steps joined to it.
void
VanuDoc::Undo()
{
	if (fUndoScratch == nullptr)
		return;
	bool joined = true;
	while (joined && fUndoCount > 0) {
		int before = fUndoCount;
		joined = fUndoPlaces[fUndoCount - 1].joined;
		UndoOneStep();
		if (fUndoCount == before)
			break;	// the step could not be undone
	}
	DeleteUnneededLayers();
}

void
VanuDoc::RedoOneStep()
{
	int k = fUndoCount;
	VanuLayer* layer = fUndoLayers[k];
	if (fUndoPlaces[k].isPlace) {
		SwapLayerPlace(k);
	} else {
		if (!RestoreStep(k, layer))
			return;
		fCurrentLayer = layer;
		DepthSort();
		RelinkStyles(nullptr);
	}
	fUndoCount = k + 1;
	SetDirty();
}

void
VanuDoc::Redo()
{
	if (fUndoScratch == nullptr)
		return;
	bool first = true;
	while (CanRedo() && (first || fUndoPlaces[fUndoCount].joined)) {
		int before = fUndoCount;
		RedoOneStep();
		if (fUndoCount == before)
			break;
		first = false;
	}
}

void
VanuDoc::DropUndoSteps(const VanuLayer* layer)
{
	if (layer == nullptr || fKeepUndoSteps)
		return;
	// Steps that remain keep their order; the streams of dropped steps move
	// behind them for reuse. Recorded steps always form a prefix of the ring.
	VanuLayer* keptLayers[DOC_UNDO_STEPS] = {};
	QE_MemoryStream* keptStreams[DOC_UNDO_STEPS] = {};
	UndoPlace keptPlaces[DOC_UNDO_STEPS];
	QE_MemoryStream* spare[DOC_UNDO_STEPS] = {};
	int kept = 0;
	int spares = 0;
	int count = fUndoCount;
	bool dropped = false;
	for (int i = 0; i < DOC_UNDO_STEPS; i++) {
		VanuLayer* step = fUndoLayers[i];
		bool drop = StepReaches(i, layer, true);
		if (step != nullptr && !drop) {
			keptLayers[kept] = step;
			keptPlaces[kept] = fUndoPlaces[i];
			if (dropped)
				keptPlaces[kept].joined = false;	// what it went with is gone
			dropped = false;
			keptStreams[kept++] = fUndoStreams[i];
		} else {
			dropped = drop;
			spare[spares++] = fUndoStreams[i];
			if (drop && i < fUndoCount)
				count--;
		}
	}
	for (int i = 0; i < DOC_UNDO_STEPS; i++) {
		fUndoLayers[i] = i < kept ? keptLayers[i] : nullptr;
		fUndoPlaces[i] = i < kept ? keptPlaces[i] : UndoPlace();
		fUndoStreams[i] = i < kept ? keptStreams[i] : spare[i - kept];
	}
	fUndoCount = count;
	DeleteUnneededLayers();
}

void
VanuDoc::RelinkStyles(VanuLayer* layer)
{
	if (layer == nullptr) {
		for (int i = 0; i < fLayers.Count(); i++)
			RelinkStyles(static_cast<VanuLayer*>(fLayers.GetItem(i)));
		return;
	}
	for (int i = 0; i < layer->CountSubLayers(); i++) {
		if (VanuLayer* sub = layer->SubLayerAt(i))
			RelinkStyles(sub);
	}
	if (layer->LayerType() != LT_VECTOR)
		return;
	M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
	for (int s = 0; s < mesh.GetNumShapes(); s++) {
		M_Shape* shape = mesh.ShapeAt(s);
		shape->fFillStyle = shape->fFillStyleName.IsEmpty() ? nullptr
			: StyleByName(shape->fFillStyleName.CStr());
		shape->fLineStyle = shape->fLineStyleName.IsEmpty() ? nullptr
			: StyleByName(shape->fLineStyleName.CStr());
	}
}
