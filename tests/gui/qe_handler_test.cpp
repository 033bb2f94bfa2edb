// tests/gui/qe_handler_test.cpp
#include "gui/qe_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "gui/qe_app.h"

namespace qe_handler_test {

namespace {

std::vector<std::string> gLog;

class LoggingApp : public QE_App {
public:
	LoggingApp() : QE_App("Vanu", "5.4", false) {}

	void MessageReceived(const QE_Message& message) override
	{
		// Another thread must not get the lock while the message is here.
		bool otherGotLock = true;
		std::thread probe([this, &otherGotLock]() {
			otherGotLock = Lock(0);
			if (otherGotLock)
				Unlock();
		});
		probe.join();
		gLog.push_back("app:" + std::to_string(message.fWhat)
			+ (otherGotLock ? ":unlocked" : ":locked"));
		QE_App::MessageReceived(message);
	}
};

// A link of a handler chain in the way views, layers and windows pass on what
// they do not handle: to the next link's MessageReceived, or at the top to
// the application under its lock.
class Link : public QE_Handler {
public:
	Link(const char* name, int handles, QE_Handler* next, QE_App* app)
		: fName(name), fHandles(handles), fNext(next), fApp(app) {}

	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat == fHandles) {
			gLog.push_back(fName + ":" + std::to_string(message.fWhat));
			if (message.fWhat == 7)
				Dispatch(8);	// a receiver may send further messages from here
			gLog.push_back(fName + ":done");
			return;
		}
		if (fNext != nullptr) {
			fNext->MessageReceived(message);
		} else if (fApp != nullptr) {
			fApp->Lock(-1);
			fApp->MessageReceived(message);
			fApp->Unlock();
		}
	}

private:
	std::string fName;
	int fHandles;
	QE_Handler* fNext;	// not owned
	QE_App* fApp;		// not owned
};

// Sees every message before the default HandleMessage would pass it on.
class Intercepting : public QE_Handler {
public:
	void HandleMessage(const QE_Message& message) override
	{
		fWhat = message.fWhat;
		fFields = message.CountEntries();
	}

	int fWhat = 0;
	int fFields = -1;
};

TEST(QE_Handler, DispatchReachesAnOverriddenHandleMessageWithAnEmptyMessage)
{
	Intercepting handler;
	handler.Dispatch(-1006);
	EXPECT_EQ(MSG_OK, handler.fWhat);
	EXPECT_EQ(0, handler.fFields);
}

TEST(QE_Handler, DefaultHandlerDropsTheMessage)
{
	QE_Handler handler;
	handler.Dispatch(3);	// nothing to observe but that it returns
	QE_Message message(3);
	handler.HandleMessage(message);
}

struct ChainCase {
	int what;
	std::vector<std::string> log;
};

class QE_HandlerChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(QE_HandlerChain, TravelsUpToTheFirstLinkThatHandlesIt)
{
	LoggingApp app;
	Link window("window", 8, nullptr, &app);
	Link layer("layer", 5, &window, nullptr);
	Link parent("parent", 7, &layer, nullptr);
	Link view("view", 1, &parent, nullptr);
	gLog.clear();
	view.Dispatch(GetParam().what);
	EXPECT_EQ(GetParam().log, gLog);
}

INSTANTIATE_TEST_SUITE_P(Cases, QE_HandlerChain, ::testing::Values(
	ChainCase{1, {"view:1", "view:done"}},
	ChainCase{5, {"layer:5", "layer:done"}},
	// 7 is handled by the parent, which sends 8 from inside: 8 travels up
	// from the parent and is finished before the parent goes on.
	ChainCase{7, {"parent:7", "window:8", "window:done", "parent:done"}},
	ChainCase{4242, {"app:4242:locked"}}));

}	// namespace

}  // namespace qe_handler_test
