// gui/qe_layoutview.h: QE_LayoutView, a view that stacks its children in a
// row or a column with fixed spacing and margins, lines them up across the
// axis by each child's alignment and indent, and computes its own preferred
// size from them. Nested rows and columns are opened and closed like
// brackets while adding (PushH, PushV, Pop), so a dialog is one flat
// sequence of calls. QE_PaddingView is the fixed-size spacer.
#pragma once

#include "gui/qe_view.h"

enum { LAYOUT_MAX_NESTED = 16 };

class QE_LayoutView : public QE_View {
public:
	QE_LayoutView(int vertical, int spacing, int marginX, int marginY, int followFlags);

	QE_Point PreferredSize() override;
	void Layout() override;		// LayoutChildren(false), then the preferred size
	void Arrange() override;	// LayoutChildren(true)

	// Adds to the innermost open nested layout (this one when none is open);
	// the indent adds this layout's and that layout's current indents.
	// Takes ownership.
	void AddChild(QE_View* view, int alignment, int indent);
	using QE_View::AddChild;
	void AddPadding(int size);	// size x 1 in a row, 1 x size in a column
	void Indent(int n) { fCurrentIndent += n; }
	void Unindent(int n) { fCurrentIndent -= n; }
	void PushH(int alignment, int spacing, int marginX, int marginY, int followFlags);
	void PushV(int alignment, int spacing, int marginX, int marginY, int followFlags);
	// Margins 0 and follow flags 3; a negative spacing takes this layout's.
	void PushH2(int alignment, int spacing);
	void PushV2(int alignment, int spacing);
	void Pop();		// nothing with none open
	// The pass both layout passes share: measuring (false) or placing (true).
	void LayoutChildren(bool place);

	bool IsVertical() const { return fVertical != 0; }
	int Spacing() const { return fSpacing; }
	int CurrentIndent() const { return fCurrentIndent; }

private:
	QE_LayoutView* Innermost();
	void Push(int vertical, int alignment, int spacing, int marginX, int marginY,
		int followFlags);

	int fVertical;		// 0: a row along x; 1: a column along y
	int fSpacing;
	int fCurrentIndent = 0;
	int fMarginX;
	int fMarginY;
	int fOpenDepth = -1;	// the innermost open nested layout; -1 when none
	int fIgnoredPushes = 0;	// pushes past the deepest nesting, each still to be popped
	QE_LayoutView* fNested[LAYOUT_MAX_NESTED] = {};	// not owned: children in the tree
};

class QE_PaddingView : public QE_View {
public:
	QE_PaddingView(int width, int height, int followFlags);
	QE_Point PreferredSize() override { return fSize; }

private:
	QE_Point fSize;
};
