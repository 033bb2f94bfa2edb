/*
 * Poses a tree of bones and carries points along with it. Bones refer to each other by array
 * index, so deleting or reading bones has to repair these links. UpdateBoneMatrix turns the
 * current angles, positions and scales into matrices, parents before children, and the binding,
 * locking and inverse kinematics code works from those matrices and the rest segments stored with
 * them. A full update must therefore follow a change of pose before points are bound. The solver
 * changes bone angles and runs that update after each pass; the dynamics methods save, restore or
 * reset the motion state of the bones that have dynamics switched on.
 */
#include "lib_vanu/m_skeleton.h"

#include <cmath>
#include <memory>
#include <new>

#include "core/qe_memorystream.h"
#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"
#include "core/qe_string.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

static const char kSourcePath[] = "qe_tree\\lib_vanu\\m_skeleton";
static const float kTwoPi = 6.2831855f;
static const float kNearlyZero = 1e-6f;
// Also the size of the stack arrays in IKAngleSolver and IKPass, so BuildChain must not return a
// longer chain.
static const int kMaxChain = 32;

static QE_Vector2
Apply(const QE_Matrix& m, const QE_Vector2& p)
{
	QE_Vector3 v(p.x, p.y, 0.0f);
	m.Transform(v);
	return QE_Vector2(v.x, v.y);
}

static QE_Vector2
BaseOf(const M_Bone* bone)
{
	return Apply(bone->fMovedMatrix, QE_Vector2(0.0f, 0.0f));
}

// The bone lies along its own x axis from the origin. The matrix includes the bone's scale, so a
// bone of length 2 at scale 1.5 has its tip 3 units from its base.
static QE_Vector2
TipOf(const M_Bone* bone)
{
	return Apply(bone->fMovedMatrix, QE_Vector2(bone->fLength, 0.0f));
}

M_Skeleton::M_Skeleton()
{
	Grow(2);
}

M_Skeleton::~M_Skeleton()
{
	ScriptObjectDestroyed(this);
	Empty();
	delete[] fBones;
}

void
M_Skeleton::Empty()
{
	for (int i = 0; i < fCount; i++) {
		delete fBones[i];
		fBones[i] = nullptr;
	}
	fCount = 0;
}

bool
M_Skeleton::Grow(int capacity)
{
	if (capacity <= fCapacity)
		return true;
	M_Bone** bones = new (std::nothrow) M_Bone*[capacity];
	if (bones == nullptr)
		return false;
	// The unused slots must be null, because FailRead deletes through the whole capacity.
	for (int i = 0; i < capacity; i++)
		bones[i] = i < fCapacity ? fBones[i] : nullptr;
	delete[] fBones;
	fBones = bones;
	fCapacity = capacity;
	return true;
}

// An index outside the array gives null, so a link of -1 reads as "no bone" and callers need no
// test of their own. The counter is atomic but imposes no order on other memory accesses.
M_Bone*
M_Skeleton::GetBone(int index) const
{
	fBoneLookups.fetch_add(1, std::memory_order_relaxed);
	if (index < 0 || index >= fCount)
		return nullptr;
	return fBones[index];
}

int
M_Skeleton::GetBoneID(const M_Bone* bone) const
{
	for (int i = 0; i < fCount; i++) {
		if (fBones[i] == bone)
			return i;
	}
	return -1;
}

int
M_Skeleton::SelectedBoneID() const
{
	for (int i = 0; i < fCount; i++) {
		if (fBones[i]->fSelected)
			return i;
	}
	return -1;
}

void
M_Skeleton::SelectNone()
{
	for (int i = 0; i < fCount; i++)
		fBones[i]->fSelected = false;
}

void
M_Skeleton::SelectAll()
{
	for (int i = 0; i < fCount; i++)
		fBones[i]->fSelected = true;
}

void
M_Skeleton::SelectInverse()
{
	for (int i = 0; i < fCount; i++)
		fBones[i]->fSelected = !fBones[i]->fSelected;
}

void
M_Skeleton::SelectConnected()
{
	// Selection spreads up to parents and down to descendants until a round changes nothing, so
	// one selected bone brings in its whole tree. It ends because bones are only ever added to the
	// selection.
	bool changed = true;
	while (changed) {
		changed = false;
		for (int i = 0; i < fCount; i++) {
			M_Bone* parent = GetBone(fBones[i]->fParent);
			if (fBones[i]->fSelected && parent != nullptr && !parent->fSelected) {
				parent->fSelected = true;
				changed = true;
			}
		}
		for (int i = 0; i < fCount; i++) {
			if (fBones[i]->fSelected)
				continue;
			for (int a = 0; a < fCount; a++) {
				if (fBones[a]->fSelected && IsBoneChild(a, i)) {
					fBones[i]->fSelected = true;
					changed = true;
					break;
				}
			}
		}
	}
}

// A controlled value is its own rest value, taken at frame 0, plus the controller's change from
// rest times the scale. A rest angle of 1.0, a controller gone from 0.2 to 0.5 and a scale of 2
// give 1.6. Bones are handled in index order, so a controller with a higher index is read before
// its own link has been applied in this call.
void
M_Skeleton::ApplyControlLinks()
{
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		if (M_Bone* k = GetBone(b->fAngleControlParent)) {
			float rest = b->fAnimAngle.GetValue(0);
			b->fAngle = rest + (k->fAngle - k->fAnimAngle.GetValue(0)) * b->fAngleControlScale;
			if (b->fConstraints) {
				// The limits are offsets from the rest angle, not absolute angles.
				b->fAngle = std::fmax(b->fAngle, rest + b->fMinConstraint);
				b->fAngle = std::fmin(b->fAngle, rest + b->fMaxConstraint);
			}
		}
		if (M_Bone* k = GetBone(b->fPosControlParent)) {
			QE_Vector2 change = k->fPos - k->fAnimPos.GetValue(0);
			QE_Vector2 rest = b->fAnimPos.GetValue(0);
			b->fPos.Set(rest.x + change.x * b->fPosControlScale.x,
				rest.y + change.y * b->fPosControlScale.y);
		}
		if (M_Bone* k = GetBone(b->fScaleControlParent)) {
			b->fScale = b->fAnimScale.GetValue(0)
				+ (k->fScale - k->fAnimScale.GetValue(0)) * b->fScaleControlScale;
		}
	}
}

// A negative index updates the whole skeleton. A single index recomputes that bone and trusts a
// parent marked as updated; it leaves the children and the stored rest segments alone.
void
M_Skeleton::UpdateBoneMatrix(int index)
{
	ApplyControlLinks();
	if (index >= 0) {
		if (index < fCount)
			UpdateOne(index, 0);
		return;
	}
	// The flags are cleared for all bones first, so that UpdateOne recomputes a parent before its
	// child whatever their order in the array.
	for (int i = 0; i < fCount; i++)
		fBones[i]->fUpdated = false;
	for (int i = 0; i < fCount; i++) {
		if (!fBones[i]->fUpdated)
			UpdateOne(i, 0);
	}
	// SegmentDistance measures from these ends, so binding depends on a full update having run.
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		b->fRestBase = Apply(b->fRestMatrix, QE_Vector2(0.0f, 0.0f));
		b->fRestTip = Apply(b->fRestMatrix, QE_Vector2(b->fLength, 0.0f));
	}
}

// The depth bound keeps a parent cycle (set by a script) from recursing without
// end; past it the bone is treated as a root.
void
M_Skeleton::UpdateOne(int index, int depth)
{
	M_Bone* b = fBones[index];
	M_Bone* parent = depth < fCount ? GetBone(b->fParent) : nullptr;
	float s = 1.0f;
	if (parent == nullptr || parent == b) {
		b->fRestMatrix.Identity();
		b->fMovedMatrix.Identity();
		b->fChildMovedMatrix.Identity();
		b->fPtMatrix.Identity();
		b->fChildPtMatrix.Identity();
	} else {
		if (!parent->fUpdated)
			UpdateOne(b->fParent, depth + 1);
		// The parent's scale moves the point where the child is attached but does not stretch the
		// child: at scale 1.5, a child at x = 2 sits at x = 3 and keeps its own length.
		s = parent->fScale;
		b->fRestMatrix.Set(parent->fRestMatrix);
		b->fMovedMatrix.Set(parent->fChildMovedMatrix);
		b->fChildMovedMatrix.Set(parent->fChildMovedMatrix);
		b->fPtMatrix.Set(parent->fChildPtMatrix);
		b->fChildPtMatrix.Set(parent->fChildPtMatrix);
	}
	float restAngle = b->fAnimAngle.GetValue(0);
	QE_Vector2 rest = b->fAnimPos.GetValue(0);
	QE_Vector2 moved = b->fPos + b->fOffset;
	moved.x *= s;
	// Taken while fRestMatrix still holds the parent's frame alone; after the calls below it would
	// include this bone's own offset and turn.
	QE_Vector2 shift = Apply(b->fRestMatrix, moved) - Apply(b->fRestMatrix, rest);

	b->fRestMatrix.Translate(rest.x, rest.y, 0.0f);
	b->fRestMatrix.Rotate(2, restAngle);
	b->fMovedMatrix.Translate(moved.x, moved.y, 0.0f);
	b->fMovedMatrix.Rotate(2, b->fAngle);
	b->fMovedMatrix.Scale(b->fScale, 1.0f, 1.0f);
	// The scale is left out here so that it does not pass on to the children.
	b->fChildMovedMatrix.Translate(moved.x, moved.y, 0.0f);
	b->fChildMovedMatrix.Rotate(2, b->fAngle);

	QE_Vector2 base = Apply(b->fRestMatrix, QE_Vector2(0.0f, 0.0f));
	QE_Vector2 tip = Apply(b->fRestMatrix, QE_Vector2(b->fLength, 0.0f));
	float theta = std::atan2(tip.y - base.y, tip.x - base.x);
	float turn = b->fAngle - restAngle;
	// The matrix takes a point from its rest place to its moved place. The last call acts on the
	// point first: the base goes to the origin, the bone's rest direction is turned onto the x
	// axis, the stretch is applied along it and the turn undone, and then come the pose rotation,
	// the way back to the base and the shift. The parent's matrix acts last.
	QE_Matrix& pt = b->fPtMatrix;
	pt.Translate(shift.x, shift.y, 0.0f);
	pt.Translate(base.x, base.y, 0.0f);
	pt.Rotate(2, turn);
	pt.Rotate(2, theta);
	pt.Scale(b->fScale, 1.0f, 1.0f);
	pt.Rotate(2, -theta);
	pt.Translate(-base.x, -base.y, 0.0f);
	QE_Matrix& childPt = b->fChildPtMatrix;
	childPt.Translate(shift.x, shift.y, 0.0f);
	childPt.Translate(base.x, base.y, 0.0f);
	childPt.Rotate(2, turn);
	childPt.Translate(-base.x, -base.y, 0.0f);
	b->fUpdated = true;
}

M_Bone*
M_Skeleton::AddBone(int frame)
{
	M_Bone* bone = new (std::nothrow) M_Bone(frame);
	if (bone == nullptr)
		return nullptr;
	AppendBone(bone);
	if (GetBoneID(bone) < 0)
		return nullptr;	// the array could not grow; AppendBone deleted it
	return bone;
}

// Takes ownership in every case: when the array cannot grow, the bone is deleted. A caller has to
// look it up, as AddBone does, before using the pointer again.
void
M_Skeleton::AppendBone(M_Bone* bone)
{
	if (bone == nullptr)
		return;
	if (fCount == fCapacity && !Grow(fCapacity * 2)) {
		delete bone;
		return;
	}
	if (VanuPreferences().fAutoNaming && bone->fName.IsEmpty())
		bone->fName.SetInt(fCount + 1);
	bone->fSkeleton = this;
	fBones[fCount++] = bone;
}

// Deletes the bone and its descendants but leaves null slots, so the indices stay valid throughout
// the recursion. SqueezeSlots must follow before other methods run, since they use the slots
// without a null test.
void
M_Skeleton::RemoveRecursive(int index)
{
	M_Bone* bone = fBones[index];
	fBones[index] = nullptr;	// emptied first, so a parent cycle cannot recurse back here
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		if (b == nullptr)
			continue;
		if (b->fAngleControlParent == index)
			b->fAngleControlParent = -1;
		if (b->fPosControlParent == index)
			b->fPosControlParent = -1;
		if (b->fScaleControlParent == index)
			b->fScaleControlParent = -1;
	}
	for (int i = 0; i < fCount; i++) {
		if (fBones[i] != nullptr && fBones[i]->fParent == index)
			RemoveRecursive(i);
	}
	delete bone;
}

static void
DropAbove(int32_t& link, int removed)
{
	if (link > removed)
		link--;
}

// Closes one gap at a time and stays at the same j, since the slot moved in may be empty too. In
// the slots A, null, null, D a link to D goes from 3 to 2 to 1, which is where D ends up. Links to
// removed bones need no care here, as RemoveRecursive has already cleared them or deleted their
// holders.
void
M_Skeleton::SqueezeSlots()
{
	int j = 0;
	while (j < fCount) {
		if (fBones[j] != nullptr) {
			j++;
			continue;
		}
		for (int i = j; i + 1 < fCount; i++)
			fBones[i] = fBones[i + 1];
		fBones[--fCount] = nullptr;
		for (int i = 0; i < fCount; i++) {
			M_Bone* b = fBones[i];
			if (b == nullptr)
				continue;
			DropAbove(b->fParent, j);
			DropAbove(b->fAngleControlParent, j);
			DropAbove(b->fPosControlParent, j);
			DropAbove(b->fScaleControlParent, j);
		}
	}
}

void
M_Skeleton::DeleteBone(int index)
{
	if (index < 0 || index >= fCount) {
		ReportScriptError("M_Skeleton:DeleteBone - out of range");
		return;
	}
	RemoveRecursive(index);
	SqueezeSlots();
}

int
M_Skeleton::CountBoneChildren(int index, bool freeOnly)
{
	if (index < 0 || index >= fCount) {
		ReportScriptError("M_Skeleton:CountBoneChildren - out of range");
		return 0;
	}
	int count = 0;
	for (int i = 0; i < fCount; i++) {
		if (fBones[i]->fParent == index && (!freeOnly || fBones[i]->IsFree()))
			count++;
	}
	return count;
}

int
M_Skeleton::GetFirstChildBone(int index, bool freeOnly)
{
	if (index < 0 || index >= fCount) {
		ReportScriptError("M_Skeleton:GetFirstChildBone - out of range");
		return -1;
	}
	for (int i = 0; i < fCount; i++) {
		if (fBones[i]->fParent == index && (!freeOnly || fBones[i]->IsFree()))
			return i;
	}
	return -1;
}

// A bone counts as its own child, because the test comes before the first step up.
// BoneIndexAfterDelete relies on this to count the deleted bone itself.
bool
M_Skeleton::IsBoneChild(int ancestor, int bone) const
{
	if (ancestor < 0)
		return false;
	// At most count steps: a parent cycle cannot hold the walk.
	for (int steps = 0; steps <= fCount && bone >= 0; steps++) {
		if (bone == ancestor)
			return true;
		M_Bone* b = GetBone(bone);
		if (b == nullptr)
			return false;
		bone = b->fParent;
	}
	return false;
}

// Must be called while the bones are still there, as it walks their parents. An index inside the
// deleted branch moves up to the nearest surviving ancestor, or to -1. With bones 1 and 3 under 0,
// and 2 under 1, deleting 1 turns index 3 into 1 and index 2 into 0.
int
M_Skeleton::BoneIndexAfterDelete(int deleted, int index) const
{
	if (index < 0)
		return -1;
	for (int steps = 0; steps <= fCount && IsBoneChild(deleted, index); steps++) {
		M_Bone* b = GetBone(index);
		index = b != nullptr ? b->fParent : -1;
		if (index < 0)
			return -1;
	}
	int removedBelow = 0;
	for (int i = 0; i < index && i < fCount; i++) {
		if (IsBoneChild(deleted, i))
			removedBelow++;
	}
	return index - removedBelow;
}

void
M_Skeleton::Write(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("[");
	stream.WriteNewline();
	stream.Indent();
	stream.WriteIndent();
	stream.WriteString("binding_mode ");
	stream.WriteInt(fBindingMode);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("bones ");
	stream.WriteInt(fCount);
	stream.WriteNewline();
	stream.Indent();
	for (int i = 0; i < fCount; i++)
		fBones[i]->Write(stream);
	stream.Unindent();
	stream.Unindent();
	stream.WriteIndent();
	stream.WriteString("]");
	stream.WriteNewline();
}

bool
M_Skeleton::FailRead(QE_Stream& stream, int code, int keepCount)
{
	QE_String message("Read error at line ");
	message.AppendInt(stream.LineNumber());
	message.Append(". In code file ").Append(kSourcePath);
	message.Append(", line ").AppendInt(code).Append(".");
	stream.SetError(message.CStr());
	// Bones from the failed block lie beyond fCount, which Read raises only on success, so the
	// loop runs to the capacity. The bones from before the block survive.
	for (int i = keepCount; i < fCapacity; i++) {
		delete fBones[i];
		fBones[i] = nullptr;
	}
	fCount = keepCount;
	return false;
}

// Reads a "bones" record into the slots after the count; readCount says how
// many are there, including those of earlier records of the same block.
// Returns 0, or the reader step that failed.
int
M_Skeleton::ReadBones(QE_Stream& stream, int& readCount)
{
	int32_t n = 0;
	if (!stream.ReadInt(n) || n < 0)
		return 75;
	if (n > stream.Size())
		return 75;	// more bones than the stream has bytes: not a count to allocate for
	// Summed in 64 bits, so the comparison with the capacity cannot be misled by overflow.
	int64_t needed = int64_t(fCount) + readCount + n;
	if (needed > fCapacity && !Grow(int(needed) * 2))
		return 75;
	for (int i = 0; i < n; i++) {
		// The pointer frees a bone whose Read fails; once released into the array, a bone is freed
		// by FailRead instead.
		std::unique_ptr<M_Bone> bone(new (std::nothrow) M_Bone(0));
		if (bone == nullptr)
			return 85;
		bone->fSkeleton = this;
		if (!bone->Read(stream, fCount))
			return 85;
		fBones[fCount + readCount++] = bone.release();
	}
	return 0;
}

bool
M_Skeleton::Read(QE_Stream& stream)
{
	int keepCount = fCount;
	int readCount = 0;
	QE_String word;
	for (;;) {
		// The end of the data is an error here: the block has to be closed by "]".
		if (!stream.ReadWord(word))
			return FailRead(stream, 59, keepCount);
		if (word == "[")
			continue;
		if (word.CharAt(0) == '#') {
			stream.SkipLine();
			continue;
		}
		if (word == "]")
			break;
		if (word == "binding_mode") {
			if (!stream.ReadInt(fBindingMode))
				return FailRead(stream, 71, keepCount);
		} else if (word == "bones") {
			int code = ReadBones(stream, readCount);
			if (code != 0)
				return FailRead(stream, code, keepCount);
		} else {
			FailUnknownKeyword(stream, word.CStr());
			return FailRead(stream, 59, keepCount);	// the first message stays
		}
	}
	// The count has to rise first, since RepairLinks checks the links against it and visits the
	// new bones up to it.
	fCount += readCount;
	RepairLinks(keepCount);
	return true;
}

int32_t
M_Skeleton::LinkOrNone(int32_t link, int self) const
{
	return link < 0 || link >= fCount || link == self ? -1 : link;
}

// Links read from a file may point outside the skeleton, at the bone itself or
// round a cycle; such a link becomes -1 so that no update or walk goes round
// for ever. Of the bones on a cycle the first one examined loses its link.
void
M_Skeleton::RepairLinks(int first)
{
	int32_t M_Bone::* links[] = {&M_Bone::fParent, &M_Bone::fAngleControlParent,
		&M_Bone::fPosControlParent, &M_Bone::fScaleControlParent};
	for (int32_t M_Bone::* link : links) {
		// All links of one kind are brought into range before any is followed, because the walk
		// below uses them as array indices.
		for (int i = first; i < fCount; i++)
			fBones[i]->*link = LinkOrNone(fBones[i]->*link, i);
		for (int i = first; i < fCount; i++) {
			int j = fBones[i]->*link;
			// For the cycle 0, 1, 2 the walk from 0 comes back to 0 and cuts its link, so the
			// walks from 1 and 2 then end at -1. The step limit stops a walk that runs into a
			// cycle the starting bone is not part of.
			for (int steps = 0; j >= 0 && steps <= fCount; steps++) {
				if (j == i) {
					fBones[i]->*link = -1;
					break;
				}
				j = fBones[j]->*link;
			}
		}
	}
}

// Distance of a point to a bone's rest segment; unitBack is the unit vector from
// tip to base (binding divides by the length, NearestBone normalises).
static float
SegmentDistance(const M_Bone* bone, const QE_Vector2& p, const QE_Vector2& unitBack)
{
	// Past either end the distance is taken to that end; between them the part along the bone is
	// removed. For base (0, 0), tip (4, 0) and point (1, 3), p - t is (-3, 3), and without its
	// part along the bone (0, 3) remains, a distance of 3.
	QE_Vector2 b = bone->fRestBase;
	QE_Vector2 t = bone->fRestTip;
	QE_Vector2 v;
	if ((b - t).Dot(p - b) >= 0.0f)
		v = p - b;
	else if ((t - b).Dot(p - t) >= 0.0f)
		v = p - t;
	else
		v = (p - t) - unitBack * unitBack.Dot(p - t);
	return v.Mag();
}

float
M_Skeleton::BindWeight(M_Bone* bone, const QE_Vector2& point, float& fallbackGap,
	M_Bone*& fallback) const
{
	if (std::fabs(bone->fLength) < kNearlyZero)
		return 0.0f;	// no direction to measure from: the bone does not bind
	QE_Vector2 unitBack = (bone->fRestBase - bone->fRestTip) / bone->fLength;
	float d = SegmentDistance(bone, point, unitBack);
	if (fBindingMode == REGION_BINDING) {
		// The region reaches half the length times the strength around the bone, and the weight
		// falls smoothly from 1 on the bone to 0 at the edge. Length 2 and strength 1 give r = 1,
		// so a point at 0.5 weighs 0.5. A point outside weighs nothing, but the bone with the
		// smallest gap is remembered for BindPoint.
		float r = bone->fLength * bone->fStrength * 0.5f;
		if (d > r - kNearlyZero) {
			if (d - r < fallbackGap) {
				fallbackGap = d - r;
				fallback = bone;
			}
			return 0.0f;
		}
		if (std::fabs(r) < kNearlyZero)
			return 0.0f;
		float s = d / r;
		return 1.0f - (3.0f * s * s - 2.0f * s * s * s);
	}
	if (std::fabs(bone->fStrength) < kNearlyZero)
		return 0.0f;
	// The weight falls with the fourth power of the distance and never quite reaches 0: for length
	// 1 it is about 0.91 at a tenth of the strength and 1/1001 at the full strength.
	float q = d / bone->fStrength;
	return bone->fLength / (1000.0f * q * q * q * q + 1.0f);
}

// Blends the places to which the bones would carry the point, with weights divided by their sum so
// that they add up to 1. The weights are kept in the bones and overwritten by each call. An empty
// skeleton leaves result unwritten.
void
M_Skeleton::BindPoint(const QE_Vector2& point, QE_Vector2& result)
{
	if (fCount == 0)
		return;
	float fallbackGap = 1e6f;
	M_Bone* fallback = nullptr;
	float sum = 0.0f;
	for (int i = 0; i < fCount; i++) {
		fBones[i]->fBindWeight = BindWeight(fBones[i], point, fallbackGap, fallback);
		sum += fBones[i]->fBindWeight;
	}
	if (std::fabs(sum) < kNearlyZero) {
		// No bone pulls the point: region binding follows the nearest region
		// edge; flexible binding leaves the point where it is.
		if (fBindingMode == REGION_BINDING && fallback != nullptr)
			result = Apply(fallback->fPtMatrix, point);
		else
			result = point;
		return;
	}
	QE_Vector2 bound;
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		b->fBindWeight /= sum;
		bound += Apply(b->fPtMatrix, point) * b->fBindWeight;
	}
	result = bound;
}

void
M_Skeleton::FlexiTransformPoint(QE_Vector2& point)
{
	QE_Vector2 input = point;
	BindPoint(input, point);
}

// Finds the local turn by also binding a point 0.001 to the right and taking the direction between
// the two results. The matrix then rotates about the given point and moves it to its bound place.
void
M_Skeleton::FlexiPointMatrix(const QE_Vector2& point, QE_Matrix& matrix)
{
	QE_Vector2 q0 = point;
	QE_Vector2 q1 = point + QE_Vector2(0.001f, 0.0f);
	FlexiTransformPoint(q0);
	FlexiTransformPoint(q1);
	matrix.Identity();
	matrix.Translate(q0.x - point.x, q0.y - point.y, 0.0f);
	matrix.Translate(point.x, point.y, 0.0f);
	matrix.Rotate(2, std::atan2(q1.y - q0.y, q1.x - q0.x));
	matrix.Translate(-point.x, -point.y, 0.0f);
}

// Measures against the rest pose, not the moved one. Returns -1 for an empty skeleton or when no
// bone is closer than 1e6.
int
M_Skeleton::NearestBone(const QE_Vector2& point) const
{
	int nearest = -1;
	float best = 1e6f;
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		float d = SegmentDistance(b, point, (b->fRestBase - b->fRestTip).Norm());
		if (d < best) {
			best = d;
			nearest = i;
		}
	}
	return nearest;
}

// Keys the present pose as the lock: the parent's tip as the target and the bone's direction in
// skeleton space as the angle, brought into 0 up to 2 pi. A direction of -pi/2 is stored as 3
// pi/2. A bone without a parent has no target and is left alone.
void
M_Skeleton::LockBone(int bone, int frame)
{
	M_Bone* b = GetBone(bone);
	if (b == nullptr)
		return;
	M_Bone* parent = GetBone(b->fParent);
	if (parent == nullptr)
		return;
	b->fIKLock.SetValue(frame, true);
	b->fIKParentTarget.SetValue(frame, TipOf(parent));
	QE_Vector2 dir = TipOf(b) - BaseOf(b);
	float angle = std::fmod(std::atan2(dir.y, dir.x), kTwoPi);
	if (angle < 0.0f)
		angle += kTwoPi;
	if (angle >= kTwoPi)
		angle -= kTwoPi;	// a tiny negative angle rounds up to 2 pi itself
	b->fIKGlobalAngle.SetValue(frame, angle);
}

void
M_Skeleton::UnlockBone(int bone, int frame)
{
	M_Bone* b = GetBone(bone);
	if (b == nullptr)
		return;
	b->fIKLock.SetValue(frame, false);
	// Keying the present values holds the target and angle at this frame, alongside the lock being
	// switched off.
	b->fIKParentTarget.SetValue(frame, b->fIKParentTarget.GetValue(frame));
	b->fIKGlobalAngle.SetValue(frame, b->fIKGlobalAngle.GetValue(frame));
}

// Fills chain with the bones from its top down to the given one; returns the length.
int
M_Skeleton::BuildChain(int bone, M_Bone** chain) const
{
	M_Skeleton* self = const_cast<M_Skeleton*>(this);
	int top = bone;
	int length = 1;
	// Climbs until the parent is missing, is not free or has more than one free child. Each link
	// of the chain then has a single free child, so the way down by first free children meets the
	// same bones again. This needs the given bone itself to be free, which IKAngleSolver checks.
	while (length < kMaxChain) {
		int parent = fBones[top]->fParent;
		if (GetBone(parent) == nullptr || self->CountBoneChildren(parent, true) > 1
				|| !fBones[parent]->IsFree())
			break;
		top = parent;
		length++;
	}
	int index = top;
	for (int i = 0; i < length && index >= 0; i++) {
		chain[i] = fBones[index];
		index = i + 1 < length ? self->GetFirstChildBone(index, true) : -1;
	}
	return length;
}

// Works from the last bone up to the top, turning each so that the chain's tip points at the
// target. The new angles are set aside until the end; the matrices can stay old meanwhile, because
// turning a bone does not move the bases above it.
void
M_Skeleton::IKPass(M_Bone** chain, int length, const QE_Vector2& target)
{
	float angles[kMaxChain];
	QE_Vector2 effector = TipOf(chain[length - 1]);
	for (int i = length - 1; i >= 0; i--) {
		M_Bone* b = chain[i];
		QE_Vector2 base = BaseOf(b);
		QE_Vector2 q = (effector - base).Norm();
		QE_Vector2 g = (target - base).Norm();
		// Rounding can push the dot product of two unit vectors just past 1, where acos has no
		// result, so it is clamped.
		float a = std::acos(std::fmax(-1.0f, std::fmin(1.0f, q.Dot(g))));
		// The sign of the cross product picks the shorter way round. With the tip along (1, 0) and
		// the target along (0, 1), z is -1 and the angle grows by pi/2.
		float z = g.x * q.y - g.y * q.x;
		float angle = z > 0.0f ? b->fAngle - a : b->fAngle + a;
		if (b->fConstraints) {
			float rest = b->fAnimAngle.GetValue(0);
			angle = std::fmax(angle, rest + b->fMinConstraint);
			angle = std::fmin(angle, rest + b->fMaxConstraint);
		}
		QE_Vector2 arm = effector - base;
		// Turned by what the constraints allowed, so the bones further up aim from where the tip
		// will really be.
		arm.Rotate(angle - b->fAngle);
		effector = base + arm;
		angles[i] = angle;
	}
	for (int i = 0; i < length; i++)
		chain[i]->fAngle = angles[i];
	UpdateBoneMatrix(-1);
}

void
M_Skeleton::IKAngleSolver(int bone, QE_Vector2 target, int iterations)
{
	M_Bone* b = GetBone(bone);
	if (b == nullptr || !b->IsFree() || iterations <= 0)
		return;
	M_Bone* chain[kMaxChain];
	int length = BuildChain(bone, chain);
	QE_Vector2 previous(1e6f, 1e6f);
	// Two iterations allow 20 passes. The solver stops once the tip is within 0.0005 of the
	// target, or from pass 11 on when a pass moves it less than 0.001; the later start gives a
	// slow beginning time to get going.
	int passes = 10 * iterations;
	for (int pass = 0; pass < passes; pass++) {
		IKPass(chain, length, target);
		QE_Vector2 tip = TipOf(b);
		if ((tip - target).SquaredMag() < 2.5e-7f)
			return;
		if (pass > passes / 2 && (tip - previous).SquaredMag() < 1e-6f)
			return;
		previous = tip;
	}
}

// Writes the bone count and one record for each bone with dynamics on, without saying which bone
// it belongs to. LoadDynamicsState must therefore find dynamics on for the same bones, or the
// records go to the wrong ones.
void
M_Skeleton::SaveDynamicsState(QE_MemoryStream& stream)
{
	if (!stream.IsOpen() && stream.Open(128) != 0)
		return;
	stream.Rewind();
	stream.WriteInt(fCount);
	stream.WriteNewline();
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		if (!b->fBoneDynamics.GetValue(b->fBoneDynamics.GetWhen()))
			continue;
		stream.WriteVector2(b->fDynBase);
		stream.WriteSpace();
		stream.WriteVector2(b->fDynTip);
		stream.WriteSpace();
		stream.WriteFloat(b->fDynAngle);
		stream.WriteSpace();
		stream.WriteFloat(b->fDynAcceleration);
		stream.WriteSpace();
		stream.WriteFloat(b->fDynVelocity);
		stream.WriteNewline();
	}
}

bool
M_Skeleton::LoadDynamicsState(QE_Stream& stream)
{
	if (!stream.IsOpen())
		return false;
	stream.Rewind();
	int32_t count = 0;
	// A state saved with a different number of bones is refused before any bone is changed. A
	// record that fails later leaves the bones before it already loaded.
	if (!stream.ReadInt(count) || count != fCount)
		return false;
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		if (!b->fBoneDynamics.GetValue(b->fBoneDynamics.GetWhen()))
			continue;
		if (!stream.ReadVector2(b->fDynBase) || !stream.ReadVector2(b->fDynTip)
				|| !stream.ReadFloat(b->fDynAngle) || !stream.ReadFloat(b->fDynAcceleration)
				|| !stream.ReadFloat(b->fDynVelocity))
			return false;
	}
	return true;
}

// Starts the motion from the current pose at a standstill; fDynBase and fDynTip keep their values.
void
M_Skeleton::RestDynamics()
{
	for (int i = 0; i < fCount; i++) {
		M_Bone* b = fBones[i];
		if (!b->fBoneDynamics.GetValue(b->fBoneDynamics.GetWhen()))
			continue;
		b->fDynAngle = b->fAngle;
		b->fDynAcceleration = 0.0f;
		b->fDynVelocity = 0.0f;
	}
}
