// gui/qe_handler.h: QE_Handler, the root of every toolkit object that takes
// messages. Delivery is a plain nested call: there is no queue, so a sender
// goes on only after every receiver on the way has returned.
#pragma once

#include "core/qe_message.h"

// Toolkit message numbers; positive numbers are the application's own.
enum {
	MSG_OK = -1006,			// confirmation: OK button, a modal dialog ending with OK
	MSG_CANCEL = -1007,		// cancellation: Cancel button, closing a modal window
	MSG_QUIT = -1008,		// the application's Quit command
	MSG_ABOUT = -1009		// the application's About command
};

class QE_Handler {
public:
	QE_Handler() = default;
	virtual ~QE_Handler();

	// The entry point of a delivered message; by default MessageReceived.
	virtual void HandleMessage(const QE_Message& message);
	// Delivers an empty message of that number through HandleMessage; the
	// message lives until that call returns.
	virtual void Dispatch(int what);
	// Where a class handles the numbers it knows. Classes in a chain pass the
	// rest on to the next object's MessageReceived; this default drops them.
	virtual void MessageReceived(const QE_Message& message);
};
