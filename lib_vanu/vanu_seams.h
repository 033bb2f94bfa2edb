// lib_vanu/vanu_seams.h: the calls the document model makes upwards, declared
// here as small abstract classes with installers. Scripting installs the real
// console sink at start-up; tests install fakes.
#pragma once

// Receives index errors and other script-facing reports of the document model.
class VanuScriptSink {
public:
	virtual ~VanuScriptSink() = default;
	virtual void ReportError(const char* message) = 0;	// one red line per line break
};

// Installs the sink (not owned; the installer keeps it alive while installed)
// and returns the previous one. Null removes it.
VanuScriptSink* SetScriptSink(VanuScriptSink* sink);

// Hands the message to the installed sink; without one it goes to stderr.
// Never fails.
void ReportScriptError(const char* message);
