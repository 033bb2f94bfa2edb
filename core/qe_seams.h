// core/qe_seams.h: the calls the core library makes upwards into the toolkit,
// declared as small abstract classes with installers. The toolkit installs the
// real ones at start-up; tests install fakes.
#pragma once

#include "core/qe_path.h"

class QE_Message;
struct AviOptions;
struct QuickTimeSettings;

// The application's services the media code needs.
class QE_AppServices {
public:
	virtual ~QE_AppServices() = default;
	// The per-user settings store, read at start-up and written at exit; not owned.
	virtual QE_Message* UserSettings() = 0;
	// The folder of the program file.
	virtual QE_Path AppFolder() = 0;
};

// Installs the services (not owned; kept alive by the installer while
// installed) and returns the previous ones. Null removes them.
QE_AppServices* SetAppServices(QE_AppServices* services);
// The installed settings store, or null without one.
QE_Message* UserSettings();
// The installed program folder, or an empty path without one.
QE_Path AppFolder();

// The compression dialogs of the movie writers. Each shows the choice opened
// on the options given, changes them to the user's choice and answers true,
// or answers false when the user cancels.
class QE_MovieDialogs {
public:
	virtual ~QE_MovieDialogs() = default;
	// Encoders to offer: those of CountAviEncoders and AviEncoderName
	// (aviwriter.h) for which AviEncoderTakes the width x height frames.
	virtual bool ChooseAviOptions(AviOptions* options, int width, int height,
		void* parentWindow) = 0;
	// Codecs to offer: those of CountQuickTimeCodecs and QuickTimeCodecAt
	// (quicktime.h) for which QuickTimeCodecTakes the frames at the depth
	// chosen; the depth is part of the choice.
	virtual bool ChooseQuickTimeSettings(QuickTimeSettings* settings, int width, int height) = 0;
};

// Installs the dialogs (not owned) and returns the previous ones. Without any,
// the writers take the options they would open the dialog on, as if accepted.
QE_MovieDialogs* SetMovieDialogs(QE_MovieDialogs* dialogs);
QE_MovieDialogs* MovieDialogs();	// null when none is installed
