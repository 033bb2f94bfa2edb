// panels/timelineview.h: TimelineView, the key rows of the Timeline window.
// It caches, per channel row of the document's current layer and per frame,
// where the keys are, which are selected or copied, their interpolation kind
// and the end of their cycle or action span; it draws rows, ruler and
// onionskin strip from that cache and edits the keys with the mouse. The
// model lives in timelineview.cpp, the drawing in timelineview_draw.cpp and
// the mouse editing in timelineview_mouse.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/qe_color.h"
#include "core/qe_graphics.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "core/qe_string.h"
#include "gui/qe_view.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

class AnimChannel;
class QE_Menu;
class QE_PopupDialog;
class QE_ScrollBar;
class QE_StaticText;
class QE_TextControl;
class QE_ToolTip;
class VanuDoc;

enum {
	TIMELINE_MAX_ROWS = 64,
	TIMELINE_FIRST_CHANNEL = 10000,	// row ids run from here to 10063
	TIMELINE_ROW_HEIGHT = 17,
	TIMELINE_ICON_WIDTH = 24,
	TIMELINE_AREA_LEFT = 28,		// every time area starts here
	TIMELINE_INITIAL_FRAMES = 1024,
	TIMELINE_GROWTH = 48,			// arrays grow this far beyond the frame that needs them
	// The largest frame the dialogs accept: the arrays never grow past it,
	// and keys beyond it are not shown.
	TIMELINE_MAX_FRAMES = DOC_MAX_FRAME,
	TIMELINE_NO_INTERP = 255		// no key was scanned at the frame
};

// The bits of a row's per-frame flags.
enum {
	KEY_PRESENT = 1,
	KEY_SELECTED = 2,
	KEY_COPIED = 4,
	KEY_CYCLE = 8,
	KEY_ACTION = 16
};

// A span end of ABSOLUTE_TARGET_BASE or less holds the absolute cycle target
// ABSOLUTE_TARGET_BASE - end; any larger value is a frame number.
enum { ABSOLUTE_TARGET_BASE = -10000 };

// The view's messages and string ids.
enum {
	TIMELINE_TITLE = 7200,
	TIMELINE_TIME_FIELD = 7201,
	TIMELINE_ONION_RELATIVE = 7202,
	TIMELINE_ONION_SELECTED = 7203,
	TIMELINE_ONION_CLEAR = 7204,
	TIMELINE_GRAPH_ENABLE = 7205,
	TIMELINE_GRAPH_SCALE = 7206,
	TIMELINE_GRAPH_CENTER = 7207,
	TIMELINE_AUTO_ZOOM = 7208,
	TIMELINE_HSCROLL = 7209,
	TIMELINE_VSCROLL = 7210,
	TIMELINE_SETTINGS = 7220,
	TIMELINE_ZOOM_OUT = 7221,
	TIMELINE_ZOOM_IN = 7222,
	TIMELINE_ADD_KEY = 7223,
	TIMELINE_SMOOTH = 7224,
	TIMELINE_EASE = 7225,
	TIMELINE_LINEAR = 7226,
	TIMELINE_STEP = 7227,
	TIMELINE_NOISY = 7228,
	TIMELINE_CYCLE = 7229,
	TIMELINE_EASE_IN = 7230,
	TIMELINE_EASE_OUT = 7231,
	TIMELINE_GRAPH_PAN_UP = 7300,
	TIMELINE_GRAPH_PAN_DOWN = 7301,
	TIMELINE_GRAPH_ZOOM_IN = 7302,
	TIMELINE_GRAPH_ZOOM_OUT = 7303,
	TIMELINE_GRAPH_AUTO_ZOOM = 7304,
	// The edit commands the view answers, from its buttons and the main window.
	TIMELINE_COPY = 3133,
	TIMELINE_PASTE = 3134,
	TIMELINE_DELETE = 3135,
	TIMELINE_SELECT_ALL = 3204,
	// Sent by the view and its window.
	TIMELINE_REBUILD = 1006,
	TIMELINE_FOCUS_EDITOR = 1007,
	TIMELINE_SELECTION_ROWS = 1008
};

// The graph's value span stays within these.
static constexpr float kGraphMinScale = 0.001f;
static constexpr float kGraphMaxScale = 10000.0f;
// The largest frame a typed time reaches.
enum { TIMELINE_MAX_TYPED_FRAME = 100000 };

struct GraphColorEntry {
	int32_t fID = 0;
	bool fShown = false;
	rgb_color fColor{0, 0, 0, 255};
};

// Sets the channel's value at to to its value at from, by the channel's
// type; a key is made at to when there is none.
void CopyChannelKeyValue(AnimChannel* channel, int from, int to);

class TimelineView : public QE_View {
public:
	explicit TimelineView(const QE_Rect& frame);
	// Writes the 64 "channel_on_" settings and clears the playback markers.
	~TimelineView() override;

	// The model (timelineview.cpp).
	void SetDocument(VanuDoc* doc);	// not owned; null disables the view
	VanuDoc* Document() const { return fDocument; }
	void RebuildRows(bool keepSelection);
	void RescanSelectionRows();
	// The rows of what is selected rescanned (RescanSelectionRows), redrawn and
	// shown, only when the channels or keys they show are no longer those of
	// the selection now; true when they were.
	bool FollowSelection();
	void ScanChannelKeys(int row, AnimChannel* channel);
	void ScanRowKeys(VanuLayer* layer, int row);	// every sub-channel of the row
	// The row's sub-channels, null where the layer has none, in one walk
	// over the layer: Channel walks a vector layer's points from the first
	// for each one.
	std::vector<AnimChannel*> RowChannels(VanuLayer* layer, int row);
	// Never shrinks; stops at TIMELINE_MAX_FRAMES. False when memory ran out
	// (the arrays are then as they were).
	bool GrowFrameArrays(int64_t length);
	// True when the frame now has an entry, growing the arrays when needed;
	// false for a negative frame or one beyond TIMELINE_MAX_FRAMES.
	bool EnsureFrame(int64_t frame);
	void NewKeyframe(int channelId);
	// The span end of a cycle key at the frame: the absolute target encoded
	// below ABSOLUTE_TARGET_BASE, else the target frame itself.
	static int32_t CycleSpanEnd(int frame, const AnimInterp& record);
	bool GraphColor(int channelId, rgb_color& color) const;
	// Shows a new current frame; playing selects the fast path.
	void SetFrame(int frame, bool playing);

	// The key commands (timelineview_keys.cpp).
	void CopySelectedKeys();
	void PasteKeys();
	void DeleteSelectedKeys();
	void SelectAllKeys();
	void AddKeyframe(int row, int frame);
	void SetSelectedKeysInterp(int kind, float p1, float p2);
	// The Noisy dialog's starting amplitude and scale.
	void NoisyDefaults(float& amplitude, float& scale);
	// The frame a typed time stands for: with smpte "h:m:s:f" down to "f",
	// else a plain integer; held to 0 .. TIMELINE_MAX_TYPED_FRAME. False
	// when nothing could be read or the frames part is negative.
	static bool ParseTypedTime(const char* text, bool smpte, float fps, int& frame);
	// "hh:mm:ss:ff" of a frame at that rate.
	static QE_String FormatTimeCode(int frame, float fps);
	void ZoomFrames(bool in);	// the "+" and "-" buttons

	// Graph mode (timelineview_keys.cpp; the drawing in timelineview_draw.cpp).
	void SetGraphMode(bool on);
	int GraphChannel() const { return fGraphChannel; }
	void SetGraphChannel(int id) { fGraphChannel = id; }
	float GraphScale() const { return fGraphScale; }
	void SetGraphScale(float scale);	// held to kGraphMinScale .. kGraphMaxScale
	float GraphCenter() const { return fGraphCenter; }
	void SetGraphCenter(float center) { fGraphCenter = center; }
	bool HasGraphEntry(int id) const;	// whether the id has a curve at all
	bool IsCurveShown(int id) const;
	void ShowCurve(int id, bool shown);
	// The rows area below its top band.
	QE_Rect GraphRect() const;
	int GraphY(float value) const;
	float GraphValueAtY(int y) const;
	// The row of fGraphChannel; -1 when none.
	int GraphRow() const;
	// The values a row's only sub-channel shows at a frame, in the units the
	// graph shows them in: one for numbers and truth values, two or three for
	// vectors, none for colours, texts and rows of other than one sub-channel.
	int GraphValues(int row, int frame, float values[3]);
	void AutoZoom();
	void DrawGraph(QE_Graphics& target, bool partial);
	QE_TextControl* TimeField() const { return fTimeField; }
	QE_StaticText* TimeLabel() const { return fTimeLabel; }
	QE_PopupDialog* OnionButton() const { return fOnionButton; }
	QE_PopupDialog* GraphButton() const { return fGraphButton; }

	// Geometry, in view coordinates, edges inclusive.
	QE_Rect HeaderRect() const;
	QE_Rect RulerRect() const;
	QE_Rect StripRect() const;
	QE_Rect RowsRect() const;
	QE_Rect NamesRect() const;	// the icon column
	int FrameAtX(int x, int y) const;
	int RowAtY(int x, int y) const;
	void VisibleFrameRange(int& first, int& last);
	int XOfFrame(int frame, int first) const;
	void ScrollToFrame(int frame, bool page);
	void UpdateScrollBars();
	bool IsRowShown(int row) const;

	// The drawing (timelineview_draw.cpp).

	// A one-second label to place: the x it is centred on and its width.
	struct LabelSpot {
		int centre;
		int width;
	};
	static constexpr int kNoLabel = -1000000;	// a label left out
	static constexpr int kLabelGap = 6;		// pixels kept between two labels
	// The left edge of each label, in order, within left..right: a label that
	// would cross an edge moves inside, and is left out (kNoLabel) when it then
	// overlaps its neighbour; of two overlapping labels the first is kept.
	static std::vector<int> PlaceLabels(const std::vector<LabelSpot>& spots, int left,
		int right);
	// After the preferences changed: the time label and field take the form
	// the timecode preference asks for, the rest of the toolbar following.
	void FollowTimePreference();
	void Draw() override;
	void DrawBody(bool partial);
	void DrawRows(QE_Graphics& target, bool partial);
	void DrawRowKeys(QE_Graphics& graphics, int x, int y, int row, int frame);
	static const QE_BitmapInfo& KeyGlyph(int kind, bool selected);
	// Off by default: playback steps redraw only the strip that changed.
	// On, every step draws the whole body, for comparison.
	void SetForceFullRedraw(bool on) { fForceFullRedraw = on; }

	// The mouse editing (timelineview_mouse.cpp).
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MoveSelectedKeys(int from, int to, float valueChange);
	bool IsDragX() const { return fDragX; }
	bool IsDragZ() const { return fDragZ; }
	int SelectedKeysInterp();
	void MessageReceived(const QE_Message& message) override;

	// Read by tests and by the window.
	int FrameCount() const { return fFrameCount; }
	int RowCount() const { return fRowCount; }
	const ChannelInfo& Row(int row) const { return fRows[row]; }
	uint8_t& KeyFlags(int row, int frame) { return fKeyFlags[row][frame]; }
	uint8_t InterpKind(int row, int frame) const { return fInterpKinds[row][frame]; }
	int32_t SpanEnd(int row, int frame) const { return fSpanEnds[row][frame]; }
	float SoundLevel(int frame) const { return fSoundLevels[frame]; }
	bool IsSoundValid() const { return fSoundValid; }
	int FrameWidth() const { return fFrameWidth; }
	// 1, 2, 4 or 8 pixels; other widths are taken to the nearest of those.
	void SetFrameWidth(int width);
	int ScrollOffset() const { return fScrollOffset; }
	int ShownFrame() const { return fShownFrame; }
	int BandHeight() const { return fBandHeight; }
	QE_ScrollBar* HorizontalScrollBar() const { return fHScroll; }
	QE_ScrollBar* VerticalScrollBar() const { return fVScroll; }
	QE_Menu* KeyMenu() const { return fKeyMenu; }
	int MenuRow() const { return fMenuRow; }
	int MenuFrame() const { return fMenuFrame; }
	bool IsGraphMode() const { return fGraphMode; }
	// The last strip copied to the screen by a playback step, in layer
	// coordinates; empty (right < left) after a whole-view refresh.
	QE_Rect LastBlitRect() const { return fLastBlit; }

	// Shared by every timeline. The onionskin slots themselves are the
	// editing views' (app/onionskins.h).
	static bool sOnionRelative;
	static int sPlayStart;		// -1 for none
	static int sPlayEnd;
	static bool sChannelShown[TIMELINE_MAX_ROWS];	// flag n: channel 10000 + n
	static bool sChannelShownLoaded;
	static bool IsChannelShownByDefault(int index);

private:
	using FlagArray = std::unique_ptr<uint8_t[]>;
	using SpanArray = std::unique_ptr<int32_t[]>;

	void BuildToolbar();
	void AddTimeControls();
	void ShowFrameInField(int frame);
	void CommitKeyEdit(bool rebuild);
	bool PrepareKeyEdit();
	void EnterTypedTime();
	void ChangeKeyValue(AnimChannel* channel, int frame, int row, float change);
	void PressGraph(int x, int y, int button, int modifiers);
	void PressGraphIcon(int y, bool doubleClick);
	void PressKey(int x, int y, int button, int modifiers, int row, int frame);
	void StartBand(int x, int y, int modifiers);
	void DragGraphValue(int x, int y, int modifiers);
	void EndGraphBand(int x, int y);
	void RunNoisyDialog();
	void RunCycleDialog();
	void RunSettingsDialog();
	void LoadChannelSettings();
	void SaveChannelSettings();
	void BuildGraphColors();
	void LoadSoundLevels();
	void ClearRow(int row, bool keepSelection);
	void RefreshRowRecords();
	void SendUp(int what);
	void ReleaseViewFocus();
	void MoveOnionSkins(int delta);	// the relative skins, for a change of frame
	void RefreshView();
	void PlaceScrollBars();
	int MakeMenuItems();
	void OpenKeyMenu(int x, int y, int row, int frame, bool keyHit);
	void PressIconColumn(int y);
	void PressRuler(int x, int y, int button, int modifiers);
	void PressStrip(int x, int y);
	void PressRows(int x, int y, int button, int modifiers);
	void EndBand(int x, int y);
	void DragCycleTargets(int x, int y);
	bool IsMoveAllowed(int delta) const;
	void BuildDragIndex();
	AnimChannel* DragChannel(int row, int sub);

	// Drawing steps.
	void DrawRuler(int first, int last);
	void DrawStrip(int first, int last);
	void DrawRowsBackground(int first, int last);
	void DrawSecondGrid(int first, int last);
	void DrawCursorLine(int first, int last, bool partial, bool forward);
	void DrawIcons();
	void DrawRowsBitmap(bool partial);
	void DrawCycleSpan(QE_Graphics& g, int x, int y, int frame, int32_t spanEnd);
	void DrawActionSpan(QE_Graphics& g, int x, int y, int row, int frame);
	int TextAscent() const;

	VanuDoc* fDocument = nullptr;	// not owned
	int fShownFrame = 0;
	int fPrevShownFrame = -1;
	int fFrameCount = 0;
	int fRowCount = 0;
	ChannelInfo fRows[TIMELINE_MAX_ROWS];
	FlagArray fKeyFlags[TIMELINE_MAX_ROWS];
	FlagArray fInterpKinds[TIMELINE_MAX_ROWS];
	SpanArray fSpanEnds[TIMELINE_MAX_ROWS];
	std::unique_ptr<float[]> fSoundLevels;
	bool fSoundValid = false;
	QE_Path fSoundPath;
	int fFrameWidth = 8;
	int fScrollOffset = 0;
	int fScrollBarWidth = 0;
	int fToolbarHeight = 0;
	int fRulerHeight = 0;
	int fStripHeight = 16;
	int fBandHeight = 0;

	bool fGraphMode = false;
	int fGraphChannel = -1;
	float fGraphScale = 6.0f;
	float fGraphCenter = 0.0f;
	GraphColorEntry fGraphColors[TIMELINE_MAX_ROWS];

	bool fScrubbing = false;
	bool fOnionDrag = false;
	bool fBandSelect = false;
	bool fKeyDrag = false;
	bool fDragX = false;
	bool fDragZ = false;
	bool fCycleDrag = false;
	bool fUndoPending = false;
	int fDragFrame = 1;
	int fMenuFrame = 0;
	int fMenuRow = 0;
	int fOnionIndex = 0;
	int fCycleFrame = 0;
	QE_Point fBandAnchor;
	QE_Point fBandCorner;
	// The sub-channels of every row, gathered when a key drag starts, so that
	// a drag step asks the layer for no channel again; each channel's keys
	// are found by frame through its own sorted key list.
	std::vector<std::vector<AnimChannel*>> fDragChannels;
	// The sub-channels and keys each selection-based row was last scanned
	// with, by row.
	std::vector<std::vector<int64_t>> fScannedSelection =
		std::vector<std::vector<int64_t>>(TIMELINE_MAX_ROWS);

	QE_PixelBuffer fCursorColumn;	// the rows area's pixels under the current-frame line
	bool fCursorSaved = false;
	bool fForceFullRedraw = false;
	QE_Rect fLastBlit{0, 0, -1, -1};
	QE_Rect fBodyClip{0, 0, -1, -1};	// what the body's drawing steps may touch
	QE_Graphics fRowsGraphics;		// aimed at the rows area below the band

	QE_ScrollBar* fHScroll = nullptr;	// child views, owned by the view tree
	QE_ScrollBar* fVScroll = nullptr;
	QE_Menu* fKeyMenu = nullptr;		// owned
	QE_StaticText* fTimeLabel = nullptr;	// child views
	QE_TextControl* fTimeField = nullptr;
	QE_PopupDialog* fOnionButton = nullptr;
	QE_PopupDialog* fGraphButton = nullptr;
	QE_ToolTip* fToolTip = nullptr;		// owned
};
