// lib_vanu/animtyped.h: AnimTyped, the channel of one value type, shared by
// AnimVal, AnimVec2, AnimVec3, AnimColor, AnimBool and AnimString. A traits
// record gives the value type, the cached form, the components that are
// interpolated (or that the type is stepped) and the text form of a value.
// The member definitions live in animtyped_impl.h, instantiated once in each
// typed channel's source file.
#pragma once

#include "lib_vanu/animchannel.h"

template <class Traits>
class AnimTyped : public AnimChannel {
public:
	using Value = typename Traits::Value;
	using Cache = typename Traits::Cache;

	AnimTyped();	// one key at frame 0 holding the zero value
	~AnimTyped() override;

	int ChannelType() const override { return Traits::kType; }
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream, bool withActions) override;
	void SetWhen(int frame) override;
	void AddKey(int frame) override;
	void Reset(int frame) override;
	void DeleteKey(int frame) override;
	void InsertActionKeys(const char* name, int frame) override;

	void SetValue(int frame, const Value& v);	// at frame 0 also while an action is active
	Value GetValue(int frame) { return ValueAt(frame); }
	Value ValueAt(int frame);	// follows the active action; may touch action keys

	// The value at the current frame. Scripts read and assign it; assigning
	// changes only this cache until StoreValue keys it.
	Cache value = Traits::ToCache(Traits::Zero());

protected:
	bool ReserveKeyValues(int slots) override;
	void OpenKeyValue(int index) override;
	void CloseKeyValue(int index) override;

	Value& KeyValue(int index) { return fKeyValues[index]; }
	const Value& KeyValue(int index) const { return fKeyValues[index]; }
	AnimTyped* TypedAction(int index) const { return static_cast<AnimTyped*>(Action(index)); }
	AnimTyped* TypedActive() const { return static_cast<AnimTyped*>(fActiveAction); }
	Value OwnValueAt(int frame);	// this channel's own keys, whatever action is active
	int CycleTarget(int index) const;	// the frame the cycle of key index goes back to

	// The third noise coordinate of a component whose smooth value is s.
	virtual float NoiseDepth(int component, float s) const;

private:
	void SetOwnValue(int frame, const Value& v);
	void SetActionsFirstValue(const Value& v);
	Value PlayAction(AnimTyped* action, const Value& start, int actionFrame);
	Value PlayEndedAction(AnimTyped* action, int h, int frame);
	Value NeighbourValue(int index);
	Value AfterLastKey(int frame);
	Value AtKey(int index);
	Value BetweenKeys(int frame, int h);
	Value Interpolate(int frame, int h, const Value& b);
	Value AddNoise(Value v, int frame, const AnimInterp& record) const;
	bool ReadKeys(QE_Stream& stream);
	bool ReadActions(QE_Stream& stream);
	bool FailRead(QE_Stream& stream, int step);
	void SortKeysByFrame();	// stable; of keys on one frame the last is kept

	// Parallel to the key records: fInlineValues while the keys fit inside
	// the channel, else an owned block of fValueSlots values.
	Value* fKeyValues = fInlineValues;
	int32_t fValueSlots = kInlineKeys;
	Value fInlineValues[kInlineKeys]{};
};
