/*
 * Builds the bars around the editing area, shows a document in one to four views and passes
 * messages between the views, the tool windows and the window. The views fill what the tool
 * options bar and the bottom toolbar leave free, so both bars must exist before a layout is set.
 * SetDocument stores the document, then builds the views from it; ClearDocument deletes the views
 * before it drops the pointer. Messages try the transport first, then the number ranges for
 * layouts, tools and tool widgets, then the commands, and what remains is passed on. Controls
 * catch up in UpdateTransport, which MSG_REFRESH_DOCVIEW triggers.
 */
#include "app/vanu_docview.h"

#include <memory>

#include "app/displayqualitydialog.h"
#include "app/quicklayersettingsdialog.h"
#include "app/statusbarview.h"
#include "app/toolbardivider.h"
#include "app/toolbarpictures.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_playback.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "core/qe_font.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "core/qe_round.h"
#include "core/qe_string.h"
#include "core/soundplayer.h"
#include "gui/qe_app.h"
#include "gui/qe_focus.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_imagewidget.h"
#include "gui/widgets/qe_menubar.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_toolgrid.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

namespace {

// The same index picks the tip in kTransportTips, the picture from TOOLBAR_REWIND on, the message
// from MSG_FIRST_TRANSPORT on and the slot in fTransport, which has room for six; a change of
// order or count must be made in all of them.
enum {
	kRewind = 0,
	kStepBack,
	kStopButton,
	kPlay,
	kStepForward,
	kJumpToEnd,
	kTransportCount
};

struct MenuTitle {
	int id;
	const char* english;
};

// Tip i belongs to the cell that sends MSG_FIRST_LAYOUT + i, which MessageReceived turns into
// layout i + 1: the third tip goes with layout 3.
const MenuTitle kLayoutTips[] = {
	{3201, "Single view"}, {3202, "Side-by-side"}, {3203, "Over-under"}, {3204, "Four-way"}};

const MenuTitle kTransportTips[kTransportCount] = {
	{3206, "Rewind"}, {3207, "Step Back"}, {3208, "Stop"}, {3209, "Play"},
	{3210, "Step Forward"}, {3211, "Jump To End"}};

// A closed tool window is answered as null; the message is then dropped.
void
DispatchTo(QE_Handler* target, int what)
{
	if (target != nullptr)
		target->Dispatch(what);
}

}	// namespace

VanuDocView::VanuDocView(const QE_Rect& frame)
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM)
{
	MoveTo(frame.left, frame.top);
	ResizeTo(frame.Width(), frame.Height());
	int width = frame.Width();
	int height = frame.Height();

	BuildMenuBar();

	int lineHeight = gRegularFont != nullptr ? gRegularFont->Height() : 0;
	// A line of text and a quarter: a font height of 16 gives 20. Without a regular font the
	// status bar has no height.
	int statusHeight = lineHeight + lineHeight / 4;
	fStatusBar = new StatusBarView(QE_Rect(0, height - statusHeight, width - 1, height - 1));
	AddView(fStatusBar);

	fToolOptionsBar = new ToolbarDivider(true, FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT);
	fToolOptionsBar->MoveTo(0, fMenuBar->Frame().bottom + 1);
	fToolOptionsBar->ResizeTo(width, ButtonHeight() + 8);
	AddView(fToolOptionsBar);

	int toolbarHeight = WidgetLineHeight() + 4;
	fToolbar = new ToolbarDivider(false, FOLLOW_LEFT | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fToolbar->MoveTo(0, fStatusBar->Frame().top - toolbarHeight);
	fToolbar->ResizeTo(width, toolbarHeight);
	AddView(fToolbar);
	BuildToolbar();

	// Must stay last: it writes to the status bar, disables the toolbar's controls and sends a
	// refresh that ends at the transport buttons.
	ClearDocument();
}

VanuDocView::~VanuDocView()
{
	delete fSoundPlayer;
	delete fClipboard;
}

// The controls of the bottom toolbar, placed from the right edge leftwards;
// the transport buttons start at the left edge.
void
VanuDocView::BuildToolbar()
{
	const int sideFlags = FOLLOW_TOP | FOLLOW_RIGHT;
	int width = fToolbar->Frame().Width();
	int height = fToolbar->Frame().Height();

	// Each group is placed from the left edge of the one before it, so the order of these blocks
	// matters: the layout grid needs the quality button's frame, the grid box the layout grid's,
	// and the layer button the grid box's.
	fQualityButton = new QE_PopupDialog(AppString(3200, "Display Quality").CStr(), false, 0, 0,
		sideFlags);
	fQualityButton->MoveTo(width - 1 - fQualityButton->Frame().Width(), 3);
	fToolbar->AddChild(fQualityButton);

	fLayoutGrid = new QE_ToolGrid(ToolbarPicture(TOOLBAR_LAYOUT_NORMAL),
		ToolbarPicture(TOOLBAR_LAYOUT_CHECKED), ToolbarPicture(TOOLBAR_LAYOUT_DISABLED),
		ToolbarPicture(TOOLBAR_LAYOUT_HOVER), sideFlags);
	fLayoutGrid->SetGrid(4, 1);
	for (int i = 0; i < 4; i++) {
		fLayoutGrid->SetCell(i, 0, MSG_FIRST_LAYOUT + i,
			AppString(kLayoutTips[i].id, kLayoutTips[i].english).CStr(), TOOL_CELL_RADIO);
	}
	fLayoutGrid->MoveTo(fQualityButton->Frame().left - fLayoutGrid->Frame().Width() - 17,
		height / 2 - 7);
	fToolbar->AddChild(fLayoutGrid);

	fGridBox = new QE_CheckBox("", MSG_GRID_CHANGED, sideFlags);
	fGridIcon = new QE_ImageWidget(ToolbarPicture(TOOLBAR_GRID_ICON), nullptr, sideFlags);
	fGridSizeField = new QE_TextControl(0, "0000", MSG_GRID_CHANGED, FIELD_UINT, sideFlags);
	// Right edges are inclusive, so right + 1 touches the neighbour and right + 5 leaves four
	// pixels free; that gap between icon and field is the 4 added here.
	int gridWidth = fGridBox->Frame().Width() + fGridIcon->Frame().Width()
		+ fGridSizeField->Frame().Width() + 4;
	fGridBox->MoveTo(fLayoutGrid->Frame().left - gridWidth - 17, 3);
	fGridIcon->MoveTo(fGridBox->Frame().right + 1, height / 2 - 7 + 1);
	fGridSizeField->MoveTo(fGridIcon->Frame().right + 5, 3);
	fToolbar->AddChild(fGridBox);
	fToolbar->AddChild(fGridIcon);
	fToolbar->AddChild(fGridSizeField);

	fLayerButton = new QE_PopupDialog(AppString(3205, "Current Layer").CStr(), false, 0, 0,
		sideFlags);
	fLayerButton->MoveTo(fGridBox->Frame().left - fLayerButton->Frame().Width() - 16, 3);
	fToolbar->AddChild(fLayerButton);

	int x = 1;
	for (int i = 0; i < kTransportCount; i++) {
		QE_Button* button = new QE_Button(ToolbarPicture(TOOLBAR_REWIND + i),
			AppString(kTransportTips[i].id, kTransportTips[i].english).CStr(),
			MSG_FIRST_TRANSPORT + i, false, FOLLOW_LEFT | FOLLOW_TOP);
		button->MoveTo(x, height / 2 - 9 + 1);
		fToolbar->AddChild(button);
		fTransport[i] = button;
		x = button->Frame().right + 2;
	}

	fLayoutGrid->SelectRadio(MSG_FIRST_LAYOUT);
	fGridBox->SetValue(ViewOptions().fGridShown);
	fGridSizeField->SetValue(ViewOptions().fGridSize);

	fQualityDialog = new DisplayQualityDialog(this);
	fQualityButton->SetDialog(fQualityDialog);
	fLayerDialog = new QuickLayerSettingsDialog(this);
	fLayerButton->SetDialog(fLayerDialog);
}

QE_Button*
VanuDocView::TransportButton(int index) const
{
	if (index < 0 || index >= kTransportCount)
		return nullptr;
	return fTransport[index];
}

VanuView*
VanuDocView::EditingView(int slot) const
{
	if (slot < 0 || slot >= DOC_VIEW_SLOTS)
		return nullptr;
	return fViews[slot];
}

// The transport buttons are left out because UpdateTransport sets them from the frame and the
// playing state.
void
VanuDocView::EnableDocumentControls(bool enabled)
{
	fQualityButton->Enable(enabled);
	for (int message = MSG_FIRST_LAYOUT; message <= MSG_LAST_LAYOUT; message++)
		fLayoutGrid->SetEnabled(message, enabled);
	fGridBox->Enable(enabled);
	fGridSizeField->Enable(enabled);
	fLayerButton->Enable(enabled);
}

// With null the same steps leave no views, an end frame of 1, no player and disabled controls.
void
VanuDocView::SetDocument(VanuDoc* doc)
{
	// SetViewLayout does not touch the layout grid, so the cell that matches layout 1 is selected
	// here.
	fLayoutGrid->SelectRadio(MSG_FIRST_LAYOUT);
	fDocument = doc;
	fMeasuredFps = doc != nullptr ? PlaybackRate(doc->Fps()) : 0.0f;
	fEndFrame = doc != nullptr ? doc->EndFrame() : 1;
	fLayerFlat = false;
	// Comes after fDocument is set, since the views are made only when there is a document and are
	// handed that pointer.
	SetViewLayout(1);
	EnableDocumentControls(doc != nullptr);

	// A player left from a document the caller did not clear would leak.
	delete fSoundPlayer;
	// Nulled at once because the field is filled again only when a soundtrack loads; a player that
	// fails to load is freed by the unique_ptr.
	fSoundPlayer = nullptr;
	if (doc != nullptr) {
		QE_Path soundtrack = doc->Soundtrack(false);
		if (soundtrack.Length() > 0) {
			std::unique_ptr<SoundPlayer> player(new SoundPlayer(soundtrack.CStr()));
			if (player->IsLoaded())
				fSoundPlayer = player.release();
		}
	}

	Draw();
	Blit();
	RefreshAll();
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_FRAME_CHANGED);
}

// Playback is stopped and the views are deleted while the document is still set, because the views
// were built on it. Without a document the redraw is skipped, but the status texts, controls and
// transport are still reset.
void
VanuDocView::ClearDocument()
{
	Dispatch(MSG_STOP_PLAYBACK);
	fStatusBar->SetLeftText("");
	fStatusBar->SetRightText("");
	DeleteViews();
	EnableDocumentControls(false);
	if (fDocument != nullptr) {
		fDocument = nullptr;
		fEndFrame = 1;
		delete fSoundPlayer;
		fSoundPlayer = nullptr;
		Draw();
		Blit();
	}
	// Sent once fDocument is null, so that UpdateTransport disables all the transport buttons.
	Dispatch(MSG_REFRESH_DOCVIEW);
}

void
VanuDocView::DeleteViews()
{
	// Points to one of the views deleted below, so it is cleared before they go.
	fCurrentView = nullptr;
	for (VanuView*& view : fViews) {
		if (view == nullptr)
			continue;
		RemoveView(view);
		delete view;
		view = nullptr;
	}
}

void
VanuDocView::RefreshAll()
{
	if (fDocument == nullptr)
		return;
	Dispatch(MSG_REFRESH_DOCVIEW);
	if (fToolWindows != nullptr) {
		DispatchTo(fToolWindows->TimelineWindow(), MSG_REFRESH_PANELS);
		DispatchTo(fToolWindows->ActionsWindow(), MSG_REFRESH_PANELS);
	}
	DrawAllViews();
}

void
VanuDocView::DrawAllViews()
{
	for (VanuView* view : fViews) {
		if (view != nullptr)
			view->DrawMe();
	}
}

// With no tool or no tool host the description and the options bar end up empty, but the views are
// still told of the tool.
void
VanuDocView::SetTool(ToolScript* tool)
{
	if (fCurrentView != nullptr)
		fCurrentView->SetFocus(true);
	fCurrentTool = tool;
	VanuToolHost* host = ToolHost();
	QE_String description;
	if (tool != nullptr && host != nullptr)
		description = host->Description(tool);
	fStatusBar->SetLeftText(description.CStr());
	for (VanuView* view : fViews) {
		if (view != nullptr)
			view->SetTool(tool);
	}
	// The focus goes to the current view, or nowhere, before the option widgets are deleted, so
	// that none of them holds it when it goes.
	if (fCurrentView != nullptr)
		fCurrentView->SetFocus(true);
	else
		SetFocusView(nullptr);

	// Each child is detached before it is deleted, and taking the last one leaves the indexes of
	// the others alone.
	while (fToolOptionsBar->CountChildren() > 0) {
		QE_View* child = fToolOptionsBar->ChildAt(fToolOptionsBar->CountChildren() - 1);
		fToolOptionsBar->RemoveChild(child);
		delete child;
	}
	if (tool != nullptr && host != nullptr)
		BuildToolOptions(tool, host);

	fToolOptionsBar->Draw();
	fToolOptionsBar->Refresh();
	DrawAllViews();
}

// The tool's icon, then its own widgets, centred on the bar's height.
void
VanuDocView::BuildToolOptions(ToolScript* tool, VanuToolHost* host)
{
	int barHeight = fToolOptionsBar->Frame().Height();
	QE_LayoutView* layout = new QE_LayoutView(0, 8, 0, 0, FOLLOW_LEFT | FOLLOW_TOP);
	int x = 8;
	const QE_BitmapInfo* icon = host->IconPicture(tool);
	if (icon != nullptr && icon->fData != nullptr) {
		QE_ImageWidget* image = new QE_ImageWidget(icon, host->UILabel(tool).CStr(),
			FOLLOW_LEFT | FOLLOW_TOP);
		// One margin serves both directions, so the icon sits as far from the left edge as from
		// the top: a bar of 32 and an icon of 24 give 16 - 12 = 4.
		int g = barHeight / 2 - icon->fHeight / 2;
		image->MoveTo(g, g);
		fToolOptionsBar->AddChild(image);
		x = image->Frame().right + 8;
	}
	// The order matters: the host adds the widgets, Layout sizes the view, and only then can its
	// height be used to centre it. A bar of 32 and a height of 20 give 16 - 10 - 1 = 5.
	host->DoLayout(tool, fDocument, fCurrentView, layout);
	layout->Layout();
	fToolOptionsBar->AddChild(layout);
	int height = layout->Frame().Height();
	layout->MoveTo(x, RoundToInt(barHeight * 0.5f - height * 0.5f - 1.0f));
	host->UpdateWidgets(tool, fDocument, fCurrentView);
}

void
VanuDocView::SelectToolByName(const char* name)
{
	VanuToolHost* host = ToolHost();
	if (host == nullptr || name == nullptr)
		return;
	int count = host->CountTools();
	for (int i = 0; i < count; i++) {
		ToolScript* tool = host->ToolAt(i);
		// The first tool with the name ends the search even when it is disabled; a later one of
		// the same name is not tried.
		if (tool == nullptr || host->TableName(tool) != name)
			continue;
		if (!host->IsEnabled(tool, fDocument, fCurrentView))
			return;
		QE_Handler* toolsWindow = fToolWindows != nullptr ? fToolWindows->ToolsWindow()
			: nullptr;
		// A button tool is run by this view's own MessageReceived, which reads the index back from
		// the message. Another tool is chosen through the Tools window, or set directly while that
		// window is closed.
		if (host->IsButtonTool(tool))
			Dispatch(MSG_FIRST_TOOL + i);
		else if (toolsWindow != nullptr)
			toolsWindow->Dispatch(MSG_FIRST_TOOL + i);
		else
			SetTool(tool);
		return;
	}
}

void
VanuDocView::SetViewLayout(int layout)
{
	if (layout < 1 || layout > 4)
		return;
	QE_Rect a = ViewArea();
	fViewLayout = layout;
	DeleteViews();
	if (fDocument == nullptr)
		return;	// views come with a document

	// Inclusive right and bottom edges of the first column and row; the
	// second starts 6 further, leaving a 5-pixel gap.
	int mx = a.left + a.Width() / 2 - 2;
	int my = a.top + a.Height() / 2 - 2;
	// Only views at the right or bottom follow those edges, so they take up a change of window
	// size while the first column keeps its width and the first row its height.
	const int all = FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM;
	bool marks = layout != 1;
	// For an area 800 wide from 0, mx is 398: the left view covers 0 to 398, the right one 404 to
	// 799, and 399 to 403 stay free for the divider.
	switch (layout) {
		case 1:
			fViews[0] = new VanuView(a, fDocument, all, marks);
			break;
		case 2:
			fViews[0] = new VanuView(QE_Rect(a.left, a.top, mx, a.bottom), fDocument,
				FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_BOTTOM, marks);
			fViews[1] = new VanuView(QE_Rect(mx + 6, a.top, a.right, a.bottom), fDocument, all,
				marks);
			break;
		case 3:
			fViews[0] = new VanuView(QE_Rect(a.left, a.top, a.right, my), fDocument,
				FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT, marks);
			fViews[1] = new VanuView(QE_Rect(a.left, my + 6, a.right, a.bottom), fDocument, all,
				marks);
			break;
		// Only layout 4 gets here; the check at the top has turned away other numbers.
		default:
			fViews[0] = new VanuView(QE_Rect(a.left, a.top, mx, my), fDocument,
				FOLLOW_LEFT | FOLLOW_TOP, marks);
			fViews[1] = new VanuView(QE_Rect(mx + 6, a.top, a.right, my), fDocument,
				FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT, marks);
			fViews[2] = new VanuView(QE_Rect(a.left, my + 6, mx, a.bottom), fDocument,
				FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_BOTTOM, marks);
			fViews[3] = new VanuView(QE_Rect(mx + 6, my + 6, a.right, a.bottom), fDocument, all,
				marks);
			break;
	}
	for (VanuView* view : fViews) {
		if (view != nullptr)
			AddView(view);
	}
	// Slot 0 is filled in every layout, so it needs no null check.
	fCurrentView = fViews[0];
	fCurrentView->SetFocus(true);
	// The views are new and have not been given a tool; handing them the current one keeps the
	// choice across a change of layout.
	for (VanuView* view : fViews) {
		if (view != nullptr)
			view->SetTool(fCurrentTool);
	}
}

QE_Rect
VanuDocView::ViewArea() const
{
	return AreaOfWidth(Frame().Width());
}

// Top and bottom come from where the bars stand now; only the width is the caller's. A width of
// 800 gives a right edge of 799.
QE_Rect
VanuDocView::AreaOfWidth(int width) const
{
	return QE_Rect(0, fToolOptionsBar->Frame().bottom + 1, width - 1,
		fToolbar->Frame().top - 1);
}

int
VanuDocView::QualityFlags() const
{
	if (fCurrentView != nullptr)
		return fCurrentView->QualityFlags();
	return VanuPreferences().fQualityFlags;
}

void
VanuDocView::SetQualityFlags(int flags)
{
	if (fCurrentView != nullptr)
		fCurrentView->SetQualityFlags(flags);
	else
		VanuPreferences().fQualityFlags = flags;
	// Layouts 2 to 4 all fill slot 1, so an empty one means at most one view, and the preference
	// then follows it. With several views the flags stay with the current view.
	if (fViews[1] == nullptr)
		VanuPreferences().fQualityFlags = flags;
}

void
VanuDocView::UpdateTransport()
{
	// The tool cells follow the layer and selection that may just have changed.
	VanuPanelHost* panels = PanelHost();
	// The cast gives null for a closed window as well as for a handler that is not a QE_Wnd, and
	// the cells are then left alone.
	if (panels != nullptr && fToolWindows != nullptr) {
		if (QE_Wnd* tools = dynamic_cast<QE_Wnd*>(fToolWindows->ToolsWindow()))
			panels->UpdateToolStates(tools);
	}
	VanuToolHost* host = ToolHost();
	if (fCurrentTool != nullptr && host != nullptr)
		host->UpdateWidgets(fCurrentTool, fDocument, fCurrentView);
	// The steps after this need a document; UpdateLayerFlatness uses fDocument without a check.
	if (fDocument == nullptr) {
		for (QE_Button* button : fTransport)
			button->Enable(false);
		return;
	}
	// At frame 0 Rewind and Step Back are off. While playing, both step buttons and Play are off
	// and Stop is on. With an end frame of 100, Jump To End is off from frame 100 on, while Step
	// Forward stays available there.
	int frame = fDocument->CurFrame();
	fTransport[kRewind]->Enable(frame > 0);
	fTransport[kStepBack]->Enable(frame > 0 && !fPlaying);
	fTransport[kStopButton]->Enable(fPlaying);
	fTransport[kPlay]->Enable(!fPlaying);
	fTransport[kStepForward]->Enable(!fPlaying);
	fTransport[kJumpToEnd]->Enable(frame < fEndFrame);
	UpdateLayerFlatness();
	TimelineFollowsSelection();
}

// Every way the selection changes (a tool's click or box, a menu script, a
// key, a command of the Edit menu, Undo) ends in a refresh of the document
// view, where the Timeline's rows of what is selected catch up.
void
VanuDocView::TimelineFollowsSelection()
{
	VanuPanelHost* panels = PanelHost();
	QE_Handler* timeline = fToolWindows != nullptr ? fToolWindows->TimelineWindow() : nullptr;
	if (panels != nullptr && timeline != nullptr)
		panels->TimelineFollowSelection(timeline);
}

// The dangling marks the tools draw by, and the Layers window's flat-layer
// sign, which it redraws only when the current layer's answer changed.
void
VanuDocView::UpdateLayerFlatness()
{
	VanuLayer* layer = fDocument->CurrentLayer();
	if (layer == nullptr)
		return;
	// The type check is what allows the cast to MeshLayer.
	if (layer->LayerType() == LT_VECTOR)
		static_cast<MeshLayer*>(layer)->Mesh().MarkDanglingPoints(false);
	bool flat = layer->IsFlat();
	if (flat == fLayerFlat)
		return;
	// Stored before the dispatch, so a refresh that came back here meanwhile would find no change
	// and stop. SetDocument resets it to false, so a flat first layer in a new document counts as
	// a change.
	fLayerFlat = flat;
	QE_Handler* layers = fToolWindows != nullptr ? fToolWindows->LayersWindow() : nullptr;
	if (layers != nullptr)
		layers->Dispatch(MSG_REFRESH_PANELS);
}

void
VanuDocView::MessageReceived(const QE_Message& message)
{
	if (TransportMessage(message))
		return;
	int what = message.fWhat;
	if (what >= MSG_FIRST_LAYOUT && what <= MSG_LAST_LAYOUT) {
		SetViewLayout(what - MSG_FIRST_LAYOUT + 1);
		// SetViewLayout only replaces the views; painting the layer is left to its caller.
		Draw();
		Blit();
		return;
	}
	// Only button tools run here. An index without a tool, a tool of another kind or a missing
	// document ends the message without passing it on.
	if (what >= MSG_FIRST_TOOL && what <= MSG_LAST_TOOL) {
		VanuToolHost* host = ToolHost();
		ToolScript* tool = host != nullptr ? host->ToolAt(what - MSG_FIRST_TOOL) : nullptr;
		if (fDocument != nullptr && tool != nullptr && host->IsButtonTool(tool)) {
			host->Run(tool, fDocument, fCurrentView);
			Dispatch(MSG_DOCUMENT_CHANGED);
			Dispatch(MSG_REFRESH_PANELS);
		}
		return;
	}
	// The widgets act on the current tool in the current view; if either is missing, the message
	// is used up with no effect.
	if (what >= MSG_FIRST_TOOL_WIDGET && what <= MSG_LAST_TOOL_WIDGET) {
		VanuToolHost* host = ToolHost();
		if (fDocument != nullptr && fCurrentTool != nullptr && fCurrentView != nullptr
			&& host != nullptr) {
			host->HandleMessage(fCurrentTool, fDocument, fCurrentView, what);
			Dispatch(MSG_DOCUMENT_CHANGED);
		}
		return;
	}
	switch (what) {
		case MSG_REFRESH_DOCVIEW:
			UpdateTransport();
			// A command run by a key that a text field passed on leaves the
			// keyboard with the field.
			if (fCurrentView != nullptr && gFocusedTextControl == nullptr)
				fCurrentView->SetFocus(true);
			if (fToolWindows != nullptr)
				DispatchTo(fToolWindows->StyleWindow(), MSG_REFRESH_PANELS);
			return;
		case MSG_REDRAW_OTHER_VIEWS:
			for (VanuView* view : fViews) {
				if (view != nullptr && view != fCurrentView)
					view->DrawMe();
			}
			return;
		default:
			if (!Command(message))
				PassOn(message);
			return;
	}
}

// The main window hands some messages back to the document view; one that
// the document view does not take yet would otherwise travel between the two
// until the stack ran out.
void
VanuDocView::PassOn(const QE_Message& message)
{
	// The array is a stack of the message numbers under way. If passing on A leads to B and B
	// leads back to A, the second A is found here and dropped. Only the number is compared, not
	// what the message carries.
	for (int i = 0; i < fPassingCount; i++) {
		if (fPassing[i] == message.fWhat)
			return;
	}
	const int capacity = int(sizeof(fPassing) / sizeof(fPassing[0]));
	// A ninth message nested inside eight others is dropped, which also bounds the depth of the
	// recursion.
	if (fPassingCount == capacity)
		return;
	fPassing[fPassingCount++] = message.fWhat;
	QE_Layer::MessageReceived(message);
	// Nested calls have taken their own entries off by now, so this removes the one added above;
	// without it the same message would be dropped from then on.
	fPassingCount--;
}
