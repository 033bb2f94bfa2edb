// gui/qe_layerrules.h: the rules a window applies to its layers and a layer to
// its root views alike: how an edge follows the parent's resize, and which
// Ctrl or Alt keys are clipboard shortcuts that a text field keeps.
#pragma once

#include <cstdint>

// One axis of the follow rule: with both edges the extent stretches by delta,
// with only the far (right or bottom) edge it moves by delta, else it stays.
void FollowAxis(int32_t& nearEdge, int32_t& farEdge, bool followNear, bool followFar,
	int delta);

// a, c, v and x in either case: select all, copy, paste and cut.
bool IsClipboardLetter(int key);
