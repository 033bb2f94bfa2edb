// MovieWriter: format numbers and the facade's handling of closed writers.
#include "core/moviewriter.h"

#include <gtest/gtest.h>

#include "core/moviereader.h"
#include "core/qe_pixelbuffer.h"
#include "tests/support/bitmap32.h"
#include "tests/support/movie_tools.h"

namespace moviewriter_test {

namespace {

TEST(MovieWriterOpen, RefusesUnknownFormats)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(0, buffer.Allocate(4, 4, 32));
	MovieWriter writer;
	EXPECT_EQ(-1, writer.Open(TempPath("x.avi").c_str(), 24.0f, 1, &buffer, 2, nullptr, true));
	EXPECT_EQ(-1, writer.Open(TempPath("x.avi").c_str(), 24.0f, 1, &buffer, -1, nullptr, true));
	EXPECT_EQ(0, writer.Close());
	Bitmap32 frame(4, 4);
	EXPECT_TRUE(writer.AddFrame(frame.Info()));	// closed: ignored
}

TEST(MovieReaderOpen, UnknownTypesAndClosedReaders)
{
	MovieReader reader;
	EXPECT_FALSE(reader.Open(TempPath("picture.png").c_str()));
	EXPECT_FALSE(reader.Open(TempPath("missing.mov").c_str()));
	EXPECT_EQ(8, reader.Width());
	EXPECT_EQ(8, reader.Height());
	Bitmap32 frame(4, 4, 9);
	reader.GetFrame(0, frame.Info());
	EXPECT_EQ(9u, frame.At(0, 0));
}

}	// namespace

}  // namespace moviewriter_test
