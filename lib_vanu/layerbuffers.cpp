/*
 * Lends out off-screen pixel buffers by nesting depth and keeps their memory within a byte budget.
 * Enter hands out the layer buffer of the current depth and steps one deeper; Leave steps back and
 * hides that buffer, whose block stays charged for reuse. A pooled buffer's Allocate asks its
 * LayerBuffers for room through Charge, which may first take blocks back from idle buffers, and
 * Release returns the charge. A refusal is remembered, so that NoteRenderFailure can tell a full
 * budget from memory running out.
 */
#include "lib_vanu/layerbuffers.h"

#include <cstdio>

#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"

size_t
LayerBufferBudget(int width, int height)
{
	if (width <= 0 || height <= 0)
		return kLayerBufferBudgetFloor;
	// Widened before multiplying, so that large frames do not overflow int. 4000 x 4000 gives
	// 64,000,000 bytes, times 8 is 512,000,000 and above the floor; 1920 x 1080 gives 66,355,200
	// and gets the floor.
	size_t frame = size_t(width) * size_t(height) * 4;
	size_t budget = kLayerBufferBudgetFrames * frame;
	return budget > kLayerBufferBudgetFloor ? budget : kLayerBufferBudgetFloor;
}

// The bytes QE_PixelBuffer::Allocate takes for a shape; 0 for a shape it refuses.
static size_t
BlockBytes(int width, int height, int depth)
{
	int bytesPerPixel = depth == 8 ? 1 : (depth == 15 || depth == 16 ? 2 : (depth == 24 ? 3 : 4));
	if (width <= 0 || height <= 0 || (depth != 8 && depth != 15 && depth != 16 && depth != 24
			&& depth != 32))
		return 0;
	// Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits take 15 bytes, rounded up to
	// 16.
	size_t rowBytes = (size_t(width) * size_t(bytesPerPixel) + 3) & ~size_t(3);
	return rowBytes * size_t(height);
}

PooledPixelBuffer::~PooledPixelBuffer()
{
	Release();
}

int
PooledPixelBuffer::Allocate(int width, int height, int depth)
{
	// Free clears only fInfo.fData, so the shape fields still describe the kept block and can be
	// compared here.
	bool sameShape = fOwnedData != nullptr && width == fInfo.fWidth && height == fInfo.fHeight
		&& depth == fInfo.fDepth;
	if (sameShape) {
		fInfo.fData = fOwnedData;	// the kept block, pixels as the last user left them
		return QE_OK;
	}
	// The old block goes back first, so that it does not count against the room for the new one.
	Release();
	size_t bytes = BlockBytes(width, height, depth);
	if (bytes == 0)
		return QE_PixelBuffer::Allocate(width, height, depth);	// the refusal of a bad shape
	// Charged before allocating, so a refusal takes no memory. The amount must equal what
	// OwnedBytes reports later, because Release uncharges that figure.
	if (!fOwner.Charge(bytes, this))
		return QE_NO_MEMORY;
	int status = QE_PixelBuffer::Allocate(width, height, depth);
	if (status != QE_OK)
		fOwner.Uncharge(bytes);
	return status;
}

void
PooledPixelBuffer::Free()
{
	fInfo.fData = nullptr;
}

void
PooledPixelBuffer::Release()
{
	size_t bytes = OwnedBytes();
	QE_PixelBuffer::Free();
	fOwner.Uncharge(bytes);
}

void
LayerBuffers::SetBudget(size_t bytes)
{
	fBudget = bytes;
	if (fHeld > fBudget)
		ReleaseIdle(nullptr);
}

void
LayerBuffers::ReleaseAll()
{
	for (auto& level : fLevels) {
		level->fLayer.Release();
		level->fMask.Release();
	}
}

LayerBuffers::Level&
LayerBuffers::LevelAt(int depth)
{
	// Each level has its own heap block, so buffer pointers already handed out stay valid when the
	// vector grows.
	while (int(fLevels.size()) <= depth)
		fLevels.push_back(std::make_unique<Level>(*this));
	return *fLevels[size_t(depth)];
}

QE_PixelBuffer*
LayerBuffers::Enter()
{
	QE_PixelBuffer* buffer = &LevelAt(fDepth).fLayer;
	fDepth++;
	return buffer;
}

void
LayerBuffers::Leave()
{
	if (fDepth == 0)
		return;
	fDepth--;
	fLevels[size_t(fDepth)]->fLayer.Free();
}

QE_PixelBuffer*
LayerBuffers::NextMask()
{
	return &LevelAt(fDepth).fMask;
}

// Blocks that nothing can be using: the hidden layer buffers, and everything
// of the depths below the next one (a mask belongs to the depth its group's
// sub-layers enter, so the next depth's mask may be in use).
void
LayerBuffers::ReleaseIdle(const PooledPixelBuffer* keep)
{
	for (size_t i = 0; i < fLevels.size(); i++) {
		Level& level = *fLevels[i];
		if (&level.fLayer != keep && !level.fLayer.IsValid())
			level.fLayer.Release();
		// With fDepth 2, the masks of levels 0 to 2 stay and those from level 3 on are released.
		if (&level.fMask != keep && int(i) > fDepth)
			level.fMask.Release();
	}
}

bool
LayerBuffers::Charge(size_t bytes, const PooledPixelBuffer* asking)
{
	// The first test keeps fBudget - bytes from wrapping below zero, as both are unsigned. The
	// same check is repeated below because ReleaseIdle may have lowered fHeld.
	if (bytes > fBudget || fHeld > fBudget - bytes)
		ReleaseIdle(asking);
	if (bytes > fBudget || fHeld > fBudget - bytes) {
		fRefused = true;
		return false;
	}
	fHeld += bytes;
	return true;
}

// fBuffers must stay declared before fBuffer, whose initialiser reads it.
LayerBufferScope::LayerBufferScope(RenderSettings* settings)
	: fBuffers(settings != nullptr ? settings->fLayerBuffers : nullptr),
	fBuffer(fBuffers != nullptr ? fBuffers->Enter() : &fOwn)
{
}

LayerBufferScope::~LayerBufferScope()
{
	if (fBuffers != nullptr)
		fBuffers->Leave();
}

void
NoteRenderFailure(RenderSettings* settings, const char* what, int width, int height)
{
	if (settings == nullptr || !settings->fFailure.IsEmpty())
		return;
	char text[256];
	LayerBuffers* buffers = settings->fLayerBuffers;
	if (buffers != nullptr && buffers->Refused()) {
		size_t budget = buffers->Budget();
		char amount[32];
		// Below 1 MB the shift would print 0, so bytes are shown instead; 268,435,456 prints as
		// "256 MB".
		if (budget >= (size_t(1) << 20))
			snprintf(amount, sizeof(amount), "%zu MB", budget >> 20);
		else
			snprintf(amount, sizeof(amount), "%zu bytes", budget);
		snprintf(text, sizeof(text),
			"its layers nest too deep for the %s that this frame size allows their"
			" off-screen buffers", amount);
	} else if (width > 0 && height > 0) {
		snprintf(text, sizeof(text), "out of memory for a %d x %d %s", width, height, what);
	} else {
		snprintf(text, sizeof(text), "out of memory for a %s", what);
	}
	settings->fFailure.Set(text);
}

bool
RenderFailed(const RenderSettings* settings)
{
	return settings != nullptr && !settings->fFailure.IsEmpty();
}
