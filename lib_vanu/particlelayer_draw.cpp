// lib_vanu/particlelayer_draw.cpp: the particle layer in editing views and in
// renders. Each particle shows its sub-layer at the particle's place, turned
// along its motion, with the sub-layer set to the particle's own clock; bone
// sub-layers carry each particle's dynamics from one frame to the next.
#include "lib_vanu/particlelayer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "core/qe_bitmapops.h"
#include "core/qe_graphics.h"
#include "core/qe_memorystream.h"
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

// The dynamics a showing of the particle at the layer's frame starts from:
// those its last showing left or, when that showing was at this frame (a
// second eye, a PSD layer's copy, an export's sample frame, a render passing
// a frame it drew), those that showing started from. Null when there are none.
static QE_MemoryStream*
StartingDynamics(ParticleLayer::Particle& p, int frame)
{
	if (p.fShownFrame == frame)
		return p.fDynamicsBefore.get();
	if (p.fDynamicsBefore == nullptr)
		p.fDynamicsBefore.reset(new (std::nothrow) QE_MemoryStream);
	if (p.fDynamicsBefore == nullptr)
		return p.fDynamics.get();	// without memory each showing moves the swing on
	std::swap(p.fDynamics, p.fDynamicsBefore);
	p.fShownFrame = frame;
	return p.fDynamicsBefore.get();
}

// Sets the sub-layer to the particle's time, with the particle's own bone
// dynamics when it is a bone kind, and places it for its own transforms. What
// a particle shows depends on no other: the place comes first, as the frame
// before the particle's time records where the bones lie, and a particle with
// no dynamics of its own yet starts them at rest, not with the last shown.
static void
ShowAtParticle(VanuLayer* sub, ParticleLayer::Particle& p, int frame, float heading,
	bool loadDynamics)
{
	const QE_Vector2& origin = sub->Origin();
	sub->fParticleMatrix.Identity();
	sub->fParticleMatrix.Translate(p.fPos.x, p.fPos.y, p.fPos.z);
	sub->fParticleMatrix.Rotate(2, heading);
	sub->fParticleMatrix.Translate(-origin.x, -origin.y, 0.0f);
	int t = p.fTime;
	M_Skeleton* skeleton = sub->IsBoneType() ? sub->Skeleton() : nullptr;
	if (skeleton != nullptr) {
		QE_MemoryStream* from = StartingDynamics(p, frame);
		if (t > 0)
			sub->SetCurFrame(t - 1);
		if (loadDynamics && (from == nullptr || !skeleton->LoadDynamicsState(*from)))
			skeleton->RestDynamics();
	}
	sub->SetCurFrame(t);
	if (skeleton != nullptr && p.fDynamics != nullptr)
		skeleton->SaveDynamicsState(*p.fDynamics);
}

// Whether a showing loads the particle's dynamics: the editor's drawing does
// past the document's start frame, a render's past the particle's first frame.
static bool
LoadsDynamics(const ParticleLayer::Particle& p, VanuDoc* doc, bool editorDrawing)
{
	if (editorDrawing && doc != nullptr)
		return doc->StartFrame() < p.fTime;
	return p.fTime > 1;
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
			ShowAtParticle(sub, p, fFrame, heading, LoadsDynamics(p, doc, true));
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
		if (!RenderShowsParticle(p, *settings))
			continue;
		float heading = Heading(p, fOrient);
		ShowAtParticle(p.fSubLayer, p, fFrame, heading, LoadsDynamics(p, doc, false));
		RenderParticle(p.fSubLayer, p, heading, doc, g, target, aux, buffer, settings);
	}

	if (context != nullptr)
		context->Pop();
	g->Pop();
}

bool
ParticleLayer::RenderShowsParticle(const Particle& p, const RenderSettings& settings) const
{
	VanuLayer* sub = p.fSubLayer;
	if (sub == nullptr || !sub->IsVisible() || sub->IsEditOnly()
			|| !sub->fVisibility.GetValue(p.fTime))
		return false;
	if (settings.fDraft != 0 || settings.fSwfMovie != nullptr)
		return p.fPreview && (p.fAlive || fFrame == 0);
	return p.fAlive && (settings.fReducedParticles == 0 || p.fPreview);
}

void
ParticleLayer::StepAsRendered(VanuDoc* doc, const RenderSettings& settings)
{
	// Sub-layers that keep no state come out of a showing as they went in.
	std::vector<const VanuLayer*> keeping;
	for (int i = 0; i < CountSubLayers(); i++) {
		if (SubLayerAt(i)->KeepsStateBetweenFrames())
			keeping.push_back(SubLayerAt(i));
	}
	if (keeping.empty())
		return;
	bool editorDrawing = settings.fDraft != 0 || settings.fSwfMovie != nullptr;
	for (int slot = 0; slot < fNumParticles; slot++) {
		Particle& p = fParticles[slot];
		if (!RenderShowsParticle(p, settings)
				|| std::find(keeping.begin(), keeping.end(), p.fSubLayer) == keeping.end())
			continue;
		// Shown at this frame already (the frame was drawn): it keeps what that
		// showing gave it, as a frame passed without drawing keeps its one showing.
		if (p.fShownFrame == fFrame)
			continue;
		ShowAtParticle(p.fSubLayer, p, fFrame, Heading(p, fOrient),
			LoadsDynamics(p, doc, editorDrawing));
		p.fSubLayer->StepAsRendered(doc, settings);
	}
}
