// tests/support/layer_windows_fixture.h: what the Layers and Actions window
// tests share: the offscreen display, a stand-in for the main window that
// records every message reaching it, a document 240 pixels high built in code,
// a clock the test moves by hand (for double clicks), alerts answered by the
// test, and a modal driver for the dialogs the windows open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/host_clock.h"
#include "tests/support/modal_display.h"

namespace {

uint32_t sFakeTicks = 100000;

inline uint32_t
FakeTickCount()
{
	return sFakeTicks;
}

int sAlertAnswer = 0;	// the button index the next alerts answer
int sAlertsShown = 0;

inline int
AnswerAlert(QE_Wnd*, int, const char*, const char*, const char*, const char*, const char*,
	const char*)
{
	sAlertsShown++;
	return sAlertAnswer;
}

// The main window's stand-in: every message that reaches it, in order.
class RecordingOwner : public QE_Wnd {
public:
	RecordingOwner()
		: QE_Wnd("panel owner", QE_Rect(10, 10, 209, 109), false, WND_APPLICATION, nullptr)
	{
	}

	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}

	bool Got(int what) const
	{
		for (int received : fReceived) {
			if (received == what)
				return true;
		}
		return false;
	}

	std::vector<int> fReceived;
};

class LayerWindowsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		ResetColorScheme();
		sFakeTicks = 100000;
		HostSetTickSource(FakeTickCount);
		sAlertAnswer = 0;
		sAlertsShown = 0;
		fPreviousAnswerer = SetAlertAnswerer(AnswerAlert);
		fOwner = new RecordingOwner;
		fOwner->Show();
		fDoc.SetShape(320, 240);
	}

	void TearDown() override
	{
		fDriver.reset();
		if (fOwner != nullptr) {
			DestroyWindow();
			fOwner->Destroy();
		}
		SetAlertAnswerer(fPreviousAnswerer);
		HostSetTickSource(nullptr);
		StopModalDisplay();
	}

	// The window under test is destroyed before its owner.
	virtual void DestroyWindow() {}

	// A layer of the type named name, the last sub-layer of parent or the
	// top-level layer at the highest index.
	VanuLayer* Add(int type, const char* name, VanuLayer* parent = nullptr)
	{
		VanuLayer* layer = VanuLayer::CreateLayer(type);
		layer->SetName(name);
		if (parent != nullptr)
			static_cast<GroupLayer*>(parent)->AddLayer(layer);
		else
			fDoc.AddLayer(layer);
		if (layer->IsGroupType())
			static_cast<GroupLayer*>(layer)->Expand(true);
		return layer;
	}

	// Names of the layers of a level, index 0 first.
	std::vector<std::string> Names(const VanuLayer* parent = nullptr) const
	{
		std::vector<std::string> names;
		const GroupLayer* group = static_cast<const GroupLayer*>(parent);
		int count = group != nullptr ? group->CountLayers() : fDoc.CountLayers();
		for (int i = 0; i < count; i++)
			names.push_back(group != nullptr ? group->Layer(i)->Name() : fDoc.Layer(i)->Name());
		return names;
	}

	// The whole tree in file order, sub-layers in brackets: "A G[g0 g1] B".
	std::string Tree(const VanuLayer* parent = nullptr) const
	{
		std::string text;
		const GroupLayer* group = static_cast<const GroupLayer*>(parent);
		int count = group != nullptr ? group->CountLayers() : fDoc.CountLayers();
		for (int i = 0; i < count; i++) {
			const VanuLayer* layer = group != nullptr ? group->Layer(i) : fDoc.Layer(i);
			text += (i > 0 ? " " : "") + std::string(layer->Name());
			if (layer->IsGroupType())
				text += "[" + Tree(layer) + "]";
		}
		return text;
	}

	// A press and a release at a point of view, as the window gets them.
	void Press(QE_View* view, int x, int y, int button = 1, int modifiers = 0)
	{
		QE_Point at = view->ConvertToWindow(QE_Point(x, y));
		QE_Message event;
		view->Window()->MouseDown(at.x, at.y, button, modifiers, event);
	}

	void MoveTo(QE_View* view, int x, int y)
	{
		QE_Point at = view->ConvertToWindow(QE_Point(x, y));
		QE_Message event;
		view->Window()->MouseMoved(at.x, at.y, 0, event);
	}

	void Release(QE_View* view, int x, int y, int button = 1)
	{
		QE_Point at = view->ConvertToWindow(QE_Point(x, y));
		QE_Message event;
		view->Window()->MouseUp(at.x, at.y, button, 0, event);
	}

	void Click(QE_View* view, int x, int y, int button = 1, int modifiers = 0)
	{
		Press(view, x, y, button, modifiers);
		Release(view, x, y, button);
	}

	// Runs the steps inside whatever modal loop the action opens.
	void InModalLoop(std::vector<std::function<bool()>> steps, const std::function<void()>& action)
	{
		fDriver.reset(new ModalDriver(fOwner));
		fDriver->Start(std::move(steps));
		action();
		fDriver->Stop();
		DeliverPendingEvents();
	}

	// The shown dialog of that class whose view has the focus, or null.
	template<class Dialog>
	static Dialog* ShownDialog()
	{
		QE_View* focus = FocusedView();
		Dialog* dialog = focus != nullptr ? dynamic_cast<Dialog*>(focus->Layer()) : nullptr;
		return dialog != nullptr && dialog->Window() != nullptr ? dialog : nullptr;
	}

	QE_App fApp{"LayerWindowsTest", "1.0", false};
	RecordingOwner* fOwner = nullptr;	// deleted by Destroy
	VanuDoc fDoc;
	std::unique_ptr<ModalDriver> fDriver;
	QE_AlertAnswerer fPreviousAnswerer = nullptr;
};

}	// namespace
