#include "lib_vanu/animstring.h"

#include "lib_vanu/animtyped_impl.h"

template class AnimTyped<AnimStringTraits>;

// How far past the frame a playing reference is searched for its next text
// when the frame lies at or after the last key.
static const int kSpanSearchFrames = 200;

bool
AnimStringTraits::ReadValue(QE_Stream& stream, QE_String& v)
{
	return stream.ReadQuoted(v);
}

void
AnimStringTraits::WriteValue(QE_Stream& stream, const QE_String& v)
{
	stream.WriteQuoted(v.CStr());
}

const char*
AnimString::GetValue(int frame)
{
	fSpanText = ValueAt(frame);
	return fSpanText.CStr();
}

void
AnimString::ReplaceText(const QE_String& from, const QE_String& to)
{
	for (int i = 0; i < CountOwnKeys(); i++) {
		if (KeyValue(i) == from)
			KeyValue(i) = to;
	}
	if (value == from)
		value = to;
	for (int a = 0; a < CountActions(); a++)
		static_cast<AnimString*>(Action(a))->ReplaceText(from, to);
}

void
AnimString::GetValueSpan(int frame, QE_String& before, QE_String& after, float& fraction)
{
	if (fActiveAction != nullptr) {
		static_cast<AnimString*>(fActiveAction)->GetValueSpan(frame, before, after, fraction);
		return;
	}
	before.Set("");
	after.Set("");
	fraction = 0.0f;
	int count = CountOwnKeys();
	if (count == 0)
		return;
	int h = ClosestKeyIndex(frame);
	const AnimKey& key = KeyAt(h);
	if (key.fInterp.fInterp == INTERP_CYCLE) {
		CycleSpan(frame, h, before, after, fraction);
		return;
	}
	if (key.fInterp.fInterp == INTERP_POSE) {
		ReferenceSpan(frame, h, before, after, fraction);
		return;
	}
	before = KeyValue(h);
	if (count < 2 || frame >= KeyAt(count - 1).fWhen) {
		after = KeyValue(h);
		return;
	}
	const AnimKey& next = KeyAt(h + 1);
	after = KeyValue(h + 1);
	fraction = float(int64_t(frame) - key.fWhen) / float(int64_t(next.fWhen) - key.fWhen);
}

// The span around the frame the cycle maps to, between the keys there.
void
AnimString::CycleSpan(int frame, int h, QE_String& before, QE_String& after, float& fraction)
{
	int cycled = CycleFrame(frame, KeyAt(h).fWhen, CycleTarget(h));
	int j = ClosestKeyIndex(cycled);
	int next = j + 1 < CountOwnKeys() ? j + 1 : j;
	int from = KeyAt(j).fWhen;
	int to = KeyAt(next).fWhen;
	before = OwnValueAt(from);
	after = OwnValueAt(to);
	fraction = from == to ? 1.0f : float(int64_t(cycled) - from) / float(int64_t(to) - from);
}

// While a reference plays, the stretch of equal texts around the frame is
// found by stepping frame by frame: back to its first frame, forward to the
// first frame of the next text.
void
AnimString::ReferenceSpan(int frame, int h, QE_String& before, QE_String& after,
	float& fraction)
{
	QE_String current = OwnValueAt(frame);
	int start = frame;
	while (start > KeyAt(h).fWhen && OwnValueAt(start - 1) == current)
		start--;
	before = OwnValueAt(start);

	int lastFrame = KeyAt(CountOwnKeys() - 1).fWhen;
	int limit = frame < lastFrame ? lastFrame : ClampFrame(int64_t(frame) + kSpanSearchFrames);
	int end = frame;
	while (end <= limit && end < INT32_MAX && OwnValueAt(end) == before)
		end++;
	after = OwnValueAt(end);
	fraction = float(int64_t(frame) - start) / float(int64_t(end) - start);
}

AnimChannel*
AnimString::NewAction() const
{
	return new (std::nothrow) AnimString;
}
