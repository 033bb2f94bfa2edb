#include "render/imagelayerdrawing.h"

#include <cmath>
#include <cstdint>

#include "core/qe_bitmapops.h"
#include "core/qe_blit.h"
#include "core/qe_composite.h"
#include "core/qe_dither.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_point.h"
#include "core/qe_polygonrasterizer.h"
#include "core/qe_status.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "render/imagelayerswf.h"
#include "render/placeholderpicture.h"
#include "render/maskingfillmode.h"
#include "render/xgraphics.h"

// Display quality bits; a feature is on when the display flags and the
// layer's own flags both have it.
static const int kQualityImages = 0x10;
static const int kQualitySmoothImages = 0x20;
static const int kQualityAntialias = 0x100;

// Corners whose depths differ by no more than this lie in one plane facing the eye.
static const float kFlatDepth = 1e-6f;
// The parent-bone value of a layer whose every vertex follows the bones.
static const int kBoundPerVertex = -3;

namespace {

// One vertex of the picture's rectangle: layer coordinates and texture
// coordinates, (0, 0) at the picture's top left.
struct PictureVertex {
	float fX;
	float fY;
	float fU;
	float fV;
};

// The rectangle of the layer's shape about the layer's origin.
struct PictureRect {
	float fHalfWidth;
	float fHalfHeight;

	PictureVertex At(float u, float v) const
	{
		return PictureVertex{-fHalfWidth + 2.0f * fHalfWidth * u,
			fHalfHeight - 2.0f * fHalfHeight * v, u, v};
	}
};

// Moves vertices the way the parent's bones bend the layer: into the bone
// layer's coordinates, through the skeleton, and back.
class VertexBinding {
public:
	VertexBinding(ImageLayer& layer, VanuDoc* doc, bool active);
	void Move(PictureVertex& vertex) const;

private:
	M_Skeleton* fSkeleton = nullptr;	// not owned; null leaves vertices where they are
	QE_Matrix fTransform;
	QE_Matrix fInverse;
};

VertexBinding::VertexBinding(ImageLayer& layer, VanuDoc* doc, bool active)
{
	if (!active || layer.Parent() == nullptr)
		return;
	fSkeleton = layer.Parent()->Skeleton();
	layer.GetLayerTransform(layer.CurFrame(), fTransform, doc);
	fInverse = fTransform;
	fInverse.Invert();
}

void
VertexBinding::Move(PictureVertex& vertex) const
{
	if (fSkeleton == nullptr)
		return;
	QE_Vector3 p(vertex.fX, vertex.fY, 0.0f);
	fTransform.Transform(p);
	QE_Vector2 bent(p.x, p.y);
	fSkeleton->FlexiTransformPoint(bent);
	p.x = bent.x;
	p.y = bent.y;
	fInverse.Transform(p);
	vertex.fX = p.x;
	vertex.fY = p.y;
}

void
SetVertex(QE_RasterPolygon& polygon, int index, const PictureVertex& vertex)
{
	float* slots = polygon.fVertices[index];
	slots[RV_X] = vertex.fX;
	slots[RV_Y] = vertex.fY;
	slots[RV_U] = vertex.fU;
	slots[RV_V] = vertex.fV;
	slots[RV_SHADE] = 1.0f;
	slots[RV_W] = 1.0f;
}

// Hands the picture to draw as polygons of world points: one quad when flat,
// else cells x cells cells of two triangles each, the vertices moved by the
// binding. Each polygon is a fresh one, since drawing converts it in place.
template<typename Draw>
void
ForEachPolygon(const PictureRect& rect, bool flat, int cells, const VertexBinding& binding,
	int kind, Draw draw)
{
	QE_RasterPolygon polygon;
	polygon.fKind = uint8_t(kind);
	if (flat) {
		polygon.fCount = 4;
		SetVertex(polygon, 0, rect.At(0.0f, 0.0f));
		SetVertex(polygon, 1, rect.At(1.0f, 0.0f));
		SetVertex(polygon, 2, rect.At(1.0f, 1.0f));
		SetVertex(polygon, 3, rect.At(0.0f, 1.0f));
		draw(polygon);
		return;
	}
	float step = 1.0f / float(cells);
	for (int row = 0; row < cells; row++) {
		for (int column = 0; column < cells; column++) {
			float u0 = float(column) * step;
			float v0 = float(row) * step;
			float u1 = float(column + 1) * step;
			float v1 = float(row + 1) * step;
			PictureVertex corners[4] = {rect.At(u0, v0), rect.At(u1, v1), rect.At(u1, v0),
				rect.At(u0, v1)};
			for (PictureVertex& corner : corners)
				binding.Move(corner);
			// (u, v), (u', v'), (u', v') and (u, v), (u', v'), (u, v').
			const int triangles[2][3] = {{0, 1, 2}, {0, 1, 3}};
			for (const auto& triangle : triangles) {
				polygon = QE_RasterPolygon();
				polygon.fKind = uint8_t(kind);
				polygon.fCount = 3;
				for (int i = 0; i < 3; i++)
					SetVertex(polygon, i, corners[triangle[i]]);
				draw(polygon);
			}
		}
	}
}

// A 32-bit picture in another depth, with dithering; QE_OK or the status.
int
ConvertPicture(const QE_BitmapInfo& picture, QE_PixelBuffer& raster, int depth)
{
	int status = raster.Allocate(picture.fWidth, picture.fHeight, depth);
	if (status != QE_OK)
		return status;
	switch (depth) {
		case 32:
			status = BlitBitmap(&picture, raster.Bitmap(), 0, 0);
			break;
		case 8:
			status = DitherToPalette(&picture, raster.Bitmap(), true, nullptr);
			break;
		case 15:
			status = DitherTo555(&picture, raster.Bitmap(), true);
			break;
		case 16:
			status = DitherTo565(&picture, raster.Bitmap(), true);
			break;
		default:
			status = QE_BAD_ARGUMENT;
			break;
	}
	if (status != QE_OK)
		raster.Free();
	return status;
}

// Each k x k block averaged per channel into the top left of the same
// pixels, width x height of them. Block (x, y) lies at or after pixel (x, y)
// in memory order, so every block is read before its pixel is written.
void
AverageBlocks(const QE_BitmapInfo& buffer, int factor, int width, int height)
{
	int shift = factor == 4 ? 4 : 2;
	for (int y = 0; y < height; y++) {
		uint8_t* out = RowAddress(buffer, y);
		for (int x = 0; x < width; x++) {
			uint32_t sums[4] = {0, 0, 0, 0};
			for (int j = 0; j < factor; j++) {
				const uint8_t* in = RowAddress(buffer, y * factor + j) + ptrdiff_t(x) * factor * 4;
				for (int i = 0; i < factor; i++) {
					uint32_t word = LoadPixel32(in + 4 * i);
					sums[0] += word >> 24;
					sums[1] += (word >> 16) & 0xFF;
					sums[2] += (word >> 8) & 0xFF;
					sums[3] += word & 0xFF;
				}
			}
			StorePixel32(out + 4 * x, (sums[0] >> shift) << 24 | (sums[1] >> shift) << 16
				| (sums[2] >> shift) << 8 | (sums[3] >> shift));
		}
	}
}

}	// namespace

ImageLayerDrawing::ImageLayerDrawing(ImageLayer& layer, VanuDoc* doc, XGraphics* target,
	RenderSettings* settings)
	:
	fLayer(layer),
	fDoc(doc),
	fTarget(target),
	fSettings(settings)
{
}

int
ImageLayerDrawing::QualityFlags() const
{
	return DisplayQualityFlags(fSettings) & fLayer.QualityFlags();
}

int
ImageLayerDrawing::MovieFrameIndex() const
{
	int frame = fLayer.CurFrame();
	int start = fDoc != nullptr ? fDoc->StartFrame() : 0;
	int index = frame - start;
	// A movie starts playing when its layer is switched visible.
	AnimBool& visibility = fLayer.fVisibility;
	if (visibility.CountKeys() > 0) {
		int keyFrame = visibility.GetKeyWhen(visibility.GetClosestKeyID(frame));
		if (keyFrame > 0 && keyFrame <= frame && visibility.GetValue(keyFrame))
			index = frame - keyFrame;
	}
	return index < 0 ? 0 : index;
}

bool
ImageLayerDrawing::BindsVertices() const
{
	VanuLayer* parent = fLayer.Parent();
	if (parent == nullptr || !parent->IsBoneType()
			|| fLayer.LayerParentBone() != kBoundPerVertex)
		return false;
	if (fLayer.CurFrame() != 0)
		return true;
	// At frame 0 the bones are at rest, except while a bone tool previews them.
	return fDoc != nullptr
		&& (fDoc->fToolName == "QE_ManipulateBones" || fDoc->fToolName == "QE_OffsetBone");
}

bool
ImageLayerDrawing::DrawsFlat() const
{
	VanuLayer* parent = fLayer.Parent();
	if (parent != nullptr && parent->IsBoneType() && fLayer.LayerParentBone() == kBoundPerVertex)
		return false;
	if (fDoc != nullptr && !fDoc->Is3DAllowed())
		return true;
	if (fTarget == nullptr)
		return true;
	QE_Matrix current = fTarget->CurrentTransform();
	PictureRect rect{0.5f * fLayer.fShapeWidth, 0.5f * fLayer.fShapeHeight};
	const float corners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
	float firstDepth = 0.0f;
	for (int i = 0; i < 4; i++) {
		PictureVertex corner = rect.At(corners[i][0], corners[i][1]);
		QE_Vector3 p(corner.fX, corner.fY, 0.0f);
		current.Transform(p);
		if (i == 0)
			firstDepth = p.z;
		else if (!(std::fabs(p.z - firstDepth) <= kFlatDepth))
			return false;
	}
	return true;
}

int
ImageLayerDrawing::FillModeFromMasking()
{
	return LayerFillMode(fLayer, QualityFlags(), fTarget);
}

void
ImageLayerDrawing::PrepareRaster(int depth)
{
	QE_PixelBuffer& raster = fLayer.Raster();
	if (raster.IsValid() && raster.Depth() == depth)
		return;
	raster.Free();
	if (fLayer.OpenMovie()) {
		int width = fLayer.fMovie.Width();
		int height = fLayer.fMovie.Height();
		if (raster.Allocate(width, height, depth) == QE_OK)
			FillBitmap(raster.Bitmap(), rgb_color{0, 0, 0, 0});
		else if (width > 0 && height > 0)
			NoteRenderFailure(fSettings, "movie frame", width, height);
	} else if (depth == 32) {
		fLayer.LoadImage(&raster);
	} else {
		QE_PixelBuffer picture;
		if (fLayer.LoadImage(&picture) == QE_OK && picture.Depth() == 32
				&& ConvertPicture(*picture.Bitmap(), raster, depth) == QE_NO_MEMORY)
			NoteRenderFailure(fSettings, "picture", picture.Width(), picture.Height());
	}
	if (raster.IsValid())
		return;
	QE_Path source(fLayer.SourceImage());
	bool movie = source.MimeType().Left(6) == "video/";
	ReportUnusableFile(movie ? FILE_MOVIE : FILE_PICTURE, source.CStr());
	QE_PixelBuffer placeholder;
	int status = PaintPlaceholderPicture(placeholder);
	if (status == QE_OK)
		status = ConvertPicture(*placeholder.Bitmap(), raster, depth);
	if (status == QE_NO_MEMORY)
		NoteRenderFailure(fSettings, "placeholder picture", placeholder.Width(),
			placeholder.Height());
}

void
ImageLayerDrawing::DeriveShape()
{
	int height = 0;
	if (fDoc != nullptr && fDoc->Height() > 0)
		height = fDoc->Height();
	else if (fTarget != nullptr)
		height = fTarget->Height();
	fLayer.DeriveShape(height);
}

void
ImageLayerDrawing::UpdateMovieFrame()
{
	QE_PixelBuffer& raster = fLayer.Raster();
	// A raster of another size holds the placeholder of a movie it could not hold.
	if (!fLayer.fIsMovie || !raster.IsValid() || raster.Width() != fLayer.fMovie.Width()
			|| raster.Height() != fLayer.fMovie.Height())
		return;
	int index = MovieFrameIndex();
	if (index == fLayer.fLastMovieFrame)
		return;
	fLayer.fLastMovieFrame = index;
	fLayer.fMovie.GetFrame(index, raster.Bitmap());
	if (fLayer.fIsAvi && !fLayer.AviAlpha())
		SetBitmapAlpha(raster.Bitmap(), 255);
}

void
ImageLayerDrawing::Draw(int mode, VanuLayer* current)
{
	if (fTarget == nullptr || (mode == DRAW_ONION_CURRENT && current != &fLayer))
		return;
	// Without pixels there is no depth to read the picture in.
	if (fTarget->Bitmap()->fData == nullptr)
		return;
	if (fSettings != nullptr && fSettings->fSwfMovie != nullptr && !fLayer.IsFlat())
		return;
	fLayer.RunLayerScript();
	fTarget->Push();
	QE_Matrix transform;
	fLayer.GetLayerTransform(fLayer.CurFrame(), transform, fDoc);
	fTarget->ApplyMatrix(transform);
	PrepareRaster(fTarget->Bitmap()->fDepth);
	DeriveShape();

	switch (mode) {
		case 2:
		case 8:
		case 9:
			DrawEdges(mode);
			break;
		case 5: {
			// SWF output writes the layer into the target's movie, not into
			// its pixels.
			ImageLayerSWF swf(fLayer, fDoc, fTarget);
			swf.WriteSWF();
			break;
		}
		default:
			DrawPicture();
			break;
	}
	fTarget->Pop();
}

void
ImageLayerDrawing::DrawEdges(int mode)
{
	if (!fLayer.ShouldDrawCurves())
		return;
	XGraphics& g = *fTarget;
	bool smoothing = g.GetSmoothing();
	const VanuPrefs& prefs = VanuPreferences();
	float w = 0.5f * fLayer.fShapeWidth;
	float h = 0.5f * fLayer.fShapeHeight;
	g.SetSmoothing((QualityFlags() & kQualityAntialias) != 0);
	g.SetPenWidth(1);
	g.SetRGBColor(prefs.fColObj);
	g.DrawLine(-w, h, w, h);
	g.DrawLine(w, h, w, -h);
	g.DrawLine(w, -h, -w, -h);
	g.DrawLine(-w, -h, -w, h);
	if (mode == DRAW_OVERLAY) {
		g.SetSmoothing(true);
		g.SetRGBColor(prefs.fColInac);
		g.DrawOrigin(fLayer.Origin().x, fLayer.Origin().y);
	}
	g.SetSmoothing(smoothing);
}

void
ImageLayerDrawing::DrawPicture()
{
	XGraphics& g = *fTarget;
	g.SetFillMode(FillModeFromMasking());
	int flags = QualityFlags();
	QE_PixelBuffer& raster = fLayer.Raster();
	if (raster.IsValid() && (flags & (kQualityImages | kQualitySmoothImages)) != 0) {
		UpdateMovieFrame();
		if (!g.SetTexture(raster.Bitmap())) {
			NoteRenderFailure(fSettings, "picture texture", 0, 0);
			g.SetFillMode(FILL_PAINT);
			return;
		}
		int kind = (flags & kQualitySmoothImages) != 0 ? RK_TEXTURE_BILINEAR
			: RK_TEXTURE_TRANSPARENT;
		PictureRect rect{0.5f * fLayer.fShapeWidth, 0.5f * fLayer.fShapeHeight};
		VertexBinding binding(fLayer, fDoc, BindsVertices());
		ForEachPolygon(rect, DrawsFlat(), kEditorCells, binding, kind,
			[&g](QE_RasterPolygon& polygon) { g.DrawTexturedPolygon(&polygon, false); });
		g.SetTexture(nullptr);	// the raster may be freed before the next drawing
	}
	g.SetFillMode(FILL_PAINT);
}

int
ImageLayerDrawing::PrepareSuperSampling(const QE_BitmapInfo& target, QE_BitmapInfo* drawing)
{
	*drawing = target;
	if (fSettings == nullptr || !fSettings->fAntialias || target.fBytesPerPixel != 4
			|| fSettings->fSpareBuffer == nullptr)
		return 1;
	int factor = fSettings->fExtraSmooth ? 4 : 2;
	QE_PixelBuffer& spare = *fSettings->fSpareBuffer;
	if (spare.Allocate(factor * target.fWidth, factor * target.fHeight, 32) != QE_OK) {
		// Drawn without super-sampling the picture would differ: the frame fails.
		NoteRenderFailure(fSettings, "super-sampling buffer", factor * target.fWidth,
			factor * target.fHeight);
		return 1;
	}
	FillBitmap(spare.Bitmap(), rgb_color{0, 0, 0, 0});
	*drawing = *spare.Bitmap();
	return factor;
}

void
ImageLayerDrawing::RenderItem(QE_BitmapInfo* target)
{
	if (fTarget == nullptr || target == nullptr || target->fData == nullptr)
		return;
	XGraphics& g = *fTarget;
	g.Push();
	QE_Matrix transform;
	fLayer.GetLayerTransform(fLayer.CurFrame(), transform, fDoc);
	g.ApplyMatrix(transform);
	PrepareRaster(32);
	DeriveShape();
	int margin = 0;
	if ((g.Width() != target->fWidth || g.Height() != target->fHeight) && fSettings != nullptr)
		margin = fSettings->fMargin;
	QE_BitmapInfo drawing;
	int factor = PrepareSuperSampling(*target, &drawing);
	UpdateMovieFrame();

	QE_PixelBuffer placeholder;
	const QE_BitmapInfo* texture = fLayer.Raster().Bitmap();
	if (!fLayer.Raster().IsValid()) {
		if (PaintPlaceholderPicture(placeholder) != QE_OK) {
			NoteRenderFailure(fSettings, "placeholder picture", 0, 0);
			g.Pop();
			return;
		}
		texture = placeholder.Bitmap();
	}
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(drawing, nullptr);
	rasterizer.SetTexture(texture);
	if (!rasterizer.HasTexture()) {
		NoteRenderFailure(fSettings, "picture texture", 0, 0);
		g.Pop();
		return;
	}

	float halfWidth = 0.5f * float(drawing.fWidth);
	float halfHeight = 0.5f * float(drawing.fHeight);
	PictureRect rect{0.5f * fLayer.fShapeWidth, 0.5f * fLayer.fShapeHeight};
	VertexBinding binding(fLayer, fDoc, BindsVertices());
	ForEachPolygon(rect, DrawsFlat(), kRenderCells, binding, RK_TEXTURE_BILINEAR,
		[&](QE_RasterPolygon& polygon) {
			for (int i = 0; i < polygon.fCount; i++) {
				float* slots = polygon.fVertices[i];
				QE_Point pixel;
				if (!g.WorldToScreenScaled(QE_Vector2(slots[RV_X], slots[RV_Y]), pixel,
						-float(margin), -float(margin), float(factor)))
					return;	// a vertex behind the eye drops this polygon only
				slots[RV_X] = (float(pixel.x) - halfWidth) / halfHeight;
				slots[RV_Y] = (halfHeight - float(pixel.y)) / halfHeight;
			}
			rasterizer.DrawPolygonAlpha(&polygon);
		});
	g.Pop();
	if (factor == 1)
		return;

	AverageBlocks(drawing, factor, target->fWidth, target->fHeight);
	QE_BitmapInfo averaged = drawing;
	averaged.fWidth = target->fWidth;
	averaged.fHeight = target->fHeight;
	UnpremultiplyBitmap(&averaged);
	CompositeBitmap(&averaged, target, 0, 0, true);
}
