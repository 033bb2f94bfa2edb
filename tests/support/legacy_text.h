// tests/support/legacy_text.h: old documents written from text into a folder
// of the test process and converted, with the converted text split in lines.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/qe_memorystream.h"
#include "legacy/legacyconverter.h"

// The process's own folder for old documents and the files they name.
inline std::string
LegacyFolder()
{
	std::string folder = std::string(VANU_TEST_TMP_DIR) + "/legacy-" + std::to_string(getpid());
	std::filesystem::create_directories(folder);
	return folder;
}

inline std::string
WriteLegacyFile(const std::string& name, const std::string& text)
{
	std::string path = LegacyFolder() + "/" + name;
	std::ofstream file(path, std::ios::binary);
	file << text;
	return path;
}

inline std::string
StreamText(QE_MemoryStream& stream)
{
	std::string text(size_t(stream.Size()), '\0');
	stream.Rewind();
	if (!text.empty())
		stream.ReadBytes(&text[0], int32_t(text.size()));
	return text;
}

// Converts the file; false when the conversion fails.
inline bool
ConvertLegacyFile(const std::string& path, std::string& converted)
{
	QE_MemoryStream output;
	output.Open(0);
	if (!ConvertLegacyDocument(path.c_str(), output))
		return false;
	converted = StreamText(output);
	return true;
}

// An old document of the version with the body after its version line.
inline bool
ConvertLegacyText(const std::string& body, std::string& converted, int version = 10,
	const std::string& name = "doc.vanu")
{
	std::string text = "application/x-vnd.qe_vanudoc\nversion " + std::to_string(version)
		+ "\n" + body;
	return ConvertLegacyFile(WriteLegacyFile(name, text), converted);
}

inline std::vector<std::string>
TextLines(const std::string& text)
{
	std::vector<std::string> lines;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos)
			end = text.size();
		lines.push_back(text.substr(start, end - start));
		start = end + 1;
	}
	return lines;
}

// The lines from the first that starts with prefix on, count of them (fewer
// at the end of the text); empty when no line starts so.
inline std::vector<std::string>
LinesFrom(const std::string& text, const std::string& prefix, size_t count)
{
	std::vector<std::string> lines = TextLines(text);
	for (size_t i = 0; i < lines.size(); i++) {
		if (lines[i].compare(0, prefix.size(), prefix) == 0) {
			size_t end = i + count < lines.size() ? i + count : lines.size();
			return std::vector<std::string>(lines.begin() + long(i), lines.begin() + long(end));
		}
	}
	return {};
}

// The first line that starts with prefix, or "(none)".
inline std::string
LineFrom(const std::string& text, const std::string& prefix)
{
	std::vector<std::string> lines = LinesFrom(text, prefix, 1);
	return lines.empty() ? std::string("(none)") : lines[0];
}
