/*
 * Draws a small mesh through its own document and drawing target, inside an ordinary toolkit view.
 * The layer's mesh is filled from outside through Mesh(); CreateShape turns its selected segments
 * into a shape, AutoZoom sets pan and zoom on the target, and DrawPreview renders the layer
 * between the background and the frame. The target draws into the view's bitmap, so it must be
 * given that bitmap before AutoZoom or the layer drawing can do anything.
 */
#include "scripting/qe_meshpreview.h"

#include <algorithm>

#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "gui/qe_colorscheme.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

// Fills, outlines, smooth images, masking, transparency and anti-aliasing.
static const int kPreviewQuality = 492;
static const int kPreviewDrawMode = 4;
static const float kMinZoom = 0.01f;

QE_MeshPreview::QE_MeshPreview(int width, int height, int followFlags)
	:
	QE_View(followFlags),
	fLayer(new MeshLayer())
{
	ResizeTo(width, height);
	fDoc.SetShape(width, height);
	fDoc.AddLayer(fLayer);
}

QE_MeshPreview::~QE_MeshPreview() = default;

M_Mesh*
QE_MeshPreview::Mesh()
{
	return &fLayer->Mesh();
}

bool
QE_MeshPreview::CreateShape(bool fill)
{
	gFillFailed = false;
	M_Mesh& mesh = fLayer->Mesh();
	// The marks are needed for the dangling test below and are cleared again on both ways out.
	mesh.MarkDanglingPoints(true);
	int count = 0;
	for (int i = 0; i < mesh.GetNumCurves(); i++) {
		M_Curve* curve = mesh.CurveAt(i);
		for (int s = 0; s < curve->GetNumSegments(); s++) {
			// For a fill, dangling segments don't count: two closed-in segments and one loose end
			// give 2, which is under the 3 a filled shape needs.
			if (curve->IsSegmentSelected(s) && !(fill && curve->IsSegmentDangling(s)))
				count++;
		}
	}
	// Nothing draws between the clearing and here, so the flag is set only
	// when a filled shape drawn meanwhile did not close.
	if (count < 1 || (fill && count < 3) || (fill && gFillFailed)) {
		mesh.MarkDanglingPoints(false);
		return false;
	}
	M_Shape* shape = new M_Shape(0);
	if (gDefaultShape != nullptr)
		shape->CopyStyleProperties(gDefaultShape);
	shape->SetWhen(0);
	shape->fHasFill = fill;
	shape->fHasOutline = true;
	for (int i = 0; i < mesh.GetNumCurves(); i++) {
		M_Curve* curve = mesh.CurveAt(i);
		for (int s = 0; s < curve->GetNumSegments(); s++) {
			if (curve->IsSegmentSelected(s))
				shape->AddEdge(i, s);
		}
	}
	// Runs before the new shape is added, so only the shapes already in the mesh lose their
	// selection.
	for (int i = 0; i < mesh.GetNumShapes(); i++)
		mesh.ShapeAt(i)->fSelected = false;
	mesh.AddShape(shape);
	mesh.MarkDanglingPoints(false);
	return true;
}

void
QE_MeshPreview::AutoZoom()
{
	if (fGraphics.Bitmap()->fData == nullptr)
		return;
	fGraphics.SetRotation(0);
	float a = float(fDoc.Width()) / float(std::max(1, fDoc.Height()));
	QE_Vector2 min(-a, -1), max(a, 1);
	QE_Matrix m;
	fLayer->GetFullTransform(fDoc.CurFrame(), m, &fDoc);
	M_Mesh& mesh = fLayer->Mesh();
	if (mesh.GetNumPoints() >= 2) {
		// The extremes start inverted, so the first point replaces both of them.
		min.Set(1e6f, 1e6f);
		max.Set(-1e6f, -1e6f);
		for (int i = 0; i < mesh.GetNumPoints(); i++) {
			QE_Vector2 v = mesh.PointAt(i)->fPos;
			m.Transform(v);
			min.Set(std::min(min.x, v.x), std::min(min.y, v.y));
			max.Set(std::max(max.x, v.x), std::max(max.y, v.y));
		}
	}
	// The pan moves the centre to the origin, after which the maximum is also the half extent: x
	// from 1 to 3 gives a pan of -2 and ex = 1.
	QE_Vector2 pan = (min + max) / -2.0f;
	float ex = max.x + pan.x, ey = max.y + pan.y;
	float zoom = 0.9f;
	// Points on one horizontal or vertical line can give a zero extent; the zoom then stays 0.9
	// instead of dividing by zero.
	if (ex != 0 && ey != 0) {
		float aspect = float(fGraphics.Width()) / float(std::max(1, fGraphics.Height()));
		// The tighter direction decides, with a tenth left as margin: aspect 2, ex 1 and ey 1 give
		// 0.9 * min(2, 1) = 0.9. A very large mesh stops at kMinZoom.
		zoom = std::max(kMinZoom, 0.9f * std::min(aspect / ex, 1.0f / ey));
	}
	fGraphics.SetPan(pan.x, pan.y);
	fGraphics.SetZoom(zoom);
}

void
QE_MeshPreview::Refresh()
{
	DrawPreview();
	QE_View::Refresh();
}

void
QE_MeshPreview::Draw()
{
	QE_BitmapInfo* part = Bitmap();
	if (part != nullptr)
		fGraphics.SetBuffer(part);
	DrawPreview();
}

// The editor's look at the preview's own quality, carried by the settings,
// so that no process-wide preference changes while the preview draws.
static RenderSettings
PreviewSettings()
{
	// The defaults are filled in first, since InitRenderSettings after the assignments could
	// overwrite them.
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fAntialias = 0;
	settings.fShapeEffects = 0;
	settings.fLayerEffects = 0;
	settings.fVariableWidths = 1;
	settings.fQualityFlags = kPreviewQuality;
	return settings;
}

void
QE_MeshPreview::DrawPreview()
{
	QE_Graphics* g = Graphics();
	if (g == nullptr)
		return;
	QE_Rect bounds = Bounds();
	g->SetRGBColor(VanuPreferences().fColBack);
	g->FillRect(bounds);
	// The target follows the view's part of the layer buffer, which a resize
	// of the layer may have moved since the last Draw.
	if (QE_BitmapInfo* part = Bitmap())
		fGraphics.SetBuffer(part);
	// Without pixel data the layer is skipped, but the background and the frame are still drawn.
	if (fLayer != nullptr && fGraphics.Bitmap()->fData != nullptr) {
		RenderSettings settings = PreviewSettings();
		fGraphics.SetViewMode(2);
		fGraphics.BeginDraw();
		fGraphics.SetCurveStep(2.0f);
		int mode = kPreviewDrawMode;
		fLayer->Draw(&fDoc, &fGraphics, mode, nullptr, &settings);
		fGraphics.EndDraw();
	}
	g->SetRGBColor(WidgetOutline);
	g->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
}
