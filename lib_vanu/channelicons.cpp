/*
 * Chooses a small picture for a timeline channel from its id. The first request builds one shared
 * set, in which shape tests around the centre decide each pixel of each kind; after that a request
 * only maps the id to a kind and returns that kind's descriptor.
 */
#include "lib_vanu/channelicons.h"

#include <cstdint>
#include <cstdlib>

static const int kIconWidth = 24;
static const int kIconHeight = 17;

enum { kTransformIcon, kSwitchIcon, kEffectIcon, kCameraIcon, kOtherIcon, kIconCount };

// 0xAARRGGBB pictures with transparent surroundings, drawn once.
struct ChannelIconSet {
	ChannelIconSet();

	uint32_t fPixels[kIconCount][kIconHeight][kIconWidth] = {};
	QE_BitmapInfo fInfo[kIconCount];
};

ChannelIconSet::ChannelIconSet()
{
	for (int kind = 0; kind < kIconCount; kind++) {
		for (int y = 0; y < kIconHeight; y++) {
			for (int x = 0; x < kIconWidth; x++) {
				int dx = x - kIconWidth / 2;
				int dy = y - kIconHeight / 2;
				bool on = false;
				switch (kind) {
					case kTransformIcon:	// a cross of arrows
						on = (std::abs(dy) <= 0 && std::abs(dx) <= 7)
							|| (std::abs(dx) <= 0 && std::abs(dy) <= 6);
						break;
					case kSwitchIcon:		// a ring
						// The radius runs from 4 to 6: an offset of (5, 0) gives 25 and is drawn,
						// (3, 0) gives 9 and stays clear.
						on = dx * dx + dy * dy <= 36 && dx * dx + dy * dy >= 16;
						break;
					case kEffectIcon:		// a square
						on = std::abs(dx) <= 5 && std::abs(dy) <= 5;
						break;
					case kCameraIcon:		// a box with a lens
						on = (std::abs(dx) <= 7 && std::abs(dy) <= 4)
							&& !(dx * dx + dy * dy <= 4);
						break;
					default:				// a dot
						on = dx * dx + dy * dy <= 9;
						break;
				}
				fPixels[kind][y][x] = on ? 0xFF404040u : 0x00000000u;
			}
		}
		QE_BitmapInfo& info = fInfo[kind];
		// Points into this object's own array, so a copied set would still refer to the original's
		// pixels.
		info.fData = reinterpret_cast<uint8_t*>(&fPixels[kind][0][0]);
		info.fWidth = kIconWidth;
		info.fHeight = kIconHeight;
		info.fDepth = 32;
		info.fBytesPerPixel = 4;
		info.fRowBytes = kIconWidth * 4;
	}
}

static int
IconKind(int id)
{
	if (id >= 10000 && id <= 10007)
		return kTransformIcon;
	if (id == 10008 || id == 10011 || id == 10012 || id == 10013)
		return kSwitchIcon;
	if (id == 10009 || id == 10010)
		return kEffectIcon;
	if (id >= 10060 && id <= 10063)
		return kCameraIcon;
	// Ids without a family of their own, such as the bone rows from 10030, get the dot, so the
	// index stays in range.
	return kOtherIcon;
}

const QE_BitmapInfo*
ChannelIcon(int channelID)
{
	static const ChannelIconSet sIcons;	// built on first use; thread-safe initialisation
	return &sIcons.fInfo[IconKind(channelID)];
}
