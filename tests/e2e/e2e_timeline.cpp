// tests/e2e/e2e_timeline.cpp: a timeline view in a real window, over a
// fixture layer with keys of every interpolation kind, cycle and action
// spans, frames where the layer is hidden, both playback markers and two
// onionskin frames, for test_timeline.py to compare and to drag a key.
// Prints
//   "key X Y"        where the translation key of frame 10 lies in the window
//   "ready"          once the window is shown
//   "keys F ..."     after every release: the translation channel's key frames
//   "quit"           on Q, before the program ends
#include <cstdio>

#include "app/onionskins.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/timelineview.h"
#include "platform/host_events.h"

namespace {

const int kWidth = 720;
const int kHeight = 240;
const int kDraggedKey = 10;

class PrintingTimeline : public TimelineView {
public:
	explicit PrintingTimeline(const QE_Rect& frame) : TimelineView(frame) {}

	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		TimelineView::MouseUp(x, y, button, modifiers, message);
		AnimChannel& channel = Document()->CurrentLayer()->fTranslation;
		std::printf("keys");
		for (int i = 0; i < channel.CountKeys(); i++)
			std::printf(" %d", channel.GetKeyWhen(i));
		std::printf("\n");
		std::fflush(stdout);
	}

	void KeyDown(int key, int modifiers) override
	{
		if (key != 'q') {
			TimelineView::KeyDown(key, modifiers);
			return;
		}
		std::printf("quit\n");
		std::fflush(stdout);
		Application()->Quit();
	}

	bool AcceptsFocus() override { return true; }
};

class TimelineTestWnd : public QE_Wnd {
public:
	explicit TimelineTestWnd(VanuDoc* doc)
		:
		QE_Wnd("E2E Timeline", QE_Rect(100, 100, 100 + kWidth - 1, 100 + kHeight - 1), false,
			WND_APPLICATION, nullptr),
		fDoc(doc)
	{
	}

	void CreateContents() override
	{
		QE_Layer* layer = new QE_Layer(15);
		layer->ResizeTo(kWidth, kHeight);
		PrintingTimeline* view = new PrintingTimeline(QE_Rect(0, 0, kWidth - 1, kHeight - 1));
		layer->AddView(view);
		AddLayer(layer);
		layer->SetFocusView(view);
		// A new view starts without markers.
		TimelineView::sPlayStart = 6;
		TimelineView::sPlayEnd = 64;
		view->SetDocument(fDoc);
		// Selected keys show their darker glyphs.
		view->KeyFlags(0, 24) |= KEY_SELECTED;
		view->KeyFlags(2, 40) |= KEY_SELECTED;
		view->Draw();
		view->Refresh();
		int x = TIMELINE_AREA_LEFT + (kDraggedKey + 1) * view->FrameWidth();
		int y = view->NamesRect().top + 8;
		std::printf("key %d %d\n", x, y);
		std::fflush(stdout);
	}

	void Destroyed() override
	{
		QE_Wnd::Destroyed();
		if (Application() != nullptr)
			Application()->Quit();
	}

private:
	VanuDoc* fDoc;	// not owned
};

// Translation keys of every square kind, cycles on the Z rotation (one back
// to an earlier frame, one to a later absolute frame), an action on the
// scale, the layer hidden from 55 to 60.
void
BuildFixture(VanuDoc& doc)
{
	VanuLayer* layer = VanuLayer::CreateLayer(LT_NOTE);
	doc.AddLayer(layer);
	doc.SetCurrentLayer(layer);
	const int kinds[][2] = {{3, INTERP_LINEAR}, {kDraggedKey, INTERP_SMOOTH},
		{17, INTERP_EASE}, {24, INTERP_STEP}, {31, INTERP_NOISY}, {38, INTERP_EASE_IN},
		{45, INTERP_EASE_OUT}};
	for (const auto& key : kinds) {
		layer->fTranslation.SetValue(key[0], QE_Vector3(float(key[0]) * 0.01f, 0.0f, 0.0f));
		layer->fTranslation.SetKeyInterp(key[0], key[1], 0.1f, 0.5f);
	}
	layer->fRotationZ.SetValue(20, 0.5f);
	layer->fRotationZ.SetKeyInterp(20, INTERP_CYCLE, 8.0f, -1.0f);
	layer->fRotationZ.SetValue(40, 0.7f);
	layer->fRotationZ.SetKeyInterp(40, INTERP_CYCLE, -1.0f, 52.0f);
	layer->fScale.ActivateAction("Wave");
	layer->fScale.SetValue(1, QE_Vector3(1.0f, 1.0f, 1.0f));
	layer->fScale.SetValue(12, QE_Vector3(2.0f, 2.0f, 1.0f));
	layer->fScale.ActivateAction("");
	layer->fScale.InsertActionReference("Wave", 27);
	layer->fVisibility.SetValue(55, false);
	layer->fVisibility.SetValue(61, true);
	doc.SetEndFrame(66);
	doc.SetCurFrame(36);
	OnionSkins().fFrames[0] = 15;
	OnionSkins().fFrames[1] = 33;
}

}	// namespace

int
main()
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	QE_App app("E2E Timeline", "1.0", false);
	VanuDoc doc;
	BuildFixture(doc);
	TimelineTestWnd* window = new TimelineTestWnd(&doc);	// deleted with its system window
	window->Show();
	std::printf("ready\n");
	std::fflush(stdout);
	app.RunEventLoop(nullptr);
	return 0;
}
