// lib_vanu/animtyped_impl.h: the member definitions of AnimTyped. Included only
// by the typed channels' source files, each of which instantiates its own
// AnimTyped once.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "core/qe_interp.h"
#include "core/qe_noise.h"
#include "core/qe_stream.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "lib_vanu/animtyped.h"

template <class T>
AnimTyped<T>::AnimTyped()
{
	SetValue(0, T::Zero());
}

template <class T>
AnimTyped<T>::~AnimTyped()
{
	if (fKeyValues != fInlineValues)
		delete[] fKeyValues;
}

template <class T>
bool
AnimTyped<T>::ReserveKeyValues(int slots)
{
	if (slots <= fValueSlots)
		return true;
	Value* values = new (std::nothrow) Value[size_t(slots)]();	// the spare slot is swapped too
	if (values == nullptr)
		return false;
	for (int i = 0; i < CountOwnKeys(); i++)
		values[i] = std::move(fKeyValues[i]);
	if (fKeyValues != fInlineValues)
		delete[] fKeyValues;
	fKeyValues = values;
	fValueSlots = slots;
	return true;
}

// The base has made room for one more key; the spare value past the last
// key moves down to the opened place.
template <class T>
void
AnimTyped<T>::OpenKeyValue(int index)
{
	for (int i = CountOwnKeys(); i > index; i--)
		std::swap(fKeyValues[i], fKeyValues[i - 1]);
}

// The closed place's value ends up past the last key.
template <class T>
void
AnimTyped<T>::CloseKeyValue(int index)
{
	for (int i = index; i + 1 < CountOwnKeys(); i++)
		std::swap(fKeyValues[i], fKeyValues[i + 1]);
}

template <class T>
void
AnimTyped<T>::SetWhen(int frame)
{
	fWhen = frame;
	if (fActiveAction != nullptr) {
		TypedActive()->SetWhen(frame);
		value = TypedActive()->value;
	} else {
		value = T::ToCache(OwnValueAt(frame));
	}
}

template <class T>
void
AnimTyped<T>::AddKey(int frame)
{
	if (fActiveAction != nullptr)
		TypedActive()->value = value;
	Value v = frame == fWhen ? T::FromCache(value) : ValueAt(frame);
	SetValue(frame, v);
}

template <class T>
void
AnimTyped<T>::Reset(int frame)
{
	if (fActiveAction != nullptr)
		TypedActive()->Reset(frame);
	else
		SetValue(frame, OwnValueAt(0));
}

template <class T>
void
AnimTyped<T>::DeleteKey(int frame)
{
	if (fActiveAction != nullptr) {
		TypedActive()->DeleteKey(frame);
		return;
	}
	if (CountOwnKeys() < 2)
		return;	// the last key stays
	int index = KeyIndexAt(frame);
	if (index >= 0)
		RemoveKeyAt(index);
}

template <class T>
void
AnimTyped<T>::SetValue(int frame, const Value& v)
{
	if (frame == fWhen)
		value = T::ToCache(v);
	if (fActiveAction != nullptr) {
		TypedActive()->SetValue(frame, v);
		if (frame != 0)
			return;	// frame 0 is the pose shared by the mainline and its actions
	}
	SetOwnValue(frame, v);
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::ValueAt(int frame)
{
	if (fActiveAction != nullptr)
		return TypedActive()->ValueAt(frame);
	return OwnValueAt(frame);
}

template <class T>
void
AnimTyped<T>::SetOwnValue(int frame, const Value& v)
{
	int count = CountOwnKeys();
	int index = 0;
	if (count > 0) {
		int closest = ClosestKeyIndex(frame);
		int when = KeyAt(closest).fWhen;
		if (when == frame) {
			KeyValue(closest) = v;	// the record stays as it was
			if (closest == 0)
				SetActionsFirstValue(v);
			return;
		}
		index = frame < when ? closest : closest + 1;
	}
	if (!InsertKey(index))
		return;
	KeyAt(index).fWhen = frame;
	KeyAt(index).fInterp = DefaultRecord();
	KeyValue(index) = v;
	// A key made before the first one is the new first key, which the actions
	// start from too: the frame-0 key that activation makes on a mainline
	// whose keys begin later.
	if (index == 0)
		SetActionsFirstValue(v);
}

template <class T>
void
AnimTyped<T>::SetActionsFirstValue(const Value& v)
{
	for (int i = 0; i < CountActions(); i++) {
		AnimTyped* action = TypedAction(i);
		if (action->CountOwnKeys() > 0)
			action->KeyValue(0) = v;
	}
}

template <class T>
int
AnimTyped<T>::CycleTarget(int index) const
{
	const AnimKey& key = KeyAt(index);
	const AnimInterp& record = key.fInterp;
	if (record.fVal2 > -0.000001f)
		return Whole(record.fVal2);	// absolute: the target frame
	return ClampFrame(int64_t(key.fWhen) - Whole(record.fVal1));	// relative: frames back
}

template <class T>
float
AnimTyped<T>::NoiseDepth(int component, float) const
{
	return T::NoiseZ(component);
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::OwnValueAt(int frame)
{
	int count = CountOwnKeys();
	if (count == 0)
		return T::Zero();
	if (frame <= KeyAt(0).fWhen)
		return KeyValue(0);	// a reference on the first key is not played here
	if (frame > KeyAt(count - 1).fWhen)
		return AfterLastKey(frame);
	int h = ClosestKeyIndex(frame);
	if (KeyAt(h).fWhen == frame)
		return AtKey(h);
	return BetweenKeys(frame, h);
}

// The action plays from its frame 1 with its frame-0 pose replaced by the
// referencing key's value, which is put back to the mainline's first value
// afterwards (the invariant every action keeps).
template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::PlayAction(AnimTyped* action, const Value& start, int actionFrame)
{
	if (action->CountOwnKeys() == 0)
		return action->ValueAt(actionFrame);
	action->KeyValue(0) = start;
	Value result = action->ValueAt(actionFrame);
	action->KeyValue(0) = KeyValue(0);
	return result;
}

// After its last key the action runs toward the next mainline key: a key with
// that key's value is put in the action for the evaluation only.
template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::PlayEndedAction(AnimTyped* action, int h, int frame)
{
	int start = KeyAt(h).fWhen;
	int temporary = ClampFrame(int64_t(KeyAt(h + 1).fWhen) - start + 1);
	Cache savedValue = action->value;
	action->SetValue(temporary, NeighbourValue(h + 1));
	Value result = action->ValueAt(ClampFrame(int64_t(frame) - start + 1));
	// The action ended before this frame, so the key was appended, never replaced.
	int index = action->KeyIndexAt(temporary);
	if (index >= 0)
		action->RemoveKeyAt(index);
	action->value = savedValue;
	return result;
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::NeighbourValue(int index)
{
	const AnimKey& key = KeyAt(index);
	if (key.fInterp.fInterp == INTERP_POSE)
		return OwnValueAt(key.fWhen);
	return KeyValue(index);
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::AfterLastKey(int frame)
{
	int last = CountOwnKeys() - 1;
	const AnimKey& key = KeyAt(last);
	switch (key.fInterp.fInterp) {
		case INTERP_NOISY:
			if (!T::kStepped)
				return AddNoise(KeyValue(last), frame, key.fInterp);
			break;
		case INTERP_CYCLE:
			return OwnValueAt(CycleFrame(frame, key.fWhen, CycleTarget(last)));
		case INTERP_POSE: {
			AnimTyped* action = TypedAction(Whole(key.fInterp.fVal1));
			if (action != nullptr) {
				int actionFrame = ClampFrame(int64_t(frame) - key.fWhen + 1);
				return PlayAction(action, KeyValue(last), actionFrame);
			}
			break;
		}
		default:
			break;
	}
	return KeyValue(last);
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::AtKey(int index)
{
	const AnimInterp& record = KeyAt(index).fInterp;
	if (record.fInterp == INTERP_POSE) {
		AnimTyped* action = TypedAction(Whole(record.fVal1));
		if (action != nullptr)
			return action->ValueAt(1);
	}
	return KeyValue(index);
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::BetweenKeys(int frame, int h)
{
	const AnimKey& key = KeyAt(h);
	const AnimInterp& record = key.fInterp;
	if (record.fInterp == INTERP_CYCLE)
		return OwnValueAt(CycleFrame(frame, key.fWhen, CycleTarget(h)));
	AnimTyped* action = nullptr;
	if (record.fInterp == INTERP_POSE)
		action = TypedAction(Whole(record.fVal1));
	int64_t into = int64_t(frame) - key.fWhen;
	if (T::kStepped) {
		// Stepped channels never check the end: the action holds its last value.
		if (action != nullptr)
			return PlayAction(action, KeyValue(h), ClampFrame(into + 1));
		return KeyValue(h);
	}
	if (action != nullptr) {
		if (action->Duration() > into)
			return PlayAction(action, KeyValue(h), ClampFrame(into + 1));
		return PlayEndedAction(action, h, frame);
	}
	return Interpolate(frame, h, NeighbourValue(h + 1));
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::Interpolate(int frame, int h, const Value& b)
{
	if constexpr (T::kStepped) {
		(void)frame;
		(void)b;
		return KeyValue(h);
	} else {
		const AnimKey& k1 = KeyAt(h);
		const AnimKey& k2 = KeyAt(h + 1);
		const int kind = k1.fInterp.fInterp;
		const Value a = KeyValue(h);
		float t = float(int64_t(frame) - k1.fWhen) / float(int64_t(k2.fWhen) - k1.fWhen);
		float s = SmoothLerp(t, 0.0f, 1.0f);

		// The outer neighbours shape only the smooth kinds. Before the first
		// segment the neighbour is frame 0 with the first value; after the
		// last, the next key reflected.
		bool smooth = kind == INTERP_SMOOTH || kind == INTERP_NOISY || kind == INTERP_EASE_IN
			|| kind == INTERP_EASE_OUT;
		float x0 = 0.0f;
		float x3 = 0.0f;
		Value v0 = a;
		Value v3 = b;
		if (smooth) {
			if (h > 0) {
				x0 = float(KeyAt(h - 1).fWhen);
				v0 = NeighbourValue(h - 1);
			}
			if (h + 2 < CountOwnKeys()) {
				x3 = float(KeyAt(h + 2).fWhen);
				v3 = NeighbourValue(h + 2);
			} else {
				int64_t reflected = 2 * int64_t(k2.fWhen) - k1.fWhen;
				x3 = float(reflected);
				v3 = k2.fInterp.fInterp == INTERP_POSE ? OwnValueAt(ClampFrame(reflected))
					: KeyValue(h + 1);
			}
		}

		Value result = a;
		for (int c = 0; c < T::kComponents; c++) {
			float ac = T::Get(a, c);
			float bc = T::Get(b, c);
			float ease = SmoothLerp(s, ac, bc);
			float curve = 0.0f;
			if (smooth) {
				curve = SmoothKeyInterp(float(frame), QE_Vector2(x0, T::Get(v0, c)),
					QE_Vector2(float(k1.fWhen), ac), QE_Vector2(float(k2.fWhen), bc),
					QE_Vector2(x3, T::Get(v3, c)));
			}
			float out;
			switch (kind) {
				case INTERP_SMOOTH:
				case INTERP_NOISY:
					out = curve;
					break;
				case INTERP_EASE:
					out = ease;
					break;
				case INTERP_STEP:
					out = ac;
					break;
				case INTERP_EASE_IN:
					out = ease + (curve - ease) * s;
					break;
				case INTERP_EASE_OUT:
					out = curve + (ease - curve) * s;
					break;
				default:	// linear, a reference without its action, unknown kinds
					out = ac + (bc - ac) * t;
					break;
			}
			T::Set(result, c, out);
		}
		if (kind == INTERP_NOISY)
			result = AddNoise(result, frame, k1.fInterp);
		return result;
	}
}

template <class T>
typename AnimTyped<T>::Value
AnimTyped<T>::AddNoise(Value v, int frame, const AnimInterp& record) const
{
	if constexpr (!T::kStepped) {
		for (int c = 0; c < T::kNoisyComponents; c++) {
			float s = T::Get(v, c);
			QE_Vector3 point(float(frame), s, NoiseDepth(c, s));
			T::Set(v, c, s + ValueNoise(point, record.fVal1, record.fVal2));
		}
	} else {
		(void)frame;
		(void)record;
	}
	return v;
}

template <class T>
void
AnimTyped<T>::InsertActionKeys(const char* name, int frame)
{
	bool mainline = name == nullptr || name[0] == '\0';
	AnimTyped* source = mainline ? this : TypedAction(FindAction(name));
	if (source == nullptr)
		return;
	AnimTyped* target = fActiveAction != nullptr ? TypedActive() : this;
	int duration = source->OwnDuration();
	if (duration < 1)
		return;

	// Clear the frames the copy will cover, sparing the last remaining key.
	int64_t first = int64_t(frame) + 1;
	int64_t last = int64_t(frame) + duration - 2;
	for (int i = target->CountOwnKeys() - 1; i >= 0 && target->CountOwnKeys() > 1; i--) {
		int when = target->KeyAt(i).fWhen;
		if (when >= first && when <= last)
			target->RemoveKeyAt(i);
	}
	if (frame > 1 && duration > 1)
		target->AddKey(frame - 1);

	// Read the source before writing: it may be the target itself.
	struct Copy {
		int when;
		Value v;
		AnimInterp record;
	};
	std::vector<Copy> copies;
	for (int j = 1; j < source->CountOwnKeys(); j++) {
		const AnimKey& key = source->KeyAt(j);
		int64_t when = int64_t(key.fWhen) + frame - 1;
		if (when != ClampFrame(when))
			continue;	// lands outside the frame range
		copies.push_back(Copy{int(when), source->OwnValueAt(key.fWhen), key.fInterp});
	}
	for (const Copy& copy : copies) {
		target->SetValue(copy.when, copy.v);
		target->SetKeyInterpRecord(copy.when, copy.record);
	}
}

template <class T>
void
AnimTyped<T>::Write(QE_Stream& stream, bool withActions)
{
	int count = CountOwnKeys();
	if (count > 0)
		SetActionsFirstValue(KeyValue(0));

	stream.WriteIndent();
	stream.WriteString("[");
	stream.WriteNewline();
	stream.Indent();
	stream.WriteIndent();
	stream.WriteString("keys ");
	stream.WriteInt(count);
	stream.WriteNewline();
	stream.Indent();
	for (int i = 0; i < count; i++) {
		const AnimKey& key = KeyAt(i);
		stream.WriteIndent();
		stream.WriteInt(key.fWhen);
		stream.WriteSpace();
		stream.WriteInt(key.fInterp.fInterp);
		stream.WriteSpace();
		stream.WriteFloat(key.fInterp.fVal1);
		stream.WriteSpace();
		stream.WriteFloat(key.fInterp.fVal2);
		stream.WriteSpace();
		T::WriteValue(stream, KeyValue(i));
		stream.WriteNewline();
	}
	stream.Unindent();

	// Actions without a key after frame 0 hold nothing worth storing.
	bool anyMotion = false;
	for (int i = 0; i < CountActions() && !anyMotion; i++)
		anyMotion = TypedAction(i)->OwnDuration() > 0;
	if (withActions && anyMotion) {
		stream.WriteIndent();
		stream.WriteString("actions ");
		stream.WriteInt(CountActions());
		stream.WriteNewline();
		stream.Indent();
		for (int i = 0; i < CountActions(); i++) {
			AnimTyped* action = TypedAction(i);
			stream.WriteIndent();
			stream.WriteQuoted(action->OwnName());
			stream.WriteNewline();
			action->Write(stream, false);
		}
		stream.Unindent();
	}

	stream.Unindent();
	stream.WriteIndent();
	stream.WriteString("]");
	stream.WriteNewline();
}

template <class T>
bool
AnimTyped<T>::Read(QE_Stream& stream)
{
	TruncateKeys(1);	// the first key stays as it was until a "keys" line replaces it
	ClearActions();
	for (;;) {
		// The stream's token buffer: every channel block has a few words, and
		// a string for them would be one more allocation per channel read.
		const char* word = stream.NextWord();
		if (word == nullptr)
			return FailRead(stream, 42);
		if (std::strcmp(word, "[") == 0)
			continue;
		if (std::strcmp(word, "]") == 0)
			break;
		if (std::strcmp(word, "keys") == 0) {
			if (!ReadKeys(stream))
				return false;
			continue;
		}
		if (std::strcmp(word, "actions") == 0) {
			if (!ReadActions(stream))
				return false;
			continue;
		}
		if (T::kSkipUnknownWords)
			continue;
		ReportUnknownKeyword(stream, word);
		return FailRead(stream, 42);
	}
	if (CountOwnKeys() > 0)
		SetActionsFirstValue(KeyValue(0));
	value = T::ToCache(OwnValueAt(fWhen));
	return true;
}

template <class T>
bool
AnimTyped<T>::ReadKeys(QE_Stream& stream)
{
	int32_t count = 0;
	if (!stream.ReadInt(count) || count < 0)
		return FailRead(stream, 50);
	if (count > fKeyCapacity)
		SetKeyStorage(count);
	for (int i = 0; i < count; i++) {
		if (i >= CountOwnKeys() && !InsertKey(i))
			return FailRead(stream, 63);
		AnimKey& key = KeyAt(i);
		if (!stream.ReadInt(key.fWhen))
			return FailRead(stream, 63);
		if (!stream.ReadInt(key.fInterp.fInterp))
			return FailRead(stream, 64);
		if (!stream.ReadFloat(key.fInterp.fVal1))
			return FailRead(stream, 65);
		if (!stream.ReadFloat(key.fInterp.fVal2))
			return FailRead(stream, 66);
		if (!T::ReadValue(stream, KeyValue(i)))
			return FailRead(stream, 67);
	}
	TruncateKeys(count);
	// Files may list keys out of order or repeat a frame; evaluation needs
	// strictly increasing frames.
	SortKeysByFrame();
	return true;
}

template <class T>
bool
AnimTyped<T>::ReadActions(QE_Stream& stream)
{
	int32_t count = 0;
	if (!stream.ReadInt(count) || count < 0)
		return FailRead(stream, 74);
	for (int i = 0; i < count; i++) {
		AnimTyped* action = static_cast<AnimTyped*>(NewAction());
		if (!AddAction(action) || !action->SetOwnName(""))
			return FailRead(stream, 80);
		if (!stream.ReadQuoted(*action->fName))
			return FailRead(stream, 79);
		if (!action->Read(stream))
			return FailRead(stream, 80);
	}
	return true;
}

template <class T>
bool
AnimTyped<T>::FailRead(QE_Stream& stream, int step)
{
	ReportReadError(stream, T::SourceFile(), step + T::kCodeOffset);
	TruncateKeys(1);
	if (CountOwnKeys() == 0) {
		if (InsertKey(0)) {
			KeyAt(0).fWhen = 0;
			KeyAt(0).fInterp = DefaultRecord();
			KeyValue(0) = T::Zero();
		}
	}
	ClearActions();
	return false;
}

template <class T>
void
AnimTyped<T>::SortKeysByFrame()
{
	int count = CountOwnKeys();
	bool ordered = true;
	for (int i = 1; i < count && ordered; i++)
		ordered = KeyAt(i - 1).fWhen < KeyAt(i).fWhen;
	if (ordered)
		return;

	std::vector<int> order(size_t(count), 0);
	for (int i = 0; i < count; i++)
		order[size_t(i)] = i;
	std::stable_sort(order.begin(), order.end(),
		[this](int a, int b) { return KeyAt(a).fWhen < KeyAt(b).fWhen; });
	std::vector<AnimKey> keys;
	std::vector<Value> values;
	for (size_t i = 0; i < order.size(); i++) {
		// Equal frames sit together in file order: the last one wins.
		if (i + 1 < order.size() && KeyAt(order[i + 1]).fWhen == KeyAt(order[i]).fWhen)
			continue;
		keys.push_back(KeyAt(order[i]));
		values.push_back(KeyValue(order[i]));
	}
	for (size_t i = 0; i < keys.size(); i++) {
		KeyAt(int(i)) = keys[i];
		KeyValue(int(i)) = values[i];
	}
	TruncateKeys(int(keys.size()));
}
