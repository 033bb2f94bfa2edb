// scripting/keyevent.h: KeyEvent, the key record handed to a tool's OnKeyDown,
// built on the stack for each call.
#pragma once

#include <cstdint>

class VanuView;

class KeyEvent {
public:
	KeyEvent();		// an empty key text
	~KeyEvent();	// frees the text; scripts' handles to it become invalid
	KeyEvent(const KeyEvent&) = delete;
	KeyEvent& operator=(const KeyEvent&) = delete;

	// keyCode and key from a key code: the text is its low byte.
	void SetKeyCode(int code);
	// The first character of the text (nothing of it is kept), or an empty key.
	void SetKey(const char* text);

	VanuView* view = nullptr;	// not owned: the view the key goes to
	char* key;					// owned, two bytes: one character and its NUL
	int32_t keyCode = 0;		// a character code or a negative KEY_ code
	bool shiftKey = false;
	bool ctrlKey = false;
	bool altKey = false;
};
