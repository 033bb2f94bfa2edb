// scripting/bindings/vanu_view_operations.h: the editing view's operations as
// module VANU's bindings call them, and the module functions that make the
// preview views. The view takes its screen points by
// reference; a script may pass nil for one, and then the operation is not
// run: a pick answers -1 (PickEdge gives back the two numbers it was given),
// Point2Vec answers (0, 0) and the drags, FloodSelect and SelectScreenBox
// (which needs a mesh too) do nothing. Each
// takes the view as its first argument and is named after the view's
// operation, so a nil self reports that operation.
#pragma once

#include "core/qe_vector2.h"

class M_Mesh;
class QE_Matrix;
class QE_FontPreview;
class QE_MeshPreview;
class QE_Point;
class VanuLayer;
class VanuView;

// A nil matrix: the current layer's full transform at the current frame.
QE_Vector2 Point2Vec(VanuView* self, QE_Point* pt, QE_Matrix* m);
int PickPoint(VanuView* self, QE_Point* pt);
// curve and segment name the segment to skip (segment -1: the whole curve)
// and come back as the hit, or -1 and -1.
void PickEdge(VanuView* self, QE_Point* pt, int& curve, int& segment);
int PickShape(VanuView* self, QE_Point* pt, int last);
// A nil position also answers -1.
int PickBone(VanuView* self, QE_Point* pt, QE_Vector2* vec, VanuLayer* layer, bool exact);
void FloodSelect(VanuView* self, QE_Point* pt, int radius);
// A nil layer: the current layer, whose mesh the tools pass.
void SelectScreenBox(VanuView* self, M_Mesh* mesh, VanuLayer* layer, QE_Point* a, QE_Point* b,
	bool deselect);
void PanDown(VanuView* self, QE_Point* pt);
void PanMoved(VanuView* self, QE_Point* pt);
void PanUp(VanuView* self, QE_Point* pt);
void ZoomDown(VanuView* self, QE_Point* pt);
void ZoomMoved(VanuView* self, QE_Point* pt);
void ZoomUp(VanuView* self, QE_Point* pt);
void RotateDown(VanuView* self, QE_Point* pt);
void RotateMoved(VanuView* self, QE_Point* pt);
void RotateUp(VanuView* self, QE_Point* pt);
void OrbitDown(VanuView* self, QE_Point* pt);
void OrbitMoved(VanuView* self, QE_Point* pt);
void OrbitUp(VanuView* self, QE_Point* pt);

// A new preview of that size with the follow flags left and top, for a
// layout to take over; the script's handle does not own it.
QE_FontPreview* FontPreview(int width, int height);
// With its own document of that frame size and one vector layer.
QE_MeshPreview* MeshPreview(int width, int height);
