// tests/panels/layersettings_pages_test.cpp: the Layer Settings pages of the
// layer types: Vectors with its noise preview, Image, 3D Options, Depth Sort,
// Bones, Switch (switch keys from generated sound files and switch data
// files) and Particles.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_vector3.h"
#include "gui/qe_alert.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "tests/support/layer_settings_fixture.h"
#include "tests/support/sound_files.h"

namespace layersettings_pages_test {

namespace {

using PagesTest = LayerSettingsTest;

// Builds a path under the test temp directory from the running test's suite and name, so tests
// that use the same file name do not overwrite each other. Two calls with one name in one test
// give the same path. Only the path is made, not the file. It must be called while a test is
// running, since current_test_info() is null otherwise.
std::string
TempFile(const std::string& name)
{
	const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
	std::string unique = std::string(test->test_suite_name()) + "_" + test->name();
	// Parameterised tests carry slashes in both names, as in Cases/SwitchGain and its test ending
	// in /GainZero. Left in, they would point into directories that nobody creates.
	for (char& c : unique) {
		if (c == '/')
			c = '_';
	}
	return std::string(VANU_TEST_TMP_DIR) + "/ls_" + unique + "_" + name;
}

std::string
WriteText(const std::string& name, const std::string& text)
{
	std::string path = TempFile(name);
	// The stream is a temporary, so it is flushed and closed at the end of this statement, and the
	// file is complete before a dialog is given its path.
	std::ofstream(path) << text;
	return path;
}

// ---- Vectors

TEST_F(PagesTest, NoiseLengthsAreStoredInUnitsOfTheHeightAndShownAgain)
{
	// The expected numbers follow from a picture 240 pixels high: an offset of 8 is stored as 8 /
	// 240 = 1/30 and a scale of 24 as 24 / 240 = 0.1. Extra lines are a plain count and are not
	// scaled.
	MeshLayer* layer = AddTyped<MeshLayer>(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 0);
	dialog->fVectors.fNoisyLines->SetValue(true);
	dialog->fVectors.fOffset->SetValue("8");
	dialog->fVectors.fScale->SetValue("24");
	dialog->fVectors.fExtraLines->SetValue("3");
	dialog->fVectors.fGapFilling->SetValue(true);
	ASSERT_TRUE(OK());
	EXPECT_TRUE(layer->fNoisyLines);
	EXPECT_FALSE(layer->fNoisyShapes);
	EXPECT_FLOAT_EQ(1.0f / 30.0f, layer->fNoiseAmp);
	EXPECT_FLOAT_EQ(0.1f, layer->fNoiseScale);
	EXPECT_EQ(3, layer->fExtraLines);
	EXPECT_TRUE(layer->fGapFilling);
	// Opening again converts the stored fractions back, so an error that cancelled out in only one
	// direction would show here as a different text.
	dialog = Open(layer, 0);
	EXPECT_STREQ("8", dialog->fVectors.fOffset->Value());
	EXPECT_STREQ("24", dialog->fVectors.fScale->Value());
}

// An amplitude of 0.4 pixel rounds to 0 in the field, which lies below the smallest accepted value
// of 1. The first OK fails and puts 1 in the field; the second accepts that and stores one pixel.
// The range is checked although the noise boxes are clear, so merely opening such a layer and
// pressing OK changes its amplitude.
TEST_F(PagesTest, NoiseBelowHalfAPixelShowsZeroAndIsRefusedOnceEvenWithNoiseOff)
{
	MeshLayer* layer = AddTyped<MeshLayer>(LT_VECTOR);
	layer->fNoiseAmp = 0.4f / kFixtureHeight;
	LayerSettingsDialog* dialog = Open(layer, 0);
	ASSERT_FALSE(dialog->fVectors.fNoisyLines->Value());
	EXPECT_STREQ("0", dialog->fVectors.fOffset->Value());
	EXPECT_FALSE(OK());
	// A refused OK leaves the dialog usable, so its fields can still be read. After an accepted OK
	// the tests look at the layer or open a new dialog.
	EXPECT_STREQ("1", dialog->fVectors.fOffset->Value());
	ASSERT_TRUE(OK());
	EXPECT_FLOAT_EQ(1.0f / kFixtureHeight, layer->fNoiseAmp);
}

// One OnValidate() call corrects both bad fields to their upper limits, 2000 to 1024 and 9 to 8,
// and returns false. The second call finds only corrected values and passes.
TEST_F(PagesTest, VectorRangesAreCheckedOnlyOnAVectorLayer)
{
	LayerSettingsDialog* dialog = Open(Add(LT_VECTOR), 0);
	dialog->fVectors.fScale->SetValue("2000");
	dialog->fVectors.fExtraLines->SetValue("9");
	EXPECT_FALSE(dialog->OnValidate());
	EXPECT_STREQ("1024", dialog->fVectors.fScale->Value());
	EXPECT_STREQ("8", dialog->fVectors.fExtraLines->Value());
	EXPECT_TRUE(dialog->OnValidate());
	// An image layer has no Vectors page; its unbuilt fields are never read.
	EXPECT_TRUE(Open(Add(LT_IMAGE), 0)->OnValidate());
}

// One combination of the two noise boxes and the fields it should enable. Either box enables the
// noise fields, but extra lines depend on the outlines alone, which is why the Fills row differs
// in its last column.
struct NoiseEnableCase {
	const char* name;
	bool lines;
	bool shapes;
	bool noiseFields;	// animated, offset, scale
	bool extraLines;
};

class NoiseEnabling : public LayerSettingsTest,
	public ::testing::WithParamInterface<NoiseEnableCase> {};

TEST_P(NoiseEnabling, FieldsFollowTheNoiseBoxes)
{
	MeshLayer* layer = AddTyped<MeshLayer>(LT_VECTOR);
	// The layer starts with the opposite of each box, so the page opens in another state than the
	// expected one. Without this, a handler that did nothing could pass.
	layer->fNoisyLines = !GetParam().lines;
	layer->fNoisyShapes = !GetParam().shapes;
	LayerSettingsDialog* dialog = Open(layer, 0);
	LayerSettingsVectors& page = dialog->fVectors;
	page.fNoisyLines->SetValue(GetParam().lines);
	page.fNoisyShapes->SetValue(GetParam().shapes);
	// A single message is sent even when both boxes were changed, so either handler has to work
	// out the enabling from both boxes and not just from its own. The Neither case goes through
	// the shapes message.
	dialog->Dispatch(GetParam().lines ? MSG_LS_NOISY_LINES : MSG_LS_NOISY_SHAPES);
	EXPECT_EQ(GetParam().noiseFields, page.fAnimatedNoise->IsEnabled());
	EXPECT_EQ(GetParam().noiseFields, page.fOffset->IsEnabled());
	EXPECT_EQ(GetParam().noiseFields, page.fScale->IsEnabled());
	EXPECT_EQ(GetParam().extraLines, page.fExtraLines->IsEnabled());
}

// The last argument turns each row's name into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, and the names have to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Boxes, NoiseEnabling, ::testing::Values(
	NoiseEnableCase{"Neither", false, false, false, false},
	NoiseEnableCase{"Outlines", true, false, true, true},
	NoiseEnableCase{"Fills", false, true, true, false},
	NoiseEnableCase{"Both", true, true, true, true}),
	[](const ::testing::TestParamInfo<NoiseEnableCase>& info) { return info.param.name; });

// The preview's pixels for the sample, on a widget of 160 x 32.
std::vector<uint32_t>
PreviewPixels(const NoiseSample& sample)
{
	// The sample is drawn into a 32-bit buffer in memory, so the preview can be compared pixel by
	// pixel without a window. Both setup calls return 0 on success.
	QE_PixelBuffer buffer;
	EXPECT_EQ(0, buffer.Allocate(160, 32, 32));
	QE_Graphics graphics;
	EXPECT_EQ(0, graphics.SetBitmap(buffer.Bitmap()));
	graphics.BeginDraw();
	NoisePreview::DrawSample(graphics, 160, 32, sample);
	graphics.EndDraw();
	std::vector<uint32_t> pixels(160 * 32);
	// Rows are copied one at a time from their own addresses, so the result is packed at 160
	// pixels a row whatever the spacing of the rows in the buffer. Pixel (x, y) is then at y * 160
	// + x.
	for (int y = 0; y < 32; y++)
		memcpy(&pixels[size_t(y) * 160], buffer.PixelAddress(0, y), 160 * 4);
	return pixels;
}

// Both pictures must have the same size, because b is indexed up to the length of a. All 32 bits
// are compared, so a change in the top byte alone counts too.
int
CountDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
	int count = 0;
	for (size_t i = 0; i < a.size(); i++)
		count += a[i] != b[i] ? 1 : 0;
	return count;
}

// Pixels at least half covered by the black outlines.
int
CountDark(const std::vector<uint32_t>& pixels)
{
	int count = 0;
	for (uint32_t pixel : pixels) {
		// Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest eight; the top byte is
		// ignored. All three channels must be below 96, so a strong colour with one bright channel
		// does not count as dark.
		int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
		count += r < 96 && g < 96 && b < 96 ? 1 : 0;
	}
	return count;
}

// Only exact matches count, with the top byte ignored. Pixels blended at an edge are left out, so
// the result for a filled shape is somewhat below its area.
int
CountColour(const std::vector<uint32_t>& pixels, const rgb_color& colour)
{
	uint32_t rgb = uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
	int count = 0;
	for (uint32_t pixel : pixels)
		count += (pixel & 0xFFFFFF) == rgb ? 1 : 0;
	return count;
}

TEST_F(PagesTest, NoisePreviewDrawsTheCleanCircleUntilNoiseIsOn)
{
	// Amplitude and scale are set although no noise box is, so the circle also shows that these
	// two values have no effect on their own.
	NoiseSample clean;
	clean.amplitude = 6;
	clean.scale = 8;
	std::vector<uint32_t> circle = PreviewPixels(clean);
	// The sample sits at the centre, 1.25 x 0.5 x 2 of the half height wide:
	// about 20 pixels across on a widget 32 high.
	double sumX = 0.0, sumY = 0.0;
	// The limits start outside the picture, at 160 and -1, so the first filled pixel replaces
	// both.
	int filled = 0, left = 160, right = -1;
	// The loops leave out the outermost rows and columns, where the widget's frame is drawn.
	for (int y = 1; y < 31; y++) {
		for (int x = 1; x < 159; x++) {
			if ((circle[size_t(y) * 160 + x] & 0xFFFFFF) == (uint32_t(TextHighlight.r) << 16
					| uint32_t(TextHighlight.g) << 8 | TextHighlight.b)) {
				sumX += x;
				sumY += y;
				filled++;
				left = std::min(left, x);
				right = std::max(right, x);
			}
		}
	}
	// This has to stop the test when nothing was filled, since the averages below divide by the
	// count.
	ASSERT_GT(filled, 0);
	// Pixel centres run from 0 to 159 and from 0 to 31, so the middle is 159 / 2 = 79.5 across and
	// 31 / 2 = 15.5 down.
	EXPECT_NEAR(79.5, sumX / filled, 1.0);
	EXPECT_NEAR(15.5, sumY / filled, 1.0);
	EXPECT_NEAR(20, right - left + 1, 3);
	// A circle 20 pixels across covers about 314 pixels. The limit of 200 leaves room for the
	// outline and the blended edge, which do not match the highlight colour exactly.
	EXPECT_GT(CountColour(circle, TextHighlight), 200);
	// CountDark() only recognises nearly black pixels, so the counts below mean something only
	// while the Text colour is black.
	ASSERT_EQ(0, Text.r + Text.g + Text.b);	// the outlines are black
	EXPECT_GT(CountDark(circle), 40);
	// The frame is the widget outline.
	EXPECT_EQ(CountColour({circle[0], circle[159], circle[31 * 160]}, WidgetOutline), 3);

	// Counter and extra lines change nothing while both noise boxes are clear.
	NoiseSample ignored = clean;
	ignored.counter = 5;
	EXPECT_EQ(0, CountDiffering(circle, PreviewPixels(ignored)));

	NoiseSample wobbly = clean;
	wobbly.noisyOutlines = true;
	std::vector<uint32_t> one = PreviewPixels(wobbly);
	EXPECT_GT(CountDiffering(circle, one), 20);
	wobbly.extraLines = 3;
	std::vector<uint32_t> four = PreviewPixels(wobbly);
	// Four outlines with their own seeds cover more than one does.
	EXPECT_GT(CountDark(four), CountDark(one) + 20);

	// Noisy fills are tried with clean outlines, so the difference must come from the fill. Moving
	// the counter to 40 must then change the picture again; any difference will do, as the amount
	// depends on the noise.
	NoiseSample fills = clean;
	fills.noisyFill = true;
	EXPECT_GT(CountDiffering(circle, PreviewPixels(fills)), 20);
	NoiseSample later = fills;
	later.counter = 40;
	EXPECT_GT(CountDiffering(PreviewPixels(fills), PreviewPixels(later)), 0);
}

// The preview reads the fields as they stand, before any OK has checked them, so it applies the
// limits itself: 0 becomes 1, 5000 becomes 1024 and 12 becomes 8. The texts in the fields are not
// what is tested here.
TEST_F(PagesTest, NoisePreviewReadsTheFieldsWithinTheirLimits)
{
	LayerSettingsDialog* dialog = Open(Add(LT_VECTOR), 0);
	LayerSettingsVectors& page = dialog->fVectors;
	page.fOffset->SetValue("0");
	page.fScale->SetValue("5000");
	page.fExtraLines->SetValue("12");
	NoiseSample sample = page.fPreview->CurrentSample();
	EXPECT_EQ(1, sample.amplitude);
	EXPECT_EQ(1024, sample.scale);
	EXPECT_EQ(0, sample.extraLines);	// outlines are not noisy
	// No message is dispatched after the box changes: CurrentSample() reads the controls afresh at
	// each call.
	page.fNoisyLines->SetValue(true);
	EXPECT_EQ(8, page.fPreview->CurrentSample().extraLines);
}

// ---- Image

TEST_F(PagesTest, ImageOKReloadsThePictureAndKeepsTheShapeOfTheSameFile)
{
	ImageLayer* image = AddTyped<ImageLayer>(LT_IMAGE);
	image->SetSourceImage("/tmp/picture.png");
	image->SetShape(0.5f, 0.25f);
	// Gives the layer pixels to lose. An accepted OK must leave the raster invalid even though the
	// path did not change, while the shape set above survives.
	image->Raster().Allocate(4, 4, 32);
	Open(image, 0);
	ASSERT_TRUE(OK());
	EXPECT_FALSE(image->Raster().IsValid());
	EXPECT_STREQ("/tmp/picture.png", image->SourceImage());
	EXPECT_FLOAT_EQ(0.5f, image->fShapeWidth);
	EXPECT_FLOAT_EQ(0.25f, image->fShapeHeight);
	// Another file gets the size of its own pixels.
	SendPath(Open(image, 0), MSG_LS_SOURCE_IMAGE, "/tmp/other.png");
	ASSERT_TRUE(OK());
	EXPECT_STREQ("/tmp/other.png", image->SourceImage());
	EXPECT_LT(image->fShapeWidth, 0.0f);
	EXPECT_LT(image->fShapeHeight, 0.0f);
}

// The box follows the extension of the chosen path. The test creates none of these files, so the
// enabling cannot depend on reading them. Choosing a second movie enables the box again but clears
// its earlier tick, so alpha has to be ticked anew for each movie.
TEST_F(PagesTest, AviAlphaIsEnabledOnlyForAnAviSource)
{
	ImageLayer* image = AddTyped<ImageLayer>(LT_IMAGE);
	image->SetSourceImage("/tmp/clip.avi");
	image->SetAviAlpha(true);
	LayerSettingsDialog* dialog = Open(image, 0);
	QE_CheckBox* alpha = dialog->fImage.fAviAlpha;
	EXPECT_TRUE(alpha->IsEnabled());
	EXPECT_TRUE(alpha->Value());
	SendPath(dialog, MSG_LS_SOURCE_IMAGE, "/tmp/still.png");
	EXPECT_FALSE(alpha->IsEnabled());
	SendPath(dialog, MSG_LS_SOURCE_IMAGE, "/tmp/other.avi");
	EXPECT_TRUE(alpha->IsEnabled());
	EXPECT_FALSE(alpha->Value());	// cleared for the new movie
	alpha->SetValue(true);
	ASSERT_TRUE(OK());
	EXPECT_TRUE(image->AviAlpha());
	EXPECT_STREQ("/tmp/other.avi", image->SourceImage());
	image->SetSourceImage("/tmp/still.png");
	EXPECT_FALSE(Open(image, 0)->fImage.fAviAlpha->IsEnabled());
}

// One binding of a layer and what the warp box does to it. In the rows below, -3 is a layer warped
// by the bones, -1 one without a bone, -2 one bound by its origin, and 0 or more the number of a
// bone. The box is ticked only for -3.
struct WarpCase {
	const char* name;
	int type;
	int32_t parentBone;
	bool shown;
	bool set;
	int32_t stored;
};

class WarpUsingBones : public LayerSettingsTest, public ::testing::WithParamInterface<WarpCase> {};

// The Image and 3D pages each have their own warp box. Any type but LT_IMAGE ends up at the 3D
// page, so the cases must use one of these two types.
QE_CheckBox*
WarpBox(LayerSettingsDialog* dialog, int type)
{
	return type == LT_IMAGE ? dialog->fImage.fWarp : dialog->f3D.fWarp;
}

// Leaving the box clear must not disturb another binding: bone 2 stays 2 and only -3 falls back to
// -1. Ticking it replaces whatever was there with -3, including bone 0, which a test for nonzero
// would miss.
TEST_P(WarpUsingBones, ClearingUnbindsOnlyALayerWarpedByTheBones)
{
	const WarpCase& c = GetParam();
	VanuLayer* layer = Add(c.type);
	layer->SetLayerParentBone(c.parentBone);
	LayerSettingsDialog* dialog = Open(layer, 0);
	EXPECT_EQ(c.shown, WarpBox(dialog, c.type)->Value());
	WarpBox(dialog, c.type)->SetValue(c.set);
	ASSERT_TRUE(OK());
	EXPECT_EQ(c.stored, layer->LayerParentBone());
}

INSTANTIATE_TEST_SUITE_P(Bindings, WarpUsingBones, ::testing::Values(
	WarpCase{"ImageBone2Cleared", LT_IMAGE, 2, false, false, 2},
	WarpCase{"ImageWarpedCleared", LT_IMAGE, -3, true, false, -1},
	WarpCase{"ImageWarpedKept", LT_IMAGE, -3, true, true, -3},
	WarpCase{"ImageByOriginSet", LT_IMAGE, -2, false, true, -3},
	WarpCase{"ThreeDWarpedCleared", LT_3D, -3, true, false, -1},
	WarpCase{"ThreeDNoneCleared", LT_3D, -1, false, false, -1},
	WarpCase{"ThreeDBone0Set", LT_3D, 0, false, true, -3}),
	[](const ::testing::TestParamInfo<WarpCase>& info) { return info.param.name; });

// ---- 3D Options

TEST_F(PagesTest, ThreeDOptionsAreWrittenToTheMeshAndTheLayer)
{
	// The layer starts clockwise with an offset of 0.25, the reverse of what is entered later, so
	// both loading and storing are seen. The colours have different values in each channel, so
	// checking one channel would reveal swapped ones.
	Mesh3DLayer* layer = AddTyped<Mesh3DLayer>(LT_3D);
	layer->Mesh().SetClockwise(true);
	layer->SetEdgeOffset(0.25f);
	LayerSettingsDialog* dialog = Open(layer, 0);
	EXPECT_TRUE(dialog->f3D.fClockwise->Value());
	EXPECT_FALSE(dialog->f3D.fCounterClockwise->Value());
	EXPECT_FLOAT_EQ(0.25f, dialog->f3D.fEdgeOffset->FloatValue());
	dialog->f3D.fDefaultColor->SetValue(rgb_color{10, 20, 30, 255});
	dialog->f3D.fEdgeColor->SetValue(rgb_color{200, 100, 50, 255});
	dialog->f3D.fCounterClockwise->SetValue(true);
	dialog->f3D.fEdgeOffset->SetValue("0.125");
	dialog->f3D.fResetZ->SetValue(true);
	ASSERT_TRUE(OK());
	EXPECT_EQ(30, layer->Mesh().DefaultColor().b);
	EXPECT_EQ(100, layer->Mesh().EdgeColor().g);
	EXPECT_FALSE(layer->Mesh().Clockwise());
	EXPECT_FLOAT_EQ(0.125f, layer->EdgeOffset());
	EXPECT_TRUE(layer->ResetZ());
}

// The bad opacity is on another page, and the same call corrects it as well, so validation does
// not stop at the first field it refuses. The offset is compared as a number because the exact
// text written back is not fixed here.
TEST_F(PagesTest, EdgeOffsetAboveOneIsRefusedAsAFloat)
{
	LayerSettingsDialog* dialog = Open(Add(LT_3D), 0);
	dialog->f3D.fEdgeOffset->SetValue("1.5");
	dialog->fGeneral.fOpacity->SetValue("101");
	EXPECT_FALSE(dialog->OnValidate());
	EXPECT_FLOAT_EQ(1.0f, dialog->f3D.fEdgeOffset->FloatValue());
	EXPECT_STREQ("100", dialog->fGeneral.fOpacity->Value());
	dialog->f3D.fEdgeOffset->SetValue("0.5");
	EXPECT_TRUE(dialog->OnValidate());
}

// ---- Depth Sort and Bones

TEST_F(PagesTest, DistanceSortIsDisabledWithoutDepthSortButStillStored)
{
	// Distance sort is set while depth sort is off. The box is then disabled but keeps its tick,
	// and OK writes that tick back, so turning depth sort on later finds the earlier choice
	// intact.
	GroupLayer* group = AddTyped<GroupLayer>(LT_GROUP);
	group->SetDistanceSort(true);
	LayerSettingsDialog* dialog = Open(group, 0);
	EXPECT_FALSE(dialog->fDepthSort.fDepthSort->Value());
	EXPECT_FALSE(dialog->fDepthSort.fDistanceSort->IsEnabled());
	EXPECT_TRUE(dialog->fDepthSort.fDistanceSort->Value());
	ASSERT_TRUE(OK());
	EXPECT_TRUE(group->DoesDistanceSort());
	dialog = Open(group, 0);
	dialog->fDepthSort.fDepthSort->SetValue(true);
	// SetValue() is followed by the message a click would send; the handler for it is what enables
	// the second box.
	dialog->Dispatch(MSG_LS_DEPTH_SORT);
	EXPECT_TRUE(dialog->fDepthSort.fDistanceSort->IsEnabled());
	ASSERT_TRUE(OK());
	EXPECT_TRUE(group->DoesDepthSort());
}

// One stored binding mode, the radios it should show, the click made and the mode after OK. Mode 5
// stands for a value that neither radio represents.
struct BindingCase {
	const char* name;
	int32_t stored;
	bool flexibleShown;
	bool regionShown;
	int click;		// 0 none, 1 flexible, 2 region
	int32_t result;
};

class BindingMode : public LayerSettingsTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(BindingMode, RadiosShowAndSetTheSkeletonsMode)
{
	const BindingCase& c = GetParam();
	// Bone and switch layers share the Bones page, so each case runs on both. Both types must
	// return a skeleton, as it is used without a check, and the type is printed on failure because
	// the case name does not show it.
	for (int type : {LT_BONE, LT_SWITCH}) {
		VanuLayer* layer = Add(type);
		layer->Skeleton()->fBindingMode = c.stored;
		LayerSettingsDialog* dialog = Open(layer, 0);
		EXPECT_EQ(c.flexibleShown, dialog->fBones.fFlexible->Value());
		EXPECT_EQ(c.regionShown, dialog->fBones.fRegion->Value());
		if (c.click == 1)
			dialog->fBones.fFlexible->SetValue(true);
		if (c.click == 2)
			dialog->fBones.fRegion->SetValue(true);
		ASSERT_TRUE(OK());
		EXPECT_EQ(c.result, layer->Skeleton()->fBindingMode) << type;
	}
}

// In UnknownKept neither radio is set and nothing is clicked, so OK must leave 5 alone and not
// fall back to one of the two known modes.
INSTANTIATE_TEST_SUITE_P(Modes, BindingMode, ::testing::Values(
	BindingCase{"FlexibleKept", FLEXI_BINDING, true, false, 0, FLEXI_BINDING},
	BindingCase{"RegionKept", REGION_BINDING, false, true, 0, REGION_BINDING},
	BindingCase{"FlexibleToRegion", FLEXI_BINDING, true, false, 2, REGION_BINDING},
	BindingCase{"UnknownKept", 5, false, false, 0, 5},
	BindingCase{"UnknownToFlexible", 5, false, false, 1, FLEXI_BINDING}),
	[](const ::testing::TestParamInfo<BindingCase>& info) { return info.param.name; });

// ---- Switch

const int kRate = 8000;		// samples per second; 24 frames a second is 333 1/3 a frame

// The switch's keys after frame 0: frame and sub-layer name.
std::vector<std::pair<int, std::string>>
SwitchKeys(SwitchLayer& layer)
{
	// The key at frame 0 is left out because loading a sound keeps it, so the result holds just
	// the keys a source can replace. Callers take the first and last entries as the earliest and
	// latest, which relies on the channel keeping its keys in order of time.
	std::vector<std::pair<int, std::string>> keys;
	AnimString& channel = layer.SwitchValues();
	for (int i = 0; i < channel.CountKeys(); i++) {
		int frame = channel.GetKeyWhen(i);
		if (frame > 0)
			keys.emplace_back(frame, layer.GetValue(frame));
	}
	return keys;
}

// A loudness rising steadily from silence to full scale over the frames.
std::string
RisingWav(int frames)
{
	std::string path = TempFile("rising.wav");
	// Multiplying first keeps the length exact: 48 * 8000 / 24 = 16000 samples, or two seconds.
	// Dividing first would round 333 1/3 down and give 15984.
	int count = frames * kRate / 24;
	std::vector<float> samples;
	// Dividing by count - 1 makes the last sample exactly 1.0. At least one frame is needed to get
	// any samples at all.
	for (int i = 0; i < count; i++)
		samples.push_back(float(i) / float(count - 1));
	WriteFloatWav(path, kRate, 1, samples);
	return path;
}

// Adds a switch with a known set of keys and a way to choose its source. The tests press OK
// themselves, so they can change the gain or other boxes between choosing the file and applying
// it.
class SwitchTest : public LayerSettingsTest {
protected:
	SwitchLayer* AddSwitch()
	{
		SwitchLayer* layer = AddTyped<SwitchLayer>(LT_SWITCH);
		layer->SetValue(0, "s0");
		// This key marks the old contents: it is gone after a source has been applied and still
		// there after one was refused.
		layer->SetValue(30, "s2");
		return layer;
	}

	LayerSettingsDialog* Choose(SwitchLayer* layer, const std::string& path, int frame = 0)
	{
		LayerSettingsDialog* dialog = Open(layer, frame);
		SendPath(dialog, MSG_LS_SOURCE_DATA, path.c_str());
		return dialog;
	}
};

// The dialog is opened at frame 12, yet the new keys start at frame 1, so the current frame must
// not shift the sound.
TEST_F(SwitchTest, RisingLoudnessSelectsEachSubLayerInTurnFromFrame1)
{
	SwitchLayer* layer = AddSwitch();
	ASSERT_EQ(4, layer->CountLayers());
	ASSERT_STREQ("s0", layer->Layer(0)->Name());
	Choose(layer, RisingWav(48), 12);
	ASSERT_TRUE(OK());
	std::vector<std::pair<int, std::string>> keys = SwitchKeys(*layer);
	// Four keys for 48 frames show that a key is set only where the sub-layer changes, and that
	// the old key at 30 was removed.
	ASSERT_EQ(4u, keys.size());
	// The bands of a straight ramp: sub-layer k from the loudness (k - 0.5) / 3.
	const int firstFrames[4] = {1, 9, 25, 41};
	// The first window of the sound belongs to frame 1, so each band starts one frame after its
	// place on the ramp. For sub-layer 1 that is 48 * 1/6 = 8, so frame 9; for 2, 48 * 1/2 = 24,
	// so 25; for 3, 48 * 5/6 = 40, so 41. The tolerance of one frame allows for how a window's
	// loudness is measured.
	for (int k = 0; k < 4; k++) {
		EXPECT_EQ("s" + std::to_string(k), keys[k].second);
		EXPECT_NEAR(firstFrames[k], keys[k].first, 1) << k;
	}
	EXPECT_STREQ("s0", layer->GetValue(0));		// the key at frame 0 stays
	// The frame just before the third key still shows the second sub-layer, so a key holds its
	// value up to the next one.
	EXPECT_STREQ("s1", layer->GetValue(keys[2].first - 1));
	EXPECT_STREQ("s3", layer->GetValue(60));	// the old key at 30 is gone
}

// One gain setting and the keys it should leave after frame 0. With silence set, a silent second
// of sound replaces the ramp.
struct GainCase {
	const char* name;
	bool silence;
	bool autoGain;
	const char* gain;
	size_t keys;
	const char* last;	// the sub-layer of the last key
};

class SwitchGain : public SwitchTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(SwitchGain, GainScalesTheLoudnessOntoTheSubLayers)
{
	const GainCase& c = GetParam();
	SwitchLayer* layer = AddSwitch();
	std::string path = RisingWav(48);
	if (c.silence) {
		path = TempFile("silence.wav");
		WriteFloatWav(path, kRate, 1, std::vector<float>(kRate, 0.0f));
	}
	LayerSettingsDialog* dialog = Choose(layer, path);
	// Choosing a sound enables the automatic gain box, which starts ticked, so the manual field
	// stays disabled until the box is cleared and its message is sent.
	EXPECT_TRUE(dialog->fSwitch.fAutoGain->IsEnabled());
	EXPECT_FALSE(dialog->fSwitch.fGain->IsEnabled());
	dialog->fSwitch.fAutoGain->SetValue(c.autoGain);
	dialog->Dispatch(MSG_LS_AUTO_GAIN);
	EXPECT_EQ(!c.autoGain, dialog->fSwitch.fGain->IsEnabled());
	dialog->fSwitch.fGain->SetValue(c.gain);
	ASSERT_TRUE(OK());
	std::vector<std::pair<int, std::string>> keys = SwitchKeys(*layer);
	ASSERT_EQ(c.keys, keys.size());
	EXPECT_EQ(1, keys.front().first);
	EXPECT_EQ("s0", keys.front().second);
	EXPECT_EQ(c.last, keys.back().second);
}

// The loudness times the gain is spread over three steps and rounded. At 0.34 the top of the ramp
// reaches at most 0.34 * 3 = 1.02, so only s0 and s1 occur. At 3 the value passes the top and is
// held at s3. Gain 0 and silence both give s0 throughout, hence a single key.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchGain, ::testing::Values(
	GainCase{"GainZero", false, false, "0", 1, "s0"},
	GainCase{"GainOneThird", false, false, "0.34", 2, "s1"},
	GainCase{"GainThreeReachesTheTopSooner", false, false, "3", 4, "s3"},
	GainCase{"AutomaticIgnoresTheField", false, true, "0", 4, "s3"},
	GainCase{"SilenceKeysTheFirstSubLayerOnce", true, true, "1", 1, "s0"}),
	[](const ::testing::TestParamInfo<GainCase>& info) { return info.param.name; });

// The top sub-layer normally starts at the loudness 5/6; a gain of 3 brings that down to 5/18. On
// the ramp this is 48 * 5/18 = 13.3, and the first window wholly beyond it belongs to frame 15.
TEST_F(SwitchTest, GainThreeReachesTheTopSubLayerAtAThirdOfTheLoudness)
{
	SwitchLayer* layer = AddSwitch();
	LayerSettingsDialog* dialog = Choose(layer, RisingWav(48));
	dialog->fSwitch.fAutoGain->SetValue(false);
	dialog->fSwitch.fGain->SetValue("3");
	ASSERT_TRUE(OK());
	std::vector<std::pair<int, std::string>> keys = SwitchKeys(*layer);
	ASSERT_EQ(4u, keys.size());
	EXPECT_NEAR(15, keys.back().first, 1);	// from the loudness 5/18 of the ramp on
}

TEST_F(SwitchTest, SwitchDataFileReplacesTheKeysAndKeepsAutomaticGainDisabled)
{
	SwitchLayer* layer = AddSwitch();
	// The first line identifies the kind of file, and each line after it gives a frame and a
	// sub-layer name. A text with a similar key line but another first line is refused in a later
	// test.
	std::string path = WriteText("keys.dat", "VanuSwitch1\n5 s3\n12 s1\n");
	LayerSettingsDialog* dialog = Choose(layer, path);
	// Gain has no meaning for a data file, so both gain controls stay disabled although the
	// automatic box keeps its tick.
	EXPECT_TRUE(dialog->fSwitch.fAutoGain->Value());
	EXPECT_FALSE(dialog->fSwitch.fAutoGain->IsEnabled());
	EXPECT_FALSE(dialog->fSwitch.fGain->IsEnabled());
	dialog->fSwitch.fInterpolate->SetValue(true);
	ASSERT_TRUE(OK());
	std::vector<std::pair<int, std::string>> expected = {{5, "s3"}, {12, "s1"}};
	EXPECT_EQ(expected, SwitchKeys(*layer));
	EXPECT_TRUE(layer->InterpMode());
	EXPECT_STREQ(path.c_str(), layer->SourceFile().CStr());

	// Opened again the page shows no source, and OK keeps the keys.
	dialog = Open(layer, 0);
	// The layer remembers its source file, but the page does not offer it again. With an empty
	// path OK has nothing to load, so keys edited since then would not be overwritten.
	EXPECT_TRUE(dialog->fSwitch.fDataPath.IsEmpty());
	EXPECT_FALSE(dialog->fSwitch.fAutoGain->IsEnabled());
	EXPECT_STREQ("1", dialog->fSwitch.fGain->Value());
	ASSERT_TRUE(OK());
	EXPECT_EQ(expected, SwitchKeys(*layer));
}

// The answerer is a plain function and cannot carry state of its own, so the count and the last
// kind are kept here. A test must reset the count before it installs CountAlert.
int sAlerts = 0;
int sAlertKind = -1;

// Stands in for the user while a test expects an alert: it records the call and answers 0 at once.
int
CountAlert(QE_Wnd*, int kind, const char*, const char*, const char*, const char*, const char*,
	const char*)
{
	sAlerts++;
	sAlertKind = kind;
	return 0;
}

TEST_F(SwitchTest, FileOfNeitherKindIsRefusedWithAWarningAndTheKeysStay)
{
	SwitchLayer* layer = AddSwitch();
	std::vector<std::pair<int, std::string>> before = SwitchKeys(*layer);
	sAlerts = 0;
	QE_AlertAnswerer previous = SetAlertAnswerer(CountAlert);
	// The first file exists but lacks the identifying first line; the second is only a path and is
	// never written. Each must raise one alert, leave the source empty and let OK pass without
	// touching the keys.
	for (const std::string& path : {WriteText("notes.txt", "hello\n1 s1\n"),
			TempFile("missing.wav")}) {
		LayerSettingsDialog* dialog = Choose(layer, path);
		EXPECT_TRUE(dialog->fSwitch.fDataPath.IsEmpty());
		EXPECT_FALSE(dialog->fSwitch.fAutoGain->IsEnabled());
		ASSERT_TRUE(OK());
		EXPECT_EQ(before, SwitchKeys(*layer)) << path;
	}
	// The earlier answerer is put back because the setting outlives this test and would otherwise
	// affect the tests that follow.
	SetAlertAnswerer(previous);
	EXPECT_EQ(2, sAlerts);
	EXPECT_EQ(ALERT_WARNING, sAlertKind);
}

TEST_F(SwitchTest, SoundOnASwitchWithOneSubLayerKeysNothing)
{
	// The switch is built by hand because AddSwitch() gives one with four sub-layers. The document
	// takes the switch and the switch takes its sub-layer, so the test deletes neither.
	SwitchLayer* layer = new SwitchLayer;
	ASSERT_TRUE(fDoc.AddLayer(layer));
	MeshLayer* only = new MeshLayer;
	only->SetName("only");
	layer->AddLayer(only);
	layer->SetValue(0, "only");
	layer->SetValue(8, "only");
	Choose(layer, RisingWav(24));
	ASSERT_TRUE(OK());
	// With one sub-layer there is nothing to select, so the sound is not applied at all. The old
	// key at 8 stays, whereas a sound on a larger switch would have cleared it.
	EXPECT_EQ((std::vector<int>{0, 8}), KeyFrames(layer->SwitchValues()));
}

// A sound without samples has no windows: it clears the keys after frame 0
// and adds none. Where the sound library refuses such a file it is one of
// neither kind, and the keys stay.
TEST_F(SwitchTest, SoundWithoutSamplesLeavesOnlyTheKeyAtFrame0OrIsRefused)
{
	SwitchLayer* layer = AddSwitch();
	std::string path = TempFile("empty.wav");
	WriteFloatWav(path, kRate, 1, {});
	sAlerts = 0;
	QE_AlertAnswerer previous = SetAlertAnswerer(CountAlert);
	LayerSettingsDialog* dialog = Choose(layer, path);
	// The answerer can go back before OK, since a refused file raises its alert when it is chosen
	// and not when the dialog is applied.
	SetAlertAnswerer(previous);
	// An empty path tells which of the two permitted outcomes occurred. Everything after this
	// follows from it: one alert and both old keys, or no alert and only the key at frame 0.
	bool refused = dialog->fSwitch.fDataPath.IsEmpty();
	EXPECT_EQ(refused ? 1 : 0, sAlerts);
	ASSERT_TRUE(OK());
	std::vector<int> expected = refused ? std::vector<int>{0, 30} : std::vector<int>{0};
	EXPECT_EQ(expected, KeyFrames(layer->SwitchValues()));
}

// ---- Particles

TEST_F(PagesTest, OnAtStartIsKeyedAtFrame0WhateverTheCurrentFrame)
{
	// The dialog is opened at frame 30, between the two keys. Keying at the current frame would
	// add a 30 to the list, and the value at 0 would stay false.
	ParticleLayer* layer = AddTyped<ParticleLayer>(LT_PARTICLE);
	layer->RunningTrack().SetValue(0, false);
	layer->RunningTrack().SetValue(40, true);
	LayerSettingsDialog* dialog = Open(layer, 30);
	EXPECT_FALSE(dialog->fParticles.fOnAtStart->Value());
	EXPECT_FALSE(dialog->fParticles.fFullSpeedStart->IsEnabled());
	dialog->fParticles.fOnAtStart->SetValue(true);
	dialog->Dispatch(MSG_LS_ON_AT_START);
	EXPECT_TRUE(dialog->fParticles.fFullSpeedStart->IsEnabled());
	ASSERT_TRUE(OK());
	EXPECT_EQ((std::vector<int>{0, 40}), KeyFrames(layer->RunningTrack()));
	EXPECT_TRUE(layer->RunningTrack().GetValue(0));
}

TEST_F(PagesTest, ParticleSpreadIsShownWholeAndStoredAsAHalfInRadians)
{
	ParticleLayer* layer = AddTyped<ParticleLayer>(LT_PARTICLE);
	layer->SetDirection(1.0f, 0.25f);
	LayerSettingsDialog* dialog = Open(layer, 0);
	EXPECT_NEAR(0.5f * 57.295776f, dialog->fParticles.fSpread->FloatValue(), 0.01f);
	EXPECT_NEAR(1.0f, dialog->fParticles.fDirection->Value(), 1e-5f);
	dialog->fParticles.fSpread->SetValue("20");
	ASSERT_TRUE(OK());
	float direction = 0.0f;
	float half = 0.0f;
	layer->GetDirection(direction, half);
	EXPECT_FLOAT_EQ(0.17453292f, half);
	EXPECT_NEAR(1.0f, direction, 1e-5f);
}

TEST_F(PagesTest, ParticleSettingsAreWrittenAndThePreviewHeldToTheCount)
{
	ParticleLayer* layer = AddTyped<ParticleLayer>(LT_PARTICLE);
	LayerSettingsDialog* dialog = Open(layer, 0);
	LayerSettingsParticles& page = dialog->fParticles;
	page.fCount->SetValue("50");
	// A preview above the count is not refused as a bad field would be: OK succeeds at once and
	// stores 50 for both.
	page.fPreview->SetValue("80");
	page.fLifetime->SetValue("12");
	page.fWidth->SetValue("0.5");
	page.fHeight->SetValue("0.25");
	page.fDepth->SetValue("2");
	page.fVelocity->SetValue("3");
	page.fVelocitySpread->SetValue("1.5");
	page.fDamping->SetValue("0.75");
	page.fOrient->SetValue(true);
	page.fFreeFloating->SetValue(false);
	page.fEvenlySpaced->SetValue(true);
	page.fRandomStart->SetValue(true);
	// The angle widget takes its value as a number in the unit the layer stores, so 2.0 comes back
	// as 2.0, while the rate beside it is a text field.
	page.fAcceleration->SetValue(2.0f);
	page.fRate->SetValue("4");
	ASSERT_TRUE(OK());
	int32_t count = 0;
	int32_t preview = 0;
	layer->GetNumParticles(count, preview);
	EXPECT_EQ(50, count);
	EXPECT_EQ(50, preview);
	EXPECT_EQ(12, layer->Lifetime());
	EXPECT_FLOAT_EQ(0.25f, layer->SourceDimensions().y);
	EXPECT_FLOAT_EQ(2.0f, layer->SourceDimensions().z);
	float velocity = 0.0f;
	float spread = 0.0f;
	layer->GetVelocity(velocity, spread);
	EXPECT_FLOAT_EQ(3.0f, velocity);
	EXPECT_FLOAT_EQ(1.5f, spread);
	EXPECT_FLOAT_EQ(0.75f, layer->Damping());
	EXPECT_TRUE(layer->Orientation());
	EXPECT_FALSE(layer->FreeFloating());
	EXPECT_TRUE(layer->EvenlySpaced());
	EXPECT_TRUE(layer->RandomStartTime());
	float angle = 0.0f;
	float rate = 0.0f;
	layer->GetAcceleration(angle, rate);
	EXPECT_NEAR(2.0f, angle, 1e-5f);
	EXPECT_FLOAT_EQ(4.0f, rate);
}

}	// namespace

}  // namespace layersettings_pages_test
