// tests/render/texturecache_test.cpp: the decoded textures kept between
// renders: the same pixels as a fresh load, decoded anew when the file
// changes, never more than the budget, and safe from several threads.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "render/texturecache.h"
#include "tests/support/image_files.h"
#include "tests/support/texture_files.h"

namespace texturecache_test {

namespace {

// Small PNG files go into a scratch folder, are loaded through a TextureCache whose budget is a
// multiple of one image's size, and are compared with what LoadImage decodes directly. Pointer
// identity tells a kept image from a newly decoded one, while CountHeld and BytesHeld show what
// the cache retains. The codecs are initialised once for the suite, before any load; the folder is
// made and removed around each test.
const int kSide = 8;
// Four bytes per pixel: 8 * 8 * 4 = 256, so a budget of kImageBytes * 2 is filled exactly by two
// images.
const size_t kImageBytes = size_t(kSide) * kSide * 4;

class TextureCacheTest : public ::testing::Test {
protected:
	static void SetUpTestSuite() { InitImageCodecs(); }

	void SetUp() override
	{
		fFolder = ScratchPath("cache");
		std::filesystem::create_directories(fFolder);
	}

	void TearDown() override { std::filesystem::remove_all(fFolder); }

	// An 8 x 8 texture whose pixels depend on the seed.
	std::string Write(const std::string& leaf, int seed)
	{
		std::string path = fFolder + "/" + leaf;
		// Seed 3 gives pixel (1, 1) red 34, green 32 and blue 21; alpha is 255 everywhere.
		WriteTexture(path, kSide, kSide, [seed](int x, int y) {
			return 0xFF000000u | uint32_t(x * 31 + seed) << 16 | uint32_t(y * 29 + seed) << 8
				| uint32_t(seed * 7 & 0xFF);
		});
		return path;
	}

	static void ExpectSamePixels(const QE_PixelBuffer& fresh, const QE_PixelBuffer& cached)
	{
		// The sizes must agree before pixels are compared. A failing ASSERT leaves only this
		// helper, and the calling test goes on.
		ASSERT_EQ(fresh.Width(), cached.Width());
		ASSERT_EQ(fresh.Height(), cached.Height());
		EXPECT_EQ(32, cached.Depth());
		EXPECT_EQ(0, CountDifferingPixels(fresh, cached, 0));
	}

	// Decodes the file as it is now, past the cache, so call it before the file is rewritten.
	static void ExpectFreshPixels(const std::string& path, const QE_PixelBuffer& cached)
	{
		QE_PixelBuffer fresh;
		ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &fresh, 0));
		ExpectSamePixels(fresh, cached);
	}

	std::string fFolder;
};

TEST_F(TextureCacheTest, GivesTheSamePixelsAsAFreshLoad)
{
	TextureCache cache(kImageBytes * 4);
	std::string path = Write("a.png", 3);
	std::shared_ptr<const QE_PixelBuffer> first = cache.Load(QE_Path(path.c_str()));
	ASSERT_NE(nullptr, first);
	ExpectFreshPixels(path, *first);
	EXPECT_EQ(first, cache.Load(QE_Path(path.c_str()))) << "the second load is the kept one";
	EXPECT_EQ(1, cache.CountHeld());
	EXPECT_EQ(kImageBytes, cache.BytesHeld());
}

TEST_F(TextureCacheTest, ChangedFileIsDecodedAnew)
{
	TextureCache cache(kImageBytes * 4);
	std::string path = Write("a.png", 3);
	std::shared_ptr<const QE_PixelBuffer> before = cache.Load(QE_Path(path.c_str()));
	ASSERT_NE(nullptr, before);
	std::filesystem::file_time_type time = std::filesystem::last_write_time(path);
	Write("a.png", 90);
	// A rewrite within the clock's resolution could keep the old time; two seconds on makes the
	// change visible.
	std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
	std::shared_ptr<const QE_PixelBuffer> after = cache.Load(QE_Path(path.c_str()));
	ASSERT_NE(nullptr, after);
	ExpectFreshPixels(path, *after);
	// Red at (1, 1) goes from 34 to 121. The image handed out earlier still has its old pixels.
	EXPECT_NE(PixelOf(*before, 1, 1), PixelOf(*after, 1, 1));
	// The new decode replaces the old entry: 256 bytes held, not 512.
	EXPECT_EQ(1, cache.CountHeld());
	EXPECT_EQ(kImageBytes, cache.BytesHeld());
}

// Room for two: the one used least recently goes first, and an image larger
// than the whole budget is handed out without being kept.
TEST_F(TextureCacheTest, StaysInItsBudget)
{
	TextureCache cache(kImageBytes * 2);
	QE_Path a(Write("a.png", 1).c_str()), b(Write("b.png", 2).c_str());
	QE_Path c(Write("c.png", 3).c_str());
	std::shared_ptr<const QE_PixelBuffer> keptA = cache.Load(a);
	std::shared_ptr<const QE_PixelBuffer> keptB = cache.Load(b);
	// This use makes a more recent than b, so loading c pushes out b.
	EXPECT_EQ(keptA, cache.Load(a));
	std::shared_ptr<const QE_PixelBuffer> keptC = cache.Load(c);
	EXPECT_EQ(2, cache.CountHeld());
	EXPECT_EQ(kImageBytes * 2, cache.BytesHeld());
	EXPECT_EQ(keptA, cache.Load(a));
	EXPECT_EQ(keptC, cache.Load(c));
	// keptB still owns the dropped image, so a new decode cannot land at the same address and the
	// pointers must differ.
	std::shared_ptr<const QE_PixelBuffer> againB = cache.Load(b);
	EXPECT_NE(keptB, againB) << "b was dropped and decoded anew";
	ExpectSamePixels(*keptB, *againB);
	EXPECT_LE(cache.BytesHeld(), kImageBytes * 2);

	std::string large = fFolder + "/large.png";
	// 32 * 32 * 4 = 4096 bytes against a budget of 512.
	WriteTexture(large, 32, 32, [](int x, int y) { return 0xFF000000u | uint32_t(x + y); });
	std::shared_ptr<const QE_PixelBuffer> big = cache.Load(QE_Path(large.c_str()));
	ASSERT_NE(nullptr, big);
	ExpectFreshPixels(large, *big);
	EXPECT_EQ(2, cache.CountHeld());
	EXPECT_LE(cache.BytesHeld(), kImageBytes * 2);
}

TEST_F(TextureCacheTest, UnusableFilesGiveNothingAndHoldNothing)
{
	TextureCache cache(kImageBytes * 2);
	std::filesystem::create_directories(fFolder + "/folder.png");
	std::ofstream(fFolder + "/text.png") << "not a picture";
	for (const char* leaf : {"missing.png", "folder.png", "text.png"}) {
		std::string path = fFolder + "/" + leaf;
		EXPECT_EQ(nullptr, cache.Load(QE_Path(path.c_str()))) << leaf;
	}
	EXPECT_EQ(nullptr, cache.Load(QE_Path("")));
	EXPECT_EQ(0, cache.CountHeld());
	EXPECT_EQ(0u, cache.BytesHeld());
}

TEST_F(TextureCacheTest, ThreadsShareIt)
{
	TextureCache cache(kImageBytes * 2);
	std::vector<std::string> paths = {Write("a.png", 1), Write("b.png", 2), Write("c.png", 3)};
	// Expected corners are decoded before the threads start; they differ by seed, so a mixed-up
	// image is noticed.
	std::vector<uint32_t> corners;
	for (const std::string& path : paths) {
		QE_PixelBuffer fresh;
		ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &fresh, 0));
		corners.push_back(PixelOf(fresh, kSide - 1, kSide - 1));
	}
	std::atomic<int> wrong{0};
	std::vector<std::thread> threads;
	for (int t = 0; t < 4; t++) {
		// t is copied because the loop changes it; the other locals are shared by reference and
		// outlive the threads, which are joined below.
		threads.emplace_back([&, t] {
			for (int i = 0; i < 60; i++) {
				// Threads 0 and 3 start on the same file, 1 and 2 on others. Three files in room
				// for two keep images being dropped during the run.
				size_t which = size_t(i + t) % paths.size();
				// The shared_ptr keeps the pixels alive while they are read, even if another
				// thread's load drops the image.
				std::shared_ptr<const QE_PixelBuffer> image
					= cache.Load(QE_Path(paths[which].c_str()));
				if (image == nullptr || PixelOf(*image, kSide - 1, kSide - 1) != corners[which])
					wrong++;
			}
		});
	}
	for (std::thread& thread : threads)
		thread.join();
	EXPECT_EQ(0, wrong.load());
	EXPECT_LE(cache.BytesHeld(), kImageBytes * 2);
}

}	// namespace

}  // namespace texturecache_test
