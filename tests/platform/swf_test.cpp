// tests/platform/swf_test.cpp: the SWF writer, its files read back by the
// independent parsers of swf_check.py.
#include "platform/swf/swf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/swf/swf_mp3.h"
#include "tests/support/swf_report.h"

namespace swf_test {

namespace {

// The name becomes part of the file name, "Plain" giving swf_Plain.swf in the temporary folder, so
// two tests that pass the same name write to the same file.
std::string
TempPath(const std::string& name)
{
	return std::string(VANU_TEST_TMP_DIR) + "/swf_" + name + ".swf";
}

std::string
DataPath(const std::string& name)
{
	return std::string(VANU_TEST_DATA_DIR) + "/" + name;
}

// Saves and checks the movie, then destroys it.
SwfReport
SaveAndCheck(SWFMovie movie, const std::string& name, bool removedEveryFrame = false)
{
	std::string path = TempPath(name);
	// A result above 0 counts as a successful save. The check is EXPECT and not ASSERT because
	// GoogleTest's fatal assertions need a void function, and because the movie must still be
	// destroyed below when the save fails.
	EXPECT_GT(SWFMovie_save(movie, path.c_str(), 9), 0);
	destroySWFMovie(movie);
	std::string error;
	// The flag is handed straight to the checker. Tests that remove all their items after each
	// frame pass true, the others leave it false.
	SwfReport report = CheckSwf(path, removedEveryFrame, &error);
	// An empty report is how the checker signals failure, with its reason in error. The empty
	// report still goes back to the caller, whose own row count assertions then stop the test
	// before it indexes anything.
	EXPECT_FALSE(report.empty()) << error;
	return report;
}

// Builds a closed square in pixels and hands it to the caller, who must destroy it. The pen goes
// right, down, left and up, clockwise on a screen whose y axis points down, so the inside lies to
// the right of every edge and the right fill is the one that paints it.
SWFShape
Square(float left, float top, float size)
{
	SWFShape shape = newSWFShape();
	SWFShape_setRightFill(shape, SWFShape_addSolidFill(shape, 200, 100, 50, 255));
	SWFShape_movePenTo(shape, left, top);
	SWFShape_drawLineTo(shape, left + size, top);
	SWFShape_drawLineTo(shape, left + size, top + size);
	SWFShape_drawLineTo(shape, left, top + size);
	SWFShape_drawLineTo(shape, left, top);
	SWFShape_end(shape);
	return shape;
}

// Sizes are in pixels and the rate in frames per second. The frames argument is only a minimum for
// the header's count; frames are shown by SWFMovie_nextFrame. The background colour is fixed here
// and SwfHeader compares it with the same three numbers, so change both together.
SWFMovie
NewMovie(float rate, float width, float height, int frames)
{
	SWFMovie movie = newSWFMovie();
	SWFMovie_setRate(movie, rate);
	SWFMovie_setDimension(movie, width, height);
	SWFMovie_setNumberOfFrames(movie, frames);
	SWFMovie_setBackground(movie, 10, 20, 30);
	return movie;
}

}	// namespace

// The header: twips, 8.8 frame rate, and a frame count that is the ShowFrame
// tags written, padded up to the number set but never below what was shown.
struct HeaderCase {
	const char* name;
	float rate;
	float width, height;
	// The number passed to SWFMovie_setNumberOfFrames, while the next field is how often the test
	// calls SWFMovie_nextFrame. The frame count expected is the larger of the two.
	int declared;
	int shown;
	// Expected values are strings because the report's columns are strings and are compared
	// without conversion.
	const char* xMax;
	const char* yMax;
	const char* rate88;
	const char* frameCount;
};

class SwfHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SwfHeader, StatesSizeRateAndFrames)
{
	const HeaderCase& c = GetParam();
	SWFMovie movie = NewMovie(c.rate, c.width, c.height, c.declared);
	for (int i = 0; i < c.shown; i++)
		SWFMovie_nextFrame(movie);
	SwfReport report = SaveAndCheck(movie, c.name);
	// Report rows are lists of strings with the row's name in column 0, so the values start at
	// column 1.
	SwfReport header = SwfLinesOf(report, "header");
	// Fatal, since the lines below index the first row and would read past the end of an empty
	// report.
	ASSERT_EQ(1u, header.size());
	// CWS is the signature of a zlib-compressed SWF file, which format version 6 allows.
	EXPECT_EQ("CWS", header[0][1]);
	EXPECT_EQ("6", header[0][2]);
	EXPECT_EQ(c.xMax, header[0][4]);
	EXPECT_EQ(c.yMax, header[0][5]);
	EXPECT_EQ(c.rate88, header[0][6]);
	EXPECT_EQ(c.frameCount, header[0][7]);
	// Compares the header's count with the frame rows really found in the file, so a padded count
	// with no frames behind it would fail.
	EXPECT_EQ(std::atoi(c.frameCount), int(SwfLinesOf(report, "frame").size()));
	SwfReport background = SwfLinesOf(report, "background");
	ASSERT_EQ(1u, background.size());
	EXPECT_EQ((std::vector<std::string>{"background", "10", "20", "30"}), background[0]);
}

// Sizes are pixels times 20, rounded: 33.33 gives 666.6 and so 667. Rates are multiplied by 256:
// 29.97 gives 7672.32 and so 7672, and 12.5 gives exactly 3200. With 5 declared and 2 shown the
// file has 5 frames; with 2 declared and 4 shown it has 4.
INSTANTIATE_TEST_SUITE_P(Movies, SwfHeader, ::testing::Values(
	HeaderCase{"Plain", 24.0f, 320.0f, 240.0f, 2, 2, "6400", "4800", "6144", "2"},
	HeaderCase{"NtscRate", 29.97f, 640.0f, 480.0f, 1, 1, "12800", "9600", "7672", "1"},
	HeaderCase{"HalfRate", 12.5f, 100.5f, 33.33f, 1, 1, "2010", "667", "3200", "1"},
	HeaderCase{"PaddedToTheNumberSet", 12.0f, 320.0f, 240.0f, 5, 2, "6400", "4800", "3072", "5"},
	HeaderCase{"MoreShownThanSet", 12.0f, 320.0f, 240.0f, 2, 4, "6400", "4800", "3072", "4"},
	HeaderCase{"NothingShown", 12.0f, 320.0f, 240.0f, 1, 0, "6400", "4800", "3072", "1"}),
	[](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// Display item matrices and colour multipliers: scale, then rotation
// anticlockwise on the screen, then the position in twips.
struct PlaceCase {
	const char* name;
	// Position is in pixels. A negative alpha means that no colour multiplier is set at all, and
	// the last term is then expected to be "-" instead of a number.
	float scaleX, scaleY, degrees, x, y, alpha;
	std::vector<std::string> terms;	// A B C D TX TY ALPHAMULT
};

class SwfPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SwfPlace, WritesTheMatrixAndColourMultiplier)
{
	const PlaceCase& c = GetParam();
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 1);
	SWFShape shape = Square(0.0f, 0.0f, 10.0f);
	SWFDisplayItem item = SWFMovie_add(movie, shape);
	destroySWFShape(shape);	// the movie keeps what the file needs
	ASSERT_NE(nullptr, item);
	SWFDisplayItem_scaleTo(item, c.scaleX, c.scaleY);
	SWFDisplayItem_rotateTo(item, c.degrees);
	SWFDisplayItem_moveTo(item, c.x, c.y);
	if (c.alpha >= 0.0f)
		SWFDisplayItem_setColorMult(item, 1.0f, 1.0f, 1.0f, c.alpha);
	SWFMovie_nextFrame(movie);
	SwfReport places = SwfLinesOf(SaveAndCheck(movie, c.name), "place");
	ASSERT_EQ(1u, places.size());
	// The first four columns are the row's name, the frame, the depth and the id of what is
	// placed. The seven terms of the case follow.
	std::vector<std::string> terms(places[0].begin() + 4, places[0].end());
	EXPECT_EQ(c.terms, terms);
}

INSTANTIATE_TEST_SUITE_P(Items, SwfPlace, ::testing::Values(
	PlaceCase{"Identity", 1, 1, 0, 0, 0, -1, {"65536", "0", "0", "65536", "0", "0", "-"}},
	PlaceCase{"MovedHalfPixels", 1, 1, 0, 1.25f, -3.5f, -1,
		{"65536", "0", "0", "65536", "25", "-70", "-"}},
	PlaceCase{"QuarterTurn", 1, 1, 90, 0, 0, -1, {"0", "-65536", "65536", "0", "0", "0", "-"}},
	PlaceCase{"MirroredAndTurned", -1, 2, 30, 0, 0, -1,
		{"-56756", "32768", "65536", "113512", "0", "0", "-"}},
	PlaceCase{"ThirtyPercent", 1, 1, 0, 0, 0, 0.3f,
		{"65536", "0", "0", "65536", "0", "0", "77"}},
	PlaceCase{"HalfOpaque", 0.5f, 0.5f, 0, 10, 10, 0.5f,
		{"32768", "0", "0", "32768", "200", "200", "128"}}),
	[](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(SwfDepths, RestartEveryFrameWhenTheItemsAreRemoved)
{
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 3);
	for (int frame = 0; frame < 3; frame++) {
		std::vector<SWFDisplayItem> items;
		for (int i = 0; i < 2; i++) {
			SWFShape shape = Square(float(10 * i), float(10 * frame), 5.0f);
			items.push_back(SWFMovie_add(movie, shape));
			destroySWFShape(shape);
		}
		SWFMovie_nextFrame(movie);
		// The items are removed after the frame was shown, so they are visible in it and their
		// depths are free again before the next pass adds its own two.
		for (SWFDisplayItem item : items)
			SWFMovie_remove(movie, item);
	}
	SwfReport report = SaveAndCheck(movie, "depths", true);
	SwfReport places = SwfLinesOf(report, "place");
	ASSERT_EQ(6u, places.size());
	for (size_t i = 0; i < places.size(); i++) {
		// Frames count from 0 and depths from 1. The last row, i = 5, must be in frame 2 at depth
		// 2; if depths were not reused it would be at 6.
		EXPECT_EQ(std::to_string(i / 2), places[i][1]);
		EXPECT_EQ(std::to_string(i % 2 + 1), places[i][2]) << "the depth of item " << i;
	}
	// Two removals for each of the three frames, including those requested after the last
	// SWFMovie_nextFrame.
	EXPECT_EQ(6u, SwfLinesOf(report, "remove").size());
}

TEST(SwfDepths, ItemsKeptOnGoHigher)
{
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 2);
	SWFShape shape = Square(0.0f, 0.0f, 5.0f);
	SWFDisplayItem first = SWFMovie_add(movie, shape);
	SWFMovie_nextFrame(movie);
	// The first item is still on display, so this one cannot share its depth and must get 2.
	SWFMovie_add(movie, shape);
	SWFDisplayItem_moveTo(first, 3.0f, 0.0f);	// moved after it was placed
	SWFMovie_nextFrame(movie);
	destroySWFShape(shape);
	SwfReport report = SaveAndCheck(movie, "kept");
	SwfReport places = SwfLinesOf(report, "place");
	// Moving the first item must not place it again: it comes out as the single move row checked
	// below, not as a third place row.
	ASSERT_EQ(2u, places.size());
	EXPECT_EQ("1", places[0][2]);
	EXPECT_EQ("2", places[1][2]);
	SwfReport moves = SwfLinesOf(report, "move");
	ASSERT_EQ(1u, moves.size());
	EXPECT_EQ("1", moves[0][1]);
}

// A clip is defined once in the movie it is first added to and placed by id
// after that; another movie cannot take it.
TEST(SwfClips, AreDefinedOncePerMovieWithTheirLabel)
{
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 2);
	SWFMovieClip clip = newSWFMovieClip();
	SWFMovieClip_setNumberOfFrames(clip, 1);
	SWFShape shape = Square(-5.0f, -5.0f, 10.0f);
	ASSERT_NE(nullptr, SWFMovieClip_add(clip, shape));
	destroySWFShape(shape);
	// The label is set before SWFMovieClip_nextFrame, while the frame it names is still the
	// current one.
	SWFMovieClip_labelFrame(clip, "Layer 1");
	SWFMovieClip_nextFrame(clip);
	for (int frame = 0; frame < 2; frame++) {
		SWFDisplayItem item = SWFMovie_add(movie, clip);
		ASSERT_NE(nullptr, item);
		SWFDisplayItem_moveTo(item, float(50 + frame), 60.0f);
		SWFMovie_nextFrame(movie);
		SWFMovie_remove(movie, item);
	}
	EXPECT_TRUE(SWFMovieClip_isDefinedIn(clip, movie));
	SWFMovie other = NewMovie(12.0f, 320.0f, 240.0f, 1);
	// Asked before the attempt to add the clip, so the two checks are independent: the clip is
	// first reported as not defined in the other movie, then refused by it.
	EXPECT_FALSE(SWFMovieClip_isDefinedIn(clip, other));
	EXPECT_EQ(nullptr, SWFMovie_add(other, clip));
	destroySWFMovie(other);
	// The clip goes before the movie is saved, so the movie must not need the clip object to write
	// its sprite.
	destroySWFMovieClip(clip);

	SwfReport report = SaveAndCheck(movie, "clip", true);
	SwfReport sprites = SwfLinesOf(report, "sprite");
	ASSERT_EQ(1u, sprites.size());
	// The sprite has id 2, and column 3 of both place rows below must refer to it. Its frame count
	// and its label follow the id.
	EXPECT_EQ((std::vector<std::string>{"sprite", "2", "1", "Layer 1", "1"}), sprites[0]);
	SwfReport places = SwfLinesOf(report, "place");
	ASSERT_EQ(2u, places.size());
	EXPECT_EQ("2", places[0][3]);
	EXPECT_EQ("2", places[1][3]);
	// Column 8 is TX, the fifth matrix term after the four leading columns: 50 pixels are 1000
	// twips, and 51 are 1020.
	EXPECT_EQ("1000", places[0][8]);
	EXPECT_EQ("1020", places[1][8]);
	EXPECT_EQ(1u, SwfLinesOf(report, "shape").size());
}

// Shapes: fills and lines as RGBA styles, a curve's control point, edges of no
// length left out, coordinates held to the 16-bit twips range.
TEST(SwfShapes, WriteStylesAndEdges)
{
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 1);
	SWFShape shape = newSWFShape();
	SWFShape_setRightFill(shape, SWFShape_addSolidFill(shape, 1, 2, 3, 128));
	SWFShape_setLine(shape, 3, 4, 5, 6, 7);
	SWFShape_movePenTo(shape, 0.0f, 0.0f);
	SWFShape_drawLineTo(shape, 0.0f, 0.0f);	// no length: left out
	SWFShape_drawCurveTo(shape, 10.0f, 0.0f, 10.0f, 10.0f);
	SWFShape_drawLineTo(shape, 5000.0f, -5000.0f);	// held to 32767 twips
	SWFShape_drawLineTo(shape, 0.0f, 0.0f);
	SWFShape_end(shape);
	SWFShape_drawLineTo(shape, 1.0f, 1.0f);	// after the end: ignored
	SWFMovie_add(movie, shape);
	destroySWFShape(shape);
	SWFMovie_nextFrame(movie);
	SwfReport report = SaveAndCheck(movie, "styles");
	// The last four columns are the bounds xMin, xMax, yMin and yMax, widened on each side by half
	// the line, 30 twips. 5000 pixels would be 100000 twips and are held to 32767, so xMax is
	// 32797; -5000 is held to -32768, so yMin is -32798. The curve's lowest point, 10 pixels,
	// gives yMax as 200 + 30.
	SwfReport shapes = SwfLinesOf(report, "shape");
	ASSERT_EQ(1u, shapes.size());
	// one style change, the curve and two lines; a 3-pixel line is 60 twips
	EXPECT_EQ((std::vector<std::string>{"shape", "1", "1", "1", "4", "60", "-30", "32797",
		"-32798", "230"}), shapes[0]);
	SwfReport fills = SwfLinesOf(report, "fill");
	ASSERT_EQ(1u, fills.size());
	// Column 2 is the fill type, 0 for a solid colour, and the RGBA values follow unchanged.
	EXPECT_EQ((std::vector<std::string>{"fill", "1", "0", "1", "2", "3", "128"}), fills[0]);
}

TEST(SwfShapes, GradientFillsKeepTheirType)
{
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 1);
	for (int type : {SWFFILL_LINEAR_GRADIENT, SWFFILL_RADIAL_GRADIENT}) {
		SWFGradient gradient = newSWFGradient();
		SWFGradient_addEntry(gradient, 0.0f, 255, 0, 0, 255);
		SWFGradient_addEntry(gradient, 1.0f, 0, 0, 255, 255);
		SWFShape shape = newSWFShape();
		SWFFill fill = SWFShape_addGradientFill(shape, gradient, type);
		// The gradient is released before the fill is used, so the fill must not depend on it any
		// longer.
		destroySWFGradient(gradient);
		ASSERT_NE(nullptr, fill);
		SWFFill_rotate(fill, 45.0f);
		SWFFill_scaleXY(fill, 0.06f, 0.06f);
		SWFFill_move(fill, 50.0f, 50.0f);
		SWFShape_setRightFill(shape, fill);
		SWFShape_movePenTo(shape, 0.0f, 0.0f);
		SWFShape_drawLineTo(shape, 100.0f, 0.0f);
		SWFShape_drawLineTo(shape, 100.0f, 100.0f);
		SWFShape_drawLineTo(shape, 0.0f, 0.0f);
		SWFShape_end(shape);
		SWFMovie_add(movie, shape);
		destroySWFShape(shape);
	}
	SWFMovie_nextFrame(movie);
	SwfReport fills = SwfLinesOf(SaveAndCheck(movie, "gradients"), "fill");
	ASSERT_EQ(2u, fills.size());
	// Types are 0x10 for linear and 0x12 for radial, in the order in which the loop added the
	// shapes. The fill's matrix is not compared here.
	EXPECT_EQ("16", fills[0][2]);
	EXPECT_EQ("18", fills[1][2]);
}

// Bitmaps: baseline JPEGs are kept, others written again as baseline; PNGs
// become premultiplied ARGB. The checker inflates and opens every payload.
struct BitmapCase {
	const char* name;
	const char* file;
	// Selects the loader, JPEG or PNG. The field after it is the kind of bitmap the checker must
	// report for the file.
	bool jpeg;
	const char* kind;
};

class SwfBitmaps : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(SwfBitmaps, FillAClippedRectangle)
{
	const BitmapCase& c = GetParam();
	std::string path = DataPath(c.file);
	SWFBitmap bitmap = c.jpeg ? newSWFJpegBitmap_fromPath(path.c_str())
		: newSWFDBLBitmapData_fromPngFile(path.c_str());
	ASSERT_NE(nullptr, bitmap);
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 1);
	SWFShape shape = newSWFShape();
	SWFFill fill = SWFShape_addBitmapFill(shape, bitmap, SWFFILL_CLIPPED_BITMAP);
	destroySWFBitmap(bitmap);	// the fill keeps the pixels
	// Puts the bitmap's origin on the corner where the path starts, so that picture and outline
	// line up.
	SWFFill_moveTo(fill, -8.0f, -8.0f);
	SWFShape_setRightFill(shape, fill);
	SWFShape_movePenTo(shape, -8.0f, -8.0f);
	SWFShape_drawLineTo(shape, 8.0f, -8.0f);
	SWFShape_drawLineTo(shape, 8.0f, 8.0f);
	SWFShape_drawLineTo(shape, -8.0f, -8.0f);
	SWFShape_end(shape);
	ASSERT_NE(nullptr, SWFMovie_add(movie, shape));
	ASSERT_NE(nullptr, SWFMovie_add(movie, shape));	// the bitmap is defined once
	destroySWFShape(shape);
	SWFMovie_nextFrame(movie);
	SwfReport report = SaveAndCheck(movie, c.name);
	SwfReport bitmaps = SwfLinesOf(report, "bitmap");
	ASSERT_EQ(1u, bitmaps.size());
	EXPECT_EQ(c.kind, bitmaps[0][2]);
	// The same shape added twice gives two shape rows, yet both share the one bitmap counted
	// above.
	EXPECT_EQ(2u, SwfLinesOf(report, "shape").size());
}

INSTANTIATE_TEST_SUITE_P(Files, SwfBitmaps, ::testing::Values(
	BitmapCase{"BaselineJpeg", "images/jpeg_rgb.jpg", true, "jpeg2"},
	BitmapCase{"GreyJpeg", "images/jpeg_grey.jpg", true, "jpeg2"},
	BitmapCase{"ProgressiveJpeg", "images/jpeg_rgb_progressive.jpg", true, "jpeg2"},
	BitmapCase{"CmykJpeg", "images/jpeg_cmyk.jpg", true, "jpeg2"},
	BitmapCase{"RgbaPng", "images/png_rgba16.png", false, "lossless2"},
	BitmapCase{"PalettePng", "images/png_palette2_trns.png", false, "lossless2"},
	BitmapCase{"InterlacedPng", "images/png_rgba8_interlaced.png", false, "lossless2"}),
	[](const ::testing::TestParamInfo<BitmapCase>& info) { return info.param.name; });

// A plain test beside the parameterised ones of the same name. Those run as Files/SwfBitmaps, so a
// filter on SwfBitmaps.* alone selects just this one.
TEST(SwfBitmaps, FilesThatDoNotDecodeGiveNone)
{
	std::string png = DataPath("images/png_rgb8.png");
	std::string jpeg = DataPath("images/jpeg_rgb.jpg");
	std::string missing = DataPath("images/none.png");
	// Each loader gets a file of the other's format, then come a missing file and a null path. All
	// must return null instead of a bitmap.
	EXPECT_EQ(nullptr, newSWFJpegBitmap_fromPath(png.c_str()));
	EXPECT_EQ(nullptr, newSWFDBLBitmapData_fromPngFile(jpeg.c_str()));
	EXPECT_EQ(nullptr, newSWFDBLBitmapData_fromPngFile(missing.c_str()));
	EXPECT_EQ(nullptr, newSWFJpegBitmap_fromPath(nullptr));
}

// The MP3 frame header parser.
struct Mp3HeaderCase {
	const char* name;
	uint8_t bytes[4];
	bool valid;
	// Samples are per channel in one frame, and length is the whole frame in bytes, header
	// included. For headers that are not valid these fields are not compared.
	int rate, channels, samples, length;
};

class SwfMp3Header : public ::testing::TestWithParam<Mp3HeaderCase> {};

TEST_P(SwfMp3Header, ReadsLayerThreeFrames)
{
	const Mp3HeaderCase& c = GetParam();
	swf::Mp3Frame frame;
	ASSERT_EQ(c.valid, swf::ParseMp3Header(c.bytes, frame));
	if (!c.valid)
		return;
	EXPECT_EQ(c.rate, frame.fSampleRate);
	EXPECT_EQ(c.channels, frame.fChannels);
	EXPECT_EQ(c.samples, frame.fSamples);
	EXPECT_EQ(c.length, frame.fLength);
}

// Lengths are cut, not rounded: 417.96 gives 417, and the padding bit adds one byte for 418. The
// rejected headers each differ from Mpeg1 in a single byte, so each tests one reason for refusal.
INSTANTIATE_TEST_SUITE_P(Headers, SwfMp3Header, ::testing::Values(
	// MPEG 1 layer III, 128 kbit/s, 44100 Hz, joint stereo: 144000 * 128 / 44100
	Mp3HeaderCase{"Mpeg1", {0xFF, 0xFB, 0x90, 0x64}, true, 44100, 2, 1152, 417},
	Mp3HeaderCase{"Mpeg1Padded", {0xFF, 0xFB, 0x92, 0x64}, true, 44100, 2, 1152, 418},
	// MPEG 2, 32 kbit/s, 22050 Hz, mono: 72000 * 32 / 22050
	Mp3HeaderCase{"Mpeg2Mono", {0xFF, 0xF3, 0x40, 0xC4}, true, 22050, 1, 576, 104},
	// MPEG 2.5, 8 kbit/s, 11025 Hz
	Mp3HeaderCase{"Mpeg25", {0xFF, 0xE3, 0x10, 0xC4}, true, 11025, 1, 576, 52},
	Mp3HeaderCase{"FreeFormat", {0xFF, 0xFB, 0x00, 0x64}, false, 0, 0, 0, 0},
	Mp3HeaderCase{"BadBitrate", {0xFF, 0xFB, 0xF0, 0x64}, false, 0, 0, 0, 0},
	Mp3HeaderCase{"ReservedRate", {0xFF, 0xFB, 0x9C, 0x64}, false, 0, 0, 0, 0},
	Mp3HeaderCase{"LayerTwo", {0xFF, 0xFD, 0x90, 0x64}, false, 0, 0, 0, 0},
	Mp3HeaderCase{"NoSync", {0xFF, 0x1B, 0x90, 0x64}, false, 0, 0, 0, 0}),
	[](const ::testing::TestParamInfo<Mp3HeaderCase>& info) { return info.param.name; });

TEST(SwfMp3Header, SkipsAnId3Tag)
{
	// An ID3v2 size holds 7 bits per byte, so 0x01 0x7F is 128 + 127 = 255. It leaves out the
	// 10-byte header and the 10-byte footer that flag 0x10 announces, for 275 in all. The array
	// holds only the header, so the length has to come from those ten bytes alone.
	const uint8_t tag[10] = {'I', 'D', '3', 4, 0, 0x10, 0, 0, 0x01, 0x7F};
	EXPECT_EQ(10u + 255u + 10u, swf::Id3v2Length(tag, sizeof(tag)));
	const uint8_t frame[10] = {0xFF, 0xFB, 0x90, 0x64, 0, 0, 0, 0, 0, 0};
	// Data that starts directly with an MP3 frame has no tag, and 0 means that nothing is to be
	// skipped.
	EXPECT_EQ(0u, swf::Id3v2Length(frame, sizeof(frame)));
}

// Sound streams: a head and one block of MP3 frames per frame, which ffprobe
// reads as MP3; rates SWF cannot carry give no stream.
struct SoundCase {
	const char* name;
	const char* file;
	int why;
	// This and the next field are compared only when a stream is expected; the failing cases
	// return before reading them.
	const char* rateCode;
	const char* stereo;
};

class SwfSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SwfSound, StreamsTheFramesOfTheFile)
{
	const SoundCase& c = GetParam();
	int why = -1;
	std::string path = DataPath(c.file);
	SWFSoundStream stream = newSWFSoundStreamFromPath(path.c_str(), &why);
	// The reason is checked on success as well, so the loader has to write SWFSOUND_OK and not
	// merely leave the variable alone.
	EXPECT_EQ(c.why, why);
	if (c.why != SWFSOUND_OK) {
		EXPECT_EQ(nullptr, stream);
		return;
	}
	ASSERT_NE(nullptr, stream);
	SWFMovie movie = NewMovie(10.0f, 32.0f, 24.0f, 1);
	SWFMovie_setSoundStream(movie, stream);
	const int frames = 8;	// 0.8 s: past the sound's 0.5 s
	for (int i = 0; i < frames; i++)
		SWFMovie_nextFrame(movie);
	SwfReport report = SaveAndCheck(movie, c.name);
	// Released only after SaveAndCheck has saved and destroyed the movie, so the stream exists for
	// as long as the movie that was given it.
	destroySWFSoundStream(stream);
	SwfReport sound = SwfLinesOf(report, "sound");
	ASSERT_EQ(1u, sound.size());
	EXPECT_EQ(c.rateCode, sound[0][1]);
	EXPECT_EQ(c.stereo, sound[0][2]);
	int blocks = std::atoi(sound[0][3].c_str());
	// At 10 frames a second, 0.5 s of sound covers 5 movie frames. The test takes a range because
	// MP3 frames do not fit movie frames evenly: at 44100 Hz one movie frame is 4410 samples,
	// about 3.8 MP3 frames of 1152. Fewer blocks than frames shows that the stream stops when the
	// sound ends.
	EXPECT_GE(blocks, 5);	// one per frame while the sound lasts
	EXPECT_LT(blocks, frames);
	EXPECT_EQ("mp3", sound[0][4]);
}

INSTANTIATE_TEST_SUITE_P(Files, SwfSound, ::testing::Values(
	SoundCase{"Stereo44100", "swf/tone_44100_stereo.mp3", SWFSOUND_OK, "3", "1"},
	SoundCase{"Mono22050", "swf/tone_22050_mono.mp3", SWFSOUND_OK, "2", "0"},
	SoundCase{"Rate48000", "swf/tone_48000_stereo.mp3", SWFSOUND_RATE, "", ""},
	SoundCase{"NotMp3", "images/png_rgb8.png", SWFSOUND_NOT_MP3, "", ""},
	SoundCase{"Missing", "swf/none.mp3", SWFSOUND_UNREADABLE, "", ""}),
	[](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

TEST(SwfSave, FailsOnAFolderThatIsNotThere)
{
	SWFMovie movie = NewMovie(12.0f, 320.0f, 240.0f, 1);
	SWFMovie_nextFrame(movie);
	EXPECT_EQ(-1, SWFMovie_save(movie, "/nonexistent/folder/x.swf", 9));
	// Compression level 0 is refused with the same -1, here with a path in the temporary folder,
	// so the folder is not the cause.
	EXPECT_EQ(-1, SWFMovie_save(movie, TempPath("level").c_str(), 0));
	// SaveAndCheck is not used here, so the test destroys the movie itself; a failed save leaves
	// it with the caller.
	destroySWFMovie(movie);
}

}  // namespace swf_test
