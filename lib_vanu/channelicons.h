// lib_vanu/channelicons.h: the built-in 24 x 17 pictures of the timeline's
// channel rows, one per family of channel ids.
#pragma once

#include "core/qe_bitmapinfo.h"

// The 32-bit picture of a channel row; never null; the pixels live for the
// whole run and are only read.
const QE_BitmapInfo* ChannelIcon(int channelID);
