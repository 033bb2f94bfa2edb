// app/aboutlayer.cpp
#include "app/aboutlayer.h"

#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_color.h"
#include "core/qe_filters.h"
#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_string.h"
#include "gui/qe_app.h"
#include "gui/qe_handler.h"
#include "gui/qe_keys.h"
#include "gui/qe_wnd.h"

namespace {

#include "app/aboutpicture_data.inc"

// Fallback for the version row, used when no application object is there to ask.
const char kVersion[] = "5.4";
const char kBuildDate[] = __DATE__ ", " __TIME__;
const char kAuthor[] = "The Vanu project";
const char kAddress[] = "help.html";
const char kOwnership[] = "Copyright (C) the Vanu project contributors";

const int kTextInset = 6;
const int kStripSide = 4;
const int kStripTop = 96;		// above the bounds' bottom
const int kStripBottom = 46;
// Serves twice in DrawStrip(): as the height of the blank margin at the strip's top and bottom and
// as the extent passed to the blur that softens it.
const int kFadeRows = 8;
const float kTickSeconds = 0.04f;

// Each library the program is built with: its name, web address and the
// credit lines of its own notice, as its installed copyright file gives them
// (the years of the versions this program links).
struct Credit {
	const char* name;
	const char* address;
	const char* notice[3];
};

const Credit kCredits[] = {
	{"Anti-Grain Geometry", "http://www.antigrain.com",
		{"Copyright (C) 2002-2005 Maxim Shemanarev (McSeem)"}},
	{"FreeType", "https://freetype.org",
		{"Portions of this software are copyright (C) 2022 The FreeType",
			"Project (www.freetype.org). All rights reserved."}},
	{"libjpeg-turbo", "https://libjpeg-turbo.org",
		{"This software is based in part on the work of",
			"the Independent JPEG Group.",
			"Copyright (C) 2009-2023 D. R. Commander"}},
	{"libpng", "http://www.libpng.org",
		{"Copyright (c) 1995-2022 The PNG Reference Library Authors."}},
	{"libsndfile", "https://libsndfile.github.io/libsndfile",
		{"Copyright (C) 1999-2022 Erik de Castro Lopo"}},
	{"Lua", "https://www.lua.org",
		{"Copyright (C) 1994-2012 Lua.org, PUC-Rio."}},
	{"tolua++", "http://www.codenix.com/~tolua",
		{"Copyright (C) 1998-2003 Waldemar Celes",
			"Copyright (C) 2009 Ariel Manzur"}},
	{"PortAudio", "https://www.portaudio.com",
		{"Copyright (c) 1999-2009 Ross Bencina",
			"Copyright (c) 1999-2008 Phil Burk"}},
	{"zlib", "https://zlib.net",
		{"Copyright (C) 1995-2013 Jean-loup Gailly and Mark Adler"}},
	{"SDL2", "https://www.libsdl.org",
		{"Copyright (C) 1997-2023 Sam Lantinga"}},
	{"FFmpeg", "https://ffmpeg.org",
		{"This software uses libraries of the FFmpeg project,",
			"built here under the GPL version 2 or later."}},
};

QE_PixelBuffer sPicture;

}	// namespace

const QE_PixelBuffer&
AboutPicture()
{
	// The picture is unpacked on the first call and kept for later ones. When the allocation fails
	// nothing is unpacked, so callers test IsValid() before drawing.
	if (!sPicture.IsValid() && sPicture.Allocate(kAboutWidth, kAboutHeight, 32) == 0) {
		const QE_BitmapInfo* bitmap = sPicture.Bitmap();
		int x = 0;
		int y = 0;
		// The data is pairs of run length and palette index. sizeof stands in for the element
		// count, which needs one-byte elements, and i + 1 keeps an odd last byte from being read
		// as half a pair.
		for (size_t i = 0; i + 1 < sizeof kAboutRuns && y < kAboutHeight; i += 2) {
			uint32_t colour = kAboutPalette[kAboutRuns[i + 1]];
			uint32_t* row = reinterpret_cast<uint32_t*>(bitmap->fData + y * bitmap->fRowBytes);
			// A run ends at the right edge and does not carry over: at x 395 of 400, a run of 10
			// paints 5 pixels and the next pair starts the following row.
			for (int n = 0; n < kAboutRuns[i] && x < kAboutWidth; n++)
				row[x++] = colour;
			if (x == kAboutWidth) {
				x = 0;
				y++;
			}
		}
	}
	return sPicture;
}

AboutLayer::AboutLayer(const QE_Rect& frame)
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP),
	fStripColor{212, 226, 249, 255}
{
	MoveTo(frame.left, frame.top);
	ResizeTo(frame.Width(), frame.Height());
	// Font 0 sets the strip's plain lines, font 1 its headings and font 2 the fixed rows over the
	// picture. The drawing code copes with a null in each place.
	for (int i = 0; i < 3; i++)
		fFonts[i] = QE_Font::CreateBuiltIn(i);
}

AboutLayer::~AboutLayer()
{
	// The strings come from AddLine() and are owned here; the cast is needed for delete to run the
	// destructor of QE_String.
	for (int i = 0; i < fLines.Count(); i++)
		delete static_cast<QE_String*>(fLines.GetItem(i));
	for (QE_Font* font : fFonts)
		delete font;
}

void
AboutLayer::AddLine(const char* text)
{
	// Null becomes an empty line, so each stored item is a real string and DrawStrip() can look at
	// its first character unchecked.
	fLines.Add(new QE_String(text != nullptr ? text : ""));
}

void
AboutLayer::AddCredits()
{
	const int count = int(sizeof kCredits / sizeof kCredits[0]);
	for (int i = 0; i < count; i++) {
		const Credit& credit = kCredits[i];
		// The leading dot is a mark for DrawStrip(), which drops it and switches to the heading
		// font. Text passed to AddLine() with a dot in front is treated the same way.
		QE_String heading(".");
		heading.Append(credit.name);
		AddLine(heading.CStr());
		AddLine(credit.address);
		for (const char* line : credit.notice) {
			// Notices have one to three lines; the unused places of the array are null.
			if (line != nullptr)
				AddLine(line);
		}
		if (i + 1 < count)
			AddLine("");
	}
}

const char*
AboutLayer::LineAt(int index) const
{
	if (index < 0 || index >= fLines.Count())
		return nullptr;
	return static_cast<const QE_String*>(fLines.GetItem(index))->CStr();
}

void
AboutLayer::Attached()
{
	QE_Layer::Attached();
	// The timer belongs to the window, which the layer can reach only once it is attached, so it
	// cannot be started in the constructor.
	if (QE_Wnd* window = Window())
		window->AddTimer(kTickSeconds, this, ABOUT_TICK);
}

void
AboutLayer::MessageReceived(const QE_Message& message)
{
	if (message.fWhat != ABOUT_TICK) {
		QE_Layer::MessageReceived(message);
		return;
	}
	// A tick redraws the strip alone, at the current offset, and then advances it; the picture and
	// text rows stay as Draw() left them.
	DrawStrip();
	Blit();
	fScroll++;
	int lineHeight = fFonts[0] != nullptr ? fFonts[0]->Height() : 0;
	// This is the bottom edge of the last line. With a strip of 50 rows and 10 lines of 12, offset
	// 170 gives 0 and goes on, while 171 gives -1 and starts over.
	if (fStripImage.Height() - fScroll + fLines.Count() * lineHeight < 0)
		fScroll = 0;
}

void
AboutLayer::MouseDown(int, int, int, int, const QE_Message&)
{
	Close();
}

void
AboutLayer::MouseDownOutside(int, int, int, int, const QE_Message&)
{
	Close();
}

void
AboutLayer::KeyDown(int, int)
{
	Close();
}

void
AboutLayer::Close()
{
	// Ends the loop that ShowAboutBox() runs, with MSG_OK as its result.
	if (QE_Wnd* window = Window())
		window->EndModal(MSG_OK, true);
}

void
AboutLayer::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr)
		return;
	const QE_PixelBuffer& picture = AboutPicture();
	if (picture.IsValid())
		graphics->DrawImage(*picture.Bitmap(), 0.0f, 0.0f);

	QE_Rect bounds = Bounds();
	QE_Rect text(bounds.left + kTextInset, bounds.top + kTextInset, bounds.right - kTextInset,
		bounds.bottom - kTextInset);
	graphics->SetColor(0, 0, 0, 255);
	QE_Font* font = fFonts[2];
	graphics->SetFont(font);
	QE_String version("Version ");
	QE_App* app = Application();
	version.Append(app != nullptr ? app->Version().CStr() : kVersion);
	graphics->DrawTextInRect(version.CStr(), text, 0, 3);
	graphics->DrawTextInRect(kBuildDate, text, 1, 3);
	int fontHeight = font != nullptr ? font->Height() : 0;
	// Taking one font height off the bottom before each further row keeps it clear of the one
	// drawn before.
	text.bottom -= fontHeight;
	graphics->DrawTextInRect(kAuthor, text, 0, 3);
	graphics->DrawTextInRect(kAddress, text, 1, 3);
	text.bottom -= fontHeight;
	graphics->DrawTextInRect(kOwnership, text, 4, 3);
	// The graphics must not keep a font that this layer owns and deletes.
	graphics->SetFont(nullptr);

	// For bounds of 0, 0, 399, 224 the strip is 4, 128, 395, 178.
	fStripRect = QE_Rect(bounds.left + kStripSide, bounds.bottom - kStripTop,
		bounds.right - kStripSide, bounds.bottom - kStripBottom);
	// DrawStrip() does nothing until this image exists, so a tick that comes before the first
	// Draw() paints no strip.
	fStripImage.Allocate(fStripRect.Width(), fStripRect.Height(), 32);
	DrawStrip();
}

void
AboutLayer::DrawStrip()
{
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr || !fStripImage.IsValid())
		return;
	// The screen area is filled as well as the image, because the image is blended: without it the
	// last tick's text would show through the faded rows.
	graphics->SetRGBColor(fStripColor);
	graphics->FillRect(fStripRect);
	QE_BitmapInfo* strip = fStripImage.Bitmap();
	FillBitmap(strip, fStripColor);

	const rgb_color shadow = {220, 220, 220, 255};
	const rgb_color ink = {0, 0, 0, 255};
	int lineHeight = fFonts[0] != nullptr ? fFonts[0]->Height() : 0;
	// At offset 0 the first line starts just below the strip, and each tick lifts it by a row.
	// Lines skipped in the loop still advance y.
	int y = strip->fHeight - fScroll;
	for (int i = 0; i < fLines.Count(); i++, y += lineHeight) {
		if (y + lineHeight < 0 || y > strip->fHeight)
			continue;
		const char* line = LineAt(i);
		QE_Font* font = fFonts[0];
		if (line[0] == '.') {
			line++;
			font = fFonts[1];
		}
		if (font == nullptr)
			continue;
		int baseline = y + font->Ascent();
		// The shadow goes first, one pixel right and down, so that the ink covers it.
		font->DrawString(*strip, line, 9, baseline + 1, shadow);
		font->DrawString(*strip, line, 8, baseline, ink);
	}

	// The text fades over about eight rows at the top and the bottom.
	for (int row = 0; row < strip->fHeight; row++) {
		// A hard mask to begin with: in a strip of 50 rows, 8 to 41 are opaque and the rest clear.
		// It is set after the text so that it replaces whatever alpha the drawing left.
		uint8_t alpha = row >= kFadeRows && row <= strip->fHeight - 1 - kFadeRows ? 255 : 0;
		uint8_t* pixel = strip->fData + row * strip->fRowBytes;
		for (int x = 0; x < strip->fWidth; x++)
			pixel[x * 4 + 3] = alpha;
	}
	// Softens the mask's hard edges into the fade, so it has to follow the mask and precede the
	// blend.
	BlurAlpha(strip, kFadeRows);
	graphics->DrawImageAlpha(*strip, float(fStripRect.left), float(fStripRect.top), false);
}

int
ShowAboutBox(QE_Wnd* owner)
{
	QE_App* app = Application();
	const char* title = app != nullptr ? app->Name().CStr() : "";
	QE_Wnd* window = new QE_Wnd(title, QE_Rect(0, 0, ABOUT_WIDTH - 1, ABOUT_HEIGHT - 1), false,
		WND_POPUP, owner);
	AboutLayer* layer = new AboutLayer(QE_Rect(0, 0, ABOUT_WIDTH - 1, ABOUT_HEIGHT - 1));
	layer->AddCredits();
	window->AddLayer(layer);
	window->CenterOnScreen();
	// The loop's end destroys the window and the layer with it.
	return window->RunModal();
}
