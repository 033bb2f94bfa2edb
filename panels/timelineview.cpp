/*
 * Keeps, for each row of the current layer, per-frame arrays of key flags, interpolation kinds and
 * span ends, and turns mouse and scroll positions into frames and rows. SetDocument starts the
 * flow: RebuildRows reads the layer's channel records and scans their keys into the arrays, then
 * SetFrame scrolls and redraws, and LoadSoundLevels fills the sound curve. The arrays share one
 * length, fFrameCount, and grow on demand, so a frame has to pass EnsureFrame or a check against
 * fFrameCount before it is used as an index. Growth replaces the arrays, so a pointer into them
 * must be fetched after the last call that can grow them. Play range, channel visibility and
 * relative onionskin mode are static, shared by all views.
 */
#include "panels/timelineview.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/onionskins.h"
#include "core/qe_font.h"
#include "core/qe_message.h"
#include "core/qe_round.h"
#include "core/soundclip.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_tooltip.h"
#include "gui/qe_wnd.h"
#include "app/vanu_preferences.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_smallbutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "panels/timelinedialogs.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

bool TimelineView::sOnionRelative = false;
int TimelineView::sPlayStart = -1;
int TimelineView::sPlayEnd = -1;
bool TimelineView::sChannelShown[TIMELINE_MAX_ROWS];
bool TimelineView::sChannelShownLoaded = false;

// Arrays hold frames 0 to TIMELINE_MAX_FRAMES.
// Pixels between two widgets of the toolbar.
static const int kToolbarSpacing = 4;
// The rate a time is shown at before there is a document.
static const float kDefaultFps = 24.0f;
// Frames 0 to TIMELINE_MAX_FRAMES inclusive need one element more than the largest frame number.
// It is 64 bits wide so that lengths can be compared before they are narrowed to int.
static const int64_t kMaxLength = int64_t(TIMELINE_MAX_FRAMES) + 1;
// The shown frame while a new document is taken: any frame shown differs.
static const int kNoShownFrame = -123;
// Span ends and cycle targets are kept inside this range, so that neither
// the encoded target nor adding a drag's frame difference can overflow.
static const int64_t kSpanLimit = 1000000000;

// Takes 64 bits so that callers can add a frame and a duration first and clamp afterwards; the
// same sum in int could overflow.
static int32_t
ClampSpan(int64_t value)
{
	return int32_t(std::max(-kSpanLimit, std::min(kSpanLimit, value)));
}

// Half away from zero, held to the span range.
static int64_t
WholeFrames(float value)
{
	// 2.5 gives 3 and -2.5 gives -3. The next test is false only for NaN, which becomes 0. The
	// clamp comes before the cast because converting a double outside the integer's range is
	// undefined.
	double rounded = std::round(double(value));
	if (!(rounded == rounded))
		return 0;
	return int64_t(std::max(-double(kSpanLimit), std::min(double(kSpanLimit), rounded)));
}

// The index counts from TIMELINE_FIRST_CHANNEL and is not a row of the current layer. Ids outside
// the listed ranges are shown, so 10008, which lies between two of them, is on by default.
bool
TimelineView::IsChannelShownByDefault(int index)
{
	int id = TIMELINE_FIRST_CHANNEL + index;
	bool off = (id >= 10003 && id <= 10007) || (id >= 10009 && id <= 10013)
		|| (id >= 10022 && id <= 10029) || (id >= 10034 && id <= 10039) || id == 10062
		|| id == 10063;
	return !off;
}

// The scroll bars are made before the frame arrays because GrowFrameArrays ends in
// UpdateScrollBars, which reads their values and sets their ranges.
TimelineView::TimelineView(const QE_Rect& frame)
	:
	QE_View(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM)
{
	MoveTo(frame.left, frame.top);
	ResizeTo(frame.Width(), frame.Height());
	fScrollBarWidth = ScrollBarWidth();
	fToolbarHeight = WidgetLineHeight() + 2;
	int ascent = TextAscent();
	fRulerHeight = ascent + ascent / 2;
	fBandHeight = ascent + 2;

	fHScroll = new QE_ScrollBar(32, false, TIMELINE_HSCROLL,
		FOLLOW_LEFT | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fVScroll = new QE_ScrollBar(32, true, TIMELINE_VSCROLL,
		FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fVScroll->SetSteps(TIMELINE_ROW_HEIGHT, 3 * TIMELINE_ROW_HEIGHT);
	AddChild(fHScroll);
	AddChild(fVScroll);
	PlaceScrollBars();
	BuildToolbar();

	GrowFrameArrays(TIMELINE_INITIAL_FRAMES);
	// GrowFrameArrays fills new levels with 0, so the mark of -1 has to be written after it.
	// Frames added by later growth start at 0 instead.
	std::fill(fSoundLevels.get(), fSoundLevels.get() + fFrameCount, -1.0f);
	BuildGraphColors();
	sPlayStart = -1;
	sPlayEnd = -1;
	if (!sChannelShownLoaded)
		LoadChannelSettings();
	fKeyMenu = new QE_Menu("Keyframes");
	fKeyMenu->SetTarget(this);
	MakeMenuItems();
	fToolTip = new QE_ToolTip;
	fToolTip->SetDelay(0.0f);
	RebuildRows(false);
}

// The visibility flags are static but are written to the user settings here, each time a view
// goes. The menu is closed before it is deleted, as it may still be open with this view as its
// target.
TimelineView::~TimelineView()
{
	SaveChannelSettings();
	if (fKeyMenu != nullptr)
		fKeyMenu->Close();
	delete fKeyMenu;
	delete fToolTip;
	sPlayStart = -1;
	sPlayEnd = -1;
}

int
TimelineView::TextAscent() const
{
	return gRegularFont != nullptr ? gRegularFont->Ascent() : 10;
}

void
TimelineView::PlaceScrollBars()
{
	QE_Rect bounds = Bounds();
	int width = fScrollBarWidth;
	// Rectangle edges are inclusive, hence the + 1. With bounds.right 399 and a bar width of 16,
	// the vertical bar covers x 384 to 399 and the horizontal one ends at 383, leaving the corner
	// free. The lower limit of 1 keeps the lengths positive in a tiny window.
	fHScroll->MoveTo(TIMELINE_AREA_LEFT, bounds.bottom - width + 1);
	fHScroll->ResizeTo(std::max(1, bounds.right - width - TIMELINE_AREA_LEFT + 1), width);
	fVScroll->MoveTo(bounds.right - width + 1, fToolbarHeight);
	fVScroll->ResizeTo(width, std::max(1, bounds.bottom - width - fToolbarHeight + 1));
}

// The label and field that the time preference asks for, at the toolbar's start.
void
TimelineView::AddTimeControls()
{
	const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
	QE_Rect header = HeaderRect();
	bool smpte = ShellPreferences().fSMPTE;
	fTimeLabel = new QE_StaticText(smpte ? AppString(7201, "Time").CStr()
		: AppString(7202, "Frame").CStr(), 0, kFollow);
	fTimeField = smpte
		? new QE_TextControl(84, "00:00:00:00", TIMELINE_TIME_FIELD, FIELD_TEXT, kFollow)
		: new QE_TextControl(48, "0", TIMELINE_TIME_FIELD, FIELD_UINT, kFollow);
	int x = header.left + 2;
	for (QE_View* widget : {static_cast<QE_View*>(fTimeLabel), static_cast<QE_View*>(fTimeField)}) {
		QE_Point size = widget->PreferredSize();
		if (size.x > 0 && size.y > 0)
			widget->ResizeTo(size.x, size.y);
		widget->MoveTo(x, header.top + 1);
		AddChild(widget);
		x = widget->Frame().right + 1 + kToolbarSpacing;
	}
}

// The kind of the existing field tells which preference it was built for: FIELD_TEXT for time
// code, FIELD_UINT for frame numbers. Nothing is rebuilt while that still matches.
void
TimelineView::FollowTimePreference()
{
	if (fTimeField == nullptr || (fTimeField->Kind() == FIELD_TEXT) == ShellPreferences().fSMPTE)
		return;
	// Read before the field is deleted; it is both the base of the shift and the mark for which
	// widgets stood to the right of the field.
	int oldRight = fTimeField->Frame().right;
	for (QE_View* old : {static_cast<QE_View*>(fTimeLabel), static_cast<QE_View*>(fTimeField)}) {
		RemoveChild(old);
		delete old;
	}
	AddTimeControls();
	// The rest of the toolbar moves with the field's right edge.
	int shift = fTimeField->Frame().right - oldRight;
	QE_Rect header = HeaderRect();
	// Only widgets in the toolbar's height and right of the old field move. If the field's right
	// edge goes from 100 to 136, a button at x 105 moves to 141 and the spacing is kept.
	for (int i = 0; i < CountChildren(); i++) {
		QE_View* child = ChildAt(i);
		QE_Rect frame = child->Frame();
		if (child == fTimeLabel || child == fTimeField || child == fHScroll || child == fVScroll
			|| frame.top > header.bottom || frame.left <= oldRight)
			continue;
		child->MoveTo(frame.left + shift, frame.top);
	}
	ShowFrameInField(fShownFrame);
}

// Without a document, a time code is formatted at kDefaultFps, so the field can be filled before
// SetDocument is called.
void
TimelineView::ShowFrameInField(int frame)
{
	if (fTimeField == nullptr)
		return;
	if (ShellPreferences().fSMPTE)
		fTimeField->SetValue(FormatTimeCode(frame,
			fDocument != nullptr ? fDocument->Fps() : kDefaultFps).CStr());
	else
		fTimeField->SetValue(frame);
}

void
TimelineView::BuildToolbar()
{
	const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
	QE_Rect header = HeaderRect();
	int x = header.left + 2;
	int y = header.top + 1;
	// Places widgets from left to right: x is captured by reference and moves past each one. A
	// preferred size that is not positive in both directions is ignored and the widget keeps its
	// own size.
	auto place = [&](QE_View* widget) {
		QE_Point size = widget->PreferredSize();
		if (size.x > 0 && size.y > 0)
			widget->ResizeTo(size.x, size.y);
		widget->MoveTo(x, y);
		AddChild(widget);
		x = widget->Frame().right + 1 + kToolbarSpacing;
	};
	AddTimeControls();
	// AddTimeControls advances an x of its own, so the running position is picked up again from
	// the field it made.
	x = fTimeField->Frame().right + 1 + kToolbarSpacing;
	fOnionButton = new QE_PopupDialog(AppString(7203, "Onionskins").CStr(), false, 0, 0, kFollow);
	fOnionButton->SetDialog(new OnionskinDialog(this));
	place(fOnionButton);
	fGraphButton = new QE_PopupDialog(AppString(7207, "Graph Mode").CStr(), false, 0, 0, kFollow);
	fGraphButton->SetDialog(new GraphModeDialog(this));
	place(fGraphButton);
	struct Button { int id; const char* text; int message; };
	static const Button kButtons[] = {{7212, "Delete", TIMELINE_DELETE},
		{7213, "Copy", TIMELINE_COPY}, {7214, "Paste", TIMELINE_PASTE},
		{7215, "Settings...", TIMELINE_SETTINGS}, {0, "-", TIMELINE_ZOOM_OUT},
		{0, "+", TIMELINE_ZOOM_IN}};
	// An id of 0 marks a label that is used as it stands, without a lookup in the string table.
	for (const Button& button : kButtons) {
		QE_String label = button.id != 0 ? AppString(button.id, button.text)
			: QE_String(button.text);
		place(new QE_SmallButton(label.CStr(), button.message, 0, kFollow));
	}
}

// An entry with null text adds an item with neither label nor message, which divides Add Keyframe
// from the interpolation kinds. The messages go to the target set on fKeyMenu, this view.
int
TimelineView::MakeMenuItems()
{
	struct Item { int id; const char* text; int message; };
	static const Item kItems[] = {
		{7221, "Add Keyframe", TIMELINE_ADD_KEY}, {0, nullptr, 0},
		{7222, "Smooth", TIMELINE_SMOOTH}, {7224, "Linear", TIMELINE_LINEAR},
		{7223, "Ease In/Out", TIMELINE_EASE}, {7228, "Ease In", TIMELINE_EASE_IN},
		{7229, "Ease Out", TIMELINE_EASE_OUT}, {7225, "Step", TIMELINE_STEP},
		{7226, "Noisy...", TIMELINE_NOISY}, {7227, "Cycle...", TIMELINE_CYCLE}};
	for (const Item& item : kItems) {
		if (item.text == nullptr)
			fKeyMenu->AddItem(nullptr, 0, 0);
		else
			fKeyMenu->AddItem(AppString(item.id, item.text).CStr(), 0, item.message);
	}
	return fKeyMenu->CountItems();
}

void
TimelineView::LoadChannelSettings()
{
	// Defaults go in first, so a channel with no stored setting keeps its default. The loaded flag
	// is set even when there is no application, and views made later then keep the flags in
	// memory.
	for (int n = 0; n < TIMELINE_MAX_ROWS; n++)
		sChannelShown[n] = IsChannelShownByDefault(n);
	sChannelShownLoaded = true;
	QE_App* app = Application();
	if (app == nullptr)
		return;
	char key[32];
	for (int n = 0; n < TIMELINE_MAX_ROWS; n++) {
		std::snprintf(key, sizeof(key), "channel_on_%d", n);
		bool value;
		if (app->UserSettings().GetBool(key, value))
			sChannelShown[n] = value;
	}
}

// Writes every flag, including those still at their default, so a stored value overrides
// IsChannelShownByDefault at the next load.
void
TimelineView::SaveChannelSettings()
{
	QE_App* app = Application();
	if (app == nullptr)
		return;
	char key[32];
	for (int n = 0; n < TIMELINE_MAX_ROWS; n++) {
		std::snprintf(key, sizeof(key), "channel_on_%d", n);
		app->UserSettings().SetBool(key, sChannelShown[n]);
	}
}

// The table is copied in order without a bounds check, so fGraphColors must have at least as many
// entries as kTable. GraphColor skips entries whose id is 0.
void
TimelineView::BuildGraphColors()
{
	struct Entry { int id; bool shown; uint8_t r, g, b; };
	static const Entry kTable[] = {
		{10000, true, 192, 96, 96}, {10001, true, 96, 192, 96}, {10002, true, 96, 96, 192},
		{10003, false, 192, 96, 192}, {10004, false, 192, 96, 192},
		{10005, false, 192, 192, 96}, {10006, false, 96, 192, 192},
		{10007, false, 192, 0, 96}, {10008, false, 128, 128, 128},
		{10009, false, 0, 96, 192}, {10010, false, 0, 96, 96}, {10011, false, 0, 0, 0},
		{10012, false, 0, 0, 0}, {10013, false, 128, 128, 128}, {10020, false, 0, 0, 0},
		{10021, false, 192, 96, 192}, {10022, false, 96, 0, 192},
		{10023, false, 96, 0, 192}, {10024, false, 0, 0, 0}, {10025, false, 0, 0, 0},
		{10026, false, 0, 0, 0}, {10027, false, 0, 0, 0}, {10028, false, 0, 0, 0},
		{10029, false, 192, 0, 96}, {10030, false, 0, 0, 0},
		{10031, false, 192, 96, 192}, {10032, false, 0, 0, 0},
		{10033, false, 96, 0, 192}, {10034, false, 0, 0, 0}, {10035, false, 96, 0, 255},
		{10036, false, 0, 0, 0}, {10037, false, 0, 0, 0}, {10038, false, 0, 0, 0},
		{10039, false, 0, 0, 0}, {10040, false, 192, 96, 192},
		{10050, false, 192, 96, 192}, {10060, false, 255, 96, 0},
		{10061, false, 0, 255, 96}, {10062, false, 0, 96, 255},
		{10063, false, 96, 0, 255}};
	int index = 0;
	for (const Entry& entry : kTable) {
		GraphColorEntry& out = fGraphColors[index++];
		out.fID = entry.id;
		out.fShown = entry.shown;
		out.fColor = rgb_color{entry.r, entry.g, entry.b, 255};
	}
}

// The colour is set in each case, also when the result is false: a listed but hidden channel gives
// its own colour, an unknown id gives black.
bool
TimelineView::GraphColor(int channelId, rgb_color& color) const
{
	for (const GraphColorEntry& entry : fGraphColors) {
		if (entry.fID != 0 && entry.fID == channelId) {
			color = entry.fColor;
			return entry.fShown;
		}
	}
	color = rgb_color{0, 0, 0, 255};
	return false;
}

// All or nothing: the new arrays are filled in local owners and moved into the members only once
// every allocation has succeeded. A failure returns false, frees the new arrays and leaves the old
// ones and fFrameCount as they were.
bool
TimelineView::GrowFrameArrays(int64_t length)
{
	// A length beyond the limit is cut to it and still counts as success, so true does not promise
	// that the requested frame exists. EnsureFrame therefore compares with fFrameCount instead of
	// using the result.
	int64_t wanted = std::min(length, kMaxLength);
	if (wanted <= fFrameCount)
		return true;
	int n = int(wanted);
	FlagArray flags[TIMELINE_MAX_ROWS];
	FlagArray kinds[TIMELINE_MAX_ROWS];
	SpanArray spans[TIMELINE_MAX_ROWS];
	std::unique_ptr<float[]> levels(new (std::nothrow) float[n]);
	if (levels == nullptr)
		return false;
	for (int r = 0; r < TIMELINE_MAX_ROWS; r++) {
		flags[r].reset(new (std::nothrow) uint8_t[n]);
		kinds[r].reset(new (std::nothrow) uint8_t[n]);
		spans[r].reset(new (std::nothrow) int32_t[n]);
		if (flags[r] == nullptr || kinds[r] == nullptr || spans[r] == nullptr)
			return false;
		int old = fFrameCount;
		if (old > 0) {
			std::memcpy(flags[r].get(), fKeyFlags[r].get(), size_t(old));
			std::memcpy(kinds[r].get(), fInterpKinds[r].get(), size_t(old));
			std::memcpy(spans[r].get(), fSpanEnds[r].get(), size_t(old) * sizeof(int32_t));
		}
		// Only the added tail is initialised: no flags, no interpolation, span end 0. The frames
		// before it keep their keys and selection.
		std::memset(flags[r].get() + old, 0, size_t(n - old));
		std::memset(kinds[r].get() + old, TIMELINE_NO_INTERP, size_t(n - old));
		std::memset(spans[r].get() + old, 0, size_t(n - old) * sizeof(int32_t));
	}
	if (fFrameCount > 0)
		std::copy(fSoundLevels.get(), fSoundLevels.get() + fFrameCount, levels.get());
	std::fill(levels.get() + fFrameCount, levels.get() + n, 0.0f);
	for (int r = 0; r < TIMELINE_MAX_ROWS; r++) {
		fKeyFlags[r] = std::move(flags[r]);
		fInterpKinds[r] = std::move(kinds[r]);
		fSpanEnds[r] = std::move(spans[r]);
	}
	fSoundLevels = std::move(levels);
	fFrameCount = n;
	// This can come back here through VisibleFrameRange, so it runs after the members and
	// fFrameCount are consistent. The recursion ends once the visible range fits or the limit is
	// reached.
	UpdateScrollBars();
	return true;
}

// False means that the frame is negative, beyond the limit, or could not be allocated. Growing by
// TIMELINE_GROWTH beyond the frame avoids a reallocation for each following frame.
bool
TimelineView::EnsureFrame(int64_t frame)
{
	if (frame < 0 || frame >= kMaxLength)
		return false;
	if (frame >= fFrameCount)
		GrowFrameArrays(frame + TIMELINE_GROWTH);
	return frame < fFrameCount;
}

// A second value of 0 or more is an absolute target, stored as ABSOLUTE_TARGET_BASE minus the
// frame; otherwise the first value counts frames back. A key at 30 with values 12 and -1 gives 18,
// while a second value of 10 gives ABSOLUTE_TARGET_BASE - 10.
int32_t
TimelineView::CycleSpanEnd(int frame, const AnimInterp& record)
{
	if (record.fVal2 >= 0.0f)
		return int32_t(ABSOLUTE_TARGET_BASE - WholeFrames(record.fVal2));
	return ClampSpan(int64_t(frame) - WholeFrames(record.fVal1));
}

// Adds one channel to what the row already holds, so the sub-channels of a row are merged by
// calling this for each. The row has to be cleared first, or removed keys would stay visible.
void
TimelineView::ScanChannelKeys(int row, AnimChannel* channel)
{
	if (channel == nullptr || row < 0 || row >= TIMELINE_MAX_ROWS)
		return;
	int duration = channel->Duration();
	if (duration >= fFrameCount)
		GrowFrameArrays(int64_t(duration) + TIMELINE_GROWTH);
	// Taken only after the possible growth above, which frees the arrays these would otherwise
	// point into.
	uint8_t* flags = fKeyFlags[row].get();
	uint8_t* kinds = fInterpKinds[row].get();
	int32_t* spans = fSpanEnds[row].get();
	int count = channel->CountKeys();
	for (int i = 0; i < count; i++) {
		int f = channel->GetKeyWhen(i);
		if (f < 0 || f >= fFrameCount)
			continue;	// before the animation, or beyond the largest frame shown
		flags[f] |= KEY_PRESENT;
		AnimInterp record;
		channel->GetKeyInterpByID(i, record);
		int kind = record.fInterp;
		// One frame shows one kind for all sub-channels. Two linear keys at frame 12 leave it
		// linear; a step key from a third channel turns it into smooth, the kind used for a
		// mixture.
		if (kinds[f] == TIMELINE_NO_INTERP)
			kinds[f] = uint8_t(kind);
		else if (kinds[f] != kind)
			kinds[f] = INTERP_SMOOTH;
		if (kind == INTERP_CYCLE) {
			flags[f] |= KEY_CYCLE;
			spans[f] = CycleSpanEnd(f, record);
		} else if (kind == INTERP_POSE) {
			flags[f] |= KEY_ACTION;
			// A pose key's first value is the index of an action of the channel. With a key at 10
			// and an action lasting 24 frames the span ends at 33; without an action it ends on
			// the key itself.
			int64_t index = WholeFrames(record.fVal1);
			AnimChannel* action = index >= 0 && index <= INT32_MAX
				? channel->Action(int(index)) : nullptr;
			spans[f] = action != nullptr
				? ClampSpan(int64_t(f) + action->Duration() - 1) : f;
		}
	}
}

// With keepSelection, the selected and copied marks survive even on frames that have no key after
// the rescan. Span ends are left alone, as ScanChannelKeys writes them again together with
// KEY_CYCLE or KEY_ACTION.
void
TimelineView::ClearRow(int row, bool keepSelection)
{
	uint8_t keep = keepSelection ? uint8_t(KEY_SELECTED | KEY_COPIED) : uint8_t(0);
	uint8_t* flags = fKeyFlags[row].get();
	for (int f = 0; f < fFrameCount; f++)
		flags[f] &= keep;
	std::memset(fInterpKinds[row].get(), TIMELINE_NO_INTERP, size_t(fFrameCount));
}

// With keepSelection false this also renews the window title, adding the layer's current pose if
// it has one. Without a document nothing changes, not even the old rows.
void
TimelineView::RebuildRows(bool keepSelection)
{
	if (fDocument == nullptr)
		return;
	VanuLayer* layer = fDocument->CurrentLayer();
	if (!keepSelection && Window() != nullptr) {
		QE_String title = AppString(TIMELINE_TITLE, "Timeline");
		if (layer != nullptr && layer->CurrentPose()[0] != 0) {
			title.Append(" : ");
			title.Append(layer->CurrentPose());
		}
		Window()->SetTitle(title.CStr());
	}
	// Set to 0 before the layer test, so a document without a current layer ends with no rows and
	// cleared flags.
	fRowCount = 0;
	for (int r = 0; r < TIMELINE_MAX_ROWS; r++)
		ClearRow(r, keepSelection);
	if (layer == nullptr)
		return;
	fRowCount = std::min(layer->CountChannels(), int(TIMELINE_MAX_ROWS));
	for (int r = 0; r < fRowCount; r++) {
		// The record is filled before the scan, because ScanRowKeys takes the number of
		// sub-channels and fSelectionBased from it.
		fRows[r] = ChannelInfo();
		layer->GetChannelInfo(r, fRows[r]);
		ScanRowKeys(layer, r);
	}
	UpdateScrollBars();
}

// The row's first count sub-channels, in one walk over the layer.
static std::vector<AnimChannel*>
ChannelsOfRow(VanuLayer* layer, int row, int count, VanuDoc* doc)
{
	QE_PtrArray channels;
	layer->RowChannels(row, count, doc, channels);
	std::vector<AnimChannel*> list;
	list.reserve(size_t(channels.Count()));
	for (int sub = 0; sub < channels.Count(); sub++)
		list.push_back(static_cast<AnimChannel*>(channels.GetItem(sub)));
	return list;
}

// Uses the sub-channel count of the stored record, so fRows[row] has to be up to date.
// FollowSelection calls ChannelsOfRow with a freshly read count instead.
std::vector<AnimChannel*>
TimelineView::RowChannels(VanuLayer* layer, int row)
{
	return ChannelsOfRow(layer, row, fRows[row].fSubChannels, fDocument);
}

// What a row shows of its channels: each one's address, then the frame and
// the kind of each of its keys. The keys tell a channel made anew at a freed
// one's address from it.
static std::vector<int64_t>
KeyPrint(const std::vector<AnimChannel*>& channels)
{
	// A channel with keys at 0 and 12 adds five numbers: address, 0, kind, 12, kind. A null
	// channel adds just its address. Key values are left out, so editing a value alone does not
	// count as a change.
	std::vector<int64_t> print;
	for (AnimChannel* channel : channels) {
		print.push_back(int64_t(reinterpret_cast<intptr_t>(channel)));
		int count = channel != nullptr ? channel->CountKeys() : 0;
		for (int i = 0; i < count; i++) {
			AnimInterp record;
			channel->GetKeyInterpByID(i, record);
			print.push_back(channel->GetKeyWhen(i));
			print.push_back(record.fInterp);
		}
	}
	return print;
}

void
TimelineView::ScanRowKeys(VanuLayer* layer, int row)
{
	std::vector<AnimChannel*> channels = RowChannels(layer, row);
	for (AnimChannel* channel : channels)
		ScanChannelKeys(row, channel);
	// The print is taken from the same channels that were just scanned; FollowSelection later
	// compares against it to see whether the row is out of date.
	if (fRows[row].fSelectionBased)
		fScannedSelection[size_t(row)] = KeyPrint(channels);
}

void
TimelineView::RescanSelectionRows()
{
	// Runs over all row slots and before the layer test, so these rows are emptied even if there
	// is no layer to scan. Their selected and copied marks go too, as they belonged to the
	// channels shown before.
	for (int r = 0; r < TIMELINE_MAX_ROWS; r++) {
		if (fRows[r].fSelectionBased)
			ClearRow(r, false);
	}
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return;
	for (int r = 0; r < fRowCount; r++) {
		if (!fRows[r].fSelectionBased)
			continue;
		fRows[r] = ChannelInfo();
		layer->GetChannelInfo(r, fRows[r]);
		ScanRowKeys(layer, r);
	}
}

// Compares each selection-based row's present print with the one from its last scan and stops at
// the first difference. Returns true only if the rows were rescanned and redrawn; fRows is not
// touched while nothing has changed.
bool
TimelineView::FollowSelection()
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return false;
	bool followed = true;
	for (int r = 0; r < fRowCount && followed; r++) {
		if (!fRows[r].fSelectionBased)
			continue;
		ChannelInfo now;
		layer->GetChannelInfo(r, now);
		followed = KeyPrint(ChannelsOfRow(layer, r, now.fSubChannels, fDocument))
			== fScannedSelection[size_t(r)];
	}
	if (followed)
		return false;
	RescanSelectionRows();
	DrawBody(false);
	RefreshView();
	return true;
}

// Renews the records only; key flags and fRowCount stay, so a change in the number of channels
// needs RebuildRows.
void
TimelineView::RefreshRowRecords()
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return;
	for (int r = 0; r < fRowCount; r++) {
		fRows[r] = ChannelInfo();
		layer->GetChannelInfo(r, fRows[r]);
	}
}

// Marks the key directly instead of scanning the channels, so the interpolation kind at that frame
// is not updated here. The selection is cleared even if the frame cannot be shown.
void
TimelineView::NewKeyframe(int channelId)
{
	if (fDocument == nullptr)
		return;
	for (int r = 0; r < TIMELINE_MAX_ROWS; r++) {
		uint8_t* flags = fKeyFlags[r].get();
		for (int f = 0; f < fFrameCount; f++)
			flags[f] &= uint8_t(~KEY_SELECTED);
	}
	int frame = fDocument->CurFrame();
	if (EnsureFrame(frame)) {
		// A key on the first id of a pair also marks the row of the second: 10020 marks 10021 as
		// well. It does not work the other way round.
		static const int kTwins[][2] = {{10020, 10021}, {10022, 10023}, {10024, 10025},
			{10026, 10027}, {10030, 10031}, {10032, 10033}, {10034, 10035}, {10036, 10037}};
		int twin = 0;
		for (const auto& pair : kTwins) {
			if (pair[0] == channelId)
				twin = pair[1];
		}
		for (int r = 0; r < fRowCount; r++) {
			if (fRows[r].fID == channelId || (twin != 0 && fRows[r].fID == twin))
				fKeyFlags[r][frame] |= KEY_PRESENT;
		}
	}
	DrawBody(false);
	RefreshView();
}

// Needs a document. fSoundValid is set only once a clip is loaded and the frame rate is positive;
// SetDocument clears it beforehand, so each early return leaves it false.
void
TimelineView::LoadSoundLevels()
{
	fSoundPath = fDocument->Soundtrack(false);
	if (fSoundPath.Length() == 0)
		return;
	SoundClip clip(fSoundPath.CStr());
	float fps = fDocument->Fps();
	if (!clip.IsLoaded() || !(fps > 0.0f))
		return;	// a frame rate of 0 or less has no frames to give levels to
	float step = 1.0f / fps;
	std::fill(fSoundLevels.get(), fSoundLevels.get() + fFrameCount, 0.0f);
	fSoundValid = true;
	float top = -1.0f;
	int last = -1;
	double t = 0.0;
	float duration = clip.Duration();
	// Time advances for frames before 0 too, though they have no level, which keeps the sound
	// aligned. With a start frame of -10 at 24 frames per second, frame 0 gets the level at about
	// 0.417 seconds.
	for (int64_t f = fDocument->StartFrame(); t < duration && f < fFrameCount; f++) {
		if (f >= 0) {
			fSoundLevels[f] += clip.RMSAmplitude(float(t), step);
			top = std::max(top, fSoundLevels[f]);
			last = int(f);
		}
		t += step;
	}
	// Leaves headroom above the loudest frame: a peak of 0.5 gives a divisor of 0.55, and that
	// frame ends at about 0.91.
	top *= 1.1f;
	if (!(top > 0.0f))
		return;	// silent: every level stays 0, a flat curve
	for (int f = 0; f <= last; f++)
		fSoundLevels[f] /= top;
}

// A null document disables the view and also resets the shared play range and onionskin settings,
// so their frames do not carry over to the next document.
void
TimelineView::SetDocument(VanuDoc* doc)
{
	fDocument = doc;
	fShownFrame = 0;
	fSoundValid = false;
	fSoundPath = QE_Path();
	fCursorSaved = false;
	if (doc == nullptr) {
		sPlayStart = -1;
		sPlayEnd = -1;
		sOnionRelative = false;
		OnionSkins().fSelectedLayerOnly = false;
		std::fill(OnionSkins().fFrames, OnionSkins().fFrames + ONIONSKIN_SLOTS,
			int(ONIONSKIN_FREE));
		Enable(false);
	} else {
		Enable(true);
		int current = doc->CurFrame();
		fShownFrame = current;
		RebuildRows(false);
		fShownFrame = kNoShownFrame;	// so that SetFrame always updates
		SetFrame(current, false);
		fShownFrame = current;
		// Comes after RebuildRows and SetFrame because these may grow the arrays for the keys and
		// the current frame, and levels are computed only up to fFrameCount.
		LoadSoundLevels();
	}
	Draw();
	RefreshView();
}

// Does nothing further if the frame is already shown, though fPrevShownFrame is still updated.
// While playing forward without a scroll it copies just a strip to the screen; other cases refresh
// the whole view.
void
TimelineView::SetFrame(int frame, bool playing)
{
	fPrevShownFrame = fShownFrame;
	if (fDocument == nullptr || frame == fShownFrame)
		return;
	// The placeholder is no real position: at frame 10 it would move every used slot by 133.
	if (sOnionRelative && fShownFrame != kNoShownFrame)
		MoveOnionSkins(frame - fShownFrame);
	// A frame at the arrays' length needs them grown as well.
	if (frame >= fFrameCount)
		EnsureFrame(frame);
	// Set before the document is told, so a nested call with the same frame would return at the
	// early test.
	fShownFrame = frame;
	if (fDocument->CurFrame() != frame)
		fDocument->SetCurFrame(frame);
	ShowFrameInField(frame);
	int before = fHScroll->Value();
	ScrollToFrame(-1, playing);
	bool scrolled = fHScroll->Value() != before;
	bool fast = playing && !fForceFullRedraw;
	// After a scroll to the right every visible frame has a new x position, so the fast drawing is
	// not used for it.
	if (playing && fHScroll->Value() > before)
		DrawBody(false);
	else
		DrawBody(fast);
	bool forward = fShownFrame > fPrevShownFrame;
	fLastBlit = QE_Rect(0, 0, -1, -1);
	if (!fast || !forward || scrolled || Layer() == nullptr) {
		RefreshView();
		return;
	}
	int first, last;
	VisibleFrameRange(first, last);
	int extra = fFrameWidth < 3 ? 3 : 0;
	// Spans the old and the new cursor with a margin, wider for narrow frames. At a frame width of
	// 2, going from 10 to 11 with first 0, it runs from 17 to 29 pixels right of the rows' left
	// edge.
	QE_Rect strip(XOfFrame(fPrevShownFrame, first) - fFrameWidth - extra,
		RulerRect().bottom - 4, XOfFrame(fShownFrame, first) + fFrameWidth + extra,
		RowsRect().bottom);
	if (!ClipToVisible(strip) || strip.right < strip.left) {
		RefreshView();
		return;
	}
	fLastBlit = strip;
	Layer()->BlitRect(strip);
}

// Every used slot keeps its distance from the frame, before frame 0 too,
// where it is drawn nowhere; it never reaches the free marker.
void
TimelineView::MoveOnionSkins(int delta)
{
	for (int& slot : OnionSkins().fFrames) {
		// Added in 64 bits and clamped afterwards, so a large jump cannot overflow a slot.
		if (slot != ONIONSKIN_FREE)
			slot = int(std::clamp(int64_t(slot) + delta, int64_t(ONIONSKIN_FREE) + 1,
				int64_t(INT32_MAX)));
	}
}

void
TimelineView::RefreshView()
{
	// An empty rectangle records that the last update was not a strip copy.
	fLastBlit = QE_Rect(0, 0, -1, -1);
	if (Layer() != nullptr)
		Refresh();
}

// Geometry.

QE_Rect
TimelineView::HeaderRect() const
{
	// The areas are stacked downwards: header, ruler, strip, rows. Each starts one pixel below the
	// inclusive bottom of the one before, so changing one height moves everything under it.
	return QE_Rect(TIMELINE_AREA_LEFT, 0, Bounds().right, fToolbarHeight - 1);
}

QE_Rect
TimelineView::RulerRect() const
{
	int top = HeaderRect().bottom + 1;
	return QE_Rect(TIMELINE_AREA_LEFT, top, Bounds().right - fScrollBarWidth,
		top + fRulerHeight - 1);
}

QE_Rect
TimelineView::StripRect() const
{
	QE_Rect ruler = RulerRect();
	int top = ruler.bottom + 1;
	// A strip height of 0 gives a bottom one above the top, and the rows then start directly below
	// the ruler.
	return QE_Rect(TIMELINE_AREA_LEFT, top, ruler.right, top + fStripHeight - 1);
}

QE_Rect
TimelineView::RowsRect() const
{
	QE_Rect bounds = Bounds();
	return QE_Rect(TIMELINE_AREA_LEFT, StripRect().bottom + 1, bounds.right - fScrollBarWidth,
		bounds.bottom - fScrollBarWidth);
}

QE_Rect
TimelineView::NamesRect() const
{
	QE_Rect rows = RowsRect();
	return QE_Rect(0, rows.top + fBandHeight, 25, rows.bottom);
}

// A row width of 400 at 4 pixels per frame holds 100 frames, so first 20 gives last 119. It may
// replace the frame arrays, and at the length limit last can still lie beyond them, so callers
// must check before indexing.
void
TimelineView::VisibleFrameRange(int& first, int& last)
{
	first = fHScroll->Value();
	last = std::max(0, RowsRect().Width()) / fFrameWidth + first - 1;
	if (last >= fFrameCount)
		GrowFrameArrays(int64_t(last) + TIMELINE_GROWTH);
}

void
TimelineView::SetFrameWidth(int width)
{
	// Rounds down to 8, 4, 2 or 1: 6 becomes 4, and 0 or less becomes 1. The width is a divisor
	// elsewhere and must not be 0.
	fFrameWidth = width >= 8 ? 8 : (width >= 4 ? 4 : (width >= 2 ? 2 : 1));
}

int
TimelineView::XOfFrame(int frame, int first) const
{
	// The first visible frame sits one frame width in from the left edge. With first 10 and width
	// 4, frame 12 is at left + 12.
	return RowsRect().left + (frame - first + 1) * fFrameWidth;
}

// The inverse of XOfFrame: left + 12 at width 4 and scroll value 10 gives 11.75, rounded to 12.
// Negative results become 0, but there is no upper bound, so the frame may lie beyond the arrays.
int
TimelineView::FrameAtX(int x, int) const
{
	double frame = double(x - RulerRect().left - fFrameWidth - 1) / fFrameWidth
		+ fHScroll->Value();
	return std::max(0, RoundToInt(frame));
}

bool
TimelineView::IsRowShown(int row) const
{
	// Visibility belongs to the channel id, not the row, so it holds across layers with different
	// rows. An id outside the table's range is hidden.
	int index = fRows[row].fID - TIMELINE_FIRST_CHANNEL;
	if (index < 0 || index >= TIMELINE_MAX_ROWS || !sChannelShown[index])
		return false;
	return !fGraphMode || fRows[row].fGraphable;
}

// Turns a slot on screen into a row by adding hidden rows and removing gaps. With row 1 hidden and
// a gap after row 2, slots 0, 1, 2 and 3 give row 0, row 2, -1 and row 3. Below the last row the
// result can be fRowCount or more, so callers must check it.
int
TimelineView::RowAtY(int, int y) const
{
	int top = NamesRect().top;
	if (y < top)
		return -1;
	int slot = (y + fScrollOffset - top) / TIMELINE_ROW_HEIGHT;
	for (int i = 0; i < fRowCount; i++) {
		if (!IsRowShown(i) && i <= slot)
			slot++;
		if (fRows[i].fGapAfter) {
			if (slot == i + 1)
				return -1;	// the gap's own slot
			if (i < slot)
				slot--;
		}
	}
	return slot;
}

void
TimelineView::ScrollToFrame(int frame, bool page)
{
	if (frame == -1)
		frame = fDocument != nullptr ? fDocument->CurFrame() : fShownFrame;
	int first, last;
	VisibleFrameRange(first, last);
	int value = fHScroll->Value();
	// The frame is kept at least two before the last visible one. With frames 0 to 99 visible,
	// frame 98 scrolls to 1, or with page to 96, which puts it near the left edge and leaves room
	// for playback.
	if (frame < first)
		fHScroll->SetValue(value + frame - first);
	else if (frame >= last - 2)
		fHScroll->SetValue(page ? frame - 2 : value + frame - last + 2);
}

void
TimelineView::UpdateScrollBars()
{
	if (fHScroll == nullptr)
		return;
	int first, last;
	VisibleFrameRange(first, last);
	// The scroll position cancels out, as last - first depends only on the width. With 200 frames
	// and 100 visible the range ends at 101.
	fHScroll->SetRange(0, std::max(0, fFrameCount + first - last));
	fHScroll->SetSteps(1, std::max(1, last - first - 12));
	if (fRowCount == 0) {
		fVScroll->Enable(false);
		return;
	}
	int rows = fRowCount + 2 + (fRowCount > 12 ? 1 : 0);
	// The height of everything stacked in the view minus the height available, that is, the pixels
	// that do not fit. At 0 or less there is nothing to scroll and the bar is disabled.
	int total = rows * TIMELINE_ROW_HEIGHT + fScrollBarWidth + fToolbarHeight + fRulerHeight
		+ fStripHeight + fBandHeight - Bounds().Height();
	total = std::max(0, total);
	fVScroll->Enable(total > 0);
	fVScroll->SetRange(0, total);
	// When the content shrinks, the old offset may exceed the new range: 300 with a total of 120
	// becomes 120. Bar and offset are set together, since RowAtY works from fScrollOffset.
	if (fScrollOffset > total) {
		fVScroll->SetValue(total);
		fScrollOffset = total;
	}
}
