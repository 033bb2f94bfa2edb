/*
 * Builds the noise settings page for a mesh layer, with a small live preview of the effect. Build
 * creates the widgets and gives the preview a pointer to the page. For each frame the preview
 * reads the widgets into a sample with limited values, and the drawing routine works from that
 * sample alone. Edits thus show at once, while the layer changes only in Store, which also stops
 * the animation.
 */
#include "panels/dialogs/layersettings_vectors.h"

#include "core/qe_graphics.h"
#include "core/qe_vector2.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/meshlayer.h"

static const int kPreviewWidth = 160;
static const int kPreviewHeight = 32;
// Kept short because a frame that misses the lock is simply skipped.
static const int kLockTimeoutMs = 10;
static const int kMaxCounter = 1024;
static const int kMaxNoisePixels = 1024;
static const int kMaxExtraLines = MeshLayer::kMaxExtraLines;
// Keeps the strokes of one frame apart: at counter 10 they use 10, 17, 24 and so on.
static const int kSeedStepPerLine = 7;
// The curves reach 0.5 * 1.25 = 0.625 units from the centre. A unit is half the height, so in 32
// pixels that is 10 pixels up and down.
static const float kSampleScale = 1.25f;

// The four cubic quarters of the sample, before scaling.
static const QE_Vector2 kQuarters[4][4] = {
	{{-0.5f, 0.0f}, {-0.5f, 0.3f}, {-0.3f, 0.5f}, {0.0f, 0.5f}},
	{{-0.5f, 0.0f}, {-0.5f, -0.3f}, {-0.3f, -0.5f}, {0.0f, -0.5f}},
	{{0.5f, 0.0f}, {0.5f, 0.3f}, {0.3f, 0.5f}, {0.0f, 0.5f}},
	{{0.5f, 0.0f}, {0.5f, -0.3f}, {0.3f, -0.5f}, {0.0f, -0.5f}}};

static long
Limited(long value, long min, long max)
{
	return value < min ? min : (value > max ? max : value);
}

// Keeps a plain pointer to the page and reads through it while drawing, so the page must outlive
// the animation.
NoisePreview::NoisePreview(float frameRate, const LayerSettingsVectors* page)
	:
	QE_AnimatedWidget(frameRate, true, false, false, kLsFollow),
	fPage(page)
{
	ResizeTo(kPreviewWidth, kPreviewHeight);
}

// Takes the widgets as they stand, unsaved edits included. The limits touch the preview only: an
// offset of 0 is drawn as 1 and 5000 as 1024, but the fields keep their numbers.
NoiseSample
NoisePreview::CurrentSample() const
{
	NoiseSample sample;
	sample.noisyFill = fPage->fNoisyShapes->Value();
	sample.noisyOutlines = fPage->fNoisyLines->Value();
	sample.amplitude = int(Limited(fPage->fOffset->IntValue(), 1, kMaxNoisePixels));
	sample.scale = int(Limited(fPage->fScale->IntValue(), 1, kMaxNoisePixels));
	// Without noise the extra strokes would fall exactly on the first one, so none are asked for.
	sample.extraLines = sample.noisyOutlines
		? int(Limited(fPage->fExtraLines->IntValue(), 0, kMaxExtraLines)) : 0;
	sample.counter = fCounter;
	return sample;
}

void
NoisePreview::DrawFrame(QE_Graphics* graphics, int /*frameNumber*/, float /*seconds*/,
	float /*measuredRate*/)
{
	// The lock covers the widget reads and the counter; a return added below must unlock first.
	if (graphics == nullptr || !Lock(kLockTimeoutMs))
		return;
	if (fPage->fAnimatedNoise->Value()) {
		// Moves on once per drawn frame and returns to 0 after 1024. With animation off it is held
		// at 0, so each frame repeats the same noise.
		fCounter++;
		if (fCounter > kMaxCounter)
			fCounter = 0;
	} else {
		fCounter = 0;
	}
	QE_Point size = Size();
	DrawSample(*graphics, size.x, size.y, CurrentSample());
	Unlock();
}

void
NoisePreview::DrawSample(QE_Graphics& graphics, int width, int height,
	const NoiseSample& sample)
{
	graphics.SetRGBColor(TextBackground);
	graphics.FillRect(QE_Rect(0, 0, width - 1, height - 1));

	// Centred with y up, one unit half the height; the pixel pan that keeps a
	// clipped view's origin becomes the same shift in those units.
	QE_Vector2 pixelPan = graphics.GetPan();
	// A height of 0 would divide by zero, so 1 is used. At height 32 half is 16, and a pan of 8
	// and 4 pixels becomes 0.5 and -0.25.
	float half = height > 0 ? 0.5f * float(height) : 1.0f;
	graphics.SetViewMode(2);
	graphics.SetPan(pixelPan.x / half, -pixelPan.y / half);
	graphics.BeginDraw();
	graphics.SetCurveStep(2.0f);
	graphics.SetSmoothing(true);

	QE_Vector2 quarters[4][4];
	for (int q = 0; q < 4; q++) {
		for (int p = 0; p < 4; p++) {
			quarters[q][p].Set(kQuarters[q][p].x * kSampleScale,
				kQuarters[q][p].y * kSampleScale);
		}
	}
	if (sample.noisyFill)
		graphics.SetLineNoise(sample.amplitude, sample.scale, sample.counter);
	graphics.SetRGBColor(TextHighlight);
	graphics.BeginShape();
	for (const QE_Vector2* quarter : quarters)
		graphics.AddCurve(quarter);
	graphics.EndShape();
	// Cleared so that the outlines stay smooth when only the fills are noisy.
	graphics.ClearLineNoise();

	// The bound is inclusive because pass 0 is the outline itself: two extra lines make three
	// strokes.
	for (int i = 0; i <= sample.extraLines; i++) {
		if (sample.noisyOutlines) {
			graphics.SetLineNoise(sample.amplitude, sample.scale,
				sample.counter + kSeedStepPerLine * i);
		}
		graphics.SetRGBColor(Text);
		for (const QE_Vector2* quarter : quarters)
			graphics.StrokeCurve(quarter);
		graphics.ClearLineNoise();
	}

	graphics.SetSmoothing(false);
	graphics.SetViewMode(1);
	// Puts back the caller's pixel pan; the frame below is given in pixels and needs it.
	graphics.SetPan(pixelPan.x, pixelPan.y);
	graphics.BeginDraw();
	graphics.SetRGBColor(WidgetOutline);
	graphics.FrameRect(0, 0, width - 1, height - 1);
}

QE_View*
LayerSettingsVectors::Build(float frameRate)
{
	QE_LayoutView* page = LsNewPage();
	QE_LayoutView* box = LsAddGroupBox(page, 6110, "Noise Settings");
	LsPushRow(box);
	LsPushColumn(box);
	fNoisyLines = LsAddCheckBox(box, 6111, "Noisy outlines", MSG_LS_NOISY_LINES);
	fNoisyShapes = LsAddCheckBox(box, 6112, "Noisy fills", MSG_LS_NOISY_SHAPES);
	fAnimatedNoise = LsAddCheckBox(box, 6113, "Animated noise", MSG_LS_ANIMATED_NOISE);
	box->Pop();
	LsPushColumn(box);
	LsAddLabel(box, 6114, "Offset (pixels)");
	LsAddLabel(box, 6115, "Scale (pixels)");
	LsAddLabel(box, 6116, "Extra lines");
	box->Pop();
	LsPushColumn(box);
	fOffset = LsAddField(box, FIELD_UINT);
	fScale = LsAddField(box, FIELD_UINT);
	fExtraLines = LsAddField(box, FIELD_UINT);
	box->Pop();
	// Created after the widgets that CurrentSample and DrawFrame read, so their pointers are set
	// before a frame can be drawn.
	fPreview = new NoisePreview(frameRate, this);
	box->AddChild(fPreview, ALIGN_FILL, 0);
	box->Pop();
	page->Indent(16);
	fGapFilling = LsAddCheckBox(page, 6117, "Gap filling");
	page->Unindent(16);
	return page;
}

void
LayerSettingsVectors::Load(const LayerSettingsContext& context)
{
	MeshLayer* layer = dynamic_cast<MeshLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	fNoisyLines->SetValue(layer->fNoisyLines);
	fNoisyShapes->SetValue(layer->fNoisyShapes);
	fAnimatedNoise->SetValue(layer->fAnimatedNoise);
	// The whole pixel numbers are remembered so that Store can recognise a field nobody changed.
	fLoadedOffset = LsRound(layer->fNoiseAmp, context.fHeight);
	fLoadedScale = LsRound(layer->fNoiseScale, context.fHeight);
	fOffset->SetValue(long(fLoadedOffset));
	fScale->SetValue(long(fLoadedScale));
	fExtraLines->SetValue(long(layer->fExtraLines));
	fGapFilling->SetValue(layer->fGapFilling);
}

void
LayerSettingsVectors::Store(const LayerSettingsContext& context)
{
	MeshLayer* layer = dynamic_cast<MeshLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	layer->fNoisyLines = fNoisyLines->Value();
	layer->fNoisyShapes = fNoisyShapes->Value();
	layer->fAnimatedNoise = fAnimatedNoise->Value();
	// The fields show whole pixels: one left as it was keeps the exact value.
	if (fOffset->IntValue() != fLoadedOffset)
		layer->fNoiseAmp = fOffset->FloatValue() / context.fHeight;
	// Stored as a fraction of the height, which must not be 0: 12 pixels at height 480 give 0.025.
	if (fScale->IntValue() != fLoadedScale)
		layer->fNoiseScale = fScale->FloatValue() / context.fHeight;
	layer->fExtraLines = int32_t(fExtraLines->IntValue());
	layer->fGapFilling = fGapFilling->Value();
	// Ends the frames that read this page's widgets, now that the dialog's values are stored.
	fPreview->StopAnimation();
}

void
LayerSettingsVectors::EnableFields()
{
	// Offset, scale and animation serve both kinds of noise, so either box enables them. Extra
	// lines repeat outlines only and follow that box alone.
	bool noisy = fNoisyLines->Value() || fNoisyShapes->Value();
	fAnimatedNoise->Enable(noisy);
	fOffset->Enable(noisy);
	fScale->Enable(noisy);
	fExtraLines->Enable(fNoisyLines->Value());
}
