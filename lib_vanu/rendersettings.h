// lib_vanu/rendersettings.h: RenderSettings, the plain record of one render
// job. The render job fills it and hands it to every layer's drawing
// operations, which read its options; the layers live in the document model,
// so the record is declared here, where both sides can see it.
#pragma once

#include <cstdint>

#include "core/qe_string.h"

class LayerBuffers;
class MovieWriter;
class PsdWriter;
class QE_DepthRasterizer;
class QE_Graphics;
class QE_PixelBuffer;
class VanuDoc;

// The PSD output id beside the image write formats of the codec registry.
constexpr int32_t kPsdFormatId = 4096;

struct RenderSettings {
	VanuDoc* fDocument = nullptr;		// not owned
	QE_PixelBuffer* fOutput = nullptr;	// not owned; 32 bits, output size
	// The anti-aliased drawing target over the output (an XGraphics of the
	// rendering library); created and deleted by the job when null.
	QE_Graphics* fGraphics = nullptr;
	QE_PixelBuffer* fSpareBuffer = nullptr;	// not owned; super-sampling scratch
	QE_DepthRasterizer* fDepthRasterizer = nullptr;	// z-buffer of 3D layers
	uint8_t fDraft = 0;
	uint8_t fAntialias = 1;
	uint8_t fShapeEffects = 1;
	uint8_t fLayerEffects = 1;
	uint8_t fVariableWidths = 0;
	uint8_t fHalfSize = 0;
	uint8_t fHalfFrameRate = 0;
	uint8_t fReducedParticles = 0;
	uint8_t fExtraSmooth = 0;
	uint8_t fNTSCSafe = 0;
	uint8_t fNoPremultiply = 0;
	// On, every pass of a vector layer clears and composites through the whole
	// work buffer as if no earlier pass had cleared it; the picture is the same
	// either way, which is what the tests compare. Off in every real render.
	uint8_t fFullFramePasses = 0;
	int32_t fStartFrame = 0;
	int32_t fEndFrame = 0;
	QE_String fPath;
	int32_t fFormat = 0;
	int32_t fMargin = 0;
	PsdWriter* fPsdWriter = nullptr;	// the current frame's; the job owns it
	MovieWriter* fMovieWriter = nullptr;	// not owned
	void* fSwfMovie = nullptr;	// not owned; the SWF library's movie handle
	// The display quality flags the layers draw with during this render (a
	// draft render sets its own); 0 means the application's preference.
	int32_t fQualityFlags = 0;
	// The off-screen buffers of nested layers, one set per depth within the
	// render's memory budget; the render job's. Null outside a job: a nested
	// layer then gets a buffer of its own.
	LayerBuffers* fLayerBuffers = nullptr;
	// Why the frame being rendered failed (NoteRenderFailure); empty while it
	// goes well. The job clears it at every new frame.
	QE_String fFailure;
};

// The initial values of every member; fPath becomes the empty text.
void InitRenderSettings(RenderSettings& settings);

// The display quality flags layers draw with: the render's own when it has
// them, else the application's preference. Settings may be null.
int32_t DisplayQualityFlags(const RenderSettings* settings);
