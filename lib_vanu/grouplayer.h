// lib_vanu/grouplayer.h: GroupLayer, the layer that holds sub-layers, and the
// base of the other group kinds (bone, switch, particle). It owns its sub-layers
// in file order beside a drawing-order list that depth sorting reorders, and
// can mask its sub-layers against each other with a group mask while rendering.
#pragma once

#include <cstdint>

#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "lib_vanu/vanulayer.h"

class QE_Stream;

enum {
	GROUP_MASK_NONE = 0,
	GROUP_MASK_SHOW_ALL = 1,	// the mask starts fully open
	GROUP_MASK_HIDE_ALL = 2		// the mask starts closed
};

class GroupLayer : public VanuLayer {
public:
	GroupLayer() = default;
	~GroupLayer() override;	// deletes every sub-layer, last first

	int LayerType() const override { return LT_GROUP; }
	// Deletes the sub-layers first; "layer_type" adopts a sub-layer read in
	// file order. A sub-layer that fails to read is deleted and fails the group,
	// with the sub-layer's message left in the stream.
	bool Read(QE_Stream& stream) override;
	void SetDocument(VanuDoc* doc) override;	// also on every sub-layer
	// Base channels, the layer script, then every sub-layer in file order.
	void SetCurFrame(int frame) override;
	// Also when a sub-layer keeps state, or when the group sorts its sub-layers
	// by depth: layers at one depth keep the order the frames before left.
	bool KeepsStateBetweenFrames() const override;
	// Passed on to the sub-layers that RenderItem draws, in drawing order.
	void StepAsRendered(VanuDoc* doc, const RenderSettings& settings) override;
	bool ContainsLayer(const VanuLayer* layer) const override;	// any depth
	void KeepState(KeptState& state) override;
	bool TakeStateBack(KeptState& state) override;
	// Draws the sub-layers in drawing order; the drawing mode may change for
	// those drawn after the current layer, and the change reaches the caller.
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountRenderItems() override { return fLayers.Count(); }	// item i: LayerByDepth (i)
	void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
		QE_BitmapInfo* aux, int item, RenderSettings* settings) override;
	int AnimDuration() override;	// also every sub-layer's

	// The only ways in and out of the sub-layer list. AddLayer appends and
	// sets the layer to this layer's frame; InsertLayer puts the layer before
	// or after the reference (an absent reference: first when after, else
	// last) and does not set its frame. Both take ownership (AddLayer answers
	// true); RemoveLayer hands it back to the caller and forgets the document's
	// undo steps of the layer.
	virtual bool AddLayer(VanuLayer* layer);
	virtual void RemoveLayer(VanuLayer* layer);
	virtual void InsertLayer(VanuLayer* layer, VanuLayer* reference, bool after);

	int CountLayers() const { return fLayers.Count(); }
	// Still owned here; out of range they report to the script console and
	// answer null.
	VanuLayer* Layer(int index) const;			// file order
	VanuLayer* LayerByDepth(int index) const;	// drawing order
	// The first sub-layer in file order named exactly so; sub-groups are not searched.
	VanuLayer* LayerByName(const char* name) const;
	int LayerID(const VanuLayer* layer) const;	// index in file order, -1 when absent

	bool IsExpanded() const { return fExpanded; }
	void Expand(bool on) { fExpanded = on; }
	int32_t GetGroupMask() const { return fGroupMask; }
	void SetGroupMask(int32_t mode) { fGroupMask = mode; }	// not validated
	bool DoesDepthSort() const { return fDepthSort; }
	void SetDepthSort(bool on);			// then FullDepthSort (null)
	bool DoesDistanceSort() const { return fDistanceSort; }
	void SetDistanceSort(bool on) { fDistanceSort = on; }	// takes effect at the next sort

	// A document given is kept for the calls without one (null: the one kept,
	// which may be null: the default camera). FullDepthSort starts from file
	// order; DepthSort re-sorts the drawing order when depth sorting is on and
	// sorts the sub-groups (group and bone layers) in any case.
	void FullDepthSort(VanuDoc* doc);
	void DepthSort(VanuDoc* doc);

	int CountSubLayers() const override { return fLayers.Count(); }
	VanuLayer* SubLayerAt(int index) const override;	// null outside, silently

	// The group's own keywords: "expanded", "group_mask", "depth_sort",
	// "distance_sort" and "layer_type".
	static bool IsGroupKeyword(const char* keyword);

protected:
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;

	// Pieces for the group kinds' own blocks. ReadGroupValue reads the value
	// of a group keyword; its read errors name sourceFile. ReadSubLayer reads
	// the type and block after "layer_type" and adopts the layer.
	// DeleteSubLayers deletes every sub-layer, last first, and empties both
	// lists. WriteGroupFlags writes the "expanded" to "distance_sort" lines;
	// WriteSubLayers a blank line, "### sub-layers" and every sub-layer.
	bool ReadGroupValue(QE_Stream& stream, const char* keyword, const char* sourceFile);
	bool ReadSubLayer(QE_Stream& stream, const char* sourceFile);
	void DeleteSubLayers();
	void WriteGroupFlags(QE_Stream& stream);
	void WriteSubLayers(QE_Stream& stream);
	// One sub-layer rendered as one item into target (RenderItem steps 3 to
	// 8), under this layer's own transform; with masked the group mask is
	// applied and updated. The switch and particle kinds reuse it.
	void RenderSubLayer(VanuLayer* sub, VanuDoc* doc, QE_Graphics* g,
		QE_BitmapInfo* target, QE_BitmapInfo* aux, RenderSettings* settings, bool masked);
	// The group's rules for drawing one sub-layer in modes other than 2
	// (Draw step 4): the mode changes at the current layer, render-only,
	// edit-only and the visibility channel.
	static void DrawSubLayer(VanuLayer* sub, VanuDoc* doc, QE_Graphics* g, int& mode,
		VanuLayer* current, RenderSettings* settings);

private:
	void SortDrawOrder(const QE_Matrix& full);
	void AdoptReadLayer(VanuLayer* layer);

protected:
	// Pushes the group mask's plane when the display and this layer both mask
	// and the group has a mask; true when a plane was pushed (false when all
	// planes are in use).
	bool PushGroupMask(QE_Graphics* g, const RenderSettings* settings);
	// The 8-bit group mask used while rendering: in a render job the one of
	// the depth the sub-layers are drawn at, else fMaskBuffer.
	QE_PixelBuffer& MaskBuffer(RenderSettings* settings);

	QE_PtrArray fLayers;			// VanuLayer*, owned: see ~GroupLayer; file order
	bool fExpanded = false;			// the Layers window shows the sub-layers
	int32_t fGroupMask = GROUP_MASK_NONE;
	bool fDepthSort = false;
	bool fDistanceSort = false;		// distance from the eye instead of depth
	QE_PtrArray fDrawOrder;			// VanuLayer*, not owned; the members of fLayers
	VanuDoc* fSortDoc = nullptr;	// not owned; the document of the last sort
	QE_PixelBuffer fMaskBuffer;		// 8 bits, one byte per target pixel, while rendering
									// outside a render job
};
