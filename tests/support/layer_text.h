// tests/support/layer_text.h: a layer's block written to text and read back
// from text, as the document file holds it.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/stream_helpers.h"

// The layer's block as a version-14 file writes it.
inline std::string
WrittenLayer(VanuLayer& layer)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	stream.SetVersion(14);
	layer.Write(stream);
	stream.Rewind();
	return RestOf(stream);
}

// Reads the block text into the layer as a file of the version holds it;
// the stream's error message goes into error when one is given.
inline bool
ReadLayerText(VanuLayer& layer, const std::string& text, std::string* error = nullptr,
	int version = 14)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	stream.SetVersion(version);
	bool ok = layer.Read(stream);
	if (error != nullptr)
		*error = stream.ErrorMessage().CStr();
	return ok;
}
