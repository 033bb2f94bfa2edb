// lib_vanu/layerbuffers.h: LayerBuffers, the off-screen buffers of the layers
// that a render draws inside other layers (the sub-layers of groups and the
// particles' sub-layers), one set per nesting depth. A layer at depth d draws
// into the buffer of depth d while its own sub-layers use depth d + 1, so the
// buffers of one depth are reused by every layer drawn there, one after the
// other, in every frame. All blocks together stay within a budget that
// follows the frame's size; past it an allocation is refused, and the render
// fails the frame instead of drawing it without the buffer.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/qe_pixelbuffer.h"
#include "core/qe_string.h"

class LayerBuffers;
struct RenderSettings;

// The budget of the nested layers' off-screen buffers (their 32-bit layer
// buffers, the 8-bit group masks and the scratch copies of the layer
// effects), counted in 32-bit buffers of the size the layers draw at (the
// job's work buffer: the frame plus its margin on every side). It grows
// linearly with the frame's area: eight such buffers, 520 MB for a
// 4000 x 4000 frame with the effects margin. That allows eight nested
// off-screen layers at any frame size. Small frames get at least
// kLayerBufferBudgetFloor, and with it deeper nesting.
constexpr size_t kLayerBufferBudgetFrames = 8;
constexpr size_t kLayerBufferBudgetFloor = size_t(256) << 20;	// bytes

// The budget for layers drawn at width x height (32 bits per pixel).
size_t LayerBufferBudget(int width, int height);

// A buffer of one depth. Free hides the pixels and keeps the block for the
// next Allocate of the same shape; every block is charged to the owner's
// budget, and Allocate answers QE_NO_MEMORY when the budget has no room.
class PooledPixelBuffer : public QE_PixelBuffer {
public:
	explicit PooledPixelBuffer(LayerBuffers& owner) : fOwner(owner) {}
	~PooledPixelBuffer() override;

	int Allocate(int width, int height, int depth) override;
	void Free() override;
	// Gives the block back for real; the buffer is empty afterwards.
	void Release();
	size_t HeldBytes() const { return OwnedBytes(); }

private:
	LayerBuffers& fOwner;
};

class LayerBuffers {
public:
	LayerBuffers() = default;
	LayerBuffers(const LayerBuffers&) = delete;
	LayerBuffers& operator=(const LayerBuffers&) = delete;

	// Bytes all blocks together may hold. A smaller budget than what is held
	// gives back every block not in use.
	void SetBudget(size_t bytes);
	size_t Budget() const { return fBudget; }
	size_t HeldBytes() const { return fHeld; }
	// True once an allocation was refused for the budget since ClearRefusal.
	bool Refused() const { return fRefused; }
	void ClearRefusal() { fRefused = false; }
	// Gives back every block; only while no depth is entered.
	void ReleaseAll();

	// The number of depths entered now.
	int Depth() const { return fDepth; }
	// The layer buffer of the next depth, which becomes the current one
	// until Leave; it is empty or holds pixels of an earlier layer of that
	// depth (cleared by whoever draws).
	QE_PixelBuffer* Enter();
	// Leaves the current depth; its layer buffer becomes empty and keeps
	// its block.
	void Leave();
	// The 8-bit group mask of the next depth: the mask of a group whose
	// sub-layers are drawn at that depth.
	QE_PixelBuffer* NextMask();

private:
	friend class PooledPixelBuffer;

	struct Level {
		explicit Level(LayerBuffers& owner) : fLayer(owner), fMask(owner) {}
		PooledPixelBuffer fLayer;
		PooledPixelBuffer fMask;
	};

	Level& LevelAt(int depth);
	// Charges bytes to the budget, first giving back the blocks that no
	// depth in use needs; false (and refused) when they do not fit.
	bool Charge(size_t bytes, const PooledPixelBuffer* asking);
	void Uncharge(size_t bytes) { fHeld -= bytes; }
	void ReleaseIdle(const PooledPixelBuffer* keep);

	std::vector<std::unique_ptr<Level>> fLevels;
	int fDepth = 0;
	size_t fBudget = kLayerBufferBudgetFloor;
	size_t fHeld = 0;
	bool fRefused = false;
};

// Enters a depth of the settings' buffers for one nested layer and leaves it
// at the end of the scope. Without buffers in the settings (a render outside
// a render job) the scope lends a buffer of its own.
class LayerBufferScope {
public:
	explicit LayerBufferScope(RenderSettings* settings);
	~LayerBufferScope();
	LayerBufferScope(const LayerBufferScope&) = delete;
	LayerBufferScope& operator=(const LayerBufferScope&) = delete;

	QE_PixelBuffer& Buffer() { return *fBuffer; }

private:
	LayerBuffers* fBuffers;
	QE_PixelBuffer fOwn;
	QE_PixelBuffer* fBuffer;
};

// Notes that a buffer of a frame being rendered could not be had; the first
// note of a frame stays, and the render job fails the frame with it. A
// refusal of the settings' buffers for their budget is told as such.
void NoteRenderFailure(RenderSettings* settings, const char* what, int width, int height);
// True once the frame being rendered has failed: there is no point in
// drawing the rest of it.
bool RenderFailed(const RenderSettings* settings);
