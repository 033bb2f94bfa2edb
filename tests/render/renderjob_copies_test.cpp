// tests/render/renderjob_copies_test.cpp: a render of the editor's private
// copy, on one thread or several, at full or half frame rate, against a
// render of the file read afresh, whatever frame the editor stood on.
#include "render/renderjob.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_thread.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "tests/support/document_file.h"
#include "tests/support/layer_script_recorder.h"
#include "tests/support/render_settings.h"

namespace renderjob_copies_test {

namespace {

const int kFirstFrame = 1;	// the moving square's range is 1..8
const int kLastFrame = 8;

enum DocKind {
	PLAIN,		// a square moving from one edge to the other
	PARTICLES,	// the square over particles, which step from frame to frame
	SCRIPTED,	// the square with a layer script, which may count its frames
	BONES,		// an arm whose forearm swings by its bone dynamics
	SWITCHED,	// the same arm in a switch layer, whose skeleton has the dynamics
	DEPTH,		// the square under a second one that dips behind it at frame 2 only,
				// the document sorted by depth: from there on the two tie and
				// keep the order frame 2 gave them
	ARM_PARTICLES,		// twelve particles, each the arm with its own forearm's swing
	RANDOM_ARM_PARTICLES,	// the same, each playing the arm from a random start time
	SWITCHED_PARTICLES,	// the particles' arm in a switch layer
	ARM_BLURRED,		// the arm with motion blur on its layer "Arm", bound to the bones
	BONES_BLURRED,		// the arm with motion blur on its bone layer
	GROUP_BLURRED,		// the arm with motion blur on a group that holds its bone layer
	SEVENTH_DECIMAL,	// particles whose direction, as written in the file, holds a
						// seventh decimal
	LATE_BIRTHS			// the arm's particles, which never die, born at frame 4 at
						// random start times of a spinning arm
};

// Text of a fixture and what replaces it.
struct Replacement {
	const char* fFrom;
	const char* fTo;
};

// The fixture a kind is read from, under tests/data/render, with parts of its
// text replaced.
struct Fixture {
	const char* fFile;
	std::vector<Replacement> fReplacements;
};

// The particles' activation, off until frame 4.
const char* const kAlwaysOn = "\t[\n\t\tkeys 1\n\t\t\t0 1 0.1 0.5 true\n\t]\n";
const char* const kOnFromFrame4 =
	"\t[\n\t\tkeys 2\n\t\t\t0 3 0.1 0.5 false\n\t\t\t4 3 0.1 0.5 true\n\t]\n";
// Turns the arm a little more at each of its own frames.
const char* const kSpinningArm = "name \"Skeleton\"\n\t\trotation_z\n\t\t[\n\t\t\tkeys 2\n"
	"\t\t\t\t0 0 0.1 0.5 0\n\t\t\t\t4096 0 0.1 0.5 3000\n\t\t]\n";

Fixture
FixtureOf(DocKind kind)
{
	switch (kind) {
		case BONES: return {"arm_dynamics.vanu", {}};
		case SWITCHED: return {"arm_dynamics.vanu", {{"layer_type 4\n", "layer_type 5\n"}}};
		case ARM_PARTICLES: return {"particles_arm.vanu", {}};
		case RANDOM_ARM_PARTICLES:
			return {"particles_arm.vanu",
				{{"random_start_time false\n", "random_start_time true\n"}}};
		case SWITCHED_PARTICLES:
			return {"particles_arm.vanu", {{"layer_type 4\n", "layer_type 5\n"}}};
		case ARM_BLURRED: return {"arm_blur.vanu", {}};
		case BONES_BLURRED: return {"arm_bones_blur.vanu", {}};
		case SEVENTH_DECIMAL: return {"particles_start_dir.vanu", {}};
		case LATE_BIRTHS:
			return {"particles_arm.vanu", {{"particle_lifetime 10\n", "particle_lifetime 0\n"},
				{"random_start_time false\n", "random_start_time true\n"},
				{"start_full true\n", "start_full false\n"}, {kAlwaysOn, kOnFromFrame4},
				{"name \"Skeleton\"\n", kSpinningArm}}};
		default: return {nullptr, {}};
	}
}

// The first bone-type layer of the tree, depth first; null without one.
VanuLayer*
FirstBoneLayer(VanuLayer* layer)
{
	if (layer == nullptr || layer->IsBoneType())
		return layer;
	for (int i = 0; i < layer->CountSubLayers(); i++) {
		if (VanuLayer* bones = FirstBoneLayer(layer->SubLayerAt(i)))
			return bones;
	}
	return nullptr;
}

std::string
ReadBytes(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string
FrameFile(const std::string& stem, int frame)
{
	char number[16];
	snprintf(number, sizeof number, "%04d", frame);
	return stem + number + ".bmp";
}

class RenderCopies : public ::testing::Test {
protected:
	void SetUp() override
	{
		InitImageCodecs();
		InstallDocumentSeams();	// the layers draw through the renderer, as in the program
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/renderjob-copies-" + std::to_string(getpid())
			+ "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(fFolder);
	}

	void TearDown() override
	{
		std::error_code ignored;
		std::filesystem::remove_all(fFolder, ignored);
		FreeImageCodecs();
	}

	// The document of the kind, written to a file and read from it.
	std::unique_ptr<VanuDoc> Open(DocKind kind)
	{
		std::string path = fFolder + "/doc.vanu";
		if (!std::filesystem::exists(path))
			WriteDocument(kind, path);
		std::unique_ptr<VanuDoc> doc = OpenDocumentFile(path);
		if (doc == nullptr)
			return nullptr;
		if (kind == SCRIPTED) {
			// Opened with its layer scripts let run, as the editor and
			// "vanu -r -layerscripts yes" open it.
			doc->HoldLayerScripts(false);
			doc->RefreshCurFrame();
		}
		return doc;
	}

	void WriteDocument(DocKind kind, const std::string& path)
	{
		if (FixtureOf(kind).fFile != nullptr) {
			WriteFixture(FixtureOf(kind), path);
			return;
		}
		if (kind == GROUP_BLURRED) {
			WriteBlurredGroup(path);
			return;
		}
		QE_FileStream stream;
		std::string square = std::string(VANU_TEST_DATA_DIR) + "/render/moving_square.vanu";
		ASSERT_EQ(QE_OK, stream.Open(square.c_str(), true));
		std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
		ASSERT_FALSE(doc->LoadFailed());
		if (kind == PARTICLES) {
			ParticleLayer* particles = new ParticleLayer;
			ImageLayer* shown = new ImageLayer;
			std::string picture = std::string(VANU_TEST_DATA_DIR) + "/render/checker.png";
			shown->SetSourceImage(picture.c_str());
			shown->SetShape(0.2f, 0.2f);
			ASSERT_TRUE(particles->AddLayer(shown));
			particles->SetNumParticles(12, 12);
			particles->SetLifetime(5);
			particles->SetVelocity(0.3f, 0.8f);
			particles->SetDirection(0.0f, 3.0f);
			particles->SetRandomSeed(7);
			ASSERT_TRUE(doc->AddLayer(particles));
		} else if (kind == SCRIPTED) {
			doc->Layer(0)->SetLayerScript("count.lua");
		} else if (kind == DEPTH) {
			AddDippingSquare(*doc);
		}
		ASSERT_EQ(QE_OK, doc->WriteFile(path.c_str(), "test"));
	}

	void WriteFixture(const Fixture& fixture, const std::string& path)
	{
		std::string text = ReadBytes(std::string(VANU_TEST_DATA_DIR) + "/render/" + fixture.fFile);
		ASSERT_FALSE(text.empty()) << fixture.fFile;
		for (const Replacement& replacement : fixture.fReplacements) {
			size_t at = text.find(replacement.fFrom);
			ASSERT_NE(std::string::npos, at) << replacement.fFrom;
			text.replace(at, std::string(replacement.fFrom).size(), replacement.fTo);
		}
		std::ofstream(path, std::ios::binary) << text;
	}

	// The arm's bone layer inside a group, which has the motion blur.
	void WriteBlurredGroup(const std::string& path)
	{
		QE_FileStream stream;
		std::string arm = std::string(VANU_TEST_DATA_DIR) + "/render/arm_dynamics.vanu";
		ASSERT_EQ(QE_OK, stream.Open(arm.c_str(), true));
		std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
		ASSERT_FALSE(doc->LoadFailed());
		VanuLayer* bones = doc->Layer(0);
		doc->RemoveLayer(bones);
		GroupLayer* group = new GroupLayer;
		ASSERT_TRUE(group->AddLayer(bones));
		group->fMotionBlur.SetValue(0, true);
		ASSERT_TRUE(doc->AddLayer(group));
		ASSERT_EQ(QE_OK, doc->WriteFile(path.c_str(), "test"));
	}

	// A blue square at the middle, above the moving one in file order, at the
	// moving one's depth but at frame 2, where it lies behind.
	void AddDippingSquare(VanuDoc& doc)
	{
		std::string square = std::string(VANU_TEST_DATA_DIR) + "/render/moving_square.vanu";
		QE_FileStream stream;
		ASSERT_EQ(QE_OK, stream.Open(square.c_str(), true));
		VanuDoc other(&stream);
		ASSERT_FALSE(other.LoadFailed());
		VanuLayer* dipping = other.Layer(0);
		other.RemoveLayer(dipping);
		dipping->fTranslation.Clear();
		dipping->fTranslation.SetValue(1, QE_Vector3(0.0f, 0.0f, 0.0f));
		dipping->fTranslation.SetValue(2, QE_Vector3(0.0f, 0.0f, -0.3f));
		dipping->fTranslation.SetValue(3, QE_Vector3(0.0f, 0.0f, 0.0f));
		for (int frame = 1; frame <= 3; frame++)
			dipping->fTranslation.SetKeyInterp(frame, INTERP_LINEAR, 0.0f, 0.0f);
		M_Shape* shape = static_cast<MeshLayer*>(dipping)->Mesh().ShapeAt(0);
		ASSERT_NE(nullptr, shape);
		shape->fMyStyle.fFillCol.SetValue(0, rgb_color{40, 90, 230, 255});
		doc.AddLayer(dipping);
		doc.SetDepthSort(true);
	}

	// Renders frames start..end of the document into stem<start>.bmp and on,
	// every second one at half frame rate; with fewParticles only the
	// previewed ones.
	void Render(VanuDoc* doc, int start, int end, int workers, bool halfRate,
		const std::string& stem, bool fewParticles = false)
	{
		QE_PixelBuffer output;
		QE_PixelBuffer spare;
		ASSERT_EQ(QE_OK, output.Allocate(doc->Width(), doc->Height(), 32));
		RenderSettings settings = FramesInto(doc, &output, &spare, start, end);
		settings.fFormat = gBmpFormat;
		settings.fHalfFrameRate = halfRate;
		settings.fReducedParticles = fewParticles;
		settings.fPath.Set((stem + ".bmp").c_str());
		RenderJob job;
		job.SetSettings(&settings);
		job.SetWorkers(workers);
		while (job.Step()) {
		}
		EXPECT_FALSE(job.Failed()) << job.FailureMessage().CStr();
	}

	std::string fFolder;
};

struct CopyCase {
	const char* name;
	DocKind kind;
	int editorFrame;	// where the editor's document stands
	int start;			// the frames rendered
	int end;
	int workers;
	bool copy;			// rendered from a copy, as the windows do; else the document itself
	bool halfRate = false;
	bool fewParticles = false;
	bool stereo = false;	// each frame drawn for two eyes
};

// A separation that the frame's anaglyph shows.
const float kStereoSeparation = 0.1f;

class RenderCopyFrames : public RenderCopies, public ::testing::WithParamInterface<CopyCase> {};

// Export Animation, Batch Export, the preview movie and File > Render each
// render a copy of a document; every frame is the frame of a render of the
// file read afresh, from its first frame on one worker at full rate. Half
// frame rate numbers its pictures on from the start: picture k is frame
// start + 2 (k - 1).
TEST_P(RenderCopyFrames, DrawEachFrameAsAFreshReadOfTheFile)
{
	const CopyCase& c = GetParam();
	if (c.workers > 1 && AvailableCores() < 2)
		GTEST_SKIP() << "one core";
	LayerScriptRecorder scripts;
	std::unique_ptr<VanuDoc> fresh = Open(c.kind);
	ASSERT_NE(nullptr, fresh);
	if (c.stereo)
		fresh->SetStereoSeparation(kStereoSeparation);
	Render(fresh.get(), kFirstFrame, c.end, 1, false, fFolder + "/fresh", c.fewParticles);
	fresh.reset();
	std::vector<int> freshCalls;
	if (c.kind == SCRIPTED) {
		// The calls of a render of the same frames of the file, from its opening.
		scripts.fFrames.clear();
		std::unique_ptr<VanuDoc> same = Open(c.kind);
		ASSERT_NE(nullptr, same);
		Render(same.get(), c.start, c.end, 1, c.halfRate, fFolder + "/same");
		freshCalls = scripts.fFrames;
	}

	std::unique_ptr<VanuDoc> editor = Open(c.kind);
	ASSERT_NE(nullptr, editor);
	if (c.stereo)
		editor->SetStereoSeparation(kStereoSeparation);
	editor->SetCurFrame(c.editorFrame);
	scripts.fFrames.clear();	// the copy's calls from here on, as the file's from its opening
	std::unique_ptr<VanuDoc> copy;
	if (c.copy) {
		copy.reset(editor->NewRenderCopy("test"));
		ASSERT_NE(nullptr, copy);
		EXPECT_EQ(c.editorFrame, editor->CurFrame());
		if (c.kind != PLAIN) {
			EXPECT_EQ(VanuDoc::kReadFrame, copy->CurFrame()) << "the copy keeps state";
		}
	}
	Render(c.copy ? copy.get() : editor.get(), c.start, c.end, c.workers, c.halfRate,
		fFolder + "/out", c.fewParticles);

	if (c.end > c.start) {
		ASSERT_NE(ReadBytes(FrameFile(fFolder + "/fresh", c.start)),
			ReadBytes(FrameFile(fFolder + "/fresh", c.end))) << "nothing moves";
	}
	int stride = c.halfRate ? 2 : 1;
	for (int frame = c.start; frame <= c.end; frame += stride) {
		std::string want = ReadBytes(FrameFile(fFolder + "/fresh", frame));
		ASSERT_FALSE(want.empty()) << "frame " << frame;
		int picture = c.start + (frame - c.start) / stride;
		EXPECT_TRUE(want == ReadBytes(FrameFile(fFolder + "/out", picture)))
			<< "frame " << frame << ", picture " << picture;
	}
	if (c.kind == SCRIPTED) {
		ASSERT_FALSE(freshCalls.empty());
		EXPECT_EQ(freshCalls, scripts.fFrames) << "the frames the layer script was called at";
	}
}

INSTANTIATE_TEST_SUITE_P(Editors, RenderCopyFrames, ::testing::Values(
	CopyCase{"PlainFromTheFirstFrame", PLAIN, 1, 1, kLastFrame, 1, true},
	CopyCase{"PlainFromAMiddleFrame", PLAIN, 4, 1, kLastFrame, 1, true},
	CopyCase{"PlainFromTheLastFrame", PLAIN, kLastFrame, 1, kLastFrame, 1, true},
	CopyCase{"PlainOnWorkersFromAMiddleFrame", PLAIN, 4, 1, kLastFrame, 3, true},
	CopyCase{"PlainOnWorkersFromTheLastFrame", PLAIN, kLastFrame, 1, kLastFrame, 3, true},
	CopyCase{"PlainOnWorkersFreshlyRead", PLAIN, 0, 1, kLastFrame, 3, true},
	CopyCase{"ParticlesFromTheFirstFrame", PARTICLES, 1, 1, kLastFrame, 1, true},
	CopyCase{"ParticlesFromAMiddleFrame", PARTICLES, 4, 1, kLastFrame, 1, true},
	CopyCase{"ParticlesFromTheLastFrame", PARTICLES, kLastFrame, 1, kLastFrame, 1, true},
	CopyCase{"ScriptedFromAMiddleFrame", SCRIPTED, 4, 1, kLastFrame, 1, true},
	// File > Render: the editor's own frame alone.
	CopyCase{"OneFrameOfAMiddleFrame", PLAIN, 5, 5, 5, 1, true},
	CopyCase{"OneFrameOfParticlesAtAMiddleFrame", PARTICLES, 5, 5, 5, 1, true},
	CopyCase{"OneFrameOfAScriptAtTheLastFrame", SCRIPTED, kLastFrame, kLastFrame, kLastFrame, 1,
		true},
	// A job handed a document already past its first frame goes back to it.
	CopyCase{"PlainDocumentPastTheRange", PLAIN, kLastFrame, 2, 4, 1, false},
	CopyCase{"ParticleDocumentPastTheRange", PARTICLES, kLastFrame, 2, 4, 1, false},
	// Bone dynamics, in a bone layer and in a switch layer's skeleton: each
	// step swings the forearm on from the frame before.
	CopyCase{"BonesFromAMiddleFrame", BONES, 4, 1, kLastFrame, 1, true},
	CopyCase{"BonesOnWorkers", BONES, 1, 1, kLastFrame, 3, true},
	CopyCase{"BonesOnWorkersFromAMiddleFrame", BONES, 4, 1, kLastFrame, 3, true},
	CopyCase{"BonesAtHalfFrameRate", BONES, 1, 1, kLastFrame, 1, true, true},
	CopyCase{"BonesOnWorkersAtHalfFrameRate", BONES, 1, 1, kLastFrame, 2, true, true},
	CopyCase{"OneFrameOfBonesAtAMiddleFrame", BONES, 5, 5, 5, 1, true},
	CopyCase{"BoneDocumentPastTheRange", BONES, kLastFrame, 2, 4, 1, false},
	CopyCase{"SwitchedBonesFromAMiddleFrame", SWITCHED, 4, 1, kLastFrame, 1, true},
	CopyCase{"SwitchedBonesOnWorkers", SWITCHED, 1, 1, kLastFrame, 3, true},
	CopyCase{"SwitchedBonesAtHalfFrameRate", SWITCHED, 1, 1, kLastFrame, 1, true, true},
	CopyCase{"OneFrameOfSwitchedBonesAtAMiddleFrame", SWITCHED, 5, 5, 5, 1, true},
	// Layers at one depth keep the order the frames before gave them.
	CopyCase{"DepthSortedOnWorkers", DEPTH, 1, 1, kLastFrame, 3, true},
	CopyCase{"DepthSortedAtHalfFrameRate", DEPTH, 1, 1, kLastFrame, 1, true, true},
	CopyCase{"OneFrameDepthSortedAtAMiddleFrame", DEPTH, 5, 5, 5, 1, true},
	// Particles whose sub-layer has bone dynamics carry each particle's swing
	// from frame to frame; every frame passed, drawn or not, moves it on.
	CopyCase{"ArmParticlesFromAMiddleFrame", ARM_PARTICLES, 4, 1, kLastFrame, 1, true},
	CopyCase{"ArmParticlesOnWorkers", ARM_PARTICLES, 1, 1, kLastFrame, 3, true},
	CopyCase{"ArmParticlesOnWorkersAtHalfFrameRate", ARM_PARTICLES, 1, 1, kLastFrame, 2, true,
		true},
	CopyCase{"ArmParticlesFromALaterFrame", ARM_PARTICLES, 1, 5, kLastFrame, 1, true},
	CopyCase{"OneFrameOfArmParticlesAtAMiddleFrame", ARM_PARTICLES, 5, 5, 5, 1, true},
	CopyCase{"RandomArmParticlesFromAMiddleFrame", RANDOM_ARM_PARTICLES, 4, 1, kLastFrame, 1,
		true},
	CopyCase{"RandomArmParticlesOnWorkers", RANDOM_ARM_PARTICLES, 1, 1, kLastFrame, 3, true},
	CopyCase{"RandomArmParticlesOnWorkersAtHalfFrameRate", RANDOM_ARM_PARTICLES, 1, 1,
		kLastFrame, 2, true, true},
	CopyCase{"RandomArmParticlesFromALaterFrame", RANDOM_ARM_PARTICLES, 1, 5, kLastFrame, 1,
		true},
	CopyCase{"OneFrameOfRandomArmParticlesAtAMiddleFrame", RANDOM_ARM_PARTICLES, 5, 5, 5, 1,
		true},
	CopyCase{"SwitchedParticlesFromAMiddleFrame", SWITCHED_PARTICLES, 4, 1, kLastFrame, 1,
		true},
	CopyCase{"SwitchedParticlesOnWorkers", SWITCHED_PARTICLES, 1, 1, kLastFrame, 3, true},
	CopyCase{"SwitchedParticlesOnWorkersAtHalfFrameRate", SWITCHED_PARTICLES, 1, 1, kLastFrame,
		2, true, true},
	CopyCase{"SwitchedParticlesFromALaterFrame", SWITCHED_PARTICLES, 1, 5, kLastFrame, 1, true},
	CopyCase{"OneFrameOfSwitchedParticlesAtAMiddleFrame", SWITCHED_PARTICLES, 5, 5, 5, 1,
		true},
	// Only the particles a render draws move their swing on; a frame drawn
	// twice (for two eyes) moves it once.
	CopyCase{"FewArmParticlesOnWorkers", ARM_PARTICLES, 1, 1, kLastFrame, 3, true, false,
		true},
	CopyCase{"ArmParticlesInStereoOnWorkers", ARM_PARTICLES, 1, 1, kLastFrame, 3, true, false,
		false, true},
	// Motion blur draws earlier frames under the current one and leaves the
	// swing as it found it.
	CopyCase{"BlurredArmFromAMiddleFrame", ARM_BLURRED, 4, 1, kLastFrame, 1, true},
	CopyCase{"BlurredArmOnWorkers", ARM_BLURRED, 1, 1, kLastFrame, 3, true},
	CopyCase{"BlurredArmOnWorkersAtHalfFrameRate", ARM_BLURRED, 1, 1, kLastFrame, 2, true,
		true},
	CopyCase{"BlurredArmFromALaterFrame", ARM_BLURRED, 1, 5, kLastFrame, 1, true},
	CopyCase{"OneFrameOfABlurredArmAtAMiddleFrame", ARM_BLURRED, 5, 5, 5, 1, true},
	CopyCase{"BlurredBonesOnWorkers", BONES_BLURRED, 1, 1, kLastFrame, 3, true},
	CopyCase{"BlurredBonesOnWorkersAtHalfFrameRate", BONES_BLURRED, 1, 1, kLastFrame, 2, true,
		true},
	CopyCase{"BlurredBonesFromALaterFrame", BONES_BLURRED, 1, 5, kLastFrame, 1, true},
	CopyCase{"BlurredGroupOnWorkers", GROUP_BLURRED, 1, 1, kLastFrame, 3, true},
	CopyCase{"BlurredGroupOnWorkersAtHalfFrameRate", GROUP_BLURRED, 1, 1, kLastFrame, 2, true,
		true},
	CopyCase{"BlurredGroupFromALaterFrame", GROUP_BLURRED, 1, 5, kLastFrame, 1, true},
	// A copy reads back every number as the document holds it, though a file
	// keeps six decimals.
	CopyCase{"SeventhDecimalFromAMiddleFrame", SEVENTH_DECIMAL, 4, 1, kLastFrame, 1, true},
	CopyCase{"SeventhDecimalOnWorkers", SEVENTH_DECIMAL, 1, 1, kLastFrame, 3, true},
	CopyCase{"SeventhDecimalOnWorkersAtHalfFrameRate", SEVENTH_DECIMAL, 1, 1, kLastFrame, 2,
		true, true},
	CopyCase{"SeventhDecimalFromALaterFrame", SEVENTH_DECIMAL, 1, 5, kLastFrame, 1, true},
	CopyCase{"OneFrameOfASeventhDecimalAtAMiddleFrame", SEVENTH_DECIMAL, 5, 5, 5, 1, true},
	// Numbers a simulation draws without seeding do not depend on what drew
	// the frames before.
	CopyCase{"LateBirthsOnWorkers", LATE_BIRTHS, 1, 1, kLastFrame, 3, true},
	CopyCase{"LateBirthsFromALaterFrame", LATE_BIRTHS, 1, 5, kLastFrame, 1, true}),
	[](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// By this frame the forearm has swung away from where its keys alone put it.
const int kSwingShows = 4;

class BlurredSwing : public RenderCopies, public ::testing::WithParamInterface<DocKind> {};

// Motion blur on the bone layer itself, or on a group that holds it, shows the
// forearm's swing: the frames are not those of the arm with its dynamics off.
TEST_P(BlurredSwing, ShowsUnderTheBlur)
{
	std::unique_ptr<VanuDoc> swinging = Open(GetParam());
	ASSERT_NE(nullptr, swinging);
	Render(swinging.get(), kFirstFrame, kLastFrame, 1, false, fFolder + "/swinging");
	std::unique_ptr<VanuDoc> still = Open(GetParam());
	ASSERT_NE(nullptr, still);
	VanuLayer* bones = FirstBoneLayer(still->Layer(0));
	ASSERT_NE(nullptr, bones);
	M_Skeleton* skeleton = bones->Skeleton();
	for (int i = 0; i < skeleton->GetNumBones(); i++) {
		skeleton->GetBone(i)->fBoneDynamics.Clear();
		skeleton->GetBone(i)->fBoneDynamics.SetValue(0, false);
	}
	ASSERT_FALSE(still->KeepsStateBetweenFrames());
	Render(still.get(), kFirstFrame, kLastFrame, 1, false, fFolder + "/still");
	for (int frame = kSwingShows; frame <= kLastFrame; frame++) {
		std::string shown = ReadBytes(FrameFile(fFolder + "/swinging", frame));
		ASSERT_FALSE(shown.empty()) << "frame " << frame;
		EXPECT_NE(shown, ReadBytes(FrameFile(fFolder + "/still", frame))) << "frame " << frame;
	}
}

INSTANTIATE_TEST_SUITE_P(Layers, BlurredSwing, ::testing::Values(BONES_BLURRED, GROUP_BLURRED),
	[](const ::testing::TestParamInfo<DocKind>& info) {
		return std::string(info.param == BONES_BLURRED ? "BoneLayer" : "GroupOfTheBoneLayer");
	});

}	// namespace

}	// namespace renderjob_copies_test
