// tests/support/link_layouts.h: the symbolic-link layouts a save must go
// through: a path that is a link, a chain of links, links with relative
// targets, a dangling link, and the layouts where no file can be written.
// Each case builds its links in a fresh folder; the test saves through
// SavePath() and checks with CheckAfterSave what happened to the links and
// the files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

struct LinkLayout {
	const char* name;
	// Links to make, each (link, target text), paths inside the case folder.
	std::vector<std::pair<const char*, const char*>> links;
	const char* saved;	// the path the save is given
	const char* real;	// the file the content must land in; null when it must fail
	bool oldFile;		// real (or, failing, nothing) holds an old version first
};

inline std::ostream&
operator<<(std::ostream& out, const LinkLayout& layout)
{
	return out << layout.name;
}

inline const std::vector<LinkLayout>&
LinkLayouts()
{
	static const std::vector<LinkLayout> sLayouts = {
		{"absolute_link", {{"home/doc", "@/real/doc"}}, "home/doc", "real/doc", true},
		{"relative_link", {{"home/doc", "../real/doc"}}, "home/doc", "real/doc", true},
		{"chain", {{"home/doc", "hop"}, {"home/hop", "../real/doc"}}, "home/doc", "real/doc",
			true},
		{"dangling", {{"home/doc", "../real/new"}}, "home/doc", "real/new", false},
		{"linked_folder", {{"home/docs", "../real"}, {"real/link", "doc"}}, "home/docs/link",
			"real/doc", true},
		{"dangling_into_missing_folder", {{"home/doc", "../gone/doc"}}, "home/doc", nullptr,
			false},
		{"loop", {{"home/doc", "other"}, {"home/other", "doc"}}, "home/doc", nullptr, false},
	};
	return sLayouts;
}

// One layout on disk: the folders "home" and "real", the links, and the old
// file when the layout has one.
class LinkLayoutFolder {
public:
	LinkLayoutFolder(const LinkLayout& layout, const std::string& base) : fLayout(layout)
	{
		fRoot = base + "/links-" + std::to_string(getpid()) + "-" + layout.name;
		std::error_code ignored;
		std::filesystem::remove_all(fRoot, ignored);
		std::filesystem::create_directories(fRoot + "/home");
		std::filesystem::create_directories(fRoot + "/real");
		for (const auto& link : layout.links)
			std::filesystem::create_symlink(Target(link.second), Path(link.first));
		if (layout.real != nullptr && layout.oldFile)
			std::ofstream(Path(layout.real), std::ios::binary) << "old version";
	}

	~LinkLayoutFolder()
	{
		std::error_code ignored;
		std::filesystem::remove_all(fRoot, ignored);
	}

	std::string Path(const char* inside) const { return fRoot + "/" + inside; }
	std::string SavePath() const { return Path(fLayout.saved); }

	// The target text of a link as written in the layout; "@" stands for the
	// case folder, for absolute targets.
	std::string Target(const char* text) const
	{
		return text[0] == '@' ? fRoot + (text + 1) : std::string(text);
	}

	static std::string Read(const std::string& path)
	{
		std::ifstream file(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	}

	// Every link is still the same link; the real file holds what the save
	// wrote (read back by the caller), or, when the save had to fail, nothing
	// new exists; and no temporary file is left in either folder.
	void CheckAfterSave(bool saved) const
	{
		for (const auto& link : fLayout.links) {
			std::string path = Path(link.first);
			ASSERT_TRUE(std::filesystem::is_symlink(path)) << path << " is no longer a link";
			EXPECT_EQ(Target(link.second), std::filesystem::read_symlink(path).string());
		}
		EXPECT_EQ(fLayout.real != nullptr, saved);
		if (fLayout.real != nullptr) {
			EXPECT_TRUE(std::filesystem::is_regular_file(Path(fLayout.real)));
		}
		for (const char* folder : {"home", "real"}) {
			int entries = 0;
			for (const auto& entry : std::filesystem::directory_iterator(Path(folder))) {
				(void)entry;
				entries++;
			}
			int expected = 0;
			for (const auto& link : fLayout.links)
				expected += std::string(link.first).rfind(folder, 0) == 0;
			if (fLayout.real != nullptr && std::string(fLayout.real).rfind(folder, 0) == 0)
				expected++;
			EXPECT_EQ(expected, entries) << "files left in " << folder;
		}
	}

private:
	LinkLayout fLayout;
	std::string fRoot;
};
