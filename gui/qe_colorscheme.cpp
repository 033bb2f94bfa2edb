/*
 * Defines the interface colours as writable globals, plus a constant table that ties each one to
 * its settings key and a second copy of its default. Resetting, loading and saving are loops over
 * that table, so a colour left out of it could still be drawn but would not be reset, loaded or
 * saved. The loops write straight into the globals and ask for no redraw, so a changed colour
 * shows only when something is next drawn with it.
 */
#include "gui/qe_colorscheme.h"

#include <cstring>

#include "core/qe_message.h"

// These initializers repeat the defaults in kScheme. Change both together, or a colour will look
// different at startup than after ResetColorScheme.
rgb_color BackCol{216, 216, 216, 255};
rgb_color Light1{241, 241, 241, 255};
rgb_color Light2{255, 255, 255, 255};
rgb_color Dark1{184, 184, 184, 255};
rgb_color Dark2{96, 96, 96, 255};
rgb_color Text{0, 0, 0, 255};
rgb_color DisabledText{160, 160, 160, 255};
rgb_color HighlightedText{245, 248, 250, 255};
rgb_color WidgetOutline{26, 53, 102, 255};
rgb_color WidgetFill{241, 245, 247, 255};
rgb_color WidgetHighlight{255, 255, 255, 255};
rgb_color WidgetShadow{181, 201, 237, 255};
rgb_color MenuBackground{236, 236, 222, 255};
rgb_color DialogBackground{247, 247, 239, 255};
rgb_color TextBackground{245, 248, 250, 255};
rgb_color DisabledTextBackground{225, 230, 240, 255};
rgb_color TextHighlight{114, 121, 184, 255};
rgb_color ButtonGradient1{255, 255, 255, 255};
rgb_color ButtonGradient2{223, 232, 237, 255};
rgb_color BoxOutline{194, 205, 224, 255};
rgb_color BoxGradient1{247, 247, 239, 255};
rgb_color BoxGradient2{236, 236, 222, 255};
rgb_color AlertGradient1{247, 247, 239, 255};
rgb_color AlertGradient2{221, 221, 208, 255};
rgb_color TabBackground{243, 244, 240, 255};
rgb_color TabGradient1{255, 255, 255, 255};
rgb_color TabGradient2{176, 195, 210, 255};
rgb_color ToolTipBackground{238, 238, 186, 255};
rgb_color ProgressBackground1{241, 245, 247, 255};
rgb_color ProgressBackground2{234, 204, 204, 255};
rgb_color ProgressGradient1{239, 243, 245, 255};
rgb_color ProgressGradient2{161, 184, 201, 255};
rgb_color ScrollGradient1{239, 243, 245, 255};
rgb_color ScrollGradient2{195, 208, 215, 255};
rgb_color ThumbGradient1{176, 195, 210, 255};
rgb_color ThumbGradient2{134, 163, 186, 255};
rgb_color SliderGradient1{202, 220, 230, 255};
rgb_color SliderGradient2{104, 155, 184, 255};

// Row order is the order in which keys are saved. A row too many does not compile, but a row too
// few does: the tail is then zero-filled, and its null key would reach strcmp and its null colour
// pointer the loops below.
static const QE_SchemeEntry kScheme[COLOR_SCHEME_COUNT] = {
	{"BackCol", &BackCol, {216, 216, 216, 255}},
	{"Light1", &Light1, {241, 241, 241, 255}},
	{"Light2", &Light2, {255, 255, 255, 255}},
	{"Dark1", &Dark1, {184, 184, 184, 255}},
	{"Dark2", &Dark2, {96, 96, 96, 255}},
	{"Text", &Text, {0, 0, 0, 255}},
	{"DisabledText", &DisabledText, {160, 160, 160, 255}},
	{"HighlightedText", &HighlightedText, {245, 248, 250, 255}},
	{"WidgetOutline", &WidgetOutline, {26, 53, 102, 255}},
	{"WidgetFill", &WidgetFill, {241, 245, 247, 255}},
	{"WidgetHighlight", &WidgetHighlight, {255, 255, 255, 255}},
	{"WidgetShadow", &WidgetShadow, {181, 201, 237, 255}},
	{"MenuBackground", &MenuBackground, {236, 236, 222, 255}},
	{"DialogBackground", &DialogBackground, {247, 247, 239, 255}},
	{"TextBackground", &TextBackground, {245, 248, 250, 255}},
	{"DisabledTextBackground", &DisabledTextBackground, {225, 230, 240, 255}},
	{"TextHighlight", &TextHighlight, {114, 121, 184, 255}},
	{"ButtonGradient1", &ButtonGradient1, {255, 255, 255, 255}},
	{"ButtonGradient2", &ButtonGradient2, {223, 232, 237, 255}},
	{"BoxOutline", &BoxOutline, {194, 205, 224, 255}},
	{"BoxGradient1", &BoxGradient1, {247, 247, 239, 255}},
	{"BoxGradient2", &BoxGradient2, {236, 236, 222, 255}},
	{"AlertGradient1", &AlertGradient1, {247, 247, 239, 255}},
	{"AlertGradient2", &AlertGradient2, {221, 221, 208, 255}},
	{"TabBackground", &TabBackground, {243, 244, 240, 255}},
	{"TabGradient1", &TabGradient1, {255, 255, 255, 255}},
	{"TabGradient2", &TabGradient2, {176, 195, 210, 255}},
	{"ToolTipBackground", &ToolTipBackground, {238, 238, 186, 255}},
	{"ProgressBackground1", &ProgressBackground1, {241, 245, 247, 255}},
	{"ProgressBackground2", &ProgressBackground2, {234, 204, 204, 255}},
	{"ProgressGradient1", &ProgressGradient1, {239, 243, 245, 255}},
	{"ProgressGradient2", &ProgressGradient2, {161, 184, 201, 255}},
	{"ScrollGradient1", &ScrollGradient1, {239, 243, 245, 255}},
	{"ScrollGradient2", &ScrollGradient2, {195, 208, 215, 255}},
	{"ThumbGradient1", &ThumbGradient1, {176, 195, 210, 255}},
	{"ThumbGradient2", &ThumbGradient2, {134, 163, 186, 255}},
	{"SliderGradient1", &SliderGradient1, {202, 220, 230, 255}},
	{"SliderGradient2", &SliderGradient2, {104, 155, 184, 255}},
};

// The index is not checked: it must lie in 0 to COLOR_SCHEME_COUNT - 1, so 0 to 37. The reference
// stays good for the whole run, as the table is static.
const QE_SchemeEntry&
ColorSchemeEntry(int index)
{
	return kScheme[index];
}

const QE_SchemeEntry*
FindSchemeEntry(const char* key)
{
	// strcmp needs a real string, so a null key is answered as an unknown one.
	if (key == nullptr)
		return nullptr;
	for (const QE_SchemeEntry& entry : kScheme) {
		if (strcmp(entry.fKey, key) == 0)
			return &entry;
	}
	return nullptr;
}

void
ResetColorScheme()
{
	for (const QE_SchemeEntry& entry : kScheme)
		*entry.fColor = entry.fBuiltIn;
}

// A key the settings lack leaves its colour at the present value, not at the default. To load over
// the defaults, call ResetColorScheme first.
void
ReadColorScheme(const QE_Message& settings)
{
	for (const QE_SchemeEntry& entry : kScheme) {
		settings.GetColor(entry.fKey, *entry.fColor);
		// Runs whether or not the key was found, so a stored {10, 20, 30, 0} is used as {10, 20,
		// 30, 255}.
		entry.fColor->a = 255;
	}
}

void
WriteColorScheme(QE_Message& settings)
{
	// The count covers the whole store, so a single entry of any kind is enough for the full
	// scheme to be written.
	if (settings.CountEntries() == 0)
		return;	// a first run without preferences writes no settings file
	for (const QE_SchemeEntry& entry : kScheme)
		settings.SetColor(entry.fKey, *entry.fColor);
}
