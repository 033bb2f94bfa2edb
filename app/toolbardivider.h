// app/toolbardivider.h: ToolbarDivider, the strip behind the document view's
// tool options bar and bottom toolbar: a gradient with a two-line bevel along
// the edge that meets the editing area.
#pragma once

#include "gui/qe_view.h"

class ToolbarDivider : public QE_View {
public:
	// The bevel runs along the bottom edge (the tool options bar) or along the
	// top edge (the bottom toolbar).
	ToolbarDivider(bool edgeAtBottom, int followFlags);
	~ToolbarDivider() override = default;

	void Draw() override;	// the gradient, the bevel, then the children

	bool EdgeAtBottom() const { return fEdgeAtBottom; }

private:
	bool fEdgeAtBottom;
};
