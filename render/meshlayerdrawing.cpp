#include "render/meshlayerdrawing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_composite.h"
#include "core/qe_compositerows.h"
#include "core/qe_imagecodec.h"
#include "core/qe_matrix.h"
#include "core/qe_paintedruns.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "core/qe_rect.h"
#include "core/qe_round.h"
#include "core/regularfile.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "render/effectpixels.h"
#include "render/maskingfillmode.h"
#include "render/meshlayerswf.h"
#include "render/xgraphics.h"

// Display quality bits; a feature is on when the display flags and the
// layer's own flags both have it.
static const int kQualityCurves = 0x2;
static const int kQualityFills = 0x4;
static const int kQualityOutlines = 0x8;
static const int kQualityTransparency = 0x80;
static const int kQualityAntialias = 0x100;
static const int kQualityBrushes = 0x200;

// Widths at or below this draw no outline.
static const float kNoWidth = 1e-6f;
// The seam cover: the lower of two filled shapes strokes the edges they share
// this wide before it is filled.
static const float kSeamWidth = 1.75f;
// The noisy copies of an outline each get a noise seed this far apart.
static const int kCopySeedStep = 7;
// The alpha of the highlighted shape in the editor.
static const int kHighlightAlpha = 64;
// The region around a shape's bounds that a render pass colours and composites.
static const int kMinRegionMargin = 4;
// The blurring effects reach this far beyond the shape.
static const int kBlurRegionMargin = 256;
// Seeds of the per-edge brush jitter: one block per shape index.
static const uint32_t kShapeSeedStride = 7919;

namespace {

// What a shape is painted with: the values of its own style and its two
// applied styles, each taken from the first of them that defines it.
struct ShapeLook {
	rgb_color fFill{0, 0, 0, 0};
	float fLineWidth = 0.0f;			// document heights; 0 without outline
	rgb_color fLine{0, 0, 0, 0};
	M_Style* fBrush = nullptr;			// the style whose brush draws the outline
	M_Style* fStyles[3] = {};			// first applied, second applied, own; may be null
};

bool
HasBrush(M_Style* style)
{
	if (style == nullptr)
		return false;
	style->ResolveBrush();
	return style->fBrushMask != nullptr && style->fBrushWork != nullptr
		&& style->fBrushMask->IsValid() && style->fBrushWork->IsValid();
}

void
LookOfShape(M_Shape& shape, ShapeLook& look)
{
	M_Style* own = &shape.fMyStyle;
	M_Style* first = shape.fFillStyle;
	M_Style* second = shape.fLineStyle;
	look.fStyles[0] = first;
	look.fStyles[1] = second;
	look.fStyles[2] = own;

	M_Style* source = own;
	if (!own->fDefineFillCol) {
		if (second != nullptr && second->fDefineFillCol)
			source = second;
		else if (first != nullptr && first->fDefineFillCol)
			source = first;
	}
	look.fFill = source->fFillCol.value;
	source = own;
	if (!own->fDefineLineWidth) {
		if (second != nullptr && second->fDefineLineWidth)
			source = second;
		else if (first != nullptr && first->fDefineLineWidth)
			source = first;
	}
	look.fLineWidth = shape.fHasOutline ? source->fLineWidth : 0.0f;
	source = own;
	if (!own->fDefineLineCol) {
		if (second != nullptr && second->fDefineLineCol)
			source = second;
		else if (first != nullptr && first->fDefineLineCol)
			source = first;
	}
	look.fLine = source->fLineCol.value;
	if (HasBrush(own))
		look.fBrush = own;
	else if (HasBrush(second))
		look.fBrush = second;
	else if (HasBrush(first))
		look.fBrush = first;
}

bool
HasOutline(const ShapeLook& look)
{
	return look.fLineWidth > kNoWidth;
}

// The effects of the three styles that apply to the shape: fill effects to a
// shape with fill, the line effect to a shape with outline. The answer tells
// whether any applies; blurring whether one of them blurs (Shaded, Soft Edge).
bool
ApplyingEffects(const M_Shape& shape, const ShapeLook& look, bool* blurring)
{
	bool any = false;
	bool blur = false;
	for (M_Style* style : look.fStyles) {
		if (style == nullptr)
			continue;
		for (int slot = 0; slot < M_Style::kEffectSlots; slot++) {
			ShapeEffect* effect = style->GetEffect(slot);
			if (effect == nullptr)
				continue;
			bool applies = slot < 2 ? shape.fHasFill : HasOutline(look);
			if (!applies)
				continue;
			any = true;
			int type = effect->EffectType();
			if (type == SHAPE_EFFECT_SHADED || type == SHAPE_EFFECT_SOFT_EDGE)
				blur = true;
		}
	}
	if (blurring != nullptr)
		*blurring = blur;
	return any;
}

// How far beyond the shape's bounds the applying effects need the raster
// they work on to reach, in pixels at the shape's scale.
int
EffectsReach(const M_Shape& shape, const ShapeLook& look, const VanuDoc* doc, float scale)
{
	int reach = 0;
	for (M_Style* style : look.fStyles) {
		if (style == nullptr)
			continue;
		for (int slot = 0; slot < M_Style::kEffectSlots; slot++) {
			ShapeEffect* effect = style->GetEffect(slot);
			bool applies = slot < 2 ? shape.fHasFill : HasOutline(look);
			if (effect != nullptr && applies)
				reach = std::max(reach, ShapeEffectReach(*effect, doc, scale));
		}
	}
	return reach;
}

uint8_t
AlphaByte(float alpha)
{
	int value = RoundToInt(alpha * 255.0f);
	if (value < 0)
		return 0;
	return uint8_t(value > 255 ? 255 : value);
}

// The curve of an edge when the edge's segment exists, else null.
M_Curve*
EdgeCurve(M_Mesh& mesh, const M_Shape& shape, int edge, int* segment)
{
	int curveID = -1;
	shape.GetEdge(edge, &curveID, segment);
	M_Curve* curve = mesh.CurveAt(curveID);
	if (curve == nullptr || *segment < 0 || *segment >= curve->GetNumSegments())
		return nullptr;
	return curve;
}

void
ControlPoints(const M_Curve& curve, int segment, QE_Vector2 points[4])
{
	curve.GetControlPoints(segment, &points[0], &points[1], &points[2], &points[3]);
}

void
AddShapeOutline(QE_Graphics& g, M_Mesh& mesh, const M_Shape& shape)
{
	g.BeginShape();
	for (int e = 0; e < shape.GetNumEdges(); e++) {
		int segment = 0;
		M_Curve* curve = EdgeCurve(mesh, shape, e, &segment);
		if (curve == nullptr || curve->IsSegmentDangling(segment))
			continue;
		QE_Vector2 points[4];
		ControlPoints(*curve, segment, points);
		g.AddCurve(points);
	}
	g.EndShape();
}

// While a bone tool is in use, points bound one by one follow their bones at
// frame 0 too. The positions are moved for one drawing call and put back when
// it ends.
class BonePreview {
public:
	BonePreview(MeshLayer& layer, VanuDoc* doc);
	~BonePreview();
	BonePreview(const BonePreview&) = delete;
	BonePreview& operator=(const BonePreview&) = delete;

private:
	MeshLayer& fLayer;
	bool fMoved = false;
};

BonePreview::BonePreview(MeshLayer& layer, VanuDoc* doc)
	:
	fLayer(layer)
{
	VanuLayer* parent = layer.Parent();
	if (layer.CurFrame() != 0 || parent == nullptr || !parent->IsBoneType()
			|| layer.LayerParentBone() != -1 || doc == nullptr
			|| !(doc->fToolName == "QE_ManipulateBones" || doc->fToolName == "QE_OffsetBone"))
		return;
	M_Skeleton* skeleton = parent->Skeleton();
	if (skeleton == nullptr)
		return;
	QE_Matrix transform;
	layer.GetLayerTransform(layer.CurFrame(), transform, nullptr);
	QE_Matrix inverse(transform);
	inverse.Invert();
	M_Mesh& mesh = layer.Mesh();
	for (int i = 0; i < mesh.GetNumPoints(); i++) {
		M_Point* point = mesh.PointAt(i);
		point->fTempPos = point->fPos;
		if (point->fParent >= 0) {
			transform.Transform(point->fPos);
			if (M_Bone* bone = skeleton->GetBone(point->fParent))
				bone->fPtMatrix.Transform(point->fPos);
			inverse.Transform(point->fPos);
		} else if (point->fParent == -2) {
			transform.Transform(point->fPos);
			skeleton->FlexiTransformPoint(point->fPos);
			inverse.Transform(point->fPos);
		}
	}
	fMoved = true;
}

BonePreview::~BonePreview()
{
	if (!fMoved)
		return;
	M_Mesh& mesh = fLayer.Mesh();
	for (int i = 0; i < mesh.GetNumPoints(); i++) {
		M_Point* point = mesh.PointAt(i);
		point->fPos = point->fTempPos;
	}
}

// The red channel of the image at path into an 8-bit raster of its size.
// Only regular files are opened: a path from a document must not make the
// render wait on a device or a pipe. A raster that cannot be allocated fails
// the frame of the settings.
bool
ReadTextureRaster(const QE_Path& path, QE_PixelBuffer& raster, RenderSettings* settings)
{
	if (!IsRegularFile(path.CStr()))
		return false;
	QE_PixelBuffer image;
	if (LoadImage(path, &image, 0) != QE_OK || image.Depth() != 32)
		return false;
	if (raster.Allocate(image.Width(), image.Height(), 8) != QE_OK) {
		NoteRenderFailure(settings, "texture", image.Width(), image.Height());
		return false;
	}
	const QE_BitmapInfo* from = image.Bitmap();
	const QE_BitmapInfo* to = raster.Bitmap();
	for (int y = 0; y < from->fHeight; y++) {
		const uint8_t* source = RowAddress(*from, y);
		uint8_t* target = RowAddress(*to, y);
		for (int x = 0; x < from->fWidth; x++)
			target[x] = uint8_t(LoadPixel32(source + 4 * x) >> 16);
	}
	return true;
}

// The texture raster, read on first use. A texture that does not read is
// reported once and not read again for every shape while it stays as it was.
bool
LoadTextureRaster(const QE_Path& path, QE_PixelBuffer& raster, FailedFile& failure,
	RenderSettings* settings)
{
	if (raster.IsValid())
		return true;
	if (failure.IsKnownFailure(path.CStr()))
		return false;
	if (ReadTextureRaster(path, raster, settings)) {
		failure.Forget();
		return true;
	}
	raster.Free();
	failure.Remember(path.CStr());
	ReportUnusableFile(FILE_TEXTURE, path.CStr());
	return false;
}

// How an outline is stroked: N noisy copies of every segment that is on, each
// band as wide as the widths at its end points, or stamped with a brush.
struct OutlineStroke {
	XGraphics* fTarget;
	MeshLayer* fLayer;
	int fShapeIndex;			// seeds the brush jitter per edge
	float fLineWidth;			// document heights, for points without a width
	float fScale;				// pixels per document height at the layer's scale
	float fDocHeight;
	int fPenWidth;
	int fNoiseAmplitude;
	int fNoiseScale;
	bool fReadWidths;			// the points' own widths
	int fFillMode;				// set before every segment; -1 leaves it
	M_Style* fBrush;			// null strokes bands
	QE_PixelBuffer* fBrushImage;
	RenderSettings* fSettings;	// told when the brush cannot be set up; may be null
};

void
StrokeOutline(const OutlineStroke& stroke, const M_Shape& shape)
{
	XGraphics& g = *stroke.fTarget;
	MeshLayer& layer = *stroke.fLayer;
	M_Mesh& mesh = layer.Mesh();
	int pen = stroke.fPenWidth < 1 ? 1 : stroke.fPenWidth;
	g.SetPenWidth(pen);
	int copies = layer.fNoisyLines && layer.fExtraLines > 0 ? layer.fExtraLines + 1 : 1;
	if (stroke.fBrush != nullptr && !g.SetTexture(stroke.fBrushImage->Bitmap())) {
		NoteRenderFailure(stroke.fSettings, "brush texture", 0, 0);
		return;
	}
	for (int k = 0; k < copies; k++) {
		int offset = kCopySeedStep * k;
		if (layer.fNoisyLines)
			g.SetLineNoise(stroke.fNoiseAmplitude, stroke.fNoiseScale,
				offset + (layer.fAnimatedNoise ? layer.CurFrame() : 0));
		for (int e = 0; e < shape.GetNumEdges(); e++) {
			int segment = 0;
			M_Curve* curve = EdgeCurve(mesh, shape, e, &segment);
			if (curve == nullptr || !curve->IsSegmentOn(segment))
				continue;
			QE_Vector2 points[4];
			ControlPoints(*curve, segment, points);
			float w0 = -1.0f;
			float w1 = -1.0f;
			if (stroke.fReadWidths)
				curve->GetSegmentWidths(segment, &w0, &w1);
			if (w0 < 0.0f)
				w0 = stroke.fLineWidth;
			if (w1 < 0.0f)
				w1 = stroke.fLineWidth;
			if (stroke.fFillMode >= 0)
				g.SetFillMode(stroke.fFillMode);
			g.SetPenWidth(pen);
			float startWidth;
			float endWidth;
			if (layer.HasScaleCompensation()) {
				float height = float(g.Height());
				startWidth = w0 * height * g.ScaleAt(false, points[0].x, points[0].y);
				endWidth = w1 * height * g.ScaleAt(false, points[3].x, points[3].y);
			} else {
				startWidth = w0 * stroke.fDocHeight * stroke.fScale;
				endWidth = w1 * stroke.fDocHeight * stroke.fScale;
			}
			if (stroke.fBrush != nullptr) {
				const M_Style& brush = *stroke.fBrush;
				if (brush.fBrushMinimizeRandomness) {
					SeedRandom(uint32_t(stroke.fShapeIndex + 1) * kShapeSeedStride
						+ uint32_t(e));
				}
				g.DrawBrushCurve(points, startWidth, endWidth, brush.fBrushAlign,
					brush.fBrushJitter, brush.fBrushSpacing);
			} else {
				g.StrokeThickCurve(points, startWidth, endWidth);
			}
		}
	}
	g.SetPenWidth(1);
	g.ClearLineNoise();
}

}	// namespace

MeshLayerDrawing::MeshLayerDrawing(MeshLayer& layer, VanuDoc* doc, XGraphics* target,
	RenderSettings* settings)
	:
	fLayer(layer),
	fDoc(doc),
	fTarget(target),
	fSettings(settings)
{
}

int
MeshLayerDrawing::QualityFlags() const
{
	return DisplayQualityFlags(fSettings) & fLayer.QualityFlags();
}

float
MeshLayerDrawing::DocumentHeight(XGraphics* target) const
{
	if (fDoc != nullptr && fDoc->Height() > 0)
		return float(fDoc->Height());
	return float(target->Height());
}

// Pixels per document height at the layer's scale.
float
MeshLayerDrawing::ShapeScale(XGraphics* target) const
{
	float factor = fLayer.HasScaleCompensation() ? target->CurrentScale(false)
		: target->GetZoom();
	return float(target->Height()) / DocumentHeight(target) * factor;
}

int
MeshLayerDrawing::FillModeFromMasking()
{
	return LayerFillMode(fLayer, QualityFlags(), fTarget);
}

void
MeshLayerDrawing::Draw(int mode, VanuLayer* current)
{
	if (fTarget == nullptr || (mode == DRAW_ONION_CURRENT && current != &fLayer))
		return;
	bool smoothing = fTarget->GetSmoothing();
	BonePreview preview(fLayer, fDoc);
	fLayer.RunLayerScript();
	fTarget->Push();
	QE_Matrix transform;
	fLayer.GetLayerTransform(fLayer.CurFrame(), transform, fDoc);
	fTarget->ApplyMatrix(transform);

	switch (mode) {
		case 4:
			DrawShapes(mode);
			break;
		case 5: {
			// SWF output writes the layer into the target's movie, not into
			// its pixels.
			MeshLayerSWF swf(fLayer, fDoc, fTarget, fSettings);
			swf.WriteSWF();
			break;
		}
		case 2:
		case 8:
			break;
		default:
			DrawShapes(mode);
			if (current == &fLayer) {
				M_Mesh& mesh = fLayer.Mesh();
				for (int i = 0; i < mesh.GetNumShapes(); i++) {
					if (mesh.ShapeAt(i)->fSelected) {
						DrawShape(i, mode, true);
						break;
					}
				}
			}
			break;
	}

	if (mode != DRAW_PLAIN && mode != DRAW_SWF) {
		bool curves = fLayer.ShouldDrawCurves();
		bool antialias = (QualityFlags() & kQualityAntialias) != 0;
		if (mode != DRAW_CURRENT) {
			if (curves || mode == DRAW_ONION) {
				fTarget->SetSmoothing(antialias);
				DrawCurves(mode);
			}
			bool parentCurrent = current != nullptr && current == fLayer.Parent()
				&& fLayer.CurFrame() == 0;
			if ((mode == DRAW_OVERLAY || parentCurrent) && curves) {
				fTarget->SetSmoothing(false);
				DrawPoints(mode);
			}
		}
		if (mode == DRAW_OVERLAY && curves) {
			fTarget->SetSmoothing(true);
			fTarget->SetRGBColor(VanuPreferences().fColInac);
			fTarget->DrawOrigin(fLayer.Origin().x, fLayer.Origin().y);
		}
	}
	fTarget->Pop();
	fTarget->SetSmoothing(smoothing);
}

void
MeshLayerDrawing::DrawShapes(int mode)
{
	fLayer.fFillMode = FillModeFromMasking();
	fTarget->SetFillMode(fLayer.fFillMode);
	for (int i = 0; i < fLayer.Mesh().GetNumShapes(); i++)
		DrawShape(i, mode, false);
	fTarget->SetFillMode(FILL_PAINT);
}

void
MeshLayerDrawing::DrawShape(int index, int mode, bool highlight)
{
	M_Mesh& mesh = fLayer.Mesh();
	M_Shape* shape = mesh.GetShape(index);	// reports an index outside the shapes
	if (shape == nullptr || fTarget == nullptr)
		return;
	XGraphics& g = *fTarget;
	int flags = QualityFlags();
	ShapeLook look;
	LookOfShape(*shape, look);
	bool hatched = shape->fSelected && mode == DRAW_CURRENT;
	QE_PixelBuffer* brush = nullptr;
	if ((flags & kQualityBrushes) != 0 && look.fBrush != nullptr && !hatched) {
		brush = look.fBrush->fBrushWork;
		rgb_color tint = look.fLine;
		tint.a = 255;
		TintBitmap(brush->Bitmap(), tint);
	}

	bool smoothing = g.GetSmoothing();
	g.SetSmoothing((flags & kQualityAntialias) != 0);
	float scale = ShapeScale(fTarget);
	float docHeight = DocumentHeight(fTarget);
	uint8_t layerAlpha = AlphaByte(fLayer.fAlpha.value);
	bool transparency = (flags & kQualityTransparency) != 0;
	int frame = fLayer.CurFrame();
	int fillMode = highlight ? FILL_PAINT : (hatched ? FILL_HATCH : fLayer.fFillMode);
	int noiseAmplitude = RoundToInt(scale * docHeight * fLayer.fNoiseAmp);
	int noiseScale = RoundToInt(scale * docHeight * fLayer.fNoiseScale);

	if ((flags & kQualityFills) != 0 && shape->fHasFill && look.fFill.a != 0) {
		if (fLayer.fNoisyShapes)
			g.SetLineNoise(noiseAmplitude, noiseScale, fLayer.fAnimatedNoise ? frame : 0);
		rgb_color color = look.fFill;
		color.a = transparency ? BlendProduct(layerAlpha, look.fFill.a) : 255;
		if (highlight)
			color.a = kHighlightAlpha;
		g.SetRGBColor(color);
		g.SetFillMode(fillMode);
		AddShapeOutline(g, mesh, *shape);
		g.ClearLineNoise();
	}

	if ((flags & kQualityOutlines) != 0 && HasOutline(look) && look.fLine.a != 0) {
		int base = RoundToInt(docHeight * look.fLineWidth);
		if (base < 1)
			base = 1;
		rgb_color color = look.fLine;
		color.a = transparency ? BlendProduct(layerAlpha, look.fLine.a) : 255;
		if (highlight)
			color.a = kHighlightAlpha;
		g.SetRGBColor(color);
		OutlineStroke stroke{fTarget, &fLayer, index, look.fLineWidth, scale, docHeight,
			RoundToInt(float(base) * scale), noiseAmplitude, noiseScale,
			fSettings == nullptr || fSettings->fVariableWidths != 0, fillMode,
			brush != nullptr ? look.fBrush : nullptr, brush, fSettings};
		StrokeOutline(stroke, *shape);
	}
	g.SetSmoothing(smoothing);
}

void
MeshLayerDrawing::DrawCurves(int mode)
{
	fTarget->SetPenWidth(1);
	const VanuPrefs& prefs = VanuPreferences();
	fTarget->SetRGBColor(mode == DRAW_OVERLAY ? prefs.fColObj : prefs.fColInac);
	M_Mesh& mesh = fLayer.Mesh();
	for (int c = 0; c < mesh.GetNumCurves(); c++) {
		M_Curve* curve = mesh.CurveAt(c);
		for (int s = 0; s < curve->GetNumSegments(); s++) {
			QE_Vector2 points[4];
			ControlPoints(*curve, s, points);
			fTarget->StrokeCurve(points);
		}
	}
}

void
MeshLayerDrawing::DrawPoints(int mode)
{
	if (mode == DRAW_ONION)
		return;
	const VanuPrefs& prefs = VanuPreferences();
	M_Mesh& mesh = fLayer.Mesh();
	for (int i = 0; i < mesh.GetNumPoints(); i++) {
		M_Point* point = mesh.PointAt(i);
		if (mode == DRAW_OVERLAY && point->fSelected) {
			fTarget->SetRGBColor(prefs.fColSel);
			fTarget->DrawFatMarker(point->fPos.x, point->fPos.y, 3.0f);
		} else {
			fTarget->SetRGBColor(mode == DRAW_OVERLAY ? prefs.fColObj : prefs.fColInac);
			fTarget->DrawMarker(point->fPos.x, point->fPos.y);
		}
	}
}

namespace {

// For every curve segment, the highest filled shape that has it as an edge.
// A layer's shapes are rendered as items 0, 1, 2 ... in turn, so the table is
// built at item 0 and then reused: asking every shape above for each edge
// made a layer of n shapes cost n² edge scans.
struct SeamTable {
	const M_Mesh* fMesh = nullptr;
	int fShapes = -1;
	int fCurves = -1;
	std::unordered_map<uint64_t, int> fTopFilled;
};

thread_local SeamTable sSeams;	// render workers each keep their own

uint64_t
SeamKey(int curveID, int segment)
{
	return (uint64_t(uint32_t(curveID)) << 32) | uint32_t(segment);
}

void
BuildSeamTable(const M_Mesh& mesh)
{
	sSeams.fMesh = &mesh;
	sSeams.fShapes = mesh.GetNumShapes();
	sSeams.fCurves = mesh.GetNumCurves();
	sSeams.fTopFilled.clear();
	for (int j = 0; j < sSeams.fShapes; j++) {
		const M_Shape* shape = mesh.ShapeAt(j);
		if (shape == nullptr || !shape->fHasFill)
			continue;
		for (int e = 0; e < shape->GetNumEdges(); e++) {
			int curveID = -1;
			int segment = 0;
			shape->GetEdge(e, &curveID, &segment);
			int& top = sSeams.fTopFilled[SeamKey(curveID, segment)];
			if (j > top)
				top = j;
		}
	}
}

// The strokes that hide the seam between this filled shape and the filled
// shapes above it: every edge they share, stroked in the current colour. With
// g null nothing is drawn; the answer tells whether there is any such edge.
bool
CoverSeams(XGraphics* g, M_Mesh& mesh, int index, const M_Shape& shape)
{
	int count = mesh.GetNumShapes();
	if (index >= count - 1)
		return false;
	bool any = false;
	if (sSeams.fMesh != &mesh || sSeams.fShapes != count
		|| sSeams.fCurves != mesh.GetNumCurves())
		BuildSeamTable(mesh);
	for (int e = 0; e < shape.GetNumEdges(); e++) {
		int segment = 0;
		M_Curve* curve = EdgeCurve(mesh, shape, e, &segment);
		if (curve == nullptr || curve->IsSegmentDangling(segment))
			continue;
		int curveID = -1;
		shape.GetEdge(e, &curveID, &segment);
		auto top = sSeams.fTopFilled.find(SeamKey(curveID, segment));
		if (top != sSeams.fTopFilled.end() && top->second > index) {
			if (g == nullptr)
				return true;
			QE_Vector2 points[4];
			ControlPoints(*curve, segment, points);
			g->StrokeThickCurve(points, kSeamWidth, kSeamWidth);
			any = true;
		}
	}
	return any;
}

// The end of a pass drawn through the work buffer: the coverage around the
// shape becomes the pass's colour, goes through the shape effects, the alpha
// of the colour and the layer's texture, and is composited onto the target.
struct PassFinish {
	XGraphics* fWork;			// the drawing target over the work buffer
	MeshLayer* fLayer;
	VanuDoc* fDoc;
	RenderSettings* fSettings;	// may be null
	float fScale;
	bool fEffects;
	bool fBlurring;
	int fEffectReach;			// pixels the effects need around the bounds
};

float
HoldCoordinate(float value)
{
	const float kLimit = 10000000.0f;
	if (!(value > -kLimit))
		return -kLimit;
	return value < kLimit ? value : kLimit;
}

// Whether the pass has an effect to run: RunShapeEffects' slots.
bool
HasPassEffect(const ShapeLook& look, bool fillPass)
{
	for (M_Style* style : look.fStyles) {
		if (style == nullptr)
			continue;
		int firstSlot = fillPass ? 0 : 2;
		int lastSlot = fillPass ? 1 : 2;
		for (int slot = firstSlot; slot <= lastSlot; slot++) {
			if (style->GetEffect(slot) != nullptr)
				return true;
		}
	}
	return false;
}

// The fill effects in the fill pass, the line effect in the outline pass, of
// the first applied, second applied and own style in turn.
void
RunShapeEffects(const PassFinish& finish, const ShapeLook& look, bool fillPass,
	const QE_BitmapInfo& region, const QE_Rect& bounds, const QE_BitmapInfo* pass)
{
	if (pass == nullptr || pass->fData == nullptr || pass->fBytesPerPixel != 4
			|| pass->fWidth < region.fWidth || pass->fHeight < region.fHeight)
		return;	// no scratch room for the effects
	QE_BitmapInfo scratch = *pass;
	scratch.fWidth = region.fWidth;
	scratch.fHeight = region.fHeight;
	for (M_Style* style : look.fStyles) {
		if (style == nullptr)
			continue;
		int firstSlot = fillPass ? 0 : 2;
		int lastSlot = fillPass ? 1 : 2;
		for (int slot = firstSlot; slot <= lastSlot; slot++) {
			if (ShapeEffect* effect = style->GetEffect(slot))
				effect->Render(&region, &bounds, &scratch, finish.fDoc, finish.fScale);
		}
	}
}

// How far around the drawn bounds a pass colours and composites.
int
PassMargin(const PassFinish& finish)
{
	int margin = kMinRegionMargin;
	if (finish.fEffects && finish.fSettings != nullptr) {
		margin = finish.fSettings->fMargin;
		if (finish.fBlurring && margin < kBlurRegionMargin)
			margin = kBlurRegionMargin;
		if (margin < finish.fEffectReach)
			margin = finish.fEffectReach;
		if (margin < kMinRegionMargin)
			margin = kMinRegionMargin;
	}
	return margin;
}

// The drawn bounds of the pass widened by margin and held inside the target;
// false when the pass drew nothing or nothing of it lies on the target.
bool
PassArea(const XGraphics& g, int margin, QE_Rect* area)
{
	float minX, minY, maxX, maxY;
	g.GetBounds(minX, minY, maxX, maxY);
	if (!(minX <= maxX && minY <= maxY))
		return false;	// the pass drew nothing
	minX = HoldCoordinate(minX);
	minY = HoldCoordinate(minY);
	maxX = HoldCoordinate(maxX);
	maxY = HoldCoordinate(maxY);
	area->Set(int(minX - float(margin)), int(minY - float(margin)),
		int(maxX + float(margin)), int(maxY + float(margin)));
	if (area->left < 0)
		area->left = 0;
	if (area->top < 0)
		area->top = 0;
	if (area->right > g.Width() - 1)
		area->right = g.Width() - 1;
	if (area->bottom > g.Height() - 1)
		area->bottom = g.Height() - 1;
	return area->left <= area->right && area->top <= area->bottom;
}

// A pass draws a coverage mask into a work buffer of opaque black. Clearing
// the whole buffer before every pass made each shape cost a frame, so the
// buffer is kept opaque black between the passes of a layer and only the part
// that the last pass drew or coloured is cleared again. The record is per
// thread, like the seams, and holds only for the next pass of the same layer
// over the same buffer; anything else starts from a whole clear.
struct CleanWork {
	const uint8_t* fData = nullptr;	// the buffer the record describes
	int fWidth = 0;
	int fHeight = 0;
	int fRowBytes = 0;
	const MeshLayer* fLayer = nullptr;
	int fNextIndex = -1;			// the shape index whose pass may rely on it
	bool fValid = false;
	bool fAnyDirty = false;
	QE_Rect fDirty;					// pixels that may differ from opaque black
};

thread_local CleanWork sClean;
// The pixels of the work buffer the current pass painted.
thread_local QE_PaintedRuns tPainted;

bool
FullFramePasses(const RenderSettings* settings)
{
	return settings != nullptr && settings->fFullFramePasses != 0;
}

// Pixels a pass may touch beyond its tracked bounds: the anti-aliased edge,
// the pen's rounding and hairlines held onto the border.
const int kDirtyGuard = 8;

bool
CleanRecordFits(const XGraphics& g, const MeshLayer& layer, int index)
{
	const QE_BitmapInfo& buffer = *g.Bitmap();
	return sClean.fValid && sClean.fData == buffer.fData && sClean.fWidth == buffer.fWidth
		&& sClean.fHeight == buffer.fHeight && sClean.fRowBytes == buffer.fRowBytes
		&& sClean.fLayer == &layer && sClean.fNextIndex == index;
}

// The work buffer made opaque black before a pass: only the dirty part when
// the record says the rest already is.
void
ClearWork(XGraphics& g, const MeshLayer& layer, int index, bool fullFrame)
{
	if (!fullFrame && CleanRecordFits(g, layer, index)) {
		QE_BitmapInfo dirty;
		if (sClean.fAnyDirty && g.GetSubBitmap(&dirty, sClean.fDirty) == QE_OK)
			FillBitmap(&dirty, rgb_color{0, 0, 0, 255});
	} else {
		g.Clear(0, 0, 0, 255);
	}
	sClean.fValid = false;	// until the pass has told what it touched
}

// After a pass: what it may have touched, when its bounds can be trusted to
// hold every pixel it drew (within the guard). reach is how far the pass
// coloured around them.
void
NoteDirty(const XGraphics& g, const MeshLayer& layer, int index, bool bounded, int reach)
{
	if (!bounded)
		return;	// the next pass clears the whole buffer
	const QE_BitmapInfo& buffer = *g.Bitmap();
	sClean.fData = buffer.fData;
	sClean.fWidth = buffer.fWidth;
	sClean.fHeight = buffer.fHeight;
	sClean.fRowBytes = buffer.fRowBytes;
	sClean.fLayer = &layer;
	sClean.fNextIndex = index;
	sClean.fAnyDirty = reach >= 0
		&& PassArea(g, reach > kDirtyGuard ? reach : kDirtyGuard, &sClean.fDirty);
	sClean.fValid = true;
}

// count mask pixels into colour words: the red of the mask, through levels
// when there are any, becomes the alpha of rgb.
void
ColorRow(const uint8_t* mask, uint32_t* out, int count, uint32_t rgb, const uint32_t* levels)
{
	int x = 0;
	if (levels != nullptr) {
		for (; x < count; x++, mask += 4)
			out[x] = (levels[(LoadPixel32(mask) >> 16) & 0xFF] & 0xFF000000u) | rgb;
		return;
	}
#if defined(__SSE2__)
	const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
	const __m128i colour = _mm_set1_epi32(int(rgb));
	for (; x + 4 <= count; x += 4, mask += 16) {
		__m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask));
		words = _mm_or_si128(_mm_and_si128(_mm_slli_epi32(words, 8), alpha), colour);
		_mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), words);
	}
#endif
	for (; x < count; x++, mask += 4)
		out[x] = ((LoadPixel32(mask) << 8) & 0xFF000000u) | rgb;
}

// The work buffer's pixels the pass left as they were cleared.
const uint32_t kUnmarked = 0xFF000000u;

// A bit for each byte of the four pixels of line from x that holds an
// unmarked pixel's byte: 0xFFFF when none of the four is marked.
int
UnmarkedBytes(const uint8_t* line, int x)
{
#if defined(__SSE2__)
	const __m128i clean = _mm_set1_epi32(int(kUnmarked));
	__m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + ptrdiff_t(x) * 4));
	return _mm_movemask_epi8(_mm_cmpeq_epi32(words, clean));
#else
	int mask = 0;
	for (int i = 0; i < 4; i++) {
		if (LoadPixel32(line + ptrdiff_t(x + i) * 4) == kUnmarked)
			mask |= 0xF << (4 * i);
	}
	return mask;
#endif
}

// The first pixel of line from x on that the pass marked; count when none is.
int
NextMarked(const uint8_t* line, int x, int count)
{
	for (; x + 4 <= count; x += 4) {
		int same = UnmarkedBytes(line, x);
		if (same != 0xFFFF)
			return x + __builtin_ctz(~same & 0xFFFF) / 4;
	}
	for (; x < count; x++) {
		if (LoadPixel32(line + ptrdiff_t(x) * 4) != kUnmarked)
			return x;
	}
	return count;
}

// Where the run of marked pixels from x ends: at the first group of four
// unmarked pixels, counted in fours from x, or at count. The few unmarked
// pixels a run may hold are composited without effect.
int
MarkedRunEnd(const uint8_t* line, int x, int count)
{
	for (; x + 4 <= count; x += 4) {
		if (UnmarkedBytes(line, x) == 0xFFFF)
			return x;
	}
	return count;
}

void
FillOpaqueBlack(uint8_t* pixels, int count)
{
	int x = 0;
#if defined(__SSE2__)
	const __m128i black = _mm_set1_epi32(int(0xFF000000u));
	for (; x + 4 <= count; x += 4, pixels += 16)
		_mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), black);
#endif
	for (; x < count; x++, pixels += 4)
		StorePixel32(pixels, 0xFF000000u);
}

// How a pass's mask pixels become colour on the target.
struct RunColour {
	uint32_t fRgb;
	const uint32_t* fLevels;	// null for an opaque colour
	QE_BitmapInfo* fTarget;
	int fShift;					// from the work buffer's pixels to the target's
};

// count mask pixels from (x, y) of the work buffer, coloured and composited
// (accumulating) onto the target a piece at a time, as CompositeBitmap would
// lay a row of their colours: held inside the target, nothing on a target of
// other pixels.
void
CompositeMaskRun(const RunColour& colour, const uint8_t* mask, int x, int y, int count)
{
	const QE_BitmapInfo& target = *colour.fTarget;
	int targetX = x - colour.fShift;
	int targetY = y - colour.fShift;
	if (target.fData == nullptr || target.fBytesPerPixel != 4 || targetY < 0
			|| targetY >= target.fHeight)
		return;
	if (targetX < 0) {
		mask -= ptrdiff_t(targetX) * 4;
		count += targetX;
		targetX = 0;
	}
	if (count > target.fWidth - targetX)
		count = target.fWidth - targetX;
	uint8_t* to = RowAddress(target, targetY) + ptrdiff_t(targetX) * 4;
	const int kPiece = 256;
	uint32_t words[kPiece];
	while (count > 0) {
		int piece = count < kPiece ? count : kPiece;
		ColorRow(mask, words, piece, colour.fRgb, colour.fLevels);
		CompositeRowVector(reinterpret_cast<const uint8_t*>(words), to, piece, false, true);
		mask += ptrdiff_t(piece) * 4;
		to += ptrdiff_t(piece) * 4;
		count -= piece;
	}
}

// A plain pass's mask over the work buffer: what is composited lies in fArea,
// what is cleared in fReach (both in the buffer's pixels).
struct MaskRuns {
	const XGraphics* fWork;
	QE_Rect fArea;
	QE_Rect fReach;
	RunColour fColour;
};

// Pixels start to end - 1 of the buffer's row y: their part inside the area
// composited, all of them cleared. An unmarked pixel among them is opaque
// black already, and its colour has no alpha, so it changes nothing.
void
FinishMaskRun(const MaskRuns& runs, uint8_t* line, int y, int start, int end)
{
	int from = std::max(start, int(runs.fArea.left));
	int to = std::min(end, int(runs.fArea.right) + 1);
	if (y >= runs.fArea.top && y <= runs.fArea.bottom && from < to)
		CompositeMaskRun(runs.fColour, line + ptrdiff_t(from) * 4, from, y, to - from);
	FillOpaqueBlack(line + ptrdiff_t(start) * 4, end - start);
}

// The marked pixels found by searching every row of the reach; false when its
// pixels cannot be had.
bool
FinishMarkedRuns(const MaskRuns& runs)
{
	const QE_BitmapInfo& buffer = *runs.fWork->Bitmap();
	const QE_Rect& reach = runs.fReach;
	const int end = reach.right + 1;
	if (buffer.fData == nullptr || buffer.fBytesPerPixel != 4)
		return false;
	for (int y = reach.top; y <= reach.bottom; y++) {
		uint8_t* line = RowAddress(buffer, y);
		for (int x = NextMarked(line, reach.left, end); x < end;) {
			int runEnd = MarkedRunEnd(line, x, end);
			FinishMaskRun(runs, line, y, x, runEnd);
			x = NextMarked(line, runEnd, end);
		}
	}
	return true;
}

// The pixels the fills said they painted: the same pixels and more, without
// the search. Runs beyond the reach are cleared too.
bool
FinishPaintedRuns(const MaskRuns& runs, const QE_PaintedRuns& painted)
{
	const QE_BitmapInfo& buffer = *runs.fWork->Bitmap();
	if (buffer.fData == nullptr || buffer.fBytesPerPixel != 4)
		return false;
	int first = std::max(painted.FirstRow(), 0);
	int last = std::min(painted.LastRow(), buffer.fHeight - 1);
	for (int y = first; y <= last; y++) {
		uint8_t* line = RowAddress(buffer, y);
		int count = 0;
		const QE_PaintedRuns::Run* row = painted.RowRuns(y, &count);
		for (int i = 0; i < count; i++) {
			int start = std::max(row[i].fStart, 0);
			int end = std::min(row[i].fEnd, buffer.fWidth);
			if (start < end)
				FinishMaskRun(runs, line, y, start, end);
		}
	}
	return true;
}

// How far the work buffer's pixels lie from the target's: its margin, unless
// the target is as large as the buffer (a layer's own buffer).
int
TargetShift(const PassFinish& finish, const QE_BitmapInfo& target)
{
	const XGraphics& g = *finish.fWork;
	if (g.Width() == target.fWidth && g.Height() == target.fHeight)
		return 0;
	return finish.fSettings != nullptr ? finish.fSettings->fMargin : 0;
}

// Coverage into colour: the red of the mask becomes the alpha, which the
// colour's own alpha then scales (the levels of RemapBitmapAlpha), as the top
// bytes of words.
void
CoverageLevels(uint8_t alpha, uint32_t levels[256])
{
	for (uint32_t i = 0; i < 256; i++)
		levels[i] = i << 24;
	if (alpha < 255) {
		QE_BitmapInfo table{reinterpret_cast<uint8_t*>(levels), 256, 1, 32, 4, 256 * 4};
		RemapBitmapAlpha(&table, 0, 255, alpha);
	}
}

// Whether the fill pass can be laid over the target straight from the
// rasterizer's coverage (QE_CoverageComposite) with the bytes the work buffer
// would give: one anti-aliased fill whose coverage is only coloured, with no
// seam or gap strokes drawn beside it, held inside the bounds it tracks.
bool
FillsByCoverage(const PassFinish& finish, const ShapeLook& look, int index,
	const M_Shape& shape, bool bounded, const QE_BitmapInfo* target)
{
	const MeshLayer& layer = *finish.fLayer;
	if (FullFramePasses(finish.fSettings) || !bounded || target == nullptr
			|| target->fData == nullptr || target->fBytesPerPixel != 4
			|| !finish.fWork->GetAntialiasedFill() || layer.fGapFilling)
		return false;
	if (finish.fEffects && (HasPassEffect(look, true) || !layer.fFillTexturePath.IsEmpty()))
		return false;
	return !CoverSeams(nullptr, finish.fLayer->Mesh(), index, shape);
}

// The pass's colour composited onto the target; the answer is how far
// around the drawn bounds the work buffer may still differ from opaque
// black, -1 when it is clean. bounded tells that the bounds hold every drawn
// pixel within kDirtyGuard.
int
FinishPass(const PassFinish& finish, const ShapeLook& look, bool fillPass, bool bounded,
	rgb_color color, QE_BitmapInfo* target, QE_BitmapInfo* pass, const QE_PaintedRuns* painted)
{
	XGraphics& g = *finish.fWork;
	MeshLayer& layer = *finish.fLayer;
	const QE_Path& texturePath = fillPass ? layer.fFillTexturePath : layer.fLineTexturePath;
	// Without an effect or texture a pixel the pass did not cover stays
	// transparent and its composite changes nothing, so the region needs to
	// reach only as far as the drawing can, not as far as the effects would.
	// The whole-buffer reference takes the long way with every pass.
	bool plain = !FullFramePasses(finish.fSettings)
		&& (!finish.fEffects || (!HasPassEffect(look, fillPass) && texturePath.IsEmpty()));
	int margin = PassMargin(finish);
	if (plain && bounded && margin > kDirtyGuard)
		margin = kDirtyGuard;
	float minX, minY, maxX, maxY;
	g.GetBounds(minX, minY, maxX, maxY);
	minX = HoldCoordinate(minX);
	minY = HoldCoordinate(minY);
	maxX = HoldCoordinate(maxX);
	maxY = HoldCoordinate(maxY);
	QE_Rect area;
	if (!PassArea(g, margin, &area))
		return margin;
	QE_BitmapInfo region;
	if (g.GetSubBitmap(&region, area) != QE_OK || region.fBytesPerPixel != 4)
		return margin;
	int shift = TargetShift(finish, *target);
	uint32_t rgb = uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
	uint32_t levels[256];
	CoverageLevels(plain ? color.a : 255, levels);
	if (plain && bounded) {
		// Row by row: the colour of what the pass marked composited, and the
		// work buffer's row cleared at once, as far as the drawing can reach;
		// the next pass then finds the buffer clean.
		QE_Rect reach;
		if (!PassArea(g, margin > kDirtyGuard ? margin : kDirtyGuard, &reach))
			return margin;
		MaskRuns runs{&g, area, reach, {rgb, color.a == 255 ? nullptr : levels, target, shift}};
		bool done = painted != nullptr && painted->IsComplete()
			? FinishPaintedRuns(runs, *painted) : FinishMarkedRuns(runs);
		return done ? -1 : margin;
	}
	for (int y = 0; y < region.fHeight; y++) {
		uint8_t* pixel = RowAddress(region, y);
		for (int x = 0; x < region.fWidth; x++, pixel += 4) {
			uint32_t coverage = (LoadPixel32(pixel) >> 16) & 0xFF;
			StorePixel32(pixel, (levels[coverage] & 0xFF000000u) | rgb);
		}
		if (plain) {
			// Nothing else works on the whole region: each row is composited
			// while it is at hand.
			QE_BitmapInfo row = region;
			row.fData = RowAddress(region, y);
			row.fHeight = 1;
			CompositeBitmap(&row, target, area.left - shift, area.top - shift + y, true);
		}
	}
	if (plain)
		return margin;
	if (finish.fEffects) {
		QE_Rect bounds(int(minX - 1.0f) - area.left, int(minY - 1.0f) - area.top,
			int(maxX + 1.0f) - area.left, int(maxY + 1.0f) - area.top);
		RunShapeEffects(finish, look, fillPass, region, bounds, pass);
	}
	if (color.a < 255)
		RemapBitmapAlpha(&region, 0, 255, color.a);
	if (finish.fEffects) {
		QE_PixelBuffer& raster = fillPass ? layer.fFillTexture : layer.fLineTexture;
		FailedFile& failure = fillPass ? layer.fFillTextureFailure : layer.fLineTextureFailure;
		if (!texturePath.IsEmpty()
				&& LoadTextureRaster(texturePath, raster, failure, finish.fSettings)) {
			int yOffset = NextRandom() % region.fHeight;
			int xOffset = NextRandom() % region.fWidth;
			TileAlphaMask(raster.Bitmap(), &region, xOffset, yOffset);
		}
	}
	CompositeBitmap(&region, target, area.left - shift, area.top - shift, true);
	return margin;
}

}	// namespace

void
MeshLayerDrawing::RenderItem(QE_BitmapInfo* target, QE_BitmapInfo* pass, int index)
{
	BonePreview preview(fLayer, fDoc);
	M_Mesh& mesh = fLayer.Mesh();
	if (index == 0)
		sSeams.fMesh = nullptr;	// a new pass over the layer: the seams are looked up afresh
	M_Shape* shape = mesh.GetShape(index);	// reports an index outside the shapes
	if (shape == nullptr || fTarget == nullptr)
		return;
	ShapeLook look;
	LookOfShape(*shape, look);
	bool effects = fSettings != nullptr && fSettings->fShapeEffects != 0;
	bool blurring = false;
	bool applying = ApplyingEffects(*shape, look, &blurring);
	bool outline = HasOutline(look);

	// Opaque shapes without brush, texture or effect go straight into the output.
	XGraphics* direct = fSettings != nullptr
		? static_cast<XGraphics*>(fSettings->fGraphics) : nullptr;
	bool straight = direct != nullptr
		&& (!shape->fHasFill || look.fFill.a == 255)
		&& (!outline || (look.fLine.a == 255 && look.fBrush == nullptr))
		&& fLayer.fFillTexturePath.IsEmpty() && fLayer.fLineTexturePath.IsEmpty()
		&& !(effects && applying);
	XGraphics& g = straight ? *direct : *fTarget;
	if (!straight && target == nullptr)
		return;	// without a pass buffer only the effects are left out

	g.SetStrokeFillEdges(fLayer.fGapFilling);
	g.Push();
	QE_Matrix transform;
	fLayer.GetLayerTransform(fLayer.CurFrame(), transform, fDoc);
	g.ApplyMatrix(transform);
	float scale = ShapeScale(&g);
	float docHeight = DocumentHeight(&g);
	int frame = fLayer.CurFrame();
	int noiseAmplitude = RoundToInt(scale * docHeight * fLayer.fNoiseAmp);
	int noiseScale = RoundToInt(scale * docHeight * fLayer.fNoiseScale);

	int passes = shape->fHasFill ? (outline ? 2 : 1) : (outline ? 1 : 0);
	int reach = effects && applying ? EffectsReach(*shape, look, fDoc, scale) : 0;
	// The tracked bounds hold every drawn pixel, give or take the guard, for
	// plain fills and bands under a transform that keeps every point in front
	// of the eye. Noise and brushes stray further; they clear the whole buffer.
	const QE_Matrix& m = g.CurrentTransform();
	bool bounded = m.m[3] == 0.0f && m.m[7] == 0.0f && m.m[15] > 0.0f
		&& !fLayer.fNoisyShapes && !fLayer.fNoisyLines
		&& !(effects && look.fBrush != nullptr);
	PassFinish finish{fTarget, &fLayer, fDoc, fSettings, scale, effects, blurring, reach};
	for (int p = 0; p < passes; p++) {
		// Pass 0 of a shape with fill is its fill; any other pass its outline.
		bool fillPass = shape->fHasFill && p == 0;
		rgb_color color = fillPass ? look.fFill : look.fLine;
		// The next pass is this shape's outline, or the next shape's fill.
		int next = p + 1 < passes ? index : index + 1;
		bool byCoverage = !straight && fillPass
			&& FillsByCoverage(finish, look, index, *shape, bounded, target);
		uint32_t levels[256];
		uint8_t alphas[256];
		QE_CoverageComposite composite;
		if (straight) {
			g.SetRGBColor(color);
		} else if (byCoverage) {
			// The work buffer stays as it is; its record holds for the next pass.
			CoverageLevels(color.a, levels);
			for (int i = 0; i < 256; i++)
				alphas[i] = uint8_t(levels[i] >> 24);
			composite.fDestination = target;
			composite.fOffset = TargetShift(finish, *target);
			composite.fColor = uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
			composite.fAlphaOf = alphas;
			g.SetCoverageComposite(&composite);
			if (CleanRecordFits(g, fLayer, index))
				sClean.fNextIndex = next;
		} else {
			// A coverage mask: white on opaque black, coloured afterwards
			// where the fills say they painted.
			ClearWork(g, fLayer, index, FullFramePasses(fSettings));
			g.SetColor(255, 255, 255, 255);
			tPainted.Reset(g.Height());
			g.SetPaintedRuns(&tPainted);
		}
		g.SetFillMode(FILL_PAINT);
		g.SetTrackBounds(true);
		g.ResetBounds();

		if (fillPass) {
			if (fLayer.fNoisyShapes)
				g.SetLineNoise(noiseAmplitude, noiseScale, fLayer.fAnimatedNoise ? frame : 0);
			CoverSeams(&g, mesh, index, *shape);
			AddShapeOutline(g, mesh, *shape);
			g.ClearLineNoise();
		} else {
			int base = RoundToInt(docHeight * look.fLineWidth);
			if (base < 1)
				base = 1;
			M_Style* brush = effects ? look.fBrush : nullptr;
			OutlineStroke stroke{&g, &fLayer, index, look.fLineWidth, scale, docHeight,
				RoundToInt(float(base) * scale), noiseAmplitude, noiseScale, true, -1, brush,
				brush != nullptr ? brush->fBrushMask : nullptr, fSettings};
			StrokeOutline(stroke, *shape);
		}
		g.SetTrackBounds(false);
		g.SetCoverageComposite(nullptr);
		g.SetPaintedRuns(nullptr);
		if (!straight && !byCoverage) {
			int dirtyReach = FinishPass(finish, look, fillPass, bounded, color, target, pass,
				&tPainted);
			NoteDirty(g, fLayer, next, bounded, dirtyReach);
		}
	}
	// Drawn straight into the output, or not at all: the work buffer stayed
	// as it was for the next shape.
	if ((straight || passes == 0) && CleanRecordFits(*fTarget, fLayer, index))
		sClean.fNextIndex = index + 1;
	g.Pop();
}
