// tests/support/shell_open_recorder.h: records the argument vectors of the
// desktop opener instead of starting it.
#pragma once

#include <string>
#include <vector>

#include "platform/host_shell.h"

namespace shell_open_recorder {

typedef std::vector<std::string> Arguments;

inline std::vector<Arguments>&
RecordedCalls()
{
	static std::vector<Arguments> calls;
	return calls;
}

inline bool
RecordCall(const char* const* arguments)
{
	Arguments call;
	for (const char* const* a = arguments; *a != nullptr; a++)
		call.push_back(*a);
	RecordedCalls().push_back(call);
	return true;
}

// Installed for its lifetime, starting with no calls.
class ShellOpenRecorder {
public:
	ShellOpenRecorder()
	{
		RecordedCalls().clear();
		HostSetOpenHook(RecordCall);
	}
	~ShellOpenRecorder() { HostSetOpenHook(nullptr); }
	ShellOpenRecorder(const ShellOpenRecorder&) = delete;
	ShellOpenRecorder& operator=(const ShellOpenRecorder&) = delete;

	const std::vector<Arguments>& Calls() const { return RecordedCalls(); }
	// The paths opened, one per call.
	std::vector<std::string> Paths() const
	{
		std::vector<std::string> paths;
		for (const Arguments& call : RecordedCalls())
			paths.push_back(call.size() > 1 ? call[1] : std::string());
		return paths;
	}
};

}	// namespace shell_open_recorder
