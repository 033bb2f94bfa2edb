/*
 * Reads an old mesh block into lists of points, curves, shapes and groups that refer to each other
 * by index, repairs those references, and writes the lists as the current mesh block. A block is
 * added to what the mesh holds already, so its indices are shifted on reading, and unusable ones
 * become -1 until a later check drops them. Whenever points or curves are removed, the indices
 * that name them are renumbered in the same step. Write runs the edge check and the orphan removal
 * before the first count goes out, so writing can shrink the mesh.
 */
#include "legacy/legacymesh.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "core/qe_stream.h"
#include "legacy/legacyread.h"

static const int kMeshWordSize = 64;		// words of at most 63 characters
static const int kMaxNameChars = 255;
// The fewest words one element record takes, for the checks of the counts.
static const int kMinPointWords = 5;	// position record (2), width, bone, memberships
static const int kMinCurveWords = 2;	// count, closed
static const int kMinCurvePointWords = 3;	// index, curvature record (2)
static const int kMinShapeWords = 11;
static const int kMinPairWords = 2;

// An index that counts from the block's first element, moved past the
// elements held before the block; -1 for a negative one or an overflow.
static int32_t
Shift(int32_t index, int32_t offset)
{
	if (index < 0)
		return -1;
	// The sum is taken in 64 bits because a signed 32-bit one could overflow. Index 3 with 10
	// elements held gives 13, while 2147483647 with 1 held gives 2147483648, which no longer fits
	// and becomes -1.
	int64_t shifted = int64_t(index) + offset;
	return shifted > INT32_MAX ? -1 : int32_t(shifted);
}

LegacyMesh::LegacyMesh()
{
	fPoints.reserve(16);
	fCurves.reserve(2);
	fShapes.reserve(2);
	fGroups.reserve(2);
}

LegacyMesh::~LegacyMesh() = default;

// The four lists go together, as their elements name each other by index.
void
LegacyMesh::Clear()
{
	fPoints.clear();
	fCurves.clear();
	fShapes.clear();
	fGroups.clear();
}

bool
LegacyMesh::Read(QE_Stream& stream)
{
	char word[kMeshWordSize];
	if (!stream.ReadWord(kMeshWordSize, word) || std::strcmp(word, "cMesh") != 0)
		return false;
	// Both offsets are taken before the block adds anything, because points name curves and curves
	// name points, whichever list comes first. If they were taken later, elements of this block
	// would be counted into the shift.
	int32_t pointOffset = CountPoints();
	int32_t curveOffset = CountCurves();
	// Element records carry a selected flag only when this is true. It applies to the lists that
	// follow the "selection" word, so that word has to come before them.
	bool withSelection = false;
	for (;;) {
		if (!stream.ReadWord(kMeshWordSize, word))
			return false;	// the input ended inside the block
		bool ok = true;
		if (word[0] == '#')
			ok = stream.SkipLine();
		else if (std::strcmp(word, "selection") == 0)
			ok = stream.ReadBool(withSelection);
		else if (std::strcmp(word, "num_points") == 0)
			ok = ReadPoints(stream, withSelection, curveOffset);
		else if (std::strcmp(word, "num_curves") == 0)
			ok = ReadCurves(stream, pointOffset);
		else if (std::strcmp(word, "num_shapes") == 0)
			ok = ReadShapes(stream, withSelection, curveOffset);
		else if (std::strcmp(word, "num_groups") == 0)
			ok = ReadGroups(stream, pointOffset);
		else if (std::strcmp(word, "end_cMesh") == 0)
			break;
		else
			ok = false;	// unlike layer bodies, a block knows every word it holds
		if (!ok)
			return false;
	}
	// The references can be checked only now that every list is complete. The order matters: the
	// first step can shorten curves, the second compares edge segments with the lengths that are
	// left, and the orphan removal relies on memberships that agree with the curves.
	DropDanglingReferences();
	DropInvalidEdges();
	if (fAutoCleanup)
		RemoveOrphans();
	return true;
}

bool
LegacyMesh::ReadPoints(QE_Stream& stream, bool withSelection, int curveOffset)
{
	int32_t count = 0;
	// The count has to pass this check before it sizes the list: a negative number cast to size_t
	// would ask for an enormous one.
	if (!ReadLegacyCount(stream, kMinPointWords, count))
		return false;
	fPoints.reserve(fPoints.size() + size_t(count));
	for (int32_t i = 0; i < count; i++) {
		// The pointer owns the record until it is complete, so an early return frees a half-read
		// point. Points finished before the failure stay in the list.
		std::unique_ptr<LegacyPoint> point(new (std::nothrow) LegacyPoint);
		if (point == nullptr || !point->position.Read(stream) || !stream.ReadFloat(point->width)
			|| !stream.ReadInt(point->parentBone))
			return false;
		if (withSelection && !stream.ReadBool(point->selected))
			return false;
		int32_t memberships = 0;
		if (!ReadLegacyCount(stream, kMinPairWords, memberships))
			return false;
		point->memberships.reserve(size_t(memberships));
		for (int32_t m = 0; m < memberships; m++) {
			LegacyMembership membership{0, 0};
			if (!stream.ReadInt(membership.curve) || !stream.ReadInt(membership.position))
				return false;
			// Only the curve number is shifted. The position counts within that curve and does not
			// depend on what the mesh held before.
			membership.curve = Shift(membership.curve, curveOffset);
			point->memberships.push_back(membership);
		}
		fPoints.push_back(std::move(point));
	}
	return true;
}

bool
LegacyMesh::ReadCurves(QE_Stream& stream, int pointOffset)
{
	int32_t count = 0;
	if (!ReadLegacyCount(stream, kMinCurveWords, count))
		return false;
	fCurves.reserve(fCurves.size() + size_t(count));
	for (int32_t i = 0; i < count; i++) {
		std::unique_ptr<LegacyCurve> curve(new (std::nothrow) LegacyCurve);
		int32_t points = 0;
		if (curve == nullptr || !ReadLegacyCount(stream, kMinCurvePointWords, points)
			|| !stream.ReadBool(curve->closed))
			return false;
		// The two lists run in parallel: entry k of one belongs to entry k of the other, and code
		// that moves or drops a point must do the same to its curvature.
		curve->points.reserve(size_t(points));
		curve->curvatures.reserve(size_t(points));
		for (int32_t k = 0; k < points; k++) {
			int32_t index = 0;
			std::unique_ptr<LegacyAnimVal> curvature(new (std::nothrow) LegacyAnimVal);
			if (curvature == nullptr || !stream.ReadInt(index) || !curvature->Read(stream))
				return false;
			curve->points.push_back(Shift(index, pointOffset));
			curve->curvatures.push_back(std::move(curvature));
		}
		fCurves.push_back(std::move(curve));
	}
	return true;
}

bool
LegacyMesh::ReadShapes(QE_Stream& stream, bool withSelection, int curveOffset)
{
	int32_t count = 0;
	if (!ReadLegacyCount(stream, kMinShapeWords, count))
		return false;
	fShapes.reserve(fShapes.size() + size_t(count));
	for (int32_t i = 0; i < count; i++) {
		std::unique_ptr<LegacyShape> shape(new (std::nothrow) LegacyShape);
		int32_t edges = 0;
		// The edge count stands right after the name, but the edges themselves come after the
		// colours and the effects, so the count is kept until then.
		if (shape == nullptr || !ReadLegacyQuoted(stream, kMaxNameChars, shape->name)
			|| !ReadLegacyCount(stream, kMinPairWords, edges))
			return false;
		if (withSelection && !stream.ReadBool(shape->selected))
			return false;
		if (!stream.ReadBool(shape->hasFill) || !shape->fillColor.Read(stream)
			|| !stream.ReadFloat(shape->lineWidth) || !shape->lineColor.Read(stream))
			return false;
		// Each slot begins with a type number. A negative one has no record after it and leaves
		// the slot null; a type for which no effect can be made fails the whole read, since its
		// record could not be stepped over.
		for (std::unique_ptr<LegacyShapeEffect>& slot : shape->effects) {
			int32_t type = 0;
			if (!stream.ReadInt(type))
				return false;
			if (type < 0)
				continue;	// an empty slot
			slot.reset(CreateLegacyShapeEffect(type));
			if (slot == nullptr || !slot->Read(stream))
				return false;
		}
		shape->edges.reserve(size_t(edges));
		for (int32_t e = 0; e < edges; e++) {
			LegacyEdge edge{0, 0};
			if (!stream.ReadInt(edge.curve) || !stream.ReadInt(edge.segment))
				return false;
			// As with memberships, the segment counts within its curve and stays as it is.
			edge.curve = Shift(edge.curve, curveOffset);
			shape->edges.push_back(edge);
		}
		fShapes.push_back(std::move(shape));
	}
	return true;
}

bool
LegacyMesh::ReadGroups(QE_Stream& stream, int pointOffset)
{
	int32_t count = 0;
	if (!ReadLegacyCount(stream, kMinPairWords, count))
		return false;
	fGroups.reserve(fGroups.size() + size_t(count));
	for (int32_t i = 0; i < count; i++) {
		std::unique_ptr<LegacyPointGroup> group(new (std::nothrow) LegacyPointGroup);
		int32_t points = 0;
		if (group == nullptr || !ReadLegacyQuoted(stream, kMaxNameChars, group->name)
			|| !ReadLegacyCount(stream, 1, points))
			return false;
		group->points.reserve(size_t(points));
		for (int32_t k = 0; k < points; k++) {
			int32_t index = 0;
			if (!stream.ReadInt(index))
				return false;
			// An unusable index is stored as -1 and not left out, because RemoveBadGroup takes it
			// as the sign to drop the whole group.
			group->points.push_back(Shift(index, pointOffset));
		}
		fGroups.push_back(std::move(group));
	}
	return true;
}

// Curve positions that name no point go, with their curvature; a point's
// memberships are brought in line with the curves that list it, so that
// "on no curve" means the same to the points and to the curves.
void
LegacyMesh::DropDanglingReferences()
{
	int32_t points = CountPoints();
	for (std::unique_ptr<LegacyCurve>& curve : fCurves) {
		// Closes the gaps in place. kept never passes k, so no entry is overwritten before it has
		// been looked at. With 8 points, a list of 4, 9, 2 becomes 4, 2.
		size_t kept = 0;
		for (size_t k = 0; k < curve->points.size(); k++) {
			if (curve->points[k] < 0 || curve->points[k] >= points)
				continue;
			curve->points[kept] = curve->points[k];
			// While nothing has been dropped, kept equals k and the pointer is moved onto itself,
			// which leaves a unique_ptr unchanged.
			curve->curvatures[kept] = std::move(curve->curvatures[k]);
			kept++;
		}
		curve->points.resize(kept);
		curve->curvatures.resize(kept);
	}

	// Positions may just have moved, so a membership stays only if its curve lists this very point
	// at that position. In the list that became 4, 2, point 2 still claims position 2; that is now
	// past the end, so the claim goes here and the last loop adds position 1.
	int32_t curves = CountCurves();
	for (int32_t p = 0; p < points; p++) {
		std::vector<LegacyMembership>& memberships = fPoints[size_t(p)]->memberships;
		size_t kept = 0;
		for (size_t m = 0; m < memberships.size(); m++) {
			LegacyMembership entry = memberships[m];
			// The range tests must come first, as the later operands use both numbers as indices.
			bool valid = entry.curve >= 0 && entry.curve < curves && entry.position >= 0
				&& size_t(entry.position) < fCurves[size_t(entry.curve)]->points.size()
				&& fCurves[size_t(entry.curve)]->points[size_t(entry.position)] == p;
			// Looks for the same pair among the entries kept so far, so a repeated membership is
			// held once.
			for (size_t earlier = 0; valid && earlier < kept; earlier++) {
				valid = memberships[earlier].curve != entry.curve
					|| memberships[earlier].position != entry.position;
			}
			if (valid)
				memberships[kept++] = entry;
		}
		memberships.resize(kept);
	}
	// Adds what the points failed to claim. The first loop left only valid indices in the curves,
	// so fPoints can be indexed directly. A point that a curve lists twice gets one membership for
	// each position.
	for (int32_t c = 0; c < curves; c++) {
		const std::vector<int32_t>& list = fCurves[size_t(c)]->points;
		for (size_t k = 0; k < list.size(); k++) {
			std::vector<LegacyMembership>& memberships = fPoints[size_t(list[k])]->memberships;
			bool listed = false;
			for (const LegacyMembership& entry : memberships)
				listed = listed || (entry.curve == c && entry.position == int32_t(k));
			if (!listed)
				memberships.push_back(LegacyMembership{c, int32_t(k)});
		}
	}
}

void
LegacyMesh::DropInvalidEdges()
{
	int32_t curves = CountCurves();
	for (std::unique_ptr<LegacyShape>& shape : fShapes) {
		size_t kept = 0;
		for (const LegacyEdge& edge : shape->edges) {
			// The limit is the number of points in the curve: with 4 points, segments 0 to 3 pass.
			// The closed flag plays no part.
			if (edge.curve < 0 || edge.curve >= curves || edge.segment < 0
				|| size_t(edge.segment) >= fCurves[size_t(edge.curve)]->points.size())
				continue;
			shape->edges[kept++] = edge;
		}
		shape->edges.resize(kept);
	}
}

// Each pass removes every element of one rule at once, which ends as the
// element-by-element removal does, since no removal under one rule changes
// which other elements that rule removes.
void
LegacyMesh::RemoveOrphans()
{
	// One removal can cause another. Take a curve with a single point that is also the only member
	// of a group: the curve goes first, then the point, which is now on no curve, then the emptied
	// group. The loop ends because each further round has removed at least one element.
	for (;;) {
		if (RemoveOrphanPoint())
			continue;	// a removed point starts the examination over
		bool changed = RemoveShortCurve();
		// The call stands before "|| changed" so that it runs even when something has changed
		// already; the other way round it would be skipped.
		changed = RemoveBareShape() || changed;
		changed = RemoveBadGroup() || changed;
		if (!changed)
			break;
	}
}

// Removes the marked items, keeps the order of the rest and answers a map from old to new index,
// with -1 for a removed item. Of four items with the second marked, the map is 0, -1, 1, 2. remove
// needs one entry for each item, and the caller has to pass the stored indices of this list
// through the map.
template <class T>
static std::vector<int32_t>
Compact(std::vector<std::unique_ptr<T>>& items, const std::vector<bool>& remove)
{
	std::vector<int32_t> remap(items.size(), -1);
	size_t kept = 0;
	for (size_t i = 0; i < items.size(); i++) {
		if (remove[i])
			continue;
		remap[i] = int32_t(kept);
		items[kept++] = std::move(items[i]);
	}
	items.resize(kept);
	return remap;
}

// An index outside the old list gives -1, so an entry that was already invalid stays invalid and
// nothing is read past the map.
static int32_t
Remapped(const std::vector<int32_t>& remap, int32_t index)
{
	return index >= 0 && size_t(index) < remap.size() ? remap[size_t(index)] : -1;
}

bool
LegacyMesh::RemoveOrphanPoint()
{
	std::vector<bool> remove(fPoints.size(), false);
	bool any = false;
	for (size_t p = 0; p < fPoints.size(); p++) {
		remove[p] = fPoints[p]->memberships.empty();
		any = any || remove[p];
	}
	if (!any)
		return false;
	std::vector<int32_t> remap = Compact(fPoints, remove);
	// Once DropDanglingReferences has run, a point without memberships is on no curve, so this
	// only renumbers and the curves keep their length.
	for (std::unique_ptr<LegacyCurve>& curve : fCurves) {
		for (int32_t& index : curve->points)
			index = Remapped(remap, index);
	}
	// Groups lose the removed points; a member that named nothing before
	// stays invalid, and its group goes.
	for (std::unique_ptr<LegacyPointGroup>& group : fGroups) {
		size_t kept = 0;
		// With the map 0, -1, 1, a group of 0, 1, 2 becomes 0, 1: the second point is gone and the
		// third has moved down.
		for (int32_t index : group->points) {
			bool named = index >= 0 && size_t(index) < remap.size();
			if (named && remap[size_t(index)] < 0)
				continue;
			group->points[kept++] = named ? remap[size_t(index)] : -1;
		}
		group->points.resize(kept);
	}
	return true;
}

bool
LegacyMesh::RemoveShortCurve()
{
	std::vector<bool> remove(fCurves.size(), false);
	bool any = false;
	for (size_t c = 0; c < fCurves.size(); c++) {
		// A curve needs two points to have a segment between them.
		remove[c] = fCurves[c]->points.size() < 2;
		any = any || remove[c];
	}
	if (!any)
		return false;
	std::vector<int32_t> remap = Compact(fCurves, remove);
	// Points lose their memberships in the removed curves, which may leave them on no curve at
	// all; the next round of RemoveOrphans then takes them.
	for (std::unique_ptr<LegacyPoint>& point : fPoints) {
		size_t kept = 0;
		for (LegacyMembership entry : point->memberships) {
			entry.curve = Remapped(remap, entry.curve);
			if (entry.curve >= 0)
				point->memberships[kept++] = entry;
		}
		point->memberships.resize(kept);
	}
	// A shape goes as a whole as soon as one of its edges lies on a removed curve, even if its
	// other edges are still valid. The edges of the shapes that stay are renumbered in the same
	// loop.
	std::vector<bool> removeShape(fShapes.size(), false);
	for (size_t s = 0; s < fShapes.size(); s++) {
		for (LegacyEdge& edge : fShapes[s]->edges) {
			edge.curve = Remapped(remap, edge.curve);
			removeShape[s] = removeShape[s] || edge.curve < 0;
		}
	}
	// The map is not needed here, as the other elements hold no shape indices.
	Compact(fShapes, removeShape);
	return true;
}

bool
LegacyMesh::RemoveBareShape()
{
	std::vector<bool> remove(fShapes.size(), false);
	bool any = false;
	for (size_t s = 0; s < fShapes.size(); s++) {
		size_t edges = fShapes[s]->edges.size();
		// An outline can consist of one edge, but a fill needs at least two: with a single edge, a
		// shape without fill stays and a filled one goes.
		remove[s] = edges == 0 || (fShapes[s]->hasFill && edges < 2);
		any = any || remove[s];
	}
	if (any)
		Compact(fShapes, remove);
	return any;
}

bool
LegacyMesh::RemoveBadGroup()
{
	std::vector<bool> remove(fGroups.size(), false);
	bool any = false;
	int32_t points = CountPoints();
	for (size_t g = 0; g < fGroups.size(); g++) {
		// One index that names no point is enough to drop the whole group, unlike a curve, which
		// only loses the entry.
		remove[g] = fGroups[g]->points.empty();
		for (int32_t index : fGroups[g]->points)
			remove[g] = remove[g] || index < 0 || index >= points;
		any = any || remove[g];
	}
	if (any)
		Compact(fGroups, remove);
	return any;
}

int
LegacyMesh::Duration() const
{
	int duration = 0;
	// Keeps the largest value seen, starting from 0, which is the answer for an empty mesh.
	auto consider = [&duration](int frame) {
		if (frame > duration)
			duration = frame;
	};
	for (const std::unique_ptr<LegacyPoint>& point : fPoints)
		consider(point->position.Duration());
	for (const std::unique_ptr<LegacyCurve>& curve : fCurves) {
		for (const std::unique_ptr<LegacyAnimVal>& curvature : curve->curvatures)
			consider(curvature->Duration());
	}
	for (const std::unique_ptr<LegacyShape>& shape : fShapes) {
		consider(shape->fillColor.Duration());
		consider(shape->lineColor.Duration());
		for (const std::unique_ptr<LegacyShapeEffect>& effect : shape->effects) {
			// A null effect is an empty slot.
			if (effect != nullptr)
				consider(effect->Duration());
		}
	}
	return duration;
}

void
LegacyMesh::Write(QE_Stream& stream, bool withSelection)
{
	// Runs whatever fAutoCleanup says. It must be finished before WritePoints, since the counts
	// and indices written from there on have to describe the same lists.
	DropInvalidEdges();
	RemoveOrphans();
	stream.WriteString("[");
	stream.WriteNewline();
	stream.WriteNewline();
	WritePoints(stream, withSelection);
	WriteCurves(stream);
	WriteShapes(stream, withSelection);
	WriteGroups(stream);
	stream.WriteNewline();
	stream.WriteString("]");
	stream.WriteNewline();
}

static void
WriteLine(QE_Stream& stream, int tabs, int32_t value)
{
	for (int i = 0; i < tabs; i++)
		stream.WriteTab();
	stream.WriteInt(value);
	stream.WriteNewline();
}

void
LegacyMesh::WritePoints(QE_Stream& stream, bool withSelection)
{
	stream.WriteString("points ");
	stream.WriteInt(CountPoints());
	stream.WriteNewline();
	for (std::unique_ptr<LegacyPoint>& point : fPoints) {
		stream.WriteTab();
		// The position record ends its own line, so the width below starts a new one with its own
		// tabs.
		point->position.Write(stream);
		stream.WriteTab();
		stream.WriteTab();
		stream.WriteFloat(point->width);
		stream.WriteNewline();
		WriteLine(stream, 2, point->parentBone);
		stream.WriteTab();
		stream.WriteTab();
		// The flag is written in either case, unlike in the old block; without selection it is
		// false for every point.
		stream.WriteBool(withSelection && point->selected);
		stream.WriteNewline();
		WriteLine(stream, 2, int32_t(point->memberships.size()));
		for (const LegacyMembership& entry : point->memberships) {
			stream.WriteTab();
			stream.WriteTab();
			stream.WriteInt(entry.curve);
			stream.WriteSpace();
			stream.WriteInt(entry.position);
			stream.WriteNewline();
		}
	}
}

void
LegacyMesh::WriteCurves(QE_Stream& stream)
{
	stream.WriteNewline();
	stream.WriteString("curves ");
	stream.WriteInt(CountCurves());
	stream.WriteNewline();
	for (std::unique_ptr<LegacyCurve>& curve : fCurves) {
		stream.WriteTab();
		stream.WriteInt(int32_t(curve->points.size()));
		stream.WriteSpace();
		stream.WriteBool(curve->closed);
		stream.WriteNewline();
		for (size_t k = 0; k < curve->points.size(); k++) {
			stream.WriteTab();
			stream.WriteTab();
			stream.WriteInt(curve->points[k]);
			// Every segment of an old curve is drawn.
			stream.WriteString(" true ");
			curve->curvatures[k]->Write(stream);
		}
	}
}

// The old shape's colours, width and effects become its own style.
static void
WriteShapeStyle(QE_Stream& stream, LegacyShape& shape)
{
	stream.WriteQuoted("");
	stream.WriteNewline();
	stream.WriteString("false ");
	shape.fillColor.Write(stream);
	stream.WriteString("false ");
	stream.WriteFloat(shape.lineWidth);
	stream.WriteNewline();
	stream.WriteString("false ");
	shape.lineColor.Write(stream);
	stream.WriteQuoted("");		// no brush
	stream.WriteNewline();
	stream.WriteString("false");	// brush alignment
	stream.WriteNewline();
	stream.WriteFloat(6.283185f);	// brush jitter
	stream.WriteNewline();
	stream.WriteFloat(0.25f);		// brush spacing
	stream.WriteNewline();
	stream.WriteString("true");		// less frame-to-frame randomness
	stream.WriteNewline();
	// Each slot is written in its place, an empty one as -1, the same kind of mark that ReadShapes
	// takes for an empty slot.
	for (std::unique_ptr<LegacyShapeEffect>& effect : shape.effects) {
		stream.WriteTab();
		if (effect == nullptr) {
			stream.WriteInt(-1);
			stream.WriteNewline();
			continue;
		}
		stream.WriteInt(effect->EffectType());
		stream.WriteNewline();
		stream.WriteTab();
		stream.WriteTab();
		effect->Write(stream);
		stream.WriteNewline();
	}
}

void
LegacyMesh::WriteShapes(QE_Stream& stream, bool withSelection)
{
	stream.WriteNewline();
	stream.WriteString("shapes ");
	stream.WriteInt(CountShapes());
	stream.WriteNewline();
	for (std::unique_ptr<LegacyShape>& shape : fShapes) {
		stream.WriteTab();
		stream.WriteQuoted(shape->name.CStr());
		stream.WriteNewline();
		stream.WriteTab();
		stream.WriteBool(withSelection && shape->selected);
		stream.WriteSpace();
		stream.WriteNewline();
		stream.WriteTab();
		stream.WriteBool(shape->hasFill);
		stream.WriteTab();
		// The old shape has no separate flag for its outline, so it is derived from the width:
		// 0.01 gives true, 0 gives false.
		stream.WriteBool(shape->lineWidth > 0.000001f);
		stream.WriteNewline();
		WriteLine(stream, 0, int32_t(shape->edges.size()));
		for (const LegacyEdge& edge : shape->edges) {
			stream.WriteTab();
			stream.WriteTab();
			stream.WriteInt(edge.curve);
			stream.WriteSpace();
			stream.WriteInt(edge.segment);
			stream.WriteNewline();
		}
		stream.WriteNewline();
		WriteShapeStyle(stream, *shape);
		stream.WriteNewline();
		stream.WriteQuoted("");		// fill style
		stream.WriteNewline();
		stream.WriteQuoted("");		// line style
		stream.WriteNewline();
	}
}

void
LegacyMesh::WriteGroups(QE_Stream& stream)
{
	stream.WriteNewline();
	stream.WriteString("groups ");
	stream.WriteInt(CountGroups());
	stream.WriteNewline();
	for (std::unique_ptr<LegacyPointGroup>& group : fGroups) {
		stream.WriteTab();
		stream.WriteQuoted(group->name.CStr());
		stream.WriteSpace();
		stream.WriteInt(int32_t(group->points.size()));
		stream.WriteSpace();
		// The cleanup in Write has left only groups with at least one member, each naming an
		// existing point.
		for (int32_t index : group->points) {
			stream.WriteInt(index);
			stream.WriteSpace();
		}
		stream.WriteNewline();
	}
}
