// tests/support/document_file.h: a document read from its file, as the
// program opens one.
#pragma once

#include <memory>
#include <string>

#include "core/qe_filestream.h"
#include "core/qe_status.h"
#include "lib_vanu/vanudoc.h"

// Null when the file cannot be opened or read.
inline std::unique_ptr<VanuDoc>
OpenDocumentFile(const std::string& path)
{
	QE_FileStream stream;
	if (stream.Open(path.c_str(), true) != QE_OK)
		return nullptr;
	std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
	if (doc->LoadFailed())
		return nullptr;
	doc->SetPath(path.c_str());
	return doc;
}
