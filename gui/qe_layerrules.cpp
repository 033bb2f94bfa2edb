/*
 * Shifts a pair of edges in place and classifies key presses, keeping no state.
 */
#include "gui/qe_layerrules.h"

#include "gui/qe_keys.h"

void
FollowAxis(int32_t& nearEdge, int32_t& farEdge, bool followNear, bool followFar, int delta)
{
	if (!followFar)
		return;
	// With delta 10, edges 5 and 20 become 15 and 30, or 5 and 30 when both follow.
	if (!followNear)
		nearEdge += delta;
	farEdge += delta;
}

bool
IsFieldShortcut(int key, int modifiers)
{
	if ((modifiers & (MOD_CTRL | MOD_ALT)) == 0)
		return false;
	switch (key) {
		case 'a': case 'c': case 'v': case 'x': case 'z':
		case 'A': case 'C': case 'V': case 'X': case 'Z':
			return true;
		default:
			return false;
	}
}
