// scripting/bindings/vanu_operations.h: the operations that module VANU's
// bindings call where the model's own signature does not fit a script's
// arguments: objects a script may give as nil, results the model returns in
// another form, and the assignment of whole channels to channel members.
// Each takes the object as its first argument and is named after the model
// operation it calls, so a nil self reports that operation.
#pragma once

#include <cstdint>

#include "core/qe_vector2.h"

extern "C" {
#include <lua.h>
}

class AnimChannel;
class AnimColor;
class AnimVec2;
class AnimVec3;
class M_Bone;
class M_Curve;
class M_Face3D;
class M_Material3D;
class M_Mesh;
class M_Mesh3D;
class M_Point;
class M_Shape;
class M_Skeleton;
class M_Style;
class ParticleLayer;
class QE_ColorVector;
class QE_Matrix;
class QE_MemoryStream;
class QE_Vector2;
class QE_Vector3;
class VanuDoc;
class VanuLayer;
struct rgb_color;

// A nil value (null) keys nothing.
void SetValue(AnimVec2* self, int frame, QE_Vector2* value);
void SetValue(AnimColor* self, int frame, QE_ColorVector* value);
void SetValue(AnimColor* self, int frame, rgb_color* value);
void SetValue(AnimVec3* self, int frame, QE_Vector3* value);
void SetOrigin(VanuLayer* self, QE_Vector2* origin);	// nil: the origin stays
void SetSourceDimensions(ParticleLayer* self, const QE_Vector3* size);	// nil: kept

const char* HsvImage(VanuLayer* self);
// A nil matrix leaves the call without effect; a nil document leaves out the camera.
void GetLayerTransform(VanuLayer* self, int frame, QE_Matrix* m, VanuDoc* doc);
void GetFullTransform(VanuLayer* self, int frame, QE_Matrix* m, VanuDoc* doc);
void GetParentTransform(VanuLayer* self, int frame, QE_Matrix* m, VanuDoc* doc);
void ActivatePose(VanuLayer* self, const char* name);	// always allowed to create it

// nil empties the undo history. A layer that is not part of the document
// records nothing: its step would outlive it once the script deletes it.
void PrepUndo(VanuDoc* self, VanuLayer* layer);
// A layer's state held by a script (VANU.LayerState) until an edit that
// something came before records it as its step. A layer that is not part of
// the document leaves the state empty, and an empty state records nothing.
void WriteLayerState(VanuDoc* self, QE_MemoryStream* state, VanuLayer* layer);
void PrepUndoFrom(VanuDoc* self, VanuLayer* layer, QE_MemoryStream* state);
// After a change that may have changed nothing: records the held state as its
// step only when the layer differs from it now; true then (and for a state
// that holds nothing, which records no step).
bool PrepUndoAfterChange(VanuDoc* self, VanuLayer* layer, QE_MemoryStream* state);
void GetOutsideViewMatrix(VanuDoc* self, QE_Matrix* m);	// nil: nothing
// The stored soundtrack path; valid until the next call on this thread.
const char* Soundtrack(VanuDoc* self);

// Points, curves, styles and shapes. The in/out integers of the model's
// pointer arguments come in and go back as references.
M_Curve* GetCurve(M_Point* self, int i, int& ptID);
void SetPos(M_Point* self, QE_Vector2* pos, int frame);	// nil: nothing keyed
void GetEndpointEdge(M_Point* self, int& curveID, int& segID);
// The segment must lie in 0 to the point count - 1; outside it a red
// "M_Curve:<name> - out of range" and false, or a vector (0, 0).
bool IsSegmentSelected(M_Curve* self, int seg);
bool IsPointOnSegment(M_Curve* self, int ptID, int seg);
QE_Vector2 PointOnSegment(M_Curve* self, int seg, float t);
void SetShading(M_Style* self, float angle, float offset, float blur, rgb_color* color);	// nil: black
void GetEdge(M_Shape* self, int i, int& curveID, int& segID);
// Makes to a copy of from: its flags, colours, line width, brush and its own
// copies of from's effects; to keeps its current frame.
void CopyStyle(M_Style& to, M_Style& from);

// Meshes. A nil vector leaves the call without effect (ClosestPoint: -1).
void AddPoint(M_Mesh* self, QE_Vector2* pos, int attachID, int frame);
void AddPoint(M_Mesh* self, QE_Vector2* pos, int curveID, int segID, int frame);
void AddLonePoint(M_Mesh* self, QE_Vector2* pos, int frame);	// the frame is not used
void AppendPoint(M_Mesh* self, QE_Vector2* pos, int frame);
int ClosestPoint(M_Mesh* self, QE_Vector2* pos, int skipID, int lastID);
void SelectedBounds(M_Mesh* self, QE_Vector2* min, QE_Vector2* max);
void TranslatePoints(M_Mesh* self, QE_Vector2* offset);
void ScalePoints(M_Mesh* self, float scaleX, float scaleY, QE_Vector2* center);
void RotatePoints(M_Mesh* self, float angle, QE_Vector2* center);
void SelectBox(M_Mesh* self, QE_Vector2* a, QE_Vector2* b, bool deselect);
void SelectGroup(M_Mesh* self, const char* name);
void DeleteGroup(M_Mesh* self, const char* name);

// Skeletons. A depth is the model's own recursion level and never a script's:
// every call deletes as with 0. Locks take only bones of the list
// ("M_Skeleton:LockBone - out of range" otherwise).
void DeleteBone(M_Skeleton* self, int boneID, int depth);
int NearestBone(M_Skeleton* self, QE_Vector2* pos);	// nil: -1
void LockBone(M_Skeleton* self, int boneID, int frame);
void UnlockBone(M_Skeleton* self, int boneID, int frame);
void IKAngleSolver(M_Skeleton* self, int boneID, const QE_Vector2* target, int iterations);
// Whether value may go into the bone's link member (fParent or a control
// parent): -1, or another bone of its skeleton whose chain of the same link
// does not lead back to the bone.
bool AcceptsBoneLink(const M_Bone* bone, int32_t M_Bone::*link, int value);

// 3-D meshes. A nil colour or vector changes nothing.
void SetDefaultColor(M_Mesh3D* self, rgb_color* color);
void SetEdgeColor(M_Mesh3D* self, rgb_color* color);
void AddPoint(M_Mesh3D* self, QE_Vector3* v);
void SetPoint(M_Mesh3D* self, int i, QE_Vector3* v);
void AddTexturePoint(M_Mesh3D* self, QE_Vector2* v);
// Appends a copy of the material (name, texture path, colour): the one given
// stays its own mesh's.
void AddMaterial(M_Mesh3D* self, M_Material3D* material);
// Whether value may go into the face's member: a corner -1 or a point of the
// face's mesh, numP 3 or 4, matID -1 or a material of the mesh.
bool AcceptsFaceValue(const M_Face3D* face, int32_t M_Face3D::*member, int value);

// Whether a document or a group owns the layer (it is one of a document's
// top-level layers or any group's sub-layer). Such a layer is the program's:
// neither a script's delete nor the collector may free it.
bool IsLayerPlaced(const VanuLayer* layer);
// Whether the document holds the layer at any depth.
bool DocumentHolds(const VanuDoc* doc, const VanuLayer* layer);

// Makes to a copy of from's keys and actions (both of one channel type), then
// re-evaluates to at its current frame. Both channels stay independent.
void CopyChannel(AnimChannel& to, AnimChannel& from);

// Assigning a whole channel to a channel member copies it (CopyChannel): the
// member stays the owner's own object, and the script's handle to the
// assigned channel stays valid.
#define TOLUA_DISABLE_tolua_set_VanuLayer_fTranslation
#define TOLUA_DISABLE_tolua_set_VanuLayer_fScale
#define TOLUA_DISABLE_tolua_set_VanuLayer_fRotationX
#define TOLUA_DISABLE_tolua_set_VanuLayer_fRotationY
#define TOLUA_DISABLE_tolua_set_VanuLayer_fRotationZ
#define TOLUA_DISABLE_tolua_set_VanuLayer_fFlipH
#define TOLUA_DISABLE_tolua_set_VanuLayer_fFlipV
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShear
#define TOLUA_DISABLE_tolua_set_VanuLayer_fVisibility
#define TOLUA_DISABLE_tolua_set_VanuLayer_fBlur
#define TOLUA_DISABLE_tolua_set_VanuLayer_fAlpha
#define TOLUA_DISABLE_tolua_set_VanuLayer_fLayerShadow
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadowAngle
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadowOffset
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadowBlur
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadowExpansion
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadowColor
#define TOLUA_DISABLE_tolua_set_VanuLayer_fLayerShading
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadingAngle
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadingOffset
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadingBlur
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadingContraction
#define TOLUA_DISABLE_tolua_set_VanuLayer_fShadingColor
#define TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlur
#define TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurFrames
#define TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurSkip
#define TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurAlphaStart
#define TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurAlphaEnd
#define TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurRadius
#define TOLUA_DISABLE_tolua_set_VanuDoc_fCameraTrack
#define TOLUA_DISABLE_tolua_set_VanuDoc_fCameraZoom
#define TOLUA_DISABLE_tolua_set_VanuDoc_fCameraRoll
#define TOLUA_DISABLE_tolua_set_VanuDoc_fCameraPanTilt
#define TOLUA_DISABLE_tolua_set_M_Point_fAnimPos
#define TOLUA_DISABLE_tolua_set_M_Point_fWidth
#define TOLUA_DISABLE_tolua_set_M_Style_fFillCol
#define TOLUA_DISABLE_tolua_set_M_Style_fLineCol
#define TOLUA_DISABLE_tolua_set_M_Bone_fAnimPos
#define TOLUA_DISABLE_tolua_set_M_Bone_fAnimAngle
#define TOLUA_DISABLE_tolua_set_M_Bone_fAnimScale
#define TOLUA_DISABLE_tolua_set_M_Bone_fIKLock
#define TOLUA_DISABLE_tolua_set_M_Bone_fIKParentTarget
#define TOLUA_DISABLE_tolua_set_M_Bone_fIKGlobalAngle
#define TOLUA_DISABLE_tolua_set_M_Bone_fBoneDynamics

#define VANU_CHANNEL_SETTERS(X) \
	X(VanuLayer, fTranslation, AnimVec3) X(VanuLayer, fScale, AnimVec3) \
	X(VanuLayer, fRotationX, AnimVal) X(VanuLayer, fRotationY, AnimVal) \
	X(VanuLayer, fRotationZ, AnimVal) X(VanuLayer, fFlipH, AnimBool) \
	X(VanuLayer, fFlipV, AnimBool) X(VanuLayer, fShear, AnimVec3) \
	X(VanuLayer, fVisibility, AnimBool) X(VanuLayer, fBlur, AnimVal) \
	X(VanuLayer, fAlpha, AnimVal) X(VanuLayer, fLayerShadow, AnimBool) \
	X(VanuLayer, fShadowAngle, AnimVal) X(VanuLayer, fShadowOffset, AnimVal) \
	X(VanuLayer, fShadowBlur, AnimVal) X(VanuLayer, fShadowExpansion, AnimVal) \
	X(VanuLayer, fShadowColor, AnimColor) X(VanuLayer, fLayerShading, AnimBool) \
	X(VanuLayer, fShadingAngle, AnimVal) X(VanuLayer, fShadingOffset, AnimVal) \
	X(VanuLayer, fShadingBlur, AnimVal) X(VanuLayer, fShadingContraction, AnimVal) \
	X(VanuLayer, fShadingColor, AnimColor) X(VanuLayer, fMotionBlur, AnimBool) \
	X(VanuLayer, fMotionBlurFrames, AnimVal) X(VanuLayer, fMotionBlurSkip, AnimVal) \
	X(VanuLayer, fMotionBlurAlphaStart, AnimVal) X(VanuLayer, fMotionBlurAlphaEnd, AnimVal) \
	X(VanuLayer, fMotionBlurRadius, AnimVal) \
	X(VanuDoc, fCameraTrack, AnimVec3) X(VanuDoc, fCameraZoom, AnimVal) \
	X(VanuDoc, fCameraRoll, AnimVal) X(VanuDoc, fCameraPanTilt, AnimVec2) \
	X(M_Point, fAnimPos, AnimVec2) X(M_Point, fWidth, AnimVal) \
	X(M_Style, fFillCol, AnimColor) X(M_Style, fLineCol, AnimColor) \
	X(M_Bone, fAnimPos, AnimVec2) X(M_Bone, fAnimAngle, AnimVal) \
	X(M_Bone, fAnimScale, AnimVal) X(M_Bone, fIKLock, AnimBool) \
	X(M_Bone, fIKParentTarget, AnimVec2) X(M_Bone, fIKGlobalAngle, AnimVal) \
	X(M_Bone, fBoneDynamics, AnimBool)

#define VANU_DECLARE_CHANNEL_SETTER(Owner, member, Type) \
	int tolua_set_##Owner##_##member(lua_State* state);
VANU_CHANNEL_SETTERS(VANU_DECLARE_CHANNEL_SETTER)
#undef VANU_DECLARE_CHANNEL_SETTER

// A whole style assigned to a shape's fMyStyle is copied (CopyStyle), so the
// shape keeps owning its own effects.
#define TOLUA_DISABLE_tolua_set_M_Shape_fMyStyle
int tolua_set_M_Shape_fMyStyle(lua_State* state);

// Bone links and face indices are checked (AcceptsBoneLink, AcceptsFaceValue);
// a refused value prints "<class>:<member> - out of range" in red and is not stored.
#define VANU_CHECKED_INT_SETTERS(X) \
	X(M_Bone, fParent) X(M_Bone, fAngleControlParent) X(M_Bone, fPosControlParent) \
	X(M_Bone, fScaleControlParent) \
	X(M_Face3D, numP) X(M_Face3D, p1) X(M_Face3D, p2) X(M_Face3D, p3) X(M_Face3D, p4) \
	X(M_Face3D, matID)
#define TOLUA_DISABLE_tolua_set_M_Bone_fParent
#define TOLUA_DISABLE_tolua_set_M_Bone_fAngleControlParent
#define TOLUA_DISABLE_tolua_set_M_Bone_fPosControlParent
#define TOLUA_DISABLE_tolua_set_M_Bone_fScaleControlParent
#define TOLUA_DISABLE_tolua_set_M_Face3D_numP
#define TOLUA_DISABLE_tolua_set_M_Face3D_p1
#define TOLUA_DISABLE_tolua_set_M_Face3D_p2
#define TOLUA_DISABLE_tolua_set_M_Face3D_p3
#define TOLUA_DISABLE_tolua_set_M_Face3D_p4
#define TOLUA_DISABLE_tolua_set_M_Face3D_matID
#define VANU_DECLARE_INT_SETTER(Owner, member) int tolua_set_##Owner##_##member(lua_State* state);
VANU_CHECKED_INT_SETTERS(VANU_DECLARE_INT_SETTER)
#undef VANU_DECLARE_INT_SETTER
