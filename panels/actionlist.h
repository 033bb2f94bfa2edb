// panels/actionlist.h: ActionList, the list of the Actions window: the
// mainline row ("--- Mainline ---") and then the current layer's actions in
// order, the played one in bold with its mark. A click selects a row, a quick
// second click on it makes it the played action, a right click also asks for
// the window's context menu; the wheel scrolls two rows a notch.
#pragma once

#include "core/qe_ptrarray.h"
#include "core/qe_stopwatch.h"
#include "core/qe_string.h"
#include "gui/widgets/qe_basewidget.h"

class QE_Font;
class QE_ScrollBar;
class VanuDoc;

// What the list dispatches up to the Actions window.
enum {
	ACTION_LIST_MAKE_ACTIVE = 5205,
	ACTION_LIST_SELECTED = 5206,
	ACTION_LIST_CONTEXT_MENU = 5207
};

class ActionList : public QE_BaseWidget {
public:
	ActionList();
	~ActionList() override;	// deletes the row texts

	void MessageReceived(const QE_Message& message) override;
	void SetSize(int width, int height) override;	// through ResizeTo
	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override;
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	// Not owned; null empties the list. Rebuilds.
	void SetDocument(VanuDoc* doc);
	// The rows of the current layer, the played one selected.
	void Rebuild();
	void AddItem(const char* text, bool redraw);	// a copy, at the end
	void Select(int index);		// limited to the rows, scrolled into view
	bool SelectByName(const char* text);	// the first row with that text
	const char* SelectedName() const;		// null when none is selected
	int Selected() const { return fSelected; }
	int CountRows() const { return fRows.Count(); }
	const char* RowText(int index) const;	// null outside the rows

	int LineHeight() const;
	int ScrollOffset() const { return fScrollOffset; }
	bool IsArmed() const { return fArmed; }
	QE_ScrollBar* ScrollBar() const { return fScrollBar; }
	// The last column of a row's text, and the rectangle the texts are clipped to.
	int TextRight(int index) const;
	QE_Rect TextClip() const;
	// The width at which the played row shows that text whole.
	static int WidthShowingPlayed(const char* text);
	static QE_String MainlineText();	// the first row's, from the string table

private:
	void RemoveAll();
	int MaxScrollOffset() const;
	void ScrollTo(int offset);	// limited, and given to the bar
	QE_Rect ListArea() const;	// the bounds less the scroll bar
	bool IsActiveRow(int index) const;
	QE_Font* RowFont(int index) const;	// null when the font is missing
	int TextLeft(int index) const;

	QE_PtrArray fRows;			// QE_String*, owned: see ~ActionList
	VanuDoc* fDoc = nullptr;	// not owned
	int fScrollOffset = 0;
	int fSelected = -1;
	bool fArmed = false;
	QE_Stopwatch fClickTimer;
	QE_ScrollBar* fScrollBar;	// owned through the child list
};
