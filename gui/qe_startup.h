// gui/qe_startup.h: the process entry point of the toolkit and the global
// start-up and teardown around the application's life: the kept command
// line, the start-up path, and, in a fixed order, the random seed, blending
// tables, standard cursors, image codecs, the font engine with the built-in
// fonts and the movie service (the audio service starts with the first sound
// player; teardown ends it).
#pragma once

#include <cstdint>

#include "core/qe_string.h"

class QE_Cursor;

// The application's life between start-up and teardown; answers the exit status.
typedef int (*qe_app_main)();

// The arguments after the program name joined by blanks, an argument with
// white space or nothing in it wrapped in double quotes, and trimmed.
QE_String& KeptCommandLine();
// The absolute path of the one argument when it is no option (links
// resolved where it names something); empty otherwise.
const QE_String& StartupPath();
// Sets both from the program's arguments (argv[0] is the program).
void KeepCommandLine(int argc, const char* const* argv);

extern bool gTabletPresent;		// a pressure source answered
extern bool gCursorsDisabled;	// windows leave the system cursor alone while set
extern QE_Cursor* gTextCursor;	// the I-beam of text fields; owned: see DestroyStandardCursors

// The built-in 16 x 16 I-beam image, 0xAARRGGBB, hot spot (7, 7).
const uint32_t* TextCursorImage();
void CreateStandardCursors();
void DestroyStandardCursors();

void GlobalStartup();
void GlobalTeardown();

// Keeps the command line, then GlobalStartup, appMain and GlobalTeardown;
// answers appMain's status.
int ProgramMain(int argc, const char* const* argv, qe_app_main appMain);
