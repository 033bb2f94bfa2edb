/*
 * Ties a layer's cached SWF clip to one movie, lists display items in the drawing target and
 * bounds coordinates.
 */
#include "render/swflayerclip.h"

#include <memory>

#include "render/xgraphics.h"

static const float kCoordinateLimit = 1638.0f;

SwfLayerClip*
ClipForMovie(std::unique_ptr<SwfClipCache>& cache, SWFMovie movie)
{
	// The cast is unchecked: the cache must hold a SwfLayerClip or nothing.
	SwfLayerClip* clip = static_cast<SwfLayerClip*>(cache.get());
	if (clip == nullptr)
		return nullptr;
	if (SWFMovieClip_isDefinedIn(clip->Clip(), movie))
		return clip;
	cache.reset();
	return nullptr;
}

void
ListSWFItem(XGraphics& target, SWFDisplayItem item)
{
	if (item == nullptr)
		return;
	target.SWFDisplayItems()->Add(item);
	target.SetSWFItemCount(target.SWFItemCount() + 1);
}

float
ClampSWFCoordinate(float value)
{
	// NaN would pass both limit tests below, so it becomes 0 here.
	if (!(value == value))
		return 0.0f;
	if (value > kCoordinateLimit)
		return kCoordinateLimit;
	if (value < -kCoordinateLimit)
		return -kCoordinateLimit;
	return value;
}
