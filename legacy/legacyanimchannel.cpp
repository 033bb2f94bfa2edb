/*
 * Stores an animated value as keys in three parallel arrays (frames, interpolation kinds and
 * values) and evaluates it at any frame. The keys stay in increasing frame order without
 * duplicates: Read sorts what it loads and SetValue inserts in place, and the binary searches
 * depend on it. GetValue maps the frame through the cycle, finds the keys around it and has
 * ComponentAt work out each component. The traits classes supply the reading, writing and
 * component access for each value type. Write first turns the cycle into real keys, so saving can
 * change the channel.
 */
#include "legacy/legacyanimchannel.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <numeric>

#include "core/qe_interp.h"
#include "core/qe_noise.h"
#include "core/qe_stream.h"
#include "legacy/legacyread.h"

static const float kByteToUnit = 0.003921569f;	// 1/255
static const int kMaxStringChars = 255;

LegacyAnimChannel::LegacyAnimChannel()
{
	fFrames.reserve(2);
	fInterps.reserve(2);
}

LegacyAnimChannel::~LegacyAnimChannel() = default;

int
LegacyAnimChannel::Duration() const
{
	return fFrames.empty() ? 0 : fFrames.back();
}

int
LegacyAnimChannel::KeyFrame(int index) const
{
	return index >= 0 && index < CountKeys() ? fFrames[size_t(index)] : 0;
}

int
LegacyAnimChannel::KeyInterpAt(int index) const
{
	return index >= 0 && index < CountKeys() ? fInterps[size_t(index)] : LEGACY_INTERP_SMOOTH;
}

int
LegacyAnimChannel::KeyInterp(int frame) const
{
	// Without a key on the frame KeyIndex gives -1, which KeyInterpAt answers with the smooth
	// kind.
	return KeyInterpAt(KeyIndex(frame));
}

void
LegacyAnimChannel::SetKeyInterp(int frame, int kind)
{
	int index = KeyIndex(frame);
	if (index >= 0)
		fInterps[size_t(index)] = kind;
}

void
LegacyAnimChannel::SetCycle(int length)
{
	fCycle = length < 0 ? 0 : length;
}

int
LegacyAnimChannel::CycleFrame(int frame) const
{
	// Frame 0 and negative frames stay outside the cycle, and a cycle of 0 means none, which also
	// keeps the remainder below from dividing by zero.
	if (frame <= 0 || fCycle <= 0 || fCycle >= frame)
		return frame;
	// The cycle runs over 1..fCycle, not from 0: with a cycle of 10, frame 11 maps to 1, 20 to 10
	// and 25 to 5.
	int r = frame % fCycle;
	return r == 0 ? fCycle : r;
}

int
LegacyAnimChannel::KeyIndex(int frame) const
{
	auto at = std::lower_bound(fFrames.begin(), fFrames.end(), frame);
	return at != fFrames.end() && *at == frame ? int(at - fFrames.begin()) : -1;
}

int
LegacyAnimChannel::InsertIndex(int frame, bool& exists) const
{
	// Finds the first key not before the frame. With keys at 0, 10 and 20, frame 10 gives index 1
	// and exists, while 15 gives index 2, where it would go.
	auto at = std::lower_bound(fFrames.begin(), fFrames.end(), frame);
	exists = at != fFrames.end() && *at == frame;
	return int(at - fFrames.begin());
}

bool
LegacyAnimChannel::ReadHeader(QE_Stream& stream, int minWordsPerKey, int32_t& count)
{
	int32_t cycle = 0;
	// Frame, kind and the value's words.
	if (!ReadLegacyCount(stream, 2 + minWordsPerKey, count) || !stream.ReadInt(cycle))
		return false;
	// Set through SetCycle, so a negative length in the stream becomes 0, no cycle.
	SetCycle(cycle);
	return true;
}

void
LegacyAnimChannel::WriteKeyStart(QE_Stream& stream, int index) const
{
	int kind = fInterps[size_t(index)];
	stream.WriteSpace();
	stream.WriteInt(fFrames[size_t(index)]);
	stream.WriteSpace();
	stream.WriteInt(kind);
	stream.WriteSpace();
	// Two numbers follow the kind in either branch, so each key has the same number of fields
	// before its value.
	if (kind == LEGACY_INTERP_NOISY) {
		stream.WriteFloat(0.01f);
		stream.WriteSpace();
		stream.WriteFloat(0.5f);
	} else {
		// A cycle key's -1 and 1 are an absolute cycle back to frame 1.
		stream.WriteInt(-1);
		stream.WriteSpace();
		stream.WriteInt(fCycle > 0 ? 1 : -1);
	}
	stream.WriteSpace();
}

bool
LegacyValTraits::ReadValue(QE_Stream& stream, Value& v)
{
	return stream.ReadFloat(v);
}

void
LegacyValTraits::WriteValue(QE_Stream& stream, const Value& v)
{
	stream.WriteFloat(v);
}

bool
LegacyVec2Traits::ReadValue(QE_Stream& stream, Value& v)
{
	return stream.ReadVector2(v);
}

void
LegacyVec2Traits::WriteValue(QE_Stream& stream, const Value& v)
{
	stream.WriteVector2(v);
}

float
LegacyColorTraits::Get(const Value& v, int c)
{
	const uint8_t bytes[4] = {v.r, v.g, v.b, v.a};
	// Components are handled as 0..255 while interpolating; only WriteValue scales them down to
	// 0..1.
	return float(bytes[c & 3]);
}

void
LegacyColorTraits::Set(Value& v, int c, float x)
{
	// Rounds half away from zero, then clamps, since a curve can overshoot its keys and converting
	// a float outside the byte's range is undefined. 127.5 becomes 128, 260.3 becomes 255 and -3.2
	// becomes 0.
	float rounded = x < 0.0f ? -std::floor(-x + 0.5f) : std::floor(x + 0.5f);
	uint8_t byte = uint8_t(std::clamp(rounded, 0.0f, 255.0f));
	uint8_t* bytes[4] = {&v.r, &v.g, &v.b, &v.a};
	*bytes[c & 3] = byte;
}

bool
LegacyColorTraits::ReadValue(QE_Stream& stream, Value& v)
{
	return stream.ReadColor(v);
}

void
LegacyColorTraits::WriteValue(QE_Stream& stream, const Value& v)
{
	const uint8_t bytes[4] = {v.r, v.g, v.b, v.a};
	for (int c = 0; c < 4; c++) {
		if (c > 0)
			stream.WriteSpace();
		stream.WriteFloat(float(bytes[c]) * kByteToUnit);
	}
}

bool
LegacyVec3Traits::ReadValue(QE_Stream& stream, Value& v)
{
	return stream.ReadVector3(v);
}

void
LegacyVec3Traits::WriteValue(QE_Stream& stream, const Value& v)
{
	stream.WriteVector3(v);
}

bool
LegacyBoolTraits::ReadValue(QE_Stream& stream, Value& v)
{
	return stream.ReadBool(v);
}

void
LegacyBoolTraits::WriteValue(QE_Stream& stream, const Value& v)
{
	stream.WriteBool(v);
}

bool
LegacyStringTraits::ReadValue(QE_Stream& stream, Value& v)
{
	return ReadLegacyQuoted(stream, kMaxStringChars, v);
}

void
LegacyStringTraits::WriteValue(QE_Stream& stream, const Value& v)
{
	stream.WriteQuoted(v.CStr());
}

template <class Traits>
LegacyAnimTyped<Traits>::LegacyAnimTyped(const Value& initial)
{
	// A new channel has one key at frame 0. Whatever adds or removes a key must do so in all three
	// arrays, which share one index.
	fFrames.push_back(0);
	fInterps.push_back(LEGACY_INTERP_SMOOTH);
	fValues.reserve(2);
	fValues.push_back(initial);
}

template <class Traits>
LegacyAnimTyped<Traits>::~LegacyAnimTyped() = default;

template <class Traits>
bool
LegacyAnimTyped<Traits>::Read(QE_Stream& stream)
{
	int32_t count = 0;
	if (!ReadHeader(stream, Traits::kMinWords, count))
		return false;
	// The keys are read into locals, so a failure halfway leaves the channel's own keys as they
	// were.
	std::vector<int32_t> frames;
	std::vector<int32_t> interps;
	std::vector<Value> values;
	frames.reserve(size_t(count));
	interps.reserve(size_t(count));
	values.reserve(size_t(count));
	for (int32_t i = 0; i < count; i++) {
		int32_t frame = 0;
		int32_t kind = 0;
		Value value = Traits::Zero();
		if (!stream.ReadInt(frame) || !stream.ReadInt(kind) || !Traits::ReadValue(stream, value))
			return false;
		frames.push_back(frame);
		interps.push_back(kind);
		values.push_back(value);
	}

	// Evaluation needs increasing frames; old files may hold any order. Equal
	// frames stay in file order, and the last of them is kept.
	std::vector<size_t> order(frames.size());
	// Sorting indices instead of the keys lets one order serve all three arrays.
	std::iota(order.begin(), order.end(), size_t(0));
	std::stable_sort(order.begin(), order.end(),
		[&frames](size_t a, size_t b) { return frames[a] < frames[b]; });
	fFrames.clear();
	fInterps.clear();
	fValues.clear();
	for (size_t i = 0; i < order.size(); i++) {
		// Frames 10, 0, 10 sort to the order 1, 0, 2; the first 10 is skipped here, leaving 0 and
		// the later 10.
		if (i + 1 < order.size() && frames[order[i + 1]] == frames[order[i]])
			continue;
		fFrames.push_back(frames[order[i]]);
		fInterps.push_back(interps[order[i]]);
		fValues.push_back(values[order[i]]);
	}
	return true;
}

template <class Traits>
void
LegacyAnimTyped<Traits>::ApplyCycle()
{
	if (fCycle <= 0)
		return;
	// Pins the value the curve has at the cycle's end as a key. With a cycle of 10 this makes a
	// key at 10, and the lines below make one at 11 with the value of frame 1.
	SetValue(fCycle, GetValue(fCycle));
	if (fCycle == INT32_MAX)
		return;	// no frame follows the cycle
	// fCycle + 1 maps onto frame 1.
	int next = fCycle + 1;
	SetValue(next, GetValue(next));
	// Has to follow SetValue: SetKeyInterp does nothing on a frame without a key.
	SetKeyInterp(next, LEGACY_INTERP_CYCLE);
}

template <class Traits>
void
LegacyAnimTyped<Traits>::Write(QE_Stream& stream)
{
	// Comes before the count is written, because it can add up to two keys.
	ApplyCycle();
	// This is not the layout Read takes: Read expects no extra two numbers between a key's kind
	// and its value.
	stream.WriteString("[ keys ");
	stream.WriteInt(CountKeys());
	for (int i = 0; i < CountKeys(); i++) {
		WriteKeyStart(stream, i);
		Traits::WriteValue(stream, fValues[size_t(i)]);
	}
	stream.WriteString(" ]");
	stream.WriteNewline();
}

template <class Traits>
void
LegacyAnimTyped<Traits>::Reset(int frame)
{
	// Copies the value at frame 0 to the given frame, adding a key there if it has none.
	SetValue(frame, GetValue(0));
}

template <class Traits>
void
LegacyAnimTyped<Traits>::DeleteKey(int frame)
{
	int index = KeyIndex(frame);
	if (index < 0)
		return;
	fFrames.erase(fFrames.begin() + index);
	fInterps.erase(fInterps.begin() + index);
	fValues.erase(fValues.begin() + index);
}

template <class Traits>
void
LegacyAnimTyped<Traits>::KeepFrameZeroKey()
{
	// If the first key is not on frame 0, no key is kept at all and GetValue returns the type's
	// zero.
	size_t keep = !fFrames.empty() && fFrames[0] == 0 ? 1 : 0;
	fFrames.resize(keep);
	fInterps.resize(keep);
	// The arrays can only shrink here, so the fill value is never used.
	fValues.resize(keep, Traits::Zero());
}

template <class Traits>
void
LegacyAnimTyped<Traits>::SetValue(int frame, const Value& value)
{
	bool exists = false;
	int index = InsertIndex(frame, exists);
	if (exists) {
		// An existing key keeps its interpolation kind; only a new one starts as smooth.
		fValues[size_t(index)] = value;
		return;
	}
	fFrames.insert(fFrames.begin() + index, frame);
	fInterps.insert(fInterps.begin() + index, LEGACY_INTERP_SMOOTH);
	fValues.insert(fValues.begin() + index, value);
}

// The last key at or before frame g; g lies strictly inside the keys.
static int
SegmentStart(const std::vector<int32_t>& frames, int g)
{
	// The first key after g, less one: with keys at 0, 10 and 20, both 10 and 12 give index 1.
	auto after = std::upper_bound(frames.begin(), frames.end(), g);
	return int(after - frames.begin()) - 1;
}

template <class Traits>
float
LegacyAnimTyped<Traits>::ComponentAt(int g, int c) const
{
	int count = CountKeys();
	// GetValue has already dealt with frames at or beyond the end keys, so key i + 1 exists.
	int i = SegmentStart(fFrames, g);
	float ki = float(fFrames[size_t(i)]);
	float kn = float(fFrames[size_t(i + 1)]);
	float vi = Traits::Get(fValues[size_t(i)], c);
	float vn = Traits::Get(fValues[size_t(i + 1)], c);
	// The segment that starts at frame 0 takes the kind of its second key.
	int kind = fFrames[size_t(i)] == 0 ? fInterps[size_t(i + 1)] : fInterps[size_t(i)];
	float span = kn - ki;
	// How far g is into the segment, from 0 to 1: frame 12 between keys at 10 and 20 gives 0.2.
	// The frames differ, so the span is not 0.
	float t = (float(g) - ki) / span;

	QE_Vector2 p1(ki, vi);
	QE_Vector2 p2(kn, vn);
	// The smooth curve needs a neighbour on each side. The first segment has none before it and
	// uses its own start value at frame 0.
	QE_Vector2 p0 = i == 0 ? QE_Vector2(0.0f, vi)
		: QE_Vector2(float(fFrames[size_t(i - 1)]), Traits::Get(fValues[size_t(i - 1)], c));
	// After the last segment a point one span further on repeats the end value: keys at 10 and 20
	// put it at 30.
	QE_Vector2 p3 = i + 1 == count - 1 ? QE_Vector2(2.0f * kn - ki, vn)
		: QE_Vector2(float(fFrames[size_t(i + 2)]), Traits::Get(fValues[size_t(i + 2)], c));

	switch (kind) {
		case LEGACY_INTERP_SMOOTH:
			return SmoothKeyInterp(float(g), p0, p1, p2, p3);
		case LEGACY_INTERP_EASE:
			return SmoothLerp(t, vi, vn);
		case LEGACY_INTERP_STEP:
			return vi;
		case LEGACY_INTERP_NOISY: {
			float s = SmoothKeyInterp(float(g), p0, p1, p2, p3);
			return s + ValueNoise(QE_Vector3(float(g), span * s, 0.0f), (vn - vi) / span, span);
		}
		// Straight-line interpolation. The cycle kind lands here, as does a number Read took from
		// the stream that matches no case, since kinds are not checked there.
		default:
			return vi + (vn - vi) * t;
	}
}

template <class Traits>
typename LegacyAnimTyped<Traits>::Value
LegacyAnimTyped<Traits>::GetValue(int frame) const
{
	int g = CycleFrame(frame);
	int count = CountKeys();
	// A channel can lose its last key through DeleteKey or KeepFrameZeroKey, or read a count of 0.
	if (count == 0)
		return Traits::Zero();
	// Before the first key and after the last the end values hold; nothing is extrapolated.
	if (count == 1 || g <= fFrames.front())
		return fValues.front();
	if (g >= fFrames.back())
		return fValues.back();
	int i = SegmentStart(fFrames, g);
	// On a key the stored value is returned exactly, and types that do not interpolate hold it
	// until the next key.
	if (fFrames[size_t(i)] == g || !Traits::kInterpolates)
		return fValues[size_t(i)];
	Value result = fValues[size_t(i)];
	for (int c = 0; c < Traits::kComponents; c++)
		Traits::Set(result, c, ComponentAt(g, c));
	return result;
}

// The template bodies live here rather than in the header, so a new traits type needs its own line
// in this list to link.
template class LegacyAnimTyped<LegacyValTraits>;
template class LegacyAnimTyped<LegacyVec2Traits>;
template class LegacyAnimTyped<LegacyColorTraits>;
template class LegacyAnimTyped<LegacyBoolTraits>;
template class LegacyAnimTyped<LegacyStringTraits>;
template class LegacyAnimTyped<LegacyVec3Traits>;
