// lib_vanu/grouplayer_draw.cpp: the group layer's drawing in editing views,
// with the drawing modes it hands on to its sub-layers, and its render items
// with the group mask.
#include "lib_vanu/grouplayer.h"

#include <cstring>

#include "core/qe_bitmapops.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelaccess.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

static const int32_t kMaskingQuality = 0x40;

static bool
KeepsMode(int mode)
{
	return mode == DRAW_PLAIN || mode == DRAW_ONION || mode == DRAW_ONION_CURRENT;
}

bool
GroupLayer::PushGroupMask(QE_Graphics* g, const RenderSettings* settings)
{
	if ((DisplayQualityFlags(settings) & kMaskingQuality) == 0
		|| (fQualityFlags & kMaskingQuality) == 0)
		return false;
	if (fGroupMask != GROUP_MASK_SHOW_ALL && fGroupMask != GROUP_MASK_HIDE_ALL)
		return false;
	// Only a plane that was really pushed may be popped: a ninth nested mask is
	// ignored, and popping for it would take the enclosing group's plane.
	int before = g->MaskPlanes();
	g->PushMask(fGroupMask == GROUP_MASK_SHOW_ALL);
	return g->MaskPlanes() > before;
}

void
GroupLayer::DrawSubLayer(VanuLayer* sub, VanuDoc* doc, QE_Graphics* g, int& mode,
	VanuLayer* current, RenderSettings* settings)
{
	bool isCurrent = sub == current;
	if (isCurrent && !sub->IsGroupType() && !KeepsMode(mode))
		mode = DRAW_CURRENT;
	bool shown = sub->IsVisible();
	if (sub->IsRenderOnly() && mode != DRAW_PLAIN && mode != DRAW_SWF)
		shown = shown && isCurrent;
	if (sub->IsEditOnly() && (mode == DRAW_PLAIN || mode == DRAW_SWF))
		shown = false;
	if (shown && (sub->fVisibility.value || isCurrent))
		sub->Draw(doc, g, mode, current, settings);
	if (isCurrent && !KeepsMode(mode))
		mode = DRAW_ABOVE;
}

void
GroupLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	if (g == nullptr)
		return;
	int incoming = mode;
	if (mode == DRAW_ONION_CURRENT && current == this)
		mode = DRAW_ONION;	// onion skins of the current group show all of it
	bool masked = PushGroupMask(g, settings);
	RunLayerScript();
	g->Push();
	QE_Matrix transform;
	GetLayerTransform(fFrame, transform, doc);
	g->ApplyMatrix(transform);

	if (mode != DRAW_OVERLAY) {
		for (int i = 0; i < fDrawOrder.Count(); i++)
			DrawSubLayer(static_cast<VanuLayer*>(fDrawOrder.GetItem(i)), doc, g, mode, current,
				settings);
	} else if (current != this) {
		for (int i = 0; i < fLayers.Count(); i++) {
			VanuLayer* sub = static_cast<VanuLayer*>(fLayers.GetItem(i));
			if (sub == current || sub->IsGroupType())
				sub->Draw(doc, g, mode, current, settings);
		}
	} else if (ShouldDrawCurves()) {
		bool smoothing = g->GetSmoothing();
		g->SetSmoothing(true);
		g->SetRGBColor(VanuPreferences().fColInac);
		if (LayerRenderer* renderer = GetLayerRenderer())
			renderer->DrawOrigin(g, fOrigin.x, fOrigin.y);
		g->SetSmoothing(smoothing);
	}

	g->Pop();
	if (masked)
		g->PopMask();
	if (mode == DRAW_ONION)
		mode = incoming;
}

void
GroupLayer::RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
	QE_BitmapInfo* aux, int item, RenderSettings* settings)
{
	if (g == nullptr || target == nullptr || settings == nullptr || RenderFailed(settings))
		return;
	QE_PixelBuffer& mask = MaskBuffer(settings);
	if (fGroupMask != GROUP_MASK_NONE && item == 0) {
		if (mask.Allocate(target->fWidth, target->fHeight, 8) != QE_OK) {
			NoteRenderFailure(settings, "group mask", target->fWidth, target->fHeight);
			return;
		}
		int fill = fGroupMask == GROUP_MASK_SHOW_ALL ? 255 : 0;
		for (int y = 0; y < target->fHeight; y++)
			std::memset(mask.PixelAddress(0, y), fill, size_t(target->fWidth));
	}
	if (item < 0 || item >= fDrawOrder.Count())
		return;
	VanuLayer* sub = static_cast<VanuLayer*>(fDrawOrder.GetItem(item));
	if (!sub->ShowsInRenders())
		return;
	RenderSubLayer(sub, doc, g, target, aux, settings, fGroupMask != GROUP_MASK_NONE);
}

void
GroupLayer::StepAsRendered(VanuDoc* doc, const RenderSettings& settings)
{
	for (int i = 0; i < fDrawOrder.Count(); i++) {
		VanuLayer* sub = static_cast<VanuLayer*>(fDrawOrder.GetItem(i));
		if (sub->ShowsInRenders())
			sub->StepAsRendered(doc, settings);
	}
}

// In a render job the mask is the one of the depth the sub-layers are drawn
// at, shared by the groups drawn there one after the other; elsewhere the
// group's own.
QE_PixelBuffer&
GroupLayer::MaskBuffer(RenderSettings* settings)
{
	if (settings != nullptr && settings->fLayerBuffers != nullptr)
		return *settings->fLayerBuffers->NextMask();
	return fMaskBuffer;
}

// The part of the layer buffer that lies over the mask: all of it when both
// have one size, else its centred part of the mask's size.
static void
MaskOffset(const QE_BitmapInfo& buffer, const QE_BitmapInfo& mask, int& ox, int& oy)
{
	bool sameSize = buffer.fWidth == mask.fWidth && buffer.fHeight == mask.fHeight;
	ox = sameSize ? 0 : (buffer.fWidth - mask.fWidth) / 2;
	oy = sameSize ? 0 : (buffer.fHeight - mask.fHeight) / 2;
}

// RenderItem step 7b: the sub-layer's masking mode either takes the mask away
// from its alpha or adds its alpha to the mask (or subtracts it).
static void
ApplyGroupMask(const QE_BitmapInfo& buffer, const QE_BitmapInfo& mask, int mode)
{
	if (mode == MM_NOTMASKED)
		return;
	if (mode == MM_CLEAR_ADD_MASK) {
		for (int y = 0; y < mask.fHeight; y++)
			std::memset(RowAddress(mask, y), 0, size_t(mask.fWidth));
	}
	int ox = 0;
	int oy = 0;
	MaskOffset(buffer, mask, ox, oy);
	for (int y = 0; y < mask.fHeight; y++) {
		int by = y + oy;
		if (by < 0 || by >= buffer.fHeight)
			continue;
		uint8_t* maskRow = RowAddress(mask, y);
		uint8_t* row = RowAddress(buffer, by);
		for (int x = 0; x < mask.fWidth; x++) {
			int bx = x + ox;
			if (bx < 0 || bx >= buffer.fWidth)
				continue;
			uint8_t* pixel = row + 4 * bx;
			uint32_t word = LoadPixel32(pixel);
			int a = int(word >> 24);
			int k = maskRow[x];
			switch (mode) {
				case MM_MASKED:
					if (k != 255) {
						// round (k/255 × a/255 × 255), the product at most 255
						int masked = (k * a + 127) / 255;
						StorePixel32(pixel, (word & 0x00FFFFFFu) | uint32_t(masked) << 24);
					}
					break;
				case MM_ADD_MASK:
				case MM_ADD_MASK_INVIS:
				case MM_CLEAR_ADD_MASK:
					maskRow[x] = uint8_t(k + a > 255 ? 255 : k + a);
					break;
				case MM_SUB_MASK:
				case MM_SUB_MASK_INVIS:
					maskRow[x] = uint8_t(k - a < 0 ? 0 : k - a);
					break;
				default:
					break;
			}
		}
	}
}

void
GroupLayer::RenderSubLayer(VanuLayer* sub, VanuDoc* doc, QE_Graphics* g,
	QE_BitmapInfo* target, QE_BitmapInfo* aux, RenderSettings* settings, bool masked)
{
	// The mask is that of this group's depth: taken before entering the next.
	QE_PixelBuffer& mask = MaskBuffer(settings);
	LayerBufferScope scope(settings);
	QE_PixelBuffer& offscreen = scope.Buffer();
	bool own = sub->BeginRender(doc, g, target, aux, &offscreen, settings);
	if (RenderFailed(settings))
		return;
	if (!own && masked) {
		if (offscreen.Allocate(target->fWidth, target->fHeight, 32) != QE_OK) {
			NoteRenderFailure(settings, "layer buffer", target->fWidth, target->fHeight);
			return;
		}
		FillBitmap(offscreen.Bitmap(), rgb_color{0, 0, 0, 0});
	}
	QE_BitmapInfo* drawTarget = offscreen.IsValid() ? offscreen.Bitmap() : target;

	g->Push();
	QE_Matrix transform;
	GetLayerTransform(fFrame, transform, doc);
	g->ApplyMatrix(transform);
	// The drawing context over the output draws only what goes straight into it.
	QE_Graphics* context = settings->fGraphics;
	bool withheld = own || masked;
	if (withheld) {
		settings->fGraphics = nullptr;
	} else if (context != nullptr) {
		context->Push();
		context->ApplyMatrix(transform);
	}
	int count = sub->CountRenderItems();
	for (int i = 0; i < count; i++)
		sub->RenderItem(doc, g, drawTarget, aux, i, settings);
	if (withheld)
		settings->fGraphics = context;
	else if (context != nullptr)
		context->Pop();

	if (offscreen.IsValid() && !RenderFailed(settings)) {
		QE_BitmapInfo* buffer = offscreen.Bitmap();
		if (own)
			sub->EndRender(doc, g, target, &offscreen, aux, settings);
		else
			UnpremultiplyBitmap(buffer);
		int mode = sub->MaskingMode();
		if (masked && mask.IsValid()) {
			ApplyGroupMask(*buffer, *mask.Bitmap(), mode);
			if (mode == MM_ADD_MASK_INVIS || mode == MM_SUB_MASK_INVIS) {
				g->Pop();
				return;	// the layer only shapes the mask
			}
		}
		bool sameSize = buffer->fWidth == target->fWidth && buffer->fHeight == target->fHeight;
		int at = sameSize ? 0 : -settings->fMargin;
		CompositeBlended(buffer, target, at, at, sub->BlendingMode(), true);
	}
	g->Pop();
}
