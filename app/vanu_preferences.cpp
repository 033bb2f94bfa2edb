/*
 * Moves preferences between the process-wide records and a settings message. A table built by
 * GetSlots pairs each key with a type tag and the address of its live variable, and reading and
 * writing both walk it with the same switch. Reading then corrects what it loaded: first the
 * quality flags and gap filling, then the ranges. Writing stores the live values without those
 * corrections, so a bad value is caught at the next read.
 */
#include "app/vanu_preferences.h"

#include <cmath>
#include <cstdint>

#include "core/qe_message.h"
#include "gui/qe_startup.h"
#include "lib_vanu/animinterp.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"

// Reading and writing reach int variables through int32_t pointers cast from void*, so both types
// must have the same size.
static_assert(sizeof(int) == sizeof(int32_t), "int preferences are stored as int32_t");

const char* const kPreferenceKeys[PREFERENCE_COUNT] = {
	"VanuColBack", "VanuColObj", "VanuColSel", "VanuColInac", "VanuColFill", "VanuColLine",
	"QualityFlags", "PreferredFormat", "AutoLockKeys", "ScaleCompensation", "GapFilling",
	"ConstructionCurves", "AutoNaming", "ZoomBox", "MarkZero", "DisableAudioFeedback",
	"SMPTE", "DegreesInTimeline", "DisableCursors", "InsertTextFont", "InsertTextText",
	"InsertTextOneFill", "InsertText_CenterH", "DefaultInterp", "ProjWidth", "ProjHeight",
	"ProjFPS", "ProjStart", "ProjEnd", "ProjBackCol", "ProjDofEnabled", "ProjDofDistance",
	"ProjDofRange", "ProjDofBlur", "ProjEnable3D", "ProjDepthSort", "ProjDistanceSort",
	"ProjNoise", "AutoRunLayerScripts"
};

// The tag is all that tells the casts what a void* points to; it must match the variable's real
// type, or the read writes through a wrong pointer type.
enum pref_type { PREF_COLOR, PREF_INT, PREF_BOOL, PREF_FLOAT, PREF_TEXT };

struct PrefSlot {
	pref_type fType;
	void* fValue;	// the variable; not owned
};

// The record is constructed at the first call, so code that runs during static initialization can
// use it too.
VanuShellPrefs&
ShellPreferences()
{
	static VanuShellPrefs sPrefs;
	return sPrefs;
}

VanuOptions&
ViewOptions()
{
	static VanuOptions sOptions;
	return sOptions;
}

// The variable behind each key, same index as kPreferenceKeys.
static void
GetSlots(PrefSlot slots[PREFERENCE_COUNT])
{
	VanuPrefs& model = VanuPreferences();
	VanuShellPrefs& shell = ShellPreferences();
	// Order ties this table to kPreferenceKeys: an entry added or moved in only one of them stores
	// values under another preference's key. The compiler rejects too many entries but not too
	// few; a missing one leaves a null pointer in the last slot.
	const PrefSlot table[PREFERENCE_COUNT] = {
		{PREF_COLOR, &model.fColBack}, {PREF_COLOR, &model.fColObj},
		{PREF_COLOR, &model.fColSel}, {PREF_COLOR, &model.fColInac},
		{PREF_COLOR, &model.fColFill}, {PREF_COLOR, &model.fColLine},
		{PREF_INT, &model.fQualityFlags}, {PREF_INT, &shell.fPreferredFormat},
		{PREF_BOOL, &model.fAutoLockKeys}, {PREF_BOOL, &shell.fScaleCompensation},
		{PREF_BOOL, &model.fGapFilling}, {PREF_BOOL, &model.fConstructionCurves},
		{PREF_BOOL, &model.fAutoNaming}, {PREF_BOOL, &shell.fZoomBox},
		{PREF_BOOL, &shell.fMarkZero}, {PREF_BOOL, &shell.fDisableAudioFeedback},
		{PREF_BOOL, &shell.fSMPTE}, {PREF_BOOL, &shell.fDegreesInTimeline},
		{PREF_BOOL, &gCursorsDisabled}, {PREF_INT, &shell.fInsertTextFont},
		{PREF_TEXT, &shell.fInsertTextText}, {PREF_BOOL, &shell.fInsertTextOneFill},
		{PREF_BOOL, &shell.fInsertTextCenterH}, {PREF_INT, &model.fDefaultInterp},
		{PREF_INT, &shell.fProjWidth}, {PREF_INT, &shell.fProjHeight},
		{PREF_FLOAT, &shell.fProjFPS}, {PREF_INT, &shell.fProjStart},
		{PREF_INT, &shell.fProjEnd}, {PREF_COLOR, &shell.fProjBackCol},
		{PREF_BOOL, &shell.fProjDofEnabled}, {PREF_FLOAT, &shell.fProjDofDistance},
		{PREF_FLOAT, &shell.fProjDofRange}, {PREF_FLOAT, &shell.fProjDofBlur},
		{PREF_BOOL, &shell.fProjEnable3D}, {PREF_BOOL, &shell.fProjDepthSort},
		{PREF_BOOL, &shell.fProjDistanceSort}, {PREF_INT, &shell.fProjNoise},
		{PREF_BOOL, &shell.fAutoRunLayerScripts}
	};
	for (int i = 0; i < PREFERENCE_COUNT; i++)
		slots[i] = table[i];
}

void
ResetPreferences()
{
	// Fresh records are assigned over the old ones, so references and slot addresses taken earlier
	// stay valid.
	VanuPreferences() = VanuPrefs();
	ShellPreferences() = VanuShellPrefs();
	ViewOptions() = VanuOptions();
	gCursorsDisabled = false;
}

int
UsableQualityFlags(int stored)
{
	// Bits not named here pass through unchanged. A stored 0x301 loses all three of its bits and
	// comes out as 0x16.
	return (stored & ~(0x1 | 0x100 | 0x200)) | 0x2 | 0x4 | 0x10;
}

// The kinds the Timeline Settings dialog offers for new keys; the others need
// values of their own.
static const int kDefaultInterpKinds[] = {INTERP_SMOOTH, INTERP_LINEAR, INTERP_STEP,
	INTERP_EASE, INTERP_NOISY, INTERP_EASE_IN, INTERP_EASE_OUT};

// An outlier is replaced, not clamped: a width of 10000 becomes 320, not 9000. Both ends of the
// range are allowed.
static void
KeepInRange(int& value, int low, int high, int byDefault)
{
	if (value < low || value > high)
		value = byDefault;
}

static void
KeepInRange(float& value, float low, float high, float byDefault)
{
	// Every comparison with NaN is false, so the test asks for "inside" and negates it; asking for
	// "outside" would let NaN through.
	if (!(value >= low && value <= high))	// NaN too
		value = byDefault;
}

static bool
OfferedInterpKind(int kind)
{
	for (int offered : kDefaultInterpKinds) {
		if (kind == offered)
			return true;
	}
	return false;
}

// What a hand-edited or damaged settings file may hold beyond the dialogs'
// ranges goes back to the default.
static void
KeepDialogRanges()
{
	const VanuShellPrefs builtIn;
	VanuShellPrefs& shell = ShellPreferences();
	KeepInRange(shell.fProjWidth, kProjMinSide, kProjMaxSide, builtIn.fProjWidth);
	KeepInRange(shell.fProjHeight, kProjMinSide, kProjMaxSide, builtIn.fProjHeight);
	KeepInRange(shell.fProjFPS, kProjMinFps, kProjMaxFps, builtIn.fProjFPS);
	KeepInRange(shell.fProjStart, 0, DOC_MAX_FRAME, builtIn.fProjStart);
	KeepInRange(shell.fProjEnd, 0, DOC_MAX_FRAME, builtIn.fProjEnd);
	// Runs after both ends have passed their own checks, since a replaced end can itself break the
	// order: start 80 with an invalid end gives 80 and 72. Both then go back together, to 1 and
	// 72, which keeps the pair consistent. An end of 0 is exempt because it marks an open range.
	if (shell.fProjEnd != 0 && shell.fProjStart > shell.fProjEnd) {
		shell.fProjStart = builtIn.fProjStart;
		shell.fProjEnd = builtIn.fProjEnd;
	}
	// With HUGE_VALF as the upper bound, only negative numbers and NaN are replaced.
	KeepInRange(shell.fProjDofDistance, 0.0f, HUGE_VALF, builtIn.fProjDofDistance);
	KeepInRange(shell.fProjDofRange, 0.0f, HUGE_VALF, builtIn.fProjDofRange);
	// Kept as a fraction of the height, shown in pixels.
	float blurPixels = std::round(shell.fProjDofBlur * float(shell.fProjHeight));
	// Needs the height already checked above. At height 240 the default 0.05 is 12 pixels, while
	// 0.001 is 0.24, rounds to 0 and is replaced. The stored fraction itself is never rounded.
	if (!(blurPixels >= float(kProjMinBlurPixels) && blurPixels <= float(kProjMaxBlurPixels)))
		shell.fProjDofBlur = builtIn.fProjDofBlur;
	KeepInRange(shell.fProjNoise, 0, kProjMaxNoise, builtIn.fProjNoise);

	VanuPrefs& model = VanuPreferences();
	if (!OfferedInterpKind(model.fDefaultInterp))
		model.fDefaultInterp = VanuPrefs().fDefaultInterp;
}

// Nothing is reset first, so a key the settings lack keeps the variable's current value; call
// ResetPreferences before reading when defaults are wanted.
void
ReadPreferences(const QE_Message& settings)
{
	PrefSlot slots[PREFERENCE_COUNT];
	GetSlots(slots);
	for (int i = 0; i < PREFERENCE_COUNT; i++) {
		const char* key = kPreferenceKeys[i];
		void* value = slots[i].fValue;
		switch (slots[i].fType) {
			case PREF_COLOR:
				settings.GetColor(key, *static_cast<rgb_color*>(value));
				break;
			case PREF_INT:
				settings.GetInt(key, *static_cast<int32_t*>(value));
				break;
			case PREF_BOOL:
				settings.GetBool(key, *static_cast<bool*>(value));
				break;
			case PREF_FLOAT:
				settings.GetFloat(key, *static_cast<float*>(value));
				break;
			case PREF_TEXT: {
				const char* text = nullptr;
				// Set is called only when the key was found, so the null start value of text never
				// reaches it.
				if (settings.GetString(key, text))
					static_cast<QE_String*>(value)->Set(text);
				break;
			}
		}
	}
	// These corrections must follow the loop, which would otherwise overwrite them with the stored
	// values.
	VanuPrefs& model = VanuPreferences();
	model.fQualityFlags = UsableQualityFlags(model.fQualityFlags);
	model.fGapFilling = false;	// never restored: each run starts without it
	KeepDialogRanges();
}

// Gap filling is written like the rest, although the next read discards it. The settings are only
// added to or replaced key by key; other entries are not touched here.
void
WritePreferences(QE_Message& settings)
{
	PrefSlot slots[PREFERENCE_COUNT];
	GetSlots(slots);
	for (int i = 0; i < PREFERENCE_COUNT; i++) {
		const char* key = kPreferenceKeys[i];
		const void* value = slots[i].fValue;
		switch (slots[i].fType) {
			case PREF_COLOR:
				settings.SetColor(key, *static_cast<const rgb_color*>(value));
				break;
			case PREF_INT:
				settings.SetInt(key, *static_cast<const int32_t*>(value));
				break;
			case PREF_BOOL:
				settings.SetBool(key, *static_cast<const bool*>(value));
				break;
			case PREF_FLOAT:
				settings.SetFloat(key, *static_cast<const float*>(value));
				break;
			case PREF_TEXT:
				settings.SetString(key, static_cast<const QE_String*>(value)->CStr());
				break;
		}
	}
}
