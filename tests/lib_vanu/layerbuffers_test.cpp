// tests/lib_vanu/layerbuffers_test.cpp: the nested layers' off-screen buffers,
// one set per depth: reuse of the blocks, the budget and its refusal, and the
// failure note a render job fails its frame with.
#include "lib_vanu/layerbuffers.h"

#include <gtest/gtest.h>

#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"

namespace layerbuffers_test {

namespace {

const size_t kBlock = 10 * 10 * 4;	// a 10 x 10 buffer of 32 bits

TEST(LayerBuffers, EachDepthKeepsItsBlockForTheNextLayerDrawnThere)
{
	LayerBuffers buffers;
	QE_PixelBuffer* first = buffers.Enter();
	ASSERT_EQ(QE_OK, first->Allocate(10, 10, 32));
	uint8_t* pixels = first->Bitmap()->fData;
	QE_PixelBuffer* nested = buffers.Enter();
	EXPECT_NE(first, nested);
	ASSERT_EQ(QE_OK, nested->Allocate(10, 10, 32));
	EXPECT_EQ(2, buffers.Depth());
	EXPECT_EQ(2 * kBlock, buffers.HeldBytes());
	buffers.Leave();
	buffers.Leave();
	EXPECT_FALSE(first->IsValid());	// left: empty for the next layer
	EXPECT_EQ(2 * kBlock, buffers.HeldBytes());

	// The next layer at depth 0 gets the same buffer and block, without a new
	// allocation.
	size_t live = QE_PixelBuffer::LiveBytes();
	QE_PixelBuffer* sibling = buffers.Enter();
	EXPECT_EQ(first, sibling);
	ASSERT_EQ(QE_OK, sibling->Allocate(10, 10, 32));
	EXPECT_EQ(pixels, sibling->Bitmap()->fData);
	EXPECT_EQ(live, QE_PixelBuffer::LiveBytes());
	buffers.Leave();
	buffers.ReleaseAll();
	EXPECT_EQ(0u, buffers.HeldBytes());
	EXPECT_EQ(live - 2 * kBlock, QE_PixelBuffer::LiveBytes());
}

TEST(LayerBuffers, TheBudgetRefusesWhatDoesNotFit)
{
	LayerBuffers buffers;
	buffers.SetBudget(2 * kBlock + kBlock / 2);
	ASSERT_EQ(QE_OK, buffers.Enter()->Allocate(10, 10, 32));
	ASSERT_EQ(QE_OK, buffers.Enter()->Allocate(10, 10, 32));
	QE_PixelBuffer* third = buffers.Enter();
	EXPECT_EQ(QE_NO_MEMORY, third->Allocate(10, 10, 32));
	EXPECT_FALSE(third->IsValid());
	EXPECT_TRUE(buffers.Refused());
	EXPECT_EQ(2 * kBlock, buffers.HeldBytes());
	// A shape the buffer itself refuses is not the budget's refusal.
	buffers.ClearRefusal();
	EXPECT_EQ(QE_BAD_ARGUMENT, third->Allocate(0, 10, 32));
	EXPECT_FALSE(buffers.Refused());
	for (int i = 0; i < 3; i++)
		buffers.Leave();
}

TEST(LayerBuffers, BlocksNoLayerUsesMakeRoomBeforeARefusal)
{
	LayerBuffers buffers;
	buffers.SetBudget(2 * kBlock + kBlock / 2);
	ASSERT_EQ(QE_OK, buffers.Enter()->Allocate(10, 10, 32));
	ASSERT_EQ(QE_OK, buffers.Enter()->Allocate(10, 10, 32));
	buffers.Leave();
	// Depth 0 is still in use; the left depth 1 holds a block nobody needs.
	QE_PixelBuffer* mask = buffers.NextMask();
	EXPECT_EQ(QE_OK, mask->Allocate(20, 20, 8));	// as large as a 32-bit block
	EXPECT_EQ(2 * kBlock, buffers.HeldBytes());
	EXPECT_TRUE(mask->IsValid());
	EXPECT_FALSE(buffers.Refused());
	buffers.Leave();

	// The mask of depth 1 belongs to a group drawn at depth 0 or deeper: it
	// stays while a layer of depth 0 allocates.
	QE_PixelBuffer* layer = buffers.Enter();
	EXPECT_EQ(QE_NO_MEMORY, layer->Allocate(10, 16, 32));
	EXPECT_TRUE(mask->IsValid());
	buffers.Leave();
}

TEST(LayerBuffers, TheBudgetFollowsTheFrameAboveItsFloor)
{
	EXPECT_EQ(kLayerBufferBudgetFloor, LayerBufferBudget(64, 48));
	EXPECT_EQ(kLayerBufferBudgetFloor, LayerBufferBudget(0, 48));
	size_t work = size_t(4128) * 4128 * 4;	// 4000 x 4000 and the effects margin
	EXPECT_EQ(kLayerBufferBudgetFrames * work, LayerBufferBudget(4128, 4128));
	EXPECT_EQ(4 * LayerBufferBudget(4128, 4128), LayerBufferBudget(8256, 8256));
}

TEST(RenderFailure, TheFirstNoteStaysAndABudgetRefusalIsToldAsSuch)
{
	RenderSettings settings;
	InitRenderSettings(settings);
	EXPECT_FALSE(RenderFailed(&settings));
	NoteRenderFailure(&settings, "layer buffer", 300, 200);
	EXPECT_EQ(QE_String("out of memory for a 300 x 200 layer buffer"), settings.fFailure);
	NoteRenderFailure(&settings, "group mask", 1, 1);
	EXPECT_EQ(QE_String("out of memory for a 300 x 200 layer buffer"), settings.fFailure);
	EXPECT_TRUE(RenderFailed(&settings));

	LayerBuffers buffers;
	buffers.SetBudget(size_t(3) << 20);
	settings.fLayerBuffers = &buffers;
	settings.fFailure.Set("");
	LayerBufferScope scope(&settings);
	EXPECT_EQ(QE_NO_MEMORY, scope.Buffer().Allocate(1024, 1024, 32));
	NoteRenderFailure(&settings, "layer buffer", 1024, 1024);
	EXPECT_EQ(QE_String("its layers nest too deep for the 3 MB that this frame size allows"
		" their off-screen buffers"), settings.fFailure);
	NoteRenderFailure(nullptr, "layer buffer", 1, 1);	// nothing to note into
}

TEST(LayerBufferScope, WithoutBuffersInTheSettingsLendsOneOfItsOwn)
{
	RenderSettings settings;
	InitRenderSettings(settings);
	LayerBufferScope outer(&settings);
	LayerBufferScope inner(&settings);
	EXPECT_NE(&outer.Buffer(), &inner.Buffer());
	ASSERT_EQ(QE_OK, outer.Buffer().Allocate(2, 2, 32));
	EXPECT_FALSE(inner.Buffer().IsValid());
}

}	// namespace

}  // namespace layerbuffers_test
