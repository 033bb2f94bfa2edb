// lib_vanu/meshlayer.h: MeshLayer, the vector layer: an M_Mesh of points,
// curves, shapes and point groups that follows bones and its channels at every
// frame, with the noise, texture and gap-filling settings the renderer uses.
// Its ten own channel rows (ids 10020 to 10029) come before the base rows.
#pragma once

#include <cstdint>
#include <memory>

#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/regularfile.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/swfclipcache.h"
#include "lib_vanu/vanulayer.h"

class M_Point;

class MeshLayer : public VanuLayer {
public:
	static constexpr int kOwnRows = 10;
	static constexpr int32_t kMaxExtraLines = 8;	// the most the layer settings offer

	MeshLayer();
	~MeshLayer() override = default;

	int LayerType() const override { return LT_VECTOR; }
	// Resets the layer's own data (mesh, textures, actions, flatness cache)
	// before the reading loop; an older block takes the application's gap filling.
	bool Read(QE_Stream& stream) override;
	void SetCurFrame(int frame) override;
	void DeleteParentBone(int deletedBone) override;
	// Both draw through the installed layer renderer; without one, nothing.
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountRenderItems() override { return fMesh.GetNumShapes(); }	// item i: shape i
	void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target, QE_BitmapInfo* aux,
		int item, RenderSettings* settings) override;
	bool IsFlat() override;
	int CountChannels() override { return kOwnRows + kBaseRows; }
	void GetChannelInfo(int row, ChannelInfo& info) override;
	AnimChannel* Channel(int row, int subChannel, VanuDoc* doc) override;
	void RowChannels(int row, int count, VanuDoc* doc, QE_PtrArray& channels) override;

	M_Mesh& Mesh() { return fMesh; }

	M_Mesh fMesh;
	int32_t fFillMode = 4;			// kept by the drawing code; not stored in files
	int32_t fFlatCache = -1;		// IsFlat: -1 not computed, 0 false, 1 true
	bool fNoisyShapes = false;
	bool fNoisyLines = false;
	bool fAnimatedNoise = false;
	float fNoiseAmp = 1.0f / 30.0f;		// fraction of the frame height
	float fNoiseScale = 2.0f / 15.0f;	// fraction of the frame height
	int32_t fExtraLines = 0;		// extra noisy copies of each outline, 0..kMaxExtraLines
	bool fGapFilling = false;
	QE_Path fFillTexturePath;
	QE_PixelBuffer fFillTexture;	// loaded by the renderer on first use
	QE_Path fLineTexturePath;
	QE_PixelBuffer fLineTexture;	// loaded by the renderer on first use
	FailedFile fFillTextureFailure;	// the texture paths when they did not load
	FailedFile fLineTextureFailure;
	// The one-frame clip a flat layer's SWF output wrote, with the target's
	// matrix it was built under; owned; null until the first SWF export.
	std::unique_ptr<SwfClipCache> fSwfClip;

protected:
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;

private:
	void DeformPoints(int frame);
	M_Point* SelectedPoint(int k) const;
	AnimChannel* CurvatureChannel(int k, bool selectedOnly) const;
	int CountCurvatureChannels(bool selectedOnly) const;
	int CountSelectedPoints() const;
	M_Shape* FirstSelectedShape() const;
	bool HasSteadyScale(VanuLayer* layer) const;
	bool HasStillChannels();
	bool IsStillStyleRow(int row);
};
