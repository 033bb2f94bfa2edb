// lib_vanu/vanulayer_render.cpp: the render hooks every layer kind shares.
// BeginRender draws the motion blur of earlier frames and decides whether the
// layer needs an off-screen buffer; EndRender applies the layer effects to
// that buffer: hsv image, layer shading, layer shadow, blur and opacity, and
// leaves it in straight alpha.
#include "lib_vanu/vanulayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/qe_bitmapops.h"
#include "core/qe_blendmodes.h"
#include "core/qe_blendtables.h"
#include "core/qe_blit.h"
#include "core/qe_color.h"
#include "core/qe_composite.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_filters.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_round.h"
#include "core/qe_vector3.h"
#include "core/regularfile.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/keptstate.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const float kPi = 3.14159265f;
static const float kNoBlur = 1e-6f;
// Motion-blur counts come from files: at most this many earlier frames are drawn.
static const int kMaxMotionBlurFrames = 100;

static int
Clamp(int value, int lo, int hi)
{
	return value < lo ? lo : (value > hi ? hi : value);
}

// The document height in pixels; without a document the picture's own.
static int
FrameHeight(VanuDoc* doc, const QE_BitmapInfo* output)
{
	if (doc != nullptr)
		return doc->Height();
	return output != nullptr ? output->fHeight : 0;
}

float
VanuLayer::DepthOfFieldBlur(VanuDoc* doc)
{
	int type = LayerType();
	if (doc == nullptr || (type != LT_VECTOR && type != LT_IMAGE && type != LT_3D))
		return 0.0f;
	if (fCameraImmune || fDofImmune)
		return 0.0f;
	float focus = 0.0f;
	float range = 0.0f;
	float maxBlur = 0.0f;
	if (!doc->GetDepthOfField(focus, range, maxBlur))
		return 0.0f;
	QE_Matrix m;
	GetFullTransform(fFrame, m, nullptr);
	QE_Vector3 p(fOrigin.x, fOrigin.y, 0.0f);
	m.Transform(p);
	float d = (p - doc->fCameraTrack.value).Mag();
	float nearEdge = focus - range / 2.0f;
	float farEdge = focus + range / 2.0f;
	if (d < nearEdge)
		return maxBlur * (1.0f - d / nearEdge);
	if (d > farEdge) {
		float span = 5.0f * farEdge - farEdge;
		if (!(span > 0.0f))
			return maxBlur;	// a focus range reaching the eye: all beyond it is far
		return (std::min(d, 5.0f * farEdge) - farEdge) / span * maxBlur;
	}
	return 0.0f;
}

void
VanuLayer::CompositeBlended(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, int blendMode, bool accumulate)
{
	CompositeByBlendMode(blendMode, source, destination, x, y, accumulate, kUnderBlack);
}

namespace {

// What BeginRender sets aside while it draws the motion blur, and puts back.
// Each earlier frame is reached from the state of the current one, so nothing
// that keeps state is stepped by the pass, and the document goes on from the
// state it had: the dynamics of the current frame are neither stepped again
// nor lost to a pose from the channels. Layer scripts do run at those frames.
class MotionBlurPass {
public:
	MotionBlurPass(VanuLayer& layer, VanuDoc* doc, RenderSettings* settings)
		: fLayer(layer), fDoc(doc), fSettings(settings), fKept(*doc),
		fDepth(settings->fDepthRasterizer)
	{
		fSettings->fDepthRasterizer = nullptr;
		fLayer.fInMotionBlur = true;
	}

	~MotionBlurPass()
	{
		fKept.Resume();
		fLayer.fInMotionBlur = false;
		delete fSettings->fDepthRasterizer;	// made by a 3D layer during the pass
		fSettings->fDepthRasterizer = fDepth;
	}

	MotionBlurPass(const MotionBlurPass&) = delete;
	MotionBlurPass& operator=(const MotionBlurPass&) = delete;

	void SetEarlierFrame(int frame)
	{
		fKept.PutBack();
		fDoc->SetCurFrame(frame);
	}

private:
	VanuLayer& fLayer;
	VanuDoc* fDoc;
	RenderSettings* fSettings;
	KeptState fKept;
	QE_DepthRasterizer* fDepth;	// not owned; the job's, set aside
};

}	// namespace

// Draws one earlier frame w, to which the document is set, of the motion blur
// with the copy's opacity alpha (0..1) into the graphics' target.
static void
DrawMotionBlurCopy(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g, QE_Graphics* q,
	QE_BitmapInfo* output, QE_BitmapInfo* aux, QE_PixelBuffer* offscreen,
	RenderSettings* settings, int w, int radius, float alpha)
{
	bool own = layer.BeginRender(doc, q, output, aux, offscreen, settings);
	if (RenderFailed(settings))
		return;
	if (!own && offscreen->Allocate(g->Width(), g->Height(), 32) != QE_OK) {
		NoteRenderFailure(settings, "motion blur buffer", g->Width(), g->Height());
		return;
	}
	FillBitmap(offscreen->Bitmap(), rgb_color{0, 0, 0, 0});
	QE_BitmapInfo* target = offscreen->Bitmap();
	q->BeginDraw();
	q->Push();
	QE_Matrix parent;
	layer.GetParentTransform(w, parent, doc);
	q->ApplyMatrix(parent);
	q->ApplyMatrix(layer.fParticleMatrix);
	QE_Graphics* context = settings->fGraphics;
	settings->fGraphics = nullptr;
	int count = layer.CountRenderItems();
	for (int i = 0; i < count; i++)
		layer.RenderItem(doc, q, target, aux, i, settings);
	settings->fGraphics = context;
	q->Pop();
	q->EndDraw();
	if (RenderFailed(settings))
		return;
	QE_BitmapInfo* buffer = offscreen->Bitmap();
	if (own) {
		PsdWriter* psd = settings->fPsdWriter;
		settings->fPsdWriter = nullptr;
		layer.EndRender(doc, q, output, offscreen, aux, settings);
		settings->fPsdWriter = psd;
	} else {
		UnpremultiplyBitmap(buffer);
	}
	if (radius > 0)
		BoxBlurBitmap(buffer, radius);
	RemapBitmapAlpha(buffer, 0, 255, RoundToByte(alpha * 255.0f));
	bool larger = output->fWidth < buffer->fWidth || output->fHeight < buffer->fHeight;
	int at = larger ? -settings->fMargin : 0;
	VanuLayer::CompositeBlended(buffer, g->Bitmap(), at, at, layer.BlendingMode(), true);
}

// BeginRender step 2: the n earlier frames v - n·s .. v - s under the current
// one, the oldest with the end opacity and the newest with the start opacity.
static void
DrawMotionBlur(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* output,
	QE_BitmapInfo* aux, QE_PixelBuffer* offscreen, RenderSettings* settings, int h)
{
	std::unique_ptr<QE_Graphics> q(NewLayerGraphics());
	if (q == nullptr) {
		NoteRenderFailure(settings, "motion blur drawing target", 0, 0);
		return;
	}
	q->SetBitmap(g->Bitmap());
	q->SetViewMode(2);
	q->SetZoom(g->GetZoom());
	q->SetSmoothing(settings->fAntialias != 0);
	q->SetCurveStep(settings->fDraft != 0 ? 5.0f : 2.0f);
	int radius = RoundToInt(float(h) * layer.fMotionBlurRadius.value);
	int n = Clamp(RoundToInt(layer.fMotionBlurFrames.value), 0, kMaxMotionBlurFrames);
	int s = std::max(0, RoundToInt(layer.fMotionBlurSkip.value));
	float start = layer.fMotionBlurAlphaStart.value;
	float end = layer.fMotionBlurAlphaEnd.value;
	{
		MotionBlurPass pass(layer, doc, settings);
		int64_t v = layer.CurFrame();
		int64_t w = v - int64_t(n) * s;	// 64 bits: a large skip cannot overflow
		for (int i = 0; w < v && !RenderFailed(settings); w += s, i++) {
			if (w <= 0)
				continue;
			float alpha = n > 1 ? end + (start - end) * float(i) / float(n - 1) : start;
			pass.SetEarlierFrame(int(w));
			DrawMotionBlurCopy(layer, doc, g, q.get(), output, aux, offscreen, settings,
				int(w), radius, alpha);
		}
	}
	offscreen->Free();
}

// The hsv picture is a file the document names: only a regular file is read,
// and one that failed is not read again for every frame while it stays as it
// was. A failure leaves no hsv picture.
static void
LoadHsvRaster(const QE_Path& path, QE_PixelBuffer& raster, FailedFile& failure)
{
	if (failure.IsKnownFailure(path.CStr()))
		return;
	if (IsRegularFile(path.CStr()) && LoadImage(path, &raster, 0) == QE_OK
			&& raster.Depth() == 32) {
		failure.Forget();
		return;
	}
	raster.Free();
	failure.Remember(path.CStr());
	ReportUnusableFile(FILE_HSV_IMAGE, path.CStr());
}

bool
VanuLayer::BeginRender(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* output,
	QE_BitmapInfo* aux, QE_PixelBuffer* offscreen, RenderSettings* settings)
{
	if (g == nullptr || output == nullptr || offscreen == nullptr || settings == nullptr)
		return false;
	int h = FrameHeight(doc, output);
	if (settings->fLayerEffects != 0 && fMotionBlur.value && !fInMotionBlur && doc != nullptr)
		DrawMotionBlur(*this, doc, g, output, aux, offscreen, settings, h);

	float blur = fBlur.value + DepthOfFieldBlur(doc);
	float opacity = std::min(std::max(fAlpha.value * 255.0f, 0.0f), 255.0f);
	if (!fHsvImage.IsEmpty() && !fHsvRaster.IsValid())
		LoadHsvRaster(fHsvImage, fHsvRaster, fHsvFailure);
	if (settings->fLayerEffects == 0)
		return false;
	bool plain = blur <= kNoBlur && opacity >= 255.0f && !fLayerShadow.value
		&& !fLayerShading.value && !fHsvRaster.IsValid() && fBlendMode == BM_NORMAL
		&& LayerType() != LT_3D;
	if (plain)
		return false;
	if (offscreen->IsValid())
		return true;
	if (offscreen->Allocate(g->Width(), g->Height(), 32) != QE_OK) {
		// Drawn without its buffer the layer would come out wrong: the frame fails.
		NoteRenderFailure(settings, "layer buffer", g->Width(), g->Height());
		return false;
	}
	FillBitmap(offscreen->Bitmap(), rgb_color{0, 0, 0, 0});
	return true;
}

// EndRender step 4: the hsv picture, tiled from the top-left corner, shifts
// hue, saturation and lightness by each of its channels minus 128.
static void
ApplyHsvImage(const QE_BitmapInfo& picture, const QE_BitmapInfo& hsv)
{
	if (hsv.fWidth <= 0 || hsv.fHeight <= 0 || hsv.fBytesPerPixel != 4)
		return;
	for (int y = 0; y < picture.fHeight; y++) {
		uint8_t* row = RowAddress(picture, y);
		const uint8_t* hsvRow = RowAddress(hsv, y % hsv.fHeight);
		for (int x = 0; x < picture.fWidth; x++) {
			uint32_t pixel = LoadPixel32(row + 4 * x);
			uint32_t shift = LoadPixel32(hsvRow + 4 * (x % hsv.fWidth));
			uint8_t hue = 0;
			uint8_t saturation = 0;
			uint8_t lightness = 0;
			RGBToHSL(uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel), hue,
				saturation, lightness);
			hue = uint8_t(Clamp(hue + int((shift >> 16) & 0xFF) - 128, 0, 255));
			saturation = uint8_t(Clamp(saturation + int((shift >> 8) & 0xFF) - 128, 0, 255));
			lightness = uint8_t(Clamp(lightness + int(shift & 0xFF) - 128, 0, 255));
			uint8_t r = 0;
			uint8_t gr = 0;
			uint8_t b = 0;
			HSLToRGB(hue, saturation, lightness, r, gr, b);
			StorePixel32(row + 4 * x,
				(pixel & 0xFF000000u) | uint32_t(r) << 16 | uint32_t(gr) << 8 | b);
		}
	}
}

// The alpha of x grown (amount > 0, dilate) or shrunk (erode) by |amount|
// pixels through a temporary copy; nothing below half a pixel.
static void
GrowAlpha(const QE_BitmapInfo* x, float amount, RenderSettings* settings)
{
	if (std::fabs(amount) < 0.5f)
		return;
	LayerBufferScope scope(settings);	// the depth below the layer's: its sub-layers are done
	QE_PixelBuffer& temporary = scope.Buffer();
	if (temporary.Allocate(x->fWidth, x->fHeight, 32) != QE_OK) {
		NoteRenderFailure(settings, "effect buffer", x->fWidth, x->fHeight);
		return;
	}
	if (amount > 0.0f)
		DilateAlpha(x, temporary.Bitmap(), RoundToInt(amount));
	else
		ErodeAlpha(x, temporary.Bitmap(), RoundToInt(-amount));
	BlitBitmap(temporary.Bitmap(), x, 0, 0);
}

// A copy of p shifted by the angle's offset (y down in the picture) into x.
static void
ShiftedCopy(const QE_BitmapInfo* p, const QE_BitmapInfo* x, float angle, float offset)
{
	int dx = RoundToInt(std::cos(angle) * offset);
	int dy = RoundToInt(-std::sin(angle) * offset);
	FillBitmap(x, rgb_color{0, 0, 0, 0});
	BlitBitmap(p, x, dx, dy);
}

// EndRender step 5: the shading, shifted against the light, darkens p inside
// its shape and leaves p's alpha as it is. scale turns fractions of the frame
// height into pixels.
static void
ApplyShading(VanuLayer& layer, const QE_BitmapInfo* p, const QE_BitmapInfo* x, float scale,
	RenderSettings* settings)
{
	ShiftedCopy(p, x, layer.fShadingAngle.value + kPi, scale * layer.fShadingOffset.value);
	GrowAlpha(x, -scale * layer.fShadingContraction.value, settings);
	rgb_color color = layer.fShadingColor.value;
	TintBitmap(x, rgb_color{color.r, color.g, color.b, 255});
	float blur = scale * layer.fShadingBlur.value;
	if (blur >= 0.5f)
		BoxBlurAlpha(x, RoundToInt(blur));
	RemapBitmapAlpha(x, 255, 0, color.a);	// inverted and scaled by the colour's alpha
	CompositeBitmap(x, p, 0, 0, false);
}

// EndRender step 6: p laid over its own shadow.
static void
ApplyShadow(VanuLayer& layer, const QE_BitmapInfo* p, const QE_BitmapInfo* x, float scale,
	RenderSettings* settings)
{
	ShiftedCopy(p, x, layer.fShadowAngle.value, scale * layer.fShadowOffset.value);
	GrowAlpha(x, scale * layer.fShadowExpansion.value, settings);
	float blur = scale * layer.fShadowBlur.value;
	if (blur >= 0.5f)
		BoxBlurAlpha(x, RoundToInt(blur));
	rgb_color color = layer.fShadowColor.value;
	for (int y = 0; y < x->fHeight; y++) {
		uint8_t* row = RowAddress(*x, y);
		for (int i = 0; i < x->fWidth; i++) {
			uint32_t a = LoadPixel32(row + 4 * i) >> 24;
			StorePixel32(row + 4 * i, a << 24 | uint32_t(BlendProduct(int(a), color.r)) << 16
				| uint32_t(BlendProduct(int(a), color.g)) << 8 | BlendProduct(int(a), color.b));
		}
	}
	RemapBitmapAlpha(x, 0, 255, color.a);
	UnpremultiplyBitmap(p);
	CompositeBitmap(p, x, 0, 0, true);
	BlitBitmap(x, p, 0, 0);
}

static bool
IsUsableScratch(const QE_BitmapInfo* x, const QE_BitmapInfo* p)
{
	return x != nullptr && x->fData != nullptr && x->fBytesPerPixel == 4
		&& x->fWidth >= p->fWidth && x->fHeight >= p->fHeight;
}

void
VanuLayer::EndRender(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* output,
	QE_PixelBuffer* offscreen, QE_BitmapInfo* aux, RenderSettings* settings)
{
	if (g == nullptr || offscreen == nullptr || !offscreen->IsValid() || settings == nullptr
			|| RenderFailed(settings))
		return;
	const QE_BitmapInfo* p = offscreen->Bitmap();
	if (p->fBytesPerPixel != 4)
		return;
	// Without layer effects none of them applies, not even the opacity: a
	// buffer handed in only becomes straight alpha like every finished
	// layer's.
	if (settings->fLayerEffects == 0) {
		UnpremultiplyBitmap(p);
		return;
	}
	float h = float(FrameHeight(doc, output));
	if (h <= 0.0f)
		return;
	g->Push();
	QE_Matrix transform;
	GetLayerTransform(fFrame, transform, doc);
	g->ApplyMatrix(transform);
	float k = float(g->Height()) / h * (fScaleCompensation ? g->CurrentScale(false) : g->GetZoom());
	g->Pop();
	float scale = k * h;	// pixels per fraction of the frame height, for this layer
	float blurRadius = h * (k * fBlur.value + DepthOfFieldBlur(doc));
	int opacity = RoundToInt(std::min(std::max(fAlpha.value * 255.0f, 0.0f), 255.0f));

	if (fHsvRaster.IsValid())
		ApplyHsvImage(*p, *fHsvRaster.Bitmap());
	bool scratch = IsUsableScratch(aux, p);
	if (fLayerShading.value && scratch)
		ApplyShading(*this, p, aux, scale, settings);
	if (fLayerShadow.value && scratch)
		ApplyShadow(*this, p, aux, scale, settings);
	if (blurRadius > kNoBlur)
		BoxBlurBitmap(p, RoundToInt(blurRadius));
	UnpremultiplyBitmap(p);
	// A top-level layer of a PSD file keeps full alpha: its opacity goes into
	// the PSD layer record.
	if (opacity < 255 && (fParent != nullptr || settings->fPsdWriter == nullptr))
		RemapBitmapAlpha(p, 0, 255, opacity);
}
