// tests/support/layer_script_recorder.h: LayerScriptRecorder, a script host
// in which every layer script loads and runs without doing anything; it notes
// the document's frame at each call. It is installed for its own lifetime.
#pragma once

#include <vector>

#include "core/qe_status.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

namespace {

class LayerScriptRecorder : public LayerScriptRunner {
public:
	LayerScriptRecorder() : fPrevious(SetLayerScriptRunner(this)) {}
	~LayerScriptRecorder() override { SetLayerScriptRunner(fPrevious); }

	int RunFile(const char*, bool) override { return QE_OK; }
	int CopyGlobal(const char*, const char*) override { return QE_OK; }
	int CallLayerFunction(const char*, VanuDoc* doc, VanuLayer*) override
	{
		fFrames.push_back(doc->CurFrame());
		return QE_OK;
	}
	void ClearGlobal(const char*) override {}
	void Lock() override {}
	void Unlock() override {}

	std::vector<int> fFrames;	// of every call, in order

private:
	LayerScriptRunner* fPrevious = nullptr;	// not owned
};

}	// namespace
