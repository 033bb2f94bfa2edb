// tests/support/origin_recorder.h: OriginRecorder, a layer renderer that
// draws nothing and keeps what the last origin marker was drawn with. It is
// installed for its own lifetime.
#pragma once

#include "core/qe_color.h"
#include "core/qe_graphics.h"
#include "lib_vanu/vanu_seams.h"

namespace {

class OriginRecorder : public LayerRenderer {
public:
	OriginRecorder() : fPrevious(SetLayerRenderer(this)) {}
	~OriginRecorder() override { SetLayerRenderer(fPrevious); }

	QE_Graphics* NewGraphics() override { return new QE_Graphics; }
	void DrawLayer(VanuLayer&, VanuDoc*, QE_Graphics*, int&, VanuLayer*,
		RenderSettings*) override {}
	void RenderLayerItem(VanuLayer&, VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo*,
		int, RenderSettings*) override {}
	void DrawOrigin(QE_Graphics* g, float x, float y) override
	{
		fCalls++;
		fX = x;
		fY = y;
		fSmoothing = g->GetSmoothing();
		fColor = g->GetColor();
	}

	int fCalls = 0;
	float fX = 0.0f;
	float fY = 0.0f;
	bool fSmoothing = false;
	rgb_color fColor{0, 0, 0, 0};

private:
	LayerRenderer* fPrevious;	// not owned
};

}	// namespace
