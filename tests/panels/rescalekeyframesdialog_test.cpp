#include "panels/dialogs/rescalekeyframesdialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/qe_alert.h"
#include "gui/qe_fonts.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/blob_layer.h"
#include "tests/support/mesh_text.h"

namespace vanu_rescalekeyframesdialog_test {
namespace {

// A key as the tests read it back: the frame it came from is its value, and
// the first interpolation parameter says the same, so a key that lost its
// record shows.
struct Key {
	float value;
	float record;
};

// Frame -> what came to rest there.
using Keys = std::map<int, Key>;

// A value channel with a key at each frame holding that frame, with a
// record of its own (frame 0 keeps the channel's zero key).
void
KeyFrames(AnimVal& channel, const std::vector<int>& frames)
{
	for (int frame : frames) {
		channel.SetValue(frame, float(frame));
		channel.SetKeyInterp(frame, 2 + frame % 3, float(frame) / 100.0f, 0.5f);
	}
}

Keys
KeysOf(AnimVal& channel)
{
	Keys keys;
	for (int id = 0; id < channel.CountKeys(); id++) {
		int frame = channel.GetKeyWhen(id);
		AnimInterp record;
		channel.GetKeyInterp(frame, record);
		keys[frame] = Key{channel.GetValue(frame), record.fVal1};
	}
	return keys;
}

std::string
Describe(const Keys& keys)
{
	std::string text;
	for (const auto& key : keys) {
		text += std::to_string(key.first) + ":" + std::to_string(int(key.second.value + 0.5f))
			+ " ";
	}
	return text;
}

// Each landed key must still carry the record of the key it came from.
void
ExpectKeys(const std::map<int, int>& expected, AnimVal& channel)
{
	Keys keys = KeysOf(channel);
	ASSERT_EQ(expected.size(), keys.size()) << Describe(keys);
	for (const auto& want : expected) {
		auto found = keys.find(want.first);
		ASSERT_NE(keys.end(), found) << "no key at " << want.first << ": " << Describe(keys);
		EXPECT_FLOAT_EQ(float(want.second), found->second.value) << "at " << want.first;
		if (want.second != 0) {
			EXPECT_FLOAT_EQ(float(want.second) / 100.0f, found->second.record)
				<< "record at " << want.first;
			EXPECT_EQ(2 + want.second % 3, channel.GetKeyInterpType(want.first));
		}
	}
}

TEST(RescaleChannel, KeysReachTheirTargetsWithTheLaterSourceWinning)
{
	const struct {
		const char* name;
		int a, b, na, nb;
		std::vector<int> frames;
		std::map<int, int> expected;	// frame -> the frame its key came from
	} cases[] = {
		{"stretch to twice", 1, 10, 1, 20, {1, 5, 10, 15},
			{{0, 0}, {2, 1}, {10, 5}, {20, 10}, {25, 15}}},
		{"squeeze to half", 1, 20, 1, 10, {1, 2, 3, 4, 20, 30},
			{{0, 0}, {1, 2}, {2, 4}, {10, 20}, {20, 30}}},
		{"same range", 5, 10, 5, 10, {3, 5, 7, 10, 12},
			{{0, 0}, {3, 3}, {5, 5}, {7, 7}, {10, 10}, {12, 12}}},
		{"same length moved later", 1, 10, 11, 20, {1, 5, 10, 12},
			{{0, 0}, {11, 1}, {15, 5}, {20, 10}, {22, 12}}},
		// Longer but starting earlier: keys of the range move down onto keys
		// of the range not read yet, and one onto a key before the range.
		{"longer and earlier", 10, 20, 1, 30, {5, 11, 13, 20, 25},
			{{0, 0}, {5, 11}, {11, 13}, {30, 20}, {35, 25}}},
		// Same length later: each key moves onto the next one's frame.
		{"shifted onto its own keys", 10, 20, 15, 25, {10, 15, 20, 22},
			{{0, 0}, {15, 10}, {20, 15}, {25, 20}, {27, 22}}},
		{"shorter and later", 1, 20, 11, 20, {1, 2, 11, 20, 21},
			{{0, 0}, {11, 2}, {16, 11}, {20, 20}, {21, 21}}},
		// A key sent to frame 0 goes; the frame-0 key is never moved.
		{"onto frame 0", 1, 10, 0, 9, {1, 2, 10}, {{0, 0}, {1, 2}, {9, 10}}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		AnimVal channel;
		KeyFrames(channel, c.frames);
		RescaleKeyframesDialog::RescaleChannel(&channel, c.a, c.b, c.na, c.nb);
		ExpectKeys(c.expected, channel);
	}
}

TEST(RescaleChannel, EveryKeyOfTheRangeMovedOffStillLeavesTheChannelItsKeys)
{
	// No key at frame 0 and every key inside the range: the channel is never
	// left without a key on the way.
	AnimString channel;
	channel.SetValue(4, QE_String("four"));
	channel.SetValue(6, QE_String("six"));
	channel.DeleteKey(0);
	ASSERT_EQ(2, channel.CountKeys());
	RescaleKeyframesDialog::RescaleChannel(&channel, 1, 10, 21, 40);
	ASSERT_EQ(2, channel.CountKeys());
	EXPECT_EQ(28, channel.GetKeyWhen(0));
	EXPECT_EQ(32, channel.GetKeyWhen(1));
	EXPECT_STREQ("four", channel.GetValue(28));
	EXPECT_STREQ("six", channel.GetValue(32));
}

TEST(RescaleChannel, VectorValuesMoveWhole)
{
	AnimVec2 channel;
	channel.SetValue(10, QE_Vector2(1.5f, -2.0f));
	RescaleKeyframesDialog::RescaleChannel(&channel, 1, 10, 1, 20);
	EXPECT_FALSE(channel.HasKey(10));
	QE_Vector2 moved = channel.GetValue(20);
	EXPECT_FLOAT_EQ(1.5f, moved.x);
	EXPECT_FLOAT_EQ(-2.0f, moved.y);
}

int sAlerts = 0;
int sAnswer = 0;
QE_Wnd* sAskedOwner = nullptr;	// not owned

int
CountingAnswerer(QE_Wnd* owner, int, const char*, const char*, const char*, const char*,
	const char*, const char*)
{
	sAlerts++;
	sAskedOwner = owner;
	return sAnswer;
}

// A document with a vector layer of two points (the first selected) keyed
// at 10, a group holding a second vector layer keyed at 10, and the camera
// zoom keyed at 10.
class RescaleDialogTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		fPrevious = SetAlertAnswerer(CountingAnswerer);
		sAlerts = 0;
		sAnswer = 0;
		sAskedOwner = nullptr;
		fDoc.reset(new VanuDoc);
		fLayer = NewVectorLayer("Top");
		fDoc->AddLayer(fLayer);
		GroupLayer* group = new GroupLayer;
		group->SetName("Group");
		fInner = NewVectorLayer("Inner");
		group->AddLayer(fInner);
		fDoc->AddLayer(group);
		fDoc->fCameraZoom.SetValue(10, 2.0f);
		fDoc->SetCurrentLayer(fLayer);
		fDoc->PrepUndo(fLayer);	// something to clear
	}

	void TearDown() override
	{
		fDialog.reset();
		fDoc.reset();
		SetAlertAnswerer(fPrevious);
		DeleteToolkitFonts();
	}

	MeshLayer* NewVectorLayer(const char* name)
	{
		MeshLayer* layer = new MeshLayer;
		layer->SetName(name);
		EXPECT_TRUE(ReadMeshText(layer->Mesh(), MeshText({{0, 0}, {1, 1}}, {{{0, 1}}})));
		layer->Mesh().PointAt(0)->fSelected = true;
		for (int i = 0; i < 2; i++)
			layer->Mesh().PointAt(i)->fAnimPos.SetValue(10, QE_Vector2(float(i), 2.0f));
		return layer;
	}

	RescaleKeyframesDialog* Dialog()
	{
		fDialog.reset(new RescaleKeyframesDialog(fDoc.get(), nullptr));
		fDialog->CreateWidgets();
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	// The row of the layer that has this channel id.
	int RowOf(VanuLayer* layer, int id)
	{
		for (int row = 0; row < layer->CountChannels(); row++) {
			ChannelInfo info;
			layer->GetChannelInfo(row, info);
			if (info.fID == id)
				return row;
		}
		return -1;
	}

	static void SetRange(RescaleKeyframesDialog* d, int a, int b, int na, int nb)
	{
		d->StartField()->SetValue(a);
		d->EndField()->SetValue(b);
		d->NewStartField()->SetValue(na);
		d->NewEndField()->SetValue(nb);
	}

	static bool KeyAt(VanuLayer* layer, int point, int frame)
	{
		return static_cast<MeshLayer*>(layer)->Mesh().PointAt(point)->fAnimPos.HasKey(frame);
	}

	QE_AlertAnswerer fPrevious = nullptr;
	std::unique_ptr<VanuDoc> fDoc;
	MeshLayer* fLayer = nullptr;	// owned by the document
	MeshLayer* fInner = nullptr;
	std::unique_ptr<RescaleKeyframesDialog> fDialog;
};

TEST_F(RescaleDialogTest, OpensOnTheLayerDurationAndTheBoxSwitchesToTheDocument)
{
	fDoc->fCameraZoom.SetValue(30, 1.0f);
	RescaleKeyframesDialog* d = Dialog();
	EXPECT_EQ(1, d->StartField()->IntValue());
	EXPECT_EQ(1, d->NewStartField()->IntValue());
	EXPECT_EQ(10, d->EndField()->IntValue());
	EXPECT_EQ(10, d->NewEndField()->IntValue());
	ASSERT_EQ(fLayer->CountChannels(), d->CountChannelBoxes());
	EXPECT_FALSE(d->ChannelBox(0)->Value());

	d->StartField()->SetValue(3);
	d->WholeDocumentBox()->SetValue(true);
	d->Dispatch(RESCALE_MSG_WHOLE_DOCUMENT);
	EXPECT_EQ(30, d->EndField()->IntValue());
	EXPECT_EQ(30, d->NewEndField()->IntValue());
	EXPECT_EQ(3, d->StartField()->IntValue());
	EXPECT_FALSE(d->ChannelBox(0)->IsEnabled());
	d->WholeDocumentBox()->SetValue(false);
	d->Dispatch(RESCALE_MSG_WHOLE_DOCUMENT);
	EXPECT_EQ(10, d->EndField()->IntValue());
	EXPECT_TRUE(d->ChannelBox(0)->IsEnabled());
}

TEST_F(RescaleDialogTest, ValidationPutsTheBrokenBoundsIntoTheFields)
{
	const struct {
		int a, b, na, nb;
		bool valid;
		int a2, b2, nb2;	// the fields afterwards
	} cases[] = {
		{1, 10, 1, 20, true, 1, 10, 20},
		{11, 20, 1, 20, false, 10, 20, 20},		// start beyond the layer's last key
		{5, 5, 1, 20, false, 5, 6, 20},			// end not after start
		{1, 10, 8, 8, false, 1, 10, 9},			// new end not after new start
		{1, 1000000, 1, 1000000, true, 1, 1000000, 1000000},
		{0, 10, 0, 10, false, 1, 10, 10},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " onto " << c.na << ".." << c.nb);
		RescaleKeyframesDialog* d = Dialog();
		SetRange(d, c.a, c.b, c.na, c.nb);
		EXPECT_EQ(c.valid, d->OnValidate());
		EXPECT_EQ(c.a2, d->StartField()->IntValue());
		EXPECT_EQ(c.b2, d->EndField()->IntValue());
		EXPECT_EQ(c.nb2, d->NewEndField()->IntValue());
	}
	EXPECT_EQ(0, sAlerts);	// layer mode asks nothing
}

TEST_F(RescaleDialogTest, ALayerWithoutKeysCanOnlyBeCancelled)
{
	MeshLayer* empty = new MeshLayer;
	fDoc->AddLayer(empty);
	fDoc->SetCurrentLayer(empty);
	RescaleKeyframesDialog* d = Dialog();
	EXPECT_EQ(2, d->EndField()->IntValue());
	EXPECT_FALSE(d->OnValidate());
	EXPECT_FALSE(d->OnValidate());
}

TEST_F(RescaleDialogTest, WholeDocumentAsksFirstAndNoKeepsTheDialogOpen)
{
	RescaleKeyframesDialog* d = Dialog();
	d->WholeDocumentBox()->SetValue(true);
	d->Dispatch(RESCALE_MSG_WHOLE_DOCUMENT);
	sAnswer = 1;	// No
	EXPECT_FALSE(d->OnValidate());
	sAnswer = 0;	// Yes
	EXPECT_TRUE(d->OnValidate());
	EXPECT_EQ(2, sAlerts);
}

// The question belongs to the dialog's own window, which it leaves on top.
TEST_F(RescaleDialogTest, TheQuestionBelongsToTheDialogsWindow)
{
	RescaleKeyframesDialog* d = Dialog();
	QE_Wnd* host = new QE_Wnd("Rescale host", QE_Rect(0, 0, 99, 99), false, WND_DIALOG,
		nullptr);
	host->AddLayer(d);
	d->WholeDocumentBox()->SetValue(true);
	d->Dispatch(RESCALE_MSG_WHOLE_DOCUMENT);
	EXPECT_TRUE(d->OnValidate());
	EXPECT_EQ(host, sAskedOwner);
	host->RemoveLayer(d);
	host->Destroy();
}

TEST_F(RescaleDialogTest, LayerModeMovesTheTickedRowsOnceAndLeavesTheRest)
{
	RescaleKeyframesDialog* d = Dialog();
	int motion = RowOf(fLayer, 10020);
	ASSERT_GE(motion, 0);
	ChannelInfo info;
	fLayer->GetChannelInfo(motion + 1, info);
	ASSERT_TRUE(info.fSelectionBased);	// "Selected Point Motion" follows "Point Motion"
	d->ChannelBox(motion)->SetValue(true);
	d->ChannelBox(motion + 1)->SetValue(true);
	SetRange(d, 1, 10, 1, 20);
	ASSERT_TRUE(d->OnValidate());
	d->TransferValues(true);

	// The selected point went to 20 once, not on to 40.
	for (int point = 0; point < 2; point++) {
		SCOPED_TRACE(point);
		EXPECT_TRUE(KeyAt(fLayer, point, 20));
		EXPECT_FALSE(KeyAt(fLayer, point, 10));
		EXPECT_FALSE(KeyAt(fLayer, point, 40));
	}
	EXPECT_TRUE(KeyAt(fInner, 0, 10));	// another layer
	EXPECT_TRUE(fDoc->fCameraZoom.HasKey(10));
	EXPECT_TRUE(fDoc->IsDirty());
	EXPECT_TRUE(fDoc->CanUndo());
	fDoc->Undo();
	EXPECT_TRUE(KeyAt(fLayer, 0, 10));
}

TEST_F(RescaleDialogTest, OnlyTheSelectedPointRowMovesOnlyTheSelectedPoint)
{
	RescaleKeyframesDialog* d = Dialog();
	int motion = RowOf(fLayer, 10020);
	d->ChannelBox(motion + 1)->SetValue(true);
	SetRange(d, 1, 10, 1, 20);
	d->TransferValues(true);
	EXPECT_TRUE(KeyAt(fLayer, 0, 20));
	EXPECT_TRUE(KeyAt(fLayer, 1, 10));
}

TEST_F(RescaleDialogTest, WholeDocumentMovesEveryLayerAndTheCameraOnce)
{
	RescaleKeyframesDialog* d = Dialog();
	d->WholeDocumentBox()->SetValue(true);
	d->Dispatch(RESCALE_MSG_WHOLE_DOCUMENT);
	SetRange(d, 1, 10, 1, 20);
	ASSERT_TRUE(d->OnValidate());
	d->TransferValues(true);
	for (MeshLayer* layer : {fLayer, fInner}) {
		SCOPED_TRACE(layer->Name());
		for (int point = 0; point < 2; point++) {
			EXPECT_TRUE(KeyAt(layer, point, 20)) << point;
			EXPECT_FALSE(KeyAt(layer, point, 40)) << point;
		}
	}
	// Once: a second pass would have sent it on to frame 30.
	EXPECT_TRUE(fDoc->fCameraZoom.HasKey(20));
	EXPECT_FALSE(fDoc->fCameraZoom.HasKey(30));
	EXPECT_FLOAT_EQ(2.0f, fDoc->fCameraZoom.GetValue(20));
	EXPECT_FALSE(fDoc->CanUndo());
	EXPECT_TRUE(fDoc->IsDirty());
}

// The rows that number their sub-channels through the points, ticked (a
// selected-points row only counts when the row before it is not), or every
// row but those of the selection for the whole document.
TEST_F(RescaleDialogTest, RescalingARowGrowsLinearlyWithThePoints)
{
	const struct {
		const char* what;
		bool wholeDocument;
		std::vector<int> ticked;
	} cases[] = {
		{"the selected points' motion and width and the curvature", false, {1, 2, 9}},
		{"the whole document", true, {}},
	};
	for (const auto& c : cases) {
		ExpectLinearInThePoints(c.what, [&](int points) {
			MeshLayer* layer = NewBlobLayer(points).release();
			fDoc->AddLayer(layer);
			fDoc->SetCurrentLayer(layer);
			RescaleKeyframesDialog* d = Dialog();
			for (int row : c.ticked)
				d->ChannelBox(row)->SetValue(true);
			return LookupsPerPoint(*layer, [&]() {
				d->RescaleLayer(layer, 1, 10, 1, 20, c.wholeDocument, false);
			});
		});
	}
}

}	// namespace
}	// namespace vanu_rescalekeyframesdialog_test
