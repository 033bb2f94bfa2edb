/*
 * Reads "cSkeleton" blocks into a list of bones and writes that list as the current skeleton
 * record. Bones refer to each other by index, through a parent and three control links, with -1
 * for none. Read appends a block's bones after those already held, moving their links by the same
 * amount, and once the block has ended CutBadLinks removes the links that lead nowhere or in a
 * circle. Write puts the links out as they stand, so it relies on that step having run.
 */
#include "legacy/legacyskeleton.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>

#include "core/qe_stream.h"
#include "legacy/legacyread.h"

static const int kSkeletonWordSize = 64;	// words of at most 63 characters
static const int kMaxNameChars = 255;
// Name, parent, three control links with their scales, length, constraints
// and six channel records of two words at least.
static const int kMinBoneWords = 23;

LegacySkeleton::LegacySkeleton()
{
	fBones.reserve(2);
}

LegacySkeleton::~LegacySkeleton() = default;

bool
LegacySkeleton::Read(QE_Stream& stream)
{
	char word[kSkeletonWordSize];
	if (!stream.ReadWord(kSkeletonWordSize, word) || std::strcmp(word, "cSkeleton") != 0)
		return false;
	// Taken once, before any bone is added, since the links in the block count from its own first
	// bone.
	int boneOffset = CountBones();
	// The "selection" word has to come before "num_bones" to have an effect, as it decides whether
	// each bone record contains a selected flag.
	bool withSelection = false;
	for (;;) {
		if (!stream.ReadWord(kSkeletonWordSize, word))
			return false;	// the input ended inside the block
		bool ok = true;
		if (word[0] == '#')
			ok = stream.SkipLine();
		else if (std::strcmp(word, "selection") == 0)
			ok = stream.ReadBool(withSelection);
		else if (std::strcmp(word, "num_bones") == 0)
			ok = ReadBones(stream, withSelection, boneOffset);
		else if (std::strcmp(word, "end_cSkeleton") == 0)
			break;
		else
			ok = false;
		if (!ok)
			return false;
	}
	// Links can be judged only now, because a bone may name one that comes later in the block.
	CutBadLinks();
	return true;
}

bool
LegacySkeleton::ReadBones(QE_Stream& stream, bool withSelection, int boneOffset)
{
	int32_t count = 0;
	if (!ReadLegacyCount(stream, kMinBoneWords, count))
		return false;
	// The count has been checked against the rest of the stream, so a false one cannot cause a
	// huge allocation here.
	fBones.reserve(fBones.size() + size_t(count));
	for (int32_t i = 0; i < count; i++) {
		std::unique_ptr<LegacyBone> bone(new (std::nothrow) LegacyBone);
		if (bone == nullptr || !ReadBone(stream, withSelection, boneOffset, *bone))
			return false;
		// Added only when fully read; a bone that fails partway is freed by its unique_ptr.
		fBones.push_back(std::move(bone));
	}
	return true;
}

// Moves a link from block numbering to list numbering: with 3 bones already held, 2 becomes 5.
// Negative links are caught first, since -1 + 3 would name bone 2. The sum is made in 64 bits, and
// one too large for an int32_t becomes -1.
static int32_t
Shift(int32_t index, int offset)
{
	if (index < 0)
		return -1;
	int64_t shifted = int64_t(index) + offset;
	return shifted > INT32_MAX ? -1 : int32_t(shifted);
}

// Version 8 bones have no scale control and no scale channel.
bool
LegacySkeleton::ReadBone(QE_Stream& stream, bool withSelection, int boneOffset,
	LegacyBone& bone)
{
	bool scaled = stream.Version() >= 9;
	if (!ReadLegacyQuoted(stream, kMaxNameChars, bone.name) || !stream.ReadInt(bone.parent)
		|| !stream.ReadInt(bone.angleControlParent) || !stream.ReadFloat(bone.angleControlScale)
		|| !stream.ReadInt(bone.posControlParent) || !stream.ReadVector2(bone.posControlScale))
		return false;
	if (scaled && (!stream.ReadInt(bone.scaleControlParent)
			|| !stream.ReadFloat(bone.scaleControlScale)))
		return false;
	if (withSelection && !stream.ReadBool(bone.selected))
		return false;
	if (!stream.ReadFloat(bone.length) || !stream.ReadBool(bone.constraints)
		|| !stream.ReadFloat(bone.minConstraint) || !stream.ReadFloat(bone.maxConstraint))
		return false;
	if (!bone.position.Read(stream) || !bone.angle.Read(stream))
		return false;
	if (scaled && !bone.scale.Read(stream))
		return false;
	if (!bone.ikLock.Read(stream) || !bone.ikParentTarget.Read(stream)
		|| !bone.ikGlobalAngle.Read(stream))
		return false;
	// The control links count from the block's first bone like the parent.
	bone.parent = Shift(bone.parent, boneOffset);
	bone.angleControlParent = Shift(bone.angleControlParent, boneOffset);
	bone.posControlParent = Shift(bone.posControlParent, boneOffset);
	bone.scaleControlParent = Shift(bone.scaleControlParent, boneOffset);
	return true;
}

// Each kind of link on its own: a link to the bone itself or to no bone, and
// the link that would close a loop (found in bone order), become -1.
void
LegacySkeleton::CutBadLinks()
{
	// Pointers to members let the same code check each kind of link. The kinds are never mixed in
	// a walk, so a loop made of a parent and a control link is left alone.
	int32_t LegacyBone::*const kLinks[] = {
		&LegacyBone::parent, &LegacyBone::angleControlParent,
		&LegacyBone::posControlParent, &LegacyBone::scaleControlParent,
	};
	int32_t count = CountBones();
	for (int32_t LegacyBone::*link : kLinks) {
		for (int32_t b = 0; b < count; b++) {
			// A reference into the bone, so a cut is seen at once by the walks that follow. With
			// parents 0 to 1, 1 to 2 and 2 to 0, the walk from bone 0 passes 1 and 2 and returns
			// to 0, so bone 0 loses its link; bones 1 and 2 then find no loop and keep theirs.
			int32_t& target = (*fBones[size_t(b)]).*link;
			if (target < 0 || target >= count || target == b) {
				target = -1;
				continue;
			}
			// Follow the chain; only a walk that comes back to b closes a loop
			// through b (other loops are cut when their own bones come up).
			int32_t at = target;
			bool loop = false;
			// The step limit ends a walk caught in a loop that does not contain b, which would
			// otherwise go round forever.
			for (int32_t steps = 0; at >= 0 && steps <= count && !loop; steps++) {
				loop = at == b;
				// Links of later bones have not been checked yet, so one out of range has to end
				// the walk here rather than be used as an index.
				int32_t next = (*fBones[size_t(at)]).*link;
				at = next >= 0 && next < count ? next : -1;
			}
			if (loop)
				target = -1;
		}
	}
}

// The largest duration among the position, angle and scale channels, or 0 without bones.
int
LegacySkeleton::Duration() const
{
	int duration = 0;
	for (const std::unique_ptr<LegacyBone>& bone : fBones) {
		for (int frame : {bone->position.Duration(), bone->angle.Duration(),
				bone->scale.Duration()}) {
			if (frame > duration)
				duration = frame;
		}
	}
	return duration;
}

void
LegacySkeleton::Write(QE_Stream& stream, bool withSelection)
{
	stream.WriteString("[");
	stream.WriteNewline();
	stream.WriteNewline();
	stream.WriteString("bones ");
	stream.WriteInt(CountBones());
	stream.WriteNewline();
	for (std::unique_ptr<LegacyBone>& bone : fBones) {
		stream.WriteTab();
		stream.WriteQuoted(bone->name.CStr());
		for (int32_t value : {bone->parent, bone->angleControlParent}) {
			stream.WriteSpace();
			stream.WriteInt(value);
		}
		stream.WriteSpace();
		stream.WriteFloat(bone->angleControlScale);
		stream.WriteSpace();
		stream.WriteInt(bone->posControlParent);
		stream.WriteSpace();
		stream.WriteVector2(bone->posControlScale);
		stream.WriteSpace();
		stream.WriteInt(bone->scaleControlParent);
		stream.WriteSpace();
		stream.WriteFloat(bone->scaleControlScale);
		stream.WriteSpace();
		// The flag is written even without selection, as false, so each bone record has the same
		// number of values.
		stream.WriteBool(withSelection && bone->selected);
		stream.WriteSpace();
		stream.WriteFloat(bone->length);
		stream.WriteString(" 1");	// strength
		stream.WriteNewline();
		stream.WriteString("0 0");	// offset
		stream.WriteNewline();
		stream.WriteTab();
		stream.WriteBool(bone->constraints);
		stream.WriteSpace();
		stream.WriteFloat(bone->minConstraint);
		stream.WriteSpace();
		stream.WriteFloat(bone->maxConstraint);
		stream.WriteNewline();
		// No bone dynamics; its three forces at 1.
		stream.WriteTab();
		stream.WriteString("false 1 1 1 ");
		// The order of this list is the order of the records in the file. The casts give its
		// elements one common type.
		for (LegacyAnimChannel* channel : {static_cast<LegacyAnimChannel*>(&bone->position),
				static_cast<LegacyAnimChannel*>(&bone->angle),
				static_cast<LegacyAnimChannel*>(&bone->scale),
				static_cast<LegacyAnimChannel*>(&bone->ikLock),
				static_cast<LegacyAnimChannel*>(&bone->ikParentTarget),
				static_cast<LegacyAnimChannel*>(&bone->ikGlobalAngle)}) {
			stream.WriteTab();
			stream.WriteTab();
			channel->Write(stream);
		}
	}
	stream.WriteNewline();
	stream.WriteString("]");
	stream.WriteNewline();
}
