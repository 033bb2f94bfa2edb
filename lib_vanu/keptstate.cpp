/*
 * Keeps the state of a document's layers as one run of bytes and puts it back by reading them in
 * the order they were written, so every KeepState and its TakeStateBack must match value for
 * value. Layers running at a frame other than their parent's are also listed as clocks, which
 * Resume uses after setting the document's frame.
 */
#include "lib_vanu/keptstate.h"

#include <new>

#include "core/qe_memorystream.h"
#include "core/qe_ptrarray.h"
#include "core/qe_random.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

KeptState::KeptState(VanuDoc& doc)
	: fDoc(doc), fDocFrame(doc.CurFrame()), fRandom(RandomState())
{
	// Runs after fDocFrame is set, because PutFrame compares layers without a parent against it.
	fDoc.KeepState(*this);
}

bool
KeptState::PutBack()
{
	return PutBackFor(nullptr);
}

bool
KeptState::Resume()
{
	bool whole = PutBackFor(nullptr);
	fDoc.SetCurFrame(fDocFrame);
	// Set to the document's frame, a layer at its own clock was stepped there:
	// it goes back to its clock from what was kept, the outer clocks first.
	for (size_t i = 0; whole && i < fClocks.size(); i++) {
		whole = PutBackFor(fClocks[i].fLayer);
		if (whole)
			fClocks[i].fLayer->SetCurFrame(fClocks[i].fFrame);
	}
	// Seeded again, since setting the frames may have drawn random numbers.
	SeedRandom(fRandom);
	return whole;
}

bool
KeptState::PutBackFor(const VanuLayer* resumed)
{
	// Each pass reads from the first byte, so the same state can be put back repeatedly.
	fTaken = 0;
	fResumed = resumed;
	bool whole = fDoc.TakeStateBack(*this);
	fResumed = nullptr;
	SeedRandom(fRandom);
	return whole;
}

void
KeptState::PutStream(const QE_MemoryStream* stream)
{
	bool open = stream != nullptr && stream->IsOpen();
	// Two flags tell apart no stream, a closed one and an open one; size and bytes follow for an
	// open one.
	Put(stream != nullptr);
	Put(open);
	if (!open)
		return;
	int64_t size = stream->Size();
	Put(size);
	const unsigned char* bytes = reinterpret_cast<const unsigned char*>(stream->Data());
	fBytes.insert(fBytes.end(), bytes, bytes + size);
}

bool
KeptState::TakeStream(std::unique_ptr<QE_MemoryStream>& stream)
{
	bool present = false;
	bool open = false;
	if (!Take(present) || !Take(open))
		return false;
	if (!present) {
		stream.reset();
		return true;
	}
	if (stream == nullptr)
		stream.reset(new (std::nothrow) QE_MemoryStream);
	if (!open) {
		if (stream != nullptr)
			stream->Close();
		return true;
	}
	int64_t size = 0;
	// Checked before the bytes are used: the size must fit WriteBytes' 32-bit count and the bytes
	// still left.
	if (!Take(size) || size < 0 || size > INT32_MAX || fBytes.size() - fTaken < size_t(size))
		return false;
	const unsigned char* bytes = fBytes.data() + fTaken;
	// Advanced before the stream is opened, so that a failed open still leaves the next value at
	// the right place.
	fTaken += size_t(size);
	// Without memory for it the store starts over, as a particle's does then.
	if (stream == nullptr || stream->Open(size) != 0)
		return true;
	stream->WriteBytes(bytes, int32_t(size));
	stream->Rewind();
	return true;
}

void
KeptState::PutLayers(const QE_PtrArray& layers, const QE_PtrArray& drawOrder)
{
	Put(layers.Count());
	for (int i = 0; i < layers.Count(); i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(layers.GetItem(i));
		// The pointer goes ahead of the layer's state so that TakeLayersBack can detect a changed
		// list before reading that state.
		Put(layer);
		layer->KeepState(*this);
	}
	Put(drawOrder.Count());
	for (int i = 0; i < drawOrder.Count(); i++)
		Put(drawOrder.GetItem(i));
}

// On false, layers ahead of the mismatch have already taken their state back.
bool
KeptState::TakeLayersBack(const QE_PtrArray& layers, QE_PtrArray& drawOrder)
{
	int32_t count = 0;
	if (!Take(count) || count != layers.Count())
		return false;
	for (int i = 0; i < count; i++) {
		VanuLayer* kept = nullptr;
		VanuLayer* layer = static_cast<VanuLayer*>(layers.GetItem(i));
		// Only compared: a kept layer that left may be gone.
		if (!Take(kept) || kept != layer || !layer->TakeStateBack(*this))
			return false;
	}
	// The kept order holds the kept layers, which are the list's.
	if (!Take(count) || count != drawOrder.Count())
		return false;
	for (int i = 0; i < count; i++) {
		void* layer = nullptr;
		if (!Take(layer))
			return false;
		drawOrder.SetItem(i, layer);
	}
	return true;
}

void
KeptState::PutFrame(VanuLayer& layer, int frame)
{
	Put(frame);
	const VanuLayer* parent = layer.Parent();
	int outer = parent != nullptr ? parent->CurFrame() : fDocFrame;
	// With the document at frame 30, a top-level group at 12 is listed; its sub-layers at 12 are
	// not, as they agree with their parent.
	if (frame != outer)
		fClocks.push_back(Clock{&layer, frame});
}

bool
KeptState::Resumes(const VanuLayer& layer) const
{
	// Without a resumed layer this holds for every layer; otherwise for that layer and those
	// inside it at any depth.
	return fResumed == nullptr || fResumed == &layer || fResumed->ContainsLayer(&layer);
}
