// platform/host_clipboard.cpp: the clipboard, text through SDL and images
// kept in this process.
#include "platform/host_window.h"

#include <string>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"

static bool sHasClipboardImage = false;
static std::string sClipboardImage;

void
HostSetClipboardText(const char* text)
{
	HOST_WINDOW_THREAD_ONLY("HostSetClipboardText");
	if (!HostStartVideo())
		return;
	Sdl().SDL_SetClipboardText(text != nullptr ? text : "");
	// The clipboard holds one thing: new text replaces an image.
	sHasClipboardImage = false;
	sClipboardImage.clear();
}

bool
HostClipboardHasText()
{
	HOST_WINDOW_THREAD_ONLY("HostClipboardHasText");
	return HostStartVideo() && Sdl().SDL_HasClipboardText() == SDL_TRUE;
}

std::string
HostClipboardText()
{
	HOST_WINDOW_THREAD_ONLY("HostClipboardText");
	if (!HostStartVideo())
		return std::string();
	char* text = Sdl().SDL_GetClipboardText();
	if (text == nullptr)
		return std::string();
	std::string result(text);
	Sdl().SDL_free(text);
	return result;
}

void
HostSetClipboardImage(const uint8_t* bytes, size_t count)
{
	HOST_WINDOW_THREAD_ONLY("HostSetClipboardImage");
	if (bytes == nullptr || count == 0) {
		sHasClipboardImage = false;
		sClipboardImage.clear();
		return;
	}
	sClipboardImage.assign(reinterpret_cast<const char*>(bytes), count);
	sHasClipboardImage = true;
	// An image replaces the text, so a later paste does not bring back older text.
	if (HostStartVideo() && Sdl().SDL_HasClipboardText() == SDL_TRUE)
		Sdl().SDL_SetClipboardText("");
}

bool
HostClipboardImage(std::string* bytes)
{
	if (!sHasClipboardImage)
		return false;
	if (bytes != nullptr)
		*bytes = sClipboardImage;
	return true;
}
