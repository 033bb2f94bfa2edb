// tests/lib_vanu/regularfile_test.cpp
#include "core/regularfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "tests/support/stream_helpers.h"

namespace regularfile_test {

namespace {

// Sets the file's modification time to the given second.
void
SetModified(const std::string& path, time_t second)
{
	// Entry 0 is the access time and entry 1 the modification time; zero nanoseconds make two
	// calls with the same second give equal times.
	struct timespec times[2] = {{second, 0}, {second, 0}};
	ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

TEST(FailedFile, KnownUntilTheFileChanges)
{
	std::string path = TestTempPath("broken.png");
	WriteRawFile(path, "not a picture");
	SetModified(path, 1000);
	FailedFile failure;
	EXPECT_FALSE(failure.IsKnownFailure(path.c_str()));
	failure.Remember(path.c_str());
	EXPECT_TRUE(failure.IsKnownFailure(path.c_str()));
	// Nothing was remembered for this longer name, so the answer depends on the path asked about.
	EXPECT_FALSE(failure.IsKnownFailure((path + "x").c_str()));

	SetModified(path, 2000);	// saved again: worth another try
	EXPECT_FALSE(failure.IsKnownFailure(path.c_str()));
	failure.Remember(path.c_str());
	WriteRawFile(path, "still not a picture, but longer");
	// Writing stamps the file with the current time, so the time is set back to 2000 to leave the
	// text's growth from 13 to 31 characters as the difference.
	SetModified(path, 2000);	// same second, other size
	EXPECT_FALSE(failure.IsKnownFailure(path.c_str()));

	failure.Forget();
	EXPECT_FALSE(failure.IsKnownFailure(path.c_str()));
}

TEST(FailedFile, PipeOrMissingFileStaysKnownUntilARegularFileTakesItsPlace)
{
	std::string path = TestTempPath("pipe.png");
	// mkfifo fails if the name already exists, so any leftover goes first.
	unlink(path.c_str());
	ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
	EXPECT_FALSE(IsRegularFile(path.c_str()));
	FailedFile failure;
	// No writer ever opens the pipe, so a plain blocking open for reading would hang here.
	failure.Remember(path.c_str());
	EXPECT_TRUE(failure.IsKnownFailure(path.c_str()));
	unlink(path.c_str());
	EXPECT_TRUE(failure.IsKnownFailure(path.c_str()));	// missing is no better
	WriteRawFile(path, "a file now");
	EXPECT_FALSE(failure.IsKnownFailure(path.c_str()));
	unlink(path.c_str());
}

}	// namespace

}  // namespace regularfile_test
