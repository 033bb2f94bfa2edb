// scripting/mouseevent.h: MouseEvent, the pointer record an editing view
// fills before each of a tool's mouse entry points and keeps for its life.
// It is the view's own record (app/vanu_app_seams.h), so that what a script
// writes through a member handle lands in the view's record, which the view
// overwrites at its next event.
#pragma once

#include "app/vanu_app_seams.h"

using MouseEvent = VanuMouseInput;
