// lib_vanu/switchlayer.h: SwitchLayer, a bone layer that shows one of its sub-
// layers at a time: the one a text channel names at the frame. Its keys can
// come from a switch data file ("VanuSwitch1", then lines of a frame number
// and a sub-layer name). With interpolation on, the points of the shown vector
// sub-layer move toward those of the next one named. Its own channel row (id
// 10040) comes before the bone layer's rows.
#pragma once

#include "core/qe_path.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/bonelayer.h"

class SwitchLayer : public BoneLayer {
public:
	SwitchLayer();	// one key at frame 0 naming no sub-layer
	~SwitchLayer() override = default;

	int LayerType() const override { return LT_SWITCH; }
	// The bone layer's frame update, then the blend of the shown vector
	// sub-layer's points toward the next one's when interpolation is on.
	void SetCurFrame(int frame) override;
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountRenderItems() override { return 1; }
	// The switched sub-layer whatever the item; the one being edited does not count.
	void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
		QE_BitmapInfo* aux, int item, RenderSettings* settings) override;
	// Passed on to the sub-layer RenderItem draws, alone.
	void StepAsRendered(VanuDoc* doc, const RenderSettings& settings) override;
	int CountChannels() override { return 1 + BoneLayer::CountChannels(); }
	void GetChannelInfo(int row, ChannelInfo& info) override;
	AnimChannel* Channel(int row, int subChannel, VanuDoc* doc) override;
	bool InterpolatesSubLayers() const override { return fSwitchInterpolation; }

	// The name of the sub-layer shown at the frame; owned by the channel,
	// valid until it is next changed or evaluated.
	const char* GetValue(int frame) { return fSwitchValues.GetValue(frame); }
	void SetValue(int frame, const char* name);	// keys it, then sets the layer's frame again
	// The keys naming a sub-layer's old name name its new one, unless another
	// sub-layer still has the old name.
	void SubLayerRenamed(const QE_String& oldName, const VanuLayer* layer);
	AnimString& SwitchValues() { return fSwitchValues; }
	bool InterpMode() const { return fSwitchInterpolation; }
	void SetInterpMode(bool on) { fSwitchInterpolation = on; }
	const QE_Path& SourceFile() const { return fSwitchDataPath; }
	void SetSourceFile(const char* path);	// stores it, then LoadSwitchData
	// Replaces every key but the one at frame 0 by the keys of the switch data
	// file, when one is named. A file that cannot be opened or does not start
	// with "VanuSwitch1" leaves the keys cleared.
	void LoadSwitchData();

	// The sub-layer shown: in an editing view (current not null) the one that
	// is or holds the current layer comes first; then the first named by the
	// switch value, else the last. Null without sub-layers; still owned here.
	VanuLayer* ShownLayer(const VanuLayer* current);

	QE_Path fSwitchDataPath;
	bool fSwitchInterpolation = false;
	AnimString fSwitchValues;

protected:
	// The block is a bone layer's without the group mask and sorting keywords,
	// with the switch keywords; "switch_data" loads the named file at once.
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;

private:
	void BlendSubLayers(int frame);
	VanuLayer* LastVectorLayerNamed(const QE_String& name) const;
};
