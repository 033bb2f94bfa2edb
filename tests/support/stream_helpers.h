// tests/support/stream_helpers.h: building streams over given text and
// reading back what a stream wrote, for the tests of the stream readers.
// Header-only, as the scratch folder is known only to the test programs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"

// A path in the test scratch folder, unique to the running test.
inline std::string
TestTempPath(const char* leaf)
{
	const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
	std::string name = info != nullptr
		? std::string(info->test_suite_name()) + "." + info->name() : std::string("none");
	for (char& c : name) {
		if (c == '/')
			c = '_';
	}
	return std::string(VANU_TEST_TMP_DIR) + "/" + name + "-" + leaf;
}

// Writes the bytes to the file exactly (no line-end translation).
inline void
WriteRawFile(const std::string& path, const std::string& bytes)
{
	FILE* file = std::fopen(path.c_str(), "wb");
	ASSERT_NE(nullptr, file) << path;
	ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
	std::fclose(file);
}

inline std::string
ReadRawFile(const std::string& path)
{
	std::string bytes;
	FILE* file = std::fopen(path.c_str(), "rb");
	if (file == nullptr)
		return bytes;
	char chunk[512];
	size_t count;
	while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
		bytes.append(chunk, count);
	std::fclose(file);
	return bytes;
}

// Opens the stream over a copy of the text, positioned at its start.
inline void
OpenMemoryOver(QE_MemoryStream& stream, const std::string& text)
{
	ASSERT_EQ(QE_OK, stream.Open(0));
	ASSERT_EQ(int32_t(text.size()), stream.WriteBytes(text.data(), int32_t(text.size())));
	stream.Rewind();
}

// Writes the text to a scratch file and opens it for reading; returns the path.
inline std::string
OpenFileOver(QE_FileStream& stream, const std::string& text)
{
	std::string path = TestTempPath("input.txt");
	WriteRawFile(path, text);
	EXPECT_EQ(QE_OK, stream.Open(path.c_str(), true));
	return path;
}

// The bytes from the stream's position to its end (consumes them).
inline std::string
RestOf(QE_Stream& stream)
{
	std::string rest;
	char chunk[512];
	int32_t count;
	while ((count = stream.ReadBytes(chunk, sizeof chunk)) > 0)
		rest.append(chunk, size_t(count));
	return rest;
}
