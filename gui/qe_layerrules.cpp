#include "gui/qe_layerrules.h"

void
FollowAxis(int32_t& nearEdge, int32_t& farEdge, bool followNear, bool followFar, int delta)
{
	if (!followFar)
		return;
	if (!followNear)
		nearEdge += delta;
	farEdge += delta;
}

bool
IsClipboardLetter(int key)
{
	switch (key) {
		case 'a': case 'c': case 'v': case 'x':
		case 'A': case 'C': case 'V': case 'X':
			return true;
		default:
			return false;
	}
}
