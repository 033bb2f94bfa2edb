#include "lib_vanu/switchlayer.h"

#include <cstring>

#include "core/qe_filestream.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_status.h"
#include "core/regularfile.h"
#include "lib_vanu/channelicons.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const char* const kSourceFile = "switchlayer";
static const char* const kSwitchMagic = "VanuSwitch1";
static const int kSwitchLineLength = 127;	// longest name a switch data file may hold

// Steps of the own-keyword reader that the read-error message names.
enum {
	kStepFlag = 1,
	kStepPath = 2,
	kStepKeys = 3
};

static const char* const kOwnKeywords[] = {
	"expanded", "switch_data", "switch_interpolation", "switch_keys", "layer_type", "skeleton",
};

SwitchLayer::SwitchLayer()
{
	fSwitchValues.SetValue(0, QE_String());
}

// The file block.

bool
SwitchLayer::IsOwnKeyword(const char* keyword) const
{
	for (const char* own : kOwnKeywords) {
		if (std::strcmp(own, keyword) == 0)
			return true;
	}
	return false;
}

bool
SwitchLayer::ReadOwnValue(QE_Stream& stream, const char* keyword)
{
	if (std::strcmp(keyword, "expanded") == 0 || std::strcmp(keyword, "layer_type") == 0)
		return ReadGroupValue(stream, keyword, kSourceFile);
	if (std::strcmp(keyword, "skeleton") == 0)
		return ReadSkeleton(stream, kSourceFile);
	if (std::strcmp(keyword, "switch_interpolation") == 0)
		return stream.ReadBool(fSwitchInterpolation)
			|| FailReadStep(stream, kSourceFile, kStepFlag);
	if (std::strcmp(keyword, "switch_keys") == 0)
		return fSwitchValues.Read(stream) || FailReadStep(stream, kSourceFile, kStepKeys);
	if (!stream.ReadPath(fSwitchDataPath))	// "switch_data"
		return FailReadStep(stream, kSourceFile, kStepPath);
	LoadSwitchData();
	return true;
}

static void
WriteKeyword(QE_Stream& stream, const char* keyword)
{
	stream.WriteIndent();
	stream.WriteString(keyword);
}

void
SwitchLayer::WriteOwnValues(QE_Stream& stream)
{
	WriteKeyword(stream, "### switch layer values");
	stream.WriteNewline();
	WriteKeyword(stream, "expanded");
	stream.WriteSpace();
	stream.WriteBool(fExpanded);
	stream.WriteNewline();
	WriteKeyword(stream, "switch_data");
	stream.WriteSpace();
	stream.WritePath(fSwitchDataPath.CStr());
	stream.WriteNewline();
	WriteKeyword(stream, "switch_interpolation");
	stream.WriteSpace();
	stream.WriteBool(fSwitchInterpolation);
	stream.WriteNewline();
	WriteKeyword(stream, "switch_keys");
	stream.WriteNewline();
	fSwitchValues.Write(stream, true);
	WriteSkeleton(stream);
	WriteSubLayers(stream);
}

// The switch data file.

// A line too long to be a switch data line, or one holding a NUL byte (a
// write cut short or zero-filled leaves them), stops the reading with the
// stream's report of the line; the keys read up to there stay.
static bool
ReportBadLine(const QE_Path& path, const QE_Stream& file)
{
	if (file.ErrorMessage().IsEmpty())
		return false;
	QE_String message("Switch data file ");
	message.Append(path).Append(": ").Append(file.ErrorMessage());
	ReportDamagedFile(message.CStr());
	return true;
}

void
SwitchLayer::SetSourceFile(const char* path)
{
	fSwitchDataPath = path;
	LoadSwitchData();
}

void
SwitchLayer::LoadSwitchData()
{
	if (fSwitchDataPath.IsEmpty())
		return;
	fSwitchValues.Clear();
	// Only a regular file is opened: a pipe or a device named by a downloaded
	// document would block the reading or never end.
	QE_FileStream file;
	const char* path = fSwitchDataPath.CStr();
	if (!IsRegularFile(path) || file.Open(path, true) != QE_OK) {
		ReportUnusableFile(FILE_SWITCH_DATA, path);
		return;
	}
	QE_String line;
	if (!file.ReadRestOfLine(line) || line != kSwitchMagic) {
		if (QE_Stream::StartsWithByteOrderMark(line.CStr()))
			file.FailByteOrderMark();
		// The damage, when known, says what the bare failure would.
		if (!ReportBadLine(fSwitchDataPath, file))
			ReportUnusableFile(FILE_SWITCH_DATA, path);
		return;
	}
	while (!file.AtEnd()) {
		int32_t frame = 0;
		if (!file.ReadInt(frame)) {
			// A line without a frame number is passed over.
			if (file.ErrorMessage().IsEmpty() && file.SkipLine())
				continue;
			ReportBadLine(fSwitchDataPath, file);
			break;
		}
		if (!file.ReadRestOfLine(line)) {
			if (ReportBadLine(fSwitchDataPath, file))
				break;
			line.Set("");	// the number ended the file
		}
		line.TrimLeading();
		line.TrimTrailing();
		// An over-long name is passed over; reading goes on at the next line.
		if (!line.IsEmpty() && line.Length() <= kSwitchLineLength)
			fSwitchValues.SetValue(frame, line);
	}
	file.Close();
	SetCurFrame(fFrame);
}

void
SwitchLayer::SetValue(int frame, const char* name)
{
	fSwitchValues.SetValue(frame, QE_String(name));
	SetCurFrame(fFrame);
}

void
SwitchLayer::SubLayerRenamed(const QE_String& oldName, const VanuLayer* layer)
{
	if (layer == nullptr || LayerByName(oldName.CStr()) != nullptr)
		return;	// the keys still choose the other layer of that name
	fSwitchValues.ReplaceText(oldName, QE_String(layer->Name()));
	SetCurFrame(fFrame);
}

// The shown sub-layer.

VanuLayer*
SwitchLayer::ShownLayer(const VanuLayer* current)
{
	int count = fLayers.Count();
	if (count == 0)
		return nullptr;
	if (current != nullptr) {
		for (int i = 0; i < count; i++) {
			VanuLayer* sub = static_cast<VanuLayer*>(fLayers.GetItem(i));
			if (sub == current || sub->ContainsLayer(current))
				return sub;
		}
	}
	const QE_String& name = fSwitchValues.value;
	for (int i = 0; i < count; i++) {
		VanuLayer* sub = static_cast<VanuLayer*>(fLayers.GetItem(i));
		if (sub->fName == name)
			return sub;
	}
	return static_cast<VanuLayer*>(fLayers.GetItem(count - 1));
}

VanuLayer*
SwitchLayer::LastVectorLayerNamed(const QE_String& name) const
{
	for (int i = fLayers.Count() - 1; i >= 0; i--) {
		VanuLayer* sub = static_cast<VanuLayer*>(fLayers.GetItem(i));
		if (sub->LayerType() == LT_VECTOR && sub->fName == name)
			return sub;
	}
	return nullptr;
}

// The frame update.

void
SwitchLayer::SetCurFrame(int frame)
{
	fSwitchValues.SetWhen(frame);
	BoneLayer::SetCurFrame(frame);
	if (fSwitchInterpolation && frame > 0)
		BlendSubLayers(frame);
}

// The shown layer's points move toward the next one's; its next frame update
// puts them back on their channels.
void
SwitchLayer::BlendSubLayers(int frame)
{
	QE_String before;
	QE_String after;
	float t = 0.0f;
	fSwitchValues.GetValueSpan(frame, before, after, t);
	VanuLayer* from = LastVectorLayerNamed(before);
	VanuLayer* to = LastVectorLayerNamed(after);
	if (from == nullptr || to == nullptr || from == to)
		return;
	M_Mesh& a = static_cast<MeshLayer*>(from)->Mesh();
	M_Mesh& b = static_cast<MeshLayer*>(to)->Mesh();
	if (a.GetNumPoints() != b.GetNumPoints())
		return;
	for (int j = 0; j < a.GetNumPoints(); j++) {
		M_Point* p = a.PointAt(j);
		p->fPos += (b.PointAt(j)->fPos - p->fPos) * t;
	}
}

// The channel rows.

void
SwitchLayer::GetChannelInfo(int row, ChannelInfo& info)
{
	if (row != 0) {
		BoneLayer::GetChannelInfo(row - 1, info);
		return;
	}
	info.fID = 10040;
	info.fIcon = ChannelIcon(10040);
	info.fName = AppString(10040, "Switch Layer");
	info.fSubChannels = 1;
	info.fGraphable = false;
	info.fGapAfter = true;
}

AnimChannel*
SwitchLayer::Channel(int row, int subChannel, VanuDoc* doc)
{
	if (row == 0)
		return &fSwitchValues;
	return BoneLayer::Channel(row - 1, subChannel, doc);
}

// Drawing and rendering.

void
SwitchLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	if (g == nullptr)
		return;
	int incoming = mode;
	if (mode == DRAW_ONION_CURRENT && current == this)
		mode = DRAW_ONION;
	if (mode == DRAW_ONION && ContainsLayer(current)) {
		// An onion skin shows what the switch shows, not the layer being edited.
		Draw(doc, g, mode, this, settings);
		mode = incoming;
		return;
	}
	PoseForDrawing(doc);
	fSkeleton.UpdateBoneMatrix(-1);
	RunLayerScript();
	g->Push();
	QE_Matrix own;
	GetLayerTransform(fFrame, own, doc);
	g->ApplyMatrix(own);
	if (mode == DRAW_OVERLAY && current == this) {
		DrawOwnMarks(doc, g);
	} else if (mode == DRAW_OVERLAY) {
		VanuLayer* shown = ShownLayer(current);
		if (shown != nullptr && (shown == current || shown->IsGroupType())) {
			shown->Draw(doc, g, mode, current, settings);
			if (shown == current)
				DrawOverSubLayer(doc, g, shown, settings);
		}
	} else if (VanuLayer* shown = ShownLayer(current)) {
		DrawSubLayer(shown, doc, g, mode, current, settings);
	}
	g->Pop();
	if (mode == DRAW_ONION)
		mode = incoming;
}

void
SwitchLayer::RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
	QE_BitmapInfo* aux, int, RenderSettings* settings)
{
	VanuLayer* shown = ShownLayer(nullptr);
	if (shown == nullptr || !shown->ShowsInRenders())
		return;
	RenderSubLayer(shown, doc, g, target, aux, settings, false);
}

void
SwitchLayer::StepAsRendered(VanuDoc* doc, const RenderSettings& settings)
{
	VanuLayer* shown = ShownLayer(nullptr);
	if (shown != nullptr && shown->ShowsInRenders())
		shown->StepAsRendered(doc, settings);
}
