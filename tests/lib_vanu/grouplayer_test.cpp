// tests/lib_vanu/grouplayer_test.cpp: the group layer's sub-layer list and its
// lookups, the file section and its round trip, nesting, the recursion of
// documents, frames and durations, and the undo steps a removal drops.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/script_sink_capture.h"
#include "tests/support/stream_helpers.h"

namespace grouplayer_test {

namespace {

// Writes the layer into a memory stream and returns the whole text. The stream stands at its end
// after Write, so without the Rewind there would be nothing left for RestOf to collect.
std::string
MemoryText(VanuLayer& layer)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	layer.Write(stream);
	stream.Rewind();
	return RestOf(stream);
}

// Parses the text into the layer and returns what Read returned. The message is copied out while
// the stream still exists, and on success too, so a caller can print it in a failed assertion.
bool
ReadBlock(VanuLayer& layer, const std::string& text, std::string* error = nullptr)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	bool ok = layer.Read(stream);
	if (error != nullptr)
		*error = stream.ErrorMessage().CStr();
	return ok;
}

// Returns a layer that nobody owns yet: the caller passes it to a group, which adopts it, or holds
// it in a smart pointer.
VanuLayer*
NamedLayer(const char* name, int type = LT_VECTOR)
{
	VanuLayer* layer = VanuLayer::CreateLayer(type);
	layer->SetName(name);
	return layer;
}

// Looks the layer up in drawing order or in file order. A null answer becomes "(null)", so that a
// bad entry shows up in the joined string instead of crashing the test.
std::string
NameAt(const GroupLayer& group, int index, bool byDepth)
{
	VanuLayer* layer = byDepth ? group.LayerByDepth(index) : group.Layer(index);
	return layer != nullptr ? layer->Name() : "(null)";
}

// Joins the names without a separator, so the tests use short names: layers a, c, b give "acb".
std::string
FileOrder(const GroupLayer& group)
{
	std::string names;
	for (int i = 0; i < group.CountLayers(); i++)
		names += NameAt(group, i, false);
	return names;
}

// Same string as FileOrder but through LayerByDepth. The two differ once depth sorting has moved a
// layer, since sorting leaves the file order alone.
std::string
DrawOrder(const GroupLayer& group)
{
	std::string names;
	for (int i = 0; i < group.CountLayers(); i++)
		names += NameAt(group, i, true);
	return names;
}

TEST(GroupLayerList, AddAdoptsAtTheEndAndSetsTheFrame)
{
	GroupLayer group;
	// Set before anything is added, so that the 7 found on a further down can only have come from
	// AddLayer.
	group.SetCurFrame(7);
	VanuLayer* a = NamedLayer("a");
	EXPECT_TRUE(group.AddLayer(a));
	EXPECT_TRUE(group.AddLayer(NamedLayer("b")));
	EXPECT_FALSE(group.AddLayer(nullptr));
	EXPECT_EQ(2, group.CountLayers());
	EXPECT_EQ(2, group.CountSubLayers());
	EXPECT_EQ(2, group.CountRenderItems());
	EXPECT_EQ("ab", FileOrder(group));
	EXPECT_EQ("ab", DrawOrder(group));
	EXPECT_EQ(&group, a->Parent());
	EXPECT_EQ(7, a->CurFrame());
	EXPECT_EQ(a, group.SubLayerAt(0));
	// Index 2 is one past the end here and gives null; LayerID gives -1 for a layer that is not in
	// the list, the group itself included.
	EXPECT_EQ(nullptr, group.SubLayerAt(2));
	EXPECT_EQ(1, group.LayerID(group.Layer(1)));
	EXPECT_EQ(-1, group.LayerID(&group));
}

TEST(GroupLayerList, InsertNextToTheReference)
{
	GroupLayer group;
	VanuLayer* a = NamedLayer("a");
	group.AddLayer(a);
	group.AddLayer(NamedLayer("b"));
	// The group goes to frame 5 after a and b are in, so a frame handed on by InsertLayer would
	// show up on c as 5.
	group.SetCurFrame(5);
	VanuLayer* c = NamedLayer("c");
	group.InsertLayer(c, a, true);
	EXPECT_EQ("acb", FileOrder(group));
	EXPECT_EQ(&group, c->Parent());
	EXPECT_EQ(0, c->CurFrame());	// not set to the frame
	group.InsertLayer(NamedLayer("d"), a, false);
	EXPECT_EQ("dacb", FileOrder(group));
	EXPECT_EQ("dacb", DrawOrder(group));

	VanuLayer outsider;
	group.InsertLayer(NamedLayer("e"), &outsider, true);	// absent, after: first
	group.InsertLayer(NamedLayer("f"), &outsider, false);	// absent, before: last
	group.InsertLayer(NamedLayer("g"), nullptr, true);
	// From "dacb": e goes first (edacb), f goes last (edacbf), and g with a null reference is
	// treated like an absent one with "after", so it goes first.
	EXPECT_EQ("gedacbf", FileOrder(group));
}

TEST(GroupLayerList, RemoveHandsTheLayerBack)
{
	GroupLayer group;
	VanuLayer* a = NamedLayer("a");
	group.AddLayer(a);
	group.AddLayer(NamedLayer("b"));
	group.RemoveLayer(a);
	// The removed layer belongs to the caller again, so the test takes it over. It stays alive for
	// the second RemoveLayer below, which gets a valid pointer to a layer that is no longer in the
	// list.
	std::unique_ptr<VanuLayer> owned(a);
	EXPECT_EQ("b", FileOrder(group));
	EXPECT_EQ("b", DrawOrder(group));
	EXPECT_EQ(nullptr, a->Parent());
	group.RemoveLayer(a);	// absent: nothing
	group.RemoveLayer(nullptr);
	EXPECT_EQ(1, group.CountLayers());
}

// Removing a group has to drop the steps of the layers inside it as well, since the caller may
// delete the whole subtree while the document lives on.
TEST(GroupLayerList, RemoveDropsTheDocumentsUndoStepsOfTheLayer)
{
	VanuDoc doc;
	GroupLayer* group = new GroupLayer;
	doc.AddLayer(group);
	GroupLayer* inner = new GroupLayer;
	group->AddLayer(inner);
	VanuLayer* deep = NamedLayer("deep");
	inner->AddLayer(deep);
	VanuLayer* kept = NamedLayer("kept");
	group->AddLayer(kept);
	// The document reached deep through two groups, because group was already in the document when
	// inner was added, and inner already in group when deep was added.
	EXPECT_EQ(&doc, deep->Document());

	// Three steps are recorded, for kept, deep and inner. Removing inner drops its own step and
	// that of deep below it, which leaves one.
	doc.PrepUndo(kept);
	doc.PrepUndo(deep);
	doc.PrepUndo(inner);
	group->RemoveLayer(inner);
	// Declared after doc, so inner and deep are deleted before the document is.
	std::unique_ptr<VanuLayer> owned(inner);
	ASSERT_TRUE(doc.CanUndo());
	doc.Undo();	// only the step of kept is left
	EXPECT_FALSE(doc.CanUndo());
}

TEST(GroupLayerLookups, OutOfRangeReportsAndAnswersNull)
{
	ScriptSinkCapture reports;
	GroupLayer group;
	group.AddLayer(NamedLayer("a"));
	EXPECT_EQ(nullptr, group.Layer(-1));
	EXPECT_EQ(nullptr, group.Layer(1));
	EXPECT_TRUE(reports.Contains("GroupLayer:Layer - out of range"));
	EXPECT_EQ(nullptr, group.LayerByDepth(1));
	EXPECT_TRUE(reports.Contains("GroupLayer:LayerByDepth - out of range"));
	// One report for each failed call: two from Layer, one from LayerByDepth. The valid lookup
	// comes after the count.
	EXPECT_EQ(3, reports.Count());
	EXPECT_NE(nullptr, group.LayerByDepth(0));
}

TEST(GroupLayerLookups, ByNameIsExactAndShallow)
{
	GroupLayer group;
	group.AddLayer(NamedLayer("Arm"));
	GroupLayer* sub = static_cast<GroupLayer*>(NamedLayer("sub", LT_GROUP));
	sub->AddLayer(NamedLayer("arm"));
	group.AddLayer(sub);
	VanuLayer* second = NamedLayer("Arm");
	group.AddLayer(second);
	// Null for two reasons: "Arm" differs in case, and the "arm" that does match sits inside sub,
	// where this lookup does not go.
	EXPECT_EQ(nullptr, group.LayerByName("arm"));
	// Two sub-layers are called "Arm"; the first in file order wins.
	EXPECT_EQ(group.Layer(0), group.LayerByName("Arm"));
	EXPECT_EQ(sub, group.LayerByName("sub"));
	EXPECT_EQ(nullptr, group.LayerByName(nullptr));
}

TEST(GroupLayerTree, ContainsAtAnyDepth)
{
	GroupLayer group;
	GroupLayer* sub = new GroupLayer;
	VanuLayer* deep = NamedLayer("deep");
	sub->AddLayer(deep);
	group.AddLayer(sub);
	VanuLayer other;
	EXPECT_TRUE(group.ContainsLayer(sub));
	EXPECT_TRUE(group.ContainsLayer(deep));
	// A group does not contain itself, and the search goes downwards only, so sub does not contain
	// its parent either.
	EXPECT_FALSE(group.ContainsLayer(&group));
	EXPECT_FALSE(group.ContainsLayer(&other));
	EXPECT_FALSE(group.ContainsLayer(nullptr));
	EXPECT_FALSE(sub->ContainsLayer(&group));
}

TEST(GroupLayerTree, DocumentFrameAndDurationReachEverySubLayer)
{
	VanuDoc doc;
	GroupLayer group;
	GroupLayer* sub = new GroupLayer;
	VanuLayer* deep = NamedLayer("deep");
	sub->AddLayer(deep);
	group.AddLayer(sub);
	// Set on the outer group after the tree was built, so the pointer has to travel through sub to
	// reach deep.
	group.SetDocument(&doc);
	EXPECT_EQ(&doc, deep->Document());
	group.SetCurFrame(12);
	EXPECT_EQ(12, deep->CurFrame());
	EXPECT_EQ(0, group.AnimDuration());
	deep->fAlpha.SetValue(40, 0.5f);
	// The duration is the largest over the group's own channels and those of the layers below: 0
	// without later keys, 40 from deep two levels down, then 60 from the group's own blur.
	EXPECT_EQ(40, group.AnimDuration());
	group.fBlur.SetValue(60, 0.1f);
	EXPECT_EQ(60, group.AnimDuration());
	group.SetDocument(nullptr);
	EXPECT_EQ(nullptr, deep->Document());
}

TEST(GroupLayerTree, ClearAnimationRecursesOnlyWithTheFlag)
{
	GroupLayer group;
	VanuLayer* sub = NamedLayer("sub");
	group.AddLayer(sub);
	sub->fAlpha.SetValue(10, 0.5f);
	group.ClearAnimation(false);
	// The key at frame 10 and the one the channel had before it. Clearing with the flag brings the
	// count down to one.
	EXPECT_EQ(2, sub->fAlpha.CountKeys());
	group.ClearAnimation(true);
	EXPECT_EQ(1, sub->fAlpha.CountKeys());
	sub->SetCurFrame(8);
	group.ResetChannels(true);	// a key at the sub-layer's frame 8
	EXPECT_EQ(2, sub->fAlpha.CountKeys());
}

// The file section.

TEST(GroupLayerBlock, SectionLinesAndSubLayerBlocks)
{
	GroupLayer group;
	group.Expand(true);
	group.SetGroupMask(GROUP_MASK_HIDE_ALL);
	group.SetDistanceSort(true);
	group.AddLayer(NamedLayer("v"));
	std::string text = MemoryText(group);
	// Pins the order of the lines, the tabs and the blank lines between sections. The type stands
	// in front of the sub-layer's block, where a reader needs it to create the layer before
	// reading the block into it.
	EXPECT_NE(std::string::npos, text.find("\n\n\t### group layer values\n\texpanded true\n"
		"\tgroup_mask 2\n\tdepth_sort false\n\tdistance_sort true\n\n\t### sub-layers\n"
		"\tlayer_type 1\n\t{\n\t\t### generic layer values\n\t\tname \"v\"\n"));
	EXPECT_NE(std::string::npos, text.find("\t\t### mesh layer values\n"));
	// The searched ending is 5 characters long, so finding it at size - 5 means that the text ends
	// with the sub-layer's brace followed by the group's.
	EXPECT_EQ(text.size() - 5, text.rfind("\t}\n}\n"));
}

TEST(GroupLayerBlock, RoundTripWithAVectorLayerIsIdentical)
{
	GroupLayer group;
	group.SetName("body");
	group.Expand(true);
	group.SetDepthSort(true);
	group.SetGroupMask(GROUP_MASK_SHOW_ALL);
	MeshLayer* mesh = new MeshLayer;
	mesh->SetName("arm");
	// 0.25 and 0.5 are exact in binary, so writing them as text and reading them back loses
	// nothing.
	mesh->fNoiseAmp = 0.25f;
	mesh->fAlpha.SetValue(12, 0.5f);
	group.AddLayer(mesh);
	GroupLayer* inner = new GroupLayer;
	inner->SetName("inner");
	group.AddLayer(inner);
	std::string first = MemoryText(group);

	GroupLayer copy;
	copy.AddLayer(NamedLayer("dropped"));	// reading replaces the sub-layers
	std::string error;
	ASSERT_TRUE(ReadBlock(copy, first, &error)) << error;
	ASSERT_EQ(2, copy.CountLayers());
	EXPECT_EQ(LT_VECTOR, copy.Layer(0)->LayerType());
	EXPECT_EQ(LT_GROUP, copy.Layer(1)->LayerType());
	EXPECT_EQ(&copy, copy.Layer(0)->Parent());
	// Depth sorting is on, but neither layer was given a position, so they keep their file order.
	EXPECT_EQ("arminner", DrawOrder(copy));
	EXPECT_TRUE(copy.IsExpanded());
	EXPECT_TRUE(copy.DoesDepthSort());
	EXPECT_EQ(GROUP_MASK_SHOW_ALL, copy.GetGroupMask());
	// Comparing the two texts covers each value that is written, without naming it here. A value
	// that Write leaves out would go unnoticed.
	EXPECT_EQ(first, MemoryText(copy));
}

TEST(GroupLayerBlock, ReadsKeywordsInAnyOrder)
{
	GroupLayer group;
	// Sub-layers come before the flags, and a nested block shares one line with its parent: the
	// reader goes by tokens, not by lines or by the order Write uses.
	ASSERT_TRUE(ReadBlock(group, "{ layer_type 3 { name \"g\" layer_type 1 { name \"v\" } }\n"
		"distance_sort true group_mask 7 expanded true depth_sort true }\n"));
	EXPECT_TRUE(group.DoesDistanceSort());
	EXPECT_EQ(7, group.GetGroupMask());	// not validated
	ASSERT_EQ(1, group.CountLayers());
	GroupLayer* sub = static_cast<GroupLayer*>(group.Layer(0));
	ASSERT_EQ(1, sub->CountLayers());
	EXPECT_STREQ("v", sub->Layer(0)->Name());
	EXPECT_EQ(sub, sub->Layer(0)->Parent());
}

struct BadBlockCase {
	// Becomes part of the test's name, so it must be unique and made of letters and digits.
	const char* name;
	const char* text;
	// Compared in full, so a changed wording or number in the message fails the case.
	const char* error;
	int adopted;	// sub-layers kept from before the failure
};

class GroupLayerBadBlock : public ::testing::TestWithParam<BadBlockCase> {};

TEST_P(GroupLayerBadBlock, FailsWithTheFirstMessage)
{
	const BadBlockCase& c = GetParam();
	GroupLayer group;
	std::string error;
	EXPECT_FALSE(ReadBlock(group, c.text, &error));
	// In the sub-layer case the group's own read fails as well, but the message set deeper down
	// must not be replaced.
	EXPECT_EQ(c.error, error);
	EXPECT_EQ(c.adopted, group.CountLayers());
	EXPECT_EQ(c.adopted, group.CountRenderItems());
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupLayerBadBlock, ::testing::Values(
	BadBlockCase{"TypeNotANumber", "{\nlayer_type x\n}\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\grouplayer, line 3.", 0},
	BadBlockCase{"BadFlag", "{\nexpanded maybe\n}\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\grouplayer, line 1.", 0},
	BadBlockCase{"BadMask", "{\ngroup_mask none\n}\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\grouplayer, line 2.", 0},
	BadBlockCase{"SubLayerMessageStays", "{\nlayer_type 1 { name \"a\" }\n"
		"layer_type 1 {\nwhatever 1\n}\n}\n", "Unknown keyword: whatever at line 4", 1}),
	[](const ::testing::TestParamInfo<BadBlockCase>& info) { return info.param.name; });

// Builds groups nested to the given depth, counting the outermost, which has no layer_type because
// it is read into an existing group. Depth 2 gives "{", "layer_type 3 {", "}", "}". Each group
// opens on a line of its own, so group n opens on line n.
std::string
NestedGroups(int depth)
{
	std::string text;
	for (int i = 0; i < depth; i++)
		text += i == 0 ? "{\n" : "layer_type 3 {\n";
	for (int i = 0; i < depth; i++)
		text += "}\n";
	return text;
}

TEST(GroupLayerBlock, NestingIsLimited)
{
	GroupLayer top;
	QE_MemoryStream stream;
	OpenMemoryOver(stream, NestedGroups(VanuLayer::kMaxNesting));
	EXPECT_TRUE(VanuLayer::ReadNestedBlock(stream, top)) << stream.ErrorMessage().CStr();
	int depth = 1;
	// Follows the single chain down from top, which counts as 1, and ends at the innermost group
	// because that one is empty.
	for (VanuLayer* layer = &top; layer->CountSubLayers() == 1; layer = layer->SubLayerAt(0))
		depth++;
	EXPECT_EQ(VanuLayer::kMaxNesting, depth);

	GroupLayer deeper;
	QE_MemoryStream tooDeep;
	OpenMemoryOver(tooDeep, NestedGroups(VanuLayer::kMaxNesting + 1));
	EXPECT_FALSE(VanuLayer::ReadNestedBlock(tooDeep, deeper));
	EXPECT_EQ("The layers nest more than 256 deep at line 257.",
		std::string(tooDeep.ErrorMessage().CStr()));
}

// Depth sorting.

VanuLayer*
LayerAtZ(const char* name, float z, float x = 0.0f)
{
	// The position is a key at frame 0. A sideways x leaves the depth as it is but lengthens the
	// distance to the eye.
	VanuLayer* layer = NamedLayer(name);
	layer->fTranslation.SetValue(0, QE_Vector3(x, 0.0f, z));
	return layer;
}

TEST(GroupLayerSort, FartherLayersDrawFirst)
{
	GroupLayer group;
	group.AddLayer(LayerAtZ("a", 0.0f));
	group.AddLayer(LayerAtZ("b", -1.0f));
	group.AddLayer(LayerAtZ("c", 0.5f));
	EXPECT_EQ("abc", DrawOrder(group));	// depth sorting off: file order
	group.SetDepthSort(true);			// sorts at once
	// The default eye looks along -z, so the smaller z is farther away: -1 before 0 before 0.5.
	// The later d at -2 goes to the front, since adding to a sorting group sorts again.
	EXPECT_EQ("bac", DrawOrder(group));
	EXPECT_EQ("abc", FileOrder(group));
	group.AddLayer(LayerAtZ("d", -2.0f));
	EXPECT_EQ("dbac", DrawOrder(group));
}

TEST(GroupLayerSort, EqualKeysKeepTheirOrder)
{
	GroupLayer group;
	group.SetDepthSort(true);
	group.AddLayer(LayerAtZ("a", 0.0f));
	group.AddLayer(LayerAtZ("b", -5e-7f));	// within 1e-6 of a
	group.AddLayer(LayerAtZ("c", 0.0f));
	// A strict comparison would call b farther and give "bac"; the tolerance treats the three as
	// level, and level layers keep their order.
	EXPECT_EQ("abc", DrawOrder(group));
}

TEST(GroupLayerSort, DistanceSortWaitsForTheNextSort)
{
	GroupLayer group;
	group.SetDepthSort(true);
	group.AddLayer(LayerAtZ("far", -1.0f));		// depth 2.73, distance 2.73
	group.AddLayer(LayerAtZ("side", 0.0f, 3.0f));	// depth 1.73, distance 3.46
	EXPECT_EQ("farside", DrawOrder(group));
	group.SetDistanceSort(true);
	// Unlike SetDepthSort, SetDistanceSort leaves the drawing order as it is. After the next sort
	// side comes first, because sqrt(3² + 1.73²) = 3.46 exceeds 2.73.
	EXPECT_EQ("farside", DrawOrder(group));
	group.DepthSort(nullptr);
	EXPECT_EQ("sidefar", DrawOrder(group));
}

TEST(GroupLayerSort, SubGroupsSortWhenTheGroupDoesNot)
{
	GroupLayer group;
	GroupLayer* sub = static_cast<GroupLayer*>(NamedLayer("sub", LT_GROUP));
	sub->SetDepthSort(true);
	sub->AddLayer(LayerAtZ("near", 0.5f));
	sub->AddLayer(LayerAtZ("far", -1.0f));
	group.AddLayer(LayerAtZ("front", 1.0f));
	group.AddLayer(sub);
	// front is nearest and would draw last if this group sorted; with its flag off it keeps its
	// file order.
	EXPECT_EQ("frontsub", DrawOrder(group));
	EXPECT_EQ("farnear", DrawOrder(*sub));
	// Index 0 is near in file order, though it draws second. At z = -3 it lies behind far at -1,
	// so the sort passed down through the unsorted outer group has to swap them.
	sub->Layer(0)->fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, -3.0f));
	sub->Layer(0)->SetCurFrame(0);
	group.DepthSort(nullptr);
	EXPECT_EQ("nearfar", DrawOrder(*sub));
}

TEST(GroupLayerSort, TheDocumentSortsItsGroupsAtEveryFrame)
{
	VanuDoc doc;
	GroupLayer* group = new GroupLayer;
	doc.AddLayer(group);
	group->SetDepthSort(true);
	VanuLayer* a = LayerAtZ("a", 0.0f);
	a->fTranslation.SetValue(10, QE_Vector3(0.0f, 0.0f, -2.0f));
	group->AddLayer(a);
	group->AddLayer(LayerAtZ("b", -1.0f));
	EXPECT_EQ("ba", DrawOrder(*group));
	doc.SetCurFrame(10);	// the document's depth sorting is off; groups sort anyway
	// At frame 10 a has moved to z = -2, behind b at -1. Back at frame 0 it is in front again, so
	// the order follows the frame in both directions.
	EXPECT_EQ("ab", DrawOrder(*group));
	doc.SetCurFrame(0);
	EXPECT_EQ("ba", DrawOrder(*group));
}

TEST(GroupLayerSort, TheDocumentsCameraGivesTheEye)
{
	VanuDoc doc;
	GroupLayer* group = new GroupLayer;
	doc.AddLayer(group);
	group->SetDepthSort(true);
	group->AddLayer(LayerAtZ("a", 0.0f));
	group->AddLayer(LayerAtZ("b", -1.0f));
	EXPECT_EQ("ba", DrawOrder(*group));
	// A camera behind the layers looking back along +z: pan/tilt y = π.
	doc.fCameraTrack.SetValue(0, QE_Vector3(0.0f, 0.0f, -3.0f));
	doc.fCameraPanTilt.SetValue(0, QE_Vector2(0.0f, 3.14159265f));
	doc.SetCurFrame(0);
	// Seen from z = -3, a is 3 away and b only 2, so a is now the farther one and draws first.
	EXPECT_EQ("ab", DrawOrder(*group));
}

}	// namespace

}  // namespace grouplayer_test
