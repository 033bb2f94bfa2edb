// gui/qe_colorscheme.h: the 38 colours of the user interface. Each is a global
// with a built-in default, kept in the user settings under a key of its own
// name; the widgets read them while drawing.
#pragma once

#include "core/qe_color.h"

class QE_Message;

extern rgb_color BackCol;	// what a layer's buffer is cleared to
extern rgb_color Light1;
extern rgb_color Light2;
extern rgb_color Dark1;
extern rgb_color Dark2;
extern rgb_color Text;
extern rgb_color DisabledText;
extern rgb_color HighlightedText;
extern rgb_color WidgetOutline;
extern rgb_color WidgetFill;
extern rgb_color WidgetHighlight;
extern rgb_color WidgetShadow;
extern rgb_color MenuBackground;
extern rgb_color DialogBackground;
extern rgb_color TextBackground;
extern rgb_color DisabledTextBackground;
extern rgb_color TextHighlight;
extern rgb_color ButtonGradient1;
extern rgb_color ButtonGradient2;
extern rgb_color BoxOutline;
extern rgb_color BoxGradient1;
extern rgb_color BoxGradient2;
extern rgb_color AlertGradient1;
extern rgb_color AlertGradient2;
extern rgb_color TabBackground;
extern rgb_color TabGradient1;
extern rgb_color TabGradient2;
extern rgb_color ToolTipBackground;
extern rgb_color ProgressBackground1;
extern rgb_color ProgressBackground2;
extern rgb_color ProgressGradient1;
extern rgb_color ProgressGradient2;
extern rgb_color ScrollGradient1;
extern rgb_color ScrollGradient2;
extern rgb_color ThumbGradient1;
extern rgb_color ThumbGradient2;
extern rgb_color SliderGradient1;
extern rgb_color SliderGradient2;

enum { COLOR_SCHEME_COUNT = 38 };

struct QE_SchemeEntry {
	const char* fKey;			// settings key and name of the global
	rgb_color* fColor;			// the global; not owned
	rgb_color fBuiltIn;			// opaque default
};

// The entries in key order, BackCol first and SliderGradient2 last.
const QE_SchemeEntry& ColorSchemeEntry(int index);
// The entry of a key (case-sensitive), or null.
const QE_SchemeEntry* FindSchemeEntry(const char* key);

// Every colour back to its built-in default.
void ResetColorScheme();
// Takes each key the settings hold, then makes every colour opaque.
void ReadColorScheme(const QE_Message& settings);
// Stores every colour in key order; nothing into a store without entries.
void WriteColorScheme(QE_Message& settings);
