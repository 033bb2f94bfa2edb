// The timeline's mouse editing: presses in the icon column, the ruler, the
// onionskin strip and the rows; key selection, band selection, key and
// cycle-target drags, the visibility toggle, the wheel and the Keyframes menu.
#include "panels/timelineview.h"

#include <algorithm>

#include "app/onionskins.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "core/qe_round.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_tooltip.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_scrollbar.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

// Turns mouse input into selection changes, frame changes and edits of the current layer's
// animation channels. MouseDown picks a Press method by region; that method acts at once or raises
// a drag flag such as fScrubbing, fBandSelect or fKeyDrag, which MouseMoved then serves and
// MouseUp ends. Key presence and selection live as bits in fKeyFlags[row][frame], a copy beside
// the channels' own keys, so key edits here update both, and RebuildRows runs when a key or cycle
// drag ends. Undo is prepared before a channel is changed, and SendUp announces the results.
static const float kRadiansPerDegree = 0.01745329238474369f;

// OpenKeyMenu resets and enables the items through this list. An item that ItemOfKind can return
// but that is absent here would keep its tick from an earlier popup.
static const int kInterpItems[] = {TIMELINE_SMOOTH, TIMELINE_EASE, TIMELINE_LINEAR,
	TIMELINE_STEP, TIMELINE_NOISY, TIMELINE_CYCLE, TIMELINE_EASE_IN, TIMELINE_EASE_OUT};

// The menu item of an interpolation kind, 0 for a kind without one.
static int
ItemOfKind(int kind)
{
	switch (kind) {
		case INTERP_LINEAR: return TIMELINE_LINEAR;
		case INTERP_SMOOTH: return TIMELINE_SMOOTH;
		case INTERP_EASE: return TIMELINE_EASE;
		case INTERP_STEP: return TIMELINE_STEP;
		case INTERP_NOISY: return TIMELINE_NOISY;
		case INTERP_CYCLE: return TIMELINE_CYCLE;
		case INTERP_EASE_IN: return TIMELINE_EASE_IN;
		case INTERP_EASE_OUT: return TIMELINE_EASE_OUT;
		default: return 0;
	}
}

void
TimelineView::SendUp(int what)
{
	// The qualified call goes straight to the base class handler, so an override of
	// MessageReceived in this class is bypassed.
	QE_View::MessageReceived(QE_Message(what));
}

void
TimelineView::ReleaseViewFocus()
{
	if (Layer() != nullptr)
		Layer()->SetFocusView(nullptr);
}

void
TimelineView::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	if (fDocument == nullptr)
		return;
	for (int i = 0; i < CountChildren(); i++) {
		// A press beside a held scroll bar, or on a disabled one, is not ours.
		QE_View* child = ChildAt(i);
		if (child->IsMouseDown(0) || child->Frame().Contains(QE_Point(x, y)))
			return;
	}
	// Must come before the dispatch: the Press methods index fRows and fKeyFlags with the row that
	// RowAtY finds.
	RefreshRowRecords();
	QE_Point point(x, y);
	bool doubleClick = false;
	message.GetBool("doubleclick", doubleClick);
	if (NamesRect().Contains(point) && fGraphMode)
		PressGraphIcon(y, doubleClick);
	else if (NamesRect().Contains(point))
		PressIconColumn(y);
	else if (RulerRect().Contains(point))
		PressRuler(x, y, button, modifiers);
	else if (StripRect().Contains(point))
		PressStrip(x, y);
	else if (RowsRect().Contains(point) && fGraphMode)
		PressGraph(x, y, button, modifiers);
	else if (RowsRect().Contains(point))
		PressRows(x, y, button, modifiers);
	// PressRuler merely raises the flag; the jump to the pressed frame happens here, so a click
	// without any movement also changes the frame.
	if (fScrubbing) {
		SendUp(MSG_STOP_PLAYBACK);
		ReleaseViewFocus();
		fDocument->SetCurFrame(FrameAtX(x, y));
		SendUp(MSG_FRAME_CHANGED);
	}
}

void
TimelineView::PressIconColumn(int y)
{
	int r = RowAtY(0, y);
	if (r < 0 || r >= fRowCount)
		return;
	uint8_t* flags = fKeyFlags[r].get();
	// Frame 0 stands for the whole row: every frame gets the opposite of its state. With frame 0
	// selected and frame 3 not, both end up cleared. Frames without a key are marked too, which is
	// why code acting on keys tests KEY_PRESENT together with KEY_SELECTED.
	bool selected = (flags[0] & KEY_SELECTED) != 0;
	for (int f = 0; f < fFrameCount; f++) {
		if (selected)
			flags[f] &= uint8_t(~KEY_SELECTED);
		else
			flags[f] |= KEY_SELECTED;
	}
	DrawBody(false);
	RefreshView();
}

void
TimelineView::PressRuler(int x, int y, int button, int modifiers)
{
	int f = FrameAtX(x, y);
	if (modifiers & MOD_CTRL) {
		// Play markers use -1 for unset and count as set above 0, so frame 0 can't carry one.
		if (f <= 0)
			return;
		bool setStart = false;
		bool setEnd = false;
		// A press on an existing marker removes it, whichever button was used; the button matters
		// just for placing a new one.
		if (f == sPlayStart) {
			sPlayStart = -1;
		} else if (f == sPlayEnd) {
			sPlayEnd = -1;
		} else if (button == 1) {
			sPlayStart = f;
			setStart = true;
		} else if (button == 2) {
			sPlayEnd = f;
			setEnd = true;
		}
		// Keeps start <= end when both are set. The marker just placed wins and the other is
		// dropped: with the end at 20, a start placed at 30 leaves start 30 and no end.
		if (sPlayStart > 0 && sPlayEnd > 0 && sPlayStart > sPlayEnd) {
			if (setStart)
				sPlayEnd = -1;
			else if (setEnd)
				sPlayStart = -1;
		}
		DrawBody(false);
		RefreshView();
	} else if (modifiers & MOD_ALT) {
		int oldStart = fDocument->StartFrame();
		int oldEnd = fDocument->EndFrame();
		int start = oldStart;
		int end = oldEnd;
		if (button == 1)
			start = f;
		else if (button == 2)
			end = f;
		// A press past the opposite end stretches the range instead of reversing it. From 10-20,
		// button 1 at frame 30 gives 10-30, and button 2 at frame 5 gives 5-20.
		if (start > end) {
			if (start == f && button == 1) {
				start = oldStart;
				end = f;
			} else {
				start = f;
				end = oldEnd;
			}
		}
		fDocument->SetStartFrame(start);
		fDocument->SetEndFrame(end);
		fDocument->SetDirty();
		DrawBody(false);
		RefreshView();
	} else {
		fScrubbing = true;
	}
}

void
TimelineView::PressStrip(int x, int y)
{
	int f = FrameAtX(x, y);
	int* slots = OnionSkins().fFrames;
	int index = -1;
	// A slot already on this frame is freed but still becomes the dragged one. A plain click
	// therefore removes the marker, while a drag writes it back at the new frame in MouseMoved.
	for (int i = 0; i < ONIONSKIN_SLOTS && index < 0; i++) {
		if (slots[i] == f) {
			slots[i] = ONIONSKIN_FREE;
			index = i;
		}
	}
	// Reached with index < 0 just when no slot held the frame; without that test the slot freed
	// above would be filled again at once. If no slot is free, the press starts no drag.
	for (int i = 0; i < ONIONSKIN_SLOTS && index < 0; i++) {
		if (slots[i] == ONIONSKIN_FREE) {
			slots[i] = f;
			index = i;
		}
	}
	if (index >= 0) {
		fOnionDrag = true;
		fOnionIndex = index;
	}
	DrawBody(false);
	RefreshView();
	SendUp(MSG_DOCUMENT_CHANGED);
}

void
TimelineView::OpenKeyMenu(int x, int y, int row, int frame, bool keyHit)
{
	// The menu object is reused between popups, so ticks and enabled states from the last one have
	// to be cleared first.
	for (int item : kInterpItems) {
		fKeyMenu->SetChecked(item, false);
		fKeyMenu->SetEnabled(item, false);
	}
	fKeyMenu->SetChecked(TIMELINE_ADD_KEY, false);
	fKeyMenu->SetEnabled(TIMELINE_ADD_KEY, true);
	if (keyHit) {
		// The channel type is looked up for rows with a single subchannel; other rows stay
		// CHANNEL_UNKNOWN and get the full set of items.
		VanuLayer* layer = fDocument->CurrentLayer();
		AnimChannel* only = layer != nullptr && fRows[row].fSubChannels == 1
			? layer->Channel(row, 0, fDocument) : nullptr;
		int type = only != nullptr ? only->ChannelType() : CHANNEL_UNKNOWN;
		// Bool and string channels are offered step and cycle alone, and no current kind is ticked
		// for them.
		if (type == CHANNEL_BOOL || type == CHANNEL_STRING) {
			fKeyMenu->SetEnabled(TIMELINE_STEP, true);
			fKeyMenu->SetEnabled(TIMELINE_CYCLE, true);
		} else {
			for (int item : kInterpItems)
				fKeyMenu->SetEnabled(item, true);
			// A mixed or empty selection yields -1 rather than a kind; an item is ticked when
			// ItemOfKind finds one.
			int tick = ItemOfKind(SelectedKeysInterp());
			if (tick != 0)
				fKeyMenu->SetChecked(tick, true);
		}
	}
	fMenuRow = row;
	fMenuFrame = frame;
	if (Window() != nullptr) {
		QE_Point at = ConvertToWindow(QE_Point(x, y));
		fKeyMenu->Popup(Window(), at.x, at.y);
	}
}

// A press on a key: the selection, then the menu, a cycle drag or a key drag.
void
TimelineView::PressKey(int x, int y, int button, int modifiers, int r, int f)
{
	uint8_t& flags = fKeyFlags[r][f];
	// An unshifted press on a key that is already selected keeps the selection, so a group can be
	// dragged by any of its keys. The loop runs to TIMELINE_MAX_ROWS, not fRowCount, so no
	// selection bit survives in rows beyond those in use.
	if (!(modifiers & MOD_SHIFT) && !(flags & KEY_SELECTED)) {
		for (int i = 0; i < TIMELINE_MAX_ROWS; i++) {
			uint8_t* row = fKeyFlags[i].get();
			for (int k = 0; k < fFrameCount; k++)
				row[k] &= uint8_t(~KEY_SELECTED);
		}
	}
	if ((modifiers & MOD_SHIFT) && (flags & KEY_SELECTED))
		flags &= uint8_t(~KEY_SELECTED);
	else
		flags |= KEY_SELECTED;
	// Shift may just have switched this key off. DragCycleTargets skips unselected keys, so a Ctrl
	// press on a cycle key selects it again.
	if ((modifiers & MOD_CTRL) && (flags & KEY_CYCLE))
		flags |= KEY_SELECTED;
	DrawBody(false);
	RefreshView();
	if (button == 2) {
		OpenKeyMenu(x, y, r, f, true);
	} else if (button == 1 && (modifiers & MOD_CTRL) && (flags & KEY_CYCLE)) {
		fDocument->PrepUndo(fDocument->CurrentLayer());
		fDocument->SetDirty();
		fCycleDrag = true;
		fCycleFrame = f;
	} else if (button == 1) {
		fKeyDrag = true;
		// The undo step waits for the first accepted move in MoveSelectedKeys, so a click that
		// moves nothing leaves no undo entry.
		fUndoPending = true;
		fDragFrame = f;
		BuildDragIndex();
	}
}

void
TimelineView::StartBand(int x, int y, int modifiers)
{
	if (!(modifiers & MOD_SHIFT)) {
		for (int i = 0; i < TIMELINE_MAX_ROWS; i++) {
			uint8_t* row = fKeyFlags[i].get();
			for (int k = 0; k < fFrameCount; k++)
				row[k] &= uint8_t(~KEY_SELECTED);
		}
	}
	fBandAnchor = fBandCorner = QE_Point(x, y);
	fBandSelect = true;
	DrawBody(false);
	if (QE_Graphics* g = Graphics())
		g->SelectionRect(x, y, x, y);
	RefreshView();
}

void
TimelineView::PressRows(int x, int y, int button, int modifiers)
{
	int r = RowAtY(x, y);
	int f = FrameAtX(x, y);
	bool isRow = r >= 0 && r < fRowCount;
	if (!isRow) {
		// Empty space can start a band too, but not the strip at the bottom that is as high as the
		// scroll bar.
		if (y < Bounds().bottom - fScrollBarWidth + 1 && !fGraphMode && button == 1) {
			for (int i = 0; i < TIMELINE_MAX_ROWS; i++) {
				uint8_t* flags = fKeyFlags[i].get();
				for (int k = 0; !(modifiers & MOD_SHIFT) && k < fFrameCount; k++)
					flags[k] &= uint8_t(~KEY_SELECTED);
			}
			fBandAnchor = fBandCorner = QE_Point(x, y);
			fBandSelect = true;
			DrawBody(false);
			if (QE_Graphics* g = Graphics())
				g->SelectionRect(x, y, x, y);
			RefreshView();
		}
		return;
	}
	// The frame under the mouse can lie beyond the arrays, so the range test must precede the flag
	// lookup.
	bool hit = f < fFrameCount && (fKeyFlags[r][f] & KEY_PRESENT) != 0;
	if (hit) {
		PressKey(x, y, button, modifiers, r, f);
		return;
	}
	if (button == 2) {
		OpenKeyMenu(x, y, r, f, false);
		return;
	}
	if (button != 1)
		return;
	VanuLayer* layer = fDocument->CurrentLayer();
	// On a bool row, button 1 on a frame without a key flips the value there instead of starting a
	// band. Each bool channel is inverted from its own value, so channels that differed before
	// still differ.
	if (fRows[r].fBoolFlag && !fGraphMode && layer != nullptr) {
		fDocument->PrepUndo(layer);
		fDocument->SetDirty();
		for (AnimChannel* channel : RowChannels(layer, r)) {
			if (channel == nullptr || channel->ChannelType() != CHANNEL_BOOL)
				continue;
			AnimBool* flag = static_cast<AnimBool*>(channel);
			flag->SetValue(f, !flag->GetValue(f));
		}
		// The frame may be past fFrameCount, so the flag is written only after EnsureFrame reports
		// success.
		if (EnsureFrame(f))
			fKeyFlags[r][f] |= KEY_PRESENT;
		DrawBody(false);
		RefreshView();
		SendUp(MSG_DOCUMENT_CHANGED);
		SendUp(MSG_REFRESH_DOCVIEW);
		return;
	}
	if (!(modifiers & MOD_SHIFT)) {
		for (int i = 0; i < TIMELINE_MAX_ROWS; i++) {
			uint8_t* row = fKeyFlags[i].get();
			for (int k = 0; k < fFrameCount; k++)
				row[k] &= uint8_t(~KEY_SELECTED);
		}
	}
	fBandAnchor = fBandCorner = QE_Point(x, y);
	fBandSelect = true;
	DrawBody(false);
	if (QE_Graphics* g = Graphics())
		g->SelectionRect(x, y, x, y);
	RefreshView();
}

void
TimelineView::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	QE_View::MouseMoved(x, y, modifiers, message);
	if (fDocument == nullptr)
		return;
	if (!IsMouseDown(0) && NamesRect().Contains(QE_Point(x, y)) && Window() != nullptr) {
		int r = RowAtY(x, y);
		if (r >= 0 && r < fRowCount) {
			QE_Point at = ConvertToWindow(QE_Point(x, y));
			fToolTip->Show(Window(), at.x, at.y, fRows[r].fName.CStr());
		}
	}
	if (fScrubbing) {
		int f = FrameAtX(x, y);
		// Several mouse moves can fall on one frame; the document is told just when the frame
		// differs.
		if (f != fDocument->CurFrame()) {
			fDocument->SetCurFrame(f);
			SendUp(MSG_FRAME_CHANGED);
		}
	}
	if (fOnionDrag) {
		int f = FrameAtX(x, y);
		OnionSkins().fFrames[fOnionIndex] = f;
		ScrollToFrame(f, false);
		DrawBody(false);
		RefreshView();
		SendUp(MSG_DOCUMENT_CHANGED);
	}
	if (fBandSelect) {
		if (QE_Graphics* g = Graphics()) {
			// fBandCorner is the corner drawn last: the first call repeats the old rectangle, the
			// second draws the new one. The corner must be updated after both.
			g->SelectionRect(fBandAnchor.x, fBandAnchor.y, fBandCorner.x, fBandCorner.y);
			g->SelectionRect(fBandAnchor.x, fBandAnchor.y, x, y);
		}
		fBandCorner = QE_Point(x, y);
		RefreshView();
	}
	if (fKeyDrag && fGraphMode)
		DragGraphValue(x, y, modifiers);
	else if (fKeyDrag)
		MoveSelectedKeys(fDragFrame, FrameAtX(x, y), 0.0f);
	if (fCycleDrag)
		DragCycleTargets(x, y);
}

void
TimelineView::DragCycleTargets(int x, int y)
{
	int f = FrameAtX(x, y);
	VanuLayer* layer = fDocument->CurrentLayer();
	if (layer != nullptr) {
		// The change since the previous mouse move, positive when moving left. Going from 20 to 17
		// gives d = 3, so fVal1 grows from 4 to 7 and fVal2 drops from 2 to 0, stopped by its
		// limit. Since the steps add up, dragging back to 20 gives fVal2 = 3, not 2.
		int d = fCycleFrame - f;
		const uint8_t kWanted = KEY_PRESENT | KEY_SELECTED | KEY_CYCLE;
		for (int r = 0; r < fRowCount; r++) {
			uint8_t* flags = fKeyFlags[r].get();
			std::vector<AnimChannel*> channels = RowChannels(layer, r);
			for (int i = 1; i < fFrameCount; i++) {
				if ((flags[i] & kWanted) != kWanted)
					continue;
				for (AnimChannel* channel : channels) {
					if (channel == nullptr || !channel->HasKey(i))
						continue;
					AnimInterp record;
					channel->GetKeyInterp(i, record);
					if (record.fInterp != INTERP_CYCLE)
						continue;
					// Negative values are left as they are; otherwise fVal1 stays at 1 or more and
					// fVal2 at 0 or more.
					if (record.fVal1 >= 0.0f)
						record.fVal1 = std::max(1.0f, record.fVal1 + float(d));
					if (record.fVal2 >= 0.0f)
						record.fVal2 = std::max(0.0f, record.fVal2 - float(d));
					channel->SetKeyInterpRecord(i, record);
					fSpanEnds[r][i] = CycleSpanEnd(i, record);
				}
			}
		}
	}
	fCycleFrame = f;
	DrawBody(false);
	RefreshView();
	SendUp(MSG_DOCUMENT_CHANGED);
}

void
TimelineView::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_View::MouseUp(x, y, button, modifiers, message);
	if (fDocument == nullptr)
		return;
	if (fScrubbing) {
		SendUp(MSG_STOP_PLAYBACK);
		fScrubbing = false;
		SendUp(MSG_REFRESH_DOCVIEW);
	}
	fOnionDrag = false;
	if (fCycleDrag) {
		fCycleDrag = false;
		// The drag moved the spans of its own rows; the rows that share
		// their channels catch up.
		RebuildRows(true);
		DrawBody(false);
		RefreshView();
	}
	if (fBandSelect) {
		fBandSelect = false;
		if (fGraphMode)
			EndGraphBand(x, y);
		else
			EndBand(x, y);
	}
	if (fKeyDrag) {
		fKeyDrag = false;
		// The cached channel pointers serve one drag; they are dropped before the rows are
		// rebuilt.
		fDragChannels.clear();
		RebuildRows(true);
		DrawBody(false);
		RefreshView();
		SendUp(MSG_REFRESH_DOCVIEW);
	}
}

void
TimelineView::EndBand(int x, int y)
{
	QE_Rect band(fBandAnchor.x, fBandAnchor.y, x, y);
	band.Normalize();
	int bottomEdge = Bounds().bottom;
	int topRow = RowAtY(band.left, band.top);
	// An edge that hits no row is moved one pixel at a time towards the inside of the view, the
	// top edge down and the bottom edge up, until a row is found.
	for (int edge = band.top; topRow == -1 && edge < bottomEdge; ) {
		edge++;
		topRow = RowAtY(band.left, edge);
	}
	int bottomRow = RowAtY(band.left, band.bottom);
	for (int edge = band.bottom; bottomRow == -1 && edge > 0; ) {
		edge--;
		bottomRow = RowAtY(band.left, edge);
	}
	if (bottomRow != -1 && topRow < fRowCount && bottomRow >= topRow) {
		topRow = std::max(0, std::min(topRow, fRowCount - 1));
		bottomRow = std::max(0, std::min(bottomRow, fRowCount - 1));
		int from = std::min(FrameAtX(band.left, band.top), fFrameCount - 1);
		int to = std::min(FrameAtX(band.right, band.top), fFrameCount - 1);
		for (int r = topRow; r <= bottomRow; r++) {
			// Toggles rather than sets. Without Shift the press has already cleared the selection,
			// so the band selects; with Shift it deselects what was selected.
			for (int f = from; f <= to; f++)
				fKeyFlags[r][f] ^= KEY_SELECTED;
		}
	}
	DrawBody(false);
	RefreshView();
	SendUp(MSG_REFRESH_DOCVIEW);
}

void
TimelineView::MouseWheel(float distance, int, int, int, const QE_Message&)
{
	if (fDocument == nullptr || distance == 0.0f)
		return;
	// One frame per event, whatever the distance; a positive distance goes back, stopping at frame
	// 0.
	int step = distance > 0.0f ? -1 : 1;
	SendUp(MSG_STOP_PLAYBACK);
	int old = fDocument->CurFrame();
	int frame = std::max(0, old + step);
	ReleaseViewFocus();
	if (frame != old) {
		fDocument->SetCurFrame(frame);
		SendUp(MSG_FRAME_CHANGED);
		// Entering or leaving frame 0 also asks for a document view refresh, which steps between
		// other frames don't.
		if (old == 0 || frame == 0)
			SendUp(MSG_REFRESH_DOCVIEW);
	}
}

void
TimelineView::BuildDragIndex()
{
	// Looks up each row's channels once at the press, so that DragChannel needn't search the layer
	// for every key on every mouse move.
	fDragChannels.assign(size_t(fRowCount), std::vector<AnimChannel*>());
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return;
	for (int r = 0; r < fRowCount; r++)
		fDragChannels[size_t(r)] = RowChannels(layer, r);
}

AnimChannel*
TimelineView::DragChannel(int row, int sub)
{
	// The casts turn a negative index into a huge one, which fails the test like any index outside
	// the cache and falls through to the layer lookup.
	if (size_t(row) < fDragChannels.size() && size_t(sub) < fDragChannels[size_t(row)].size())
		return fDragChannels[size_t(row)][size_t(sub)];
	VanuLayer* layer = fDocument->CurrentLayer();
	return layer != nullptr ? layer->Channel(row, sub, fDocument) : nullptr;
}

// All or nothing: one blocked key refuses the move for the whole selection. Keys at frame 0 are
// skipped because MoveSelectedKeys leaves them in place.
bool
TimelineView::IsMoveAllowed(int delta) const
{
	int s = delta > 0 ? 1 : -1;
	for (int r = 0; r < TIMELINE_MAX_ROWS; r++) {
		const uint8_t* flags = fKeyFlags[r].get();
		for (int i = 1; i < fFrameCount; i++) {
			if ((flags[i] & (KEY_PRESENT | KEY_SELECTED)) != (KEY_PRESENT | KEY_SELECTED))
				continue;
			// One frame beyond the target must still exist. With 100 frames, a key moving right
			// can reach 98 and one moving left can reach 1. The 64-bit sum can't overflow on a
			// large delta.
			int64_t reach = int64_t(i) + delta + s;
			if (reach < 0 || reach > fFrameCount - 1)
				return false;
			// Every frame passed over counts, not just the target: a key at 5 with delta 3 checks
			// 6 to 8, with delta -3 it checks 2 to 4. An unselected key there blocks the move;
			// selected ones travel along.
			int64_t from = std::min<int64_t>(i + s, int64_t(i) + delta);
			int64_t to = std::max<int64_t>(i + s, int64_t(i) + delta);
			for (int64_t k = from; k <= to; k++) {
				if ((flags[k] & (KEY_PRESENT | KEY_SELECTED)) == KEY_PRESENT)
					return false;
			}
		}
	}
	return true;
}

void
TimelineView::MoveSelectedKeys(int from, int to, float valueChange)
{
	if (to < 1)
		to = 1;
	// In graph mode the value may change while the frame stays the same, so that case goes on.
	if (from == to && !fGraphMode)
		return;
	ScrollToFrame(to, false);
	int d = to - from;
	// A refused move returns before fDragFrame is updated, so the next mouse move tries the whole
	// distance from the last accepted frame. In graph mode the value change of this step is
	// dropped with it.
	if (d != 0 && !IsMoveAllowed(d))
		return;
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return;
	fDragFrame = to;
	if (fUndoPending) {
		fUndoPending = false;
		fDocument->SetDirty();
		fDocument->PrepUndo(layer);
		SendUp(MSG_REFRESH_DOCVIEW);
	}
	const uint8_t kWanted = KEY_PRESENT | KEY_SELECTED;
	// Walks against the direction of the move, so a key leaves its frame before another lands
	// there. With d = 2 and keys at 5 and 7, 7 goes to 9 first, then 5 to 7; the other way round,
	// 5 would overwrite 7 and be met again.
	int begin = d < 0 ? 0 : fFrameCount - 1;
	int step = d < 0 ? 1 : -1;
	for (int p = begin; p >= 0 && p < fFrameCount; p += step) {
		for (int r = 0; r < fRowCount; r++) {
			uint8_t* flags = fKeyFlags[r].get();
			if ((flags[p] & kWanted) != kWanted)
				continue;
			// Values change first, while the key can still be found at p.
			if (fGraphMode) {
				for (int sub = 0; sub < fRows[r].fSubChannels; sub++) {
					AnimChannel* channel = DragChannel(r, sub);
					if (channel != nullptr && channel->HasKey(p))
						ChangeKeyValue(channel, p, r, valueChange);
				}
			}
			if (p != 0) {
				for (int sub = 0; sub < fRows[r].fSubChannels; sub++) {
					AnimChannel* channel = DragChannel(r, sub);
					if (channel == nullptr || channel->CountKeys() == 0)
						continue;
					// The keys are sorted by frame: the one at p, if any, is
					// found by bisection, not by walking the keys.
					int k = channel->GetClosestKeyID(p);
					// The closest key may lie on another frame. The test also keeps a channel
					// shared by two rows from moving twice, since its key has left p by the time
					// the second row asks.
					if (channel->GetKeyWhen(k) == p)
						channel->SetKeyWhen(k, p + d);
				}
			}
			if (d != 0 && p != 0) {
				// The flags, span end and kind move with the key, so the drawing is right before
				// RebuildRows runs on release. IsMoveAllowed has kept q inside the arrays.
				int q = p + d;
				flags[q] = flags[p];
				flags[p] = 0;
				int32_t* spans = fSpanEnds[r].get();
				spans[q] = spans[p];
				spans[p] = 0;
				// Span ends above ABSOLUTE_TARGET_BASE shift by the same distance as the key;
				// others are carried over unchanged.
				if (spans[q] > ABSOLUTE_TARGET_BASE)
					spans[q] += d;
				fInterpKinds[r][q] = fInterpKinds[r][p];
				fInterpKinds[r][p] = 0;
			}
		}
	}
	layer->SetCurFrame(0);
	layer->SetCurFrame(fDocument->CurFrame());
	DrawBody(false);
	RefreshView();
	SendUp(MSG_DOCUMENT_CHANGED);
}

int
TimelineView::SelectedKeysInterp()
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return -1;
	int kind = -1;
	bool any = false;
	const uint8_t kWanted = KEY_PRESENT | KEY_SELECTED;
	for (int r = 0; r < fRowCount; r++) {
		const uint8_t* flags = fKeyFlags[r].get();
		std::vector<AnimChannel*> channels = RowChannels(layer, r);
		for (int f = 0; f < fFrameCount; f++) {
			if ((flags[f] & kWanted) != kWanted)
				continue;
			for (AnimChannel* channel : channels) {
				// A missing channel counts as having the default kind from the preferences.
				int answer = channel != nullptr ? channel->GetKeyInterpType(f)
					: VanuPreferences().fDefaultInterp;
				if (any && answer != kind)
					return -1;
				kind = answer;
				any = true;
			}
		}
	}
	return any ? kind : -1;
}

// Graph mode.

void
TimelineView::PressGraphIcon(int y, bool doubleClick)
{
	int r = RowAtY(0, y);
	if (r >= 0 && r < fRowCount && !fRows[r].fGraphable)
		return;
	if (r >= 0 && r < fRowCount && HasGraphEntry(fRows[r].fID)) {
		int id = fRows[r].fID;
		if (doubleClick) {
			// Forces the curve on instead of toggling, whatever an earlier press left, then makes
			// it the edited channel with an empty selection.
			ShowCurve(id, true);
			fGraphChannel = id;
			for (int i = 0; i < TIMELINE_MAX_ROWS; i++) {
				uint8_t* flags = fKeyFlags[i].get();
				for (int f = 0; f < fFrameCount; f++)
					flags[f] &= uint8_t(~KEY_SELECTED);
			}
		} else {
			bool shown = !IsCurveShown(id);
			ShowCurve(id, shown);
			// A hidden curve can't stay the edited one.
			if (!shown && fGraphChannel == id)
				fGraphChannel = -1;
		}
	}
	Draw();
	RefreshView();
}

void
TimelineView::PressGraph(int x, int y, int button, int modifiers)
{
	int gr = GraphRow();
	if (gr < 0)
		return;
	int f = FrameAtX(x, y);
	bool keyed = fRows[gr].fSubChannels == 1 && f < fFrameCount
		&& (fKeyFlags[gr][f] & KEY_PRESENT) != 0;
	bool hit = false;
	if (keyed) {
		float values[3];
		int count = GraphValues(gr, f, values);
		// The components in test order; a later hit wins.
		for (int i = 0; i < count; i++) {
			// Within 4 pixels of a component counts as a hit. Both flags are rewritten on each
			// hit: if components 0 and 2 are both near, fDragX ends false and fDragZ true. Neither
			// set means the middle or the sole component.
			if (std::abs(GraphY(values[i]) - y) > 4)
				continue;
			hit = true;
			fDragX = count > 1 && i == 0;
			fDragZ = count == 3 && i == 2;
		}
	}
	if (hit) {
		PressKey(x, y, button, modifiers, gr, f);
		return;
	}
	if (button == 2) {
		OpenKeyMenu(x, y, gr, f, false);
		return;
	}
	if (button == 1)
		StartBand(x, y, modifiers);
}

void
TimelineView::DragGraphValue(int x, int y, int modifiers)
{
	int gr = GraphRow();
	float change = 0.0f;
	float values[3];
	int count = gr >= 0 ? GraphValues(gr, fDragFrame, values) : 0;
	if (count > 0) {
		int component = fDragX ? 0 : (fDragZ && count == 3 ? 2 : (count > 1 ? 1 : 0));
		// The difference between the mouse and the key's present value, which is stored without
		// fGraphCenter. With the mouse at 5, the centre at 2 and a value of 1, the change is 2. It
		// is applied to all selected keys.
		change = GraphValueAtY(y) - (values[component] + fGraphCenter);
		if (count == 1 && fRows[gr].fAngle && ShellPreferences().fDegreesInTimeline) {
			VanuLayer* layer = fDocument->CurrentLayer();
			AnimChannel* channel = layer != nullptr ? layer->Channel(gr, 0, fDocument) : nullptr;
			// The graph shows degrees here but the channel holds radians, so a change of 90
			// becomes about 1.5708.
			if (channel != nullptr && channel->ChannelType() == CHANNEL_VAL)
				change *= kRadiansPerDegree;
		}
	}
	// Ctrl locks the value, Alt locks the frame; with neither, both follow the mouse.
	if (modifiers & MOD_CTRL)
		MoveSelectedKeys(fDragFrame, FrameAtX(x, y), 0.0f);
	else if (modifiers & MOD_ALT)
		MoveSelectedKeys(fDragFrame, fDragFrame, change);
	else
		MoveSelectedKeys(fDragFrame, FrameAtX(x, y), change);
}

void
TimelineView::EndGraphBand(int x, int y)
{
	QE_Rect band(fBandAnchor.x, fBandAnchor.y, x, y);
	band.Normalize();
	QE_Rect area = GraphRect();
	// Screen y grows downwards while values grow upwards, so the band's top edge gives the upper
	// limit.
	float top = GraphValueAtY(band.top);
	float bottom = GraphValueAtY(band.bottom);
	int from = std::max(0, std::min(FrameAtX(band.left, band.top), fFrameCount - 1));
	int to = std::max(0, std::min(FrameAtX(band.right, band.top), fFrameCount - 1));
	(void)area;
	int gr = GraphRow();
	for (int f = from; gr >= 0 && f <= to; f++) {
		uint8_t& flags = fKeyFlags[gr][f];
		if (!(flags & KEY_PRESENT))
			continue;
		float values[3];
		int count = GraphValues(gr, f, values);
		for (int i = 0; i < count; i++) {
			if (values[i] >= bottom - fGraphCenter && values[i] <= top - fGraphCenter) {
				// One component inside the band is enough. Without the break, a second one inside
				// would toggle the key back.
				flags ^= KEY_SELECTED;
				break;
			}
		}
	}
	Draw();
	RefreshView();
	SendUp(MSG_REFRESH_DOCVIEW);
}
