// tests/core/qe_imagedamage_test.cpp: every reader against every fixture cut
// short at every offset and with absurd sizes in its header. A damaged file
// gives an error code, never a crash or a read outside a buffer (the sanitizer
// build runs these too).
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/image_files.h"

namespace qe_imagedamage_test {

// Dot files are left out, and the names are sorted because readdir promises no order. A directory
// that cannot be opened gives an empty list, which the caller's count check turns into a failure.
static std::vector<std::string>
FixtureNames()
{
	std::vector<std::string> names;
	DIR* dir = opendir((std::string(VANU_TEST_DATA_DIR) + "/images").c_str());
	if (dir == nullptr)
		return names;
	while (dirent* entry = readdir(dir)) {
		if (entry->d_name[0] != '.')
			names.push_back(entry->d_name);
	}
	closedir(dir);
	std::sort(names.begin(), names.end());
	return names;
}

static std::string
ExtensionOf(const std::string& name)
{
	// The dot is included: "gif_plain.gif" gives ".gif". The name must hold a dot, since substr
	// throws on the npos that rfind returns without one.
	return name.substr(name.rfind('.'));
}

static bool
IsError(int status)
{
	return status == QE_OPEN_FAILED || status == QE_READ_FAILED;
}

TEST(ImageDamage, EveryFixtureCutShortIsRefused)
{
	std::vector<std::string> names = FixtureNames();
	// Without a floor on the count, an empty directory would let the loop pass with nothing
	// tested.
	ASSERT_GT(names.size(), 30u);
	for (const std::string& name : names) {
		std::vector<uint8_t> bytes = ReadFileBytes(ImageFixture(name.c_str()));
		QE_PixelBuffer whole;
		int wholeStatus = LoadImage(QE_Path(ImageFixture(name.c_str()).c_str()), &whole, 0);
		bool gif = ExtensionOf(name) == ".gif";
		std::string path = ScratchPath("cut" + ExtensionOf(name));
		ASSERT_TRUE(WriteFileBytes(path, bytes));
		// The comparison comes before the decrement, so the unsigned length never wraps inside the
		// body: a 100-byte file is tried at 99 down to 0 bytes. Going downwards lets truncate
		// shorten one scratch file again and again instead of rewriting it.
		for (size_t length = bytes.size(); length-- > 0;) {
			ASSERT_EQ(0, truncate(path.c_str(), off_t(length)));
			QE_PixelBuffer buffer;
			int status = LoadImage(QE_Path(path.c_str()), &buffer, 0);
			if (gif && status == QE_OK) {
				// GIF image data that end early are padded to the full size.
				ASSERT_EQ(QE_OK, wholeStatus) << name;
				EXPECT_EQ(whole.Width(), buffer.Width()) << name << " cut at " << length;
				EXPECT_EQ(whole.Height(), buffer.Height()) << name << " cut at " << length;
				continue;
			}
			EXPECT_TRUE(IsError(status)) << name << " cut at " << length << ": " << status;
		}
	}
}

// ---- Absurd sizes ----

enum SizeField { LE16, LE32, BE16, BE32 };

struct AbsurdSize {
	const char* name;
	const char* fixture;
	SizeField field;
	long widthAt;	// offsets of the width and height fields; -1: after the marker
	long heightAt;
	uint32_t width, height;
};

static void
PrintTo(const AbsurdSize& c, std::ostream* out)
{
	*out << c.name;
}

// Stores v at byte offset at; the 16-bit forms drop its upper half. 20000 (0x4E20) as BE32 becomes
// 00 00 4E 20. The vector is not grown, so the field must lie inside it.
static void
Put(std::vector<uint8_t>* b, size_t at, SizeField field, uint32_t v)
{
	switch (field) {
		case LE16: (*b)[at] = uint8_t(v); (*b)[at + 1] = uint8_t(v >> 8); break;
		case LE32: for (int i = 0; i < 4; i++) (*b)[at + i] = uint8_t(v >> (8 * i)); break;
		case BE16: (*b)[at] = uint8_t(v >> 8); (*b)[at + 1] = uint8_t(v); break;
		case BE32: for (int i = 0; i < 4; i++) (*b)[at + i] = uint8_t(v >> (24 - 8 * i)); break;
	}
}

class ImageAbsurdSize : public ::testing::TestWithParam<AbsurdSize> {};

TEST_P(ImageAbsurdSize, IsRefusedBeforeAllocating)
{
	const AbsurdSize& c = GetParam();
	std::vector<uint8_t> b = ReadFileBytes(ImageFixture(c.fixture));
	ASSERT_FALSE(b.empty());
	size_t widthAt = size_t(c.widthAt);
	size_t heightAt = size_t(c.heightAt);
	// For these rows the casts above turned -1 into a huge offset, so both must be replaced before
	// Put uses them.
	if (c.widthAt < 0) {
		// JPEG: the baseline or progressive frame header, height then width after
		// 5 bytes.
		size_t sof = 0;
		auto isFrame = [&](size_t at) {
			return b[at] == 0xFF && (b[at + 1] == 0xC0 || b[at + 1] == 0xC2);
		};
		while (sof + 1 < b.size() && !isFrame(sof))
			sof++;
		// This also fails when no marker was found, as sof then stops at the last byte. The last
		// byte patched is sof + 8, the low half of the width.
		ASSERT_LT(sof + 9, b.size());
		heightAt = sof + 5;
		widthAt = sof + 7;
	}
	Put(&b, widthAt, c.field, c.width);
	Put(&b, heightAt, c.field, c.height);
	if (std::string(c.fixture).find(".png") != std::string::npos) {
		// Keep the header chunk's checksum right, so the size itself is judged.
		uLong crc = crc32(0, &b[12], 17);
		// The 17 bytes are the chunk type and its 13 data bytes, from offset 12 up to the checksum
		// at 29. Both sizes must be in place before the sum is taken.
		Put(&b, 29, BE32, uint32_t(crc));
	}
	std::string fixture = c.fixture;
	std::string path = ScratchPath("absurd" + ExtensionOf(fixture));
	ASSERT_TRUE(WriteFileBytes(path, b));
	QE_PixelBuffer buffer;
	EXPECT_TRUE(IsError(LoadImage(QE_Path(path.c_str()), &buffer, 0)));
	EXPECT_FALSE(buffer.IsValid());
}

// 0x80000000 is the lowest 32-bit signed value, whose negation does not fit in 32 bits. 20000 x
// 20000 fits a PNG size field easily but means 400 million pixels. The lambda's results become
// part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Headers, ImageAbsurdSize, ::testing::Values(
	AbsurdSize{"BmpZero", "bmp24_win.bmp", LE32, 18, 22, 0, 0},
	AbsurdSize{"BmpNegative", "bmp24_win.bmp", LE32, 18, 22, 0x80000000u, 0x80000000u},
	AbsurdSize{"BmpHuge", "bmp24_win.bmp", LE32, 18, 22, 0x7FFFFFFF, 0x7FFFFFFF},
	AbsurdSize{"BmpWideRow", "bmp8_win.bmp", LE32, 18, 22, 0x10000000, 1},
	AbsurdSize{"Os2Huge", "bmp24_os2.bmp", LE16, 18, 20, 0xFFFF, 0xFFFF},
	AbsurdSize{"GifZero", "gif_plain.gif", LE16, 38, 40, 0, 5},
	AbsurdSize{"GifHuge", "gif_interlaced.gif", LE16, 74, 76, 0xFFFF, 0xFFFF},
	AbsurdSize{"TargaZero", "tga24_rle.tga", LE16, 12, 14, 0, 0},
	AbsurdSize{"TargaHuge", "tga16_bottomup.tga", LE16, 12, 14, 0xFFFF, 0xFFFF},
	AbsurdSize{"TargaHugeRunLength", "tga8_rle_grey.tga", LE16, 12, 14, 0x3FFF, 0x3FFF},
	AbsurdSize{"PngZero", "png_rgb8.png", BE32, 16, 20, 0, 0},
	AbsurdSize{"PngHuge", "png_rgba16.png", BE32, 16, 20, 0x7FFFFFFF, 0x7FFFFFFF},
	AbsurdSize{"PngBeyondPixelLimit", "png_grey1.png", BE32, 16, 20, 20000, 20000},
	AbsurdSize{"JpegZero", "jpeg_rgb.jpg", BE16, -1, -1, 0, 0},
	AbsurdSize{"JpegHuge", "jpeg_grey.jpg", BE16, -1, -1, 0xFFFF, 0xFFFF},
	AbsurdSize{"JpegHugeProgressive", "jpeg_rgb_progressive.jpg", BE16, -1, -1, 0xFFFF, 0xFFFF}),
	[](const ::testing::TestParamInfo<AbsurdSize>& info) { return std::string(info.param.name); });

}  // namespace qe_imagedamage_test
