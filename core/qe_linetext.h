// core/qe_linetext.h: QE_LineText, which gathers the bytes of one line into a
// string for the streams' ReadRestOfLine.
#pragma once

#include "core/qe_stream.h"
#include "core/qe_string.h"

// Gathers the bytes of a line into the string a token-sized piece at a time.
// The streams refuse NUL bytes before they come here.
class QE_LineText {
public:
	explicit QE_LineText(QE_String& line) : fLine(line) { fLine.Set(""); }
	~QE_LineText() { Flush(); }

	void Add(char c)
	{
		fPiece[fUsed++] = c;
		if (fUsed == int(sizeof fPiece) - 1)
			Flush();
	}

private:
	void Flush()
	{
		fPiece[fUsed] = '\0';
		fLine.Append(fPiece);
		fUsed = 0;
	}

	QE_String& fLine;
	char fPiece[QE_Stream::kTokenSize];
	int fUsed = 0;
};
