#include "render/mesh3dlayerdrawing.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "core/qe_bitmapops.h"
#include "core/qe_composite.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_dither.h"
#include "core/qe_imagecodec.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_polygonrasterizer.h"
#include "core/qe_status.h"
#include "core/regularfile.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "render/maskingfillmode.h"
#include "render/xgraphics.h"

// Display quality bits; a feature is on when the display flags and the
// layer's own flags both have it.
static const int kQualityCurves = 0x2;
static const int kQualityFills = 0x4;
static const int kQualityImages = 0x30;	// images or smooth images
static const int kQualityMasking = 0x40;

// Cutting stops after this many levels: at most 4^5 pieces per face.
static const int kMaxSubdivision = 5;
// The depth range at which a face is cut: finer in renders, where the texture
// is sampled bilinearly and slants show more.
static const float kEditorThreshold = 0.3f;
static const float kRenderThreshold = 0.1f;

// The six vertex fields that pieces interpolate; the others stay 0.
static const int kCutFields[] = {RV_X, RV_Y, RV_Z, RV_W, RV_U, RV_V};

// The camera's field of view at zoom 1 (60 degrees) and the limits of the
// zoomed one (0.25 and 160 degrees).
static const float kFieldOfView = 1.0471976f;
static const float kMinFieldOfView = 0.004363323f;
static const float kMaxFieldOfView = 2.792527f;

namespace {

void
CopyVertex11(const float* source, float* destination)
{
	std::memcpy(destination, source, sizeof(float) * RV_COUNT);
}

void
Midpoint(const float* a, const float* b, float* out)
{
	std::memset(out, 0, sizeof(float) * RV_COUNT);
	for (int field : kCutFields)
		out[field] = (a[field] + b[field]) * 0.5f;
}

// A new polygon of kind over the given corners.
void
Piece(QE_RasterPolygon& piece, int kind, const float* const* corners, int count)
{
	piece.fKind = uint8_t(kind);
	piece.fCount = count;
	for (int i = 0; i < count; i++)
		CopyVertex11(corners[i], piece.fVertices[i]);
}

// The points of a layer bound vertex by vertex to its parent's bones, moved
// for one drawing: into the bone layer's space, through the skeleton, back.
class PointBinding {
public:
	PointBinding(Mesh3DLayer& layer, VanuDoc* doc, const QE_Matrix& transform);

	QE_Vector3 Point(int index) const;

private:
	const M_Mesh3D& fMesh;
	M_Skeleton* fSkeleton = nullptr;	// not owned; null leaves the points
	QE_Matrix fTransform;
	QE_Matrix fInverse;
};

PointBinding::PointBinding(Mesh3DLayer& layer, VanuDoc* doc, const QE_Matrix& transform)
	:
	fMesh(layer.Mesh()),
	fTransform(transform),
	fInverse(transform)
{
	VanuLayer* parent = layer.Parent();
	if (parent == nullptr || !parent->IsBoneType() || layer.LayerParentBone() != -3)
		return;
	bool boneTool = doc != nullptr
		&& (doc->fToolName == "QE_ManipulateBones" || doc->fToolName == "QE_OffsetBone");
	if (layer.CurFrame() == 0 && !boneTool)
		return;	// at rest, unless a bone tool shows the binding
	fSkeleton = parent->Skeleton();
	fInverse.Invert();
}

QE_Vector3
PointBinding::Point(int index) const
{
	QE_Vector3 p = fMesh.Point(index);
	if (fSkeleton == nullptr)
		return p;
	fTransform.Transform(p);
	QE_Vector2 flat(p.x, p.y);
	fSkeleton->FlexiTransformPoint(flat);
	p.x = flat.x;
	p.y = flat.y;
	fInverse.Transform(p);
	return p;
}

// What every drawing of the layer sets up and puts back: the winding turned
// over while the layer is mirrored on one axis only, and the layer's
// transform on the target.
class DrawingScope {
public:
	DrawingScope(Mesh3DLayer& layer, VanuDoc* doc, XGraphics& target);
	~DrawingScope();
	DrawingScope(const DrawingScope&) = delete;
	DrawingScope& operator=(const DrawingScope&) = delete;

	const QE_Matrix& Transform() const { return fTransform; }

private:
	M_Mesh3D& fMesh;
	XGraphics& fTarget;
	QE_Matrix fTransform;
	bool fClockwise;
};

DrawingScope::DrawingScope(Mesh3DLayer& layer, VanuDoc* doc, XGraphics& target)
	:
	fMesh(layer.Mesh()),
	fTarget(target),
	fClockwise(layer.Mesh().Clockwise())
{
	int frame = layer.CurFrame();
	if (layer.fFlipH.GetValue(frame) != layer.fFlipV.GetValue(frame))
		fMesh.SetClockwise(!fClockwise);
	fTarget.Push();
	layer.GetLayerTransform(frame, fTransform, doc);
	fTarget.ApplyMatrix(fTransform);
}

DrawingScope::~DrawingScope()
{
	fTarget.Pop();
	fMesh.SetClockwise(fClockwise);
}

bool
HasPixels(const M_Material3D* material)
{
	return material != nullptr && material->fTexture.IsValid();
}

// The material of index, or null for none; an index past the materials is
// none as well (a model edited after its faces were read).
M_Material3D*
MaterialAt(const M_Mesh3D& mesh, int index)
{
	if (index < 0 || index >= mesh.CountMaterials())
		return nullptr;
	return mesh.Material(index);
}

// The image at path at depth bits (8, 15, 16 or 32) into texture; false, with
// the texture empty, when it cannot be read. Only regular files are opened: a
// document's path must not make the drawing wait on a device or a pipe.
bool
ReadTexture(const QE_Path& path, int depth, QE_PixelBuffer& texture, RenderSettings* settings)
{
	texture.Free();
	if (!IsRegularFile(path.CStr()))
		return false;
	if (depth == 32) {
		if (::LoadImage(path, &texture, 0) == QE_OK && texture.Depth() == 32)
			return true;
		texture.Free();
		return false;
	}
	QE_PixelBuffer image;
	if (::LoadImage(path, &image, 0) != QE_OK || image.Depth() != 32)
		return false;
	if (texture.Allocate(image.Width(), image.Height(), depth) != QE_OK) {
		NoteRenderFailure(settings, "texture", image.Width(), image.Height());
		return false;
	}
	int status;
	if (depth == 8)
		status = DitherToPalette(image.Bitmap(), texture.Bitmap(), true, nullptr);
	else if (depth == 15)
		status = DitherTo555(image.Bitmap(), texture.Bitmap(), true);
	else
		status = DitherTo565(image.Bitmap(), texture.Bitmap(), true);
	if (status != QE_OK) {
		texture.Free();
		return false;
	}
	return true;
}

// Each K x K block of the drawing averaged into the top-left width x height
// of the same buffer, channel by channel, alpha included.
void
AverageBlocks(const QE_BitmapInfo& bitmap, int factor, int width, int height)
{
	int shift = factor == 4 ? 4 : 2;
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			uint32_t sums[4] = {};
			for (int dy = 0; dy < factor; dy++) {
				const uint8_t* row = RowAddress(bitmap, y * factor + dy);
				for (int dx = 0; dx < factor; dx++) {
					uint32_t pixel = LoadPixel32(row + 4 * (x * factor + dx));
					for (int c = 0; c < 4; c++)
						sums[c] += (pixel >> (8 * c)) & 0xFF;
				}
			}
			uint32_t averaged = 0;
			for (int c = 0; c < 4; c++)
				averaged |= (sums[c] >> shift) << (8 * c);
			StorePixel32(RowAddress(bitmap, y) + 4 * x, averaged);
		}
	}
}

}	// namespace

Mesh3DLayerDrawing::Mesh3DLayerDrawing(Mesh3DLayer& layer, VanuDoc* doc, XGraphics* target,
	RenderSettings* settings)
	:
	fLayer(layer),
	fDoc(doc),
	fTarget(target),
	fSettings(settings)
{
}

int
Mesh3DLayerDrawing::QualityFlags() const
{
	return DisplayQualityFlags(fSettings) & fLayer.QualityFlags();
}

void
Mesh3DLayerDrawing::CameraProjection(VanuDoc* doc, QE_Matrix& out)
{
	out.Identity();
	if (doc == nullptr || !doc->Is3DAllowed())
		return;
	float fov = kFieldOfView;
	float xAngle, yAngle, distance;
	QE_Vector3 target;
	if (!doc->GetOutsideView(xAngle, yAngle, distance, target)) {
		float zoom = doc->fCameraZoom.GetValue(doc->CurFrame());
		fov = kFieldOfView / zoom;
		// A zoom of 0 or below, or one so large the angle vanishes, holds too.
		if (!(fov >= kMinFieldOfView))
			fov = kMinFieldOfView;
		else if (fov > kMaxFieldOfView)
			fov = kMaxFieldOfView;
	}
	out.Perspective(fov, 0.1f, 10000.0f, 1.0f);
}

int
Mesh3DLayerDrawing::FillModeFromMasking()
{
	if ((QualityFlags() & kQualityMasking) == 0)
		return FILL_PAINT;
	VanuLayer* parent = fLayer.Parent();
	if (parent != nullptr && parent->IsGroupType()
			&& static_cast<GroupLayer*>(parent)->GetGroupMask() == GROUP_MASK_NONE)
		return FILL_THROUGH_MASK;
	return MaskingFillMode(fLayer.MaskingMode(), fTarget);
}

void
Mesh3DLayerDrawing::LoadTextures(int depth)
{
	if (depth != 8 && depth != 15 && depth != 16 && depth != 32)
		return;	// no texture form for such a target: the faces stay flat
	M_Mesh3D& mesh = fLayer.Mesh();
	for (int i = 0; i < mesh.CountMaterials(); i++) {
		M_Material3D* material = mesh.Material(i);
		if (material->fTexturePath.IsEmpty())
			continue;
		if (material->fTexture.IsValid() && material->fTexture.Depth() == depth)
			continue;
		// A texture that does not read leaves its faces in the material colour;
		// it is reported once and not read again while it stays as it was.
		const char* path = material->fTexturePath.CStr();
		if (material->fTextureFailure.IsKnownFailure(path))
			continue;
		if (ReadTexture(material->fTexturePath, depth, material->fTexture, fSettings)) {
			material->fTextureFailure.Forget();
		} else {
			material->fTextureFailure.Remember(path);
			ReportUnusableFile(FILE_TEXTURE, path);
		}
	}
}

void
Mesh3DLayerDrawing::SubdivideFace(QE_DepthRasterizer& renderer, QE_RasterPolygon& polygon,
	int depth, float threshold)
{
	int count = polygon.fCount;
	if (depth >= kMaxSubdivision) {
		renderer.DrawPolygon(&polygon);
		return;
	}
	float low = 1e6f;
	float high = -1e6f;
	for (int i = 0; i < count && i < kMaxRasterVertices; i++) {
		float z = polygon.fVertices[i][RV_Z];
		if (z < low)
			low = z;
		if (z > high)
			high = z;
	}
	if (high - low < threshold) {
		renderer.DrawPolygon(&polygon);
		return;
	}
	if (count != 3 && count != 4)
		return;

	// The corners are copied out first: each piece is drawn, and so
	// overwritten, before the next is made.
	float c[4][RV_COUNT];
	for (int i = 0; i < count; i++)
		CopyVertex11(polygon.fVertices[i], c[i]);
	int kind = polygon.fKind;
	float m[4][RV_COUNT];
	for (int i = 0; i < count; i++)
		Midpoint(c[i], c[(i + 1) % count], m[i]);
	QE_RasterPolygon piece;
	if (count == 3) {
		const float* pieces[4][3] = {{c[0], m[0], m[2]}, {m[0], c[1], m[1]},
			{m[1], c[2], m[2]}, {m[0], m[1], m[2]}};
		for (const auto& corners : pieces) {
			Piece(piece, kind, corners, 3);
			SubdivideFace(renderer, piece, depth + 1, threshold);
		}
		return;
	}
	float centre[RV_COUNT] = {};
	for (int field : kCutFields)
		centre[field] = (c[0][field] + c[1][field] + c[2][field] + c[3][field]) * 0.25f;
	const float* pieces[4][4] = {{c[0], m[0], centre, m[3]}, {m[0], c[1], m[1], centre},
		{m[1], c[2], m[2], centre}, {m[2], c[3], m[3], centre}};
	for (const auto& corners : pieces) {
		Piece(piece, kind, corners, 4);
		SubdivideFace(renderer, piece, depth + 1, threshold);
	}
}

void
Mesh3DLayerDrawing::DrawFaces(QE_DepthRasterizer& renderer, const QE_Matrix& layerTransform,
	const QE_Matrix& projection, float threshold, int texturedKind)
{
	M_Mesh3D& mesh = fLayer.Mesh();
	int points = mesh.CountPoints();
	float* projected = fLayer.VertexCache(points);
	if (projected == nullptr)
		return;
	PointBinding binding(fLayer, fDoc, layerTransform);
	for (int i = 0; i < points; i++) {
		QE_Vector3 p = binding.Point(i);
		float* out = projected + 4 * i;
		out[0] = p.x;
		out[1] = p.y;
		out[2] = p.z;
		out[3] = 1.0f;
		projection.Transform4(out[0], out[1], out[2], out[3]);
	}

	QE_Matrix camera;
	CameraProjection(fDoc, camera);
	renderer.SetTextureWrap(true);
	renderer.SetObjectState(mesh.Clockwise(), camera, mesh.EdgeColor(), fLayer.EdgeOffset());
	rgb_color color = mesh.DefaultColor();
	renderer.SetColor(color.r, color.g, color.b);

	int previous = -1;
	QE_RasterPolygon polygon;
	for (int f = 0; f < mesh.CountFaces(); f++) {
		const M_Face3D* face = mesh.Face(f);
		M_Material3D* material = MaterialAt(mesh, face->matID);
		if (face->matID != previous) {
			previous = face->matID;
			if (material != nullptr) {
				renderer.SetColor(material->color.r, material->color.g, material->color.b);
				if (HasPixels(material)) {
					renderer.SetTexture(material->fTexture.Bitmap());
					if (!renderer.HasTexture())
						NoteRenderFailure(fSettings, "texture", 0, 0);
				}
			} else {
				// No material (-1, or an index past the list): the default colour.
				renderer.SetColor(color.r, color.g, color.b);
			}
		}
		// Only three or four corners that name points can be drawn: a corner
		// of a removed point is -1.
		int corners = face->numP;
		bool drawable = corners == 3 || corners == 4;
		for (int k = 0; drawable && k < corners; k++) {
			int index = face->Corner(k);
			drawable = index >= 0 && index < points;
		}
		if (!drawable)
			continue;
		std::memset(polygon.fVertices, 0, sizeof(polygon.fVertices));
		polygon.fCount = corners;
		polygon.fKind = uint8_t(HasPixels(material) ? texturedKind : RK_FLAT);
		for (int k = 0; k < corners; k++) {
			const float* p = projected + 4 * face->Corner(k);
			float* v = polygon.fVertices[k];
			v[RV_X] = p[0];
			v[RV_Y] = p[1];
			v[RV_Z] = p[2];
			v[RV_W] = p[3];
			QE_Vector2 t = mesh.TexturePoint(face->TextureCorner(k));
			v[RV_U] = t.x;
			v[RV_V] = t.y;
		}
		SubdivideFace(renderer, polygon, 0, threshold);
	}
	renderer.SetTexture(nullptr);	// the pixels stay the material's
}

void
Mesh3DLayerDrawing::DrawMarkers(const QE_Matrix& layerTransform)
{
	const VanuPrefs& prefs = VanuPreferences();
	if ((QualityFlags() & kQualityCurves) != 0) {
		fTarget->SetRGBColor(prefs.fColObj);
		PointBinding binding(fLayer, fDoc, layerTransform);
		for (int i = 0; i < fLayer.Mesh().CountPoints(); i++) {
			QE_Vector3 p = binding.Point(i);
			fTarget->DrawMarker3D(p.x, p.y, p.z);
		}
	}
	if (fLayer.ShouldDrawCurves()) {
		fTarget->SetSmoothing(true);
		fTarget->SetRGBColor(prefs.fColInac);
		fTarget->DrawOrigin(fLayer.Origin().x, fLayer.Origin().y);
	}
}

void
Mesh3DLayerDrawing::Draw(int mode, VanuLayer* current)
{
	if (fTarget == nullptr || (mode == DRAW_ONION_CURRENT && current != &fLayer))
		return;
	QE_DepthRasterizer* renderer = fTarget->DepthRasterizer();
	if (renderer == nullptr)
		return;
	int flags = QualityFlags();
	LoadTextures(fTarget->Bitmap()->fDepth);
	fLayer.RunLayerScript();
	bool smoothing = fTarget->GetSmoothing();
	DrawingScope scope(fLayer, fDoc, *fTarget);
	switch (mode) {
		case 2:
			DrawMarkers(scope.Transform());
			break;
		case 5:	// 3D layers are not written to SWF movies
		case 8:
		case 9:
			break;
		default: {
			if (fLayer.ResetZ())
				renderer->ClearDepth();
			fTarget->SetFillMode(FillModeFromMasking());
			if ((flags & kQualityFills) != 0) {
				// The editing view's zoom and pan stay in the projected points.
				QE_Matrix projection;
				fTarget->GetProjection(projection, false);
				int kind = (flags & kQualityImages) != 0 ? RK_TEXTURE : RK_FLAT;
				DrawFaces(*renderer, scope.Transform(), projection, kEditorThreshold, kind);
			}
			fTarget->SetFillMode(FILL_PAINT);
			break;
		}
	}
	fTarget->SetSmoothing(smoothing);
}

void
Mesh3DLayerDrawing::RenderItem(QE_BitmapInfo* target)
{
	if (fTarget == nullptr || fSettings == nullptr || target == nullptr
			|| target->fData == nullptr)
		return;
	LoadTextures(32);
	DrawingScope scope(fLayer, fDoc, *fTarget);

	// Super-sampling into the lent spare buffer, K times the target's size.
	int factor = 1;
	QE_BitmapInfo drawing = *target;
	QE_PixelBuffer* spare = fSettings->fSpareBuffer;
	if (fSettings->fAntialias && target->fDepth == 32 && spare != nullptr) {
		int k = fSettings->fExtraSmooth ? 4 : 2;
		if (spare->Allocate(target->fWidth * k, target->fHeight * k, 32) != QE_OK) {
			NoteRenderFailure(fSettings, "super-sampling buffer", target->fWidth * k,
				target->fHeight * k);
			return;
		}
		factor = k;
		drawing = *spare->Bitmap();
		FillBitmap(&drawing, rgb_color{0, 0, 0, 0});
	}

	QE_DepthRasterizer* renderer = fSettings->fDepthRasterizer;
	if (renderer == nullptr) {
		renderer = new (std::nothrow) QE_DepthRasterizer;
		if (renderer == nullptr) {
			NoteRenderFailure(fSettings, "depth renderer", drawing.fWidth, drawing.fHeight);
			return;
		}
		fSettings->fDepthRasterizer = renderer;	// the render job deletes it at the range's end
	}
	renderer->SetTarget(drawing, true, nullptr);
	if (!renderer->HasDepthBuffer()) {
		NoteRenderFailure(fSettings, "depth buffer", drawing.fWidth, drawing.fHeight);
		return;
	}
	if (fLayer.ResetZ())
		renderer->ClearDepth();

	QE_Matrix projection;
	fTarget->GetProjection(projection, true);
	int workWidth = fTarget->Width();
	int workHeight = fTarget->Height();
	bool sameAsTarget = workWidth == target->fWidth && workHeight == target->fHeight;
	bool sameAsDrawing = workWidth == drawing.fWidth && workHeight == drawing.fHeight;
	if (fSettings->fMargin > 0 && workHeight > 0 && (sameAsTarget || sameAsDrawing)) {
		// A buffer with margins shows the document smaller by the work
		// buffer's zoom; the layer keeps that size in it.
		float f = float(workHeight - 2 * fSettings->fMargin) / float(workHeight);
		QE_Matrix scaled;
		scaled.Scale(f, f, 1.0f);
		scaled.Multiply(projection);
		projection = scaled;
	}
	DrawFaces(*renderer, scope.Transform(), projection, kRenderThreshold,
		RK_TEXTURE_ALPHA_TESTED);

	if (factor > 1) {
		AverageBlocks(drawing, factor, target->fWidth, target->fHeight);
		QE_BitmapInfo averaged = drawing;
		averaged.fWidth = target->fWidth;
		averaged.fHeight = target->fHeight;
		UnpremultiplyBitmap(&averaged);
		CompositeBitmap(&averaged, target, 0, 0, true);
	}
}
