/*
 * Turns the result of reading a script file into words for a message; success leaves the text
 * empty.
 */
#include "lib_vanu/layerscriptfile.h"

static const int kBytesPerMegabyte = 1024 * 1024;

QE_String
LayerScriptProblem(file_read_result result)
{
	QE_String text;
	switch (result) {
		case FILE_READ_OK:
			break;
		case FILE_READ_CANNOT_OPEN:
			text.Set("cannot be opened");
			break;
		case FILE_READ_NOT_REGULAR:
			text.Set("is not a regular file");
			break;
		case FILE_READ_TOO_LARGE:
			text.Set("is larger than ");
			// 16,777,216 / 1,048,576 gives "is larger than 16 MB".
			text.AppendInt(LAYER_SCRIPT_SIZE_LIMIT / kBytesPerMegabyte);
			text.Append(" MB");
			break;
		case FILE_READ_FAILED:
			text.Set("could not be read");
			break;
	}
	return text;
}
