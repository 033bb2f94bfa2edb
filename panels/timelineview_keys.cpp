// The timeline's commands: copy, paste, delete and select all of keys, Add
// Keyframe and the interpolation kinds, the graph's values, pan and zoom, the
// typed time, the horizontal zoom and the view's message dispatch.
#include "panels/timelineview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/onionskins.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "core/qe_round.h"
#include "gui/qe_dialog.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/timelinedialogs.h"

static const float kDegreesPerRadian = 57.2957763671875f;
static const float kRadiansPerDegree = 0.01745329238474369f;
static const int kFirstCameraRow = 10060;
static const int kLastCameraRow = 10063;

void
CopyChannelKeyValue(AnimChannel* channel, int from, int to)
{
	if (channel == nullptr)
		return;
	switch (channel->ChannelType()) {
		case CHANNEL_VAL: {
			AnimVal* c = static_cast<AnimVal*>(channel);
			c->SetValue(to, c->GetValue(from));
			break;
		}
		case CHANNEL_VEC2: {
			AnimVec2* c = static_cast<AnimVec2*>(channel);
			c->SetValue(to, c->GetValue(from));
			break;
		}
		case CHANNEL_COLOR: {
			AnimColor* c = static_cast<AnimColor*>(channel);
			c->SetValue(to, c->GetValue(from).AsColorStruct());
			break;
		}
		case CHANNEL_BOOL: {
			AnimBool* c = static_cast<AnimBool*>(channel);
			c->SetValue(to, c->GetValue(from));
			break;
		}
		case CHANNEL_STRING: {
			AnimString* c = static_cast<AnimString*>(channel);
			QE_String text(c->GetValue(from));	// GetValue's buffer is reused
			c->SetValue(to, text);
			break;
		}
		case CHANNEL_VEC3: {
			AnimVec3* c = static_cast<AnimVec3*>(channel);
			c->SetValue(to, c->GetValue(from));
			break;
		}
		default:
			break;
	}
}

// Key commands.

bool
TimelineView::PrepareKeyEdit()
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return false;
	fDocument->PrepUndo(layer);
	fDocument->SetDirty();
	return true;
}

void
TimelineView::CommitKeyEdit(bool rebuild)
{
	VanuLayer* layer = fDocument->CurrentLayer();
	layer->SetCurFrame(0);
	layer->SetCurFrame(fDocument->CurFrame());
	if (rebuild)
		RebuildRows(false);
	Draw();
	RefreshView();
	SendUp(MSG_DOCUMENT_CHANGED);
	SendUp(MSG_REFRESH_DOCVIEW);
}

void
TimelineView::CopySelectedKeys()
{
	const uint8_t kWanted = KEY_PRESENT | KEY_SELECTED;
	for (int r = 0; r < TIMELINE_MAX_ROWS; r++) {
		uint8_t* flags = fKeyFlags[r].get();
		for (int f = 0; f < fFrameCount; f++) {
			if ((flags[f] & kWanted) == kWanted)
				flags[f] |= KEY_COPIED;
			else
				flags[f] &= uint8_t(~KEY_COPIED);
		}
	}
}

void
TimelineView::PasteKeys()
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return;
	const uint8_t kWanted = KEY_PRESENT | KEY_COPIED;
	int lo = -1;
	int hi = -1;
	for (int r = 0; r < fRowCount; r++) {
		const uint8_t* flags = fKeyFlags[r].get();
		for (int f = 0; f < fFrameCount; f++) {
			if ((flags[f] & kWanted) != kWanted)
				continue;
			lo = lo < 0 ? f : std::min(lo, f);
			hi = std::max(hi, f);
		}
	}
	if (lo < 0)
		return;
	int cf = fDocument->CurFrame();
	int offset = cf - lo;
	int64_t lastTarget = int64_t(hi) + offset;
	if (lastTarget > TIMELINE_MAX_FRAMES || !EnsureFrame(lastTarget))
		return;	// the pasted keys would land beyond what the timeline holds
	PrepareKeyEdit();
	std::vector<std::vector<AnimChannel*>> channels;
	for (int r = 0; r < fRowCount; r++)
		channels.push_back(RowChannels(layer, r));
	bool backwards = lo < cf && cf <= hi;
	int count = hi - lo + 1;
	for (int i = 0; i < count; i++) {
		int t = backwards ? int(lastTarget) - i : cf + i;
		int s = t - offset;
		for (int r = 0; r < fRowCount; r++) {
			uint8_t source = fKeyFlags[r][s];
			if ((source & kWanted) != kWanted)
				continue;
			fKeyFlags[r][t] = uint8_t(source & ~(KEY_SELECTED | KEY_COPIED));
			int32_t span = fSpanEnds[r][s];
			if (((source & KEY_CYCLE) && span > ABSOLUTE_TARGET_BASE) || (source & KEY_ACTION))
				span += offset;
			fSpanEnds[r][t] = span;
			fInterpKinds[r][t] = fInterpKinds[r][s];
			for (AnimChannel* channel : channels[size_t(r)]) {
				if (channel == nullptr)
					continue;
				CopyChannelKeyValue(channel, s, t);
				AnimInterp record;
				channel->GetKeyInterp(s, record);
				channel->SetKeyInterpRecord(t, record);
			}
		}
	}
	// Rows that share the channels (every point's and the selected points')
	// show the pasted keys too; the copy stays marked for the next paste.
	RebuildRows(true);
	CommitKeyEdit(false);
}

void
TimelineView::DeleteSelectedKeys()
{
	if (!PrepareKeyEdit())
		return;
	VanuLayer* layer = fDocument->CurrentLayer();
	for (int r = 0; r < fRowCount; r++) {
		const uint8_t* flags = fKeyFlags[r].get();
		for (AnimChannel* channel : RowChannels(layer, r)) {
			if (channel == nullptr || channel->CountKeys() <= 1)
				continue;
			for (int f = 1; f < fFrameCount; f++) {
				if (flags[f] & KEY_SELECTED)
					channel->DeleteKey(f);
			}
		}
	}
	CommitKeyEdit(true);
}

void
TimelineView::SelectAllKeys()
{
	for (int r = 0; r < fRowCount; r++) {
		int id = fRows[r].fID;
		if (id >= kFirstCameraRow && id <= kLastCameraRow)
			continue;
		if (fGraphMode && id != fGraphChannel)
			continue;
		uint8_t* flags = fKeyFlags[r].get();
		for (int f = 0; f < fFrameCount; f++)
			flags[f] |= KEY_SELECTED;
	}
	Draw();
	RefreshView();
}

void
TimelineView::AddKeyframe(int row, int frame)
{
	if (row < 0 || row >= fRowCount || frame < 0 || !PrepareKeyEdit())
		return;
	VanuLayer* layer = fDocument->CurrentLayer();
	for (AnimChannel* channel : RowChannels(layer, row))
		CopyChannelKeyValue(channel, frame, frame);
	CommitKeyEdit(true);
}

void
TimelineView::SetSelectedKeysInterp(int kind, float p1, float p2)
{
	if (!PrepareKeyEdit())
		return;
	VanuLayer* layer = fDocument->CurrentLayer();
	for (int r = 0; r < fRowCount; r++) {
		uint8_t* flags = fKeyFlags[r].get();
		std::vector<AnimChannel*> channels = RowChannels(layer, r);
		for (int f = 0; f < fFrameCount; f++) {
			if (!(flags[f] & KEY_SELECTED))
				continue;
			for (AnimChannel* channel : channels) {
				if (channel != nullptr)
					channel->SetKeyInterp(f, kind, p1, p2);
			}
			fInterpKinds[r][f] = uint8_t(kind);
		}
	}
	CommitKeyEdit(true);
}

void
TimelineView::NoisyDefaults(float& amplitude, float& scale)
{
	amplitude = 0.1f;
	scale = 2.0f;
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr || SelectedKeysInterp() != INTERP_NOISY)
		return;
	double amplitudes = 0.0;
	double frequencies = 0.0;
	int count = 0;
	const uint8_t kWanted = KEY_PRESENT | KEY_SELECTED;
	for (int r = 0; r < fRowCount; r++) {
		const uint8_t* flags = fKeyFlags[r].get();
		std::vector<AnimChannel*> channels = RowChannels(layer, r);
		for (int f = 0; f < fFrameCount; f++) {
			if ((flags[f] & kWanted) != kWanted)
				continue;
			for (AnimChannel* channel : channels) {
				if (channel == nullptr || !channel->HasKey(f))
					continue;
				AnimInterp record;
				channel->GetKeyInterp(f, record);
				amplitudes += record.fVal1;
				frequencies += record.fVal2;
				count++;
			}
		}
	}
	if (count == 0)
		return;
	amplitude = float(amplitudes / count);
	// Frequencies summing to 0 have no scale: the default stays.
	if (frequencies != 0.0)
		scale = float(count / frequencies);
}

void
TimelineView::RunNoisyDialog()
{
	float amplitude, scale;
	NoisyDefaults(amplitude, scale);
	NoisyInterpDialog* dialog = new NoisyInterpDialog(amplitude, scale, Window());
	float p1 = 0.0f;
	float p2 = 0.0f;
	dialog->SetResultTarget(&p1, &p2);
	if (dialog->DoModal() == MSG_OK)
		SetSelectedKeysInterp(INTERP_NOISY, p1, p2);
}

void
TimelineView::RunCycleDialog()
{
	CycleInterpDialog* dialog = new CycleInterpDialog(Window());
	float p1 = -1.0f;
	float p2 = 1.0f;
	dialog->SetResultTarget(&p1, &p2);
	if (dialog->DoModal() == MSG_OK)
		SetSelectedKeysInterp(INTERP_CYCLE, p1, p2);
}

void
TimelineView::RunSettingsDialog()
{
	if (fDocument == nullptr)
		return;
	TimelineSettingsDialog* dialog = new TimelineSettingsDialog(fDocument, Window());
	if (dialog->DoModal() == MSG_OK) {
		RebuildRows(false);
		DrawBody(false);
		RefreshView();
	}
}

// Typed times and the time field.

bool
TimelineView::ParseTypedTime(const char* text, bool smpte, float fps, int& frame)
{
	double value = 0.0;
	if (smpte) {
		std::string spaced(text != nullptr ? text : "");
		std::replace(spaced.begin(), spaced.end(), ':', ' ');
		long h = 0, m = 0, s = 0, f = 0;
		const char* p = spaced.c_str();
		if (std::sscanf(p, "%ld %ld %ld %ld", &h, &m, &s, &f) == 4) {
		} else if (h = 0, std::sscanf(p, "%ld %ld %ld", &m, &s, &f) == 3) {
		} else if (m = 0, std::sscanf(p, "%ld %ld", &s, &f) == 2) {
		} else if (s = 0, std::sscanf(p, "%ld", &f) == 1) {
		} else {
			return false;
		}
		if (f < 0)
			return false;
		value = std::round(double(fps) * ((double(h) * 60.0 + double(m)) * 60.0 + double(s))
			+ double(f));
	} else {
		value = text != nullptr ? std::strtod(text, nullptr) : 0.0;
		value = std::trunc(value);
	}
	if (!(value == value))
		value = 0.0;
	value = std::max(0.0, std::min(double(TIMELINE_MAX_TYPED_FRAME), value));
	frame = int(value);
	return true;
}

QE_String
TimelineView::FormatTimeCode(int frame, float fps)
{
	long rate = std::lround(double(fps));
	long s = rate > 0 ? std::lround(double(frame) / double(fps)) : 0;
	long r = frame - s * rate;
	if (r < 0) {
		s -= 1;
		r = frame - s * rate;
	}
	long minutes = s / 60;
	long seconds = s % 60;
	long hours = minutes / 60;
	minutes %= 60;
	char text[64];
	std::snprintf(text, sizeof(text), "%02ld:%02ld:%02ld:%02ld", hours, minutes, seconds, r);
	return QE_String(text);
}

void
TimelineView::EnterTypedTime()
{
	if (fTimeField == nullptr)
		return;
	int frame = 0;
	if (ShellPreferences().fSMPTE) {
		float fps = fDocument != nullptr ? fDocument->Fps() : 24.0f;
		if (!ParseTypedTime(fTimeField->Value(), true, fps, frame))
			return;
	} else {
		long value = fTimeField->IntValue();
		frame = int(std::max(0L, std::min(long(TIMELINE_MAX_TYPED_FRAME), value)));
	}
	if (fDocument == nullptr)
		return;
	fDocument->SetCurFrame(frame);
	SendUp(MSG_FRAME_CHANGED);
	SendUp(MSG_REFRESH_DOCVIEW);
}

void
TimelineView::ZoomFrames(bool in)
{
	SetFrameWidth(in ? std::min(8, fFrameWidth * 2) : std::max(1, fFrameWidth / 2));
	ScrollToFrame(-1, false);
	UpdateScrollBars();
	DrawBody(false);
	RefreshView();
}

// Graph mode.

void
TimelineView::SetGraphMode(bool on)
{
	fGraphMode = on;
	RebuildRows(false);
	Draw();
	RefreshView();
}

void
TimelineView::SetGraphScale(float scale)
{
	if (!(scale >= kGraphMinScale))
		scale = kGraphMinScale;
	fGraphScale = std::min(kGraphMaxScale, scale);
}

bool
TimelineView::HasGraphEntry(int id) const
{
	for (const GraphColorEntry& entry : fGraphColors) {
		if (entry.fID != 0 && entry.fID == id)
			return true;
	}
	return false;
}

bool
TimelineView::IsCurveShown(int id) const
{
	for (const GraphColorEntry& entry : fGraphColors) {
		if (entry.fID == id)
			return entry.fShown;
	}
	return false;
}

void
TimelineView::ShowCurve(int id, bool shown)
{
	for (GraphColorEntry& entry : fGraphColors) {
		if (entry.fID == id)
			entry.fShown = shown;
	}
}

QE_Rect
TimelineView::GraphRect() const
{
	QE_Rect area = RowsRect();
	area.top += fBandHeight;
	return area;
}

// k of the value axis: pixels per unit, negative since values grow upwards.
static double
AxisFactor(int height, float scale)
{
	return -0.5 * double(height) / (0.55 * double(scale));
}

int
TimelineView::GraphY(float value) const
{
	QE_Rect area = GraphRect();
	int h = area.Height();
	double y = (double(value) + fGraphCenter) * AxisFactor(h, fGraphScale) + area.top + h / 2;
	return RoundToInt(std::max(-1.0e9, std::min(1.0e9, y)));
}

float
TimelineView::GraphValueAtY(int y) const
{
	QE_Rect area = GraphRect();
	int h = area.Height();
	return float(double(y - area.top - h / 2) / AxisFactor(h, fGraphScale));
}

int
TimelineView::GraphRow() const
{
	if (fGraphChannel < 0)
		return -1;
	for (int r = 0; r < fRowCount; r++) {
		if (fRows[r].fID == fGraphChannel)
			return r;
	}
	return -1;
}

int
TimelineView::GraphValues(int row, int frame, float values[3])
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr || row < 0 || row >= fRowCount || fRows[row].fSubChannels != 1)
		return 0;
	AnimChannel* channel = layer->Channel(row, 0, fDocument);
	if (channel == nullptr)
		return 0;
	switch (channel->ChannelType()) {
		case CHANNEL_VAL: {
			float v = static_cast<AnimVal*>(channel)->GetValue(frame);
			if (fRows[row].fAngle && ShellPreferences().fDegreesInTimeline)
				v *= kDegreesPerRadian;
			values[0] = v;
			return 1;
		}
		case CHANNEL_BOOL:
			values[0] = static_cast<AnimBool*>(channel)->GetValue(frame) ? 1.0f : 0.0f;
			return 1;
		case CHANNEL_VEC2: {
			QE_Vector2 v = static_cast<AnimVec2*>(channel)->GetValue(frame);
			values[0] = v.x;
			values[1] = v.y;
			return 2;
		}
		case CHANNEL_VEC3: {
			QE_Vector3 v = static_cast<AnimVec3*>(channel)->GetValue(frame);
			values[0] = v.x;
			values[1] = v.y;
			values[2] = v.z;
			return 3;
		}
		default:
			return 0;
	}
}

void
TimelineView::AutoZoom()
{
	if (!fGraphMode || fDocument == nullptr)
		return;
	float lo = 1000000.0f;
	float hi = -1000000.0f;
	int row = GraphRow();
	VanuLayer* layer = fDocument->CurrentLayer();
	if (row < 0 || layer == nullptr) {
		lo = -3.0f;
		hi = 3.0f;
	} else {
		bool degrees = fRows[row].fAngle && ShellPreferences().fDegreesInTimeline;
		for (AnimChannel* channel : RowChannels(layer, row)) {
			if (channel == nullptr)
				continue;
			if (channel->CountKeys() < 2) {
				lo = -3.0f;
				hi = 3.0f;
			}
			auto widen = [&](float v) {
				lo = std::min(lo, v);
				hi = std::max(hi, v);
			};
			for (int k = 0; k < channel->CountKeys(); k++) {
				int when = channel->GetKeyWhen(k);
				switch (channel->ChannelType()) {
					case CHANNEL_VAL: {
						float v = static_cast<AnimVal*>(channel)->GetValue(when);
						widen(degrees ? v * kDegreesPerRadian : v);
						break;
					}
					case CHANNEL_BOOL:
						widen(static_cast<AnimBool*>(channel)->GetValue(when) ? 1.0f : 0.0f);
						break;
					case CHANNEL_VEC2: {
						QE_Vector2 v = static_cast<AnimVec2*>(channel)->GetValue(when);
						widen(v.x);
						widen(v.y);
						break;
					}
					case CHANNEL_VEC3: {
						QE_Vector3 v = static_cast<AnimVec3*>(channel)->GetValue(when);
						widen(v.x);
						widen(v.y);
						widen(v.z);
						break;
					}
					default:
						break;
				}
			}
		}
	}
	fGraphCenter = -(lo + hi) / 2.0f;
	SetGraphScale(hi - lo);
	Draw();
	RefreshView();
}

void
TimelineView::ChangeKeyValue(AnimChannel* channel, int frame, int row, float change)
{
	(void)row;
	switch (channel->ChannelType()) {
		case CHANNEL_VAL: {
			AnimVal* c = static_cast<AnimVal*>(channel);
			c->SetValue(frame, c->GetValue(frame) + change);
			break;
		}
		case CHANNEL_VEC2: {
			AnimVec2* c = static_cast<AnimVec2*>(channel);
			QE_Vector2 v = c->GetValue(frame);
			if (fDragX)
				v.x += change;
			else
				v.y += change;
			c->SetValue(frame, v);
			break;
		}
		case CHANNEL_VEC3: {
			AnimVec3* c = static_cast<AnimVec3*>(channel);
			QE_Vector3 v = c->GetValue(frame);
			if (fDragX)
				v.x += change;
			else if (fDragZ)
				v.z += change;
			else
				v.y += change;
			c->SetValue(frame, v);
			break;
		}
		case CHANNEL_BOOL: {
			AnimBool* c = static_cast<AnimBool*>(channel);
			float now = c->GetValue(frame) ? 1.0f : 0.0f;
			c->SetValue(frame, now + change >= 0.5f);
			break;
		}
		default:
			break;
	}
}

// The dispatch of the view's messages.

void
TimelineView::MessageReceived(const QE_Message& message)
{
	bool withGraph = fGraphMode && fDocument != nullptr;
	switch (message.fWhat) {
		case TIMELINE_REBUILD:
			FollowTimePreference();
			RebuildRows(false);
			Draw();
			RefreshView();
			break;
		case TIMELINE_SELECTION_ROWS:
			RescanSelectionRows();
			DrawBody(false);
			RefreshView();
			break;
		case TIMELINE_COPY:
			CopySelectedKeys();
			break;
		case TIMELINE_PASTE:
			PasteKeys();
			break;
		case TIMELINE_DELETE:
			DeleteSelectedKeys();
			break;
		case TIMELINE_SELECT_ALL:
			SelectAllKeys();
			break;
		case TIMELINE_TIME_FIELD:
			EnterTypedTime();
			break;
		case TIMELINE_AUTO_ZOOM:
		case TIMELINE_GRAPH_AUTO_ZOOM:
			AutoZoom();
			break;
		case TIMELINE_HSCROLL:
			DrawBody(false);
			RefreshView();
			break;
		case TIMELINE_VSCROLL:
			fScrollOffset = fVScroll->Value();
			DrawBody(false);
			RefreshView();
			break;
		case TIMELINE_SETTINGS:
			RunSettingsDialog();
			break;
		case TIMELINE_ZOOM_OUT:
		case TIMELINE_ZOOM_IN:
			ZoomFrames(message.fWhat == TIMELINE_ZOOM_IN);
			break;
		case TIMELINE_ADD_KEY:
			AddKeyframe(fMenuRow, fMenuFrame);
			break;
		case TIMELINE_SMOOTH:
			SetSelectedKeysInterp(INTERP_SMOOTH, -1.0f, -1.0f);
			break;
		case TIMELINE_EASE:
			SetSelectedKeysInterp(INTERP_EASE, -1.0f, -1.0f);
			break;
		case TIMELINE_LINEAR:
			SetSelectedKeysInterp(INTERP_LINEAR, -1.0f, -1.0f);
			break;
		case TIMELINE_STEP:
			SetSelectedKeysInterp(INTERP_STEP, -1.0f, -1.0f);
			break;
		case TIMELINE_EASE_IN:
			SetSelectedKeysInterp(INTERP_EASE_IN, -1.0f, -1.0f);
			break;
		case TIMELINE_EASE_OUT:
			SetSelectedKeysInterp(INTERP_EASE_OUT, -1.0f, -1.0f);
			break;
		case TIMELINE_NOISY:
			RunNoisyDialog();
			break;
		case TIMELINE_CYCLE:
			RunCycleDialog();
			break;
		case TIMELINE_GRAPH_PAN_UP:
		case TIMELINE_GRAPH_PAN_DOWN:
			if (withGraph) {
				float step = fGraphScale * 0.125f;
				fGraphCenter += message.fWhat == TIMELINE_GRAPH_PAN_UP ? step : -step;
				Draw();
				RefreshView();
			}
			break;
		case TIMELINE_GRAPH_ZOOM_IN:
		case TIMELINE_GRAPH_ZOOM_OUT:
			if (withGraph) {
				SetGraphScale(message.fWhat == TIMELINE_GRAPH_ZOOM_IN
					? fGraphScale * 0.6666667f : fGraphScale * 1.5f);
				Draw();
				RefreshView();
			}
			break;
		default:
			QE_View::MessageReceived(message);
			break;
	}
}
