// tests/scripting/layerscript_threads_test.cpp: a render worker drawing a copy
// of a document whose layer runs a script, while the window thread drives a
// tool script over the original. Both reach the one Lua state; run under the
// thread sanitizer, this is the check that they do so safely.
#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/layerscript_trust.h"
#include "core/qe_filestream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "render/renderjob.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptinterface.h"
#include "scripting/vanuscript.h"
#include "tests/support/script_manager_fixture.h"

namespace vanu_layerscript_threads_test {
namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

const std::string kDocument = VANU_TEST_DATA_DIR "/scripting/layerscript_threads.vanu";
const std::string kTool = VANU_TEST_DATA_DIR "/scripting/threads_drag_tool.lua";

constexpr int kFirstFrame = 1;
constexpr int kLastFrame = 6;
// Drags the window thread makes at least, and goes on making while the
// worker has frames left.
constexpr int kMinDrags = 40;

// What the worker reports once its job has ended.
struct WorkerResult {
	int framesStarted = 0;	// frames the job moved on to
	bool failed = false;
	int writeFailures = 0;
	int drawnPixels = 0;	// of the last frame: pixels that are not the background
};

// Pixels of the picture that differ from its corner, which the outline never covers.
int
DrawnPixels(const QE_PixelBuffer& picture)
{
	const uint8_t* background = picture.PixelAddress(0, 0);
	int bytes = picture.RowBytes() / picture.Width();
	int drawn = 0;
	for (int y = 0; y < picture.Height(); y++) {
		for (int x = 0; x < picture.Width(); x++) {
			const uint8_t* pixel = picture.PixelAddress(x, y);
			drawn += std::equal(pixel, pixel + bytes, background) ? 0 : 1;
		}
	}
	return drawn;
}

// Renders the frames of the copy to memory, as a render worker does; the
// job's own steps run the layer's script whenever they set or draw it.
void
RenderOnWorker(VanuDoc* copy, WorkerResult& result)
{
	QE_PixelBuffer output;
	QE_PixelBuffer spare;
	if (output.Allocate(copy->Width(), copy->Height(), 32) != QE_OK) {
		result.failed = true;
		return;
	}
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = copy;
	settings.fOutput = &output;
	settings.fSpareBuffer = &spare;
	settings.fStartFrame = kFirstFrame;
	settings.fEndFrame = kLastFrame;
	RenderJob job;
	job.SetSettings(&settings);
	int frame = -1;
	while (job.Step()) {
		if (job.CurrentFrame() != frame) {
			frame = job.CurrentFrame();
			result.framesStarted++;
		}
	}
	result.failed = job.Failed();
	result.writeFailures = job.CountWriteFailures();
	result.drawnPixels = DrawnPixels(output);
}

class LayerScriptThreads : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		InstallDocumentSeams();	// the vector layer draws through the renderer
		QE_FileStream stream;
		ASSERT_EQ(QE_OK, stream.Open(kDocument.c_str(), true));
		fOriginal.reset(new VanuDoc(&stream));
		ASSERT_FALSE(fOriginal->LoadFailed());
		RunLayerScripts(fOriginal.get());	// the user's answer: run them
		ToolScript* tool = fManager->LoadToolScript(kTool.c_str());
		ASSERT_NE(nullptr, tool);
		fManager->fToolScripts.Add(tool);
		fTool = tool;
	}

	void TearDown() override
	{
		fOriginal.reset();
		ScriptManagerFixture::TearDown();
	}

	// One press, move and release of the tool on the original, then its
	// overlay, as the editing view calls them.
	void Drag(int step)
	{
		MouseEvent event;
		event.pt.Set(step, 10);
		event.startPt = event.pt;
		{
			ScriptInterface si(fOriginal.get(), nullptr);
			fTool->OnMouseDown(si, event);
		}
		event.pt.Set(step + 1, 12);
		{
			ScriptInterface si(fOriginal.get(), nullptr);
			fTool->OnMouseMoved(si, event);
		}
		{
			ScriptInterface si(fOriginal.get(), nullptr);
			fTool->OnMouseUp(si, event);
		}
		ScriptInterface si(fOriginal.get(), nullptr);
		fTool->DrawMe(si, nullptr);
	}

	std::unique_ptr<VanuDoc> fOriginal;
	ToolScript* fTool = nullptr;	// owned by the manager's tool list
};

TEST_F(LayerScriptThreads, WorkerRendersScriptedFramesWhileTheToolRuns)
{
	std::unique_ptr<VanuDoc> copy(fOriginal->NewRenderCopy());
	ASSERT_NE(nullptr, copy);
	ASSERT_FALSE(copy->LayerScriptsHeld());

	WorkerResult result;
	std::atomic<bool> workerDone{false};
	std::thread worker([&] {
		RenderOnWorker(copy.get(), result);
		workerDone = true;
	});
	int drags = 0;
	while (drags < kMinDrags || !workerDone)
		Drag(drags++);
	worker.join();

	EXPECT_FALSE(result.failed);
	EXPECT_EQ(0, result.writeFailures);
	EXPECT_EQ(kLastFrame - kFirstFrame + 1, result.framesStarted);
	EXPECT_GT(result.drawnPixels, 20);	// the outline the copy's script made a shape

	// Every frame of the range ran the copy's script on the worker.
	EXPECT_EQ("1 2 3 4 5 6", Global(
		"(function() local t = {} for f = 1, 99 do"
		" if render_frames[f] then t[#t + 1] = f end end"
		" return table.concat(t, ' ') end)()"));
	const std::string count = std::to_string(drags);
	EXPECT_EQ(count, Global("tool_calls.down"));
	EXPECT_EQ(count, Global("tool_calls.moved"));
	EXPECT_EQ(count, Global("tool_calls.up"));
	EXPECT_EQ(count, Global("tool_calls.draw"));
	EXPECT_EQ("4", Global("drag_points"));	// the fixture's square, all selected
	EXPECT_EQ("1", Global("drawn_shapes"));	// the original's script made its own shape
	// Each drag moved the original to another frame, which ran its script on
	// the window thread.
	EXPECT_GE(std::stoi(Global("window_runs")), drags);
	EXPECT_GE(fOriginal->CurFrame(), 100);
}

}	// namespace
}	// namespace vanu_layerscript_threads_test
