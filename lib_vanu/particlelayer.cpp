// lib_vanu/particlelayer.cpp: the particle layer's settings, its channel row
// and the frame-by-frame simulation: initialisation and pre-roll at frame 0,
// forward steps, backward steps, and the depth order of the records.
#include "lib_vanu/particlelayer.h"

#include <cstdint>
#include <cmath>
#include <ctime>
#include <new>

#include "core/qe_random.h"
#include "core/qe_round.h"
#include "lib_vanu/channelicons.h"
#include "lib_vanu/keptstate.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const float kTwoPi = 6.2831855f;
static const int kStartTimes = 4096;	// random start times lie in 0..4095
static const float kDefaultEyeZ = 1.7321f;
static const int32_t kInitialRecords = 100;
static const int kParticleRowID = 10050;

// The emitter at one frame, as the forward step needs it.
struct ParticleLayer::StepContext {
	QE_Matrix fQ;		// full transform at the step's frame
	QE_Matrix fQPrev;	// full transform at the frame before
	QE_Matrix fQInv;	// inverse of the transform at the frame being set
	QE_Vector2 fAccel;	// velocity change per frame
};

// Draws of the calling thread's generator: u in 0..1 and s in -1..1.
static float
UnitDraw()
{
	return float(NextRandom()) / float(QE_RANDOM_MAX);
}

static float
SignedDraw()
{
	return 2.0f * UnitDraw() - 1.0f;
}

static int32_t
StartTimeDraw()
{
	return NextRandom() % kStartTimes;
}

// Seeds are products of the layer's seed, the slot and the frame, taken
// modulo 2^32 so that large seeds or frames wrap instead of overflowing.
static void
SeedProduct(int32_t a, int32_t b, int32_t c)
{
	SeedRandom(uint32_t(a) * uint32_t(b) * uint32_t(c));
}

// Records made by SetNumParticles have no period until the next
// initialisation; they are never born.
static bool
PeriodDivides(int32_t period, int frame)
{
	return period > 0 && frame % period == 0;
}

static int32_t
Clamp(int32_t value, int32_t low, int32_t high)
{
	return value < low ? low : (value > high ? high : value);
}

static float
SquaredDistance(const QE_Vector3& a, const QE_Vector3& b)
{
	float dx = a.x - b.x;
	float dy = a.y - b.y;
	float dz = a.z - b.z;
	return dx * dx + dy * dy + dz * dz;
}

ParticleLayer::Particle::Particle()
	: fDynamics(new (std::nothrow) QE_MemoryStream)
{
}

ParticleLayer::ParticleLayer()
	: fSeed(int32_t(std::clock()))
{
	if (!AllocateRecords(kInitialRecords))
		SetNumParticles(0, 0);	// without memory the layer has no particles
	fActivation.SetValue(0, true);
	SetCurFrame(fFrame);
}

bool
ParticleLayer::AllocateRecords(int32_t count)
{
	if (count < 0)
		return false;
	std::unique_ptr<Particle[]> records(new (std::nothrow) Particle[size_t(count)]);
	if (records == nullptr)
		return false;
	fParticles = std::move(records);
	fCapacity = count;
	return true;
}

void
ParticleLayer::SetNumParticles(int32_t count, int32_t preview)
{
	count = Clamp(count, 0, kMaxParticles);
	if (fCapacity < count && !AllocateRecords(count))
		count = fCapacity;	// without memory the records there are stay
	fNumParticles = count;
	fPreviewParticles = Clamp(preview, 0, count);
}

void
ParticleLayer::GetNumParticles(int32_t& count, int32_t& preview) const
{
	count = fNumParticles;
	preview = fPreviewParticles;
}

void
ParticleLayer::SetLifetime(int32_t frames)
{
	fLifetime = Clamp(frames, -kMaxLifetime, kMaxLifetime);
}

void
ParticleLayer::GetDirection(float& dir, float& spread) const
{
	dir = fStartDir;
	spread = fStartSpread;
}

void
ParticleLayer::SetDirection(float dir, float spread)
{
	fStartDir = dir;
	fStartSpread = spread;
}

void
ParticleLayer::GetVelocity(float& velocity, float& spread) const
{
	velocity = fVelocity;
	spread = fVelocitySpread;
}

void
ParticleLayer::SetVelocity(float velocity, float spread)
{
	fVelocity = velocity;
	fVelocitySpread = spread;
}

void
ParticleLayer::GetAcceleration(float& angle, float& rate) const
{
	angle = fAccelAngle;
	rate = fAccelRate;
}

void
ParticleLayer::SetAcceleration(float angle, float rate)
{
	fAccelAngle = angle;
	fAccelRate = rate;
}

void
ParticleLayer::ResimulateToCurrentFrame()
{
	int frame = fFrame;
	SetCurFrame(0);
	if (frame != 0)
		SetCurFrame(frame);
}

void
ParticleLayer::FinalizeSettings()
{
	// The members are public, so the bounds are enforced here once more.
	SetNumParticles(fNumParticles, fPreviewParticles);
	SetLifetime(fLifetime);
	ResimulateToCurrentFrame();
}

void
ParticleLayer::SetRandomSeed(int32_t seed)
{
	fSeed = seed;
	ResimulateToCurrentFrame();
}

// Particles point at sub-layers without owning them; a sub-layer that leaves
// the group must not be drawn through a stale pointer.
void
ParticleLayer::RemoveLayer(VanuLayer* layer)
{
	GroupLayer::RemoveLayer(layer);
	for (int i = 0; i < fCapacity; i++) {
		if (fParticles[i].fSubLayer == layer)
			fParticles[i].fSubLayer = nullptr;
	}
}

void
ParticleLayer::KeepState(KeptState& state)
{
	GroupLayer::KeepState(state);
	state.Put(fCapacity);
	for (int i = 0; i < fCapacity; i++) {
		const Particle& p = fParticles[i];
		state.Put(p.fStartPos);
		state.Put(p.fPos);
		state.Put(p.fStartVelocity);
		state.Put(p.fVelocity);
		state.Put(p.fPeriod);
		state.Put(p.fAge);
		state.Put(p.fTime);
		state.Put(p.fAlive);
		state.Put(p.fPreview);
		state.Put(p.fBirthMatrix);
		state.Put(p.fSubLayer);
		state.PutStream(p.fDynamics.get());
		state.PutStream(p.fDynamicsBefore.get());
		state.Put(p.fShownFrame);
	}
}

bool
ParticleLayer::TakeStateBack(KeptState& state)
{
	int32_t capacity = 0;
	if (!GroupLayer::TakeStateBack(state) || !state.Take(capacity) || capacity != fCapacity)
		return false;
	for (int i = 0; i < fCapacity; i++) {
		Particle& p = fParticles[i];
		bool whole = state.Take(p.fStartPos) && state.Take(p.fPos)
			&& state.Take(p.fStartVelocity) && state.Take(p.fVelocity) && state.Take(p.fPeriod)
			&& state.Take(p.fAge) && state.Take(p.fTime) && state.Take(p.fAlive)
			&& state.Take(p.fPreview) && state.Take(p.fBirthMatrix) && state.Take(p.fSubLayer)
			&& state.TakeStream(p.fDynamics) && state.TakeStream(p.fDynamicsBefore)
			&& state.Take(p.fShownFrame);
		if (!whole)
			return false;
	}
	return true;
}

void
ParticleLayer::ForgetSubLayers()
{
	for (int i = 0; i < fCapacity; i++)
		fParticles[i].fSubLayer = nullptr;
}

int
ParticleLayer::AnimDuration()
{
	// The sub-layers are shapes played at each particle's own clock, so their
	// animations do not lengthen the layer's.
	int duration = VanuLayer::AnimDuration();
	int activation = fActivation.Duration();
	return activation > duration ? activation : duration;
}

void
ParticleLayer::GetChannelInfo(int row, ChannelInfo& info)
{
	if (row != 0) {
		GroupLayer::GetChannelInfo(row - kOwnRows, info);
		return;
	}
	info.fID = kParticleRowID;
	info.fIcon = ChannelIcon(kParticleRowID);
	info.fName = AppString(kParticleRowID, "Particles On/Off");
	info.fSubChannels = 1;
	info.fGapAfter = true;
	info.fGroupFlag = true;
	info.fBoolFlag = true;
}

AnimChannel*
ParticleLayer::Channel(int row, int subChannel, VanuDoc* doc)
{
	if (row == 0)
		return &fActivation;
	return GroupLayer::Channel(row - kOwnRows, subChannel, doc);
}

QE_Matrix
ParticleLayer::FullTransformAt(int frame)
{
	QE_Matrix m;
	GetFullTransform(frame, m, nullptr);
	return m;
}

QE_Vector2
ParticleLayer::Acceleration() const
{
	float perFrame = fAccelRate / fFps;
	return QE_Vector2(std::cos(fAccelAngle) * perFrame, std::sin(fAccelAngle) * perFrame);
}

// The position and velocity draws of a birth, after the start time when
// startTime is set and the layer plays its sub-layers from random frames.
void
ParticleLayer::DrawBirth(Particle& p, bool startTime)
{
	if (startTime && fRandomStartTime)
		p.fTime = StartTimeDraw();
	float r = 0.5f * UnitDraw();
	float a = kTwoPi * UnitDraw();
	float z = SignedDraw();
	p.fStartPos = QE_Vector3(std::cos(a) * fSourceDimensions.x * r,
		std::sin(a) * fSourceDimensions.y * r, z * fSourceDimensions.z * 0.5f);
	p.fPos = p.fStartPos;
	float d = fStartDir + SignedDraw() * fStartSpread;
	float speed = fVelocity + SignedDraw() * fVelocitySpread;
	p.fStartVelocity = QE_Vector2(std::cos(d) * speed, std::sin(d) * speed);
	p.fVelocity = p.fStartVelocity;
}

void
ParticleLayer::PickSubLayer(Particle& p)
{
	int count = CountSubLayers();
	p.fSubLayer = count > 0 ? SubLayerAt(NextRandom() % count) : nullptr;
}

void
ParticleLayer::MoveForward(Particle& p, const QE_Vector2& accel, bool damped)
{
	p.fPos.x += p.fVelocity.x / fFps;
	p.fPos.y += p.fVelocity.y / fFps;
	if (damped && fDamping > 1e-6f) {
		p.fVelocity.x -= p.fVelocity.x * fDamping / fFps;
		p.fVelocity.y -= p.fVelocity.y * fDamping / fFps;
	}
	p.fVelocity.x += accel.x;
	p.fVelocity.y += accel.y;
}

void
ParticleLayer::Initialize(const QE_Matrix& emitter)
{
	for (int m = 0; m < fNumParticles; m++) {
		Particle& p = fParticles[m];
		SeedProduct(fSeed, m, m);
		DrawBirth(p, false);
		if (fLifetime <= 0)
			p.fPeriod = 1;
		else if (!fEvenlySpaced)
			p.fPeriod = NextRandom() % fLifetime + 1;
		else if (fLifetime < fNumParticles)
			p.fPeriod = m % fLifetime + 1;
		else
			p.fPeriod = int32_t(int64_t(m) * fLifetime / fNumParticles) + 1;
		p.fAge = 0;
		p.fTime = fRandomStartTime ? StartTimeDraw() : 0;
		p.fAlive = false;
		p.fPreview = m < fPreviewParticles;
		p.fBirthMatrix = emitter;
		PickSubLayer(p);
		if (p.fDynamics != nullptr)
			p.fDynamics->Close();
		if (p.fDynamicsBefore != nullptr)
			p.fDynamicsBefore->Close();
		p.fShownFrame = kNotShown;
	}
	SpreadPreviewFlags();
	if (fStartFull && fActivation.GetValue(0))
		PreRoll(Acceleration());
}

// Evenly spaced previews: slot i trades its flag with the slot at i times the
// spacing. Only flags move, so a target that still holds its own first flag
// trades nothing and the spread stays partial (0, 1, 2, 3, 20, 25 ... of 100).
void
ParticleLayer::SpreadPreviewFlags()
{
	if (!fEvenlySpaced || fPreviewParticles <= 0 || fPreviewParticles >= fNumParticles)
		return;
	float step = float(fNumParticles) / float(fPreviewParticles);
	for (int i = 0; i < fPreviewParticles; i++) {
		int t = RoundToInt(float(i) * step) % fNumParticles;
		t = Clamp(t, 0, fNumParticles - 1);
		bool flag = fParticles[i].fPreview;
		fParticles[i].fPreview = fParticles[t].fPreview;
		fParticles[t].fPreview = flag;
	}
}

// Runs one lifetime before frame 0 so that the emitter starts full.
void
ParticleLayer::PreRoll(const QE_Vector2& accel)
{
	int rounds = fLifetime > 1 ? fLifetime : 1;
	for (int i = 1; i <= rounds; i++) {
		for (int m = 0; m < fNumParticles; m++) {
			Particle& p = fParticles[m];
			if (!p.fAlive && PeriodDivides(p.fPeriod, i))
				p.fAlive = true;
			if (!p.fAlive)
				continue;
			p.fAge++;
			p.fTime++;
			if (fLifetime > 0 && p.fAge > fLifetime) {
				p.fAge = 1;
				p.fTime = fRandomStartTime ? StartTimeDraw() : 1;
				p.fPos = p.fStartPos;
				p.fVelocity = p.fStartVelocity;
			}
			MoveForward(p, accel, true);
		}
	}
}

void
ParticleLayer::StepForward(int slot, int frame, bool on, const StepContext& context)
{
	Particle& p = fParticles[slot];
	if (!p.fAlive && on && PeriodDivides(p.fPeriod, frame)) {
		p.fAlive = true;
		p.fAge = fLifetime + 1;	// so that it is reborn with fresh draws below
		p.fTime = fRandomStartTime ? StartTimeDraw() : fLifetime + 1;
	}
	if (p.fAlive) {
		p.fAge++;
		p.fTime++;
		if (fLifetime > 0 && p.fAge > fLifetime) {
			if (!on) {
				p.fAlive = false;
			} else {
				SeedProduct(fSeed, slot, frame);
				p.fAge = 1;
				p.fTime = 1;
				DrawBirth(p, true);
				if (fFreeFloating) {
					// Half the emitter's own velocity at the birth point, in
					// units per second, turned into the layer's frame.
					QE_Vector3 now = p.fStartPos;
					QE_Vector3 before = p.fStartPos;
					context.fQ.Transform(now);
					context.fQPrev.Transform(before);
					QE_Vector3 v((now.x - before.x) * fFps * 0.5f,
						(now.y - before.y) * fFps * 0.5f, 0.0f);
					QE_Vector3 zero(0.0f, 0.0f, 0.0f);
					context.fQInv.Transform(v);
					context.fQInv.Transform(zero);
					p.fVelocity.x += v.x - zero.x;
					p.fVelocity.y += v.y - zero.y;
				}
				p.fBirthMatrix = context.fQ;
				PickSubLayer(p);
			}
		}
	}
	if (p.fAlive)
		MoveForward(p, context.fAccel, true);
}

// Moves slot's particle from frame + 1 back to frame. A particle whose age
// runs out is rebuilt in the life that contains the frame, from the draws of
// that life's birth; the steps back leave out the damping.
void
ParticleLayer::StepBackward(int slot, int frame, const QE_Vector2& accel)
{
	Particle& p = fParticles[slot];
	if (!p.fAlive && PeriodDivides(p.fPeriod, frame) && fActivation.GetValue(frame)) {
		p.fAlive = true;
		p.fAge = -1;
		p.fTime = fRandomStartTime ? StartTimeDraw() : -1;
	}
	if (p.fAlive) {
		p.fAge--;
		p.fTime--;
		if (fLifetime > 0 && p.fAge < 1) {
			int birth = frame - fLifetime + 1;
			if (!fActivation.GetValue(birth)) {
				p.fAlive = false;
			} else {
				SeedProduct(birth, fSeed, slot);
				p.fAge = fLifetime;
				p.fTime = fLifetime;
				DrawBirth(p, true);
				p.fBirthMatrix = FullTransformAt(birth);
				for (int k = 0; k < frame - birth + 2; k++)
					MoveForward(p, accel, false);
				PickSubLayer(p);
			}
		}
	}
	if (p.fAlive) {
		p.fVelocity.x -= accel.x;
		p.fVelocity.y -= accel.y;
		p.fPos.x -= p.fVelocity.x / fFps;
		p.fPos.y -= p.fVelocity.y / fFps;
	}
}

// Replays the frames from + 1 .. to, particle by particle, each frame with its
// own activation and emitter transforms, which are worked out once up front.
void
ParticleLayer::JumpForward(int from, int to, const QE_Vector2& accel, const QE_Matrix& inverse)
{
	// Transforms of the frames from .. to; 64 bits, as the span of two frames
	// of the int range does not fit in one.
	int64_t frames = int64_t(to) - from + 1;
	if (frames <= 1)
		return;
	std::unique_ptr<QE_Matrix[]> transforms(new (std::nothrow) QE_Matrix[size_t(frames)]);
	std::unique_ptr<bool[]> on(new (std::nothrow) bool[size_t(frames)]);
	if (transforms != nullptr && on != nullptr) {
		for (int i = 0; i < frames; i++) {
			transforms[i] = FullTransformAt(from + i);
			on[i] = fActivation.GetValue(from + i);
		}
	}
	StepContext context;
	context.fQInv = inverse;
	context.fAccel = accel;
	for (int slot = 0; slot < fNumParticles; slot++) {
		for (int w = from + 1; w <= to; w++) {
			bool active;
			if (transforms != nullptr && on != nullptr) {
				context.fQ = transforms[w - from];
				context.fQPrev = transforms[w - from - 1];
				active = on[w - from];
			} else {
				context.fQ = FullTransformAt(w);
				context.fQPrev = FullTransformAt(w - 1);
				active = fActivation.GetValue(w);
			}
			StepForward(slot, w, active, context);
		}
	}
}

// Farther particles first when the source region has depth. Whole records
// move, so a particle's slot, and the seeds of its later rebirths, can change.
void
ParticleLayer::SortByDistance()
{
	if (std::fabs(fSourceDimensions.z) <= 1e-6f)
		return;
	QE_Vector3 eye = fDoc != nullptr ? fDoc->fCameraTrack.value
		: QE_Vector3(0.0f, 0.0f, kDefaultEyeZ);
	for (int i = 1; i < fNumParticles; i++) {
		float key = SquaredDistance(fParticles[i].fPos, eye);
		int k = i;
		while (k > 0 && SquaredDistance(fParticles[k - 1].fPos, eye) + 1e-6f < key)
			k--;
		if (k == i)
			continue;
		Particle moved = std::move(fParticles[i]);
		for (int s = i; s > k; s--)
			fParticles[s] = std::move(fParticles[s - 1]);
		fParticles[k] = std::move(moved);
	}
}

void
ParticleLayer::SetCurFrame(int frame)
{
	if (fReading)
		return;
	if (!DocFrameWithinLimit(frame)) {
		ReportScriptError("ParticleLayer:SetCurFrame - frame beyond the limit");
		return;	// the particles stay where they are
	}
	if (fDoc != nullptr && fDoc->Fps() > 0.0f)
		fFps = fDoc->Fps();
	StepContext context;
	context.fQ = FullTransformAt(frame);
	context.fQPrev = frame >= 1 ? FullTransformAt(frame - 1) : context.fQ;
	context.fQInv = context.fQ;
	context.fQInv.Invert();
	context.fAccel = Acceleration();
	fActivation.SetWhen(frame);
	int previous = fFrame;

	if (frame == 0) {
		Initialize(context.fQ);
	} else if (frame == previous + 1) {
		for (int slot = 0; slot < fNumParticles; slot++)
			StepForward(slot, frame, fActivation.value, context);
	} else if (frame != previous && frame == 1) {
		SetCurFrame(0);
		SetCurFrame(1);
		return;
	} else if (frame > previous + 1) {
		JumpForward(previous, frame, context.fAccel, context.fQInv);
	} else if (frame < previous) {
		for (int slot = 0; slot < fNumParticles; slot++) {
			for (int j = previous - 1; j >= frame; j--)
				StepBackward(slot, j, context.fAccel);
		}
	}
	SortByDistance();
	GroupLayer::SetCurFrame(frame);
}
