// app/vanu_view.h: VanuView, the editing view. It draws the document into its
// own XGraphics with its own pan, zoom, rotation and quality flags, navigates
// with the right button (pan, Shift zoom, Ctrl rotate) and the wheel, and
// hands the other buttons to the current tool script. Scripts use it to
// convert pointer positions, pick points, segments, shapes and bones, flood
// and box select and preview a shape.
//
// World coordinates are those of view mode 2: origin at the view's centre,
// y up, one unit half the view's height; the document frame spans x from -a
// to a and y from -1 to 1 (a = width / height).
#pragma once

#include "app/vanu_app_seams.h"
#include "core/qe_matrix.h"
#include "core/qe_path.h"
#include "core/qe_point.h"
#include "core/qe_vector2.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_view.h"
#include "render/xgraphics.h"

class ImageLayer;
class M_Mesh;
class MeshLayer;
class ToolScript;
class VanuDoc;
class VanuLayer;

class VanuView : public QE_View {
public:
	// Moved and sized to the rectangle; the graphics start at zoom 0.9 and the
	// quality flags at the QualityFlags preference.
	VanuView(const QE_Rect& frame, VanuDoc* doc, int followFlags, bool marksCurrent);
	~VanuView() override;

	// Shows the view's picture; when a pick or a flood selection drew over it
	// since it was last drawn, the document is drawn again first, so a repaint
	// (a dialog going away) never shows the pick picture.
	void Refresh() override;
	void Painted() override;	// Refresh
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void Draw() override;
	bool AcceptsFocus() override { return true; }
	bool DrawsDirectly() override;

	VanuDoc* Document() const { return fDoc; }
	void SetDocument(VanuDoc* doc) { fDoc = doc; }	// not owned
	void SetTool(ToolScript* tool);	// not owned; the view's cursor follows it
	ToolScript* Tool() const { return fTool; }
	void SetQualityFlags(int flags) { fQualityFlags = flags; }	// no redraw
	int QualityFlags() const { return fQualityFlags; }

	void SetTracingImage(const char* path);
	bool HasTracingImage() const;
	void ShowTracingImage(bool show);
	bool IsTracingImageShown() const { return fShowTracing; }
	const char* TracingImagePath() const { return fTracingPath.CStr(); }
	void SetOutsideDirection(float tilt, float turn);
	// The record the view fills before each of the tool's mouse calls.
	VanuMouseInput& MouseRecord() { return fMouseEvent; }

	// The script methods.
	XGraphics* Graphics() { return &fGraphics; }
	void ResetView(int mode = 2);
	void DrawMe();
	QE_Vector2 Point2Vec(const QE_Point& point, const QE_Matrix* matrix);
	int PickPoint(const QE_Point& point);
	// The two values come back as (curve, segment); (-1, -1) when nothing is hit.
	void PickEdge(const QE_Point& point, int& curve, int& segment);
	int PickShape(const QE_Point& point, int last = -1);
	int PickBone(const QE_Point& point, const QE_Vector2& position, VanuLayer* layer,
		bool exact);
	void FloodSelect(const QE_Point& point, int radius);
	// A box selection (M_Mesh::StartBoxSelection) of the layer's mesh between
	// two pixels of this view: the points it shows inside the rectangle. A
	// null layer is the current one.
	void SelectScreenBox(M_Mesh& mesh, VanuLayer* layer, const QE_Point& a, const QE_Point& b,
		bool deselect);
	void DrawPreviewShape();

	// The navigation drags, for the right button and navigation tools.
	void PanDown(const QE_Point& point);
	void PanMoved(const QE_Point& point);
	void PanUp(const QE_Point& point);
	void ZoomDown(const QE_Point& point);
	void ZoomMoved(const QE_Point& point);
	void ZoomUp(const QE_Point& point);
	void RotateDown(const QE_Point& point);
	void RotateMoved(const QE_Point& point);
	void RotateUp(const QE_Point& point);
	void OrbitDown(const QE_Point& point);
	void OrbitMoved(const QE_Point& point);
	void OrbitUp(const QE_Point& point);

private:
	static bool InputHeldBack();	// a modal loop runs
	// The current layer as a vector layer; null without a document or when
	// the current layer is of another kind.
	MeshLayer* CurrentMeshLayer() const;
	bool BeginPick(const QE_Point& point, VanuLayer* layer);
	void ApplyLayerLevel(VanuLayer* layer);
	void FillMouseEvent(const QE_Point& point, const QE_Message* message, bool start);
	bool DrawingPutOff();	// true when the drawing waits for a later move
	bool MoveQueued() const;
	void DrawLayerPasses(int qualityFlags);
	void DrawOnionSkins(int qualityFlags);
	void DrawOutsideCamera();
	void DrawFrameDecorations(QE_Graphics& plain);
	void DrawTracingImage();

	VanuDoc* fDoc;					// not owned
	ToolScript* fTool = nullptr;	// not owned
	bool fScriptDrag = false;
	bool fPanning = false;
	bool fZooming = false;
	bool fRotating = false;
	QE_Point fDragStart;
	QE_Point fDragPoint;
	float fSaved[3] = {0, 0, 0};
	int fModifiers = 0;
	bool fFirstDraw = true;
	bool fPickedOver = false;		// the target holds a pick picture, not the document
	bool fHandlingMove = false;		// MouseMoved runs
	bool fRedrawPending = false;	// a drawing asked for during a move was put off
	VanuMouseInput fMouseEvent;
	int fQualityFlags;
	bool fShowTracing = false;
	QE_Path fTracingPath;
	ImageLayer* fTracingLayer;		// owned
	bool fMarksCurrent;
	QE_ScreenBuffer fBuffer;		// 8 and 16-bit screens, or the fast-buffer flag
	XGraphics fGraphics;
};
