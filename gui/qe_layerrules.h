// gui/qe_layerrules.h: the rules a window applies to its layers and a layer to
// its root views alike: how an edge follows the parent's resize, and which
// Ctrl or Alt keys a focused text field keeps.
#pragma once

#include <cstdint>

// One axis of the follow rule: with both edges the extent stretches by delta,
// with only the far (right or bottom) edge it moves by delta, else it stays.
void FollowAxis(int32_t& nearEdge, int32_t& farEdge, bool followNear, bool followFar,
	int delta);

// Ctrl or Alt with a, c, v, x or z in either case: select all, copy, paste,
// cut and undo belong to a focused text field, which takes or ignores them;
// passed on they would be the document's commands (Undo, Paste, ...) while the
// caret shows in the field. The modifier bits are those of qe_keys.h.
bool IsFieldShortcut(int key, int modifiers);
