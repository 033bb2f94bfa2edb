// lib_vanu/bonelayer_draw.cpp: the bone layer in editing views: its sub-layers
// as a group draws them, and over them the bones and the reach of each bone
// (its region), in the editor's colours.
#include "lib_vanu/bonelayer.h"

#include <algorithm>
#include <cmath>

#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const rgb_color kParentMarkColor{102, 152, 203, 255};
static const uint8_t kRegionAlpha = 32;

static bool
ToolIs(VanuDoc* doc, const char* name)
{
	return doc != nullptr && doc->fToolName == name;
}

static bool
IsPosingTool(VanuDoc* doc)
{
	return ToolIs(doc, "QE_ManipulateBones") || ToolIs(doc, "QE_OffsetBone");
}

static void
DrawOriginMarker(QE_Graphics* g, const QE_Vector2& origin)
{
	LayerRenderer* renderer = GetLayerRenderer();
	if (renderer == nullptr)
		return;
	bool smoothing = g->GetSmoothing();
	g->SetSmoothing(true);
	g->SetRGBColor(VanuPreferences().fColInac);
	renderer->DrawOrigin(g, origin.x, origin.y);
	g->SetSmoothing(smoothing);
}

static bool
HasControlParent(const M_Bone* bone)
{
	return bone->fAngleControlParent >= 0 || bone->fPosControlParent >= 0
		|| bone->fScaleControlParent >= 0;
}

// Region binding reaches half the bone's strength times its length. Other modes use a fourth root,
// which grows far more slowly with length: at strength 1, a length of 0.025 gives 0.0125 by the
// first rule and 0.1 by the second. The clamp to zero keeps a negative length from making pow
// return NaN.
float
BoneLayer::BoneRegionRadius(int bindingMode, const M_Bone& bone)
{
	if (bindingMode == REGION_BINDING)
		return bone.fStrength * bone.fLength * 0.5f;
	return bone.fStrength * std::pow(std::max(0.004f * bone.fLength, 0.0f), 0.25f);
}

// Writes only position, angle and scale; Draw rebuilds the bone matrices afterwards, so a caller
// that needs them must do the same. At other frames the pose left by SetCurFrame stands.
void
BoneLayer::PoseForDrawing(VanuDoc* doc)
{
	if (fFrame != 0 || ToolIs(doc, "QE_ManipulateBones"))
		return;	// that tool keeps the pose it is making
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		bone->fPos = bone->fAnimPos.GetValue(0);
		bone->fAngle = bone->fAnimAngle.GetValue(0);
		bone->fScale = bone->fAnimScale.GetValue(0);
	}
}

// At frame 0 no bone is hidden, so controlled bones can still be reached there. A scale control
// parent alone does not hide a bone, though DrawBones does grey it.
bool
BoneLayer::IsBoneHidden(M_Bone* bone) const
{
	return VanuPreferences().fHideControlledBones && fFrame > 0
		&& (bone->fAngleControlParent >= 0 || bone->fPosControlParent >= 0
			|| bone->fBoneDynamics.value);
}

// At frame 0 the rest matrices are drawn unless a posing tool is active, since its changes show
// only in the moved ones.
bool
BoneLayer::UsesMovedPose(VanuDoc* doc) const
{
	return fFrame > 0 || IsPosingTool(doc);
}

void
BoneLayer::DrawBones(VanuDoc* doc, QE_Graphics* g, bool highlight)
{
	const VanuPrefs& prefs = VanuPreferences();
	bool smoothing = g->GetSmoothing();
	g->SetSmoothing(true);
	g->SetPenWidth(1);
	// -1 matches no bone index, so nothing is marked unless exactly one bone is selected; a
	// selected root, with its negative parent, marks nothing either.
	int parentMark = -1;
	if (CountSelectedBones() == 1)
		parentMark = fSkeleton.GetBone(fSkeleton.SelectedBoneID())->fParent;
	bool moved = UsesMovedPose(doc);
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		if (IsBoneHidden(bone))
			continue;
		// The order of the tests is the precedence: selection beats the parent mark, which beats
		// the grey of locked, controlled or dynamic bones.
		if (!highlight)
			g->SetRGBColor(prefs.fColInac);
		else if (bone->fSelected)
			g->SetRGBColor(prefs.fColSel);
		else if (i == parentMark)
			g->SetRGBColor(kParentMarkColor);
		else if (bone->fIKLock.value || HasControlParent(bone) || bone->fBoneDynamics.value)
			g->SetRGBColor(prefs.fColInac);
		else
			g->SetRGBColor(prefs.fColObj);
		g->Push();
		g->ApplyMatrix(moved ? bone->fMovedMatrix : bone->fRestMatrix);
		float length = bone->fLength;
		// From here on the base is at the origin and the tip at (length, 0). The outline is widest
		// near the base: a length of 2 puts the corners at (0.15, 0.15) and (0.15, -0.15).
		float w = 0.075f * length;
		g->DrawLine(0.0f, 0.0f, length, 0.0f);
		g->DrawLine(0.0f, 0.0f, w, w);
		g->DrawLine(w, w, length, 0.0f);
		g->DrawLine(0.0f, 0.0f, w, -w);
		g->DrawLine(w, -w, length, 0.0f);
		g->DrawLine(w, w, w, -w);
		if (highlight && bone->fSelected && bone->fConstraints) {
			// The limits, drawn relative to where the bone points now.
			float turned = bone->fAngle - bone->fAnimAngle.GetValue(0);
			for (float limit : {bone->fMinConstraint, bone->fMaxConstraint}) {
				QE_Vector2 mark(length * 0.5f, 0.0f);
				// The matrix already contains the current turn, so it is taken off the limit. With
				// rest 0.5, angle 0.7 and a maximum of 0.3, the mark lies 0.1 beyond the bone, at
				// 0.8, where PoseBones clamps.
				mark.Rotate(limit - turned);
				g->DrawLine(0.0f, 0.0f, mark.x, mark.y);
			}
		}
		g->Pop();
	}
	g->SetSmoothing(smoothing);
}

// A capsule around each bone: how far its binding reaches.
void
BoneLayer::DrawBoneRegions(VanuDoc* doc, QE_Graphics* g, bool highlight)
{
	const VanuPrefs& prefs = VanuPreferences();
	bool smoothing = g->GetSmoothing();
	g->SetSmoothing(false);
	g->SetPenWidth(1);
	bool moved = UsesMovedPose(doc);
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		if (IsBoneHidden(bone))
			continue;
		rgb_color color = prefs.fColObj;
		// A selected bone keeps the selection colour even when locked; only an unselected lock is
		// greyed.
		if (!highlight || (!bone->fSelected && bone->fIKLock.value))
			color = prefs.fColInac;
		else if (bone->fSelected)
			color = prefs.fColSel;
		color.a = kRegionAlpha;
		g->SetRGBColor(color);
		float r = BoneRegionRadius(fSkeleton.fBindingMode, *bone);
		float l = bone->fLength;
		// Distance of the inner curve points from the arc ends, which rounds the four corners: a
		// radius of 0.16 gives 0.09.
		float d = 0.5625f * r;
		const QE_Vector2 curves[4][4] = {
			{{-r, 0.0f}, {-r, -d}, {-d, -r}, {0.0f, -r}},
			{{-r, 0.0f}, {-r, d}, {-d, r}, {0.0f, r}},
			{{l, -r}, {l + d, -r}, {l + r, -d}, {l + r, 0.0f}},
			{{l, r}, {l + d, r}, {l + r, d}, {l + r, 0.0f}},
		};
		g->Push();
		g->ApplyMatrix(moved ? bone->fMovedMatrix : bone->fRestMatrix);
		g->BeginShape();
		for (const QE_Vector2* curve : curves)
			g->AddCurve(curve);
		g->AddLine(QE_Vector2(0.0f, -r), QE_Vector2(l, -r));
		g->AddLine(QE_Vector2(0.0f, r), QE_Vector2(l, r));
		g->EndShape();
		g->Pop();
	}
	g->SetSmoothing(smoothing);
}

void
BoneLayer::DrawOverSubLayer(VanuDoc* doc, QE_Graphics* g, VanuLayer* sub,
	const RenderSettings* settings)
{
	bool highlight = false;
	if (ToolIs(doc, "QE_BindLayer")) {
		// Binding a layer shows the bone it follows as the one selected.
		int bound = sub->LayerParentBone();
		// This changes the stored selection, not just the colours, and does so before the display
		// checks below, so it happens even when no bones are drawn. A negative parent bone
		// deselects them all.
		for (int i = 0; i < fSkeleton.GetNumBones(); i++)
			fSkeleton.GetBone(i)->fSelected = i == bound;
		highlight = bound >= 0;
	}
	if (sub->LayerType() == LT_VECTOR || IsPosingTool(doc))
		highlight = true;
	int display = DisplayQualityFlags(settings);
	// Both the view's settings and this layer's own flags must have the bit set.
	if ((display & 0x2) == 0 || (fQualityFlags & 0x2) == 0)
		return;
	// Regions go first so that the bone outlines lie on top of them.
	if (IsPosingTool(doc) && fFrame == 0)
		DrawBoneRegions(doc, g, highlight);
	DrawBones(doc, g, highlight);
}

void
BoneLayer::DrawOwnMarks(VanuDoc* doc, QE_Graphics* g)
{
	if (!ShouldDrawCurves())
		return;
	if ((ToolIs(doc, "QE_BoneStrength") || IsPosingTool(doc)) && fFrame == 0)
		DrawBoneRegions(doc, g, true);
	DrawBones(doc, g, true);
	DrawOriginMarker(g, fOrigin);
}

void
BoneLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	if (g == nullptr)
		return;
	int incoming = mode;
	// The caller's mode is changed in place so that the sub-layers receive it too; the end of the
	// method puts the incoming value back.
	if (mode == DRAW_ONION_CURRENT && current == this)
		mode = DRAW_ONION;
	PoseForDrawing(doc);
	bool masked = PushGroupMask(g, settings);
	RunLayerScript();
	// Must follow both the rest pose and the layer script, as either may change the bones that the
	// sub-layers and marks are drawn from.
	fSkeleton.UpdateBoneMatrix(-1);
	g->Push();
	QE_Matrix own;
	GetLayerTransform(fFrame, own, doc);
	g->ApplyMatrix(own);
	if (mode != DRAW_OVERLAY) {
		for (int i = 0; i < fDrawOrder.Count(); i++) {
			DrawSubLayer(static_cast<VanuLayer*>(fDrawOrder.GetItem(i)), doc, g, mode,
				current, settings);
		}
	} else if (current != this) {
		for (int i = 0; i < fLayers.Count(); i++) {
			VanuLayer* sub = static_cast<VanuLayer*>(fLayers.GetItem(i));
			// Groups are entered even when they are not current, because the current layer may be
			// nested inside one.
			if (sub != current && !sub->IsGroupType())
				continue;
			sub->Draw(doc, g, mode, current, settings);
			if (sub == current)
				DrawOverSubLayer(doc, g, sub, settings);
		}
	} else {
		DrawOwnMarks(doc, g);
	}
	g->Pop();
	// The mask was pushed before the transform, so it comes off after it, and only if one was
	// pushed.
	if (masked)
		g->PopMask();
	if (mode == DRAW_ONION)
		mode = incoming;
}
