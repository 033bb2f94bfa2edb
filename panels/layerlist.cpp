/*
 * Paints the layer tree as rows of equal height and edits the document from mouse input on them.
 * DrawRows walks the tree while painting and has UpdateSize refit the view when the row count or
 * width changed. Hit tests go through CollectRows, which walks the tree separately; both walks
 * must visit the same layers in the same order, or clicks land on the wrong row. MouseDown chooses
 * between eye, triangle, context menu, double click and drag, and leaves fDragging or fArmed for
 * MouseUp to act on. During a drag, DrawDropMark and Drop both read fDragPoint and fDragged, so
 * their placement rules have to agree.
 */
#include "panels/layerlist.h"

#include <vector>

#include "app/vanu_messages.h"
#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_string.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_scrollview.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/layerplacement.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/layerpanel.h"
#include "panels/panelpictures.h"

static const float kDoubleClickSeconds = 0.5f;
static const int kPictureSize = 16;
static const int kTriangleWidth = 10;
// Lies wholly above and to the left of a view that starts at 0, so the clipping in
// FillRowTranslucent leaves nothing of it to paint.
static const QE_Rect kNotShown(-10, -10, -5, -5);

namespace {

// One visible row as the hit tests see it; indent and top are pixels in view coordinates, not a
// depth and an index.
struct Row {
	VanuLayer* layer;
	int indent;
	int top;
};

// The rows in drawing order: each level from its highest index down, the
// sub-layers of an expanded group right under the group, one step further in.
void
AddRows(std::vector<Row>& rows, VanuDoc* doc, const GroupLayer* group, int indent,
	int rowHeight)
{
	// A null group stands for the top level of the document.
	int count = group != nullptr ? group->CountLayers() : doc->CountLayers();
	for (int i = count - 1; i >= 0; i--) {
		VanuLayer* layer = group != nullptr ? group->Layer(i) : doc->Layer(i);
		if (layer == nullptr)
			continue;
		// The top comes from the number of rows gathered so far: with a row height of 24 the third
		// row starts at 48. Null layers are skipped before this and take no height, just as in
		// DrawLayerRow.
		rows.push_back(Row{layer, indent, int(rows.size()) * rowHeight});
		if (layer->IsGroupType() && static_cast<GroupLayer*>(layer)->IsExpanded())
			AddRows(rows, doc, static_cast<GroupLayer*>(layer), indent + rowHeight, rowHeight);
	}
}

// Built afresh on each call, so a hit test follows the tree as it is now even if nothing has been
// drawn since the last change.
std::vector<Row>
CollectRows(VanuDoc* doc, int rowHeight)
{
	std::vector<Row> rows;
	if (doc != nullptr)
		AddRows(rows, doc, nullptr, 0, rowHeight);
	return rows;
}

// The layers beside layer under the same parent, layer included.
int
CountSiblings(VanuDoc* doc, const VanuLayer* layer)
{
	const VanuLayer* parent = layer->Parent();
	return parent != nullptr ? static_cast<const GroupLayer*>(parent)->CountLayers()
		: doc->CountLayers();
}

VanuLayer*
SiblingAt(VanuDoc* doc, const VanuLayer* layer, int index)
{
	const VanuLayer* parent = layer->Parent();
	return parent != nullptr ? static_cast<const GroupLayer*>(parent)->Layer(index)
		: doc->Layer(index);
}

// The count includes the layer itself, so 1 means that a single layer of the level is showing,
// which the callers treat as a solo.
int
CountVisibleSiblings(VanuDoc* doc, const VanuLayer* layer)
{
	int visible = 0;
	for (int i = 0; i < CountSiblings(doc, layer); i++) {
		VanuLayer* sibling = SiblingAt(doc, layer, i);
		if (sibling != nullptr && sibling->IsVisible())
			visible++;
	}
	return visible;
}

void
ShowSiblings(VanuDoc* doc, const VanuLayer* layer, bool on)
{
	for (int i = 0; i < CountSiblings(doc, layer); i++) {
		if (VanuLayer* sibling = SiblingAt(doc, layer, i))
			sibling->SetVisible(on);
	}
}

// Accepts null, which the drop code passes when the pointer is below the last row.
bool
IsExpandedGroup(const VanuLayer* layer)
{
	return layer != nullptr && layer->IsGroupType()
		&& static_cast<const GroupLayer*>(layer)->IsExpanded();
}

}	// namespace

LayerList::LayerList(QE_ScrollView* scrollView)
	:
	QE_View(FOLLOW_LEFT | FOLLOW_TOP),
	fScrollView(scrollView),
	fMenu(new QE_Menu("Layer Options"))
{
	ResizeTo(32, 32);
	// The other measures derive from the font: a height of 16 gives rows and indents of 24 and a
	// margin of 6. Without a font they are all 0.
	int lineHeight = gRegularFont != nullptr ? gRegularFont->Height() : 0;
	fRowHeight = lineHeight + lineHeight / 2;
	fIndent = fRowHeight;
	fMargin = fRowHeight / 4;
	fMenu->SetTarget(this);
}

LayerList::~LayerList()
{
	delete fMenu;
}

void
LayerList::SetDocument(VanuDoc* doc)
{
	fDoc = doc;
	// A drag cannot outlive the change of document, since fDragged points to a layer of the old
	// one.
	fDragging = false;
	fDragged = nullptr;
	Redraw();
	if (doc == nullptr) {
		// Without a document DrawRows returns right after clearing, before it recounts, so the old
		// counts have to be reset here.
		fRowCount = 0;
		fContentWidth = 32;
		UpdateSize();
	}
}

void
LayerList::Redraw()
{
	DrawRows();
	if (fScrollView != nullptr)
		fScrollView->Refresh();
}

void
LayerList::Draw()
{
	DrawRows();
}

void
LayerList::UpdateSize()
{
	QE_Point before = Size();
	int width = fContentWidth;
	int height = (fRowCount + 1) * fRowHeight;
	ResizeTo(width, height);
	// A view that grew has to be painted over its new area. DrawRows may itself have called this
	// method; the nested pass normally finds the count and width just stored, so it does not come
	// back here and the recursion ends.
	if (before.x < width || before.y < height)
		DrawRows();
	if (fScrollView != nullptr)
		fScrollView->UpdateScrollBars();
}

QE_Rect
LayerList::LayerRowRect(const VanuLayer* layer) const
{
	QE_Rect bounds = Bounds();
	for (const Row& row : CollectRows(fDoc, fRowHeight)) {
		if (row.layer == layer)
			return QE_Rect(bounds.left, row.top, bounds.right, row.top + fRowHeight - 1);
	}
	return kNotShown;
}

VanuLayer*
LayerList::LayerAt(int /*x*/, int y, QE_Point* where) const
{
	std::vector<Row> rows = CollectRows(fDoc, fRowHeight);
	QE_Rect bounds = Bounds();
	// A pointer dragged above the list still counts as being on the first row, so a layer can be
	// dropped at the very top.
	if (!rows.empty() && y < rows.front().top) {
		if (where != nullptr)
			where->Set(bounds.left, bounds.top);
		return rows.front().layer;
	}
	for (const Row& row : rows) {
		if (y >= row.top && y <= row.top + fRowHeight - 1) {
			if (where != nullptr)
				where->Set(row.indent, row.top);
			return row.layer;
		}
	}
	// The last row's top is reported so that DrawDropMark, adding one row height, puts its line
	// under that row. In an empty list -fRowHeight makes the same sum 0.
	if (where != nullptr)
		where->Set(bounds.left, rows.empty() ? -fRowHeight : rows.back().top);
	return nullptr;
}

void
LayerList::DrawRows()
{
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr)
		return;
	graphics->ClearToColor(DialogBackground);
	if (fDoc == nullptr)
		return;
	// Kept to tell after painting whether the size has changed, because both members are recounted
	// from scratch by DrawLayerRow.
	int previousRows = fRowCount;
	int previousWidth = fContentWidth;
	fRowCount = 0;
	fContentWidth = 4 * fRowHeight;
	int y = 0;
	for (int i = fDoc->CountLayers() - 1; i >= 0; i--)
		DrawLayerRow(*graphics, fDoc->Layer(i), 0, y);
	if (fDragging)
		DrawDropMark(*graphics);

	// Rows fill at least the visible width, so a list of short names leaves no bare strip at the
	// right.
	if (fScrollView != nullptr) {
		int visibleWidth = fScrollView->VisibleBounds().Width();
		if (fContentWidth < visibleWidth)
			fContentWidth = visibleWidth;
	}
	if (fRowCount != previousRows || fContentWidth != previousWidth)
		UpdateSize();
}

// Paints one row, then the sub-layers of an expanded group. y is shared by reference through the
// whole recursion and moves down one row per layer, while x is passed by value and so returns to
// the outer indent after a group.
void
LayerList::DrawLayerRow(QE_Graphics& graphics, VanuLayer* layer, int x, int& y)
{
	if (layer == nullptr)
		return;
	QE_Rect bounds = Bounds();
	int bottom = y + fRowHeight - 1;
	int radius = WidgetCornerRadius();
	bool current = layer == fDoc->CurrentLayer();
	graphics.SetSmoothing(true);
	if (current) {
		graphics.SetRGBColor(TextHighlight);
		graphics.FillRoundRect(bounds.left, y, bounds.right, bottom, radius);
	} else {
		graphics.FillGradientRect(bounds.left, y, bounds.right, bottom, radius, true,
			ButtonGradient1, ButtonGradient2);
	}
	graphics.SetRGBColor(WidgetOutline);
	graphics.FrameRoundRect(bounds.left, y, bounds.right, bottom, radius);
	graphics.SetSmoothing(false);

	// Centres the 16-pixel pictures in the row: with a height of 24 they start 4 pixels below its
	// top.
	int v = y + fRowHeight / 2 - 8;
	DrawVisibilityBox(graphics, layer, v);

	// The eye column stays at the left edge for every depth; only what follows it is shifted by x.
	// With a margin of 6 a top-level row continues at 28.
	int xp = 2 * fMargin + kPictureSize + x;
	if (layer->IsGroupType()) {
		int which = static_cast<GroupLayer*>(layer)->IsExpanded() ? PANEL_TRIANGLE_EXPANDED
			: PANEL_TRIANGLE_COLLAPSED;
		graphics.DrawImageAlpha(*PanelPicture(which), float(xp), float(v), false);
		xp += fMargin + kTriangleWidth;
	}
	// Remembered because xp moves on, while the red dot for flat layers belongs on the icon's
	// corner.
	int iconLeft = xp;
	if (const QE_BitmapInfo* icon = LayerTypeIcon(layer->LayerType())) {
		graphics.DrawImageAlpha(*icon, float(xp), float(v), false);
		xp += fMargin + kPictureSize;
	} else {
		xp += fMargin;
	}

	QE_Font* font = gRegularFont;
	rgb_color colour = Text;
	if (current) {
		font = gBoldFont;
		colour = HighlightedText;
	} else if (layer->IsRenderOnly()) {
		font = gItalicFont;
		colour = DisabledText;
	} else if (layer->IsEditOnly()) {
		colour = DisabledText;
	}
	graphics.SetFont(font);
	graphics.SetRGBColor(colour);
	graphics.DrawTextInRect(layer->Name(), QE_Rect(xp, y, bounds.right, bottom), 0, 4);

	int type = layer->LayerType();
	if ((type == LT_VECTOR || type == LT_IMAGE) && layer->IsFlat()) {
		graphics.SetColor(192, 0, 0, 255);
		graphics.SetSmoothing(true);
		graphics.FillEllipse(iconLeft, v, iconLeft + 2, v + 2);
		graphics.SetSmoothing(false);
	}

	// Measured with the font actually used, as the bold name of the current layer can be wider.
	// Only a wider row raises the value, so the widest one decides.
	int width = xp + fMargin + (font != nullptr ? font->StringWidth(layer->Name()) : 0);
	if (width > fContentWidth)
		fContentWidth = width;
	y += fRowHeight;
	fRowCount++;
	if (IsExpandedGroup(layer)) {
		GroupLayer* group = static_cast<GroupLayer*>(layer);
		for (int i = group->CountLayers() - 1; i >= 0; i--)
			DrawLayerRow(graphics, group->Layer(i), x + fIndent, y);
	}
}

void
LayerList::DrawVisibilityBox(QE_Graphics& graphics, VanuLayer* layer, int v)
{
	int m = fMargin;
	// The frame lies one pixel outside the 16-pixel picture area; shadow at the top and left and
	// highlight at the bottom and right make the box look sunken.
	graphics.SetRGBColor(WidgetFill);
	graphics.FillRect(QE_Rect(m - 1, v - 1, m + 16, v + 16));
	graphics.SetRGBColor(WidgetOutline);
	graphics.FrameRect(m - 1, v - 1, m + 16, v + 16);
	graphics.SetRGBColor(WidgetHighlight);
	graphics.DrawHLine(m, m + 15, v + 15);
	graphics.DrawVLine(v, v + 15, m + 15);
	graphics.SetRGBColor(WidgetShadow);
	graphics.DrawHLine(m, m + 15, v);
	graphics.DrawVLine(v, v + 15, m);
	if (layer->IsVisible())
		graphics.DrawImageAlpha(*PanelPicture(PANEL_EYE), float(m), float(v), false);
}

void
LayerList::FillRowTranslucent(QE_Graphics& graphics, const VanuLayer* layer)
{
	QE_Rect row = LayerRowRect(layer);
	QE_Rect bounds = Bounds();
	if (row.left < bounds.left)
		row.left = bounds.left;
	if (row.right > bounds.right)
		row.right = bounds.right;
	if (row.top < bounds.top)
		row.top = bounds.top;
	if (row.bottom > bounds.bottom)
		row.bottom = bounds.bottom;
	if (row.left > row.right || row.top > row.bottom)
		return;
	graphics.SetColor(255, 0, 0, 64);
	graphics.FillRect(row);
}

void
LayerList::DrawInsertionLine(QE_Graphics& graphics, int s)
{
	QE_Rect bounds = Bounds();
	graphics.SetColor(255, 0, 0, 255);
	graphics.DrawHLine(bounds.left, bounds.right, s);
	graphics.DrawHLine(bounds.left, bounds.right, s - 1);
	// The line is two pixels thick, s - 1 and s, and these strokes form an arrowhead at each end:
	// they run from s - 4 to s + 3, then s - 3 to s + 2, then s - 2 to s + 1, evenly about the
	// line.
	for (int i = 0; i < 3; i++) {
		graphics.DrawVLine(s - 4 + i, s + 3 - i, bounds.left + i);
		graphics.DrawVLine(s - 4 + i, s + 3 - i, bounds.right - i);
	}
}

void
LayerList::DrawDropMark(QE_Graphics& graphics)
{
	QE_Point where;
	VanuLayer* target = LayerAt(fDragPoint.x, fDragPoint.y, &where);
	if (target != nullptr && target == fDragged)
		return;
	int t = where.y;
	// The same split as upper in Drop. With a row top of 48 and a height of 24, y up to 60 marks
	// the place above the row and 61 onward the place below.
	if (target != nullptr && fDragPoint.y < t + fRowHeight / 2 + 1) {
		VanuLayer* parent = target->Parent();
		if (parent != nullptr && parent != fDragged)
			FillRowTranslucent(graphics, parent);
		DrawInsertionLine(graphics, t);
		return;
	}
	// The lower half of an expanded group means into the group, so the group itself is tinted;
	// below a plain layer it is the parent that receives the drop.
	if (IsExpandedGroup(target)) {
		FillRowTranslucent(graphics, target);
	} else if (target != nullptr && !target->IsGroupType()) {
		VanuLayer* parent = target->Parent();
		if (parent != nullptr && parent != fDragged)
			FillRowTranslucent(graphics, parent);
	}
	DrawInsertionLine(graphics, t + fRowHeight);
}

void
LayerList::ClickEye(VanuLayer* layer, int modifiers)
{
	if ((modifiers & MOD_ALT) == 0) {
		layer->SetVisible(!layer->IsVisible());
	} else if (layer->IsVisible()) {
		// The solo: Alt on the one visible layer shows its siblings again.
		ShowSiblings(fDoc, layer, CountVisibleSiblings(fDoc, layer) < 2);
		// With two or more siblings visible the call above has hidden them all, this layer
		// included, so it is shown again here to stand alone.
		layer->SetVisible(true);
	} else {
		layer->SetVisible(true);
	}
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_DOCUMENT_CHANGED);
}

// A solo follows the click: the one visible layer of a level hands that to
// the layer made current.
void
LayerList::MakeCurrent(VanuLayer* layer)
{
	// Counted and hidden before the new layer is shown; the other order would hide that layer too.
	// SetVisible runs in either case, so choosing a hidden layer reveals it.
	if (CountVisibleSiblings(fDoc, layer) == 1)
		ShowSiblings(fDoc, layer, false);
	Dispatch(MSG_FOCUS_VIEW);
	layer->SetVisible(true);
	fDoc->SetCurrentLayer(layer);
	Redraw();
	Dispatch(MSG_LAYER_CHANGED);
}

void
LayerList::PopUpSwitchMenu(VanuLayer* layer, int x, int y)
{
	// The cast relies on MouseDown having checked for LT_SWITCH.
	SwitchLayer* switcher = static_cast<SwitchLayer*>(layer);
	fMenu->RemoveAllItems();
	for (int i = 0; i < switcher->CountLayers()
			&& LAYER_LIST_FIRST_SWITCH_VALUE + i <= LAYER_LIST_LAST_SWITCH_VALUE; i++) {
		// A missing sub-layer still gets an empty item, so item i keeps the id 5100 + i. The loop
		// stops after 200 items, where the id range ends.
		VanuLayer* sub = switcher->Layer(i);
		fMenu->AddItem(sub != nullptr ? sub->Name() : "", 0, LAYER_LIST_FIRST_SWITCH_VALUE + i);
	}
	const char* value = switcher->GetValue(fDoc->CurFrame());
	if (value != nullptr)
		fMenu->SetChecked(value, true);
	QE_Point at = ConvertToWindow(QE_Point(x, y));
	fMenu->Popup(Window(), at.x, at.y);
}

void
LayerList::PopUpParticleMenu(VanuLayer* layer, int x, int y)
{
	ParticleLayer* particles = static_cast<ParticleLayer*>(layer);
	fMenu->RemoveAllItems();
	// The label offers the opposite of the state at the layer's current frame.
	bool on = particles->RunningTrack().GetValue(particles->CurFrame());
	QE_String label = on ? PanelString(5030, "Turn Particles Off")
		: PanelString(5031, "Turn Particles On");
	fMenu->AddItem(label.CStr(), 0, LAYER_LIST_PARTICLES_TOGGLE);
	QE_Point at = ConvertToWindow(QE_Point(x, y));
	fMenu->Popup(Window(), at.x, at.y);
}

void
LayerList::MouseDown(int x, int y, int button, int modifiers, const QE_Message& /*message*/)
{
	if (fDoc == nullptr)
		return;
	QE_Point where;
	VanuLayer* target = LayerAt(x, y, &where);
	VanuLayer* before = fDoc->CurrentLayer();
	fArmed = false;
	if (target == nullptr)
		return;
	int left = Bounds().left;
	int m = fMargin;
	// Tested before the layer is made current, so a click on the eye leaves the current layer
	// alone. With a margin of 6 and left at 0 it covers x from 7 to 21.
	if (x > m + left && x < m + 16 + left) {
		ClickEye(target, modifiers);
		return;
	}
	if (target != before)
		MakeCurrent(target);

	int rx = where.x;
	// The triangle with a margin on each side, shifted by the row's indent: at margin 6 and indent
	// 0 the picture starts at 28 and is 10 wide, and x from 23 to 43 hits it.
	if (target->IsGroupType() && x > m + 16 + left + rx && x < 3 * m + 26 + left + rx) {
		GroupLayer* group = static_cast<GroupLayer*>(target);
		group->Expand(!group->IsExpanded());
		Dispatch(MSG_REFRESH_PANELS);
		return;
	}
	// Leaves before a drag can start. The layer under the pointer has already become current, so
	// the menus act on it.
	if (button == 2) {
		if (target->LayerType() == LT_SWITCH && static_cast<GroupLayer*>(target)->CountLayers() > 0)
			PopUpSwitchMenu(target, x, y);
		else if (target->LayerType() == LT_PARTICLE)
			PopUpParticleMenu(target, x, y);
		return;
	}
	// before is the layer that was current ahead of this press. A first click on another layer
	// makes it current and starts the timer, so a second press on it within half a second counts
	// as a double click; the settings open on release.
	if (target == before && fClickTimer.IsRunning()
			&& fClickTimer.Seconds() < kDoubleClickSeconds) {
		fArmed = true;
		return;
	}
	// Any other press starts a drag, even a plain click; released on its own row, it makes Drop
	// return without a change.
	fClickTimer.Start();
	fDragPoint.Set(x, y);
	fDragged = target;
	fDragging = true;
}

void
LayerList::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	if (!fDragging)
		return;
	fDragPoint.Set(x, y);
	Redraw();
}

void
LayerList::MouseUp(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	// Drop still reads fDragged, so the drag state is cleared after it.
	if (fDragging) {
		if (fDoc != nullptr && fDragged != nullptr)
			Drop();
		fDragging = false;
		fDragged = nullptr;
		Dispatch(MSG_REFRESH_PANELS);
		Dispatch(MSG_DOCUMENT_CHANGED);
		return;
	}
	if (fArmed) {
		fArmed = false;
		if (fDoc != nullptr)
			Dispatch(LAYER_LIST_OPEN_SETTINGS);
	}
}

// A particle layer lays its particles out from its sub-layers again.
void
LayerList::RebuildIfParticles(VanuLayer* layer)
{
	if (layer == nullptr || layer->LayerType() != LT_PARTICLE)
		return;
	// Goes to frame 0 and then on to the document's frame: at frame 12 the layer is set to 0, then
	// 12; at frame 0 the first call is enough.
	layer->SetCurFrame(0);
	if (fDoc->CurFrame() != 0)
		layer->SetCurFrame(fDoc->CurFrame());
}

void
LayerList::Detach(VanuLayer* layer)
{
	// Read before the layer is taken out, because the parent it leaves is the one to rebuild.
	VanuLayer* parent = layer->Parent();
	fDoc->DetachLayer(layer);	// the layer's undo steps stay: the move is one of them
	RebuildIfParticles(parent);
}

// Taking the current layer out of the document leaves the document without
// one; the moved layer stays current as it was: shown or hidden, playing
// the action it played.
void
LayerList::KeepCurrent(VanuLayer* layer, bool wasCurrent)
{
	if (!wasCurrent || fDoc->CurrentLayer() == layer)
		return;
	// Visibility and pose are saved before SetCurrentLayer and put back after it, so that making
	// the layer current does not alter them.
	bool shown = layer->IsVisible();
	QE_String pose(layer->CurrentPose());
	fDoc->SetCurrentLayer(layer);
	layer->SetVisible(shown);
	if (!pose.IsEmpty())
		layer->ActivatePose(pose.CStr(), false);
}

// Whether the layer, taken out and put back beside the reference (after it
// when asked; appended to the parent without one) as the drop does, lands at
// its own index among the same siblings.
static bool
LandsWhereItIs(const VanuDoc& doc, VanuLayer* layer, VanuLayer* parent, VanuLayer* reference,
	bool after)
{
	if (parent != layer->Parent())
		return false;
	const GroupLayer* group = static_cast<const GroupLayer*>(parent);
	int count = group != nullptr ? group->CountLayers() : doc.CountLayers();
	int from = group != nullptr ? group->LayerID(layer) : doc.LayerID(layer);
	// An append ends at the highest index, so only the layer already there stays in place.
	if (reference == nullptr)
		return from == count - 1;
	int to = group != nullptr ? group->LayerID(reference) : doc.LayerID(reference);
	if (to > from)
		to--;	// the siblings above the layer move down when it is taken out
	// Example: dragging index 0 next to index 1 turns to into 0. Placed before the reference it
	// lands at 0, where it was; placed after it, at 1, which is a real move.
	return (after ? to + 1 : to) == from;
}

void
LayerList::Drop()
{
	VanuLayer* dragged = fDragged;
	QE_Point where;
	VanuLayer* target = LayerAt(fDragPoint.x, fDragPoint.y, &where);
	// This and wasCurrent are read up front, since detaching the layer changes both.
	VanuLayer* oldParent = dragged->Parent();
	bool wasCurrent = fDoc->CurrentLayer() == dragged;
	// Rows run from the highest index down, so above a row means after it in index order; upper is
	// therefore passed on as the after argument.
	bool upper = target != nullptr && fDragPoint.y < where.y + fRowHeight / 2 + 1;
	VanuLayer* parent = nullptr;
	VanuLayer* reference = target;
	if (target == nullptr) {
		if (dragged == fDoc->Layer(0))
			return;
		// upper is false here and parent null, so the layer goes in before index 0 of the top
		// level, even if it came out of a group.
		reference = fDoc->Layer(0);	// below the last row: the bottom layer
	} else {
		// A layer never goes into itself or into one of its own sub-layers.
		if (target == dragged || dragged->ContainsLayer(target))
			return;
		parent = target->Parent();
		// Without a reference the layer is appended, which gives it the highest index and so the
		// row directly under the group, where the mark was drawn.
		if (IsExpandedGroup(target) && !upper) {
			parent = target;
			reference = nullptr;
		}
	}
	if (LandsWhereItIs(*fDoc, dragged, parent, reference, upper))
		return;	// nothing moves, nothing to undo
	// One undo step: the place, and the bone binding that a new parent resets.
	if (parent != oldParent)
		fDoc->PrepUndo(dragged);
	// The place has to be recorded while the layer is still in its old position, ahead of Detach.
	fDoc->PrepLayerPlace(dragged);
	if (parent != oldParent)
		fDoc->JoinUndoSteps();
	Detach(dragged);
	if (parent != nullptr && reference == nullptr)
		static_cast<GroupLayer*>(parent)->AddLayer(dragged);
	else if (parent != nullptr)
		static_cast<GroupLayer*>(parent)->InsertLayer(dragged, reference, upper);
	else
		fDoc->InsertLayer(dragged, reference, upper);
	// Detach has already rebuilt the parent left behind; this does the same for the one that
	// received the layer.
	RebuildIfParticles(parent);
	LayerReparented(dragged, oldParent);
	KeepCurrent(dragged, wasCurrent);
	fDoc->SetDirty();
	Dispatch(MSG_REFRESH_DOCVIEW);
}
