/*
 * Resets a render record and picks its quality flags, falling back to the preferences.
 */
#include "lib_vanu/rendersettings.h"

#include "lib_vanu/vanu_prefs.h"

void
InitRenderSettings(RenderSettings& settings)
{
	// Pointers are overwritten, not deleted, so release anything the record owns first.
	settings = RenderSettings();
}

int32_t
DisplayQualityFlags(const RenderSettings* settings)
{
	if (settings != nullptr && settings->fQualityFlags != 0)
		return settings->fQualityFlags;
	return VanuPreferences().fQualityFlags;
}
