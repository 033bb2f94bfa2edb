/*
 * Holds a picture or movie layer's stored values and the source loaded from its path. Reading a
 * block or setting a new path drops the raster and closes the movie, so the drawing code has to
 * load again through LoadImage or OpenMovie and can then size the layer with DeriveShape. Drawing
 * and rendering are handed to the installed layer renderer.
 */
#include "lib_vanu/imagelayer.h"

#include <cstring>

#include "core/qe_bitmapops.h"
#include "core/qe_imagecodec.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "core/regularfile.h"
#include "lib_vanu/layerplacement.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

static const char* const kSourceFile = "imagelayer";

// Steps of the own-keyword reader that the read-error message names.
enum {
	kStepPath = 1,
	kStepFlag = 2,
	kStepShape = 3
};

ImageLayer::ImageLayer()
{
	fParentBone = DefaultParentBone(LT_IMAGE);
}

bool
ImageLayer::IsOwnKeyword(const char* keyword) const
{
	return std::strcmp(keyword, "image") == 0 || std::strcmp(keyword, "avi_alpha") == 0
		|| std::strcmp(keyword, "shape") == 0;
}

bool
ImageLayer::ReadOwnValue(QE_Stream& stream, const char* keyword)
{
	if (std::strcmp(keyword, "image") == 0)
		return stream.ReadPath(fImagePath) || FailReadStep(stream, kSourceFile, kStepPath);
	if (std::strcmp(keyword, "avi_alpha") == 0)
		return stream.ReadBool(fAviAlpha) || FailReadStep(stream, kSourceFile, kStepFlag);
	// Any keyword not matched above is read as the shape, so callers must first check it with
	// IsOwnKeyword.
	return (stream.ReadFloat(fShapeWidth) && stream.ReadFloat(fShapeHeight))
		|| FailReadStep(stream, kSourceFile, kStepShape);
}

bool
ImageLayer::Read(QE_Stream& stream)
{
	// A block read into a layer that showed another file must not keep its pixels.
	ForgetSource();
	return VanuLayer::Read(stream);
}

void
ImageLayer::WriteOwnValues(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("### image layer values");
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("image ");
	stream.WritePath(fImagePath.CStr());
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("avi_alpha ");
	stream.WriteBool(fAviAlpha);
	stream.WriteNewline();
	stream.WriteIndent();
	// Width comes before height, the order ReadOwnValue expects. Negative components are written
	// as they are, so a size not yet derived is still open after reading.
	stream.WriteString("shape ");
	stream.WriteFloat(fShapeWidth);
	stream.WriteSpace();
	stream.WriteFloat(fShapeHeight);
	stream.WriteNewline();
}

void
ImageLayer::SetCurFrame(int frame)
{
	VanuLayer::SetCurFrame(frame);
	RunLayerScript();
}

void
ImageLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	if (LayerRenderer* renderer = GetLayerRenderer())
		renderer->DrawLayer(*this, doc, g, mode, current, settings);
}

void
ImageLayer::RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
	QE_BitmapInfo* aux, int item, RenderSettings* settings)
{
	if (LayerRenderer* renderer = GetLayerRenderer())
		renderer->RenderLayerItem(*this, doc, g, target, aux, item, settings);
}

bool
ImageLayer::IsFlat()
{
	if (fParent != nullptr && fParent->IsBoneType() && fParentBone == -3)
		return false;
	return VanuLayer::IsFlat();
}

// Leaves the path and the shape alone; SetSourceImage resets the shape itself.
void
ImageLayer::ForgetSource()
{
	fRaster.Free();
	fMovie.Close();
	fIsMovie = false;
	fIsAvi = false;
	fLastMovieFrame = -1;
}

void
ImageLayer::SetSourceImage(const char* path)
{
	fImagePath.Set(path);
	ForgetSource();
	fShapeWidth = -1.0f;
	fShapeHeight = -1.0f;
}

void
ImageLayer::SetShape(float width, float height)
{
	fShapeWidth = width;
	fShapeHeight = height;
}

int
ImageLayer::LoadImage(QE_PixelBuffer* buffer)
{
	if (buffer == nullptr)
		return QE_BAD_ARGUMENT;
	if (!IsRegularFile(fImagePath.CStr()))
		return QE_OPEN_FAILED;
	// The leading :: is needed: inside the class the plain name would find this method instead of
	// the library function.
	int status = ::LoadImage(fImagePath, buffer, 0);
	if (status != QE_OK || !fTintOnLoad)
		return status;
	// Runs after a successful load, so a failed one returns its status with no tinting. At alpha
	// 192 the background makes up about three quarters of the result: a picture value of 100 under
	// a background of 200 gives about 175.
	SetBitmapAlpha(buffer->Bitmap(), 255);
	rgb_color background = VanuPreferences().fColBack;
	background.a = 192;
	TintBitmap(buffer->Bitmap(), background);
	return QE_OK;
}

bool
ImageLayer::OpenMovie()
{
	// The old movie and its flags are cleared before the path is tested, so a failed open leaves
	// no trace of the previous file. The raster is kept.
	fMovie.Close();
	fIsMovie = false;
	fIsAvi = false;
	fLastMovieFrame = -1;
	if (!IsRegularFile(fImagePath.CStr()) || !fMovie.Open(fImagePath.CStr()))
		return false;
	fIsMovie = true;
	fIsAvi = fImagePath.MimeType() == "video/x-msvideo";
	return true;
}

void
ImageLayer::DeriveShape(int documentHeight)
{
	int w = fRaster.Width();
	int h = fRaster.Height();
	// Also guards the divisions below against a zero height.
	if (w <= 0 || h <= 0 || documentHeight < 1)
		return;
	if (fShapeWidth >= 0.0f && fShapeHeight >= 0.0f)
		return;
	// A 400 by 300 picture in a document 600 pixels high gets height 300 * 2 / 600 = 1.
	if (fShapeHeight < 0.0f)
		fShapeHeight = float(h) * 2.0f / float(documentHeight);
	// The width follows from the height to keep the picture's proportions: 400 * 1 / 300 is about
	// 1.33, or about 0.67 when the height was already set to 0.5.
	fShapeWidth = float(w) * fShapeHeight / float(h);
}
