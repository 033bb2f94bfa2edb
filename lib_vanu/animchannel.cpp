/*
 * Keeps a channel's keys in frame order, together with a list of named actions that are channels
 * with keys of their own. Key edits and lookups follow the active-action chain through Target,
 * then work on the arrays of the channel found there. Lookups bisect the frames, so edits must
 * keep them sorted and distinct. Records start in a small inline array and move to the heap
 * through SetKeySlots, while ReserveKeyValues, OpenKeyValue and CloseKeyValue let a derived class
 * move its values in step. Reference keys hold an action's list index, so deleting an action
 * renumbers them.
 */
#include "lib_vanu/animchannel.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "core/qe_round.h"
#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

// Reader files are named by their place in the source tree of the format.
static const char kSourceTree[] = "qe_tree\\lib_vanu\\";

// The reader accepts up to this many key slots at once; a larger count read
// from a file still works, the slots then grow as the keys actually arrive.
static const int kMaxReservedKeys = 1 << 16;

AnimChannel::~AnimChannel()
{
	ScriptObjectDestroyed(this);
	// Until SetKeySlots first allocates, fKeys points at the array inside this object, which must
	// not be passed to delete.
	if (fKeys != fInlineKeys)
		delete[] fKeys;
	for (int i = 0; i < CountActions(); i++)
		delete static_cast<AnimChannel*>(fActions->GetItem(i));
	delete fActions;
	delete fName;
}

int
AnimChannel::ChannelType() const
{
	return CHANNEL_UNKNOWN;
}

bool
AnimChannel::Read(QE_Stream&)
{
	return true;
}

void
AnimChannel::Write(QE_Stream&, bool)
{
}

void
AnimChannel::SetWhen(int frame)
{
	fWhen = frame;
	if (fActiveAction != nullptr)
		fActiveAction->SetWhen(frame);
}

void
AnimChannel::AddKey(int)
{
}

void
AnimChannel::Reset(int)
{
}

void
AnimChannel::DeleteKey(int frame)
{
	AnimChannel* target = Target();
	int index = target->KeyIndexAt(frame);
	if (index >= 0)
		target->RemoveKeyAt(index);
}

void
AnimChannel::InsertActionKeys(const char*, int)
{
}

void
AnimChannel::GrowKeys()
{
	if (fActiveAction != nullptr)
		fActiveAction->GrowKeys();
	else
		GrowOwnKeys();
}

int
AnimChannel::CountKeys() const
{
	return Target()->fKeyCount;
}

int
AnimChannel::KeyCapacity() const
{
	return Target()->fKeyCapacity;
}

int
AnimChannel::Duration() const
{
	return Target()->OwnDuration();
}

// Only the first key is tested for frame 0, as the keys are sorted. Keys at 0, 10 and 20 leave the
// one at 0; keys at 5 and 10 leave none.
void
AnimChannel::Clear()
{
	AnimChannel* target = Target();
	if (target->fKeyCount == 0)
		return;
	target->TruncateKeys(target->KeyAt(0).fWhen == 0 ? 1 : 0);
}

int
AnimChannel::GetWhen() const
{
	return Target()->fWhen;
}

void
AnimChannel::StoreValue()
{
	AddKey(fWhen);
}

bool
AnimChannel::HasKey(int frame) const
{
	return Target()->KeyIndexAt(frame) >= 0;
}

int
AnimChannel::GetClosestKeyID(int frame) const
{
	return Target()->ClosestKeyIndex(frame);
}

int
AnimChannel::GetKeyWhen(int id) const
{
	const AnimChannel* target = Target();
	if (id < 0 || id >= target->fKeyCount) {
		ReportScriptError("AnimChannel:GetKeyWhen - out of range");
		return 0;
	}
	return target->KeyAt(id).fWhen;
}

void
AnimChannel::SetKeyWhen(int id, int frame)
{
	AnimChannel* target = Target();
	int count = target->fKeyCount;
	if (id < 0 || id >= count) {
		ReportScriptError("AnimChannel:SetKeyWhen - out of range");
		return;
	}
	// Both limits are strict, so the order holds and no two keys share a frame: with keys at 0, 10
	// and 20, the middle one may move to 1 through 19.
	if (id > 0 && frame <= target->KeyAt(id - 1).fWhen)
		return;
	if (id < count - 1 && frame >= target->KeyAt(id + 1).fWhen)
		return;
	target->KeyAt(id).fWhen = frame;
}

void
AnimChannel::SetKeyInterp(int frame, int interp, float val1, float val2)
{
	AnimInterp record;
	record.fInterp = interp;
	record.fVal1 = val1;
	record.fVal2 = val2;
	SetKeyInterpRecord(frame, record);
}

void
AnimChannel::SetKeyInterpRecord(int frame, const AnimInterp& record)
{
	AnimChannel* target = Target();
	int index = target->KeyIndexAt(frame);
	if (index >= 0)
		target->KeyAt(index).fInterp = record;
}

void
AnimChannel::SetKeyInterpByID(int id, int interp, float val1, float val2)
{
	AnimChannel* target = Target();
	if (id < 0 || id >= target->fKeyCount) {
		ReportScriptError("AnimChannel:SetKeyInterpByID - out of range");
		return;
	}
	AnimInterp& record = target->KeyAt(id).fInterp;
	record.fInterp = interp;
	record.fVal1 = val1;
	record.fVal2 = val2;
}

void
AnimChannel::GetKeyInterp(int frame, AnimInterp& record) const
{
	const AnimChannel* target = Target();
	int index = target->KeyIndexAt(frame);
	record = index >= 0 ? target->KeyAt(index).fInterp : DefaultRecord();
}

void
AnimChannel::GetKeyInterpByID(int id, AnimInterp& record) const
{
	const AnimChannel* target = Target();
	if (id < 0 || id >= target->fKeyCount) {
		ReportScriptError("AnimChannel:GetKeyInterpByID - out of range");
		return;
	}
	record = target->KeyAt(id).fInterp;
}

int
AnimChannel::GetKeyInterpType(int frame) const
{
	const AnimChannel* target = Target();
	int index = target->KeyIndexAt(frame);
	return index >= 0 ? target->KeyAt(index).fInterp.fInterp : VanuPreferences().fDefaultInterp;
}

int
AnimChannel::GetKeyInterpTypeByID(int id) const
{
	const AnimChannel* target = Target();
	if (id < 0 || id >= target->fKeyCount) {
		ReportScriptError("AnimChannel:GetKeyInterpTypeByID - out of range");
		return INTERP_SMOOTH;
	}
	return target->KeyAt(id).fInterp.fInterp;
}

// For frames after the key, the result runs from target + 1 to keyFrame and repeats. With keyFrame
// 20 and target 10, frame 21 gives 11, frame 30 gives 20 and frame 31 gives 11 again. A target at
// or past the key would make the period zero or negative, so the key's own frame is returned.
int
AnimChannel::CycleFrame(int frame, int keyFrame, int target)
{
	if (target >= keyFrame)
		return keyFrame;
	// 64-bit, so a period or offset read from a file cannot overflow.
	int64_t period = int64_t(keyFrame) - target;
	int64_t offset = (int64_t(frame) - keyFrame - 1) % period;
	return ClampFrame(offset + target + 1);
}

void
AnimChannel::ActivateAction(const char* name)
{
	// Cleared first, so that the steps below start from the mainline and the early returns leave
	// it active.
	fActiveAction = nullptr;
	if (name == nullptr || name[0] == '\0') {
		SetWhen(fWhen);
		return;
	}
	AnimChannel* action = Action(FindAction(name));
	if (action == nullptr) {
		std::unique_ptr<AnimChannel> created(NewAction());
		if (created == nullptr || !created->SetOwnName(name))
			return;
		action = created.get();
		if (!AddAction(created.release()))
			return;	// no room in the list: stay on the mainline
	}
	// Refresh the frame-0 key, which also gives every action the mainline's
	// first value.
	AddKey(0);
	fActiveAction = action;
	SetWhen(fWhen);
}

const char*
AnimChannel::ActionName(int index) const
{
	AnimChannel* action = Action(index);
	return action != nullptr ? action->OwnName() : nullptr;
}

AnimChannel*
AnimChannel::Action(int index) const
{
	if (index < 0 || index >= CountActions())
		return nullptr;
	return static_cast<AnimChannel*>(fActions->GetItem(index));
}

// Reference keys hold the action's index, not its name, so a rename leaves them valid. An unknown
// old name changes nothing.
void
AnimChannel::RenameAction(const char* oldName, const char* newName)
{
	AnimChannel* action = Action(FindAction(oldName));
	if (action != nullptr)
		action->SetOwnName(newName);
}

void
AnimChannel::DeleteAction(const char* name)
{
	int deleted = FindAction(name);
	AnimChannel* action = Action(deleted);
	if (action == nullptr)
		return;
	// Deactivated while the action still exists; otherwise fActiveAction would be left pointing at
	// freed memory.
	if (action == fActiveAction)
		ActivateAction(nullptr);
	fActions->RemoveAt(deleted);
	// The name argument may point into this action's own string, as it can when ClearActions
	// calls, so it must not be read after this.
	delete action;

	// Only the mainline's own references are renumbered; references inside
	// actions never resolve anyway.
	for (int i = 0; i < fKeyCount; i++) {
		AnimInterp& record = KeyAt(i).fInterp;
		if (record.fInterp != INTERP_POSE)
			continue;
		// With action 1 deleted, a key referring to 1 gets the default record, a reference to 2
		// becomes 1, and one to 0 stays.
		int index = Whole(record.fVal1);
		if (index == deleted)
			record = DefaultRecord();
		else if (index > deleted)
			record.fVal1 -= 1.0f;
	}
}

void
AnimChannel::ClearActions()
{
	while (CountActions() > 0) {
		int before = CountActions();
		DeleteAction(ActionName(0));
		if (CountActions() == before)
			break;	// cannot happen: the first action is always found by its name
	}
	ActivateAction(nullptr);
}

// Places a key at the frame that plays the action by its index; an unknown action or one with a
// duration below 1 is ignored. For a duration of 10 inserted at frame 20, keys are added at 19 and
// 20, and at 29 only if the last key lies beyond 29.
void
AnimChannel::InsertActionReference(const char* name, int frame)
{
	int index = FindAction(name);
	AnimChannel* action = Action(index);
	if (action == nullptr)
		return;
	int duration = action->OwnDuration();
	if (duration < 1)
		return;
	AnimChannel* target = fActiveAction != nullptr ? fActiveAction : this;
	if (frame > 1 && duration > 1)
		target->AddKey(frame - 1);	// hold the value just before the action starts
	target->AddKey(frame);
	target->SetKeyInterp(frame, INTERP_POSE, float(index), -1.0f);

	// Key the action's last pose where it ends, so the segment toward the next
	// key starts from there.
	int end = ClampFrame(int64_t(frame) + duration - 1);
	int count = target->fKeyCount;
	if (duration > 1 && count > 0 && target->KeyAt(count - 1).fWhen > end)
		target->AddKey(end);
}

AnimInterp
AnimChannel::DefaultRecord()
{
	AnimInterp record;
	record.fInterp = VanuPreferences().fDefaultInterp;
	record.fVal1 = 0.1f;
	record.fVal2 = 0.5f;
	return record;
}

int
AnimChannel::Whole(float x)
{
	return RoundToInt(x);
}

int
AnimChannel::ClampFrame(int64_t frame)
{
	if (frame > INT_MAX)
		return INT_MAX;
	if (frame < INT_MIN)
		return INT_MIN;
	return int(frame);
}

void
AnimChannel::ReportReadError(QE_Stream& stream, const char* sourceFile, int code)
{
	QE_String message("Read error at line ");
	message.AppendInt(stream.LineNumber());
	message.Append(". In code file ").Append(kSourceTree).Append(sourceFile);
	message.Append(", line ").AppendInt(code).Append(".");
	stream.SetError(message.CStr());
}

void
AnimChannel::ReportUnknownKeyword(QE_Stream& stream, const char* word)
{
	FailUnknownKeyword(stream, word);
}

AnimChannel*
AnimChannel::NewAction() const
{
	return new (std::nothrow) AnimChannel;
}

AnimChannel*
AnimChannel::Target()
{
	AnimChannel* channel = this;
	while (channel->fActiveAction != nullptr)
		channel = channel->fActiveAction;
	return channel;
}

const AnimChannel*
AnimChannel::Target() const
{
	const AnimChannel* channel = this;
	while (channel->fActiveAction != nullptr)
		channel = channel->fActiveAction;
	return channel;
}

// Only the last key matters, since the keys are sorted. If it refers to an action, that action's
// length is added from the key's frame: a key at 20 with an action of duration 10 ends at 29. The
// index is looked up in this channel's own list, and one that finds nothing counts as a plain key.
int
AnimChannel::OwnDuration() const
{
	if (fKeyCount == 0)
		return 0;
	const AnimKey& last = KeyAt(fKeyCount - 1);
	if (last.fInterp.fInterp != INTERP_POSE)
		return last.fWhen;
	AnimChannel* action = Action(Whole(last.fInterp.fVal1));
	if (action == nullptr)
		return last.fWhen;
	return ClampFrame(int64_t(last.fWhen) + action->OwnDuration() - 1);
}

int
AnimChannel::FindAction(const char* name) const
{
	if (name == nullptr)
		return -1;
	for (int i = 0; i < CountActions(); i++) {
		if (std::strcmp(static_cast<AnimChannel*>(fActions->GetItem(i))->OwnName(), name) == 0)
			return i;
	}
	return -1;
}

int
AnimChannel::KeyIndexAt(int frame) const
{
	// ClosestKeyIndex returns 0 even for an empty channel, so the empty case has to be caught
	// before its result is used as a key.
	if (fKeyCount == 0)
		return -1;
	int index = ClosestKeyIndex(frame);
	return KeyAt(index).fWhen == frame ? index : -1;
}

int
AnimChannel::ClosestKeyIndex(int frame) const
{
	int count = fKeyCount;
	if (count <= 1 || frame <= KeyAt(0).fWhen)
		return 0;
	if (frame >= KeyAt(count - 1).fWhen)
		return count - 1;
	// Bisection for the last key whose frame does not exceed the frame:
	// key low is at or before it, key high after it.
	int low = 0;
	int high = count - 1;
	// With keys at 0, 10, 20 and 30 and frame 15, low and high go from 0 and 3 to 1 and 3, then to
	// 1 and 2, and key 1 is returned.
	while (high - low > 1) {
		int middle = low + (high - low) / 2;
		int when = KeyAt(middle).fWhen;
		if (when == frame)
			return middle;
		if (when < frame)
			low = middle;
		else
			high = middle;
	}
	return low;
}

// Doubles the reported capacity, so 2 becomes 4, and stops at INT_MAX. Above kMaxReservedKeys only
// the number changes. A failed allocation is not reported here, because InsertKey checks the real
// slots again before it writes.
void
AnimChannel::GrowOwnKeys()
{
	int capacity = fKeyCapacity > 0 ? fKeyCapacity : 1;
	capacity = capacity > INT_MAX / 2 ? INT_MAX : capacity * 2;
	if (capacity <= kMaxReservedKeys)
		SetKeySlots(capacity);
	fKeyCapacity = capacity;
}

bool
AnimChannel::InsertKey(int index)
{
	if (fKeyCount >= fKeyCapacity)
		GrowOwnKeys();
	// Beyond the reserved sizes the slots grow as the keys arrive.
	if (fKeyCount >= fKeySlots
		&& (fKeySlots > INT_MAX / 2 || !SetKeySlots(std::max(2 * fKeySlots, kInlineKeys))))
		return false;
	if (index < 0 || index >= fKeyCount)
		index = fKeyCount;
	std::memmove(fKeys + index + 1, fKeys + index, sizeof(AnimKey) * size_t(fKeyCount - index));
	fKeys[index] = AnimKey();
	// The value's place is opened before the count goes up, so the override still sees the number
	// of keys from before the insertion.
	OpenKeyValue(index);
	fKeyCount++;
	return true;
}

void
AnimChannel::RemoveKeyAt(int index)
{
	// Called while the count still includes the key being removed, mirroring the order in
	// InsertKey.
	CloseKeyValue(index);
	std::memmove(fKeys + index, fKeys + index + 1,
		sizeof(AnimKey) * size_t(fKeyCount - index - 1));
	fKeyCount--;
}

// Can only shorten the channel. The slots and the capacity stay as they are, and CloseKeyValue is
// not called for the dropped keys.
void
AnimChannel::TruncateKeys(int count)
{
	if (count < 0)
		count = 0;
	if (count < fKeyCount)
		fKeyCount = count;
}

void
AnimChannel::SetKeyStorage(int capacity)
{
	// A count above the limit is recorded but reserves nothing, so a huge number in a file costs
	// no memory until its keys arrive.
	if (capacity <= kMaxReservedKeys)
		SetKeySlots(std::max(capacity, fKeyCount));
	fKeyCapacity = capacity;
}

bool
AnimChannel::SetKeySlots(int slots)
{
	if (slots <= fKeySlots)
		return true;
	AnimKey* keys = new (std::nothrow) AnimKey[size_t(slots)];
	// Both the records and the values must have room before fKeys is replaced, so a failure leaves
	// the old keys in place and usable.
	if (keys == nullptr || !ReserveKeyValues(slots)) {
		delete[] keys;
		return false;
	}
	std::memcpy(keys, fKeys, sizeof(AnimKey) * size_t(fKeyCount));
	if (fKeys != fInlineKeys)
		delete[] fKeys;
	fKeys = keys;
	fKeySlots = slots;
	return true;
}

bool
AnimChannel::ReserveKeyValues(int)
{
	return true;
}

void
AnimChannel::OpenKeyValue(int)
{
}

void
AnimChannel::CloseKeyValue(int)
{
}

bool
AnimChannel::AddAction(AnimChannel* action)
{
	// Holding the action here deletes it on each failing return; it is released only once the list
	// has it.
	std::unique_ptr<AnimChannel> owned(action);
	if (fActions == nullptr)
		fActions = new (std::nothrow) QE_PtrArray;
	if (fActions == nullptr || owned == nullptr)
		return false;
	int count = fActions->Count();
	// A result equal to the count from before the call is taken to mean that nothing was added.
	if (fActions->Add(owned.get()) == count)
		return false;
	owned.release();
	return true;
}

bool
AnimChannel::SetOwnName(const char* name)
{
	if (fName == nullptr)
		fName = new (std::nothrow) QE_String;
	if (fName == nullptr)
		return false;
	fName->Set(name);
	return true;
}
