// tests/support/picture_readers.h: pictures as the programs people open them
// with read them (Pillow and ImageMagick), and comparisons of whole pictures.
// Header-only; the readers run through the shell.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/image_files.h"
#include "tests/support/movie_tools.h"

inline std::string
SystemProgram(const char* name)
{
	struct stat info;
	std::string path = std::string("/usr/bin/") + name;
	return stat(path.c_str(), &info) == 0 ? path : name;
}

// A decoded picture, pixels row by row.
struct Picture {
	int width = 0;
	int height = 0;
	std::vector<Rgba> pixels;

	Rgba At(int x, int y) const { return pixels[size_t(y * width + x)]; }
};

// "W H\n" and then the RGBA bytes, as the readers below print them.
inline Picture
ParsePicture(const std::string& output)
{
	Picture picture;
	std::istringstream head(output);
	if (!(head >> picture.width >> picture.height))
		return Picture();
	size_t start = output.find('\n') + 1;
	size_t count = size_t(picture.width) * size_t(picture.height);
	if (output.size() != start + count * 4)
		return Picture();
	for (size_t i = 0; i < count; i++) {
		const char* p = output.data() + start + i * 4;
		picture.pixels.push_back(Rgba{uint8_t(p[0]), uint8_t(p[1]), uint8_t(p[2]), uint8_t(p[3])});
	}
	return picture;
}

// The picture as Pillow shows it (for a PSD file its merged image).
inline Picture
ReadWithPillow(const std::string& path)
{
	std::string script = "import sys; from PIL import Image; i = Image.open(sys.argv[1]);"
		" i = i.convert('RGBA'); sys.stdout.write('%d %d\\n' % i.size); sys.stdout.flush();"
		" sys.stdout.buffer.write(i.tobytes())";
	return ParsePicture(RunCommand(SystemProgram("python3") + " -c \"" + script + "\" '" + path
		+ "' 2>/dev/null"));
}

// The picture as ImageMagick reads it.
inline Picture
ReadWithImageMagick(const std::string& path)
{
	std::string size = RunCommand(SystemProgram("identify") + " -format '%w %h\\n' '" + path
		+ "' 2>/dev/null");
	std::string bytes = RunCommand(SystemProgram("convert") + " '" + path
		+ "' -depth 8 RGBA:- 2>/dev/null");
	return ParsePicture(size + bytes);
}

inline bool
HavePictureReaders()
{
	return system((SystemProgram("python3") + " -c 'import PIL' 2>/dev/null").c_str()) == 0
		&& system((SystemProgram("convert") + " -version >/dev/null 2>&1").c_str()) == 0;
}

inline ::testing::AssertionResult
NearRgba(const Rgba& expected, const Rgba& actual, int tolerance)
{
	::testing::AssertionResult colour = NearColor(expected, actual, tolerance);
	if (!colour)
		return colour;
	if (std::abs(expected.a - actual.a) > tolerance)
		return ::testing::AssertionFailure() << "alpha " << actual.a << ", not " << expected.a;
	return ::testing::AssertionSuccess();
}

// Every pixel of both pictures within tolerance in every channel.
inline ::testing::AssertionResult
SamePicture(const Picture& expected, const Picture& actual, int tolerance)
{
	if (expected.width == 0 || expected.width != actual.width || expected.height != actual.height)
		return ::testing::AssertionFailure() << "sizes " << expected.width << "x" << expected.height
			<< " and " << actual.width << "x" << actual.height;
	for (int y = 0; y < expected.height; y++)
		for (int x = 0; x < expected.width; x++) {
			::testing::AssertionResult near = NearRgba(expected.At(x, y), actual.At(x, y),
				tolerance);
			if (!near)
				return near << " at " << x << ", " << y;
		}
	return ::testing::AssertionSuccess();
}
