// lib_vanu/vanudoc_undo.cpp: the document's undo history. Each step holds one
// layer's block and the four camera channels, written into a memory stream at
// the current format version; undo and redo read that text back into the same
// layer object and keep the state they replaced for the opposite direction.
#include "lib_vanu/vanudoc.h"

#include <new>
#include <utility>

#include "core/qe_memorystream.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanulayer.h"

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
	return fUndoCount < DOC_UNDO_STEPS && fUndoStreams[fUndoCount] != nullptr
		&& fUndoLayers[fUndoCount] != nullptr;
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
	}
	fUndoStreams[DOC_UNDO_STEPS - 1] = oldest;	// kept for reuse
	fUndoLayers[DOC_UNDO_STEPS - 1] = nullptr;
	if (fUndoCount > 0)
		fUndoCount--;
}

int
VanuDoc::PrepUndo(VanuLayer* layer)
{
	if (layer == nullptr) {
		fUndoCount = 0;
		for (VanuLayer*& step : fUndoLayers)
			step = nullptr;	// the streams stay for reuse
		return 0;
	}
	if (fUndoCount == DOC_UNDO_STEPS)
		DropOldestUndoStep();
	int index = fUndoCount;
	if (fUndoStreams[index] == nullptr)
		fUndoStreams[index] = NewUndoStream();
	for (int i = index + 1; i < DOC_UNDO_STEPS; i++)
		fUndoLayers[i] = nullptr;	// the redo steps
	if (fUndoStreams[index] == nullptr) {
		fUndoLayers[index] = nullptr;
		return fUndoCount;	// no memory for the step: nothing recorded
	}
	fUndoLayers[index] = layer;
	WriteUndoState(*fUndoStreams[index], layer);
	return ++fUndoCount;
}

void
VanuDoc::Undo()
{
	if (fUndoCount == 0 || fUndoScratch == nullptr)
		return;
	int k = fUndoCount - 1;
	VanuLayer* layer = fUndoLayers[k];
	if (layer == nullptr || fUndoStreams[k] == nullptr)
		return;
	// Restoring the layer replaces its sub-layers, so steps that point into
	// it cannot be used afterwards.
	int older = -1;
	for (int i = k - 1; i >= 0 && older < 0; i--) {
		if (layer->ContainsLayer(fUndoLayers[i]))
			older = i;
	}
	int newer = -1;
	for (int j = k + 1; j < DOC_UNDO_STEPS && newer < 0; j++) {
		if (fUndoLayers[j] != nullptr && layer->ContainsLayer(fUndoLayers[j]))
			newer = j;
	}
	if (!RestoreStep(k, layer))
		return;	// the layer is as it was, and so is the history
	fUndoCount = k;
	fCurrentLayer = layer;
	SetDirty();
	DepthSort();
	if (newer >= 0) {
		for (int j = newer; j < DOC_UNDO_STEPS; j++)
			fUndoLayers[j] = nullptr;
	}
	if (older >= 0) {
		// A step cannot be undone once an older one is gone, so every step up
		// to the one inside the layer goes.
		for (int n = 0; n <= older; n++)
			DropOldestUndoStep();
	}
	RelinkStyles(nullptr);
}

void
VanuDoc::Redo()
{
	if (!CanRedo() || fUndoScratch == nullptr)
		return;
	int k = fUndoCount;
	VanuLayer* layer = fUndoLayers[k];
	if (!RestoreStep(k, layer))
		return;
	fUndoCount = k + 1;
	fCurrentLayer = layer;
	SetDirty();
	DepthSort();
	RelinkStyles(nullptr);
}

void
VanuDoc::DropUndoSteps(const VanuLayer* layer)
{
	if (layer == nullptr)
		return;
	// Steps that remain keep their order; the streams of dropped steps move
	// behind them for reuse. Recorded steps always form a prefix of the ring.
	VanuLayer* keptLayers[DOC_UNDO_STEPS] = {};
	QE_MemoryStream* keptStreams[DOC_UNDO_STEPS] = {};
	QE_MemoryStream* spare[DOC_UNDO_STEPS] = {};
	int kept = 0;
	int spares = 0;
	int count = fUndoCount;
	for (int i = 0; i < DOC_UNDO_STEPS; i++) {
		VanuLayer* step = fUndoLayers[i];
		bool drop = step != nullptr && (step == layer || layer->ContainsLayer(step));
		if (step != nullptr && !drop) {
			keptLayers[kept] = step;
			keptStreams[kept++] = fUndoStreams[i];
		} else {
			spare[spares++] = fUndoStreams[i];
			if (drop && i < fUndoCount)
				count--;
		}
	}
	for (int i = 0; i < DOC_UNDO_STEPS; i++) {
		fUndoLayers[i] = i < kept ? keptLayers[i] : nullptr;
		fUndoStreams[i] = i < kept ? keptStreams[i] : spare[i - kept];
	}
	fUndoCount = count;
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
