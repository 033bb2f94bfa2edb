// panels/layerlist.h: LayerList, the view inside the Layers window that draws
// the document's layer tree as rows (highest index at the top, sub-layers of an
// expanded group indented under it) and turns clicks into layer edits: the eye
// and its Alt solo, the current layer, the expand triangles, the context menus
// of switch and particle layers, a double click for Layer Settings, and drag
// and drop into, out of and between groups.
#pragma once

#include "core/qe_point.h"
#include "core/qe_rect.h"
#include "core/qe_stopwatch.h"
#include "gui/qe_view.h"

class QE_Graphics;
class QE_Menu;
class QE_ScrollView;
class VanuDoc;
class VanuLayer;

// What the list dispatches besides the main window's messages.
enum {
	LAYER_LIST_OPEN_SETTINGS = 5004,
	LAYER_LIST_PARTICLES_TOGGLE = 5030,
	LAYER_LIST_FIRST_SWITCH_VALUE = 5100,
	LAYER_LIST_LAST_SWITCH_VALUE = 5299
};

class LayerList : public QE_View {
public:
	// The scroll view (not owned) is the one the list is put into.
	explicit LayerList(QE_ScrollView* scrollView);
	~LayerList() override;	// deletes the context menu

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void Draw() override;	// DrawRows

	// Not owned; null empties the list.
	void SetDocument(VanuDoc* doc);
	VanuDoc* Document() const { return fDoc; }
	void Redraw();		// DrawRows, then the scroll view to the screen
	void DrawRows();
	// The view sized to its rows plus one empty row, the drop area.
	void UpdateSize();
	// The layer's row in view coordinates; (-10, -10, -5, -5) when not shown.
	QE_Rect LayerRowRect(const VanuLayer* layer) const;
	// The layer whose row holds y (a y above the rows: the first row's), and
	// through where its indentation and top; null below the last row, where
	// is then (0, top of the last row).
	VanuLayer* LayerAt(int x, int y, QE_Point* where) const;

	int RowHeight() const { return fRowHeight; }
	int Margin() const { return fMargin; }
	int CountRows() const { return fRowCount; }
	int ContentWidth() const { return fContentWidth; }
	QE_Menu* ContextMenu() const { return fMenu; }
	bool IsDragging() const { return fDragging; }
	bool IsArmed() const { return fArmed; }
	VanuLayer* DraggedLayer() const { return fDragged; }
	QE_Point DragPoint() const { return fDragPoint; }

private:
	void DrawLayerRow(QE_Graphics& graphics, VanuLayer* layer, int x, int& y);
	void DrawVisibilityBox(QE_Graphics& graphics, VanuLayer* layer, int v);
	void DrawDropMark(QE_Graphics& graphics);
	void FillRowTranslucent(QE_Graphics& graphics, const VanuLayer* layer);
	void DrawInsertionLine(QE_Graphics& graphics, int s);
	void ClickEye(VanuLayer* layer, int modifiers);
	void MakeCurrent(VanuLayer* layer);
	void PopUpSwitchMenu(VanuLayer* layer, int x, int y);
	void PopUpParticleMenu(VanuLayer* layer, int x, int y);
	void Drop();
	void KeepCurrent(VanuLayer* layer, bool wasCurrent);
	void Detach(VanuLayer* layer);
	void RebuildIfParticles(VanuLayer* layer);

	VanuDoc* fDoc = nullptr;		// not owned
	int fRowCount = 0;
	int fRowHeight;
	int fIndent;
	int fMargin;
	int fContentWidth = 32;
	QE_ScrollView* fScrollView;		// not owned
	QE_Menu* fMenu;					// owned
	bool fDragging = false;
	bool fArmed = false;
	QE_Point fDragPoint;
	VanuLayer* fDragged = nullptr;	// not owned
	QE_Stopwatch fClickTimer;
};
