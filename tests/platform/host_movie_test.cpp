// The movie layer opens local regular files only, and refuses empty streams.
#include "platform/host_movie.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace host_movie_test {

namespace {

std::string
Temp(const char* name)
{
	return std::string(VANU_TEST_TMP_DIR) + "/" + name;
}

// An uncompressed AVI of the given number of 2 x 2 frames.
std::string
WriteAvi(const char* name, int frames)
{
	std::string path = Temp(name);
	HostVideoFormat format;
	format.fWidth = 2;
	format.fHeight = 2;
	format.fTimeScale = 24;
	HostEncoderSettings settings;
	int result = 1;
	HostMovieWriter* writer = HostMovieCreate(path.c_str(), HOST_MOVIE_AVI, &format, &settings,
		&result);
	if (writer == nullptr)
		return "";
	const uint32_t pixels[4] = {0xFF000000, 0xFFFFFFFF, 0xFF102030, 0xFF405060};
	for (int i = 0; i < frames; i++)
		HostMovieWriteFrame(writer, reinterpret_cast<const uint8_t*>(pixels), 8);
	return HostMovieFinish(writer) == HOST_MOVIE_OK ? path : "";
}

void
WriteText(const std::string& path, const char* text)
{
	FILE* file = fopen(path.c_str(), "w");
	fputs(text, file);
	fclose(file);
}

TEST(HostMovieOpen, ReadsARegularFile)
{
	std::string path = WriteAvi("regular.avi", 3);
	ASSERT_FALSE(path.empty());
	HostMovieReader* reader = HostMovieOpen(path.c_str(), HOST_MOVIE_AVI);
	ASSERT_NE(nullptr, reader);
	EXPECT_EQ(3, HostMovieFrameCount(reader));
	uint32_t pixels[4] = {};
	EXPECT_TRUE(HostMovieReadFrame(reader, 2, 32, reinterpret_cast<uint8_t*>(pixels), 8));
	EXPECT_EQ(0xFF405060u, pixels[3]);
	EXPECT_FALSE(HostMovieReadFrame(reader, 3, 32, reinterpret_cast<uint8_t*>(pixels), 8));
	EXPECT_FALSE(HostMovieReadFrame(reader, -1, 32, reinterpret_cast<uint8_t*>(pixels), 8));
	HostMovieClose(reader);
}

TEST(HostMovieOpen, RefusesAStreamWithoutFrames)
{
	std::string path = WriteAvi("empty.avi", 0);
	ASSERT_FALSE(path.empty());
	EXPECT_EQ(nullptr, HostMovieOpen(path.c_str(), HOST_MOVIE_AVI));
	EXPECT_EQ(nullptr, HostMovieOpen(path.c_str(), HOST_MOVIE_QUICKTIME));
}

TEST(HostMovieOpen, RefusesEverythingButLocalRegularFiles)
{
	std::string movie = WriteAvi("target.avi", 1);
	ASSERT_FALSE(movie.empty());
	std::string fifo = Temp("fifo.avi");
	unlink(fifo.c_str());
	ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
	std::string deviceLink = Temp("device.avi");
	unlink(deviceLink.c_str());
	ASSERT_EQ(0, symlink("/dev/zero", deviceLink.c_str()));
	// Playlists naming the real movie: their demuxers are never used.
	std::string concat = Temp("playlist.avi");
	WriteText(concat, ("ffconcat version 1.0\nfile '" + movie + "'\n").c_str());
	std::string hls = Temp("playlist.mov");
	WriteText(hls, ("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:" + movie
		+ "\n#EXT-X-ENDLIST\n").c_str());
	std::vector<std::string> refused = {fifo, deviceLink, "/dev/zero", VANU_TEST_TMP_DIR,
		"http://127.0.0.1:1/movie.avi", "file:" + movie, concat, hls, "", Temp("missing.avi")};
	for (const std::string& path : refused)
		for (host_movie_kind kind : {HOST_MOVIE_AVI, HOST_MOVIE_QUICKTIME})
			EXPECT_EQ(nullptr, HostMovieOpen(path.c_str(), kind)) << path;
	EXPECT_EQ(nullptr, HostMovieOpen(nullptr, HOST_MOVIE_AVI));
	unlink(fifo.c_str());
	unlink(deviceLink.c_str());
}

TEST(HostMovieEncoders, ListsWhatEachContainerHolds)
{
	EXPECT_TRUE(HostMovieHasEncoder(HOST_MOVIE_AVI, "ffv1"));
	EXPECT_FALSE(HostMovieHasEncoder(HOST_MOVIE_AVI, "qtrle"));
	EXPECT_TRUE(HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, "qtrle"));
	EXPECT_FALSE(HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, "ffv1"));
	int count = HostCountMovieEncoders(HOST_MOVIE_AVI);
	ASSERT_GT(count, 0);
	EXPECT_NE(nullptr, HostMovieEncoderName(HOST_MOVIE_AVI, count - 1));
	EXPECT_EQ(nullptr, HostMovieEncoderName(HOST_MOVIE_AVI, count));
	EXPECT_EQ(nullptr, HostMovieEncoderName(HOST_MOVIE_AVI, -1));
	EXPECT_EQ(nullptr, HostMovieEncoderDescription("no-such-encoder"));
}

}	// namespace

}  // namespace host_movie_test
