// platform/clipboard_picture.h: pictures on the desktop's clipboard. SDL's
// clipboard takes text only, so a picture is published another way, chosen
// by the video driver the program runs under:
// - x11: the program owns the CLIPBOARD selection itself, through a display
//   connection and a hidden window of its own served on a thread of its own
//   (it never touches SDL). It answers TARGETS, "image/png" and "image/bmp"
//   until another client takes the selection. When it cannot take it, the
//   PNG goes to `xclip` when that is installed.
// - wayland: the PNG goes to `wl-copy` when that is installed.
// - anything else (offscreen, no display): no way; the program disables
//   its commands that copy pictures.
// The helper programs are started with an argument vector, never through a
// shell, and read the picture from a pipe.
#pragma once

#include <string>

enum clipboard_picture_way {
	CLIPBOARD_PICTURE_NONE,
	CLIPBOARD_PICTURE_SELECTION,	// our own CLIPBOARD selection owner
	CLIPBOARD_PICTURE_XCLIP,
	CLIPBOARD_PICTURE_WL_COPY,
	CLIPBOARD_PICTURE_SINK			// a test's sink (HostSetClipboardPictureSink)
};

// The way a picture would take now. Answers the sink while one is installed.
clipboard_picture_way HostClipboardPictureWay();
inline bool HostCanCopyPicture() { return HostClipboardPictureWay() != CLIPBOARD_PICTURE_NONE; }

// Publishes the picture, a PNG file and the same picture as a BMP file
// (either may be empty: that type is then not offered). Replaces what this
// process published before. Answers the way taken, CLIPBOARD_PICTURE_NONE
// when it failed.
clipboard_picture_way HostPublishClipboardPicture(const std::string& png, const std::string& bmp);

// Whether the process still owns the CLIPBOARD selection it took.
bool HostOwnsClipboardPicture();
// Gives up the selection and ends its thread; the program calls it at exit.
void HostStopClipboardPicture();

// Receives the pictures instead of the desktop, for tests; null restores the
// desktop.
typedef void (*clipboard_picture_sink)(const std::string& png, const std::string& bmp);
clipboard_picture_sink HostSetClipboardPictureSink(clipboard_picture_sink sink);

// Where on PATH the program lies; empty when it is not found.
std::string HostFindProgram(const char* name);
