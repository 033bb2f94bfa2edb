// tests/support/message_log.h: MessageLog, a view at the top of a view chain
// under test that records the message codes reaching it; AddLoggedRoot, which
// gives a layer such a root view; and BufferPixel, which reads a layer's
// buffer back.
#pragma once

#include <cstdint>
#include <vector>

#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"

namespace {

class MessageLog : public QE_View {
public:
	MessageLog() : QE_View(FOLLOW_LEFT | FOLLOW_TOP) {}

	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}

	int Count(int what) const
	{
		int count = 0;
		for (int received : fReceived)
			count += received == what ? 1 : 0;
		return count;
	}

	std::vector<int> fReceived;
};

// Sizes the layer to width x height and adds a MessageLog root view covering
// it, owned by the layer.
inline MessageLog*
AddLoggedRoot(QE_Layer* layer, int width, int height)
{
	layer->ResizeTo(width, height);
	MessageLog* root = new MessageLog;
	root->ResizeTo(width, height);
	layer->AddView(root);
	return root;
}

// The pixel at (x, y) of the layer's buffer as 0xAARRGGBB.
inline uint32_t
BufferPixel(QE_Layer* layer, int x, int y)
{
	const uint8_t* p = layer->Buffer()->PixelAddress(x, y);
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16
		| uint32_t(p[3]) << 24;
}

}	// namespace
