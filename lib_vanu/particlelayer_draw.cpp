// lib_vanu/particlelayer_draw.cpp: the particle layer in editing views and in
// renders. Each particle shows its sub-layer at the particle's place, turned
// along its motion, with the sub-layer set to the particle's own clock; bone
// sub-layers carry each particle's dynamics from one frame to the next.
#include "lib_vanu/particlelayer.h"

#include <cmath>

#include "core/qe_bitmapops.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const float kQuarterControl = 0.28125f;	// 0.5625 of the half-axis

static float
Heading(const ParticleLayer::Particle& p, bool orient)
{
	return orient ? std::atan2(-p.fVelocity.x, p.fVelocity.y) : 0.0f;
}

// The particle's place on a drawing context that already holds the layer's
// transforms: its birth transform when free-floating, its depth, position and
// heading, and the sub-layer's origin.
static void
ApplyParticle(QE_Graphics* g, const ParticleLayer::Particle& p, bool freeFloating,
	float heading, const QE_Vector2& origin)
{
	if (freeFloating)
		g->ApplyMatrix(p.fBirthMatrix);
	QE_Matrix depth;
	depth.Translate(0.0f, 0.0f, p.fPos.z);
	g->ApplyMatrix(depth);
	g->Translate(p.fPos.x, p.fPos.y);
	g->Rotate(heading);
	g->Translate(-origin.x, -origin.y);
}

// Sets the sub-layer to the particle's time, with the particle's own bone
// dynamics when it is a bone kind, and places it for its own transforms.
static void
ShowAtParticle(VanuLayer* sub, ParticleLayer::Particle& p, float heading, bool loadDynamics)
{
	int t = p.fTime;
	M_Skeleton* skeleton = sub->IsBoneType() ? sub->Skeleton() : nullptr;
	if (skeleton != nullptr) {
		if (t > 0)
			sub->SetCurFrame(t - 1);
		if (loadDynamics && p.fDynamics != nullptr)
			skeleton->LoadDynamicsState(*p.fDynamics);
	}
	const QE_Vector2& origin = sub->Origin();
	sub->fParticleMatrix.Identity();
	sub->fParticleMatrix.Translate(p.fPos.x, p.fPos.y, p.fPos.z);
	sub->fParticleMatrix.Rotate(2, heading);
	sub->fParticleMatrix.Translate(-origin.x, -origin.y, 0.0f);
	sub->SetCurFrame(t);
	if (skeleton != nullptr && p.fDynamics != nullptr)
		skeleton->SaveDynamicsState(*p.fDynamics);
}

// The outline of the source region, an ellipse of four Bezier quarters, and
// the origin marker.
void
ParticleLayer::DrawEditMarks(QE_Graphics* g)
{
	if (!ShouldDrawCurves())
		return;
	float w = fSourceDimensions.x;
	float h = fSourceDimensions.y;
	g->SetRGBColor(VanuPreferences().fColObj);
	// The first quarter runs from (-w/2, 0) to (0, h/2); the others mirror it.
	const float signs[4][2] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
	for (const float* s : signs) {
		QE_Vector2 q[4] = {
			QE_Vector2(s[0] * w * 0.5f, 0.0f),
			QE_Vector2(s[0] * w * 0.5f, s[1] * kQuarterControl * h),
			QE_Vector2(s[0] * kQuarterControl * w, s[1] * h * 0.5f),
			QE_Vector2(0.0f, s[1] * h * 0.5f),
		};
		g->StrokeCurve(q);
	}
	LayerRenderer* renderer = GetLayerRenderer();
	if (renderer == nullptr)
		return;
	bool smoothing = g->GetSmoothing();
	g->SetSmoothing(true);
	g->SetRGBColor(VanuPreferences().fColInac);
	renderer->DrawOrigin(g, fOrigin.x, fOrigin.y);
	g->SetSmoothing(smoothing);
}

void
ParticleLayer::DrawParticles(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	bool output = mode == DRAW_PLAIN || mode == DRAW_SWF;
	if (fFreeFloating) {
		// Birth matrices hold the emitter's whole transform; undo the present one.
		QE_Matrix inverse = FullTransformAt(fFrame);
		inverse.Invert();
		g->Push();
		g->ApplyMatrix(inverse);
	}
	for (int slot = 0; slot < fNumParticles; slot++) {
		Particle& p = fParticles[slot];
		VanuLayer* sub = p.fSubLayer;
		if (sub == nullptr || !sub->IsVisible() || !p.fPreview || !(p.fAlive || fFrame == 0))
			continue;
		if ((sub->IsRenderOnly() && sub != current && !output) || (sub->IsEditOnly() && output))
			continue;
		float heading = Heading(p, fOrient);
		g->Push();
		ApplyParticle(g, p, fFreeFloating, heading, sub->Origin());
		if (sub->fVisibility.GetValue(p.fTime)) {
			bool loadDynamics = doc != nullptr ? doc->StartFrame() < p.fTime : p.fTime > 1;
			ShowAtParticle(sub, p, heading, loadDynamics);
			sub->Draw(doc, g, mode, current, settings);
		}
		g->Pop();
	}
	if (fFreeFloating)
		g->Pop();
}

void
ParticleLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	if (g == nullptr)
		return;
	if (doc != nullptr && doc->Fps() > 0.0f)
		fFps = doc->Fps();
	int incoming = mode;
	if (mode == DRAW_ONION_CURRENT && current == this)
		mode = DRAW_ONION;
	RunLayerScript();
	QE_Matrix own;
	GetLayerTransform(fFrame, own, doc);
	g->Push();
	g->ApplyMatrix(own);

	if (mode == DRAW_OVERLAY && current == this) {
		DrawEditMarks(g);
	} else if (mode == DRAW_OVERLAY) {
		for (int i = 0; i < fLayers.Count(); i++) {
			VanuLayer* sub = static_cast<VanuLayer*>(fLayers.GetItem(i));
			int overlay = 2;
			if (sub == current || sub->IsGroupType())
				sub->Draw(doc, g, overlay, current, settings);
		}
	} else {
		// The sub-layer being edited is drawn once, as a plain member of the group.
		VanuLayer* edited = nullptr;
		for (int i = 0; i < fLayers.Count() && current != nullptr && edited == nullptr; i++) {
			VanuLayer* sub = static_cast<VanuLayer*>(fLayers.GetItem(i));
			if (sub == current || sub->ContainsLayer(current))
				edited = sub;
		}
		if (edited != nullptr) {
			edited->SetCurFrame(fFrame);
			edited->fParticleMatrix.Identity();
			DrawSubLayer(edited, doc, g, mode, current, settings);
		} else {
			DrawParticles(doc, g, mode, current, settings);
		}
	}

	g->Pop();
	if (mode == DRAW_ONION)
		mode = incoming;
}

// One particle's sub-layer, through its own off-screen buffer when its
// effects need one, composited onto the target by its blend mode.
void
ParticleLayer::RenderParticle(VanuLayer* sub, const Particle& p, float heading, VanuDoc* doc,
	QE_Graphics* g, QE_BitmapInfo* target, QE_BitmapInfo* aux, QE_PixelBuffer& buffer,
	RenderSettings* settings)
{
	bool off = sub->BeginRender(doc, g, target, aux, &buffer, settings);
	if (RenderFailed(settings))
		return;
	QE_BitmapInfo* into = buffer.IsValid() ? buffer.Bitmap() : target;
	QE_Graphics* context = settings->fGraphics;
	QE_Graphics* shared = off ? nullptr : context;
	g->Push();
	ApplyParticle(g, p, fFreeFloating, heading, sub->Origin());
	if (shared != nullptr) {
		shared->Push();
		ApplyParticle(shared, p, fFreeFloating, heading, sub->Origin());
	}
	settings->fGraphics = shared;
	int items = sub->CountRenderItems();
	for (int i = 0; i < items; i++)
		sub->RenderItem(doc, g, into, aux, i, settings);
	settings->fGraphics = context;
	if (shared != nullptr)
		shared->Pop();
	g->Pop();
	if (!buffer.IsValid() || RenderFailed(settings))
		return;
	if (off)
		sub->EndRender(doc, g, target, &buffer, aux, settings);
	else
		UnpremultiplyBitmap(buffer.Bitmap());
	bool sameSize = buffer.Width() == target->fWidth && buffer.Height() == target->fHeight;
	int at = sameSize ? 0 : -settings->fMargin;
	CompositeBlended(buffer.Bitmap(), target, at, at, sub->BlendingMode(), true);
	FillBitmap(buffer.Bitmap(), rgb_color{0, 0, 0, 0});
}

void
ParticleLayer::RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
	QE_BitmapInfo* aux, int, RenderSettings* settings)
{
	if (g == nullptr || target == nullptr || settings == nullptr)
		return;
	if (doc != nullptr && doc->Fps() > 0.0f)
		fFps = doc->Fps();
	QE_Matrix own;
	GetLayerTransform(fFrame, own, doc);
	QE_Matrix inverse = FullTransformAt(fFrame);
	inverse.Invert();
	QE_Graphics* context = settings->fGraphics;
	g->Push();
	g->ApplyMatrix(own);
	if (fFreeFloating)
		g->ApplyMatrix(inverse);
	if (context != nullptr) {
		context->Push();
		context->ApplyMatrix(own);
		if (fFreeFloating)
			context->ApplyMatrix(inverse);
	}

	// One buffer of the next depth for all the particles, cleared after each.
	LayerBufferScope scope(settings);
	QE_PixelBuffer& buffer = scope.Buffer();
	for (int slot = 0; slot < fNumParticles && !RenderFailed(settings); slot++) {
		Particle& p = fParticles[slot];
		VanuLayer* sub = p.fSubLayer;
		if (!p.fAlive || (settings->fReducedParticles != 0 && !p.fPreview))
			continue;
		if (sub == nullptr || !sub->IsVisible() || sub->IsEditOnly()
				|| !sub->fVisibility.GetValue(p.fTime))
			continue;
		float heading = Heading(p, fOrient);
		ShowAtParticle(sub, p, heading, p.fTime > 1);
		RenderParticle(sub, p, heading, doc, g, target, aux, buffer, settings);
	}

	if (context != nullptr)
		context->Pop();
	g->Pop();
}
