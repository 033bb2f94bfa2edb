/*
 * Gives a layer its animated channels, their defaults and row numbering, and turns their values at
 * a frame into a matrix. Channels are reached by row and sub-channel number, which the row table
 * describes and BaseChannel resolves; clearing, resetting and measuring the animation all walk the
 * rows this way. SetCurFrame stores the frame and refreshes the channels' cached values together,
 * and GetLayerTransform relies on that pairing to read the cache instead of evaluating keys.
 * Transforms are built by multiplying on the right, so the step written last acts on a point
 * first. Full transforms climb the parent chain, and the camera enters once, at the layer without
 * a parent.
 */
#include "lib_vanu/vanulayer.h"

#include <cmath>
#include <new>

#include "core/qe_scripthandles.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/channelicons.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/keptstate.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/notelayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const float kPi = 3.14159265f;

// The fixed description of one channel row, copied field by field into a ChannelInfo by
// GetChannelInfo.
struct BaseRow {
	int id;
	const char* name;
	int subChannels;
	bool angle;
	bool gapAfter;
	bool groupFlag;
	bool boolFlag;
	bool graphable;
};

// The position in this table is the row number, so the order must match the cases of BaseChannel.
// Rows 0 to 13 belong to the layer and 14 to 17 to the document's camera. A sub-channel count of 6
// must agree with the six-entry arrays there.
static const BaseRow kRowTable[VanuLayer::kBaseRows] = {
	{10000, "Layer Translation", 1, false, false, false, false, true},
	{10001, "Layer Scale", 1, false, false, false, false, true},
	{10002, "Layer Z Rotation", 1, true, false, false, false, true},
	{10003, "Layer Y Rotation", 1, true, false, false, false, true},
	{10004, "Layer X Rotation", 1, true, false, false, false, true},
	{10005, "Layer Horizontal Flip", 1, false, false, false, false, true},
	{10006, "Layer Vertical Flip", 1, false, false, false, false, true},
	{10007, "Layer Shear", 1, false, true, false, false, true},
	{10008, "Layer Visibility", 1, false, false, true, true, true},
	{10009, "Layer Blur", 1, false, false, false, false, true},
	{10010, "Layer Opacity", 1, false, false, false, false, true},
	{10011, "Layer Shadow", 6, false, false, true, false, false},
	{10012, "Layer Shading", 6, false, false, true, false, false},
	{10013, "Layer Motion Blur", 6, false, true, true, false, false},
	{10060, "Camera Tracking", 1, false, false, false, false, true},
	{10061, "Camera Zoom", 1, false, false, false, false, true},
	{10062, "Camera Roll", 1, true, false, false, false, true},
	{10063, "Camera Pan/Tilt", 1, true, false, false, false, true},
};

VanuLayer::VanuLayer()
{
	fScale.SetValue(0, QE_Vector3(1.0f, 1.0f, 1.0f));
	fVisibility.SetValue(0, true);
	fAlpha.SetValue(0, 1.0f);
	// 7/4 of pi is 315 degrees, as the angle is held in radians.
	fShadowAngle.SetValue(0, 7.0f * kPi / 4.0f);
	fShadowOffset.SetValue(0, 1.0f / 30.0f);
	fShadowBlur.SetValue(0, 1.0f / 60.0f);
	fShadowColor.SetValue(0, rgb_color{0, 0, 0, 128});
	fShadingAngle.SetValue(0, 7.0f * kPi / 4.0f);
	fShadingOffset.SetValue(0, 1.0f / 30.0f);
	fShadingBlur.SetValue(0, 1.0f / 15.0f);
	fShadingColor.SetValue(0, rgb_color{0, 0, 0, 128});
	fMotionBlurFrames.SetValue(0, 2.0f);
	fMotionBlurSkip.SetValue(0, 1.0f);
	fMotionBlurAlphaStart.SetValue(0, 0.5f);
	fMotionBlurAlphaEnd.SetValue(0, 0.3f);
	fMotionBlurRadius.SetValue(0, 1.0f / 60.0f);
	// The values above are set as keys at frame 0; this brings the channels to that frame, so that
	// code reading the cached values finds the defaults straight away.
	SetBaseChannels(0);
}

VanuLayer::~VanuLayer()
{
	ScriptObjectDestroyed(this);	// a script's handle to the layer stops here
	ForgetLayerScript();			// its copy of the function goes too
	// The array holds untyped pointers, so each name is cast back to QE_String for its destructor
	// to run.
	for (int i = fActions.Count() - 1; i >= 0; i--)
		delete static_cast<QE_String*>(fActions.GetItem(i));
}

VanuLayer*
VanuLayer::CreateLayer(int type)
{
	switch (type) {
		case LT_IMAGE:
			return new (std::nothrow) ImageLayer;
		case LT_GROUP:
			return new (std::nothrow) GroupLayer;
		case LT_BONE:
			return new (std::nothrow) BoneLayer;
		case LT_SWITCH:
			return new (std::nothrow) SwitchLayer;
		case LT_PARTICLE:
			return new (std::nothrow) ParticleLayer;
		case LT_NOTE:
			return new (std::nothrow) NoteLayer;
		case LT_3D:
			return new (std::nothrow) Mesh3DLayer;
		default:
			return new (std::nothrow) MeshLayer;	// unknown ids read as vector layers
	}
}

bool
VanuLayer::IsGroupType() const
{
	// The range test depends on the numbering of the LT_ constants: 3 to 6 are group, bone, switch
	// and particle. A new group kind numbered outside that range would not be recognised.
	int type = LayerType();
	return type >= LT_GROUP && type <= LT_PARTICLE;
}

bool
VanuLayer::IsBoneType() const
{
	int type = LayerType();
	return type == LT_BONE || type == LT_SWITCH;
}

void
VanuLayer::SetBaseChannels(int frame)
{
	// Stops before row 14 because the rows from there on are the camera's: without a document
	// BaseChannel answers null for them, and the result is dereferenced here unchecked.
	for (int row = 0; row < 14; row++) {
		int count = kRowTable[row].subChannels;
		for (int sub = 0; sub < count; sub++)
			BaseChannel(row, sub, nullptr)->SetWhen(frame);
	}
}

void
VanuLayer::SetCurFrame(int frame)
{
	// The frame number and the cached channel values have to move together, since
	// GetLayerTransform takes the cache as valid whenever it is asked for fFrame.
	fFrame = frame;
	SetBaseChannels(frame);
}

void
VanuLayer::StepAsRendered(VanuDoc*, const RenderSettings&)
{
}

void
VanuLayer::KeepState(KeptState& state)
{
	state.PutFrame(*this, fFrame);
	state.Put(fParticleMatrix);
}

bool
VanuLayer::TakeStateBack(KeptState& state)
{
	// Takes back in the order KeepState put. If the frame cannot be taken, the matrix is not
	// tried.
	return state.Take(fFrame) && state.Take(fParticleMatrix);
}

bool
VanuLayer::ContainsLayer(const VanuLayer*) const
{
	return false;
}

void
VanuLayer::DeleteParentBone(int deletedBone)
{
	// Negative values of fParentBone are binding modes, not bone indices, so deleting a bone
	// leaves them alone. A real index is renumbered by the parent's skeleton.
	if (fParent == nullptr || !fParent->IsBoneType() || fParentBone < 0)
		return;
	M_Skeleton* skeleton = fParent->Skeleton();
	if (skeleton != nullptr)
		fParentBone = skeleton->BoneIndexAfterDelete(deletedBone, fParentBone);
}

void
VanuLayer::Draw(VanuDoc*, QE_Graphics*, int&, VanuLayer*, RenderSettings*)
{
}

void
VanuLayer::RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo*, int,
	RenderSettings*)
{
}

int
VanuLayer::AnimDuration()
{
	// The longest duration among this layer's own channels, 0 at the least. The camera rows do not
	// count, as the walk passes no document, and neither do sub-layers.
	int duration = 0;
	ForEachChannel([&duration](AnimChannel* channel) {
		if (channel->Duration() > duration)
			duration = channel->Duration();
	});
	return duration;
}

void
VanuLayer::GetChannelInfo(int row, ChannelInfo& info)
{
	// A row outside the table leaves info untouched, so a caller reusing one must reset it first,
	// as GetRowChannels does.
	if (row < 0 || row >= kBaseRows)
		return;
	const BaseRow& r = kRowTable[row];
	info.fID = r.id;
	info.fIcon = ChannelIcon(r.id);
	info.fName = AppString(r.id, r.name);
	info.fGapAfter = r.gapAfter;
	info.fSubChannels = r.subChannels;
	info.fGroupFlag = r.groupFlag;
	info.fBoolFlag = r.boolFlag;
	info.fGraphable = r.graphable;
	info.fAngle = r.angle;
}

void
VanuLayer::RowChannels(int row, int count, VanuDoc* doc, QE_PtrArray& channels)
{
	for (int sub = 0; sub < count; sub++)
		channels.Add(Channel(row, sub, doc));
}

void
VanuLayer::PadRow(QE_PtrArray& channels, int end)
{
	// Each added null should land at the index the count predicts; any other answer means the Add
	// failed and ends the padding. With 2 entries and an end of 5, three nulls are added.
	for (int before = channels.Count(); before < end; before++) {
		if (channels.Add(nullptr) == before)
			break;
	}
}

void
VanuLayer::GetRowChannels(int row, VanuDoc* doc, ChannelInfo& info, QE_PtrArray& channels)
{
	// Resetting first keeps values of an earlier row from showing through when GetChannelInfo does
	// not fill them in. For an unknown row the default of one sub-channel remains, so the base
	// class then yields a list with a single null.
	info = ChannelInfo();
	GetChannelInfo(row, info);
	channels.Clear();
	RowChannels(row, info.fSubChannels, doc, channels);
}

AnimChannel*
VanuLayer::Channel(int row, int subChannel, VanuDoc* doc)
{
	return BaseChannel(row, subChannel, doc);
}

AnimChannel*
VanuLayer::BaseChannel(int row, int subChannel, VanuDoc* doc)
{
	// The array order defines the sub-channel numbers: the on/off switch is 0 and, for shadow and
	// shading, the colour is 5. Row 11 with sub-channel 3 is thus fShadowBlur.
	AnimChannel* shadow[6] = {&fLayerShadow, &fShadowAngle, &fShadowOffset, &fShadowBlur,
		&fShadowExpansion, &fShadowColor};
	AnimChannel* shading[6] = {&fLayerShading, &fShadingAngle, &fShadingOffset,
		&fShadingBlur, &fShadingContraction, &fShadingColor};
	AnimChannel* motion[6] = {&fMotionBlur, &fMotionBlurFrames, &fMotionBlurSkip,
		&fMotionBlurAlphaStart, &fMotionBlurAlphaEnd, &fMotionBlurRadius};
	// Only the six-part rows look at the sub-channel number; the single-channel rows answer their
	// channel whatever it is.
	bool subInRange = subChannel >= 0 && subChannel < 6;
	switch (row) {
		case 0: return &fTranslation;
		case 1: return &fScale;
		case 2: return &fRotationZ;
		case 3: return &fRotationY;
		case 4: return &fRotationX;
		case 5: return &fFlipH;
		case 6: return &fFlipV;
		case 7: return &fShear;
		case 8: return &fVisibility;
		case 9: return &fBlur;
		case 10: return &fAlpha;
		case 11: return subInRange ? shadow[subChannel] : nullptr;
		case 12: return subInRange ? shading[subChannel] : nullptr;
		case 13: return subInRange ? motion[subChannel] : nullptr;
		case 14: return doc != nullptr ? &doc->fCameraTrack : nullptr;
		case 15: return doc != nullptr ? &doc->fCameraZoom : nullptr;
		case 16: return doc != nullptr ? &doc->fCameraRoll : nullptr;
		case 17: return doc != nullptr ? &doc->fCameraPanTilt : nullptr;
		default: return nullptr;
	}
}

void
VanuLayer::SetName(const char* name)
{
	// The old name is kept because a switch parent has to be told it. The comparison comes after
	// the quotes are removed, so a new name differing only by quotes does not count as a rename.
	QE_String old(fName);
	fName.Set(name);
	fName.RemoveChar('"');
	if (fParent != nullptr && fParent->LayerType() == LT_SWITCH && old != fName)
		static_cast<SwitchLayer*>(fParent)->SubLayerRenamed(old, this);
}

void
VanuLayer::ShowConstructionCurves(bool on)
{
	if (on)
		fQualityFlags |= 0x2;
	else
		fQualityFlags &= ~0x2;
}

bool
VanuLayer::ShouldDrawCurves() const
{
	// The preference bit 0x2 is the master switch. With it on, curves show for a layer with its
	// own 0x2 bit set and for the current layer. Other layers show them only when their parent is
	// current and neither preference bit 0x4 nor 0x8 is set.
	int display = VanuPreferences().fQualityFlags;
	if ((display & 0x2) == 0)
		return false;
	VanuLayer* current = fDoc != nullptr ? fDoc->CurrentLayer() : nullptr;
	if ((fQualityFlags & 0x2) != 0 || (current != nullptr && current == this))
		return true;
	if ((display & (0x4 | 0x8)) != 0)
		return false;
	return current != nullptr && current == fParent;
}

void
VanuLayer::UpdateCurFrame(bool previousFirst)
{
	// The frame is copied first because SetCurFrame overwrites fFrame. At frame 0 there is no
	// earlier step to take.
	int frame = fFrame;
	if (previousFirst && frame > 0)
		SetCurFrame(frame - 1);	// simulations need the step before
	SetCurFrame(frame);
}

void
VanuLayer::SetHsvImage(const char* path)
{
	fHsvImage = path;
	// The loaded picture and the remembered load failure both belong to the old path, so they are
	// dropped along with it.
	fHsvRaster.Free();
	fHsvFailure.Forget();
}

void
VanuLayer::SetLayerScript(const char* path)
{
	ForgetLayerScript();
	fLayerScript = path;
	fScriptFromFile = false;
}

void
VanuLayer::ClearAnimation(bool recursive)
{
	ForEachChannel([](AnimChannel* channel) { channel->Clear(); });
	for (int i = 0; recursive && i < CountSubLayers(); i++) {
		if (VanuLayer* sub = SubLayerAt(i))
			sub->ClearAnimation(true);
	}
}

void
VanuLayer::ResetChannels(bool recursive)
{
	// Each layer resets to its own current frame; in the recursion a sub-layer uses its fFrame,
	// not the one of the layer that started it.
	int frame = fFrame;
	ForEachChannel([frame](AnimChannel* channel) { channel->Reset(frame); });
	for (int i = 0; recursive && i < CountSubLayers(); i++) {
		if (VanuLayer* sub = SubLayerAt(i))
			sub->ResetChannels(true);
	}
}

static const float kDefaultFov = 1.0471976f;	// 60 degrees
static const float kDefaultCameraZ = 1.7321f;

template <class Channel>
static typename Channel::Cache
ValueAtFrame(Channel& channel, int frame, bool cached)
{
	// The cache holds one frame only, so cached may be true only when frame is the one the channel
	// was last set to. The cast gives both branches the same type.
	return cached ? channel.value : static_cast<typename Channel::Cache>(channel.GetValue(frame));
}

// With 3D off the layer's own z gives parallax: d = 1 - z. At z = 1 the layer
// sits in the camera plane and d would be 0; it is held at 1e-6 instead (the
// sign kept), so the layer is scaled hugely but stays finite.
static float
ParallaxDivisor(float z)
{
	float d = 1.0f - z;
	if (std::fabs(d) < 1e-6f)
		d = d < 0.0f ? -1e-6f : 1e-6f;
	return d;
}

void
VanuLayer::ApplyCamera(int frame, QE_Matrix& m, VanuDoc* doc, const QE_Vector3& t)
{
	QE_Vector3 cam = doc->fCameraTrack.GetValue(frame);
	float zoom = doc->fCameraZoom.GetValue(frame);
	float roll = doc->fCameraRoll.GetValue(frame);
	if (!doc->Is3DAllowed()) {
		float d = ParallaxDivisor(t.z);
		// Depth weakens or strengthens the zoom as it does the pan. With a zoom of 2, a layer at z
		// = 0 has d = 1 and scales by 2; at z = -1, d = 2 gives 1.5 and half the pan; at z = 0.5,
		// d = 0.5 gives 3 and double the pan.
		float zf = (zoom - 1.0f) / d + 1.0f;
		m.Scale(zf, zf, 1.0f);
		m.Rotate(2, roll);
		m.Translate(-cam.x / d, -cam.y / d, 0.0f);
		return;
	}
	// The outside view replaces the document's camera entirely: track, zoom, roll and pan/tilt are
	// not applied.
	if (doc->IsOutsideViewEnabled()) {
		QE_Matrix outside;
		doc->GetOutsideViewMatrix(outside);
		m.Multiply(outside);
		return;
	}
	QE_Vector2 panTilt = doc->fCameraPanTilt.GetValue(frame);
	float fov = kDefaultFov / zoom;
	// A zoom of 2 narrows the 60 degrees to 30; the limits are met at zooms of 240 and 0.375. The
	// negated comparison also catches a result that is not a number, which a plain "less than"
	// would let through.
	if (!(fov >= 0.004363323f))
		fov = 0.004363323f;	// 0.25 degrees; also for a zoom of 0 or below
	else if (fov > 2.792527f)
		fov = 2.792527f;	// 160 degrees
	m.Perspective(fov, 0.1f, 10000.0f, 1.0f);
	m.Rotate(2, roll);
	m.Rotate(0, -panTilt.x);
	m.Rotate(1, -panTilt.y);
	m.Translate(-cam.x, -cam.y, -cam.z);
}

void
VanuLayer::ApplyParentBone(int frame, QE_Matrix& m, const QE_Vector3& t)
{
	bool boneTool = fDoc != nullptr
		&& (fDoc->fToolName == "QE_ManipulateBones" || fDoc->fToolName == "QE_OffsetBone");
	// At frame 0 and before, bones leave the layer where it was placed, except while one of the
	// two bone tools is in use.
	if ((frame <= 0 && !boneTool) || fParent == nullptr || !fParent->IsBoneType())
		return;
	M_Skeleton* skeleton = fParent->Skeleton();
	if (skeleton == nullptr)
		return;
	if (fParentBone >= 0) {
		if (M_Bone* bone = skeleton->GetBone(fParentBone))
			m.Multiply(bone->fPtMatrix);
	} else if (fParentBone == -2) {
		// Flexible binding asks the skeleton for the matrix at one point, the layer's origin moved
		// by its translation, so the whole layer moves rigidly with it. The modes -1 and -3 add
		// nothing here.
		QE_Matrix bound;
		skeleton->FlexiPointMatrix(QE_Vector2(fOrigin.x + t.x, fOrigin.y + t.y), bound);
		m.Multiply(bound);
	}
}

float
VanuLayer::FaceCameraTurn(int frame, const QE_Matrix& m, const QE_Vector3& t,
	const QE_Vector3& cam)
{
	// Without a parent the turn is just the heading from the layer to the camera: from (0, 0, 0)
	// to a camera at x = 1, z = 1 it is 45 degrees. Height plays no part.
	if (fParent == nullptr) {
		QE_Vector3 p(t.x + fOrigin.x, t.y + fOrigin.y, t.z);
		return std::atan2(cam.x - p.x, cam.z - p.z);
	}
	QE_Matrix w;
	// No document is passed, so the camera is left out and the matrix stays in the space cam is
	// given in.
	fParent->GetFullTransform(frame, w, nullptr);
	w.Multiply(m);
	w.Multiply(fParticleMatrix);
	QE_Vector3 o(0.0f, 0.0f, 0.0f);
	QE_Vector3 z1(0.0f, 0.0f, 1.0f);
	w.Transform(o);
	w.Transform(z1);
	QE_Vector3 a = (z1 - o).Norm();
	// The second term takes off the heading the parents already give the layer. If they leave its
	// z axis 30 degrees towards x, it contributes -30, and the sum is what the layer itself must
	// still turn.
	return std::atan2(cam.x - o.x, cam.z - o.z) + std::atan2(-a.x, a.z);
}

// The turn of a layer out of the picture plane drawn in 2-D: a perspective
// about the layer's origin along one axis (0 X, 1 Y).
static void
FakePerspective(QE_Matrix& m, int axis, float angle)
{
	if (std::fabs(angle) <= 0.001f)
		return;
	float s = angle >= 0.0f ? 1.5707964f : -1.5707964f;
	float w = std::fabs(angle);
	if (w < 1.7453294e-05f)
		w = 1.7453294e-05f;
	else if (w > 1.569051f)
		w = 1.569051f;
	// k is the viewing distance that fits the angle w, and k - 1 the near plane. At 90 degrees k
	// would be 1 and the near plane 0, hence the upper limit of about 89.9 degrees, where k - 1 is
	// still about 0.00175. Larger turns are drawn like that one.
	float k = 1.0f / std::tan(w / 2.0f);
	QE_Matrix d;
	d.Scale(2.0f, 2.0f, 1.0f);
	d.Rotate(axis, -s);
	d.Perspective(w, k - 1.0f, k + 1.0f, 1.0f);
	d.Translate(0.0f, 0.0f, -k);
	d.Rotate(axis, s);
	d.Scale(0.5f, 0.5f, 1.0f);
	// The perspective shifts the origin as well; finding where it lands and moving it back keeps
	// the layer's pivot in place.
	QE_Vector3 centre(0.0f, 0.0f, 0.0f);
	d.TransformHomo(centre);
	m.Translate(-centre.x, -centre.y, 0.0f);
	m.Multiply(d);
}

void
VanuLayer::GetLayerTransform(int frame, QE_Matrix& m, VanuDoc* doc)
{
	bool cached = frame == fFrame;
	QE_Vector3 t = ValueAtFrame(fTranslation, frame, cached);
	QE_Vector3 scale = ValueAtFrame(fScale, frame, cached);
	float rx = ValueAtFrame(fRotationX, frame, cached);
	float ry = ValueAtFrame(fRotationY, frame, cached);
	float rz = ValueAtFrame(fRotationZ, frame, cached);
	QE_Vector3 shear = ValueAtFrame(fShear, frame, cached);
	bool flipH = ValueAtFrame(fFlipH, frame, cached);
	bool flipV = ValueAtFrame(fFlipV, frame, cached);
	// Without a document the layer is treated as 3D and the camera is left out of the matrix; cam
	// then serves only fFaceCamera.
	bool threeD = doc == nullptr || doc->Is3DAllowed();
	QE_Vector3 cam = doc != nullptr ? doc->fCameraTrack.GetValue(frame)
		: QE_Vector3(0.0f, 0.0f, kDefaultCameraZ);

	if (fRotateToFollow) {
		// The heading comes from the step to the next frame: moving along +y adds nothing, moving
		// along +x adds -90 degrees. A layer that stands still gets no extra turn.
		QE_Vector3 v = fTranslation.GetValue(frame + 1) - t;
		rz += std::atan2(-v.x, v.y);
	}
	m.Identity();
	// Sub-layers skip the camera because it reaches them through their topmost parent's matrix;
	// applying it here too would count it twice.
	if (doc != nullptr && !fCameraImmune && fParent == nullptr)
		ApplyCamera(frame, m, doc, t);
	ApplyParentBone(frame, m, t);
	// Cleared only after ApplyCamera, which needs the layer's z for the parallax when 3D is off.
	if (!threeD)
		t.z = 0.0f;
	m.Translate(t.x, t.y, t.z);
	if (fFaceCamera)
		ry += FaceCameraTurn(frame, m, t, cam);
	// Moves the pivot back after the turns, scales, shears and flips below; the matching negative
	// move at the end, which acts on points first, brings the pivot to zero.
	m.Translate(fOrigin.x, fOrigin.y, 0.0f);
	if (threeD) {
		m.Rotate(1, ry);
		m.Rotate(0, rx);
	}
	m.Rotate(2, rz);
	m.Scale(scale.x, scale.y, threeD ? scale.z : 1.0f);
	m.Shear(1, 0.0f, shear.z);
	m.Shear(1, shear.x, 0.0f);
	m.Shear(0, shear.y, 0.0f);
	if (!threeD) {
		FakePerspective(m, 1, ry);
		FakePerspective(m, 0, rx);
	}
	if (flipH)
		m.Scale(-1.0f, 1.0f, 1.0f);
	if (flipV)
		m.Scale(1.0f, -1.0f, 1.0f);
	m.Translate(-fOrigin.x, -fOrigin.y, 0.0f);
}

void
VanuLayer::GetFullTransform(int frame, QE_Matrix& m, VanuDoc* doc)
{
	if (fParent != nullptr)
		fParent->GetFullTransform(frame, m, doc);
	else
		m.Identity();
	// The particle matrix sits between the parent's result and the layer's own transform, so it
	// places the layer in its parent's space before the layer's own movement.
	m.Multiply(fParticleMatrix);
	QE_Matrix own;
	GetLayerTransform(frame, own, doc);
	m.Multiply(own);
}

void
VanuLayer::GetParentTransform(int frame, QE_Matrix& m, VanuDoc* doc)
{
	if (fParent == nullptr) {
		m.Identity();
		return;
	}
	// Builds the chain from the parents' own transforms alone; unlike GetFullTransform it
	// multiplies in no particle matrices.
	fParent->GetParentTransform(frame, m, doc);
	QE_Matrix own;
	fParent->GetLayerTransform(frame, own, doc);
	m.Multiply(own);
}

static bool
IsStill(AnimVal& channel)
{
	// More than one key counts as movement even if the values are all zero; with one key or none,
	// the value at frame 0 stands for the whole timeline.
	return channel.CountKeys() <= 1 && std::fabs(channel.GetValue(0)) <= 1e-6f;
}

bool
VanuLayer::IsFlat()
{
	// Pan and tilt matter only with 3D on, since ApplyCamera does not use them otherwise. A tilted
	// parent makes its sub-layers not flat as well, through the recursion below.
	if (fDoc != nullptr && fDoc->Is3DAllowed()) {
		QE_Vector2 panTilt = fDoc->fCameraPanTilt.GetValue(0);
		if (fDoc->fCameraPanTilt.CountKeys() > 1 || std::fabs(panTilt.x) > 1e-6f
				|| std::fabs(panTilt.y) > 1e-6f)
			return false;
	}
	if (fParent != nullptr && !fParent->IsFlat())
		return false;
	if (!IsStill(fRotationX) || !IsStill(fRotationY))
		return false;
	QE_Vector3 shear = fShear.GetValue(0);
	return fShear.CountKeys() <= 1 && std::fabs(shear.x) <= 1e-6f
		&& std::fabs(shear.y) <= 1e-6f && std::fabs(shear.z) <= 1e-6f;
}
