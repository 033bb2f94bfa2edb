// gui/qe_tooltip.h: QE_ToolTip, a short text in a small pale box shown near
// the pointer once it has rested for a moment, and taken away after three
// seconds, when the pointer moves on, or on a click or key. It is a layer
// that puts itself on top of its window; a tip wider than that window shows
// whole in a small window of its own beside the pointer instead. The widget
// that embeds it owns it. At most one tip is visible in the whole program.
#pragma once

#include "core/qe_point.h"
#include "core/qe_string.h"
#include "gui/qe_layer.h"

class QE_View;

enum {
	MSG_TOOLTIP_SHOW = -1004,	// the show delay ran out
	MSG_TOOLTIP_HIDE = -1005	// the three seconds ran out
};

class QE_ToolTip : public QE_Layer {
public:
	QE_ToolTip();
	~QE_ToolTip() override;	// hides the tip first
	QE_ToolTip(const QE_ToolTip&) = delete;
	QE_ToolTip& operator=(const QE_ToolTip&) = delete;

	void MessageReceived(const QE_Message& message) override;
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseDownOutside(int x, int y, int button, int modifiers,
		const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void KeyDown(int key, int modifiers) override;
	void Draw() override;
	bool BlocksQuit() override { return false; }
	bool IsExternallyOwned() override { return true; }

	void SetDelay(float seconds) { fDelay = seconds; }
	// Asks for the tip at the pointer position (window coordinates). Widgets
	// call it on every move over them; the same text while shown changes
	// nothing. A press or key in the window, or the pointer leaving it,
	// before the delay ends cancels it.
	void Show(QE_Wnd* window, int x, int y, const char* text);
	void Hide();	// the tip goes and its timers stop

	bool IsTipShown() const { return fShown; }
	bool IsTwoLines() const { return fTwoLines; }
	// The tip is too wide for its window and shows in a window of its own.
	bool IsInOwnWindow() const { return fInOwnWindow; }
	QE_Wnd* AskedIn() const { return fTipWindow; }	// the window of the last Show
	QE_Wnd* OwnWindow() const { return fOwnWindow; }	// null until one was needed
	const QE_String& Text() const { return fText; }
	const QE_String& Line1() const { return fLine1; }
	const QE_String& Line2() const { return fLine2; }

private:
	void PlaceAt(const QE_Rect& client, int x, int y);
	void PlaceOnScreen(int x, int y);
	void Attach();	// on top of its window, or in its own window
	void Detach();
	void StopTimer(int* id);
	bool NearAnchor(const QE_Point& point) const;	// within 10 pixels on both axes

	QE_Point fAnchor;				// window coordinates of the last Show
	QE_String fText;
	QE_Wnd* fTipWindow = nullptr;	// not owned; owns the timers
	float fDelay = 0.75f;
	int fShowTimer = 0;
	int fHideTimer = 0;
	bool fShown = false;
	bool fTwoLines = false;
	QE_String fLine1;
	QE_String fLine2;
	int fPressCount = 0;			// the window's presses when the delay started
	bool fInOwnWindow = false;
	QE_Point fScreenPlace;			// top-left of the own window, screen coordinates
	QE_Wnd* fOwnWindow = nullptr;	// owned; kept hidden between tips
};

// The tooltip whose tip is visible, or null.
extern QE_ToolTip* gCurrentToolTip;

// What a widget with a tooltip does on a pointer move (point in the view's
// coordinates): while no button is held in its window, it asks for the tip.
// A move outside the view (the one that tells it the pointer has left), an
// empty text, or a menu or popup above the view's layer take the view's tip
// away instead. Nothing outside a window.
void ShowViewToolTip(QE_ToolTip* tip, QE_View* view, int x, int y, const char* text);

// A key in the window, or the pointer leaving it, takes away the tip asked
// for there, also one that shows in a window of its own.
void HideToolTipAskedIn(const QE_Wnd* window);
