/*
 * Takes the two keywords an image body adds, leaves other words to the base class, and writes the
 * generic lines followed by the picture's path and shape size.
 */
#include "legacy/legacyimagelayer.h"

#include <cstring>

#include "core/qe_stream.h"
#include "legacy/legacyread.h"

static const int kMaxPathChars = 255;

bool
LegacyImageLayer::ReadValue(QE_Stream& stream, const char* word)
{
	if (std::strcmp(word, "image") == 0) {
		QE_String text;
		if (!ReadLegacyQuoted(stream, kMaxPathChars, text))
			return false;
		fImage = ResolveLegacyPath(stream, text);
		return true;
	}
	if (std::strcmp(word, "shape") == 0)
		return stream.ReadFloat(fShapeWidth) && stream.ReadFloat(fShapeHeight);
	// Stays last: the base skips the whole line of a word it does not know.
	return LegacyLayer::ReadValue(stream, word);
}

void
LegacyImageLayer::Write(QE_Stream& stream)
{
	stream.WriteString("{");
	stream.WriteNewline();
	WriteValues(stream);
	stream.WriteString("image ");
	stream.WriteQuoted(fImage.CStr());
	stream.WriteNewline();
	stream.WriteString("shape ");
	stream.WriteFloat(fShapeWidth);
	stream.WriteSpace();
	stream.WriteFloat(fShapeHeight);
	stream.WriteNewline();
	stream.WriteString("}");
	stream.WriteNewline();
}
