/*
 * Turns the pointers that a script passes, which may be null, into the references that the view's
 * methods take. Each function tests the pointers it must dereference and then makes one call on
 * the view, or gives its fallback. The view pointer itself is not tested here, so the caller must
 * have done that. The twelve pan, zoom, rotate and orbit functions share one test in Drag.
 */
#include "scripting/bindings/vanu_view_operations.h"

#include "app/vanu_view.h"
#include "core/qe_matrix.h"
#include "core/qe_point.h"
#include "gui/qe_keys.h"
#include "scripting/qe_fontpreview.h"
#include "scripting/qe_meshpreview.h"

QE_Vector2
Point2Vec(VanuView* self, QE_Point* pt, QE_Matrix* m)
{
	// Only pt is tested: m goes on as a pointer, so null stays a valid choice for it.
	if (pt == nullptr)
		return QE_Vector2(0, 0);
	return self->Point2Vec(*pt, m);
}

int
PickPoint(VanuView* self, QE_Point* pt)
{
	return pt != nullptr ? self->PickPoint(*pt) : -1;
}

void
PickEdge(VanuView* self, QE_Point* pt, int& curve, int& segment)
{
	if (pt != nullptr)
		self->PickEdge(*pt, curve, segment);
}

int
PickShape(VanuView* self, QE_Point* pt, int last)
{
	return pt != nullptr ? self->PickShape(*pt, last) : -1;
}

int
PickBone(VanuView* self, QE_Point* pt, QE_Vector2* vec, VanuLayer* layer, bool exact)
{
	// Both are dereferenced for the call, while layer goes through as it came, null included.
	if (pt == nullptr || vec == nullptr)
		return -1;
	return self->PickBone(*pt, *vec, layer, exact);
}

void
FloodSelect(VanuView* self, QE_Point* pt, int radius)
{
	if (pt != nullptr)
		self->FloodSelect(*pt, radius);
}

void
SelectScreenBox(VanuView* self, M_Mesh* mesh, VanuLayer* layer, QE_Point* a, QE_Point* b,
	bool deselect)
{
	// A box needs both corners, so one missing corner drops the whole selection.
	if (mesh != nullptr && a != nullptr && b != nullptr)
		self->SelectScreenBox(*mesh, layer, *a, *b, deselect);
}

// The navigation drags pass the point on.
static void
Drag(VanuView* self, QE_Point* pt, void (VanuView::*operation)(const QE_Point&))
{
	// Called through a pointer to member, so an operation passed in must take exactly a const
	// QE_Point& and return nothing.
	if (pt != nullptr)
		(self->*operation)(*pt);
}

void
PanDown(VanuView* self, QE_Point* pt)
{
	// The class name in front picks the view's method; a plain PanDown would name this free
	// function.
	Drag(self, pt, &VanuView::PanDown);
}

void
PanMoved(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::PanMoved);
}

void
PanUp(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::PanUp);
}

void
ZoomDown(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::ZoomDown);
}

void
ZoomMoved(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::ZoomMoved);
}

void
ZoomUp(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::ZoomUp);
}

void
RotateDown(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::RotateDown);
}

void
RotateMoved(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::RotateMoved);
}

void
RotateUp(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::RotateUp);
}

void
OrbitDown(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::OrbitDown);
}

void
OrbitMoved(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::OrbitMoved);
}

void
OrbitUp(VanuView* self, QE_Point* pt)
{
	Drag(self, pt, &VanuView::OrbitUp);
}

QE_FontPreview*
FontPreview(int width, int height)
{
	// No pointer to the view is kept here, so whoever receives it must pass it on to an owner.
	return new QE_FontPreview(width, height, FOLLOW_LEFT | FOLLOW_TOP);
}

QE_MeshPreview*
MeshPreview(int width, int height)
{
	return new QE_MeshPreview(width, height, FOLLOW_LEFT | FOLLOW_TOP);
}
