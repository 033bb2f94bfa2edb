/*
 * Puts an image layer into the target's SWF movie. WriteSWF builds a clip only when ClipForMovie
 * finds none in the layer's fSwfClip, then adds a display item of it for the frame. BuildClip has
 * to come first, as PlaceClip uses fSwfClip unchecked. The clip is measured in picture pixels, so
 * size, rotation, position and alpha are all set on the display item.
 */
#include "render/imagelayerswf.h"

#include <cmath>
#include <memory>
#include <new>

#include "core/qe_matrix.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/vanudoc.h"
#include "platform/swf/swf.h"
#include "render/swflayerclip.h"
#include "render/xgraphics.h"

static const float kDegreesPerRadian = 57.29578f;
static const float kHalfTurn = 3.14159265f;

static QE_Vector2
Mapped(const QE_Matrix& m, const QE_Vector2& point)
{
	QE_Vector2 p = point;
	m.Transform(p);
	return p;
}

static float
Length(const QE_Vector2& v)
{
	return std::sqrt(v.x * v.x + v.y * v.y);
}

ImageLayerSWF::ImageLayerSWF(ImageLayer& layer, VanuDoc* doc, XGraphics* target)
	: fLayer(layer), fDoc(doc), fTarget(target)
{
}

void
ImageLayerSWF::WriteSWF()
{
	if (fTarget == nullptr || fTarget->SWFMovie() == nullptr)
		return;
	if (!fLayer.IsFlat() || !fLayer.Raster().IsValid())
		return;
	SWFMovie movie = static_cast<SWFMovie>(fTarget->SWFMovie());
	if (ClipForMovie(fLayer.fSwfClip, movie) == nullptr && !BuildClip())
		return;
	PlaceClip();
}

// The clip of the picture: a rectangle of the raster's size centred on the
// clip's origin, filled with the picture when it is a JPEG or PNG file. False
// when a JPEG or PNG file does not open, or another picture does not load (the
// raster then holds the placeholder): nothing is written, and the next frame
// tries again.
bool
ImageLayerSWF::BuildClip()
{
	QE_Path path(fLayer.SourceImage());
	QE_String type = path.MimeType();
	SWFBitmap bitmap = nullptr;
	if (type == "image/jpeg") {
		bitmap = newSWFJpegBitmap_fromPath(path.CStr());
		if (bitmap == nullptr)
			return false;
	} else if (type == "image/png") {
		bitmap = newSWFDBLBitmapData_fromPngFile(path.CStr());
		if (bitmap == nullptr)
			return false;
	} else if (!fLayer.fIsMovie) {
		// The pixels are dropped again: this load only tests that the picture can be read, since
		// the clip needs no more than the raster's size.
		QE_PixelBuffer picture;
		if (fLayer.LoadImage(&picture) != QE_OK)
			return false;
	}
	SWFMovieClip clip = newSWFMovieClip();
	SWFShape shape = newSWFShape();
	std::unique_ptr<SwfLayerClip> cache(clip != nullptr
		? new (std::nothrow) SwfLayerClip(clip) : nullptr);
	if (cache == nullptr || shape == nullptr) {
		if (cache == nullptr)
			destroySWFMovieClip(clip);
		destroySWFShape(shape);
		destroySWFBitmap(bitmap);
		return false;
	}
	SWFMovieClip_setNumberOfFrames(clip, 1);
	float w = float(fLayer.PixelWidth());
	float h = float(fLayer.PixelHeight());
	float left = ClampSWFCoordinate(-w / 2.0f);
	float top = ClampSWFCoordinate(-h / 2.0f);
	float right = ClampSWFCoordinate(w / 2.0f);
	float bottom = ClampSWFCoordinate(h / 2.0f);
	if (bitmap != nullptr) {
		SWFFill fill = SWFShape_addBitmapFill(shape, bitmap, SWFFILL_CLIPPED_BITMAP);
		// Moves the bitmap's top left corner onto the rectangle's: a 640 x 480 picture starts at
		// (-320, -240).
		SWFFill_moveTo(fill, -w / 2.0f, -h / 2.0f);
		SWFShape_setRightFill(shape, fill);
	}
	// Runs clockwise with y pointing down, which keeps the inside on the pen's right, the side
	// that has the fill.
	SWFShape_movePenTo(shape, left, top);
	SWFShape_drawLineTo(shape, right, top);
	SWFShape_drawLineTo(shape, right, bottom);
	SWFShape_drawLineTo(shape, left, bottom);
	SWFShape_drawLineTo(shape, left, top);
	SWFShape_end(shape);
	SWFMovieClip_add(clip, shape);
	SWFMovieClip_labelFrame(clip, fLayer.Name());
	SWFMovieClip_nextFrame(clip);
	destroySWFShape(shape);		// the clip holds a copy
	destroySWFBitmap(bitmap);	// and the fill the pixels
	fLayer.fSwfClip = std::move(cache);
	return true;
}

void
ImageLayerSWF::PlaceClip()
{
	SwfLayerClip* cache = static_cast<SwfLayerClip*>(fLayer.fSwfClip.get());
	SWFMovie movie = static_cast<SWFMovie>(fTarget->SWFMovie());
	QE_Matrix n = fTarget->CurrentTransform();
	const QE_Vector2& o = fLayer.Origin();
	// The clip's origin is the picture's centre, so the item goes where layer point (0, 0) lands,
	// not the layer's origin.
	QE_Vector2 centre = Mapped(n, QE_Vector2(0.0f, 0.0f));
	QE_Vector2 at = Mapped(n, o);
	QE_Vector2 x = Mapped(n, QE_Vector2(o.x + 1.0f, o.y)) - at;
	QE_Vector2 y = Mapped(n, QE_Vector2(o.x, o.y + 1.0f)) - at;
	float unit = float(fTarget->Height()) / 2.0f;	// |ux| = |uy|: half the target height
	float docHeight = fDoc != nullptr ? float(fDoc->Height()) : float(fTarget->Height());
	float w = float(fLayer.PixelWidth());
	float h = float(fLayer.PixelHeight());
	if (unit <= 0.0f || w <= 0.0f || h <= 0.0f)
		return;
	// Movie pixels per picture pixel. With target and document 480 high, x 240 long, fShapeWidth 2
	// and a picture 640 wide: 240 / 240 * (480 * 2 * 0.5 / 640) = 0.75, so it shows 480 wide.
	float sx = Length(x) / unit * (docHeight * fLayer.fShapeWidth * 0.5f / w);
	float sy = Length(y) / unit * (docHeight * fLayer.fShapeHeight * 0.5f / h);
	float r = -std::atan2(x.y, x.x);
	// Layer y points up and movie y down, so an unmirrored pair gives a negative value. Flipped
	// left to right, x = (-240, 0) and y = (0, -240) give 57600; atan2 then yields half a turn,
	// which r takes back, leaving only the negative sx.
	if (x.x * y.y - x.y * y.x > 0.0f) {	// mirrored
		sx = -sx;
		r += kHalfTurn;
	}
	SWFDisplayItem item = SWFMovie_add(movie, cache->Clip());
	if (item == nullptr)
		return;
	SWFDisplayItem_scaleTo(item, sx, sy);
	SWFDisplayItem_rotateTo(item, r * kDegreesPerRadian);
	SWFDisplayItem_moveTo(item, centre.x, centre.y);
	SWFDisplayItem_setColorMult(item, 1.0f, 1.0f, 1.0f, fLayer.fAlpha.value);
	ListSWFItem(*fTarget, item);
}
