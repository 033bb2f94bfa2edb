// render/swflayerclip.h: what the SWF output of vector and image layers
// shares: the clip a flat layer keeps (SwfLayerClip, the layer's
// SwfClipCache), the listing of display items in the drawing target, and the
// limit of the coordinates given to the SWF writer.
#pragma once

#include <memory>

#include "lib_vanu/swfclipcache.h"
#include "platform/swf/swf.h"

class XGraphics;

class SwfLayerClip : public SwfClipCache {
public:
	explicit SwfLayerClip(SWFMovieClip clip) : fClip(clip) {}	// takes ownership
	~SwfLayerClip() override { destroySWFMovieClip(fClip); }
	SwfLayerClip(const SwfLayerClip&) = delete;
	SwfLayerClip& operator=(const SwfLayerClip&) = delete;

	SWFMovieClip Clip() const { return fClip; }

private:
	SWFMovieClip fClip;	// owned
};

// The layer's clip when it is defined in the target's movie, else null. A
// clip of another movie (an earlier export) is let go, so that the caller
// builds and defines it again in this one.
SwfLayerClip* ClipForMovie(std::unique_ptr<SwfClipCache>& cache, SWFMovie movie);
// Appends the item to the target's display items and counts it; a null item
// (the movie's depths or ids used up) is left out.
void ListSWFItem(XGraphics& target, SWFDisplayItem item);
// The value held to -1638..1638 pixels.
float ClampSWFCoordinate(float value);
