// core/qe_path.h: QE_Path, a string that knows the path conventions ("/" as
// the separator) and the MIME type of a file by its extension.
#pragma once

#include "core/qe_string.h"

class QE_Path : public QE_String {
public:
	QE_Path() = default;
	QE_Path(const QE_Path&) = default;
	QE_Path(QE_Path&&) = default;
	QE_Path(const char* text) : QE_String(text) {}
	QE_Path(const QE_String& text) : QE_String(text) {}
	~QE_Path() override;

	QE_Path& operator=(const QE_Path&) = default;
	QE_Path& operator=(QE_Path&&) = default;
	QE_Path& operator=(const QE_String& other);
	QE_Path& operator=(const char* text);

	void ToBackslashes();	// in place: every "/" becomes "\"
	void ToSlashes();		// in place: every "\" becomes "/" (paths from Windows documents)
	QE_Path Folder() const;			// text before the last "/"; empty without one
	QE_String LeafName() const;		// text after the last "/"; empty without one
	QE_Path& AddComponent(const char* name);	// in place; null adds nothing
	QE_Path& AddComponent(const QE_String& name);
	QE_String Extension() const;	// after the last "." of the whole path, lower-cased
	QE_String MimeType() const;		// "application/octet-stream" when unknown
	QE_String MimeFamily() const;	// "image", "video", "audio", "text" or "application"
};
