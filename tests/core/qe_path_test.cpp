// tests/core/qe_path_test.cpp
#include "core/qe_path.h"

#include <gtest/gtest.h>

namespace qe_path_test {

// One input path and the text expected from each accessor; an empty string means the part is
// absent.
struct PartsCase {
	const char* path;
	const char* folder;
	const char* leaf;
	const char* extension;
	const char* mimeType;
	const char* mimeFamily;
};

class QE_PathParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(QE_PathParts, SplitsAtTheLastSeparator)
{
	const PartsCase& c = GetParam();
	QE_Path path(c.path);
	EXPECT_STREQ(c.folder, path.Folder().CStr());
	EXPECT_STREQ(c.leaf, path.LeafName().CStr());
	EXPECT_STREQ(c.extension, path.Extension().CStr());
	EXPECT_STREQ(c.mimeType, path.MimeType().CStr());
	EXPECT_STREQ(c.mimeFamily, path.MimeFamily().CStr());
	// Reading the parts must leave the path itself unchanged, including the case of its extension.
	EXPECT_STREQ(c.path, path.CStr());
}

// The split falls at the last slash, so "/home/u/" has a folder but an empty leaf. Without a
// slash, as in "x.png", folder and leaf are both empty, yet the extension is still found because
// it is sought in the whole path.
INSTANTIATE_TEST_SUITE_P(Paths, QE_PathParts, ::testing::Values(
	PartsCase{"/docs/x.PNG", "/docs", "x.PNG", "png", "image/png", "image"},
	PartsCase{"D:/x.png", "D:", "x.png", "png", "image/png", "image"},
	PartsCase{"/x.png", "", "x.png", "png", "image/png", "image"},
	PartsCase{"x.png", "", "", "png", "image/png", "image"},
	// The "." of a folder name counts when the leaf has none.
	PartsCase{"/my.dir/file", "/my.dir", "file", "dir/file", "application/octet-stream",
		"application"},
	PartsCase{"/home/u/a.b.WAV", "/home/u", "a.b.WAV", "wav", "audio/x-wav", "audio"},
	PartsCase{"/home/u/", "/home/u", "", "", "application/octet-stream", "application"},
	PartsCase{"", "", "", "", "application/octet-stream", "application"},
	PartsCase{"/a/noext", "/a", "noext", "", "application/octet-stream", "application"},
	PartsCase{"/a/name.", "/a", "name.", "", "application/octet-stream", "application"}));

struct MimeCase { const char* path; const char* mimeType; };

class QE_PathMime : public ::testing::TestWithParam<MimeCase> {};

TEST_P(QE_PathMime, ByLowerCasedExtension)
{
	const MimeCase& c = GetParam();
	EXPECT_STREQ(c.mimeType, QE_Path(c.path).MimeType().CStr());
}

// The whole extension must match after lower-casing: "pn" and "pngx" both fall back to
// application/octet-stream, and "a.txt.png" is judged by its last extension alone.
INSTANTIATE_TEST_SUITE_P(Table, QE_PathMime, ::testing::Values(
	MimeCase{"a.txt", "text/plain"}, MimeCase{"a.vanu", "application/x-vnd.qe_vanudoc"},
	MimeCase{"a.gif", "image/gif"}, MimeCase{"a.jpg", "image/jpeg"},
	MimeCase{"a.JPEG", "image/jpeg"}, MimeCase{"a.png", "image/png"},
	MimeCase{"a.Tga", "image/x-targa"}, MimeCase{"a.bmp", "image/x-bmp"},
	MimeCase{"a.mov", "video/quicktime"}, MimeCase{"a.QT", "video/quicktime"},
	MimeCase{"a.mpg", "video/mpeg"}, MimeCase{"a.mpeg", "video/mpeg"},
	MimeCase{"a.avi", "video/x-msvideo"}, MimeCase{"a.wav", "audio/x-wav"},
	MimeCase{"a.mp3", "audio/mpeg"},
	MimeCase{"a.doc", "application/octet-stream"},
	MimeCase{"a.pn", "application/octet-stream"},	// no prefix matches
	MimeCase{"a.pngx", "application/octet-stream"},
	MimeCase{"a.txt.png", "image/png"}));

TEST(QE_PathMime, FamilyIsTheTypeBeforeItsSlash)
{
	EXPECT_STREQ("text", QE_Path("/n/readme.txt").MimeFamily().CStr());
	EXPECT_STREQ("video", QE_Path("/n/clip.AVI").MimeFamily().CStr());
	EXPECT_STREQ("application", QE_Path("/n/doc.vanu").MimeFamily().CStr());
}

struct AddCase { const char* path; const char* name; const char* result; };

class QE_PathAddComponent : public ::testing::TestWithParam<AddCase> {};

TEST_P(QE_PathAddComponent, JoinsWithOneSeparator)
{
	const AddCase& c = GetParam();
	QE_Path path(c.path);
	QE_Path& returned = path.AddComponent(c.name);
	// The returned reference is the path itself, not a copy, which is what lets calls be chained.
	EXPECT_EQ(&path, &returned);
	EXPECT_STREQ(c.result, path.CStr());
}

// A slash at the end of the path or at the start of the name serves as the separator, so none is
// doubled. An empty path gains no leading slash, which would turn a relative name into an absolute
// one, and a null name changes nothing.
INSTANTIATE_TEST_SUITE_P(Names, QE_PathAddComponent, ::testing::Values(
	AddCase{"", "b", "b"}, AddCase{"D:/a", "b", "D:/a/b"}, AddCase{"D:/a/", "b", "D:/a/b"},
	AddCase{"D:/a", "/b", "D:/a/b"}, AddCase{"/", "etc", "/etc"},
	AddCase{"/a", "b/c.png", "/a/b/c.png"}, AddCase{"", "/b", "/b"},
	AddCase{"/a", nullptr, "/a"}));

TEST(QE_PathAddComponent, AcceptsAStringAndChains)
{
	QE_Path path("/usr");
	path.AddComponent(QE_String("share")).AddComponent("vanu");
	EXPECT_STREQ("/usr/share/vanu", path.CStr());

	// The argument is the very object being extended, so its text must survive the growth of the
	// path. Its own leading slash serves as the separator.
	path.AddComponent(path);
	EXPECT_STREQ("/usr/share/vanu/usr/share/vanu", path.CStr());
}

TEST(QE_PathSeparators, ConvertInPlace)
{
	// The literal mixes both separators; each doubled backslash is one character in the path.
	QE_Path path("D:\\art\\sub/frame.png");
	path.ToSlashes();
	EXPECT_STREQ("D:/art/sub/frame.png", path.CStr());
	EXPECT_STREQ("D:/art/sub", path.Folder().CStr());
	EXPECT_STREQ("frame.png", path.LeafName().CStr());

	path.ToBackslashes();
	// The forward slashes are converted too, including those already in the path before ToSlashes.
	EXPECT_STREQ("D:\\art\\sub\\frame.png", path.CStr());
	EXPECT_STREQ("", path.Folder().CStr());	// "\" is not the separator here
}

TEST(QE_PathValue, FolderIsAPathAndCopiesAreIndependent)
{
	QE_Path path("/a/b/c.vanu");
	// Folder returns a path, so it can be applied again: "/a/b/c.vanu" gives "/a/b", then "/a".
	QE_Path grandParent = path.Folder().Folder();
	EXPECT_STREQ("/a", grandParent.CStr());

	QE_Path copy = path;
	// Extending the copy must not reach the original, which the next check reads back unchanged.
	copy.AddComponent("x");
	EXPECT_STREQ("/a/b/c.vanu", path.CStr());

	QE_Path assigned;
	assigned = QE_String("/t/u.png");
	EXPECT_STREQ("image", assigned.MimeFamily().CStr());
	// A second assignment replaces the whole text, so the family must follow the new extension
	// rather than a remembered one.
	assigned = "/t/v.wav";
	EXPECT_STREQ("audio", assigned.MimeFamily().CStr());
	EXPECT_TRUE(assigned == "/t/v.wav");
}

}  // namespace qe_path_test
