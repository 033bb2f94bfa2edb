// tests/legacy/legacyrobust_test.cpp: damaged old documents. Every fixture cut
// at every offset, and with each of its integers replaced by huge, negative
// or far-off values, either fails to convert or converts into a document the
// current reader reads. Run under the sanitizer build as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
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
#include "tests/support/nul_bytes.h"
#include "tests/support/reader_seams.h"
#include "tests/support/stream_helpers.h"

namespace legacyrobust_test {

static std::string
Fixture(const char* name)
{
	std::ifstream file(std::string(VANU_TEST_DATA_DIR) + "/legacy/" + name, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Empty when the text converts into a document the current reader takes, or
// does not convert; otherwise the reader's complaint.
static std::string
Outcome(const std::string& text, bool* didConvert = nullptr)
{
	std::string converted;
	bool ok = ConvertLegacyFile(WriteLegacyFile("damaged.vanu", text), converted);
	if (didConvert != nullptr)
		*didConvert = ok;
	if (!ok)
		return std::string();
	QE_MemoryStream stream;
	stream.Open(0);
	stream.WriteBytes(converted.data(), int32_t(converted.size()));
	stream.Rewind();
	VanuDoc doc(&stream);
	return doc.LoadFailed() ? std::string(stream.ErrorMessage().CStr()) + "\n" + converted
		: std::string();
}

class LegacyDamage : public ::testing::TestWithParam<const char*> {
protected:
	void SetUp() override
	{
		InstallReaderSeams();
		fPrevious = GetLegacyConverter();
		InstallLegacyConverter();	// for the documents opened as files
	}
	void TearDown() override { SetLegacyConverter(fPrevious); }

	LegacyConverter* fPrevious = nullptr;
};

TEST_P(LegacyDamage, CutAtEveryOffset)
{
	std::string text = Fixture(GetParam());
	ASSERT_FALSE(text.empty());
	int converted = 0;
	for (size_t size = 0; size <= text.size(); size++) {
		std::string cut = text.substr(0, size);
		bool ok = false;
		ASSERT_EQ("", Outcome(cut, &ok)) << "cut at " << size;
		converted += ok ? 1 : 0;
	}
	// Cuts inside a word or record fail, cuts between whole items convert.
	EXPECT_GT(converted, 0);
	EXPECT_LT(converted, int(text.size()));
}

// Each top-level layer's block as the document writes it.
static std::vector<std::string>
LayerBlocks(VanuDoc& doc)
{
	std::vector<std::string> blocks;
	for (int i = 0; i < doc.CountLayers(); i++) {
		QE_MemoryStream stream;
		stream.Open(0);
		stream.SetVersion(14);
		doc.Layer(i)->Write(stream);
		blocks.push_back(StreamText(stream));
	}
	return blocks;
}

// The fixture cut at every hundredth of its length and opened as the program
// opens it: past its version line a cut is refused with the converter's
// message, or the layers it keeps are each whole.
TEST_P(LegacyDamage, CutAtEveryHundredthIsRefusedOrWhole)
{
	const char* const kCannotOpen =
		"This appears to be an older Vanu file, but it couldn't be opened.";
	std::string text = Fixture(GetParam());
	ASSERT_FALSE(text.empty());
	size_t versionEnd = text.find('\n', text.find("version"));
	std::vector<std::string> whole;
	{
		QE_FileStream input;
		ASSERT_EQ(QE_OK, input.Open(WriteLegacyFile("whole.vanu", text).c_str(), true));
		VanuDoc doc(&input);
		ASSERT_FALSE(doc.LoadFailed()) << input.ErrorMessage().CStr();
		whole = LayerBlocks(doc);
	}
	int refused = 0;
	for (int percent = 1; percent < 100; percent++) {
		size_t size = text.size() * size_t(percent) / 100;
		QE_FileStream input;
		ASSERT_EQ(QE_OK, input.Open(WriteLegacyFile("cut.vanu", text.substr(0, size)).c_str(),
			true));
		VanuDoc doc(&input);
		if (doc.LoadFailed()) {
			refused++;
			if (size > versionEnd) {
				EXPECT_STREQ(kCannotOpen, input.ErrorMessage().CStr()) << "cut at " << size;
			}
			continue;
		}
		std::vector<std::string> kept = LayerBlocks(doc);
		ASSERT_LE(kept.size(), whole.size()) << "cut at " << size;
		for (size_t i = 0; i < kept.size(); i++)
			EXPECT_EQ(whole[i], kept[i]) << "cut at " << size << ", layer " << i;
	}
	EXPECT_GT(refused, 0);
}

// Every integer of the fixture in turn, replaced by values no writer wrote.
TEST_P(LegacyDamage, EveryIntegerReplaced)
{
	const char* const kValues[] = {"-1", "-7", "2147483647", "-2147483648", "99999", "3"};
	std::string text = Fixture(GetParam());
	for (size_t at = 0; at < text.size(); at++) {
		bool starts = (at == 0 || std::isspace((unsigned char)text[at - 1]))
			&& (std::isdigit((unsigned char)text[at]) || text[at] == '-');
		if (!starts)
			continue;
		size_t end = at + 1;
		while (end < text.size() && std::isdigit((unsigned char)text[end]))
			end++;
		if (end < text.size() && !std::isspace((unsigned char)text[end]))
			continue;	// a float or a word
		for (const char* value : kValues) {
			std::string changed = text.substr(0, at) + value + text.substr(end);
			ASSERT_EQ("", Outcome(changed)) << "integer at " << at << " as " << value;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyDamage,
	::testing::Values("every_layer.vanu", "version8.vanu", "cycles.vanu"),
	[](const ::testing::TestParamInfo<const char*>& info) {
		std::string name = info.param;
		return name.substr(0, name.find('.'));
	});

// The message of an old document refused at a NUL byte on the line.
static std::string
RefusedAtNul(const std::string& report)
{
	return "This appears to be an older Vanu file, but it couldn't be opened. " + report;
}

// NUL bytes between the layers, and the layers zero-filled to the end, as an
// interrupted write leaves them: refused when opened, with the line, not
// converted into the document before the damage.
class LegacyNulBytes : public LegacyDamage {};

TEST_P(LegacyNulBytes, AreRefused)
{
	std::string path = std::string(VANU_TEST_DATA_DIR) + "/legacy/" + GetParam();
	std::string text = ReadRawFile(path);
	std::string line = std::to_string(1 + std::count(text.begin(),
		text.begin() + long(text.find('\0')), '\n'));
	QE_FileStream input;
	ASSERT_EQ(QE_OK, input.Open(path.c_str(), true));
	VanuDoc doc(&input);
	EXPECT_TRUE(doc.LoadFailed());
	EXPECT_EQ(RefusedAtNul("Line " + line + " holds a NUL byte."), input.ErrorMessage().CStr());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyNulBytes,
	::testing::Values("nul_between_layers.vanu", "zero_filled_tail.vanu", "nul_in_name.vanu"),
	[](const ::testing::TestParamInfo<const char*>& info) {
		std::string name = info.param;
		return name.substr(0, name.find('.'));
	});

// A NUL byte anywhere in an old document's text, where the old reader took a
// word or string that ended at it: refused with its line, the file unchanged.
TEST_F(LegacyNulBytes, AnywhereInTheTextIsRefusedWithItsLine)
{
	std::string text = Fixture("version8.vanu");
	ASSERT_FALSE(text.empty());
	std::string lastLine = text.substr(0, text.rfind("end_layer")) + "end_layer<NUL>";
	struct Placement { const char* where; std::string marked; };
	const Placement placements[] = {
		{"inside a layer's quoted name", MarkIn(text, "\"figure\"", "\"fig<NUL>ure\"")},
		{"inside a keyword", MarkIn(text, "allow_3d true", "allow<NUL>_3d true")},
		{"after a keyword", MarkIn(text, "allow_3d true", "allow_3d<NUL> true")},
		{"after a value word", MarkIn(text, "allow_3d true", "allow_3d true<NUL>")},
		{"inside a number", MarkIn(text, "dimensions 320 240", "dimensions 32<NUL>0 240")},
		{"in a shape record", MarkIn(text, "\"triangle\" 3 true", "\"triangle\" 3 true<NUL>")},
		{"inside a bone's quoted name", MarkIn(text, "\"lower\"", "\"lo<NUL>wer\"")},
		{"inside a comment", MarkIn(text, "# Version 8:", "# Vers<NUL>ion 8:")},
		{"in the last line, without a line end", lastLine},
	};
	for (const Placement& p : placements) {
		SCOPED_TRACE(p.where);
		std::string bytes = WithNul(p.marked);
		std::string path = WriteLegacyFile("damaged.vanu", bytes);
		QE_FileStream input;
		ASSERT_EQ(QE_OK, input.Open(path.c_str(), true));
		VanuDoc doc(&input);
		EXPECT_TRUE(doc.LoadFailed());
		EXPECT_EQ(RefusedAtNul(NulReport(p.marked)), input.ErrorMessage().CStr());
		input.Close();
		EXPECT_EQ(bytes, ReadRawFile(path));
	}
}

struct DamageCase {
	const char* name;
	std::string body;
	bool converts;
};

class LegacyDamagedRecord : public ::testing::TestWithParam<DamageCase> {
protected:
	void SetUp() override { InstallReaderSeams(); }
};

TEST_P(LegacyDamagedRecord, FailsOrConvertsCleanly)
{
	std::string text = "application/x-vnd.qe_vanudoc\nversion 10\n" + GetParam().body;
	bool converted = false;
	EXPECT_EQ("", Outcome(text, &converted));
	EXPECT_EQ(GetParam().converts, converted);
}

static const char* const kCurve =
	"num_points 2\n1 0 0 1 0 0 0.01 -1 1 0 0\n1 0 0 1 1 0 0.01 -1 1 0 1\n"
	"num_curves 1\n2 false 0 1 0 0 1 0 1 1 0 0 1 0\n";

INSTANTIATE_TEST_SUITE_P(Records, LegacyDamagedRecord, ::testing::Values(
	DamageCase{"HugeKeyCount", "camera_scale 2147483647 0 0 1 1\n", false},
	DamageCase{"NegativeKeyCount", "camera_scale -2147483648 0\n", false},
	DamageCase{"NegativeCycle", "camera_scale 2 -5 0 1 1 10 1 2\n", true},
	DamageCase{"HugeCycle", "camera_scale 2 2147483647 0 1 1 10 1 2\n", true},
	DamageCase{"UnsortedKeys", "camera_scale 3 0 20 1 1 -5 0 2 10 4 3\n", true},
	DamageCase{"ExtremeFrames", "camera_scale 2 0 -2147483648 1 1 2147483647 1 2\n", true},
	DamageCase{"HugePointCount", "layer 1\ncMesh\nnum_points 2147483647\nend_cMesh\nend_layer\n",
		false},
	DamageCase{"MembershipFarOff", "layer 1\ncMesh\nnum_points 1\n"
		"1 0 0 1 0 0 0.01 -1 1 2147483647 2147483647\nend_cMesh\nend_layer\n", true},
	DamageCase{"CurvePointFarOff", "layer 1\ncMesh\nnum_points 1\n1 0 0 1 0 0 0.01 -1 0\n"
		"num_curves 1\n2 false 2147483647 1 0 0 1 0 -9 1 0 0 1 0\nend_cMesh\nend_layer\n", true},
	DamageCase{"EdgeFarOff", std::string("layer 1\ncMesh\n") + kCurve + "num_shapes 1\n"
		"\"s\" 2 false 1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 -1 -1 -1 "
		"0 2147483647 -4 0\nend_cMesh\nend_layer\n", true},
	DamageCase{"SecondBlockOffsetsFarOff", std::string("layer 1\ncMesh\n") + kCurve
		+ "end_cMesh\ncMesh\nnum_groups 1\n\"g\" 1 2147483647\nend_cMesh\nend_layer\n", true},
	DamageCase{"BoneParentsFarOff", "layer 4\ncSkeleton\nnum_bones 1\n"
		"\"b\" 2147483647 -9 1 5 1 1 2147483647 1 0.5 false -1 1 1 0 0 1 0 0 1 0 0 1 0 "
		"1 0 0 1 1 1 0 0 3 false 1 0 0 1 0 0 1 0 0 1 0\nend_cSkeleton\nend_layer\n", true},
	DamageCase{"NegativeBoneCount", "layer 4\ncSkeleton\nnum_bones -1\nend_cSkeleton\n"
		"end_layer\n", false},
	DamageCase{"LayerTypeExtreme", "layer -2147483648\nend_layer\nlayer 2147483647\n"
		"end_layer\n", true},
	DamageCase{"HugeDimensions", "dimensions 2147483647 -2147483648\n", true}),
	[](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

}  // namespace legacyrobust_test
