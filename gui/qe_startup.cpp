#include "gui/qe_startup.h"

#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

#include "core/qe_blendtables.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_random.h"
#include "core/qe_status.h"
#include "gui/qe_cursor.h"
#include "gui/qe_fonts.h"
#include "gui/qe_startup_hooks.h"
#include "platform/host_events.h"
#include "platform/host_folders.h"

bool gTabletPresent = false;
bool gCursorsDisabled = false;
QE_Cursor* gTextCursor = nullptr;

static const char kOptionMark = '-';
static bool sFontEngineStarted = false;

QE_String&
KeptCommandLine()
{
	static QE_String sLine;
	return sLine;
}

static QE_String&
MutableStartupPath()
{
	static QE_String sPath;
	return sPath;
}

const QE_String&
StartupPath()
{
	return MutableStartupPath();
}

static bool
HasWhiteSpace(const char* text)
{
	for (const char* c = text; *c != '\0'; c++) {
		if (strchr(" \t\n\v\f\r", *c) != nullptr)
			return true;
	}
	return false;
}

void
KeepCommandLine(int argc, const char* const* argv)
{
	QE_String& line = KeptCommandLine();
	line.Set("");
	for (int i = 1; i < argc; i++) {
		const char* argument = argv[i] != nullptr ? argv[i] : "";
		if (i > 1)
			line.AppendChar(' ');
		bool quote = argument[0] == '\0' || HasWhiteSpace(argument);
		if (quote)
			line.AppendChar('"');
		line.Append(argument);
		if (quote)
			line.AppendChar('"');
	}
	line.TrimLeading();
	line.TrimTrailing();

	// Only one argument that is no option becomes the start-up path, also
	// when it names nothing: opening it then says so. Options or several
	// arguments leave it empty.
	QE_String& path = MutableStartupPath();
	path.Set("");
	std::string absolute;
	if (argc == 2 && argv[1] != nullptr && argv[1][0] != kOptionMark
			&& HostAbsoluteName(argv[1], absolute))
		path.Set(absolute.c_str());
}

// Rows 0 and 15 hold the serifs, rows 1 and 14 the shoulders, rows 2 to 13
// the stem; everything else is transparent.
const uint32_t*
TextCursorImage()
{
	static uint32_t sImage[16 * 16];
	static bool sBuilt = false;
	if (!sBuilt) {
		const uint32_t black = 0xFF000000;
		for (int x : {4, 5, 9, 10}) {
			sImage[0 * 16 + x] = black;
			sImage[15 * 16 + x] = black;
		}
		for (int x : {6, 8}) {
			sImage[1 * 16 + x] = black;
			sImage[14 * 16 + x] = black;
		}
		for (int y = 2; y <= 13; y++)
			sImage[y * 16 + 7] = black;
		sBuilt = true;
	}
	return sImage;
}

void
CreateStandardCursors()
{
	delete gTextCursor;
	gTextCursor = new QE_Cursor(TextCursorImage(), 16, 16, 7, 7);
}

void
DestroyStandardCursors()
{
	if (gTextCursor != nullptr)
		gTextCursor->Destroy();
	delete gTextCursor;
	gTextCursor = nullptr;
}

void
GlobalStartup()
{
	SeedRandom(uint32_t(time(nullptr)));
	BuildBlendTables();
	CreateStandardCursors();
	StartImageCodecsHook();
	sFontEngineStarted = StartFontLibrary() == QE_OK;
	if (!sFontEngineStarted)
		return;	// no built-in fonts, no movie service
	CreateToolkitFonts();
	StartQuickTimeHook();
	// Audio starts with the first sound player, so that a run that plays no
	// sound never probes the sound system.
}

void
GlobalTeardown()
{
	TerminateAudioHook();	// nothing to end unless a player started it
	DeleteToolkitFonts();
	if (sFontEngineStarted)
		EndFontLibrary();
	sFontEngineStarted = false;
	FreeImageCodecsHook();
	DestroyStandardCursors();
	HostStopEvents();
}

int
ProgramMain(int argc, const char* const* argv, qe_app_main appMain)
{
	KeepCommandLine(argc, argv);
	GlobalStartup();
	int status = appMain != nullptr ? appMain() : 0;
	GlobalTeardown();
	return status;
}
