// gui/widgets/qe_textlist.h: QE_TextList, a single-selection list of text lines
// with its own vertical scroll bar. It owns copies of its labels, inserts at
// the end or in byte order, scrolls by pixels, and sends its message up the
// view chain when the user picks an item with the mouse or the arrow keys.
// None of the program's setters sends it.
#pragma once

#include "core/qe_ptrarray.h"
#include "core/qe_rect.h"
#include "gui/widgets/qe_basewidget.h"

class QE_ScrollBar;

class QE_TextList : public QE_BaseWidget {
public:
	// Empty, nothing selected, the view's default size; the bar runs down the
	// right edge and stays disabled until the rows overflow.
	QE_TextList(int message, int followFlags);
	~QE_TextList() override;	// deletes the labels

	// The bar's message scrolls the rows and is not passed on.
	void MessageReceived(const QE_Message& message) override;
	// As ResizeTo, so that a layout pass that sizes the list moves its bar.
	void SetSize(int width, int height) override;
	// The bar follows; its steps follow the new height, its range does not.
	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override;
	void Layout() override;		// the owner sizes the list
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	// Two lines a wheel event; nothing is sent.
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	void KeyDown(int key, int modifiers) override;	// Up and Down move the selection
	bool AcceptsFocus() override;
	void DrawContent(QE_Graphics& graphics) override;

	int CountItems() const { return fItems.Count(); }
	// Valid until the item changes or goes; null outside 0..count - 1.
	const char* GetItem(int index) const;
	void AddItem(const char* label);	// a copy, at the end
	// A copy, before the first item it sorts before by unsigned bytes; equal
	// labels go after the existing ones. The selected index stays as it was.
	void AddItemAlphabetically(const char* label);
	void RemoveItem(int index);			// nothing outside 0..count - 1
	// Clamped to the items (-1 when there are none); scrolls the item into view.
	void SetSelItem(int index);
	// The first item of that label (case-sensitive); false, changing nothing,
	// when there is none.
	bool SetSelItem(const char* label);
	int SelItem() const { return fSelection; }
	const char* SelItemLabel() const;	// null when nothing is selected
	void SetItemLabel(int index, const char* label);	// nothing outside the items

	int Message() const { return fMessage; }
	int ScrollOffset() const { return fScrollOffset; }	// pixels the rows are shifted up
	QE_ScrollBar* ScrollBar() const { return fScrollBar; }
	int LineHeight() const;
	QE_Rect TextArea() const;	// the bounds less the bar, inset by 4
	int MaxScrollOffset() const;

private:
	void ItemsAdded();		// the bar's range and the first selection
	void ScrollTo(int offset);	// clamped, and given to the bar

	int fMessage;
	int fScrollOffset = 0;
	int fSelection = -1;
	QE_PtrArray fItems;			// QE_String*, owned: see ~QE_TextList
	QE_ScrollBar* fScrollBar;	// owned through the child list
};
