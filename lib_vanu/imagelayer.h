// lib_vanu/imagelayer.h: ImageLayer, a still picture or a movie shown as a
// flat rectangle that is transformed like any layer and, inside a bone layer,
// bent by the bones vertex by vertex. The drawing code of the renderer loads
// the picture or movie frame into the layer's raster and derives the size.
#pragma once

#include <cstdint>
#include <memory>

#include "core/moviereader.h"
#include "core/qe_color.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/swfclipcache.h"
#include "lib_vanu/vanulayer.h"

class ImageLayer : public VanuLayer {
public:
	ImageLayer();	// every vertex bound flexibly inside a bone layer (-3)
	~ImageLayer() override = default;

	int LayerType() const override { return LT_IMAGE; }
	// Stores the path only; the drawing code loads the picture anew.
	bool Read(QE_Stream& stream) override;
	void SetCurFrame(int frame) override;	// then the layer script
	// Through the installed layer renderer; nothing without one.
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountRenderItems() override { return 1; }
	void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
		QE_BitmapInfo* aux, int item, RenderSettings* settings) override;
	// Not flat while every vertex follows the bones of a bone-type parent.
	bool IsFlat() override;

	// Frees the raster, closes the movie and sets the shape back to (-1, -1),
	// so that the next drawing loads the new file and derives its size.
	void SetSourceImage(const char* path);
	const char* SourceImage() const { return fImagePath.CStr(); }
	void SetShape(float width, float height);
	void SetAviAlpha(bool on) { fAviAlpha = on; }
	bool AviAlpha() const { return fAviAlpha; }
	void SetTintOnLoad(bool on) { fTintOnLoad = on; }
	QE_PixelBuffer& Raster() { return fRaster; }
	int PixelWidth() const { return fRaster.Width(); }		// -1 while nothing is loaded
	int PixelHeight() const { return fRaster.Height(); }

	// For the drawing code. Reads the picture at fImagePath into buffer as 32-bit
	// pixels: the LoadImage status, QE_OPEN_FAILED for anything but a regular
	// file. With tint on load the picture becomes opaque with the editing
	// views' background colour (the preference) laid over it at alpha 192, a
	// faded copy to trace over.
	int LoadImage(QE_PixelBuffer* buffer);
	// Opens fImagePath as a movie when it is a regular file: the movie flags
	// follow, and the last movie frame becomes -1. False for a file that is no
	// movie, which leaves the flags clear.
	bool OpenMovie();
	// Gives the negative shape components the picture's own size in a
	// document documentHeight pixels high (one unit being half that height);
	// nothing without a loaded raster or a height of at least 1.
	void DeriveShape(int documentHeight);

	QE_Path fImagePath;
	MovieReader fMovie;
	bool fIsMovie = false;
	bool fIsAvi = false;			// the path's type is "video/x-msvideo"
	int32_t fLastMovieFrame = -1;	// the frame in fRaster; -1 after opening
	bool fAviAlpha = false;			// AVI frames keep their alpha
	bool fTintOnLoad = false;		// not stored
	float fShapeWidth = -1.0f;		// document units; negative: from the picture
	float fShapeHeight = -1.0f;
	QE_PixelBuffer fRaster;			// the picture or the current movie frame
	// The one-frame clip of the picture that the SWF output wrote; owned; null
	// until the first SWF export.
	std::unique_ptr<SwfClipCache> fSwfClip;

protected:
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;

private:
	void ForgetSource();
};
