/*
 * Turns a layer's masking mode into fill-mode bits. LayerFillMode settles whether masking applies
 * and whose mode counts, then MaskingFillMode maps that mode.
 */
#include "render/maskingfillmode.h"

#include "core/qe_graphics.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/vanulayer.h"
#include "render/xgraphics.h"

int
MaskingFillMode(int maskingMode, XGraphics* target)
{
	switch (maskingMode) {
		case MM_NOTMASKED:
			return FILL_PAINT;
		case MM_ADD_MASK:
			return FILL_THROUGH_MASK | FILL_MASK_SET;	// paints as well
		case MM_SUB_MASK:
			return FILL_THROUGH_MASK | FILL_MASK_CLEAR;
		case MM_ADD_MASK_INVIS:
			return FILL_MASK_SET;
		case MM_SUB_MASK_INVIS:
			return FILL_MASK_CLEAR;
		// The mask is wiped during this call, so asking again halfway through a drawing would lose
		// what was added since.
		case MM_CLEAR_ADD_MASK:
			if (target != nullptr)
				target->ClearMask();
			return FILL_THROUGH_MASK | FILL_MASK_SET;
		default:
			// Other modes paint where the mask lets them and leave the mask as it is.
			return FILL_THROUGH_MASK;
	}
}

int
LayerFillMode(const VanuLayer& layer, int qualityFlags, XGraphics* target)
{
	const int kQualityMasking = 0x40;
	if ((qualityFlags & kQualityMasking) == 0)
		return FILL_PAINT;
	int masking = layer.MaskingMode();
	const VanuLayer* parent = layer.Parent();
	if (parent != nullptr && parent->IsGroupType()
			&& static_cast<const GroupLayer*>(parent)->GetGroupMask() == GROUP_MASK_NONE)
		masking = parent->MaskingMode();
	return MaskingFillMode(masking, target);
}
