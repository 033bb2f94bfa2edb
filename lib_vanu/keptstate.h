// lib_vanu/keptstate.h: KeptState, what a document carries from one frame to
// the next (each layer's frame, bone dynamics, particles, depth orders, the
// thread's random state), set aside so that drawing other frames can be
// undone: the motion blur draws earlier frames and then goes on from the
// state it found. Layer scripts' own variables are not kept.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

class QE_MemoryStream;
class QE_PtrArray;
class VanuDoc;
class VanuLayer;

class KeptState {
public:
	explicit KeptState(VanuDoc& doc);	// keeps the state the document is in
	KeptState(const KeptState&) = delete;
	KeptState& operator=(const KeptState&) = delete;

	// Puts the kept state back as far as the document still has the kept
	// layers; each layer's next SetCurFrame to the frame it was kept at then
	// gives it the pose it had, rather than one stepped again. False when
	// layers were added or removed meanwhile (a layer script's doing).
	bool PutBack();
	// Puts the state back and sets the document to its kept frame, and each
	// layer that was at another clock (a particle's sub-layer) to its own: the
	// document as it was kept, its layer scripts run once more.
	bool Resume();

	// The layers' KeepState and TakeStateBack, which take back what they put
	// in the order they put it. A take past what was put answers false.
	template <typename T>
	void Put(const T& value)
	{
		static_assert(std::is_trivially_copyable<T>::value, "kept bytewise");
		const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
		fBytes.insert(fBytes.end(), bytes, bytes + sizeof(T));
	}
	template <typename T>
	bool Take(T& value)
	{
		static_assert(std::is_trivially_copyable<T>::value, "kept bytewise");
		if (fBytes.size() - fTaken < sizeof(T))
			return false;
		std::memcpy(&value, fBytes.data() + fTaken, sizeof(T));
		fTaken += sizeof(T);
		return true;
	}
	// A stream's bytes, or that there is none or it is closed.
	void PutStream(const QE_MemoryStream* stream);
	bool TakeStream(std::unique_ptr<QE_MemoryStream>& stream);
	// A layer list and its drawing order, each layer with its own state. The
	// take answers false unless the list still holds the layers kept.
	void PutLayers(const QE_PtrArray& layers, const QE_PtrArray& drawOrder);
	bool TakeLayersBack(const QE_PtrArray& layers, QE_PtrArray& drawOrder);
	// Called by VanuLayer::KeepState with the layer's frame.
	void PutFrame(VanuLayer& layer, int frame);
	// Whether the put-back is for the layer's next SetCurFrame to resume from.
	bool Resumes(const VanuLayer& layer) const;

private:
	// A layer at a clock other than its parent's, and that clock.
	struct Clock {
		VanuLayer* fLayer;
		int fFrame;
	};

	bool PutBackFor(const VanuLayer* resumed);

	VanuDoc& fDoc;
	std::vector<unsigned char> fBytes;
	size_t fTaken = 0;
	std::vector<Clock> fClocks;	// outer ones first
	int fDocFrame = 0;
	uint32_t fRandom = 0;
	const VanuLayer* fResumed = nullptr;	// null: every layer
};
