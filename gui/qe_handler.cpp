/*
 * Passes messages on through virtual calls, so overriding HandleMessage also catches what Dispatch
 * sends.
 */
#include "gui/qe_handler.h"

QE_Handler::~QE_Handler() = default;

void
QE_Handler::HandleMessage(const QE_Message& message)
{
	MessageReceived(message);
}

void
QE_Handler::Dispatch(int what)
{
	QE_Message message(what);
	HandleMessage(message);
}

void
QE_Handler::MessageReceived(const QE_Message& /*message*/)
{
}
