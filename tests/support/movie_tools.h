// tests/support/movie_tools.h: independent checks of movie files with the
// ffprobe and ffmpeg programs, frames with known pixels, a fake settings
// store and fake dialogs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/qe_message.h"
#include "core/qe_path.h"
#include "core/qe_seams.h"
#include "tests/support/bitmap32.h"

// A file made (or emptied) at path for the movie writers, which write through
// its descriptor and keep a copy of it: the test's own stands in for the
// program's temporary and is closed here.
class MovieOutputFile {
public:
	explicit MovieOutputFile(const std::string& path)
		: fFd(open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
	~MovieOutputFile()
	{
		if (fFd >= 0)
			close(fFd);
	}
	MovieOutputFile(const MovieOutputFile&) = delete;
	MovieOutputFile& operator=(const MovieOutputFile&) = delete;
	int Descriptor() const { return fFd; }

private:
	int fFd;
};

inline bool
HaveFfmpegTools()
{
	return system("ffprobe -version >/dev/null 2>&1") == 0
		&& system("ffmpeg -version >/dev/null 2>&1") == 0;
}

// Standard output of the command; paths in tests hold no quotes.
inline std::string
RunCommand(const std::string& command)
{
	std::string output;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return output;
	char buffer[4096];
	size_t count;
	while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
		output.append(buffer, count);
	pclose(pipe);
	return output;
}

// One value of the first stream of the type ("v" or "a"), e.g. "width".
inline std::string
ProbeStream(const std::string& path, const char* type, const char* entry, bool countFrames = false)
{
	std::string command = std::string("ffprobe -v error ") + (countFrames ? "-count_frames " : "")
		+ "-select_streams " + type + ":0 -show_entries stream=" + entry
		+ " -of default=noprint_wrappers=1:nokey=1 '" + path + "' 2>/dev/null";
	std::string out = RunCommand(command);
	while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
		out.pop_back();
	return out;
}

// Every frame decoded by ffmpeg as words 0xAARRGGBB.
inline std::vector<uint32_t>
DecodeWithFfmpeg(const std::string& path)
{
	std::string bytes = RunCommand("ffmpeg -v error -i '" + path
		+ "' -f rawvideo -pix_fmt bgra - 2>/dev/null");
	std::vector<uint32_t> words(bytes.size() / 4);
	for (size_t i = 0; i < words.size(); i++)
		words[i] = uint32_t(uint8_t(bytes[i * 4])) | uint32_t(uint8_t(bytes[i * 4 + 1])) << 8
			| uint32_t(uint8_t(bytes[i * 4 + 2])) << 16 | uint32_t(uint8_t(bytes[i * 4 + 3])) << 24;
	return words;
}

// Frame k of a small test movie: every pixel distinct, colours depending on
// the frame, opaque unless alpha is given.
inline uint32_t
TestPixel(int k, int x, int y, uint32_t alpha = 0xFF)
{
	return alpha << 24 | uint32_t((x * 37 + k * 11) & 0xFF) << 16
		| uint32_t((y * 53 + k * 29) & 0xFF) << 8 | uint32_t((x * y + k * 7) & 0xFF);
}

inline void
FillTestFrame(Bitmap32& frame, int k, uint32_t alpha = 0xFF)
{
	for (int y = 0; y < frame.fInfo.fHeight; y++)
		for (int x = 0; x < frame.fInfo.fWidth; x++)
			frame.At(x, y) = TestPixel(k, x, y, alpha);
}

// A path in the scratch folder private to the running test, so that tests
// run in parallel never share a file.
inline std::string
TempPath(const char* name)
{
	std::string folder = VANU_TEST_TMP_DIR;
	const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
	if (test != nullptr) {
		std::string id = std::string(test->test_suite_name()) + "." + test->name();
		for (char& c : id)
			if (c == '/')
				c = '_';
		folder += "/" + id;
		mkdir(folder.c_str(), 0700);
	}
	return folder + "/" + name;
}

// A settings store and program folder of the test's own, installed for the
// fixture's life.
class FakeAppServices : public QE_AppServices {
public:
	FakeAppServices() { fPrevious = SetAppServices(this); }
	~FakeAppServices() override { SetAppServices(fPrevious); }
	QE_Message* UserSettings() override { return &fSettings; }
	QE_Path AppFolder() override { return QE_Path(VANU_TEST_TMP_DIR); }

	QE_Message fSettings;

private:
	QE_AppServices* fPrevious = nullptr;
};
