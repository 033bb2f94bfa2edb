// lib_vanu/vanulayer_actions.cpp: the layer's named actions, applied to every
// channel it describes and to the sub-layers of the group kinds, and the run of
// the layer script through the installed script runner.
#include "lib_vanu/vanulayer.h"

#include <cinttypes>
#include <cstdio>
#include <atomic>
#include <new>

#include "lib_vanu/animchannel.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static int
FindName(const QE_PtrArray& names, const char* name)
{
	for (int i = 0; i < names.Count(); i++) {
		if (*static_cast<QE_String*>(names.GetItem(i)) == name)
			return i;
	}
	return -1;
}

void
VanuLayer::ActivatePose(const char* name, bool create)
{
	bool switchChannels = true;
	if (name != nullptr) {
		if (FindName(fActions, name) < 0) {
			if (!create)
				return;	// not even the sub-layers
			QE_String* copy = new (std::nothrow) QE_String(name);
			if (copy == nullptr)
				return;
			fActions.Add(copy);
		}
		switchChannels = !(fCurrentAction == name);
	} else {
		switchChannels = !fCurrentAction.IsEmpty();
	}
	if (switchChannels) {
		fCurrentAction.Set(name);
		ForEachChannel([name](AnimChannel* channel) { channel->ActivateAction(name); });
	}
	for (int i = 0; i < CountSubLayers(); i++) {
		if (VanuLayer* sub = SubLayerAt(i))
			sub->ActivatePose(name, true);
	}
}

void
VanuLayer::InsertPose(const char* name, int frame, bool asReference)
{
	if (name == nullptr || fCurrentAction == name)
		return;	// an action is never inserted into itself
	ForEachChannel([name, frame, asReference](AnimChannel* channel) {
		if (asReference)
			channel->InsertActionReference(name, frame);
		else
			channel->InsertActionKeys(name, frame);
	});
	for (int i = 0; i < CountSubLayers(); i++) {
		if (VanuLayer* sub = SubLayerAt(i))
			sub->InsertPose(name, frame, asReference);
	}
}

void
VanuLayer::RenameAction(const char* oldName, const char* newName)
{
	if (oldName == nullptr || newName == nullptr)
		return;
	int index = FindName(fActions, oldName);
	if (index < 0)
		return;
	// The names may point into the entry about to change or into the current
	// action, so both are copied first.
	QE_String oldCopy(oldName);
	QE_String newCopy(newName);
	static_cast<QE_String*>(fActions.GetItem(index))->Set(newCopy.CStr());
	ForEachChannel([&oldCopy, &newCopy](AnimChannel* channel) {
		channel->RenameAction(oldCopy.CStr(), newCopy.CStr());
	});
	for (int i = 0; i < CountSubLayers(); i++) {
		if (VanuLayer* sub = SubLayerAt(i))
			sub->RenameAction(oldCopy.CStr(), newCopy.CStr());
	}
	if (fCurrentAction == oldCopy.CStr())
		ActivatePose(newCopy.CStr(), true);
}

void
VanuLayer::DeleteAction(const char* name)
{
	if (name == nullptr)
		return;
	QE_String copy(name);	// the name may be one of the entries deleted here
	int index = FindName(fActions, copy.CStr());
	if (index >= 0) {
		delete static_cast<QE_String*>(fActions.GetItem(index));
		fActions.RemoveAt(index);
	}
	ForEachChannel([&copy](AnimChannel* channel) { channel->DeleteAction(copy.CStr()); });
	for (int i = 0; i < CountSubLayers(); i++) {
		if (VanuLayer* sub = SubLayerAt(i))
			sub->DeleteAction(copy.CStr());
	}
	if (fCurrentAction == copy.CStr())
		ActivatePose(nullptr, true);
}

// Layers are set to frames on the window thread and on render workers alike,
// while tool scripts on the window thread set frames from inside the state's
// lock; every use of the runner therefore holds that same lock (recursive: a
// layer script may set another layer's frame, which runs that layer's script).
namespace {

class RunnerLock {
public:
	explicit RunnerLock(LayerScriptRunner* runner) : fRunner(runner) { fRunner->Lock(); }
	~RunnerLock() { fRunner->Unlock(); }
	RunnerLock(const RunnerLock&) = delete;
	RunnerLock& operator=(const RunnerLock&) = delete;

private:
	LayerScriptRunner* fRunner;
};

}	// namespace

// Numbers the layers' private copies of their functions for the whole run, so
// a name never comes back, not even for a layer made at a freed address.
static std::atomic<unsigned> sLayerScriptCount{0};

bool
VanuLayer::LayerScriptRuns() const
{
	if (fLayerScript.IsEmpty() || GetLayerScriptRunner() == nullptr)
		return false;
	// Before anything of the file runs: a layer read from a file whose
	// document is not known yet (a group's sub-layer while it is read) waits too.
	return !fScriptFromFile || (fDoc != nullptr && !fDoc->LayerScriptsHeld());
}

void
VanuLayer::RunLayerScript()
{
	LayerScriptRunner* runner = GetLayerScriptRunner();
	if (runner == nullptr || !LayerScriptRuns())
		return;
	RunnerLock lock(runner);
	if (fScriptRunning)
		return;	// the script set its own layer's frame
	if (!fScriptLoaded) {
		// Marked first, so a failing file is not run again until the path is set anew.
		fScriptLoaded = true;
		fScriptFunction.Set("");
		if (runner->RunFile(fLayerScript.CStr(), fScriptFromFile) == 0) {
			char privateName[24];
			std::snprintf(privateName, sizeof privateName, "LS_%u", ++sLayerScriptCount);
			if (runner->CopyGlobal("LayerScript", privateName) == 0)
				fScriptFunction.Set(privateName);
		}
	}
	if (fScriptFunction.IsEmpty() || fDoc == nullptr)
		return;
	fScriptRunning = true;
	runner->CallLayerFunction(fScriptFunction.CStr(), fDoc, this);	// -3: not a function
	fScriptRunning = false;
}

void
VanuLayer::ForgetLayerScript()
{
	// Most layers have no script: they need not wait for the shared lock, which
	// destroying a large document would otherwise take once per layer.
	LayerScriptRunner* runner = GetLayerScriptRunner();
	if (runner != nullptr && !fScriptFunction.IsEmpty()) {
		RunnerLock lock(runner);
		runner->ClearGlobal(fScriptFunction.CStr());
	}
	fScriptLoaded = false;
	fScriptFunction.Set("");
}
