// legacy/legacyanimchannel.h: the animated values of the older document model:
// LegacyAnimChannel with its keys (frame, interpolation kind) and cycle
// length, and the six typed channels that hold the key values. Each reads the
// old key record and writes the current "[ keys ... ]" record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/qe_color.h"
#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"

class QE_Stream;

// Interpolation kinds as the current model numbers them.
enum {
	LEGACY_INTERP_LINEAR = 0,
	LEGACY_INTERP_SMOOTH = 1,
	LEGACY_INTERP_EASE = 2,
	LEGACY_INTERP_STEP = 3,
	LEGACY_INTERP_NOISY = 4,
	LEGACY_INTERP_CYCLE = 5
};

class LegacyAnimChannel {
public:
	LegacyAnimChannel();
	virtual ~LegacyAnimChannel();

	// The old record: count, cycle length, then frame, kind and value per key.
	// Replaces every key; keys come out sorted by frame, a repeated frame
	// keeping the later key. False when a value cannot be read.
	virtual bool Read(QE_Stream& stream) = 0;
	// Applies the cycle (which adds keys), then writes the current record and LF.
	virtual void Write(QE_Stream& stream) = 0;
	virtual int ChannelType() const = 0;
	virtual void Reset(int frame) = 0;		// the key at frame takes the value at 0
	virtual void DeleteKey(int frame) = 0;
	// Keeps only the first key, and only when it lies at frame 0.
	virtual void KeepFrameZeroKey() = 0;

	int CountKeys() const { return int(fFrames.size()); }
	int Duration() const;				// frame of the last key; 0 without keys
	int KeyFrame(int index) const;		// 0 outside the keys
	int KeyInterpAt(int index) const;	// 1 outside the keys
	int KeyInterp(int frame) const;		// of the key at frame; 1 without one
	void SetKeyInterp(int frame, int kind);	// nothing without a key at frame
	void SetCycle(int length);			// negative becomes 0
	int Cycle() const { return fCycle; }
	int CycleFrame(int frame) const;

protected:
	int KeyIndex(int frame) const;		// -1 without a key at frame
	// Where a key at frame goes, and whether one is there already.
	int InsertIndex(int frame, bool& exists) const;
	// Reads the count and the cycle length of an old record.
	bool ReadHeader(QE_Stream& stream, int minWordsPerKey, int32_t& count);
	void WriteKeyStart(QE_Stream& stream, int index) const;	// " frame kind p1 p2 "

	std::vector<int32_t> fFrames;		// increasing
	std::vector<int32_t> fInterps;		// one per key
	int32_t fCycle = 0;
};

// The value types of the six channels: how a value is read, written and
// interpolated (by components, as floats).
struct LegacyValTraits {
	using Value = float;
	static constexpr int kType = 1;
	static constexpr int kComponents = 1;
	static constexpr bool kInterpolates = true;
	static constexpr int kMinWords = 1;
	static Value Zero() { return 0.0f; }
	static float Get(const Value& v, int) { return v; }
	static void Set(Value& v, int, float x) { v = x; }
	static bool ReadValue(QE_Stream& stream, Value& v);
	static void WriteValue(QE_Stream& stream, const Value& v);
};

struct LegacyVec2Traits {
	using Value = QE_Vector2;
	static constexpr int kType = 2;
	static constexpr int kComponents = 2;
	static constexpr bool kInterpolates = true;
	static constexpr int kMinWords = 2;
	static Value Zero() { return QE_Vector2(0.0f, 0.0f); }
	static float Get(const Value& v, int c) { return c == 0 ? v.x : v.y; }
	static void Set(Value& v, int c, float x) { (c == 0 ? v.x : v.y) = x; }
	static bool ReadValue(QE_Stream& stream, Value& v);
	static void WriteValue(QE_Stream& stream, const Value& v);
};

struct LegacyColorTraits {
	using Value = rgb_color;
	static constexpr int kType = 3;
	static constexpr int kComponents = 4;
	static constexpr bool kInterpolates = true;
	static constexpr int kMinWords = 4;
	static Value Zero() { return rgb_color{255, 255, 255, 255}; }
	static float Get(const Value& v, int c);
	static void Set(Value& v, int c, float x);	// rounded half away from 0, to 0..255
	static bool ReadValue(QE_Stream& stream, Value& v);
	static void WriteValue(QE_Stream& stream, const Value& v);
};

struct LegacyBoolTraits {
	using Value = bool;
	static constexpr int kType = 4;
	static constexpr int kComponents = 1;
	static constexpr bool kInterpolates = false;
	static constexpr int kMinWords = 1;
	static Value Zero() { return false; }
	static float Get(const Value& v, int) { return v ? 1.0f : 0.0f; }
	static void Set(Value& v, int, float x) { v = x != 0.0f; }
	static bool ReadValue(QE_Stream& stream, Value& v);
	static void WriteValue(QE_Stream& stream, const Value& v);
};

struct LegacyStringTraits {
	using Value = QE_String;
	static constexpr int kType = 5;
	static constexpr int kComponents = 1;
	static constexpr bool kInterpolates = false;
	static constexpr int kMinWords = 1;
	static Value Zero() { return QE_String(); }
	static float Get(const Value&, int) { return 0.0f; }
	static void Set(Value&, int, float) {}
	static bool ReadValue(QE_Stream& stream, Value& v);	// quoted, at most 255 characters
	static void WriteValue(QE_Stream& stream, const Value& v);
};

struct LegacyVec3Traits {
	using Value = QE_Vector3;
	static constexpr int kType = 6;
	static constexpr int kComponents = 3;
	static constexpr bool kInterpolates = true;
	static constexpr int kMinWords = 3;
	static Value Zero() { return QE_Vector3(0.0f, 0.0f, 0.0f); }
	static float Get(const Value& v, int c) { return c == 0 ? v.x : (c == 1 ? v.y : v.z); }
	static void Set(Value& v, int c, float x) { (c == 0 ? v.x : (c == 1 ? v.y : v.z)) = x; }
	static bool ReadValue(QE_Stream& stream, Value& v);
	static void WriteValue(QE_Stream& stream, const Value& v);
};

template <class Traits>
class LegacyAnimTyped : public LegacyAnimChannel {
public:
	using Value = typename Traits::Value;

	// One key at frame 0 holding the value, interpolation smooth.
	explicit LegacyAnimTyped(const Value& initial = Traits::Zero());
	~LegacyAnimTyped() override;

	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	int ChannelType() const override { return Traits::kType; }
	void Reset(int frame) override;
	void DeleteKey(int frame) override;
	void KeepFrameZeroKey() override;

	// Replaces the value of the key at frame, keeping its kind, or inserts a
	// smooth key there.
	void SetValue(int frame, const Value& value);
	Value GetValue(int frame) const;
	Value KeyValue(int index) const { return fValues[size_t(index)]; }
	void SetKeyValue(int index, const Value& value) { fValues[size_t(index)] = value; }

private:
	float ComponentAt(int frame, int component) const;
	void ApplyCycle();

	std::vector<Value> fValues;		// one per key
};

using LegacyAnimVal = LegacyAnimTyped<LegacyValTraits>;
using LegacyAnimVec2 = LegacyAnimTyped<LegacyVec2Traits>;
using LegacyAnimColor = LegacyAnimTyped<LegacyColorTraits>;
using LegacyAnimBool = LegacyAnimTyped<LegacyBoolTraits>;
using LegacyAnimString = LegacyAnimTyped<LegacyStringTraits>;
using LegacyAnimVec3 = LegacyAnimTyped<LegacyVec3Traits>;

extern template class LegacyAnimTyped<LegacyValTraits>;
extern template class LegacyAnimTyped<LegacyVec2Traits>;
extern template class LegacyAnimTyped<LegacyColorTraits>;
extern template class LegacyAnimTyped<LegacyBoolTraits>;
extern template class LegacyAnimTyped<LegacyStringTraits>;
extern template class LegacyAnimTyped<LegacyVec3Traits>;
