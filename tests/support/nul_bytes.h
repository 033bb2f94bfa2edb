// tests/support/nul_bytes.h: texts with a NUL byte where a file cut short,
// zero-filled or damaged holds one, for the tests of the readers of text.
// A text is written with the mark "<NUL>" where the byte goes, which keeps
// the cases readable and tells the line the reader must name.
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

constexpr const char* kNulMark = "<NUL>";

// The text with its mark replaced by one NUL byte.
inline std::string
WithNul(const std::string& marked)
{
	std::string text = marked;
	size_t at = text.find(kNulMark);
	EXPECT_NE(std::string::npos, at) << "no " << kNulMark << " in: " << marked;
	if (at != std::string::npos)
		text.replace(at, std::string(kNulMark).size(), 1, '\0');
	return text;
}

// The text with the first occurrence of find replaced by the marked text.
inline std::string
MarkIn(const std::string& text, const std::string& find, const std::string& marked)
{
	size_t at = text.find(find);
	EXPECT_NE(std::string::npos, at) << "no \"" << find << "\" in the text";
	if (at == std::string::npos)
		return text;
	return text.substr(0, at) + marked + text.substr(at + find.size());
}

// "Line N holds a NUL byte." for the line of the mark (1 + the LFs before it).
inline std::string
NulReport(const std::string& marked)
{
	size_t at = marked.find(kNulMark);
	long line = 1 + std::count(marked.begin(), marked.begin() + long(std::min(at,
		marked.size())), '\n');
	return "Line " + std::to_string(line) + " holds a NUL byte.";
}
