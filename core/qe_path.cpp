/*
 * Adds path handling to QE_String: splitting and joining at "/", swapping separators in place and
 * mapping extensions to MIME types. Splitting looks for "/" alone, so paths with backslashes need
 * ToSlashes first. MimeFamily cuts down the result of MimeType, which looks up what Extension
 * returns.
 */
#include "core/qe_path.h"

// Extensions are stored without the dot and in lower case, because Extension lower-cases its
// result before the comparison.
struct MimeRow {
	const char* extension;
	const char* type;
};

// Searched in this order; the first match wins.
static const MimeRow kMimeTable[] = {
	{"txt", "text/plain"},
	{"vanu", "application/x-vnd.qe_vanudoc"},
	{"gif", "image/gif"},
	{"jpg", "image/jpeg"},
	{"jpeg", "image/jpeg"},
	{"png", "image/png"},
	{"tga", "image/x-targa"},
	{"bmp", "image/x-bmp"},
	{"mov", "video/quicktime"},
	{"qt", "video/quicktime"},
	{"mpg", "video/mpeg"},
	{"mpeg", "video/mpeg"},
	{"avi", "video/x-msvideo"},
	{"wav", "audio/x-wav"},
	{"mp3", "audio/mpeg"},
};

static const char kUnknownMimeType[] = "application/octet-stream";

QE_Path::~QE_Path()
{
}

QE_Path&
QE_Path::operator=(const QE_String& other)
{
	Set(other);
	return *this;
}

QE_Path&
QE_Path::operator=(const char* text)
{
	Set(text);
	return *this;
}

void
QE_Path::ToBackslashes()
{
	for (int i = 0; i < Length(); i++) {
		if (CharAt(i) == '/')
			SetCharAt(i, '\\');
	}
}

void
QE_Path::ToSlashes()
{
	for (int i = 0; i < Length(); i++) {
		if (CharAt(i) == '\\')
			SetCharAt(i, '/');
	}
}

QE_Path
QE_Path::Folder() const
{
	return QE_Path(LeftOfLast('/'));
}

QE_String
QE_Path::LeafName() const
{
	return RightOfLast('/');
}

QE_Path&
QE_Path::AddComponent(const char* name)
{
	if (name == nullptr)
		return *this;
	// Adds a slash only when neither side has one and the path is not empty: "a" and "b" give
	// "a/b", while "a/" and "/b" keep both slashes.
	bool needsSeparator = !IsEmpty() && CharAt(Length() - 1) != '/' && name[0] != '/';
	if (needsSeparator)
		AppendChar('/');
	Append(name);
	return *this;
}

QE_Path&
QE_Path::AddComponent(const QE_String& name)
{
	QE_String copy(name);	// name may be this path itself
	return AddComponent(copy.CStr());
}

QE_String
QE_Path::Extension() const
{
	QE_String extension = RightOfLast('.');
	extension.ToLower();
	return extension;
}

QE_String
QE_Path::MimeType() const
{
	QE_String extension = Extension();
	for (const MimeRow& row : kMimeTable) {
		if (extension == row.extension)
			return QE_String(row.type);
	}
	return QE_String(kUnknownMimeType);
}

QE_String
QE_Path::MimeFamily() const
{
	// "image/png" becomes "image"; an unknown extension gives "application".
	return MimeType().LeftOfFirst('/');
}
