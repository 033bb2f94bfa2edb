// tests/lib_vanu/keptstate_test.cpp: a document's kept state, put back after
// the document was set to other frames, goes on as if it had never left: bone
// dynamics, particles and the dynamics they carry, a sorted drawing order.
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_vector3.h"
#include "lib_vanu/keptstate.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/document_state.h"

namespace keptstate_test {

namespace {

const int kKeptFrame = 6;
const int kFramesAfter = 4;

std::unique_ptr<VanuDoc>
ReadFixture(const char* name)
{
	std::unique_ptr<VanuDoc> doc(new VanuDoc);
	std::string path = std::string(VANU_TEST_DATA_DIR) + "/render/" + name;
	QE_FileStream stream;
	if (stream.Open(path.c_str(), true) != QE_OK || !doc->Read(stream))
		return nullptr;
	return doc;
}

// Two layers depth-sorted: the second passes in front of the first and comes
// level with it at the kept frame, where they keep the order frames before left.
std::unique_ptr<VanuDoc>
LevelLayers()
{
	std::unique_ptr<VanuDoc> doc(new VanuDoc);
	VanuLayer* still = new VanuLayer;
	VanuLayer* passing = new VanuLayer;
	passing->fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, -1.0f));
	passing->fTranslation.SetValue(kKeptFrame / 2, QE_Vector3(0.0f, 0.0f, 1.0f));
	passing->fTranslation.SetValue(kKeptFrame, QE_Vector3(0.0f, 0.0f, 0.0f));
	doc->AddLayer(still);
	doc->AddLayer(passing);
	doc->SetDepthSort(true);
	return doc;
}

struct DocumentCase {
	const char* name;
	std::unique_ptr<VanuDoc> (*make)();
};

const DocumentCase kDocuments[] = {
	{"ArmDynamics", [] { return ReadFixture("arm_dynamics.vanu"); }},
	// The arm's bone layer as each particle's sub-layer, last shown at a
	// particle's clock.
	{"ParticlesOfTheArm", [] { return ReadFixture("particles_arm.vanu"); }},
	{"LevelLayers", LevelLayers},
};

struct WanderCase {
	const char* name;
	void (*wander)(VanuDoc& doc, KeptState& kept);
};

const WanderCase kWanders[] = {
	{"Nowhere", [](VanuDoc&, KeptState&) {}},
	// The two earlier frames one after the other: the second is a next frame.
	{"EarlierFramesInTurn", [](VanuDoc& doc, KeptState&) {
		doc.SetCurFrame(kKeptFrame - 2);
		doc.SetCurFrame(kKeptFrame - 1);
	}},
	{"EarlierFramesEachFromTheKeptState", [](VanuDoc& doc, KeptState& kept) {
		kept.PutBack();
		doc.SetCurFrame(kKeptFrame - 2);
		kept.PutBack();
		doc.SetCurFrame(kKeptFrame - 1);
	}},
	{"TheNextFrame", [](VanuDoc& doc, KeptState&) { doc.SetCurFrame(kKeptFrame + 1); }},
	{"FrameZero", [](VanuDoc& doc, KeptState&) { doc.SetCurFrame(0); }},
	// Not a next frame: the bones take their channels' pose.
	{"TheKeptFrameAgain", [](VanuDoc& doc, KeptState&) { doc.SetCurFrame(kKeptFrame); }},
};

// Brings the document to the frame as a render that draws it does.
void
RenderTo(VanuDoc& doc, int frame, const RenderSettings& settings)
{
	doc.StepToFrame(frame, settings);
	for (int i = 0; i < doc.CountLayers(); i++)
		doc.LayerByDepth(i)->StepAsRendered(&doc, settings);
}

class KeptStates
	: public ::testing::TestWithParam<std::tuple<DocumentCase, WanderCase>> {};

TEST_P(KeptStates, ResumeAsIfTheDocumentHadNotLeft)
{
	const DocumentCase& document = std::get<0>(GetParam());
	const WanderCase& wander = std::get<1>(GetParam());
	std::unique_ptr<VanuDoc> left = document.make();
	std::unique_ptr<VanuDoc> stayed = document.make();
	ASSERT_NE(nullptr, left);
	ASSERT_NE(nullptr, stayed);
	RenderSettings settings;
	InitRenderSettings(settings);
	RenderTo(*left, kKeptFrame, settings);
	RenderTo(*stayed, kKeptFrame, settings);
	{
		KeptState kept(*left);
		wander.wander(*left, kept);
		EXPECT_TRUE(kept.Resume());
	}
	EXPECT_EQ(DocumentStateText(*stayed), DocumentStateText(*left));
	for (int frame = kKeptFrame + 1; frame <= kKeptFrame + kFramesAfter; frame++) {
		RenderTo(*left, frame, settings);
		RenderTo(*stayed, frame, settings);
		EXPECT_EQ(DocumentStateText(*stayed), DocumentStateText(*left)) << frame;
	}
}

INSTANTIATE_TEST_SUITE_P(Table, KeptStates,
	::testing::Combine(::testing::ValuesIn(kDocuments), ::testing::ValuesIn(kWanders)),
	[](const ::testing::TestParamInfo<KeptStates::ParamType>& info) {
		return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
	});

// A layer added meanwhile: nothing is taken for layers the state does not know.
TEST(KeptState, PutsNothingBackIntoOtherLayers)
{
	std::unique_ptr<VanuDoc> doc = LevelLayers();
	doc->SetCurFrame(kKeptFrame);
	KeptState kept(*doc);
	VanuLayer* added = new VanuLayer;
	doc->AddLayer(added);
	doc->SetCurFrame(kKeptFrame - 1);
	EXPECT_FALSE(kept.PutBack());
	EXPECT_EQ(kKeptFrame - 1, added->CurFrame());
}

}	// namespace

}	// namespace keptstate_test
