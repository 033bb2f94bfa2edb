#include "lib_vanu/meshlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/qe_stream.h"
#include "lib_vanu/channelicons.h"
#include "lib_vanu/layerplacement.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const char* const kSourceFile = "meshlayer";

// Steps of the own-keyword reader that the read-error message names.
enum {
	kStepFlag = 1,
	kStepNumber = 2,
	kStepPath = 3,
	kStepMesh = 4
};

// Versions before this one did not store gap filling.
static const int32_t kGapFillingVersion = 14;

namespace {

struct OwnRow {
	int fID;
	const char* fName;
	bool fSelectionBased;
	bool fGraphable;
	bool fGapAfter;
};

const OwnRow kOwnRowTable[MeshLayer::kOwnRows] = {
	{10020, "Point Motion", false, false, false},
	{10021, "Selected Point Motion", true, true, false},
	{10022, "Point Curvature", false, false, false},
	{10023, "Selected Point Curvature", true, true, false},
	{10024, "Fill Color", false, false, false},
	{10025, "Selected Fill Color", true, false, false},
	{10026, "Line Color", false, false, false},
	{10027, "Selected Line Color", true, false, false},
	{10028, "Line Width", false, false, false},
	{10029, "Selected Line Width", true, true, true},
};

struct FlagKeyword {
	const char* fKeyword;
	bool MeshLayer::*fMember;
};

const FlagKeyword kFlagKeywords[] = {
	{"noisy_shapes", &MeshLayer::fNoisyShapes},
	{"noisy_lines", &MeshLayer::fNoisyLines},
	{"animated_noise", &MeshLayer::fAnimatedNoise},
	{"gap_filling", &MeshLayer::fGapFilling},
};

const char* const kOwnKeywords[] = {
	"noisy_shapes", "noisy_lines", "animated_noise", "noise_amp", "noise_scale",
	"extra_lines", "gap_filling", "fill_texture", "line_texture", "mesh",
};

}	// namespace

MeshLayer::MeshLayer()
{
	fParentBone = DefaultParentBone(LT_VECTOR);
	fGapFilling = VanuPreferences().fGapFilling;
	if (!VanuPreferences().fConstructionCurves)
		ShowConstructionCurves(false);
}

bool
MeshLayer::IsOwnKeyword(const char* keyword) const
{
	for (const char* own : kOwnKeywords) {
		if (std::strcmp(own, keyword) == 0)
			return true;
	}
	return false;
}

bool
MeshLayer::ReadOwnValue(QE_Stream& stream, const char* keyword)
{
	for (const FlagKeyword& flag : kFlagKeywords) {
		if (std::strcmp(flag.fKeyword, keyword) == 0)
			return stream.ReadBool(this->*flag.fMember)
				|| FailReadStep(stream, kSourceFile, kStepFlag);
	}
	bool ok = true;
	int step = kStepNumber;
	if (std::strcmp(keyword, "noise_amp") == 0) {
		ok = stream.ReadFloat(fNoiseAmp);
	} else if (std::strcmp(keyword, "noise_scale") == 0) {
		ok = stream.ReadFloat(fNoiseScale);
	} else if (std::strcmp(keyword, "extra_lines") == 0) {
		ok = stream.ReadInt(fExtraLines);
		// Every copy strokes every outline again: a file gets the settings' range.
		fExtraLines = std::clamp(fExtraLines, int32_t(0), kMaxExtraLines);
	} else if (std::strcmp(keyword, "fill_texture") == 0) {
		step = kStepPath;
		ok = stream.ReadPath(fFillTexturePath);
	} else if (std::strcmp(keyword, "line_texture") == 0) {
		step = kStepPath;
		ok = stream.ReadPath(fLineTexturePath);
	} else {
		step = kStepMesh;	// "mesh": the block appends to the (emptied) mesh
		ok = fMesh.Read(stream);
	}
	return ok || FailReadStep(stream, kSourceFile, step);
}

bool
MeshLayer::Read(QE_Stream& stream)
{
	if (stream.Version() < kGapFillingVersion)
		fGapFilling = VanuPreferences().fGapFilling;
	fFlatCache = -1;
	ClearActions();
	fFillTexture.Free();
	fLineTexture.Free();
	fFillTextureFailure.Forget();
	fLineTextureFailure.Forget();
	fMesh.Empty();
	return VanuLayer::Read(stream);
}

static void
WriteOwnKeyword(QE_Stream& stream, const char* keyword)
{
	stream.WriteIndent();
	stream.WriteString(keyword);
	stream.WriteSpace();
}

void
MeshLayer::WriteOwnValues(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("### mesh layer values");
	stream.WriteNewline();
	for (int i = 0; i < 3; i++) {
		WriteOwnKeyword(stream, kFlagKeywords[i].fKeyword);
		stream.WriteBool(this->*kFlagKeywords[i].fMember);
		stream.WriteNewline();
	}
	WriteOwnKeyword(stream, "noise_amp");
	stream.WriteFloat(fNoiseAmp);
	stream.WriteNewline();
	WriteOwnKeyword(stream, "noise_scale");
	stream.WriteFloat(fNoiseScale);
	stream.WriteNewline();
	WriteOwnKeyword(stream, "extra_lines");
	stream.WriteInt(fExtraLines);
	stream.WriteNewline();
	WriteOwnKeyword(stream, "gap_filling");
	stream.WriteBool(fGapFilling);
	stream.WriteNewline();
	WriteOwnKeyword(stream, "fill_texture");
	stream.WritePath(fFillTexturePath.CStr());
	stream.WriteNewline();
	WriteOwnKeyword(stream, "line_texture");
	stream.WritePath(fLineTexturePath.CStr());
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("mesh");
	stream.WriteNewline();
	fMesh.Write(stream);
}

void
MeshLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	if (LayerRenderer* renderer = GetLayerRenderer())
		renderer->DrawLayer(*this, doc, g, mode, current, settings);
}

void
MeshLayer::RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target, QE_BitmapInfo* aux,
	int item, RenderSettings* settings)
{
	if (LayerRenderer* renderer = GetLayerRenderer())
		renderer->RenderLayerItem(*this, doc, g, target, aux, item, settings);
}

void
MeshLayer::SetCurFrame(int frame)
{
	VanuLayer::SetCurFrame(frame);
	for (int c = 0; c < fMesh.GetNumCurves(); c++) {
		M_Curve* curve = fMesh.CurveAt(c);
		for (int i = 0; i < curve->GetNumPoints(); i++)
			curve->GetCurvatureChannel(i)->SetWhen(frame);
	}
	if (frame == 0) {
		// The rest pose: no bone moves the points at frame 0.
		for (int p = 0; p < fMesh.GetNumPoints(); p++) {
			M_Point* point = fMesh.PointAt(p);
			point->fAnimPos.SetWhen(0);
			point->fPos = point->fAnimPos.value;
			point->fWidth.SetWhen(0);
		}
	} else {
		DeformPoints(frame);
	}
	for (int s = 0; s < fMesh.GetNumShapes(); s++)
		fMesh.ShapeAt(s)->SetWhen(frame);
	RunLayerScript();
}

// Points bound one by one follow the parent bone layer's skeleton, whose bone
// matrices are already current for the frame. The matrices act in the
// parent's space, so each point goes out through the layer's own transform and
// back through its inverse.
void
MeshLayer::DeformPoints(int frame)
{
	M_Skeleton* skeleton = nullptr;
	if (fParent != nullptr && fParent->IsBoneType() && fParentBone == -1)
		skeleton = fParent->Skeleton();
	QE_Matrix layer;
	QE_Matrix inverse;
	if (skeleton != nullptr) {
		GetLayerTransform(frame, layer, nullptr);
		inverse.Set(layer);
		inverse.Invert();
	}
	for (int p = 0; p < fMesh.GetNumPoints(); p++) {
		M_Point* point = fMesh.PointAt(p);
		point->fAnimPos.SetWhen(frame);
		point->fPos = point->fAnimPos.value;
		point->fWidth.SetWhen(frame);
		if (skeleton == nullptr)
			continue;
		if (point->fParent >= 0) {
			M_Bone* bone = skeleton->GetBone(point->fParent);
			if (bone == nullptr)
				continue;
			layer.Transform(point->fPos);
			bone->fPtMatrix.Transform(point->fPos);
			inverse.Transform(point->fPos);
		} else if (point->fParent == -2) {
			QE_Vector2 rest = point->fAnimPos.GetValue(0);
			layer.Transform(rest);
			layer.Transform(point->fPos);
			QE_Matrix flexi;
			skeleton->FlexiPointMatrix(rest, flexi);
			flexi.Transform(point->fPos);
			inverse.Transform(point->fPos);
		}
	}
}

void
MeshLayer::DeleteParentBone(int deletedBone)
{
	VanuLayer::DeleteParentBone(deletedBone);
	if (fParent == nullptr || !fParent->IsBoneType())
		return;
	M_Skeleton* skeleton = fParent->Skeleton();
	if (skeleton == nullptr)
		return;
	for (int p = 0; p < fMesh.GetNumPoints(); p++) {
		M_Point* point = fMesh.PointAt(p);
		if (point->fParent >= 0)
			point->fParent = skeleton->BoneIndexAfterDelete(deletedBone, point->fParent);
	}
}

int
MeshLayer::CountSelectedPoints() const
{
	int count = 0;
	for (int p = 0; p < fMesh.GetNumPoints(); p++) {
		if (fMesh.PointAt(p)->fSelected)
			count++;
	}
	return count;
}

// The k-th selected point in point order, or null when there are fewer.
M_Point*
MeshLayer::SelectedPoint(int k) const
{
	if (k < 0)
		return nullptr;
	for (int p = 0; p < fMesh.GetNumPoints(); p++) {
		M_Point* point = fMesh.PointAt(p);
		if (point->fSelected && k-- == 0)
			return point;
	}
	return nullptr;
}

M_Shape*
MeshLayer::FirstSelectedShape() const
{
	for (int s = 0; s < fMesh.GetNumShapes(); s++) {
		if (fMesh.ShapeAt(s)->fSelected)
			return fMesh.ShapeAt(s);
	}
	return nullptr;
}

int
MeshLayer::CountCurvatureChannels(bool selectedOnly) const
{
	int count = 0;
	for (int p = 0; p < fMesh.GetNumPoints(); p++) {
		M_Point* point = fMesh.PointAt(p);
		if (!selectedOnly || point->fSelected)
			count += point->GetNumCurves();
	}
	return count;
}

// Sub-channels are numbered point by point; a point on m curves owns m
// consecutive numbers, the first for membership 0 and the others for
// memberships m - 1 down to 1.
AnimChannel*
MeshLayer::CurvatureChannel(int k, bool selectedOnly) const
{
	if (k < 0)
		return nullptr;
	int start = 0;
	for (int p = 0; p < fMesh.GetNumPoints(); p++) {
		M_Point* point = fMesh.PointAt(p);
		if (selectedOnly && !point->fSelected)
			continue;
		int m = point->GetNumCurves();
		if (k < start + m) {
			int j = k - start;
			int membership = j == 0 ? 0 : m - j;
			int position = 0;
			M_Curve* curve = point->GetCurve(membership, &position);
			return curve != nullptr ? curve->GetCurvatureChannel(position) : nullptr;
		}
		start += m;
	}
	return nullptr;
}

// A point's curvature sub-channels, numbered as CurvatureChannel numbers them,
// appended until the list holds end entries.
static void
AppendCurvatureChannels(const M_Point* point, int end, QE_PtrArray& channels)
{
	int m = point->GetNumCurves();
	for (int j = 0; j < m && channels.Count() < end; j++) {
		int position = 0;
		M_Curve* curve = point->GetCurve(j == 0 ? 0 : m - j, &position);
		channels.Add(curve != nullptr ? curve->GetCurvatureChannel(position) : nullptr);
	}
}

// The rows of selected points and of curvature number their sub-channels
// through the points, which Channel walks from the first point each time.
void
MeshLayer::RowChannels(int row, int count, VanuDoc* doc, QE_PtrArray& channels)
{
	bool curvature = row == 2 || row == 3;
	bool selectedOnly = row == 1 || row == 3 || row == 9;
	if (!curvature && !selectedOnly) {
		VanuLayer::RowChannels(row, count, doc, channels);
		return;
	}
	int end = channels.Count() + count;
	for (int p = 0; p < fMesh.GetNumPoints() && channels.Count() < end; p++) {
		M_Point* point = fMesh.PointAt(p);
		if (selectedOnly && !point->fSelected)
			continue;
		if (curvature)
			AppendCurvatureChannels(point, end, channels);
		else
			channels.Add(row == 1 ? static_cast<AnimChannel*>(&point->fAnimPos) : &point->fWidth);
	}
	PadRow(channels, end);
}

void
MeshLayer::GetChannelInfo(int row, ChannelInfo& info)
{
	if (row >= kOwnRows) {
		VanuLayer::GetChannelInfo(row - kOwnRows, info);
		return;
	}
	if (row < 0)
		return;
	const OwnRow& r = kOwnRowTable[row];
	info.fID = r.fID;
	info.fIcon = ChannelIcon(r.fID);
	info.fName = AppString(r.fID, r.fName);
	info.fSelectionBased = r.fSelectionBased;
	info.fGraphable = r.fGraphable;
	info.fGapAfter = r.fGapAfter;
	switch (row) {
		case 0:
		case 8:
			info.fSubChannels = fMesh.GetNumPoints();
			break;
		case 1:
		case 9:
			info.fSubChannels = CountSelectedPoints();
			break;
		case 2:
		case 3:
			info.fSubChannels = CountCurvatureChannels(row == 3);
			break;
		case 4:
		case 6:
			info.fSubChannels = fMesh.GetNumShapes();
			break;
		default:	// 5, 7: a selected shape takes the row over from the edited style
			if (FirstSelectedShape() != nullptr) {
				info.fSubChannels = 1;
				ShownStyle = nullptr;
			} else {
				info.fSubChannels = ShownStyle != nullptr ? 1 : 0;
			}
			break;
	}
}

AnimChannel*
MeshLayer::Channel(int row, int subChannel, VanuDoc* doc)
{
	if (row >= kOwnRows)
		return VanuLayer::Channel(row - kOwnRows, subChannel, doc);
	M_Point* point = nullptr;
	M_Shape* shape = nullptr;
	switch (row) {
		case 0:
		case 8:
			point = fMesh.PointAt(subChannel);
			if (point == nullptr)
				return nullptr;
			return row == 0 ? static_cast<AnimChannel*>(&point->fAnimPos) : &point->fWidth;
		case 1:
		case 9:
			point = SelectedPoint(subChannel);
			if (point == nullptr)
				return nullptr;
			return row == 1 ? static_cast<AnimChannel*>(&point->fAnimPos) : &point->fWidth;
		case 2:
		case 3:
			return CurvatureChannel(subChannel, row == 3);
		case 4:
		case 6:
			shape = fMesh.ShapeAt(subChannel);
			if (shape == nullptr)
				return nullptr;
			return row == 4 ? &shape->fMyStyle.fFillCol : &shape->fMyStyle.fLineCol;
		case 5:
		case 7:
			if (subChannel != 0)
				return nullptr;
			if (ShownStyle != nullptr)
				return row == 5 ? &ShownStyle->fFillCol : &ShownStyle->fLineCol;
			shape = FirstSelectedShape();
			if (shape == nullptr)
				return nullptr;
			return row == 5 ? &shape->fMyStyle.fFillCol : &shape->fMyStyle.fLineCol;
		default:
			return nullptr;
	}
}

// The scale channel keeps x and y equal at every key (z is not compared).
bool
MeshLayer::HasSteadyScale(VanuLayer* layer) const
{
	AnimVec3& scale = layer->fScale;
	int keys = scale.CountKeys();
	if (keys <= 1)
		return true;
	for (int i = 0; i < keys; i++) {
		QE_Vector3 v = scale.GetValue(scale.GetKeyWhen(i));
		if (std::fabs(v.x - v.y) > 1e-6f)
			return false;
	}
	return true;
}

static bool
IsStill(const AnimChannel* channel)
{
	return channel == nullptr || channel->CountKeys() <= 1;
}

// Rows 0 to 9 have at most one key in every sub-channel. The rows of the
// selected points are parts of the rows of all points and each curvature
// sub-channel is one of a point's memberships, so one pass over the points
// and one over the shapes answer for all but rows 5 and 7, which are asked
// as rows. The answer comes row by row as it would one row after the other,
// since describing rows 5 and 7 may end the Style window's claim on them.
bool
MeshLayer::HasStillChannels()
{
	bool widthKeyed = false;
	for (int p = 0; p < fMesh.GetNumPoints(); p++) {
		M_Point* point = fMesh.PointAt(p);
		if (!IsStill(&point->fAnimPos))
			return false;
		widthKeyed = widthKeyed || !IsStill(&point->fWidth);
		for (int j = 0; j < point->GetNumCurves(); j++) {
			int position = 0;
			M_Curve* curve = point->GetCurve(j, &position);
			if (curve != nullptr && !IsStill(curve->GetCurvatureChannel(position)))
				return false;
		}
	}
	bool fillKeyed = false;
	bool lineKeyed = false;
	for (int s = 0; s < fMesh.GetNumShapes(); s++) {
		M_Shape* shape = fMesh.ShapeAt(s);
		fillKeyed = fillKeyed || !IsStill(&shape->fMyStyle.fFillCol);
		lineKeyed = lineKeyed || !IsStill(&shape->fMyStyle.fLineCol);
	}
	if (fillKeyed || !IsStillStyleRow(5) || lineKeyed || !IsStillStyleRow(7))
		return false;
	return !widthKeyed;
}

// Row 5 or 7, the colour of the selected shape or of the edited style.
bool
MeshLayer::IsStillStyleRow(int row)
{
	ChannelInfo info;
	GetChannelInfo(row, info);
	return info.fSubChannels == 0 || IsStill(Channel(row, 0, nullptr));
}

bool
MeshLayer::IsFlat()
{
	if (fFlatCache != -1 && fDoc != nullptr && fDoc->CurrentLayer() != this)
		return fFlatCache == 1;
	fFlatCache = 0;
	if (!VanuLayer::IsFlat() || !HasSteadyScale(this))
		return false;
	for (VanuLayer* up = fParent; up != nullptr; up = up->Parent()) {
		if (!HasSteadyScale(up))
			return false;
	}
	if (fParent != nullptr && fParent->LayerType() == LT_SWITCH
			&& fParent->InterpolatesSubLayers())
		return false;
	if (fParent != nullptr && fParent->IsBoneType() && fParentBone == -1) {
		M_Skeleton* skeleton = fParent->Skeleton();
		if (skeleton != nullptr && skeleton->GetNumBones() > 0) {
			for (int p = 0; p < fMesh.GetNumPoints(); p++) {
				if (fMesh.PointAt(p)->fParent != -1)
					return false;
			}
		}
	}
	if (!HasStillChannels())
		return false;
	fFlatCache = 1;
	return true;
}
