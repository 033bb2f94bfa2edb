// tests/support/recording_layer.h: RecordingLayer, a layer that writes every
// call its window makes into a shared log as one line ("base MouseDown 5 6
// b1"), so tests can compare the routing and its order. Hooks let a test act
// from inside a handler. Paints go to a list of their own.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/qe_message.h"
#include "core/qe_rect.h"
#include "gui/qe_layer.h"

namespace {

class RecordingLayer : public QE_Layer {
public:
	RecordingLayer(const char* name, const QE_Rect& frame, int followFlags,
		std::vector<std::string>* log)
		:
		QE_Layer(followFlags),
		fName(name),
		fLog(log)
	{
		MoveTo(frame.left, frame.top);
		ResizeTo(frame.Width(), frame.Height());
	}

	~RecordingLayer() override
	{
		Log("deleted");
		if (fDeleted != nullptr)
			*fDeleted = true;
	}

	void Attached() override { Log("Attached"); }
	void Detached() override { Log("Detached"); }
	void Layout() override
	{
		Log("Layout");
		if (fLayoutSize.x > 0)
			ResizeTo(fLayoutSize.x, fLayoutSize.y);
	}
	void Draw() override { fDraws++; }
	void Paint(const QE_Rect& rect) override { fPaints.push_back(rect); }
	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override
	{
		Log(Format("FrameResized %d %d %d %d", oldWidth, oldHeight, newWidth, newHeight));
	}

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		Log(Format("MouseDown %d %d b%d", x, y, button));
		fLastDoubleClick = false;
		message.GetBool("doubleclick", fLastDoubleClick);
		CopyPointerFields(message);
		if (fOnMouseDown)
			fOnMouseDown();
		(void)modifiers;
	}
	void MouseDownOutside(int x, int y, int button, int, const QE_Message&) override
	{
		Log(Format("MouseDownOutside %d %d b%d", x, y, button));
	}
	void MouseMoved(int x, int y, int, const QE_Message& message) override
	{
		Log(Format("MouseMoved %d %d", x, y));
		CopyPointerFields(message);
	}
	void MouseWheel(float distance, int x, int y, int, const QE_Message& message) override
	{
		Log(Format("MouseWheel %.1f %d %d", distance, x, y));
		fLastWheel = 0.0f;
		message.GetFloat("wheelDistance", fLastWheel);
	}
	void MouseUp(int x, int y, int button, int, const QE_Message& message) override
	{
		Log(Format("MouseUp %d %d b%d", x, y, button));
		CopyPointerFields(message);
		if (fOnMouseUp)
			fOnMouseUp();
	}
	void KeyDown(int key, int modifiers) override
	{
		Log(Format("KeyDown %d m%d", key, modifiers));
		if (fOnKeyDown)
			fOnKeyDown();
	}
	void FilesDropped(const char* path, int x, int y, int) override
	{
		Log(Format("FilesDropped %s %d %d", path, x, y));
	}
	bool BlocksQuit() override { return fBlocksQuit; }
	bool IsExternallyOwned() override { return fExternallyOwned; }

	std::string fName;
	std::vector<std::string>* fLog;	// not owned
	std::vector<QE_Rect> fPaints;
	int fDraws = 0;
	bool fBlocksQuit = false;
	bool fExternallyOwned = false;
	bool* fDeleted = nullptr;		// not owned; set true by the destructor
	QE_Point fLayoutSize{0, 0};		// the size Layout gives the layer; 0: none
	std::function<void()> fOnMouseDown;
	std::function<void()> fOnMouseUp;
	std::function<void()> fOnKeyDown;

	// The fields of the last pointer record seen.
	bool fLastDoubleClick = false;
	float fLastWheel = 0.0f;
	QE_Point fWhere{-1, -1};
	int fModifiers = -1;
	float fPressure = -1.0f;

private:
	void CopyPointerFields(const QE_Message& message)
	{
		fWhere.Set(-1, -1);
		message.GetPoint("where", fWhere);
		int32_t modifiers = -1;
		message.GetInt("modifiers", modifiers);
		fModifiers = modifiers;
		fPressure = -1.0f;
		message.GetFloat("pressure", fPressure);
	}

	void Log(const std::string& line)
	{
		if (fLog != nullptr)
			fLog->push_back(fName + " " + line);
	}

	__attribute__((format(printf, 1, 2)))
	static std::string Format(const char* format, ...)
	{
		char text[512];
		va_list args;
		va_start(args, format);
		vsnprintf(text, sizeof(text), format, args);
		va_end(args);
		return text;
	}
};

}	// namespace
