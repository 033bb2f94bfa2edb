// tests/support/render_settings.h: the render settings the render tests start
// from, a document's frames into an output picture.
#pragma once

#include "lib_vanu/rendersettings.h"

class QE_PixelBuffer;
class VanuDoc;

// The document's frames start..end into output (not owned), with spare lent
// for super-sampling; every other setting at its initial value.
inline RenderSettings
FramesInto(VanuDoc* doc, QE_PixelBuffer* output, QE_PixelBuffer* spare, int start, int end)
{
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = doc;
	settings.fOutput = output;
	settings.fSpareBuffer = spare;
	settings.fStartFrame = start;
	settings.fEndFrame = end;
	return settings;
}
