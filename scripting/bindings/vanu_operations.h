// scripting/bindings/vanu_operations.h: the operations that module VANU's
// bindings call where the model's own signature does not fit a script's
// arguments: objects a script may give as nil, results the model returns in
// another form, and the assignment of whole channels to channel members.
// Each takes the object as its first argument and is named after the model
// operation it calls, so a nil self reports that operation.
#pragma once

extern "C" {
#include <lua.h>
}

class AnimChannel;
class AnimColor;
class AnimVec2;
class AnimVec3;
class ParticleLayer;
class QE_ColorVector;
class QE_Matrix;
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
void GetOutsideViewMatrix(VanuDoc* self, QE_Matrix* m);	// nil: nothing
// The stored soundtrack path; valid until the next call on this thread.
const char* Soundtrack(VanuDoc* self);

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
	X(VanuDoc, fCameraRoll, AnimVal) X(VanuDoc, fCameraPanTilt, AnimVec2)

#define VANU_DECLARE_CHANNEL_SETTER(Owner, member, Type) \
	int tolua_set_##Owner##_##member(lua_State* state);
VANU_CHANNEL_SETTERS(VANU_DECLARE_CHANNEL_SETTER)
#undef VANU_DECLARE_CHANNEL_SETTER
