#include "lib_vanu/rendersettings.h"

void
InitRenderSettings(RenderSettings& settings)
{
	settings = RenderSettings();
}
