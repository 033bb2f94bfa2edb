/*
 * Both setters overwrite the same two-byte buffer, which lives as long as the event.
 */
#include "scripting/keyevent.h"

#include "core/qe_scripthandles.h"

KeyEvent::KeyEvent()
	: key(new char[2]{'\0', '\0'})
{
}

KeyEvent::~KeyEvent()
{
	// Reported while the address still belongs to this object.
	ScriptObjectDestroyed(this);
	delete[] key;
}

void
KeyEvent::SetKeyCode(int code)
{
	keyCode = code;
	// Code 65 gives "A"; code 256 gives an empty text, its low byte being 0.
	key[0] = char(code & 0xFF);
	key[1] = '\0';
}

void
KeyEvent::SetKey(const char* text)
{
	key[0] = text != nullptr ? text[0] : '\0';
	key[1] = '\0';
}
