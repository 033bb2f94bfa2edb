// legacy/legacygrouplayer.h: the old layers that hold sub-layers: group (3),
// bone (4) with its skeleton, switch (5) with its data file and particle (6)
// with its settings. Their old bodies hold the sub-layers inline.
#pragma once

#include <memory>
#include <vector>

#include "core/qe_path.h"
#include "legacy/legacylayer.h"
#include "legacy/legacyskeleton.h"

class LegacyGroupLayer : public LegacyLayer {
public:
	static constexpr int kMaxLayers = 127;

	int LayerType() const override { return LEGACY_LT_GROUP; }
	void Write(QE_Stream& stream) override;
	int Duration() const override;
	// Takes ownership when it answers true; false when 127 are held already.
	virtual bool AddLayer(LegacyLayer* layer);
	int CountLayers() const { return int(fLayers.size()); }

protected:
	void BeginBody() override { fLayers.clear(); }
	bool ReadValue(QE_Stream& stream, const char* word) override;
	// "expanded" and the sub-layers, which every group kind reads.
	bool ReadCommonValue(QE_Stream& stream, const char* word, bool& known);
	// The masking and sorting keywords of groups and bone layers.
	bool ReadMaskValue(QE_Stream& stream, const char* word, bool& known);
	// The old mask flags as the current "group_mask" number; gives the first
	// sub-layer its masking mode.
	int ConvertMask();
	void WriteSubLayers(QE_Stream& stream);
	int SubLayersDuration() const;

	std::vector<std::unique_ptr<LegacyLayer>> fLayers;	// owned
	bool fExpanded = false;
	bool fMask = false;
	bool fInvisibleMask = false;
	bool fReversedMask = false;
	bool fDepthSort = false;
	bool fDistanceSort = false;
};

class LegacyBoneLayer : public LegacyGroupLayer {
public:
	int LayerType() const override { return LEGACY_LT_BONE; }
	void Write(QE_Stream& stream) override;
	int Duration() const override;
	const LegacySkeleton& Skeleton() const { return fSkeleton; }

protected:
	void BeginBody() override;
	bool ReadValue(QE_Stream& stream, const char* word) override;

private:
	LegacySkeleton fSkeleton;
};

class LegacySwitchLayer : public LegacyGroupLayer {
public:
	int LayerType() const override { return LEGACY_LT_SWITCH; }
	void Write(QE_Stream& stream) override;
	int Duration() const override;
	// The keys of the switch data file: a first line "VanuSwitch1", then lines
	// of a frame and a sub-layer name.
	void LoadSwitchData();

protected:
	void BeginBody() override;
	bool ReadValue(QE_Stream& stream, const char* word) override;

private:
	QE_Path fSwitchData;
	bool fInterpolation = false;
	LegacyAnimString fSwitchKeys;
};

class LegacyParticleLayer : public LegacyGroupLayer {
public:
	int LayerType() const override { return LEGACY_LT_PARTICLE; }
	void Write(QE_Stream& stream) override;
	int Duration() const override;

protected:
	void EndBody() override;
	bool ReadValue(QE_Stream& stream, const char* word) override;

private:
	int32_t fNumParticles = 100;
	int32_t fPreviewParticles = 20;
	int32_t fLifetime = 24;
	// Old files without a seed convert the same way every time.
	int32_t fSeed = 0;
	bool fOrientParticles = true;
	bool fFreeFloating = true;
	bool fEvenlySpaced = false;
	bool fRandomStartTime = false;
	float fSourceWidth = 0.1f;
	float fSourceHeight = 0.1f;
	float fSourceDepth = 0.0f;
	float fStartDirection = 1.570796f;
	float fStartSpread = 0.174533f;
	float fVelocity = 2.0f;
	float fVelocitySpread = 0.5f;
	float fAccelAngle = 4.712389f;
	float fAccelRate = 4.0f;
	bool fStartFull = true;
	LegacyAnimBool fActivation{true};
};
