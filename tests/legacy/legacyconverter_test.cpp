// tests/legacy/legacyconverter_test.cpp: old documents opened by the document
// reader through the installed converter: the converted fixtures read, write
// as the current version and read back to the same text, and the reader's
// messages for old files it cannot open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "legacy/legacyconverter.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/legacy_text.h"
#include "tests/support/reader_seams.h"
#include "tests/support/script_sink_capture.h"

namespace legacyconverter_test {

// The reader finds its converter through one shared setting, so the fixture remembers the previous
// converter and puts it back for the tests that follow.
class LegacyReader : public ::testing::Test {
protected:
	void SetUp() override
	{
		InstallReaderSeams();
		fPrevious = GetLegacyConverter();
		InstallLegacyConverter();
	}
	void TearDown() override { SetLegacyConverter(fPrevious); }

	static std::string Fixture(const char* name)
	{
		return std::string(VANU_TEST_DATA_DIR) + "/legacy/" + name;
	}

	// The document at path as the reader reads it, written as the current version.
	static bool Written(VanuDoc& doc, std::string& text)
	{
		QE_MemoryStream output;
		// On failure text is left as it was, so callers assert the result before using it.
		if (output.Open(0) != QE_OK || doc.Write(output, nullptr) != QE_OK)
			return false;
		text = StreamText(output);
		return true;
	}

	LegacyConverter* fPrevious = nullptr;
};

TEST_F(LegacyReader, EveryLayerKindSurvivesTwoRoundTrips)
{
	QE_FileStream input;
	ASSERT_EQ(QE_OK, input.Open(Fixture("every_layer.vanu").c_str(), true));
	// The constructor does the whole read. Failure shows in LoadFailed, and the reason is kept by
	// the stream, not the document.
	VanuDoc doc(&input);
	ASSERT_FALSE(doc.LoadFailed()) << input.ErrorMessage().CStr();
	// Fatal, since the loop below asks for seven layers by index.
	ASSERT_EQ(7, doc.CountLayers());
	const int types[] = {LT_VECTOR, LT_IMAGE, LT_GROUP, LT_BONE, LT_SWITCH, LT_PARTICLE,
		LT_VECTOR};
	for (int i = 0; i < 7; i++)
		EXPECT_EQ(types[i], doc.Layer(i)->LayerType()) << i;

	// The first text comes from the converted old file, the second from reading that text back as
	// a current document. Equal lines mean that nothing was lost or changed on the way.
	std::string first;
	ASSERT_TRUE(Written(doc, first));
	EXPECT_EQ("version 14", TextLines(first)[1]);
	QE_MemoryStream copy;
	copy.Open(0);
	copy.WriteBytes(first.data(), int32_t(first.size()));
	copy.Rewind();
	VanuDoc again(&copy);
	ASSERT_FALSE(again.LoadFailed()) << copy.ErrorMessage().CStr();
	std::string second;
	ASSERT_TRUE(Written(again, second));
	EXPECT_EQ(TextLines(first), TextLines(second));
}

// The conversion and the read of the converted text each read the switch data
// the old document names; its damage is reported once.
TEST_F(LegacyReader, DamagedSwitchDataIsReportedOnce)
{
	// Works on copies in a scratch folder, because the switch data next to the document is
	// replaced by a damaged file and the fixtures must stay intact.
	std::string folder = LegacyFolder();
	for (const char* leaf : {"every_layer.vanu", "picture.png"}) {
		std::filesystem::copy_file(Fixture(leaf), folder + "/" + leaf,
			std::filesystem::copy_options::overwrite_existing);
	}
	WriteLegacyFile("every_layer_switch.dat", std::string("VanuSwitch1\n0 a\n12 b\0\n", 23));
	// Has to exist before the document is read, to catch what the read reports.
	ScriptSinkCapture reports;
	QE_FileStream input;
	ASSERT_EQ(QE_OK, input.Open((folder + "/every_layer.vanu").c_str(), true));
	VanuDoc doc(&input);
	ASSERT_FALSE(doc.LoadFailed()) << input.ErrorMessage().CStr();
	// Compares the whole list, so a second report of the same damage fails the test. The document
	// itself still loads.
	EXPECT_EQ((std::vector<std::string>{"Switch data file " + folder
		+ "/every_layer_switch.dat: Line 3 holds a NUL byte."}), reports.Messages());
}

TEST_F(LegacyReader, FixturesOfEachVersionRead)
{
	for (const char* name : {"every_layer.vanu", "version8.vanu", "cycles.vanu"}) {
		QE_FileStream input;
		ASSERT_EQ(QE_OK, input.Open(Fixture(name).c_str(), true));
		VanuDoc doc(&input);
		EXPECT_FALSE(doc.LoadFailed()) << name << ": " << input.ErrorMessage().CStr();
		EXPECT_GT(doc.CountLayers(), 0) << name;
	}
}

// An old file given as text, and the exact error the stream must hold after the failed load.
struct MessageCase {
	const char* name;
	std::string text;
	const char* message;
};

class LegacyReaderMessage : public LegacyReader,
	public ::testing::WithParamInterface<MessageCase> {};

TEST_P(LegacyReaderMessage, IsTheReadersOwn)
{
	std::string path = WriteLegacyFile("message.vanu", GetParam().text);
	QE_FileStream input;
	ASSERT_EQ(QE_OK, input.Open(path.c_str(), true));
	VanuDoc doc(&input);
	EXPECT_TRUE(doc.LoadFailed());
	EXPECT_STREQ(GetParam().message, input.ErrorMessage().CStr());
}

static const char* const kCannotOpen =
	"This appears to be an older Vanu file, but it couldn't be opened.";

// A stray word inside a mesh and a negative key count both end in the same general message, which
// doesn't tell what was wrong. Version 7 is turned away with a message of its own, even though
// nothing follows its version line.
INSTANTIATE_TEST_SUITE_P(Files, LegacyReaderMessage, ::testing::Values(
	MessageCase{"StrayWordInMesh", "application/x-vnd.qe_vanudoc\nversion 10\nlayer 1\n"
		"cMesh\nnum_points 0\nstray\nend_cMesh\nend_layer\n", kCannotOpen},
	MessageCase{"BadCount", "application/x-vnd.qe_vanudoc\nversion 9\n"
		"camera_scale -3 0\n", kCannotOpen},
	MessageCase{"TooOld", "application/x-vnd.qe_vanudoc\nversion 7\n",
		"This file is from an old version of Vanu, and must be updated with the updater "
		"application."}),
	[](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

TEST_F(LegacyReader, FixtureConversionIsStable)
{
	// Nothing in a conversion depends on the clock or on an earlier conversion.
	std::string first;
	std::string second;
	// Calls the converter directly, without the reader, so the raw converted text can be compared.
	ASSERT_TRUE(ConvertLegacyFile(Fixture("every_layer.vanu"), first));
	ASSERT_TRUE(ConvertLegacyFile(Fixture("every_layer.vanu"), second));
	EXPECT_EQ(first, second);
	EXPECT_EQ("frame_range 1 60", LineFrom(first, "frame_range"));
	// The leading tab is part of the line looked for. Each switch key carries the name of the
	// layer shown from its frame on: "a" at 0, "b" at 12, "a" again at 24.
	EXPECT_EQ("\tswitch_keys [ keys 3 0 1 -1 -1 \"a\" 12 1 -1 -1 \"b\" 24 1 -1 -1 \"a\" ]",
		LineFrom(first, "\tswitch_keys"));
	// The image is written with the path of the picture in the old document's own folder.
	EXPECT_EQ("image \"" + Fixture("picture.png") + "\"", LineFrom(first, "image"));
}

}  // namespace legacyconverter_test
