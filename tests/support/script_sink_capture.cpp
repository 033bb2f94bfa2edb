/*
 * Installs itself as the script sink and keeps each report as a copied string; nested captures
 * must end in reverse order.
 */
#include "tests/support/script_sink_capture.h"

ScriptSinkCapture::ScriptSinkCapture()
{
	fPrevious = SetScriptSink(this);
}

ScriptSinkCapture::~ScriptSinkCapture()
{
	SetScriptSink(fPrevious);
}

void
ScriptSinkCapture::ReportError(const char* message)
{
	fMessages.push_back(message);
}

bool
ScriptSinkCapture::Contains(const char* message) const
{
	for (const std::string& m : fMessages) {
		if (m == message)
			return true;
	}
	return false;
}
