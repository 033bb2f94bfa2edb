// app/vanu_preferences.h: the program's preferences and transient options.
// The preferences live in two process-wide records: VanuPrefs of the
// document model (lib_vanu/vanu_prefs.h) for what the document model reads,
// and VanuShellPrefs here for the rest; the cursor switch is the toolkit's
// gCursorsDisabled. All of them are read from the user settings at start and
// written back at exit under the keys of kPreferenceKeys. Transient options
// are never stored.
#pragma once

#include "core/qe_color.h"
#include "core/qe_string.h"

class QE_Message;

struct VanuShellPrefs {
	int fPreferredFormat = 0;		// last output format of the export windows
	bool fScaleCompensation = true;	// given to new layers
	bool fZoomBox = false;			// a zoom drag draws a box
	bool fMarkZero = false;			// frame 0 highlighted
	bool fDisableAudioFeedback = false;
	bool fSMPTE = false;			// SMPTE time code in the timeline
	bool fDegreesInTimeline = false;
	int fInsertTextFont = 0;
	QE_String fInsertTextText{"Text"};
	bool fInsertTextOneFill = true;
	bool fInsertTextCenterH = true;
	// The display name of the font chosen at the Insert Text dialog's last
	// OK, empty before; for the run only: it has no key, so it is never stored.
	QE_String fInsertTextChosenFont;
	// New-document defaults.
	int fProjWidth = 320;
	int fProjHeight = 240;
	float fProjFPS = 24.0f;
	int fProjStart = 1;
	int fProjEnd = 72;
	rgb_color fProjBackCol{234, 234, 234, 255};
	bool fProjDofEnabled = false;
	float fProjDofDistance = 2.0f;
	float fProjDofRange = 1.0f;
	float fProjDofBlur = 0.05f;
	bool fProjEnable3D = true;
	bool fProjDepthSort = false;
	bool fProjDistanceSort = false;
	int fProjNoise = 0;
	// Layer scripts of documents read from files run without asking; off,
	// the user is asked first for every such document.
	bool fAutoRunLayerScripts = false;
};

// Set by the View, Bone and Animation menus and the grid controls; the hide
// controlled bones option is VanuPrefs::fHideControlledBones.
struct VanuOptions {
	bool fGridShown = false;
	int fGridSize = 20;				// pixels
	bool fGridSnapping = true;
	bool fNtscSafeShown = false;
	bool fOutputOnly = false;
	bool fAllowFrameSkipping = false;
	bool fMuteSoundtrack = false;
};

VanuShellPrefs& ShellPreferences();
VanuOptions& ViewOptions();

// The ranges the dialogs allow for the new-document defaults. A stored value
// outside its range reads as its default: it would reach every new document.
constexpr int kProjMinSide = 8;			// width and height, pixels
constexpr int kProjMaxSide = 9000;
constexpr float kProjMinFps = 1.0f;
constexpr float kProjMaxFps = 120.0f;
constexpr int kProjMinBlurPixels = 1;	// the depth-of-field blur as the dialog shows it
constexpr int kProjMaxBlurPixels = 256;
constexpr int kProjMaxNoise = 128;
// The frame range runs from 0 to the document model's frame limit; an end
// frame of 0 lets the range end with the animation.

enum { PREFERENCE_COUNT = 39 };
// The keys in the order they are read and written.
extern const char* const kPreferenceKeys[PREFERENCE_COUNT];

// Every preference and transient option back to its default.
void ResetPreferences();
// Each key the settings hold replaces its default; then the quality and gap
// filling rules apply, and a value outside the range its dialog allows (an
// interpolation kind the timeline does not offer, a start frame after the end
// frame) goes back to its default.
void ReadPreferences(const QE_Message& settings);
void WritePreferences(QE_Message& settings);

// The stored quality flags as used: fast buffer (0x1), antialiasing (0x100)
// and brushes (0x200) off; curves (0x2), fills (0x4) and images (0x10) on.
int UsableQualityFlags(int stored);
