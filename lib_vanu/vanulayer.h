// lib_vanu/vanulayer.h: VanuLayer, the base of the eight layer kinds: the 29
// channels every layer has (transform, visibility, blur, opacity, shadow,
// shading, motion blur), its flags and modes, origin and parent bone, its
// action names, and the channel rows (ChannelInfo) through which the timeline
// and the scripts see its channels; also the layer's transform to the view.
#pragma once

#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_matrix.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "core/regularfile.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec3.h"

class AnimChannel;
class KeptState;
class M_Skeleton;
class QE_Graphics;
class QE_Stream;
struct RenderSettings;
class VanuDoc;

enum {
	LT_UNKNOWN = 0,
	LT_VECTOR = 1,
	LT_IMAGE = 2,
	LT_GROUP = 3,
	LT_BONE = 4,
	LT_SWITCH = 5,
	LT_PARTICLE = 6,
	LT_NOTE = 7,
	LT_3D = 8
};

// The drawing modes of Draw, passed by reference: group kinds change the mode
// for their sub-layers.
enum {
	DRAW_BELOW = 0,			// layers below the current layer
	DRAW_CURRENT = 1,		// the current layer
	DRAW_OVERLAY = 2,		// the editing marks: curves, points, origin, bones
	DRAW_ABOVE = 3,			// layers above the current layer
	DRAW_PLAIN = 4,			// no editing marks: previews, the tracing image, drafts
	DRAW_SWF = 5,			// into an SWF movie
	DRAW_ONION = 8,			// onion skin of another frame
	DRAW_ONION_CURRENT = 9	// onion skin of the current layer's content only
};

// Masking modes of a layer inside a group with a group mask.
enum {
	MM_MASKED = 0,
	MM_NOTMASKED = 1,
	MM_ADD_MASK = 2,
	MM_SUB_MASK = 3,
	MM_ADD_MASK_INVIS = 4,
	MM_SUB_MASK_INVIS = 5,
	MM_CLEAR_ADD_MASK = 6
};

// One channel row of a layer, as GetChannelInfo describes it.
struct ChannelInfo {
	int32_t fID = 0;		// channel id, also the string-table id of the name
	const QE_BitmapInfo* fIcon = nullptr;	// built-in 24 x 17 picture; not owned
	QE_String fName;		// localised
	bool fGapAfter = false;
	int32_t fSubChannels = 1;
	bool fSelectionBased = false;
	bool fGroupFlag = false;
	bool fBoolFlag = false;
	bool fGraphable = true;
	bool fAngle = false;	// shown in degrees, stored in radians
};

class VanuLayer {
public:
	VanuLayer();
	VanuLayer(const VanuLayer&) = delete;
	VanuLayer& operator=(const VanuLayer&) = delete;
	virtual ~VanuLayer();	// deletes the action names

	virtual int LayerType() const { return LT_UNKNOWN; }
	// The layer's block from "{" to "}": the generic keywords, then the kind's
	// own through IsOwnKeyword/ReadOwnValue and WriteOwnValues. False with the
	// first error message left in the stream.
	virtual bool Read(QE_Stream& stream);
	virtual void Write(QE_Stream& stream);
	virtual void SetDocument(VanuDoc* doc) { fDoc = doc; }	// not owned
	virtual void SetCurFrame(int frame);
	// Whether the layer carries something from one frame to the next that
	// setting it straight to a frame loses (a simulation, bone dynamics, keys
	// it adds, a sorted drawing order, a script that runs), so that it draws a
	// frame as a render of its file does only after passing through every
	// frame before it. The base answers for its layer script.
	virtual bool KeepsStateBetweenFrames() const { return LayerScriptRuns(); }
	// What drawing the layer at its frame in a render with the settings changes
	// besides pixels, done without drawing, so that a render that passes a
	// frame without drawing it (VanuDoc::StepToFrame) leaves the state as
	// drawing it does. A particle layer moves on the dynamics its particles'
	// sub-layers carry; groups pass it on to the sub-layers they draw. Nothing
	// for the base.
	virtual void StepAsRendered(VanuDoc* doc, const RenderSettings& settings);
	// What the layer carries from frame to frame, put into the state and taken
	// back from it in the same order (see KeptState): the base its frame and
	// particle place, groups their sub-layers and drawing order, the kinds
	// that simulate their simulation. TakeStateBack answers false when what it
	// takes is not what this layer put (the layers changed meanwhile).
	virtual void KeepState(KeptState& state);
	virtual bool TakeStateBack(KeptState& state);
	virtual bool ContainsLayer(const VanuLayer* layer) const;
	virtual void DeleteParentBone(int deletedBone);
	virtual void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings);
	virtual int CountRenderItems() { return 0; }
	// The render hooks (vanulayer_render.cpp). BeginRender draws the motion
	// blur, leaving the document in the state it found (KeptState), and
	// answers true when the items are to go into the off-screen buffer (then
	// allocated at the graphics' size and cleared), which EndRender finishes
	// with the layer effects. aux is a 32-bit scratch picture of the buffer's
	// size, owned by the render job like the buffer.
	virtual bool BeginRender(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* output,
		QE_BitmapInfo* aux, QE_PixelBuffer* offscreen, RenderSettings* settings);
	virtual void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
		QE_BitmapInfo* aux, int item, RenderSettings* settings);
	virtual void EndRender(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* output,
		QE_PixelBuffer* offscreen, QE_BitmapInfo* aux, RenderSettings* settings);
	// The extra blur of depth of field at the layer's frame, a fraction of the
	// frame height: 0 unless the document's depth of field is on and the
	// layer is a vector, image or 3D layer that is neither camera- nor dof-immune.
	float DepthOfFieldBlur(VanuDoc* doc);
	// A finished layer buffer laid onto destination with the blend mode:
	// the blend composites for BM_MULTIPLY to BM_LUMINOSITY, alpha over for
	// any other mode.
	static void CompositeBlended(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
		int x, int y, int blendMode, bool accumulate);
	virtual int AnimDuration();
	virtual bool IsFlat();
	virtual int CountChannels() { return kBaseRows; }
	virtual void GetChannelInfo(int row, ChannelInfo& info);
	// Null for a sub-channel outside 0..5 of a six-part row and for the
	// camera rows without a document; still owned by the layer or document.
	virtual AnimChannel* Channel(int row, int subChannel, VanuDoc* doc);
	// Appends sub-channels 0 .. count - 1 of the row, as Channel gives them
	// one by one (nulls included). A layer whose Channel walks its parts to
	// find one sub-channel walks them once here.
	virtual void RowChannels(int row, int count, VanuDoc* doc, QE_PtrArray& channels);
	// The row as GetChannelInfo describes it and, in channels (emptied first),
	// its sub-channels as RowChannels gathers them: how every walk over a
	// layer's channels takes a row, so none finds sub-channels one by one.
	void GetRowChannels(int row, VanuDoc* doc, ChannelInfo& info, QE_PtrArray& channels);

	static VanuLayer* CreateLayer(int type);	// caller owns; null only without memory
	// The type id after a "layer_type" keyword and the block that follows: a
	// new layer (caller owns), or null with the error in the stream. Blocks
	// nest at most kMaxNesting deep; a deeper one is a read error.
	static VanuLayer* ReadLayerOfType(QE_Stream& stream);
	// The layer's Read, counted as one level of nesting.
	static bool ReadNestedBlock(QE_Stream& stream, VanuLayer& layer);
	static constexpr int kMaxNesting = 256;

	bool ReadGenericValue(QE_Stream& stream, const char* keyword);
	void WriteGenericValues(QE_Stream& stream);
	void ClearActions();	// every action name, and the current action
	// The channel a block keyword names ("translation", "alpha", ...); null
	// for another word. Still owned by the layer.
	virtual AnimChannel* ChannelByKeyword(const char* keyword);
	bool IsGroupType() const;
	bool IsBoneType() const;
	// The skeleton of a bone-type layer (still owned by it), else null.
	virtual M_Skeleton* Skeleton() { return nullptr; }

	const char* Name() const { return fName.CStr(); }
	void SetName(const char* name);	// double quotes are left out
	int32_t QualityFlags() const { return fQualityFlags; }
	void SetQualityFlags(int32_t flags) { fQualityFlags = flags; }
	void ShowConstructionCurves(bool on);
	bool ShouldDrawCurves() const;
	int CurFrame() const { return fFrame; }
	void UpdateCurFrame(bool previousFirst);
	const QE_Vector2& Origin() const { return fOrigin; }
	void SetOrigin(float x, float y) { fOrigin.Set(x, y); }
	VanuLayer* Parent() const { return fParent; }
	void SetParent(VanuLayer* parent) { fParent = parent; }	// not owned
	VanuDoc* Document() const { return fDoc; }
	int32_t LayerParentBone() const { return fParentBone; }
	void SetLayerParentBone(int32_t bone) { fParentBone = bone; }

	bool IsVisible() const { return fVisible; }
	// Whether a render draws the layer at its frame: visible, its visibility
	// channel on, not edit-only.
	bool ShowsInRenders() const { return fVisible && fVisibility.value && !fEditOnly; }
	void SetVisible(bool on) { fVisible = on; }
	bool IsRenderOnly() const { return fRenderOnly; }
	void SetRenderOnly(bool on) { fRenderOnly = on; }
	bool IsEditOnly() const { return fEditOnly; }
	void SetEditOnly(bool on) { fEditOnly = on; }
	bool HasScaleCompensation() const { return fScaleCompensation; }
	void SetScaleCompensation(bool on) { fScaleCompensation = on; }
	bool DoesRotateToFollow() const { return fRotateToFollow; }
	void SetRotateToFollow(bool on) { fRotateToFollow = on; }
	bool DoesFaceCamera() const { return fFaceCamera; }
	void SetFaceCamera(bool on) { fFaceCamera = on; }
	int32_t MaskingMode() const { return fMaskingMode; }
	void SetMaskingMode(int32_t mode) { fMaskingMode = mode; }
	int32_t BlendingMode() const { return fBlendMode; }
	void SetBlendingMode(int32_t mode) { fBlendMode = mode; }
	bool IsImmuneToCamera() const { return fCameraImmune; }
	void SetImmuneToCamera(bool on) { fCameraImmune = on; }
	bool IsImmuneToDof() const { return fDofImmune; }
	void SetImmuneToDof(bool on) { fDofImmune = on; }
	const QE_Path& HsvImage() const { return fHsvImage; }
	void SetHsvImage(const char* path);
	const QE_Path& LayerScript() const { return fLayerScript; }
	void SetLayerScript(const char* path);
	void ClearAnimation(bool recursive);
	void ResetChannels(bool recursive);

	// Actions (vanulayer_actions.cpp): every channel of every row, then the
	// sub-layers of a group kind.
	const char* CurrentPose() const { return fCurrentAction.CStr(); }
	void ActivatePose(const char* name, bool create);	// null: the main timeline
	void InsertPose(const char* name, int frame, bool asReference);
	void RenameAction(const char* oldName, const char* newName);
	void DeleteAction(const char* name);
	// Runs the layer script once through the installed runner; called by each
	// kind when it is set to a frame and when it draws. A script that sets its
	// own layer's frame does not run itself again.
	void RunLayerScript();
	// Whether RunLayerScript runs the script: the layer has one, a runner is
	// installed, and a script that came from a file is not held back by the
	// layer's document.
	bool LayerScriptRuns() const;
	// Clears the global holding the layer's copy of its function, so the next
	// run loads the file again.
	void ForgetLayerScript();
	// The sub-layers in file order, for the walks of the base class; group
	// kinds answer their own (still owned by them).
	virtual int CountSubLayers() const { return 0; }
	virtual VanuLayer* SubLayerAt(int) const { return nullptr; }
	// A switch layer with switch_interpolation on answers true: its
	// sub-layers are then blended, so none of them is flat.
	virtual bool InterpolatesSubLayers() const { return false; }

	// Transforms from the layer's coordinates; a null document leaves out the camera.
	void GetLayerTransform(int frame, QE_Matrix& m, VanuDoc* doc);
	void GetFullTransform(int frame, QE_Matrix& m, VanuDoc* doc);
	void GetParentTransform(int frame, QE_Matrix& m, VanuDoc* doc);

	static constexpr int kBaseRows = 18;

	AnimVec3 fTranslation;
	AnimVec3 fScale;
	AnimVal fRotationX;
	AnimVal fRotationY;
	AnimVal fRotationZ;
	AnimBool fFlipH;
	AnimBool fFlipV;
	AnimVec3 fShear;
	AnimBool fVisibility;
	AnimVal fBlur;					// fraction of the frame height
	AnimVal fAlpha;
	AnimBool fLayerShadow;
	AnimVal fShadowAngle;
	AnimVal fShadowOffset;			// fraction of the frame height
	AnimVal fShadowBlur;
	AnimVal fShadowExpansion;
	AnimColor fShadowColor;
	AnimBool fLayerShading;
	AnimVal fShadingAngle;
	AnimVal fShadingOffset;
	AnimVal fShadingBlur;
	AnimVal fShadingContraction;
	AnimColor fShadingColor;
	AnimBool fMotionBlur;
	AnimVal fMotionBlurFrames;
	AnimVal fMotionBlurSkip;
	AnimVal fMotionBlurAlphaStart;
	AnimVal fMotionBlurAlphaEnd;
	AnimVal fMotionBlurRadius;

	QE_Matrix fParticleMatrix;		// between the parent's transform and this one
	QE_String fCurrentAction;		// empty: the main timeline
	QE_PtrArray fActions;			// QE_String*, owned
	QE_String fName;
	int32_t fQualityFlags = 0x3FE;	// every quality flag but 0x1, the fast buffer
	QE_Vector2 fOrigin;				// pivot of rotation, scale and flips
	// 0 or more: that bone; -1 none; -2 bound flexibly by the origin; -3 every
	// vertex bound while drawing.
	int32_t fParentBone = -2;
	bool fVisible = true;
	bool fRenderOnly = false;
	bool fEditOnly = false;
	bool fScaleCompensation = true;
	bool fRotateToFollow = false;
	bool fFaceCamera = false;
	int32_t fMaskingMode = 0;
	int32_t fBlendMode = 0;
	bool fCameraImmune = false;
	bool fDofImmune = false;
	QE_Path fHsvImage;
	QE_Path fLayerScript;
	bool fScriptLoaded = false;
	bool fScriptRunning = false;	// its function is being called: no second run
	// The path came from a file (not from the user in this run): the script
	// runs only in a document that does not hold its layer scripts back.
	bool fScriptFromFile = false;
	QE_String fScriptFunction;		// the global "LS_<n>" holding its copy; empty for none
	VanuDoc* fDoc = nullptr;		// not owned
	int32_t fFrame = 0;
	VanuLayer* fParent = nullptr;	// not owned
	bool fInMotionBlur = false;
	QE_PixelBuffer fHsvRaster;
	FailedFile fHsvFailure;		// fHsvImage when it did not load

protected:
	// A kind's own keywords, tried before the generic ones; ReadOwnValue reads
	// the value after such a keyword and fails with the error in the stream.
	virtual bool IsOwnKeyword(const char* keyword) const;
	virtual bool ReadOwnValue(QE_Stream& stream, const char* keyword);
	// The kind's section, after the generic values and a blank line; it opens
	// with "### <kind> layer values" and must take every value from frame 0
	// without setting the layer to another frame.
	virtual void WriteOwnValues(QE_Stream& stream);

	AnimChannel* BaseChannel(int row, int subChannel, VanuDoc* doc);
	void SetBaseChannels(int frame);
	// For a RowChannels that ran out of parts: nulls, as Channel answers past
	// the last part, until the list holds end entries (or an Add fails).
	static void PadRow(QE_PtrArray& channels, int end);

private:
	void ApplyCamera(int frame, QE_Matrix& m, VanuDoc* doc, const QE_Vector3& t);
	void ApplyParentBone(int frame, QE_Matrix& m, const QE_Vector3& t);
	float FaceCameraTurn(int frame, const QE_Matrix& m, const QE_Vector3& t,
		const QE_Vector3& cam);
	// Calls action (channel) for every sub-channel of every row that answers
	// one without a document, from the last row to the first; the camera rows
	// answer nothing then.
	template <class Action>
	void ForEachChannel(Action action);
};

template <class Action>
void
VanuLayer::ForEachChannel(Action action)
{
	ChannelInfo info;
	QE_PtrArray channels;
	for (int row = CountChannels() - 1; row >= 0; row--) {
		GetRowChannels(row, nullptr, info, channels);
		for (int sub = 0; sub < channels.Count(); sub++) {
			if (AnimChannel* channel = static_cast<AnimChannel*>(channels.GetItem(sub)))
				action(channel);
		}
	}
}
