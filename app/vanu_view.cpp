/*
 * Turns pointer input into navigation drags or calls to the current tool, and paints the document
 * into the view's own graphics. Handlers change the pan, zoom or rotation held in fGraphics and
 * then call DrawMe, which rebuilds the whole picture in the buffer that Draw attached last and
 * ends in Refresh to show it. While more pointer moves are queued, DrawMe only sets
 * fRedrawPending; a later move, the release or a Refresh makes up for it. The code selects this
 * view in the document before it reads or changes the outside view.
 */
#include "app/vanu_view.h"

#include <algorithm>
#include <cmath>

#include "app/onionskins.h"
#include "app/vanu_docview.h"
#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/qe_message.h"
#include "core/qe_softshadow.h"
#include "core/qe_status.h"
#include "gui/qe_layer.h"
#include "gui/qe_screen.h"
#include "gui/qe_screenport.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMinZoom = 0.01f;
constexpr float kMaxBoxZoom = 10000.0f;
constexpr float kMaxTilt = 1.5607964f;	// pi/2 - 0.01
constexpr int kFastBuffer = 0x1;
constexpr int kConstructionCurvesOnly = 0x2;
constexpr int kImages = 0x10;
constexpr int kSmoothImages = 0x20;

// The settings every editor drawing call carries: the editor's look (no
// effects, variable widths shown) with the view's own quality flags, so that
// no process-wide preference is swapped while a view draws.
RenderSettings
EditorSettings(int qualityFlags)
{
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fAntialias = 0;
	settings.fShapeEffects = 0;
	settings.fLayerEffects = 0;
	settings.fVariableWidths = 1;
	settings.fQualityFlags = qualityFlags;
	return settings;
}

// The products are cut down to whole numbers and alpha is kept: 192 at 0.9 gives 172. The factor
// has to stay between 0 and 1, since a product above 255 does not fit a uint8_t.
rgb_color
Scaled(rgb_color c, float f)
{
	c.r = uint8_t(c.r * f);
	c.g = uint8_t(c.g * f);
	c.b = uint8_t(c.b * f);
	return c;
}

// Decides whether frame lines are smoothed: unrotated ones run along pixel rows and columns and
// need no smoothing. The small tolerance ignores rounding left over from rotation sums.
bool
IsRotated(const QE_Graphics& g)
{
	return std::fabs(g.GetRotation()) > 1e-6f;
}

void
FrameLines(QE_Graphics& g, float x, float y)
{
	g.DrawLine(-x, -y, x, -y);
	g.DrawLine(x, -y, x, y);
	g.DrawLine(x, y, -x, y);
	g.DrawLine(-x, y, -x, -y);
}

}	// namespace

VanuView::VanuView(const QE_Rect& frame, VanuDoc* doc, int followFlags, bool marksCurrent)
	: QE_View(followFlags),
	fDoc(doc),
	fQualityFlags(VanuPreferences().fQualityFlags),
	fTracingLayer(new ImageLayer()),
	fMarksCurrent(marksCurrent)
{
	MoveTo(frame.left, frame.top);
	ResizeTo(frame.Width(), frame.Height());
	// Set once here, because FillMouseEvent refreshes the other fields before a tool call but not
	// this one.
	fMouseEvent.view = this;
	fTracingLayer->SetImmuneToCamera(true);
	fTracingLayer->SetTintOnLoad(true);
	fGraphics.SetZoom(0.9f);
}

VanuView::~VanuView()
{
	delete fTracingLayer;
}

MeshLayer*
VanuView::CurrentMeshLayer() const
{
	if (fDoc == nullptr)
		return nullptr;
	VanuLayer* layer = fDoc->CurrentLayer();
	if (layer == nullptr || layer->LayerType() != LT_VECTOR)
		return nullptr;
	// The cast is unchecked, so it relies on the type test above: a layer that reports LT_VECTOR
	// has to be a MeshLayer.
	return static_cast<MeshLayer*>(layer);
}

void
VanuView::SetTool(ToolScript* tool)
{
	fTool = tool;
	QE_Cursor* cursor = nullptr;
	if (tool != nullptr) {
		// The host's own cursor for the tool comes first and the application's cross is the
		// fallback; a null tool leaves the cursor null.
		if (VanuToolHost* host = ToolHost())
			cursor = host->ToolCursor(tool);
		if (cursor == nullptr && GetApp() != nullptr)
			cursor = GetApp()->ToolCursor(TOOL_CURSOR_CROSS);
	}
	SetCursor(cursor);
}

void
VanuView::SetTracingImage(const char* path)
{
	// Dropping the old raster is what makes the next DrawTracingImage load the new path. A null
	// path is stored as an empty one, and then nothing is drawn although fShowTracing is set.
	fTracingLayer->Raster().Free();
	fShowTracing = true;
	fTracingPath = QE_Path(path != nullptr ? path : "");
	DrawMe();
}

bool
VanuView::HasTracingImage() const
{
	return fTracingLayer->Raster().IsValid();
}

void
VanuView::ShowTracingImage(bool show)
{
	fShowTracing = show;
	DrawMe();
}

void
VanuView::SetOutsideDirection(float tilt, float turn)
{
	if (fDoc == nullptr)
		return;
	fDoc->SelectOutsideView(this);
	fDoc->EnableOutsideView(false);
	fDoc->EnableOutsideView(true);
	fGraphics.SetPan(0, 0);
	fGraphics.SetZoom(1);
	float oldTilt, oldTurn, distance;
	QE_Vector3 target;
	// Read for the distance alone, which is carried over while the tilt and turn are replaced by
	// the arguments.
	fDoc->GetOutsideView(oldTilt, oldTurn, distance, target);
	fDoc->SetOutsideView(tilt, turn, distance);
	DrawMe();
}

// Input.

void
VanuView::FillMouseEvent(const QE_Point& point, const QE_Message* message, bool start)
{
	fMouseEvent.pt = point;
	// The null matrix makes Point2Vec use the current layer's transform, so tools get the position
	// in that layer's coordinates.
	fMouseEvent.vec = Point2Vec(point, nullptr);
	// The start values are written on the press only, so during moves and the release a tool can
	// still measure from where the drag began.
	if (start) {
		fMouseEvent.startPt = point;
		fMouseEvent.startVec = fMouseEvent.vec;
	}
	fMouseEvent.shiftKey = (fModifiers & MOD_SHIFT) != 0;
	fMouseEvent.ctrlKey = (fModifiers & MOD_CTRL) != 0;
	fMouseEvent.altKey = (fModifiers & MOD_ALT) != 0;
	// Cleared first, so that a message without a pressure does not repeat the value of an earlier
	// pen event.
	fMouseEvent.penPressure = 0;
	float pressure;
	if (message != nullptr && message->GetFloat("pressure", pressure))
		fMouseEvent.penPressure = pressure;
}

// While a modal loop runs (an alert, a dialog or a file dialog that a tool's
// handler opened), the editing views take no input: the gesture that the
// loop interrupted must not get events from inside it.
bool
VanuView::InputHeldBack()
{
	return QE_Wnd::ModalLoopsRunning() > 0;
}

void
VanuView::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	if (InputHeldBack())
		return;
	QE_Point point(x, y);
	if (fDoc != nullptr)
		fDoc->SelectOutsideView(this);
	// Kept in a member because the drag handlers take only a point: RotateMoved reads Shift from
	// it and OrbitMoved reads Alt.
	fModifiers = modifiers;
	if (button == MOUSE_RIGHT) {
		// Shift is tested before Ctrl, so holding both zooms. The flag set here decides where
		// later moves go, even if the keys change during the drag.
		if (modifiers & MOD_SHIFT) {
			fZooming = true;
			ZoomDown(point);
		} else if (modifiers & MOD_CTRL) {
			fRotating = true;
			RotateDown(point);
		} else {
			fPanning = true;
			PanDown(point);
		}
		return;
	}
	fScriptDrag = true;
	VanuToolHost* host = ToolHost();
	if (fTool == nullptr || fDoc == nullptr || host == nullptr)
		return;
	FillMouseEvent(point, &message, true);
	host->OnMouseDown(fTool, fDoc, this, fMouseEvent);
}

void
VanuView::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	if (InputHeldBack())
		return;
	QE_Point point(x, y);
	if (fDoc != nullptr)
		fDoc->SelectOutsideView(this);
	fModifiers = modifiers;
	// While this is set, DrawMe may put its work off, so it must cover the whole handling of the
	// move and be cleared before the catch-up below.
	fHandlingMove = true;
	if (fPanning) {
		PanMoved(point);
	} else if (fZooming) {
		ZoomMoved(point);
	} else if (fRotating) {
		RotateMoved(point);
	} else if (fScriptDrag && fTool != nullptr && fDoc != nullptr) {
		if (VanuToolHost* host = ToolHost()) {
			FillMouseEvent(point, &message, false);
			host->OnMouseMoved(fTool, fDoc, this, fMouseEvent);
		}
	}
	fHandlingMove = false;
	// With three moves queued, the first two only leave fRedrawPending set and the third draws. If
	// that last move asks for no drawing itself, the one still owed is done here.
	if (fRedrawPending && !MoveQueued())
		DrawMe();
}

// Every move of a drag asks for a drawing of the whole document; while the
// pointer has moved on already, only the last of them is drawn, so that a
// large drawing keeps up with the pointer.
bool
VanuView::DrawingPutOff()
{
	if (!fHandlingMove || !MoveQueued())
		return false;
	fRedrawPending = true;
	return true;
}

bool
VanuView::MoveQueued() const
{
	// A view without a window reports no queued move, so its drawings are not put off.
	QE_Wnd* window = Window();
	return window != nullptr && window->PointerMoveQueued();
}

void
VanuView::MouseUp(int x, int y, int, int modifiers, const QE_Message& message)
{
	if (InputHeldBack())
		return;
	QE_Point point(x, y);
	if (fDoc != nullptr)
		fDoc->SelectOutsideView(this);
	fModifiers = modifiers;
	// A navigation drag ends here and returns, so the tool does not see a release whose press it
	// never got.
	if (fPanning || fZooming || fRotating) {
		if (fPanning)
			PanUp(point);
		if (fZooming)
			ZoomUp(point);
		if (fRotating)
			RotateUp(point);
		fPanning = fZooming = fRotating = false;
		return;
	}
	// Without a script drag there is nothing to end, for instance when the press was held back by
	// a modal loop.
	if (!fScriptDrag)
		return;
	VanuToolHost* host = ToolHost();
	if (fTool != nullptr && fDoc != nullptr && host != nullptr) {
		FillMouseEvent(point, &message, false);
		host->OnMouseUp(fTool, fDoc, this, fMouseEvent);
		// The other editing views and the document view catch up.
		MessageReceived(QE_Message(1002));
		MessageReceived(QE_Message(1000));
	}
	fScriptDrag = false;
	if (fRedrawPending)
		DrawMe();	// the moves it waited for went elsewhere
}

void
VanuView::MouseWheel(float distance, int, int, int, const QE_Message&)
{
	if (InputHeldBack())
		return;
	// One step of 1 multiplies the zoom by 0.8 and a step of -1 by 1.2. A step of 5 or more would
	// give zero or a negative zoom, which the lower limit catches.
	fGraphics.SetZoom(std::max(kMinZoom, fGraphics.GetZoom() * (1.0f - 0.2f * distance)));
	DrawMe();
}

// Navigation drags.

void
VanuView::PanDown(const QE_Point& point)
{
	fDragStart = fDragPoint = point;
	QE_Vector2 pan = fGraphics.GetPan();
	// fSaved is shared by the drags: the pan here, the zoom in ZoomDown, the rotation in
	// RotateDown, and tilt, turn and distance in OrbitDown. Only one drag can use it at a time.
	fSaved[0] = pan.x;
	fSaved[1] = pan.y;
}

void
VanuView::PanMoved(const QE_Point& point)
{
	fDragPoint = point;
	QE_Vector2 now, start;
	// Both points are converted under the same present pan, so its share cancels in the
	// difference. A world position kept from the press would feed the pan already applied back
	// into the result. With a saved pan of 0.1, a start at 0.2 and the pointer now at 0.5, the new
	// pan is 0.4.
	fGraphics.ScreenToWorld(point, now);
	fGraphics.ScreenToWorld(fDragStart, start);
	fGraphics.SetPan(fSaved[0] + now.x - start.x, fSaved[1] + now.y - start.y);
	DrawMe();
}

void
VanuView::PanUp(const QE_Point&)
{
	DrawMe();
}

void
VanuView::ZoomDown(const QE_Point& point)
{
	fDragStart = fDragPoint = point;
	fSaved[0] = fGraphics.GetZoom();
	if (ShellPreferences().fZoomBox) {
		fGraphics.SelectionRect(fDragStart.x, fDragStart.y, point.x, point.y);
		Refresh();
	}
}

void
VanuView::ZoomMoved(const QE_Point& point)
{
	if (ShellPreferences().fZoomBox) {
		// Repeats the rectangle drawn last before the new one is drawn. fDragPoint must still hold
		// the old corner here, so it is updated only between the two calls.
		fGraphics.SelectionRect(fDragStart.x, fDragStart.y, fDragPoint.x, fDragPoint.y);
		fDragPoint = point;
		fGraphics.SelectionRect(fDragStart.x, fDragStart.y, point.x, point.y);
		Refresh();
		return;
	}
	fDragPoint = point;
	float width = float(std::max(1, Bounds().Width()));
	float dx = float(point.x - fDragStart.x);
	// The change is measured from the press and applied to the zoom saved there, so it does not
	// build up from move to move. Dragging right by half the width gives f = 1.5 and 2.5 times the
	// zoom; left by half gives -0.75 and a quarter of it. Further left the factor goes below zero
	// and kMinZoom holds.
	float f = point.x > fDragStart.x ? dx * 3.0f / width : dx * 1.5f / width;
	fGraphics.SetZoom(std::max(kMinZoom, fSaved[0] * (1.0f + f)));
	DrawMe();
}

void
VanuView::ZoomUp(const QE_Point&)
{
	// Without the box, ZoomMoved has already applied the zoom and nothing is left to do on
	// release.
	if (!ShellPreferences().fZoomBox)
		return;
	QE_Vector2 a, b;
	// Both corners are converted before the pan and zoom change, since either would alter what
	// ScreenToWorld answers.
	fGraphics.ScreenToWorld(fDragStart, a);
	fGraphics.ScreenToWorld(fDragPoint, b);
	QE_Vector2 centre = (a + b) / 2.0f;
	fGraphics.SetPan(-centre.x, -centre.y);
	// Fitting the diagonal to the view's height does not depend on the box's shape or on the
	// direction it was dragged in. A diagonal of 0.5 units gives zoom 2 / 0.5 = 4, at which the
	// view is 0.5 units high.
	float diagonal = (b - a).Mag();
	// A box of no size keeps the zoom it had.
	if (diagonal > 0)
		fGraphics.SetZoom(std::clamp(2.0f / diagonal, kMinZoom, kMaxBoxZoom));
	DrawMe();
}

void
VanuView::RotateDown(const QE_Point& point)
{
	fDragStart = fDragPoint = point;
	fSaved[0] = fGraphics.GetRotation();
}

void
VanuView::RotateMoved(const QE_Point& point)
{
	QE_Vector2 pan = fGraphics.GetPan();
	// The negated pan is the world point at the view's centre, about which the pointer's angle is
	// measured.
	QE_Vector2 m(-pan.x, -pan.y);
	QE_Vector2 u, w;
	fGraphics.ScreenToWorld(fDragPoint, u);
	fGraphics.ScreenToWorld(point, w);
	u -= m;
	w -= m;
	fDragPoint = point;
	// Turning the new position back by the old one's angle leaves just the angle between the two.
	// Subtracting two atan2 results instead would jump by a full turn where the pointer crosses
	// the negative x axis.
	w.Rotate(-std::atan2(u.y, u.x));
	float angle = std::atan2(w.y, w.x) + fSaved[0];
	// The unrounded angle is what is kept. If the snapped one were saved, small moves with Shift
	// held would be rounded away each time and the view would never reach the next step.
	fSaved[0] = angle;
	// Shift snaps to eighths of a turn: 1.0 radian is 1.27 steps, rounds to 1 and gives 0.785.
	if (fModifiers & MOD_SHIFT)
		angle = std::round(angle * 4.0f / kPi) * kPi / 4.0f;
	fGraphics.SetRotation(angle);
	DrawMe();
}

void
VanuView::RotateUp(const QE_Point&)
{
	DrawMe();
}

void
VanuView::OrbitDown(const QE_Point& point)
{
	fDragStart = fDragPoint = point;
	if (fDoc == nullptr)
		return;
	fDoc->SelectOutsideView(this);
	// Entering the outside view starts from a neutral pan and zoom; an outside view that is
	// already on keeps both.
	if (!fDoc->IsOutsideViewEnabled()) {
		fDoc->EnableOutsideView(true);
		fGraphics.SetPan(0, 0);
		fGraphics.SetZoom(1);
		DrawMe();
	}
	QE_Vector3 target;
	// Read after the view has been enabled, so that OrbitMoved starts from the values in force for
	// this drag.
	fDoc->GetOutsideView(fSaved[0], fSaved[1], fSaved[2], target);
}

void
VanuView::OrbitMoved(const QE_Point& point)
{
	fDragPoint = point;
	if (fDoc == nullptr)
		return;
	float width = float(std::max(1, Bounds().Width()));
	float height = float(std::max(1, Bounds().Height()));
	float tilt = fSaved[0], turn = fSaved[1], distance = fSaved[2];
	if (fModifiers & MOD_ALT) {
		// Dragging up by the full height doubles the distance. Dragging down by the full height
		// would make it zero, so it stops at 0.01.
		distance = std::max(0.01f,
			fSaved[2] + fSaved[2] * float(fDragStart.y - point.y) / height);
	} else {
		// The full height is worth half a turn and the full width a whole turn, both counted from
		// the values saved at the press. The clamp stops the tilt just short of straight up or
		// down.
		tilt = std::clamp(fSaved[0] - kPi * float(point.y - fDragStart.y) / height,
			-kMaxTilt, kMaxTilt);
		turn = fSaved[1] - 2.0f * kPi * float(point.x - fDragStart.x) / width;
	}
	fDoc->SelectOutsideView(this);
	fDoc->SetOutsideView(tilt, turn, distance);
	// DrawLayerPasses goes through the layers by depth, so they are sorted after the viewpoint
	// changes and before the drawing.
	fDoc->DepthSort();
	DrawMe();
}

void
VanuView::OrbitUp(const QE_Point&)
{
	DrawMe();
}

// Drawing.

bool
VanuView::DrawsDirectly()
{
	// True when the picture lies in fBuffer with fewer than 4 bytes per pixel, the case in which
	// Refresh copies it to the screen port itself.
	return fBuffer.IsValid() && fBuffer.BytesPerPixel() < 4;
}

void
VanuView::Painted()
{
	Refresh();
}

void
VanuView::Refresh()
{
	// DrawMe clears both flags before its own call of Refresh, so the two do not call each other
	// endlessly. During a move a pending drawing is left alone, as drawing it here would defeat
	// the putting off.
	if (fPickedOver || (fRedrawPending && !fHandlingMove)) {
		DrawMe();	// which shows the picture once it is drawn
		return;
	}
	if (!fBuffer.IsValid() || fBuffer.BytesPerPixel() == 4) {
		QE_View::Refresh();
		return;
	}
	QE_Layer* layer = Layer();
	if (layer == nullptr)
		return;
	QE_ScreenPort* port = layer->GetScreenPort();
	if (port == nullptr)
		return;
	QE_Rect frame = Bounds();
	QE_Point topLeft = ConvertToWindow(frame.TopLeft());
	// The clip's far edges are the last pixels inside, hence the minus 1: a left edge of 10 and a
	// width of 100 clip to 10 to 109.
	port->ClipToRect(topLeft.x, topLeft.y, topLeft.x + frame.Width() - 1,
		topLeft.y + frame.Height() - 1);
	port->BlitBuffer(fBuffer, topLeft.x, topLeft.y);
	layer->ReleaseScreenPort(port);
}

void
VanuView::Draw()
{
	QE_BitmapInfo* part = Bitmap();
	if (part != nullptr) {
		fGraphics.SetBuffer(part);
		fGraphics.ClearToColor(rgb_color{192, 192, 192, 255});
		// An invalid fBuffer sends Refresh and DrawsDirectly down the ordinary route, so it is
		// freed before the choice of depth. With depth 0, or when the allocation fails, the
		// graphics stay on the view's own bitmap set above.
		fBuffer.Free();
		int screenBytes = ScreenBytesPerPixel();
		int depth = 0;
		if ((fQualityFlags & kFastBuffer) != 0 || screenBytes == 1)
			depth = 8;
		else if (screenBytes == 2)
			depth = 15;
		QE_BitmapInfo target;
		if (depth != 0 && fBuffer.Allocate(part->fWidth, part->fHeight, depth) == QE_OK
				&& fBuffer.GetBitmap(&target) == QE_OK)
			fGraphics.SetBuffer(&target);
		fGraphics.ClearToColor(VanuPreferences().fColBack);
		if (fFirstDraw) {
			fFirstDraw = false;
			// With a document, ResetView ends in DrawMe itself, so the first drawing needs no
			// second call.
			ResetView(2);
		} else {
			DrawMe();
		}
	}
	QE_View::Draw();
}

void
VanuView::DrawTracingImage()
{
	if (!fShowTracing || fTracingPath.IsEmpty())
		return;
	QE_PixelBuffer& raster = fTracingLayer->Raster();
	// The target's pixel size can change from one Draw to the next; a picture held in another size
	// is dropped and loaded again below.
	if (raster.IsValid() && raster.BytesPerPixel() != fGraphics.BytesPerPixel())
		raster.Free();
	// Without a picture the file is named again, so that one that did not
	// load is tried at every redraw.
	if (!raster.IsValid()) {
		fTracingLayer->SetSourceImage(fTracingPath.CStr());
		fTracingLayer->SetShape(-1, 2);
	}
	// Tested only after the loading, so that HasTracingImage can answer for the picture while the
	// outside view keeps it from being drawn.
	if (fDoc->IsOutsideViewEnabled())
		return;
	// Images are switched on and their smoothing off whatever the view's own flags say: flags of
	// 0x20 become 0x10.
	RenderSettings settings = EditorSettings((fQualityFlags & ~kSmoothImages) | kImages);
	int mode = DRAW_PLAIN;
	fTracingLayer->Draw(fDoc, &fGraphics, mode, nullptr, &settings);
}

void
VanuView::DrawLayerPasses(int qualityFlags)
{
	RenderSettings settings = EditorSettings(qualityFlags);
	VanuLayer* current = fDoc->CurrentLayer();
	int frame = fDoc->CurFrame();
	int mode = DRAW_BELOW;
	// The mode depends on the place relative to the current layer. With layers A, B and C in depth
	// order and B current, they get DRAW_BELOW, DRAW_CURRENT and DRAW_ABOVE. A group that is
	// current is itself still drawn as below, and without a current layer every layer is.
	for (int i = 0; i < fDoc->CountLayers(); i++) {
		VanuLayer* layer = fDoc->LayerByDepth(i);
		if (layer == nullptr)
			continue;
		if (layer == current && !layer->IsGroupType())
			mode = DRAW_CURRENT;
		if (layer->IsVisible() && !(layer->IsRenderOnly() && layer != current)
				&& layer->fVisibility.GetValue(frame)) {
			// Draw gets a copy, so the running mode stays the loop's own whatever Draw does with
			// its argument.
			int drawMode = mode;
			layer->Draw(fDoc, &fGraphics, drawMode, current, &settings);
		}
		// Outside the visibility test, so that a hidden current layer still divides the layers
		// below from those above.
		if (layer == current)
			mode = DRAW_ABOVE;
	}
}

void
VanuView::DrawOnionSkins(int qualityFlags)
{
	(void)qualityFlags;
	if (fDoc->fToolName == "QE_ManipulateBones" && fDoc->CurFrame() == 0)
		return;
	const OnionSkinSettings& skins = OnionSkins();
	RenderSettings settings = EditorSettings(kConstructionCurvesOnly);
	VanuLayer* current = fDoc->CurrentLayer();
	int frame = fDoc->CurFrame();
	bool moved = false;
	for (int slot = 0; slot < ONIONSKIN_SLOTS; slot++) {
		int skin = skins.fFrames[slot];
		if (skin < 0 || skin == frame)
			continue;
		// The document itself is moved to the skin's frame for the drawing. No return may be added
		// between here and the restoring below, or the document would stay on another frame.
		fDoc->SetCurFrame(skin);
		moved = true;
		for (int i = 0; i < fDoc->CountLayers(); i++) {
			VanuLayer* layer = fDoc->Layer(i);
			if (layer == nullptr || !layer->IsVisible()
					|| (layer->IsRenderOnly() && layer != current))
				continue;
			int mode = skins.fSelectedLayerOnly ? 9 : 8;
			layer->Draw(fDoc, &fGraphics, mode, current, &settings);
		}
	}
	if (moved)
		fDoc->SetCurFrame(frame);
}

void
VanuView::DrawOutsideCamera()
{
	QE_Matrix outside;
	fDoc->GetOutsideViewMatrix(outside);
	// Two levels are stacked: the outside view, then the camera's own placement within it. Each
	// Push needs its Pop below, or later drawing would inherit the transform.
	fGraphics.Push();
	fGraphics.ApplyMatrix(outside);
	QE_Matrix camera;
	QE_Vector3 position = fDoc->fCameraTrack.value;
	QE_Vector2 panTilt = fDoc->fCameraPanTilt.value;
	camera.Translate(position.x, position.y, position.z);
	camera.Rotate(1, panTilt.y + kPi / 2.0f);
	camera.Rotate(2, panTilt.x);
	fGraphics.Push();
	fGraphics.ApplyMatrix(camera);
	fGraphics.SetColor(152, 152, 203, 255);
	fGraphics.SetPenWidth(3);
	fGraphics.SetSmoothing(true);
	// The figure lies along the x axis: a wedge opening from -0.1 to 0.1 and an arrow with its tip
	// at 0.3.
	fGraphics.DrawLine(-0.1f, 0.0f, 0.1f, 0.1f);
	fGraphics.DrawLine(-0.1f, 0.0f, 0.1f, -0.1f);
	fGraphics.DrawLine(0.08f, 0.08f, 0.08f, -0.08f);
	fGraphics.DrawLine(-0.1f, 0.0f, 0.3f, 0.0f);
	fGraphics.DrawLine(0.3f, 0.0f, 0.25f, 0.05f);
	fGraphics.DrawLine(0.3f, 0.0f, 0.25f, -0.05f);
	fGraphics.SetPenWidth(1);
	fGraphics.SetSmoothing(false);
	fGraphics.Pop();
	fGraphics.Pop();
}

void
VanuView::DrawFrameDecorations(QE_Graphics& plain)
{
	float a = float(fDoc->Width()) / float(std::max(1, fDoc->Height()));
	const VanuOptions& options = ViewOptions();
	const VanuPrefs& prefs = VanuPreferences();
	if (options.fNtscSafeShown) {
		fGraphics.SetSmoothing(IsRotated(fGraphics));
		fGraphics.SetRGBColor(prefs.fColInac);
		fGraphics.SetPenWidth(1);
		FrameLines(fGraphics, 0.9f * a, 0.9f);
		FrameLines(fGraphics, 0.8f * a, 0.8f);
		fGraphics.SetSmoothing(false);
	}
	if (options.fOutputOnly) {
		rgb_color c = prefs.fColBack;
		// Takes seven eighths in whole numbers: 192 gives 24 + 48 + 96 = 168. Each part is rounded
		// down, so the sum cannot exceed the original value.
		c.r = uint8_t(c.r / 8 + c.r / 4 + c.r / 2);
		c.g = uint8_t(c.g / 8 + c.g / 4 + c.g / 2);
		c.b = uint8_t(c.b / 8 + c.b / 4 + c.b / 2);
		plain.SetRGBColor(c);
		QE_Point left, right, top, bottom;
		// The middles of the four frame edges are projected to pixels; only x is used from left
		// and right, and only y from top and bottom.
		fGraphics.WorldToScreen(QE_Vector2(-a, 0), left);
		fGraphics.WorldToScreen(QE_Vector2(a, 0), right);
		fGraphics.WorldToScreen(QE_Vector2(0, 1), top);
		fGraphics.WorldToScreen(QE_Vector2(0, -1), bottom);
		int r = fGraphics.Width() - 1, b = fGraphics.Height() - 1;
		int L = left.x, R = right.x, T = top.y, B = bottom.y;
		// The side bars take the full height, the other two just the span between them. They go
		// through plain because these are pixel positions, which the view's pan and zoom must not
		// move.
		plain.FillRect(QE_Rect(0, 0, L, b));
		plain.FillRect(QE_Rect(R, 0, r, b));
		plain.FillRect(QE_Rect(L, 0, R, T));
		plain.FillRect(QE_Rect(L, B, R, b));
	}
	fGraphics.SetSmoothing(IsRotated(fGraphics));
	fGraphics.SetColor(152, 152, 203, 255);
	fGraphics.SetPenWidth(3);
	FrameLines(fGraphics, a, 1.0f);
	fGraphics.SetPenWidth(1);
	fGraphics.SetSmoothing(false);
}

void
VanuView::DrawMe()
{
	if (DrawingPutOff())
		return;
	fRedrawPending = false;
	fPickedOver = false;
	if (fGraphics.Bitmap()->fData == nullptr)
		return;
	QE_Graphics plain;
	// Shares the bitmap but not the view's transform, for the marks given in pixels.
	plain.SetBitmap(fGraphics.Bitmap());
	const VanuPrefs& prefs = VanuPreferences();
	fGraphics.ClearToColor(prefs.fColBack);
	fGraphics.SetViewMode(2);
	fGraphics.BeginDraw();
	if (fDoc != nullptr) {
		if (VanuDocView* owner = dynamic_cast<VanuDocView*>(Layer()))
			owner->PanelsFollowFrame();
		fDoc->SelectOutsideView(this);
		// One pixel high documents have a grid of whole document heights.
		float g = float(ViewOptions().fGridSize) / float(std::max(1, fDoc->Height() / 2));
		DrawTracingImage();
		fGraphics.SetCurveStep(10);
		DrawLayerPasses(fQualityFlags);
		VanuLayer* current = fDoc->CurrentLayer();
		if (ViewOptions().fGridShown && current != nullptr) {
			// The grid is drawn in the current layer's own coordinates, so it moves and turns with
			// that layer.
			fGraphics.Push();
			QE_Matrix m;
			current->GetFullTransform(fDoc->CurFrame(), m, fDoc);
			fGraphics.ApplyMatrix(m);
			fGraphics.SetRGBColor(Scaled(prefs.fColBack, 0.9f));
			bool smoothing = fGraphics.GetSmoothing();
			fGraphics.SetSmoothing(false);
			fGraphics.DrawGrid(g);
			fGraphics.SetSmoothing(smoothing);
			fGraphics.Pop();
		}
		// A second pass puts the overlays of the current layer and of the groups over the grid,
		// and the tool draws last, on top of them.
		if (current != nullptr) {
			RenderSettings settings = EditorSettings(fQualityFlags);
			for (int i = 0; i < fDoc->CountLayers(); i++) {
				VanuLayer* layer = fDoc->Layer(i);
				if (layer == current || (layer != nullptr && layer->IsGroupType())) {
					int mode = DRAW_OVERLAY;
					layer->Draw(fDoc, &fGraphics, mode, current, &settings);
				}
			}
			VanuToolHost* host = ToolHost();
			if (fTool != nullptr && host != nullptr) {
				// The tool may change the smoothing while it draws, so the value is put back
				// afterwards.
				bool smoothing = fGraphics.GetSmoothing();
				host->DrawMe(fTool, fDoc, this);
				fGraphics.SetSmoothing(smoothing);
			}
		}
		fGraphics.SetSmoothing(false);
		DrawOnionSkins(fQualityFlags);
		if (fDoc->IsOutsideViewEnabled())
			DrawOutsideCamera();
		else
			DrawFrameDecorations(plain);
	}
	fGraphics.EndDraw();
	QE_Rect bounds(0, 0, fGraphics.Width() - 1, fGraphics.Height() - 1);
	if (ShellPreferences().fMarkZero && fDoc != nullptr && fDoc->CurFrame() == 0) {
		plain.SetSmoothing(false);
		plain.SetColor(220, 64, 64, 255);
		plain.FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
		plain.FrameRect(bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1);
	}
	if (IsFocused() && fMarksCurrent) {
		// The soft shadow is used on 32-bit pixels only; lower depths get a darker frame two
		// pixels wide.
		if (fGraphics.Bitmap()->fDepth < 32) {
			plain.SetRGBColor(Scaled(prefs.fColBack, 0.7f));
			plain.FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
			plain.FrameRect(bounds.left + 1, bounds.top + 1, bounds.right - 1,
				bounds.bottom - 1);
		} else {
			DrawSoftShadow(fGraphics.Bitmap(), bounds.left, bounds.top, bounds.right,
				bounds.bottom, 4, 64);
		}
	}
	Refresh();
}

void
VanuView::ResetView(int mode)
{
	if (fDoc == nullptr)
		return;
	fDoc->SelectOutsideView(this);
	fDoc->EnableOutsideView(false);
	fGraphics.SetRotation(0);
	float a = float(fDoc->Width()) / float(std::max(1, fDoc->Height()));
	QE_Vector2 min(-a, -1), max(a, 1);
	MeshLayer* layer = CurrentMeshLayer();
	// Mode 0 fits the mesh's points and mode 1 the selected ones. Other modes, and a mesh of fewer
	// than two points, keep the document frame set above.
	if ((mode == 0 || mode == 1) && layer != nullptr && layer->Mesh().GetNumPoints() >= 2) {
		// The bounds start inside out, so the first point counted sets both corners.
		min.Set(1e6f, 1e6f);
		max.Set(-1e6f, -1e6f);
		QE_Matrix m;
		layer->GetFullTransform(fDoc->CurFrame(), m, fDoc);
		int counted = 0;
		M_Mesh& mesh = layer->Mesh();
		for (int i = 0; i < mesh.GetNumPoints(); i++) {
			M_Point* p = mesh.PointAt(i);
			if (mode == 1 && !p->fSelected)
				continue;
			QE_Vector2 v = p->fPos;
			m.Transform(v);
			min.Set(std::min(min.x, v.x), std::min(min.y, v.y));
			max.Set(std::max(max.x, v.x), std::max(max.y, v.y));
			counted++;
		}
		if (mode == 1 && counted < 2) {
			// Fewer than two selected points have no extent to fit, so all points are fitted
			// instead. Mode 0 does not come back here, so the call nests only once.
			ResetView(0);
			return;
		}
	}
	QE_Vector2 centre = (min + max) / 2.0f;
	fGraphics.SetPan(-centre.x, -centre.y);
	float sx = max.x - centre.x, sy = max.y - centre.y;
	float zoom = 0.9f;
	// Points on one horizontal or vertical line have no extent on one axis; the zoom then stays
	// 0.9 instead of dividing by zero.
	if (sx != 0 && sy != 0) {
		QE_Rect bounds = Bounds();
		float aspect = float(bounds.Width()) / float(std::max(1, bounds.Height()));
		// The tighter axis decides, and 0.9 leaves a margin. For a 16:9 frame, sx is 1.78 and sy
		// is 1: a square view gives 0.9 / 1.78 = 0.51, a 2:1 view gives 0.9.
		zoom = std::max(kMinZoom, 0.9f * std::min(aspect / sx, 1.0f / sy));
	}
	fGraphics.SetZoom(zoom);
	DrawMe();
}

QE_Vector2
VanuView::Point2Vec(const QE_Point& point, const QE_Matrix* matrix)
{
	QE_Vector2 w;
	fGraphics.ScreenToWorld(point, w);
	QE_Matrix m;
	if (matrix != nullptr)
		m = *matrix;
	else if (fDoc != nullptr && fDoc->CurrentLayer() != nullptr)
		fDoc->CurrentLayer()->GetFullTransform(fDoc->CurFrame(), m, fDoc);
	if (fDoc != nullptr && fDoc->Is3DAllowed()) {
		// In 3D the pointer's depth has to be found first. The layer's origin and two points near
		// it on its axes, once transformed, span the layer's plane, and their cross product is its
		// normal.
		QE_Vector3 o(0, 0, 0), x(0.01f, 0, 0), y(0, 0.01f, 0);
		m.TransformHomo(o);
		m.TransformHomo(x);
		m.TransformHomo(y);
		QE_Vector3 n = (x - o).Cross(y - o);
		// A plane seen edge-on has no depth under the pointer: the pointer
		// then lies on the plane's line, at the depth of its origin.
		float z = o.z;
		if (n.SquaredMag() > 0) {
			n.NormMe();
			float d = n.Dot(o);
			if (std::fabs(n.z) > 1e-6f)
				z = (d - n.x * w.x - n.y * w.y) / n.z;
		}
		// Inverted only now, since the plane above needed the forward transform.
		m.Invert();
		float px = w.x, py = w.y, pz = z, q = 1.0f;
		m.Transform4(px, py, pz, q);
		// A zero weight cannot be divided by and a negative one would mirror the point, so both
		// become a tiny positive value that puts the result very far out.
		if (q < 0)
			q = 1e-6f;
		if (q == 0)
			q = 1e-6f;
		return QE_Vector2(px / q, py / q);
	}
	m.Invert();
	m.Transform(w);
	return w;
}
