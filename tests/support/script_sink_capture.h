// tests/support/script_sink_capture.h: ScriptSinkCapture, a fake script console
// that records every ReportScriptError message while the object lives.
#pragma once

#include <string>
#include <vector>

#include "lib_vanu/vanu_seams.h"

class ScriptSinkCapture : public VanuScriptSink {
public:
	ScriptSinkCapture();	// installs itself
	~ScriptSinkCapture() override;	// puts back the sink it replaced

	void ReportError(const char* message) override;

	bool Contains(const char* message) const;	// an exact message was reported
	int Count() const { return int(fMessages.size()); }
	const std::vector<std::string>& Messages() const { return fMessages; }
	void Clear() { fMessages.clear(); }

private:
	std::vector<std::string> fMessages;
	VanuScriptSink* fPrevious = nullptr;	// not owned
};
