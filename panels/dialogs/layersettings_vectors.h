// panels/dialogs/layersettings_vectors.h: the Vectors page of the Layer
// Settings dialog (the noise and gap-filling settings of a vector layer) and
// NoisePreview, the small animated picture of a round sample shape drawn
// with the page's noise settings.
#pragma once

#include "gui/widgets/qe_animatedwidget.h"
#include "panels/dialogs/layersettings_widgets.h"

class QE_CheckBox;
class QE_TextControl;
class QE_View;

enum {
	MSG_LS_NOISY_LINES = 6110,
	MSG_LS_NOISY_SHAPES = 6111,
	MSG_LS_ANIMATED_NOISE = 6112
};

class LayerSettingsVectors;

// What one frame of the preview draws with.
struct NoiseSample {
	bool noisyFill = false;
	bool noisyOutlines = false;
	int amplitude = 1;		// pixels, 1..1024
	int scale = 1;			// pixels, 1..1024
	int extraLines = 0;		// 0..8
	int counter = 0;		// the noise seed offset
};

class NoisePreview : public QE_AnimatedWidget {
public:
	// Runs at the frame rate given (the document's) from its first showing;
	// reads the page's widgets (not owned) at every frame.
	NoisePreview(float frameRate, const LayerSettingsVectors* page);

	// Under the window's lock (the frame is skipped when it cannot be had
	// within 10 ms): the counter steps, then the sample is drawn.
	void DrawFrame(QE_Graphics* graphics, int frameNumber, float seconds,
		float measuredRate) override;

	// The page's settings as the next frame uses them, without the counter.
	NoiseSample CurrentSample() const;
	// The whole widget of the size given, through graphics with drawing begun
	// in pixel coordinates; leaves graphics in pixel coordinates.
	static void DrawSample(QE_Graphics& graphics, int width, int height,
		const NoiseSample& sample);

	int Counter() const { return fCounter; }

private:
	const LayerSettingsVectors* fPage;	// not owned
	int fCounter = 0;
};

class LayerSettingsVectors {
public:
	QE_View* Build(float frameRate);
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);
	void EnableFields();	// by the two noise boxes

	QE_CheckBox* fNoisyLines = nullptr;		// "Noisy outlines"
	QE_CheckBox* fNoisyShapes = nullptr;	// "Noisy fills"
	QE_CheckBox* fAnimatedNoise = nullptr;
	QE_TextControl* fOffset = nullptr;		// pixels
	QE_TextControl* fScale = nullptr;		// pixels
	QE_TextControl* fExtraLines = nullptr;
	QE_CheckBox* fGapFilling = nullptr;
	NoisePreview* fPreview = nullptr;
	int fLoadedOffset = 0;		// the two fields' pixels as loaded
	int fLoadedScale = 0;
};
