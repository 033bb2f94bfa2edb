/*
 * Keeps the single preferences record, built with its defaults on first use.
 */
#include "lib_vanu/vanu_prefs.h"

VanuPrefs&
VanuPreferences()
{
	static VanuPrefs sPrefs;
	return sPrefs;
}
