// lib_vanu/particlelayer.h: ParticleLayer, a group whose sub-layers are the
// shapes of particles. It emits a fixed number of particles from a source
// region, moves them frame by frame (start velocity, damping, a constant
// acceleration) and draws one sub-layer per particle at its place, turned
// along its motion and playing at the particle's own clock. Every random draw
// is seeded from the layer's seed, the particle's slot and the frame, on the
// calling thread's generator, so the editor and a render worker agree.
#pragma once

#include <cstdint>
#include <memory>

#include "core/qe_matrix.h"
#include "core/qe_memorystream.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/grouplayer.h"

class ParticleLayer : public GroupLayer {
public:
	// File values are held to these bounds, so a crafted block can neither
	// ask for a negative or huge allocation nor a pre-roll without end.
	static constexpr int32_t kMaxParticles = 100000;
	static constexpr int32_t kMaxLifetime = 10000;	// frames; zero or below: never die
	static constexpr int kOwnRows = 1;
	// The frame of a particle not shown since its layer's last start at frame 0.
	static constexpr int32_t kNotShown = INT32_MIN;

	// One particle. Records are moved whole when the depth order changes.
	struct Particle {
		Particle();

		QE_Vector3 fStartPos;		// drawn at birth, in the emitter's coordinates
		QE_Vector3 fPos;			// z stays the start z
		QE_Vector2 fStartVelocity;	// units per second
		QE_Vector2 fVelocity;
		int32_t fPeriod = 0;		// a dead particle is born at multiples of it; 0: none yet
		int32_t fAge = 0;			// frames since birth
		int32_t fTime = 0;			// the frame its sub-layer is shown at
		bool fAlive = false;
		bool fPreview = false;		// drawn in editing views
		QE_Matrix fBirthMatrix;		// the emitter's full transform at birth
		VanuLayer* fSubLayer = nullptr;	// not owned; null without sub-layers
		// Bone dynamics of the sub-layer as this particle last showed it;
		// owned, null only when memory ran out.
		std::unique_ptr<QE_MemoryStream> fDynamics;
		// The dynamics that showing started from: showing the particle again
		// at the same frame of the layer starts from them again, so that the
		// swing moves on once a frame however often the frame is drawn.
		// Owned, made at the first showing of a bone-type sub-layer.
		std::unique_ptr<QE_MemoryStream> fDynamicsBefore;
		int32_t fShownFrame = kNotShown;	// the layer's frame at that showing
	};

	ParticleLayer();
	~ParticleLayer() override = default;

	int LayerType() const override { return LT_PARTICLE; }
	bool Read(QE_Stream& stream) override;
	void SetCurFrame(int frame) override;
	bool KeepsStateBetweenFrames() const override { return true; }	// particles move on
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountRenderItems() override { return 1; }
	void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
		QE_BitmapInfo* aux, int item, RenderSettings* settings) override;
	// Shows each particle a render with the settings draws, as drawing it
	// does, where its sub-layer keeps state: a bone-type sub-layer's dynamics
	// move on in the particle's record.
	void StepAsRendered(VanuDoc* doc, const RenderSettings& settings) override;
	// Also every particle record, in its place.
	void KeepState(KeptState& state) override;
	bool TakeStateBack(KeptState& state) override;
	int AnimDuration() override;
	// Also forgets the layer in the particles that show it.
	void RemoveLayer(VanuLayer* layer) override;
	int CountChannels() override { return kOwnRows + kBaseRows; }
	void GetChannelInfo(int row, ChannelInfo& info) override;
	AnimChannel* Channel(int row, int subChannel, VanuDoc* doc) override;

	// Re-simulates from frame 0 up to the current frame after settings changed;
	// grows the records when there are more particles than records.
	void FinalizeSettings();
	void SetRandomSeed(int32_t seed);	// then re-simulates like FinalizeSettings
	int32_t RandomSeed() const { return fSeed; }
	// Stores the counts (held to 0..kMaxParticles, the preview to the count)
	// and grows the records when needed; nothing is simulated.
	void SetNumParticles(int32_t count, int32_t preview);
	void GetNumParticles(int32_t& count, int32_t& preview) const;

	// Setters store only; FinalizeSettings re-simulates.
	int32_t Lifetime() const { return fLifetime; }
	void SetLifetime(int32_t frames);	// held to -kMaxLifetime..kMaxLifetime
	bool Orientation() const { return fOrient; }
	void SetOrientation(bool on) { fOrient = on; }
	bool FreeFloating() const { return fFreeFloating; }
	void SetFreeFloating(bool on) { fFreeFloating = on; }
	bool EvenlySpaced() const { return fEvenlySpaced; }
	void SetEvenlySpaced(bool on) { fEvenlySpaced = on; }
	bool RandomStartTime() const { return fRandomStartTime; }
	void SetRandomStartTime(bool on) { fRandomStartTime = on; }
	const QE_Vector3& SourceDimensions() const { return fSourceDimensions; }
	void SetSourceDimensions(const QE_Vector3& size) { fSourceDimensions = size; }
	void GetDirection(float& dir, float& spread) const;
	void SetDirection(float dir, float spread);
	void GetVelocity(float& velocity, float& spread) const;
	void SetVelocity(float velocity, float spread);
	float Damping() const { return fDamping; }
	void SetDamping(float damping) { fDamping = damping; }
	void GetAcceleration(float& angle, float& rate) const;
	void SetAcceleration(float angle, float rate);
	bool FullSpeedStart() const { return fStartFull; }
	void SetFullSpeedStart(bool on) { fStartFull = on; }
	AnimBool& RunningTrack() { return fActivation; }

	int32_t fNumParticles = 100;
	int32_t fPreviewParticles = 20;	// never more than fNumParticles
	int32_t fCapacity = 0;			// records in fParticles
	std::unique_ptr<Particle[]> fParticles;	// owned, fCapacity records
	float fFps = 24.0f;				// the document's rate, copied whenever there is one
	bool fReading = false;			// SetCurFrame does nothing while Read runs
	int32_t fLifetime = 24;			// frames; zero or below: particles never die
	int32_t fSeed = 0;				// the process clock at construction
	bool fOrient = true;
	bool fFreeFloating = true;
	bool fEvenlySpaced = false;
	bool fRandomStartTime = false;
	QE_Vector3 fSourceDimensions{0.1f, 0.1f, 0.0f};	// width, height, depth
	float fStartDir = 1.5707964f;		// radians
	float fStartSpread = 0.17453294f;	// plus or minus, radians
	float fVelocity = 2.0f;				// units per second
	float fVelocitySpread = 0.5f;
	float fDamping = 0.0f;				// velocity lost per second
	float fAccelAngle = 4.712389f;		// radians
	float fAccelRate = 4.0f;			// units per second squared
	bool fStartFull = true;				// frame 0 is pre-rolled for one lifetime
	AnimBool fActivation;				// emission on or off per frame

protected:
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;

private:
	// The simulation context of one step: the emitter's transforms and the
	// velocity change per frame.
	struct StepContext;

	bool AllocateRecords(int32_t count);
	void Initialize(const QE_Matrix& emitter);
	void SpreadPreviewFlags();
	void PreRoll(const QE_Vector2& accel);
	void DrawBirth(Particle& p, bool startTime);
	void PickSubLayer(Particle& p);
	void MoveForward(Particle& p, const QE_Vector2& accel, bool damped);
	void StepForward(int slot, int frame, bool on, const StepContext& context);
	void StepBackward(int slot, int frame, const QE_Vector2& accel);
	void JumpForward(int from, int to, const QE_Vector2& accel, const QE_Matrix& inverse);
	void SortByDistance();
	QE_Vector2 Acceleration() const;
	QE_Matrix FullTransformAt(int frame);
	void ResimulateToCurrentFrame();
	void ForgetSubLayers();

	// Whether a render with the settings shows the particle's sub-layer:
	// RenderItem's rule, or for the draft and SWF renders, which draw through
	// Draw, the editor's (previewed particles, at frame 0 the dead ones too).
	bool RenderShowsParticle(const Particle& p, const RenderSettings& settings) const;

	void DrawEditMarks(QE_Graphics* g);
	void DrawParticles(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings);
	void RenderParticle(VanuLayer* sub, const Particle& p, float heading, VanuDoc* doc,
		QE_Graphics* g, QE_BitmapInfo* target, QE_BitmapInfo* aux, QE_PixelBuffer& buffer,
		RenderSettings* settings);
};
