// tests/support/texture_files.h: small PNG textures written for a test, and a
// file report sink that records what it hears while installed.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/filereport.h"

// A width x height PNG at path whose pixel (x, y) is pixel(x, y) as 0xAARRGGBB.
inline void
WriteTexture(const std::string& path, int width, int height,
	const std::function<uint32_t(int, int)>& pixel)
{
	QE_PixelBuffer image;
	ASSERT_EQ(QE_OK, image.Allocate(width, height, 32));
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			uint32_t word = pixel(x, y);
			std::memcpy(image.PixelAddress(x, y), &word, 4);
		}
	}
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &image, gPngFormat, 100)) << path;
}

inline uint32_t
PixelOf(const QE_PixelBuffer& image, int x, int y)
{
	uint32_t word;
	std::memcpy(&word, image.PixelAddress(x, y), 4);
	return word;
}

class FileReportCapture : public FileReportSink {
public:
	FileReportCapture() : fPrevious(SetFileReportSink(this)) {}
	~FileReportCapture() override { SetFileReportSink(fPrevious); }
	FileReportCapture(const FileReportCapture&) = delete;
	FileReportCapture& operator=(const FileReportCapture&) = delete;

	void ReportUnusableFile(NamedFileKind kind, const char* path) override
	{
		fReports.emplace_back(kind, path);
	}

	std::vector<std::pair<NamedFileKind, std::string>> fReports;

private:
	FileReportSink* fPrevious;	// not owned
};
