// tests/lib_vanu/particlelayer_test.cpp: the particle layer's simulation (frame
// 0, forward and backward steps, jumps, the birth draws and their seeds, the
// depth order), the evenly spaced previews, its section of the layer block
// with the bounds on counts and lifetimes, its channel row, and its drawing
// and rendering of sub-layers, on the window thread and on a worker.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_bitmapops.h"
#include "core/qe_filestream.h"
#include "core/qe_graphics.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "core/qe_thread.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/layer_text.h"
#include "tests/support/stream_helpers.h"
#include "tests/support/toolkit_fake.h"

namespace particlelayer_test {

namespace {

using Particle = ParticleLayer::Particle;

const float kPi = 3.14159265f;

// The documented generator, kept apart from the program's, so that the tests
// can say which draws a birth must use.
struct Lcg {
	explicit Lcg(uint32_t seed) : fState(seed) {}
	int Next()
	{
		fState = fState * 214013u + 2531011u;
		return int((fState >> 16) & 0x7FFF);
	}
	float Unit() { return float(Next()) / 32767.0f; }
	float Signed() { return 2.0f * Unit() - 1.0f; }

	uint32_t fState;
};

// A particle layer whose draws do not depend on the clock.
std::unique_ptr<ParticleLayer>
SeededLayer(int32_t seed)
{
	std::unique_ptr<ParticleLayer> layer(new ParticleLayer);
	layer->SetRandomSeed(seed);
	return layer;
}

::testing::AssertionResult
SameParticles(ParticleLayer& a, ParticleLayer& b, float tolerance)
{
	if (a.fNumParticles != b.fNumParticles)
		return ::testing::AssertionFailure() << "counts " << a.fNumParticles << " and "
			<< b.fNumParticles;
	for (int i = 0; i < a.fNumParticles; i++) {
		const Particle& p = a.fParticles[i];
		const Particle& q = b.fParticles[i];
		bool same = p.fAlive == q.fAlive && p.fAge == q.fAge && p.fTime == q.fTime
			&& p.fPreview == q.fPreview && p.fPeriod == q.fPeriod
			&& a.LayerID(p.fSubLayer) == b.LayerID(q.fSubLayer)
			&& std::fabs(p.fPos.x - q.fPos.x) <= tolerance
			&& std::fabs(p.fPos.y - q.fPos.y) <= tolerance
			&& std::fabs(p.fPos.z - q.fPos.z) <= tolerance
			&& std::fabs(p.fVelocity.x - q.fVelocity.x) <= tolerance
			&& std::fabs(p.fVelocity.y - q.fVelocity.y) <= tolerance;
		if (!same) {
			return ::testing::AssertionFailure() << "slot " << i << ": alive " << p.fAlive
				<< "/" << q.fAlive << " age " << p.fAge << "/" << q.fAge << " time "
				<< p.fTime << "/" << q.fTime << " pos (" << p.fPos.x << ", " << p.fPos.y
				<< ") / (" << q.fPos.x << ", " << q.fPos.y << ")";
		}
	}
	return ::testing::AssertionSuccess();
}

void
StepTo(ParticleLayer& layer, int from, int to)
{
	for (int f = from; f <= to; f++)
		layer.SetCurFrame(f);
}

// Where a sub-layer was shown: its frame, the particle matrix's translation
// and the drawing mode it was given.
struct Shown {
	int frame;
	float x;
	float y;
	float z;
	int mode;

	bool operator==(const Shown& o) const
	{
		return frame == o.frame && x == o.x && y == o.y && z == o.z && mode == o.mode;
	}
};

// A sub-layer that records every Draw and render item it is asked for.
class RecordingLayer : public VanuLayer {
public:
	void Draw(VanuDoc*, QE_Graphics* g, int& mode, VanuLayer*, RenderSettings*) override
	{
		fShown.push_back(Here(mode));
		QE_Vector2 screen;
		g->WorldToScreen(QE_Vector2(0.0f, 0.0f), screen);
		fScreen.push_back(screen);
		fTurn.push_back(QE_Vector2(fParticleMatrix.m[0], fParticleMatrix.m[1]));
	}
	int CountRenderItems() override { return 2; }
	void RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo* target, QE_BitmapInfo*, int item,
		RenderSettings* settings) override
	{
		if (item == 0)
			fShown.push_back(Here(-1));
		fTargets.push_back(target);
		fContexts.push_back(settings->fGraphics);
		if (fPaint)
			FillBitmap(target, rgb_color{255, 0, 0, 255});
	}

	std::vector<Shown> fShown;
	std::vector<QE_Vector2> fScreen;	// where the drawing context puts the origin
	std::vector<QE_Vector2> fTurn;		// cosine and sine of the particle matrix's turn
	std::vector<const QE_BitmapInfo*> fTargets;
	std::vector<const QE_Graphics*> fContexts;	// the settings' drawing context per item
	bool fPaint = false;	// render items fill their target with opaque red

private:
	Shown Here(int mode) const
	{
		return Shown{fFrame, fParticleMatrix.m[12], fParticleMatrix.m[13], fParticleMatrix.m[14],
			mode};
	}
};

// What the particles of the layer should show, in slot order.
std::vector<Shown>
ExpectedShown(ParticleLayer& layer, bool previewOnly, bool deadAlso, int mode)
{
	std::vector<Shown> shown;
	for (int m = 0; m < layer.fNumParticles; m++) {
		const Particle& p = layer.fParticles[m];
		if ((previewOnly && !p.fPreview) || (!deadAlso && !p.fAlive) || p.fSubLayer == nullptr)
			continue;
		shown.push_back(Shown{p.fTime, p.fPos.x, p.fPos.y, p.fPos.z, mode});
	}
	return shown;
}

}	// namespace

TEST(ParticleLayer, DefaultsAndANewLayerStartsFull)
{
	for (int32_t seed : {1, 77, 123456789, -5}) {
		std::unique_ptr<ParticleLayer> layer = SeededLayer(seed);
		EXPECT_EQ(LT_PARTICLE, layer->LayerType());
		EXPECT_EQ(100, layer->fNumParticles);
		EXPECT_EQ(20, layer->fPreviewParticles);
		EXPECT_EQ(24, layer->Lifetime());
		EXPECT_EQ(1, layer->CountRenderItems());
		ASSERT_GE(layer->fCapacity, 100);
		for (int m = 0; m < 100; m++) {
			const Particle& p = layer->fParticles[m];
			EXPECT_TRUE(p.fAlive) << "seed " << seed << " slot " << m;
			EXPECT_GE(p.fPeriod, 1);
			EXPECT_LE(p.fPeriod, 24);
			EXPECT_EQ(m < 20, p.fPreview);
			EXPECT_EQ(nullptr, p.fSubLayer);
		}
	}
}

// Settings under which stepping and jumping must agree for a still emitter.
struct JumpCase {
	const char* name;
	void (*configure)(ParticleLayer& layer);
};

class ParticleJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(ParticleJump, SteppingEqualsJumping)
{
	std::unique_ptr<ParticleLayer> stepped = SeededLayer(4242);
	std::unique_ptr<ParticleLayer> jumped = SeededLayer(4242);
	GetParam().configure(*stepped);
	GetParam().configure(*jumped);
	stepped->FinalizeSettings();
	jumped->FinalizeSettings();

	StepTo(*stepped, 1, 2);
	jumped->SetCurFrame(2);
	EXPECT_TRUE(SameParticles(*stepped, *jumped, 0.0f));

	StepTo(*stepped, 3, 60);
	jumped->SetCurFrame(60);
	EXPECT_TRUE(SameParticles(*stepped, *jumped, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Settings, ParticleJump, ::testing::Values(
	JumpCase{"Defaults", [](ParticleLayer&) {}},
	JumpCase{"Damped", [](ParticleLayer& l) { l.SetDamping(0.75f); }},
	JumpCase{"EvenlySpaced", [](ParticleLayer& l) { l.SetEvenlySpaced(true); }},
	JumpCase{"NeverDying", [](ParticleLayer& l) { l.SetLifetime(0); }},
	JumpCase{"NotStartedFull", [](ParticleLayer& l) { l.SetFullSpeedStart(false); }},
	JumpCase{"ActivationOffAt10", [](ParticleLayer& l) {
		l.RunningTrack().SetValue(10, false); }},
	JumpCase{"WithSubLayers", [](ParticleLayer& l) {
		for (int i = 0; i < 3; i++)
			l.AddLayer(new GroupLayer);
	}}),
	[](const ::testing::TestParamInfo<JumpCase>& info) { return info.param.name; });

TEST(ParticleLayer, BackwardStepsRetraceTheForwardRun)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(99);
	for (int i = 0; i < 3; i++)
		layer->AddLayer(new GroupLayer);
	layer->FinalizeSettings();
	StepTo(*layer, 1, 60);
	for (int f = 59; f >= 40; f--)
		layer->SetCurFrame(f);

	std::unique_ptr<ParticleLayer> fresh = SeededLayer(99);
	for (int i = 0; i < 3; i++)
		fresh->AddLayer(new GroupLayer);
	fresh->FinalizeSettings();
	StepTo(*fresh, 1, 40);
	EXPECT_TRUE(SameParticles(*layer, *fresh, 1e-4f));

	// A jump back that lands on frame 1 starts again from frame 0.
	layer->SetCurFrame(1);
	std::unique_ptr<ParticleLayer> atOne = SeededLayer(99);
	for (int i = 0; i < 3; i++)
		atOne->AddLayer(new GroupLayer);
	atOne->FinalizeSettings();
	atOne->SetCurFrame(1);
	EXPECT_TRUE(SameParticles(*layer, *atOne, 0.0f));
}

// The draws of a birth, in the documented order, from the documented seeds.
TEST(ParticleLayer, BirthDrawsComeFromTheSeededGenerator)
{
	ParticleLayer layer;
	layer.SetNumParticles(3, 3);
	layer.SetLifetime(10);
	layer.SetFullSpeedStart(false);
	layer.SetSourceDimensions(QE_Vector3(0.4f, 0.2f, 0.0f));
	layer.SetDirection(1.0f, 0.3f);
	layer.SetVelocity(2.0f, 0.5f);
	layer.SetRandomSeed(7);	// initialises frame 0
	for (int m = 0; m < 3; m++) {
		Lcg draws(uint32_t(7 * m * m));
		float r = 0.5f * draws.Unit();
		float a = 6.2831855f * draws.Unit();
		draws.Next();	// the depth draw; the region has no depth here
		float d = 1.0f + draws.Signed() * 0.3f;
		float speed = 2.0f + draws.Signed() * 0.5f;
		int period = draws.Next() % 10 + 1;
		const Particle& p = layer.fParticles[m];
		EXPECT_FLOAT_EQ(std::cos(a) * 0.4f * r, p.fStartPos.x) << m;
		EXPECT_FLOAT_EQ(std::sin(a) * 0.2f * r, p.fStartPos.y) << m;
		EXPECT_EQ(0.0f, p.fStartPos.z);
		EXPECT_FLOAT_EQ(std::cos(d) * speed, p.fStartVelocity.x) << m;
		EXPECT_FLOAT_EQ(std::sin(d) * speed, p.fStartVelocity.y) << m;
		EXPECT_EQ(period, p.fPeriod) << m;
		EXPECT_FALSE(p.fAlive);
	}
}

// Rebirths seed with seed x slot x frame modulo 2^32; a seed near the int
// limit makes the product wrap.
TEST(ParticleLayer, RebirthSeedWrapsInUnsignedArithmetic)
{
	const int32_t seed = 0x7FFFFFFF;
	ParticleLayer layer;
	layer.SetNumParticles(3, 3);
	layer.SetLifetime(1);	// every living particle is reborn at every frame
	layer.SetAcceleration(0.0f, 0.0f);
	layer.SetRandomSeed(seed);
	StepTo(layer, 1, 2);
	for (int slot = 1; slot < 3; slot++) {
		Lcg draws(uint32_t(seed) * uint32_t(slot) * 2u);
		float r = 0.5f * draws.Unit();
		float a = 6.2831855f * draws.Unit();
		draws.Next();
		float d = kPi / 2.0f + draws.Signed() * 0.17453294f;
		float speed = 2.0f + draws.Signed() * 0.5f;
		const Particle& p = layer.fParticles[slot];
		ASSERT_TRUE(p.fAlive);
		EXPECT_EQ(1, p.fAge);
		float vx = std::cos(d) * speed;
		float vy = std::sin(d) * speed;
		EXPECT_FLOAT_EQ(std::cos(a) * 0.1f * r + vx / 24.0f, p.fPos.x) << slot;
		EXPECT_FLOAT_EQ(std::sin(a) * 0.1f * r + vy / 24.0f, p.fPos.y) << slot;
	}
}

// One particle going along +x at 2 units per second under the default
// acceleration of 4 downwards; frame 0 holds one pre-rolled step.
struct MotionCase {
	float fps;			// of the document, 0 for none
	float damping;
	float xAt2;
	float yAt2;
};

class ParticleMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(ParticleMotion, FollowsVelocityDampingAndAcceleration)
{
	const MotionCase& c = GetParam();
	VanuDoc doc;
	ParticleLayer layer;
	if (c.fps > 0.0f) {
		doc.SetFps(c.fps);
		layer.SetDocument(&doc);
	}
	layer.SetNumParticles(1, 1);
	layer.SetLifetime(0);
	layer.SetSourceDimensions(QE_Vector3(0.0f, 0.0f, 0.0f));
	layer.SetDirection(0.0f, 0.0f);
	layer.SetVelocity(2.0f, 0.0f);
	layer.SetDamping(c.damping);
	layer.FinalizeSettings();
	StepTo(layer, 1, 2);
	EXPECT_FLOAT_EQ(c.fps > 0.0f ? c.fps : 24.0f, layer.fFps);
	EXPECT_NEAR(c.xAt2, layer.fParticles[0].fPos.x, 1e-6f);
	EXPECT_NEAR(c.yAt2, layer.fParticles[0].fPos.y, 1e-6f);
	EXPECT_EQ(3, layer.fParticles[0].fAge);
}

INSTANTIATE_TEST_SUITE_P(Rates, ParticleMotion, ::testing::Values(
	MotionCase{0.0f, 0.0f, 0.25f, -0.0208333f},
	MotionCase{12.0f, 0.0f, 0.5f, -0.0833333f},
	MotionCase{0.0f, 0.5f, 0.2448278f, -0.0206887f}));

TEST(ParticleLayer, LifetimeZeroParticlesNeverDie)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(5);
	layer->SetLifetime(0);
	layer->FinalizeSettings();
	for (int f = 0; f <= 50; f++) {
		layer->SetCurFrame(f);
		for (int m = 0; m < 100; m++) {
			ASSERT_TRUE(layer->fParticles[m].fAlive) << f;
			ASSERT_EQ(f + 1, layer->fParticles[m].fAge) << f;
		}
	}
}

TEST(ParticleLayer, ActivationOffLetsTheLivingFinish)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(31);
	layer->RunningTrack().SetValue(30, false);
	layer->FinalizeSettings();
	StepTo(*layer, 1, 29);
	std::vector<int> lastFrame(100);
	for (int m = 0; m < 100; m++) {
		ASSERT_TRUE(layer->fParticles[m].fAlive);
		lastFrame[size_t(m)] = 29 + 24 - layer->fParticles[m].fAge;
	}
	for (int f = 30; f <= 60; f++) {
		layer->SetCurFrame(f);
		for (int m = 0; m < 100; m++) {
			EXPECT_EQ(f <= lastFrame[size_t(m)], layer->fParticles[m].fAlive)
				<< "frame " << f << " slot " << m;
		}
	}
}

// The records move only when the source region has depth, then farthest
// from the eye first.
TEST(ParticleLayer, DepthOrdersTheRecords)
{
	std::unique_ptr<ParticleLayer> flat = SeededLayer(8);
	std::vector<const QE_MemoryStream*> identity;
	for (int m = 0; m < 100; m++)
		identity.push_back(flat->fParticles[m].fDynamics.get());
	for (int f = 1; f <= 10; f++) {
		flat->SetCurFrame(f);
		for (int m = 0; m < 100; m++)
			ASSERT_EQ(identity[size_t(m)], flat->fParticles[m].fDynamics.get());
	}

	std::unique_ptr<ParticleLayer> deep = SeededLayer(8);
	deep->SetSourceDimensions(QE_Vector3(0.1f, 0.1f, 0.5f));
	deep->FinalizeSettings();
	int moved = 0;
	for (int f = 0; f <= 5; f++) {
		deep->SetCurFrame(f);
		for (int m = 1; m < 100; m++) {
			auto distance = [&](int i) {
				const QE_Vector3& p = deep->fParticles[i].fPos;
				return p.x * p.x + p.y * p.y + (p.z - 1.7321f) * (p.z - 1.7321f);
			};
			ASSERT_GE(distance(m - 1) + 1e-6f, distance(m)) << "frame " << f;
		}
	}
	for (int m = 0; m < 100; m++)
		moved += deep->fParticles[m].fDynamics.get() != identity[size_t(m)];
	EXPECT_GT(moved, 0);
}

// Evenly spaced previews trade flags with the slot at i x spacing, so slots
// that already trade away their flag are skipped.
struct PreviewCase {
	int32_t count;
	int32_t preview;
	std::vector<int> slots;
};

class ParticlePreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(ParticlePreview, EvenlySpacedSlots)
{
	const PreviewCase& c = GetParam();
	std::unique_ptr<ParticleLayer> layer = SeededLayer(3);
	layer->SetEvenlySpaced(true);
	layer->SetNumParticles(c.count, c.preview);
	layer->FinalizeSettings();
	std::vector<int> previewed;
	for (int m = 0; m < c.count; m++) {
		if (layer->fParticles[m].fPreview)
			previewed.push_back(m);
	}
	EXPECT_EQ(c.slots, previewed);
}

INSTANTIATE_TEST_SUITE_P(Counts, ParticlePreview, ::testing::Values(
	PreviewCase{100, 20, {0, 1, 2, 3, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85,
		90, 95}},
	PreviewCase{10, 4, {0, 1, 5, 8}},
	PreviewCase{10, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
	PreviewCase{10, 0, {}}));

TEST(ParticleLayer, EvenlySpacedPeriods)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(3);
	layer->SetEvenlySpaced(true);
	layer->FinalizeSettings();
	for (int m = 0; m < 100; m++)
		EXPECT_EQ(m % 24 + 1, layer->fParticles[m].fPeriod) << m;

	layer->SetNumParticles(10, 4);	// lifetime 24 is not below the count any more
	layer->FinalizeSettings();
	const int periods[10] = {1, 3, 5, 8, 10, 13, 15, 17, 20, 22};
	for (int m = 0; m < 10; m++)
		EXPECT_EQ(periods[m], layer->fParticles[m].fPeriod) << m;
}

TEST(ParticleLayer, SetNumParticlesHoldsTheCounts)
{
	ParticleLayer layer;
	int32_t count = 0;
	int32_t preview = 0;
	layer.SetNumParticles(200, 300);
	layer.GetNumParticles(count, preview);
	EXPECT_EQ(200, count);
	EXPECT_EQ(200, preview);
	EXPECT_GE(layer.fCapacity, 200);
	// The new records have no period yet: setting a frame before the next
	// initialisation must not divide by it.
	layer.SetCurFrame(1);
	EXPECT_FALSE(layer.fParticles[150].fAlive);
	layer.FinalizeSettings();
	EXPECT_TRUE(layer.fParticles[150].fAlive);

	layer.SetNumParticles(-3, 5);
	layer.GetNumParticles(count, preview);
	EXPECT_EQ(0, count);
	EXPECT_EQ(0, preview);
	layer.SetNumParticles(5000000, 5000000);
	layer.GetNumParticles(count, preview);
	EXPECT_EQ(ParticleLayer::kMaxParticles, count);
	EXPECT_EQ(ParticleLayer::kMaxParticles, preview);
}

TEST(ParticleLayer, ChannelRows)
{
	ToolkitFake toolkit;
	VanuDoc doc;
	ParticleLayer layer;
	EXPECT_EQ(19, layer.CountChannels());
	ChannelInfo info;
	layer.GetChannelInfo(0, info);
	EXPECT_EQ(10050, info.fID);
	EXPECT_STREQ("Particles On/Off", info.fName.CStr());
	EXPECT_EQ(1, info.fSubChannels);
	EXPECT_TRUE(info.fGapAfter);
	EXPECT_TRUE(info.fGroupFlag);
	EXPECT_TRUE(info.fBoolFlag);
	EXPECT_NE(nullptr, info.fIcon);
	EXPECT_EQ(&layer.fActivation, layer.Channel(0, 3, nullptr));

	ChannelInfo first;
	layer.GetChannelInfo(1, first);
	EXPECT_EQ(10000, first.fID);
	EXPECT_EQ(&layer.fTranslation, layer.Channel(1, 0, nullptr));
	ChannelInfo last;
	layer.GetChannelInfo(18, last);
	EXPECT_EQ(10063, last.fID);
	EXPECT_EQ(&doc.fCameraPanTilt, layer.Channel(18, 0, &doc));
	EXPECT_EQ(nullptr, layer.Channel(19, 0, &doc));
	ChannelInfo outside;
	layer.GetChannelInfo(19, outside);
	EXPECT_EQ(0, outside.fID);
}

TEST(ParticleLayer, DurationCountsActivationButNotSubLayers)
{
	ParticleLayer layer;
	EXPECT_EQ(0, layer.AnimDuration());
	GroupLayer* sub = new GroupLayer;
	sub->fTranslation.SetValue(100, QE_Vector3(1.0f, 0.0f, 0.0f));
	layer.AddLayer(sub);
	EXPECT_EQ(0, layer.AnimDuration());
	layer.RunningTrack().SetValue(40, false);
	EXPECT_EQ(40, layer.AnimDuration());
}

TEST(ParticleLayer, WritesItsSection)
{
	ParticleLayer layer;
	layer.SetNumParticles(40, 10);
	layer.SetLifetime(12);
	layer.SetOrientation(false);
	layer.SetFreeFloating(false);
	layer.SetEvenlySpaced(true);
	layer.SetRandomStartTime(true);
	layer.SetSourceDimensions(QE_Vector3(0.5f, 0.25f, 0.125f));
	layer.SetDirection(1.0f, 0.5f);
	layer.SetVelocity(3.0f, 1.0f);
	layer.SetDamping(0.25f);
	layer.SetAcceleration(2.0f, 8.0f);
	layer.SetFullSpeedStart(false);
	layer.SetRandomSeed(-77);
	GroupLayer* sub = new GroupLayer;
	sub->SetName("spark");
	layer.AddLayer(sub);
	std::string text = WrittenLayer(layer);
	std::string section = "\n\t### particle layer values\n\texpanded false\n"
		"\tnum_particles 40\n\tpreview_particles 10\n\tparticle_lifetime 12\n\tseed -77\n"
		"\torient_particles false\n\tfree_floating false\n\tevenly_spaced true\n"
		"\trandom_start_time true\n\tsource_shape 0.5 0.25 0.125\n\tstart_dir 1\n"
		"\tstart_spread 0.5\n\tvelocity 3\n\tvelocity_spread 1\n\tdamping 0.25\n"
		"\taccel_angle 2\n\taccel_rate 8\n\tstart_full false\n\tparticle_activation\n";
	size_t at = text.find(section);
	ASSERT_NE(std::string::npos, at) << text;
	EXPECT_LT(text.find("### generic layer values"), at);
	size_t subLayers = text.find("\n\n\t### sub-layers\n\tlayer_type 3\n\t{\n", at);
	EXPECT_NE(std::string::npos, subLayers) << text;
	EXPECT_GT(text.find("group_mask"), subLayers);	// only the sub-group's own
	EXPECT_EQ("}\n", text.substr(text.size() - 2));
}

TEST(ParticleLayer, ReadsBackWhatItWrote)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(2024);
	layer->SetNumParticles(60, 12);
	layer->SetLifetime(18);
	layer->SetEvenlySpaced(true);
	layer->SetSourceDimensions(QE_Vector3(0.3f, 0.2f, 0.0f));
	layer->SetDirection(0.5f, 0.25f);
	layer->SetDamping(0.5f);
	layer->SetAcceleration(1.0f, 3.0f);
	layer->RunningTrack().SetValue(20, false);
	layer->Expand(true);
	for (const char* name : {"leaf", "petal"}) {
		GroupLayer* sub = new GroupLayer;
		sub->SetName(name);
		layer->AddLayer(sub);
	}
	layer->FinalizeSettings();
	std::string text = WrittenLayer(*layer);

	ParticleLayer copy;
	std::string error;
	ASSERT_TRUE(ReadLayerText(copy, text, &error)) << error.c_str();
	EXPECT_FALSE(copy.fReading);
	EXPECT_EQ(text, WrittenLayer(copy));
	EXPECT_EQ(2024, copy.RandomSeed());
	EXPECT_EQ(2, copy.CountLayers());
	EXPECT_TRUE(copy.IsExpanded());
	EXPECT_FALSE(copy.RunningTrack().GetValue(25));
	EXPECT_TRUE(SameParticles(*layer, copy, 0.0f));
	StepTo(*layer, 1, 30);
	StepTo(copy, 1, 30);
	EXPECT_TRUE(SameParticles(*layer, copy, 0.0f));
}

// Counts and lifetimes from a file are held to their bounds before anything
// is allocated or pre-rolled.
struct ClampCase {
	const char* values;
	int32_t count;
	int32_t preview;
	int32_t lifetime;
};

class ParticleClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ParticleClamp, HoldsFileValues)
{
	const ClampCase& c = GetParam();
	ParticleLayer layer;
	std::string error;
	ASSERT_TRUE(ReadLayerText(layer, std::string("{\n") + c.values + "\n}\n", &error))
		<< error.c_str();
	int32_t count = -1;
	int32_t preview = -1;
	layer.GetNumParticles(count, preview);
	EXPECT_EQ(c.count, count);
	EXPECT_EQ(c.preview, preview);
	EXPECT_EQ(c.lifetime, layer.Lifetime());
	EXPECT_GE(layer.fCapacity, count);
	for (int m = 0; m < count; m++)
		ASSERT_TRUE(layer.fParticles[m].fAlive) << m;	// the pre-roll ran to its end
	layer.SetCurFrame(3);
	EXPECT_EQ(3, layer.CurFrame());
}

INSTANTIATE_TEST_SUITE_P(Values, ParticleClamp, ::testing::Values(
	ClampCase{"num_particles -5", 0, 0, 24},
	ClampCase{"num_particles 2147483647 preview_particles 2147483647 particle_lifetime 1",
		100000, 100000, 1},
	ClampCase{"num_particles 3 preview_particles -8", 3, 0, 24},
	ClampCase{"num_particles 50 preview_particles 80", 50, 50, 24},
	ClampCase{"num_particles 3 particle_lifetime 2147483647", 3, 3, 10000},
	ClampCase{"num_particles 3 particle_lifetime -2147483648", 3, 3, -10000},
	ClampCase{"seed -2147483648 num_particles 7", 7, 7, 24}));

TEST(ParticleLayer, RefusesGroupKeywordsAndBadValues)
{
	const char* refused[] = {"group_mask 1", "depth_sort true", "distance_sort false"};
	for (const char* values : refused) {
		ParticleLayer layer;
		std::string error;
		EXPECT_FALSE(ReadLayerText(layer, std::string("{\n") + values + "\n}\n", &error));
		std::string keyword(values, std::strchr(values, ' '));
		EXPECT_EQ("Unknown keyword: " + keyword + " at line 2", error);
	}

	ParticleLayer layer;
	std::string error;
	EXPECT_FALSE(ReadLayerText(layer, "{\nnum_particles many\n}\n", &error));
	EXPECT_NE(std::string::npos, error.find("lib_vanu\\particlelayer, line"))
		<< error.c_str();
	EXPECT_FALSE(layer.fReading);
	layer.SetCurFrame(4);
	EXPECT_EQ(4, layer.CurFrame());
}

TEST(ParticleLayer, ForgetsASubLayerThatLeaves)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(12);
	GroupLayer* only = new GroupLayer;
	layer->AddLayer(only);
	layer->FinalizeSettings();
	for (int m = 0; m < 100; m++)
		ASSERT_EQ(only, layer->fParticles[m].fSubLayer);
	layer->RemoveLayer(only);
	delete only;
	for (int m = 0; m < 100; m++)
		EXPECT_EQ(nullptr, layer->fParticles[m].fSubLayer);
	StepTo(*layer, 1, 30);	// rebirths find no sub-layer
	for (int m = 0; m < 100; m++)
		EXPECT_EQ(nullptr, layer->fParticles[m].fSubLayer);
}

TEST(ParticleLayer, DrawsThePreviewedParticlesAtTheirPlaceAndTime)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(17);
	layer->SetRandomStartTime(true);
	layer->SetSourceDimensions(QE_Vector3(0.2f, 0.2f, 0.4f));
	RecordingLayer* sub = new RecordingLayer;
	layer->AddLayer(sub);
	layer->FinalizeSettings();
	StepTo(*layer, 1, 10);
	QE_Graphics g;
	int mode = 4;
	sub->fShown.clear();
	layer->Draw(nullptr, &g, mode, nullptr, nullptr);
	EXPECT_EQ(4, mode);
	std::vector<Shown> expected = ExpectedShown(*layer, true, false, 4);
	EXPECT_EQ(20u, expected.size());
	EXPECT_EQ(expected, sub->fShown);

	// At frame 0 the previews are shown even before they are born.
	std::unique_ptr<ParticleLayer> empty = SeededLayer(17);
	RecordingLayer* late = new RecordingLayer;
	empty->AddLayer(late);
	empty->SetFullSpeedStart(false);
	empty->FinalizeSettings();
	late->fShown.clear();
	empty->Draw(nullptr, &g, mode, nullptr, nullptr);
	EXPECT_EQ(20u, late->fShown.size());
	empty->SetCurFrame(1);
	late->fShown.clear();
	empty->Draw(nullptr, &g, mode, nullptr, nullptr);
	EXPECT_EQ(ExpectedShown(*empty, true, false, 4).size(), late->fShown.size());
	EXPECT_LT(late->fShown.size(), 20u);
}

// An onion skin of the current particle layer shows its particles as an
// onion skin of another frame; the caller's mode comes back unchanged.
TEST(ParticleLayer, OnionSkinOfTheCurrentLayer)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(47);
	RecordingLayer* sub = new RecordingLayer;
	layer->AddLayer(sub);
	layer->FinalizeSettings();
	QE_Graphics g;
	int mode = 9;
	sub->fShown.clear();
	layer->Draw(nullptr, &g, mode, layer.get(), nullptr);
	EXPECT_EQ(9, mode);
	ASSERT_EQ(20u, sub->fShown.size());
	EXPECT_EQ(8, sub->fShown[0].mode);

	mode = 9;	// the onion skin of another current layer stays as it is
	sub->fShown.clear();
	layer->Draw(nullptr, &g, mode, nullptr, nullptr);
	ASSERT_EQ(20u, sub->fShown.size());
	EXPECT_EQ(9, sub->fShown[0].mode);
}

// Free-floating particles keep the emitter transform of their birth and take
// on half the emitter's velocity; the others move with the emitter.
TEST(ParticleLayer, FreeFloatingParticlesLeaveTheEmitterBehind)
{
	for (bool floating : {true, false}) {
		ParticleLayer layer;
		layer.SetNumParticles(2, 2);
		layer.SetLifetime(0);
		layer.SetSourceDimensions(QE_Vector3(0.0f, 0.0f, 0.0f));
		layer.SetVelocity(0.0f, 0.0f);
		layer.SetAcceleration(0.0f, 0.0f);
		layer.SetFreeFloating(floating);
		layer.fTranslation.SetValue(3, QE_Vector3(0.5f, 0.0f, 0.0f));
		RecordingLayer* sub = new RecordingLayer;
		layer.AddLayer(sub);
		layer.SetRandomSeed(9);
		StepTo(layer, 1, 3);
		QE_PixelBuffer output;
		ASSERT_EQ(QE_OK, output.Allocate(64, 64, 32));
		QE_Graphics g;
		ASSERT_EQ(QE_OK, g.SetBitmap(output.Bitmap()));
		g.SetViewMode(2);
		g.BeginDraw();
		int mode = 4;
		sub->fScreen.clear();
		layer.Draw(nullptr, &g, mode, nullptr, nullptr);
		ASSERT_EQ(2u, sub->fScreen.size());
		// Born at frame 0 where the emitter stood at x 0, never reborn.
		EXPECT_NEAR(floating ? 0.0f : 0.5f, sub->fScreen[0].x, 1e-5f);
		EXPECT_NEAR(0.0f, sub->fScreen[0].y, 1e-5f);
	}

	// Reborn at every frame: the birth matrix and inherited velocity follow
	// the emitter, which moves by 0.2 between frames 1 and 2.
	ParticleLayer layer;
	layer.SetNumParticles(1, 1);
	layer.SetLifetime(1);
	layer.SetSourceDimensions(QE_Vector3(0.0f, 0.0f, 0.0f));
	layer.SetVelocity(0.0f, 0.0f);
	layer.SetAcceleration(0.0f, 0.0f);
	layer.fTranslation.SetValue(1, QE_Vector3(0.1f, 0.0f, 0.0f));
	layer.fTranslation.SetValue(2, QE_Vector3(0.3f, 0.0f, 0.0f));
	layer.SetRandomSeed(9);
	StepTo(layer, 1, 2);
	const Particle& p = layer.fParticles[0];
	EXPECT_FLOAT_EQ(0.3f, p.fBirthMatrix.m[12]);
	EXPECT_NEAR(0.2f * 24.0f * 0.5f, p.fVelocity.x, 1e-4f);
	EXPECT_NEAR(0.1f, p.fPos.x, 1e-5f);	// one step at that velocity
}

// Oriented particles turn so that their y axis points along their motion.
TEST(ParticleLayer, OrientedParticlesTurnAlongTheirMotion)
{
	for (bool orient : {true, false}) {
		ParticleLayer layer;
		layer.SetNumParticles(1, 1);
		layer.SetDirection(0.0f, 0.0f);	// along +x
		layer.SetAcceleration(0.0f, 0.0f);
		layer.SetOrientation(orient);
		RecordingLayer* sub = new RecordingLayer;
		layer.AddLayer(sub);
		layer.FinalizeSettings();
		QE_Graphics g;
		int mode = 4;
		layer.Draw(nullptr, &g, mode, nullptr, nullptr);
		ASSERT_EQ(1u, sub->fTurn.size());
		EXPECT_NEAR(orient ? 0.0f : 1.0f, sub->fTurn[0].x, 1e-6f);
		EXPECT_NEAR(orient ? -1.0f : 0.0f, sub->fTurn[0].y, 1e-6f);	// a turn of -90 degrees
	}
}

// Which sub-layers the editor shows: render-only ones in output modes, edit-only
// ones only outside them, none whose visibility is off at the particle's time.
struct ShowCase {
	bool renderOnly;
	bool editOnly;
	bool hiddenByChannel;
	int mode;
	bool shown;
};

class ParticleShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ParticleShow, FollowsTheSubLayerFlags)
{
	const ShowCase& c = GetParam();
	std::unique_ptr<ParticleLayer> layer = SeededLayer(23);
	RecordingLayer* sub = new RecordingLayer;
	sub->SetRenderOnly(c.renderOnly);
	sub->SetEditOnly(c.editOnly);
	if (c.hiddenByChannel)
		sub->fVisibility.SetValue(0, false);
	layer->AddLayer(sub);
	layer->FinalizeSettings();
	QE_Graphics g;
	int mode = c.mode;
	sub->fShown.clear();
	layer->Draw(nullptr, &g, mode, nullptr, nullptr);
	EXPECT_EQ(c.shown ? 20u : 0u, sub->fShown.size());
}

INSTANTIATE_TEST_SUITE_P(Flags, ParticleShow, ::testing::Values(
	ShowCase{false, false, false, 0, true},
	ShowCase{true, false, false, 0, false},
	ShowCase{true, false, false, 4, true},
	ShowCase{false, true, false, 3, true},
	ShowCase{false, true, false, 4, false},
	ShowCase{false, true, false, 5, false},
	ShowCase{false, false, true, 0, false}));

TEST(ParticleLayer, OverlayPassReachesOnlyTheCurrentSubLayer)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(29);
	RecordingLayer* first = new RecordingLayer;
	RecordingLayer* second = new RecordingLayer;
	layer->AddLayer(first);
	layer->AddLayer(second);
	QE_Graphics g;
	int mode = 2;
	first->fShown.clear();
	second->fShown.clear();
	layer->Draw(nullptr, &g, mode, second, nullptr);
	EXPECT_TRUE(first->fShown.empty());
	ASSERT_EQ(1u, second->fShown.size());
	EXPECT_EQ(2, second->fShown[0].mode);

	second->fShown.clear();
	layer->Draw(nullptr, &g, mode, layer.get(), nullptr);	// only the layer's own marks
	EXPECT_TRUE(second->fShown.empty());
	EXPECT_EQ(2, mode);
}

// Each particle keeps the bone dynamics of its own instance of a bone
// sub-layer; starting again at frame 0 forgets them.
TEST(ParticleLayer, KeepsBoneDynamicsPerParticle)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(61);
	layer->AddLayer(new BoneLayer);
	layer->FinalizeSettings();
	StepTo(*layer, 1, 5);
	QE_Graphics g;
	int mode = 4;
	layer->Draw(nullptr, &g, mode, nullptr, nullptr);
	for (int m = 0; m < 100; m++) {
		const Particle& p = layer->fParticles[m];
		ASSERT_NE(nullptr, p.fDynamics);
		EXPECT_EQ(p.fPreview, p.fDynamics->IsOpen()) << m;
	}
	layer->SetCurFrame(0);
	for (int m = 0; m < 100; m++)
		EXPECT_FALSE(layer->fParticles[m].fDynamics->IsOpen()) << m;
}

// The sub-layer being edited is drawn once, as a plain group member at the
// layer's frame, instead of the particles.
TEST(ParticleLayer, DrawsTheCurrentSubLayerAlone)
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(37);
	RecordingLayer* first = new RecordingLayer;
	RecordingLayer* edited = new RecordingLayer;
	layer->AddLayer(first);
	layer->AddLayer(edited);
	layer->FinalizeSettings();
	StepTo(*layer, 1, 7);
	QE_Graphics g;
	int mode = 0;
	first->fShown.clear();
	edited->fShown.clear();
	layer->Draw(nullptr, &g, mode, edited, nullptr);
	EXPECT_TRUE(first->fShown.empty());
	ASSERT_EQ(1u, edited->fShown.size());
	EXPECT_TRUE((Shown{7, 0.0f, 0.0f, 0.0f, 1} == edited->fShown[0]));
	EXPECT_EQ(3, mode);	// layers after the current one are drawn above it

	GroupLayer* holder = new GroupLayer;	// the edited layer may sit deeper down
	RecordingLayer* inner = new RecordingLayer;
	holder->AddLayer(inner);
	layer->AddLayer(holder);
	mode = 0;
	first->fShown.clear();
	layer->Draw(nullptr, &g, mode, inner, nullptr);
	EXPECT_TRUE(first->fShown.empty());
}

// A sub-layer with effects renders each particle into an off-screen buffer,
// without the drawing context, and is composited by its opacity.
TEST(ParticleLayer, RendersThroughTheSubLayersOwnBuffer)
{
	VanuDoc doc;
	std::unique_ptr<ParticleLayer> layer = SeededLayer(43);
	layer->SetNumParticles(1, 1);
	RecordingLayer* sub = new RecordingLayer;
	sub->fPaint = true;
	sub->fAlpha.SetValue(0, 0.5f);
	layer->AddLayer(sub);
	layer->SetDocument(&doc);
	layer->FinalizeSettings();
	QE_PixelBuffer output;
	ASSERT_EQ(QE_OK, output.Allocate(8, 8, 32));
	FillBitmap(output.Bitmap(), rgb_color{0, 0, 0, 0});
	QE_Graphics g;
	ASSERT_EQ(QE_OK, g.SetBitmap(output.Bitmap()));
	QE_Graphics context;
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fGraphics = &context;
	layer->RenderItem(&doc, &g, output.Bitmap(), nullptr, 0, &settings);
	ASSERT_EQ(2u, sub->fTargets.size());
	EXPECT_NE(output.Bitmap(), sub->fTargets[0]);
	EXPECT_EQ(nullptr, sub->fContexts[0]);
	EXPECT_EQ(&context, settings.fGraphics);
	rgb_color pixel = g.GetPixel(3, 3);
	EXPECT_GT(pixel.r, 100);	// red, half covered
	EXPECT_EQ(0, pixel.g);
	EXPECT_NEAR(128, pixel.a, 1);

	// Without effects the items go straight into the output, with the context.
	sub->fAlpha.SetValue(0, 1.0f);
	sub->SetCurFrame(sub->CurFrame());
	sub->fTargets.clear();
	sub->fContexts.clear();
	layer->RenderItem(&doc, &g, output.Bitmap(), nullptr, 0, &settings);
	ASSERT_EQ(2u, sub->fTargets.size());
	EXPECT_EQ(output.Bitmap(), sub->fTargets[0]);
	EXPECT_EQ(&context, sub->fContexts[0]);
}

// Any pixel of the object colour within a pixel of (x, y).
bool
ObjectColourNear(QE_Graphics& g, int x, int y)
{
	rgb_color obj = VanuPreferences().fColObj;
	for (int dy = -1; dy <= 1; dy++) {
		for (int dx = -1; dx <= 1; dx++) {
			rgb_color c = g.GetPixel(x + dx, y + dy);
			if (c.r == obj.r && c.g == obj.g && c.b == obj.b)
				return true;
		}
	}
	return false;
}

// The current particle layer outlines its source region in the overlay pass.
TEST(ParticleLayer, OverlayOutlinesTheSourceRegion)
{
	for (bool curves : {true, false}) {
		ParticleLayer layer;
		layer.ShowConstructionCurves(curves);
		layer.SetSourceDimensions(QE_Vector3(1.0f, 0.5f, 0.0f));
		QE_PixelBuffer output;
		ASSERT_EQ(QE_OK, output.Allocate(64, 64, 32));
		QE_Graphics g;
		ASSERT_EQ(QE_OK, g.SetBitmap(output.Bitmap()));
		g.Clear(255, 255, 255, 255);
		g.SetViewMode(2);	// one unit is 32 pixels, y up, origin in the middle
		g.BeginDraw();
		int mode = 2;
		layer.Draw(nullptr, &g, mode, &layer, nullptr);
		g.EndDraw();
		EXPECT_EQ(curves, ObjectColourNear(g, 16, 32));	// (-w/2, 0)
		EXPECT_EQ(curves, ObjectColourNear(g, 48, 32));	// (w/2, 0)
		EXPECT_EQ(curves, ObjectColourNear(g, 32, 24));	// (0, h/2)
		EXPECT_EQ(curves, ObjectColourNear(g, 32, 40));	// (0, -h/2)
		EXPECT_FALSE(ObjectColourNear(g, 32, 32));
	}
}

class ParticleRender : public ::testing::TestWithParam<bool> {};

TEST_P(ParticleRender, RendersTheLivingOrOnlyThePreviewed)
{
	bool reduced = GetParam();
	VanuDoc doc;
	std::unique_ptr<ParticleLayer> layer = SeededLayer(41);
	RecordingLayer* sub = new RecordingLayer;
	layer->AddLayer(sub);
	layer->SetDocument(&doc);
	layer->FinalizeSettings();
	StepTo(*layer, 1, 12);
	QE_PixelBuffer output;
	ASSERT_EQ(QE_OK, output.Allocate(16, 16, 32));
	QE_Graphics g;
	ASSERT_EQ(QE_OK, g.SetBitmap(output.Bitmap()));
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fReducedParticles = reduced ? 1 : 0;
	sub->fShown.clear();
	layer->RenderItem(&doc, &g, output.Bitmap(), nullptr, 0, &settings);
	std::vector<Shown> expected = ExpectedShown(*layer, reduced, false, -1);
	EXPECT_EQ(reduced ? 20u : 100u, expected.size());
	EXPECT_EQ(expected, sub->fShown);
	ASSERT_EQ(2 * expected.size(), sub->fTargets.size());
	for (const QE_BitmapInfo* target : sub->fTargets)
		EXPECT_EQ(output.Bitmap(), target);	// no effects: straight into the output
}

INSTANTIATE_TEST_SUITE_P(Reduced, ParticleRender, ::testing::Bool());

// A worker renders its own copy of the layer while the window thread renders
// the original; the particles land in the same places on both.
std::unique_ptr<ParticleLayer>
RenderedLayer()
{
	std::unique_ptr<ParticleLayer> layer = SeededLayer(555);
	layer->SetRandomStartTime(true);
	layer->SetDamping(0.3f);
	layer->AddLayer(new RecordingLayer);
	layer->FinalizeSettings();
	return layer;
}

void
RenderAtFrame15(ParticleLayer& layer, std::vector<Shown>& shown)
{
	RecordingLayer* sub = static_cast<RecordingLayer*>(layer.Layer(0));
	StepTo(layer, 1, 15);
	QE_PixelBuffer output;
	output.Allocate(8, 8, 32);
	QE_Graphics g;
	g.SetBitmap(output.Bitmap());
	RenderSettings settings;
	InitRenderSettings(settings);
	sub->fShown.clear();
	layer.RenderItem(nullptr, &g, output.Bitmap(), nullptr, 0, &settings);
	shown = sub->fShown;
}

int
RenderOnWorker(void* argument)
{
	SeedRandom(987654u);	// the worker's generator starts elsewhere
	NextRandom();
	std::unique_ptr<ParticleLayer> layer = RenderedLayer();
	RenderAtFrame15(*layer, *static_cast<std::vector<Shown>*>(argument));
	return 0;
}

TEST(ParticleLayer, RenderOnAWorkerThreadPlacesTheSameParticles)
{
	std::vector<Shown> there;
	QE_ThreadHandle worker = SpawnThread(&RenderOnWorker, &there, QE_PRIORITY_NORMAL, "render");
	ASSERT_TRUE(worker.IsValid());
	SeedRandom(13u);
	std::unique_ptr<ParticleLayer> layer = RenderedLayer();
	std::vector<Shown> here;
	RenderAtFrame15(*layer, here);
	WaitForThread(worker);
	EXPECT_EQ(100u, here.size());
	EXPECT_EQ(here, there);
}

// Through a saved document file and back: the particle layer and its
// sub-layer come back, and saving again writes the same bytes.
TEST(ParticleLayer, DocumentFileRoundTrip)
{
	std::string path = TestTempPath("particles.vanu");
	std::string again = TestTempPath("particles-again.vanu");
	VanuDoc doc;
	ParticleLayer* layer = new ParticleLayer;
	layer->SetName("sparks");
	layer->SetLifetime(30);
	layer->SetNumParticles(25, 5);
	layer->RunningTrack().SetValue(48, false);
	GroupLayer* sub = new GroupLayer;
	sub->SetName("spark");
	layer->AddLayer(sub);
	layer->SetRandomSeed(321);
	doc.AddLayer(layer);
	doc.SetPath(path.c_str());
	ASSERT_EQ(QE_OK, doc.Save("Vanu test"));

	VanuDoc back;
	QE_FileStream stream;
	ASSERT_EQ(QE_OK, stream.Open(path.c_str(), true));
	ASSERT_TRUE(back.Read(stream)) << stream.ErrorMessage().CStr();
	ASSERT_EQ(1, back.CountLayers());
	ASSERT_EQ(LT_PARTICLE, back.Layer(0)->LayerType());
	ParticleLayer* read = static_cast<ParticleLayer*>(back.Layer(0));
	EXPECT_STREQ("sparks", read->Name());
	EXPECT_EQ(30, read->Lifetime());
	EXPECT_EQ(321, read->RandomSeed());
	EXPECT_EQ(25, read->fNumParticles);
	EXPECT_EQ(5, read->fPreviewParticles);
	EXPECT_FALSE(read->RunningTrack().GetValue(50));
	ASSERT_EQ(1, read->CountLayers());
	EXPECT_STREQ("spark", read->Layer(0)->Name());
	EXPECT_EQ(read->Layer(0), read->fParticles[0].fSubLayer);

	back.SetPath(again.c_str());
	ASSERT_EQ(QE_OK, back.Save("Vanu test"));
	// The files differ only in their creation time.
	auto withoutDate = [](std::string text) {
		size_t at = text.find("### Created:");
		if (at != std::string::npos)
			text.erase(at, text.find('\n', at) - at);
		return text;
	};
	EXPECT_EQ(withoutDate(ReadRawFile(path)), withoutDate(ReadRawFile(again)));
}

// The particles of tests/data/render/particles_arm.vanu, each the two-bone arm
// whose forearm swings by its dynamics, read from the file, with the targets
// a render gives the layer.
struct ArmParticles {
	ArmParticles()
	{
		std::string path = std::string(VANU_TEST_DATA_DIR) + "/render/particles_arm.vanu";
		QE_FileStream stream;
		if (stream.Open(path.c_str(), true) == QE_OK && fDoc.Read(stream))
			fLayer = static_cast<ParticleLayer*>(fDoc.Layer(0));
		fOutput.Allocate(8, 8, 32);
		fGraphics.SetBitmap(fOutput.Bitmap());
		InitRenderSettings(fSettings);
	}

	void Render()
	{
		fLayer->RenderItem(&fDoc, &fGraphics, fOutput.Bitmap(), nullptr, 0, &fSettings);
	}

	void Draw()
	{
		int mode = DRAW_PLAIN;
		fLayer->Draw(&fDoc, &fGraphics, mode, nullptr, nullptr);
	}

	void Pass() { fLayer->StepAsRendered(&fDoc, fSettings); }

	// The dynamics each particle carries, as its sub-layer's bones take them
	// up: an empty list for a particle that carries none.
	std::vector<std::vector<float>> Carried()
	{
		std::vector<std::vector<float>> carried;
		M_Skeleton* skeleton = fLayer->SubLayerAt(0)->Skeleton();
		for (int m = 0; m < fLayer->fNumParticles; m++) {
			std::vector<float> values;
			QE_MemoryStream* store = fLayer->fParticles[m].fDynamics.get();
			if (store != nullptr && skeleton->LoadDynamicsState(*store)) {
				for (int b = 0; b < skeleton->GetNumBones(); b++) {
					const M_Bone* bone = skeleton->GetBone(b);
					values.insert(values.end(), {bone->fDynBase.x, bone->fDynBase.y,
						bone->fDynTip.x, bone->fDynTip.y, bone->fDynAngle,
						bone->fDynAcceleration, bone->fDynVelocity});
				}
			}
			carried.push_back(values);
		}
		return carried;
	}

	VanuDoc fDoc;
	ParticleLayer* fLayer = nullptr;	// owned by the document
	QE_PixelBuffer fOutput;
	QE_Graphics fGraphics;
	RenderSettings fSettings;
};

const int kArmFrames = 5;

static void
Rendered(ArmParticles& arms)
{
	arms.Render();
}

static void
Drawn(ArmParticles& arms)
{
	arms.Draw();
}

static void
Passed(ArmParticles& arms)
{
	arms.Pass();
}

// Brings both rigs through the first frames, each frame shown its own way,
// and compares what each particle then carries.
static void
ExpectSameCarried(ArmParticles& a, void (*showA)(ArmParticles&), ArmParticles& b,
	void (*showB)(ArmParticles&))
{
	for (int frame = 1; frame <= kArmFrames; frame++) {
		a.fDoc.SetCurFrame(frame);
		showA(a);
		b.fDoc.SetCurFrame(frame);
		showB(b);
	}
	EXPECT_EQ(a.Carried(), b.Carried());
}

// Two rigs read alike, to be shown different ways.
class TwoArmRigs : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_NE(nullptr, fFirst.fLayer);
		ASSERT_NE(nullptr, fSecond.fLayer);
	}

	ArmParticles fFirst;
	ArmParticles fSecond;
};

struct ShowingCase {
	const char* name;
	void (*show)(ArmParticles& arms);	// each frame, in place of one render
};

class ArmParticleShowings : public TwoArmRigs,
	public ::testing::WithParamInterface<ShowingCase> {};

// However often a frame shows the particles (two eyes, a PSD layer's copy, an
// export's sample frame before the render, a render that passes a frame it
// drew), each particle's swing moves on once; and passing a frame moves it
// on as rendering it does.
TEST_P(ArmParticleShowings, MoveTheSwingOnOnceAFrame)
{
	ExpectSameCarried(fFirst, Rendered, fSecond, GetParam().show);
	EXPECT_FALSE(fFirst.Carried()[0].empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ArmParticleShowings, ::testing::Values(
	ShowingCase{"RenderedTwice", [](ArmParticles& arms) { arms.Render(); arms.Render(); }},
	ShowingCase{"DrawnThenRendered", [](ArmParticles& arms) { arms.Draw(); arms.Render(); }},
	ShowingCase{"RenderedThenPassed", [](ArmParticles& arms) { arms.Render(); arms.Pass(); }},
	ShowingCase{"Passed", Passed},
	ShowingCase{"PassedThenRendered", [](ArmParticles& arms) { arms.Pass(); arms.Render(); }}),
	[](const ::testing::TestParamInfo<ShowingCase>& info) { return info.param.name; });

struct PassCase {
	const char* name;
	void (*prepare)(ArmParticles& arms);
	bool drawn;	// the render draws through Draw, as draft and SWF renders do
};

class ArmParticlePasses : public TwoArmRigs, public ::testing::WithParamInterface<PassCase> {};

// Passing a frame moves on the swing of the particles a render with the same
// settings draws, and of no other.
TEST_P(ArmParticlePasses, MoveOnWhatTheRenderDraws)
{
	GetParam().prepare(fFirst);
	GetParam().prepare(fSecond);
	ExpectSameCarried(fFirst, GetParam().drawn ? Drawn : Rendered, fSecond, Passed);
}

INSTANTIATE_TEST_SUITE_P(Settings, ArmParticlePasses, ::testing::Values(
	PassCase{"AllParticles", [](ArmParticles&) {}, false},
	PassCase{"FewParticles", [](ArmParticles& arms) { arms.fSettings.fReducedParticles = 1; },
		false},
	PassCase{"Draft", [](ArmParticles& arms) { arms.fSettings.fDraft = 1; }, true},
	PassCase{"ArmHiddenAtItsFrames", [](ArmParticles& arms) {
		arms.fLayer->SubLayerAt(0)->fVisibility.SetValue(0, false);
	}, false},
	PassCase{"FromFrameZero", [](ArmParticles& arms) { arms.fDoc.SetStartFrame(0); }, false}),
	[](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

// What a particle carries depends on no other particle: rendering only the
// previewed ones, spread over the slots, gives each of them the swing it has
// among all.
TEST(ParticleLayer, EachParticleSwingsOnItsOwn)
{
	for (int start : {1, 0}) {
		ArmParticles all;
		ArmParticles few;
		ASSERT_NE(nullptr, all.fLayer);
		ASSERT_NE(nullptr, few.fLayer);
		for (ArmParticles* arms : {&all, &few}) {
			arms->fDoc.SetStartFrame(start);
			arms->fLayer->SetEvenlySpaced(true);
			arms->fLayer->FinalizeSettings();
		}
		few.fSettings.fReducedParticles = 1;
		for (int frame = 1; frame <= kArmFrames; frame++) {
			all.fDoc.SetCurFrame(frame);
			all.Render();
			few.fDoc.SetCurFrame(frame);
			few.Render();
		}
		std::vector<std::vector<float>> inAll = all.Carried();
		std::vector<std::vector<float>> inFew = few.Carried();
		for (int m = 0; m < all.fLayer->fNumParticles; m++) {
			if (few.fLayer->fParticles[m].fPreview) {
				EXPECT_EQ(inAll[size_t(m)], inFew[size_t(m)]) << "start " << start << ", slot " << m;
			}
		}
	}
}

}  // namespace particlelayer_test
