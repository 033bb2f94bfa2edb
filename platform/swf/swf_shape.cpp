// Shapes, fills and gradients, and their DefineShape3 encoding.
#include "platform/swf/swf_internal.h"

#include <algorithm>
#include <new>

namespace swf {

static uint8_t
Byte(int value)
{
	return uint8_t(value < 0 ? 0 : (value > 255 ? 255 : value));
}

static void
Grow(SWFShapeData& shape, int32_t x, int32_t y)
{
	// The first point sets both corners, so a shape drawn away from the origin does not get the
	// origin into its box. Line widths are left out here and added in WriteShapeBody.
	if (!shape.fHasBounds) {
		shape.fMinX = shape.fMaxX = x;
		shape.fMinY = shape.fMaxY = y;
		shape.fHasBounds = true;
		return;
	}
	shape.fMinX = std::min(shape.fMinX, x);
	shape.fMaxX = std::max(shape.fMaxX, x);
	shape.fMinY = std::min(shape.fMinY, y);
	shape.fMaxY = std::max(shape.fMaxY, y);
}

// The style changes made since the last record go out with the next move or
// edge, as one style-change record.
static void
FlushStyles(SWFShapeData& shape, bool move, int32_t x, int32_t y)
{
	// A move makes a record in any case, an edge only when a style is waiting.
	if (!move && !shape.fPendingFill && !shape.fPendingLine)
		return;
	ShapeRecord record;
	record.fKind = ShapeRecord::STYLE;
	record.fMove = move;
	record.fX = x;
	record.fY = y;
	// The indexes are copied even when their flag is off; WriteRecord looks at them only when it
	// is on.
	record.fFill1 = shape.fPendingFill;
	record.fFill1Index = shape.fPendingFillIndex;
	record.fLine = shape.fPendingLine;
	record.fLineIndex = shape.fPendingLineIndex;
	shape.fRecords.push_back(record);
	shape.fPendingFill = false;
	shape.fPendingLine = false;
}

std::unique_ptr<SWFShapeData>
CopyShape(const SWFShapeData& shape)
{
	std::unique_ptr<SWFShapeData> copy(new (std::nothrow) SWFShapeData);
	if (copy == nullptr)
		return nullptr;
	for (const std::unique_ptr<SWFFillData>& fill : shape.fFills) {
		// Fills are copied one by one because the shape owns them: moving a fill of the original
		// later does not reach the copy. The pixels of a bitmap fill stay shared.
		std::unique_ptr<SWFFillData> fillCopy(new (std::nothrow) SWFFillData(*fill));
		if (fillCopy == nullptr)
			return nullptr;
		copy->fFills.push_back(std::move(fillCopy));
	}
	// The owned fills rule out a plain struct copy, so a field added to SWFShapeData has to be
	// added here too.
	copy->fLines = shape.fLines;
	copy->fRecords = shape.fRecords;
	copy->fPendingFill = shape.fPendingFill;
	copy->fPendingFillIndex = shape.fPendingFillIndex;
	copy->fPendingLine = shape.fPendingLine;
	copy->fPendingLineIndex = shape.fPendingLineIndex;
	copy->fPenX = shape.fPenX;
	copy->fPenY = shape.fPenY;
	copy->fHasBounds = shape.fHasBounds;
	copy->fMinX = shape.fMinX;
	copy->fMinY = shape.fMinY;
	copy->fMaxX = shape.fMaxX;
	copy->fMaxY = shape.fMaxY;
	copy->fEnded = shape.fEnded;
	return copy;
}

std::vector<std::shared_ptr<BitmapPixels>>
ShapeBitmaps(const SWFShapeData& shape)
{
	std::vector<std::shared_ptr<BitmapPixels>> bitmaps;
	for (const std::unique_ptr<SWFFillData>& fill : shape.fFills) {
		// A bitmap used by two fills is listed twice, because WriteFillStyles takes the ids by
		// position.
		if (fill->fBitmap != nullptr)
			bitmaps.push_back(fill->fBitmap);
	}
	return bitmaps;
}

static void
WriteGradient(BitWriter& out, const std::vector<GradientEntry>& entries)
{
	out.Align();
	out.UB(2, 0);	// pad spread
	out.UB(2, 0);	// normal RGB interpolation
	// The count has four bits; SWFGradient_addEntry stops at 8 entries.
	out.UB(4, uint32_t(entries.size()));
	for (const GradientEntry& entry : entries) {
		out.UI8(entry.fRatio);
		out.Bytes(entry.fColor, 4);
	}
}

static void
WriteFillStyles(BitWriter& out, const SWFShapeData& shape, const std::vector<uint16_t>& ids)
{
	size_t count = shape.fFills.size();
	// A count byte of 0xFF announces a 16-bit count, so 254 still fits the byte while 255 is
	// written as FF FF 00.
	if (count < 0xFF) {
		out.UI8(uint32_t(count));
	} else {
		out.UI8(0xFF);
		out.UI16(uint32_t(count));
	}
	size_t bitmap = 0;
	for (const std::unique_ptr<SWFFillData>& fill : shape.fFills) {
		out.UI8(uint32_t(fill->fType));
		if (fill->fType == 0) {
			out.Bytes(fill->fColor, 4);
		} else if (fill->fType == SWFFILL_LINEAR_GRADIENT
				|| fill->fType == SWFFILL_RADIAL_GRADIENT) {
			WriteMatrix(out, fill->fTransform, 1.0f);
			WriteGradient(out, fill->fEntries);
		} else {
			// Steps only on bitmap fills, which keeps it level with the list from ShapeBitmaps.
			out.UI16(bitmap < ids.size() ? ids[bitmap] : 0xFFFF);
			bitmap++;
			// Shape coordinates are twips, so at scale 1 a bitmap pixel has to cover 20 of them.
			WriteMatrix(out, fill->fTransform, float(kTwipsPerPixel));
		}
	}
}

static void
WriteLineStyles(BitWriter& out, const SWFShapeData& shape)
{
	size_t count = shape.fLines.size();
	if (count < 0xFF) {
		out.UI8(uint32_t(count));
	} else {
		out.UI8(0xFF);
		out.UI16(uint32_t(count));
	}
	for (const LineStyle& line : shape.fLines) {
		out.UI16(line.fWidth);
		out.Bytes(line.fColor, 4);
	}
}

static int
EdgeBits(std::initializer_list<int32_t> deltas)
{
	// Edge widths are stored less 2, hence the minimum. Pen positions lie within 16 bits signed,
	// so a delta is at most 65535 in size and takes 17 bits; 17 - 2 = 15 just fits the four-bit
	// field.
	int bits = 2;
	for (int32_t delta : deltas)
		bits = std::max(bits, SignedBits(delta));
	return bits;
}

static void
WriteRecord(BitWriter& out, const ShapeRecord& record, int fillBits, int lineBits)
{
	switch (record.fKind) {
		case ShapeRecord::STYLE:
			// A leading 0 marks a style change and a leading 1 an edge. The five flags come next,
			// and the fields they announce must follow in the order move, fill, line.
			out.UB(1, 0);
			out.UB(1, 0);	// no new styles
			out.UB(1, record.fLine ? 1 : 0);
			out.UB(1, record.fFill1 ? 1 : 0);
			out.UB(1, 0);	// fill style 0 is never set
			out.UB(1, record.fMove ? 1 : 0);
			if (record.fMove) {
				// A move gives the absolute position in the shape, unlike the edges, which give
				// deltas.
				int bits = std::max(SignedBits(record.fX), SignedBits(record.fY));
				out.UB(5, uint32_t(bits));
				out.SB(bits, record.fX);
				out.SB(bits, record.fY);
			}
			if (record.fFill1)
				out.UB(fillBits, uint32_t(record.fFill1Index));
			if (record.fLine)
				out.UB(lineBits, uint32_t(record.fLineIndex));
			break;
		case ShapeRecord::LINE: {
			int bits = EdgeBits({record.fX, record.fY});
			out.UB(1, 1);
			out.UB(1, 1);
			out.UB(4, uint32_t(bits - 2));
			// A slanting line sends both deltas. A level or upright one sends a 0, a bit for its
			// direction and one delta: 100 twips to the right take 16 bits in all instead of 23.
			if (record.fX != 0 && record.fY != 0) {
				out.UB(1, 1);
				out.SB(bits, record.fX);
				out.SB(bits, record.fY);
			} else if (record.fY == 0) {
				out.UB(1, 0);
				out.UB(1, 0);
				out.SB(bits, record.fX);
			} else {
				out.UB(1, 0);
				out.UB(1, 1);
				out.SB(bits, record.fY);
			}
			break;
		}
		case ShapeRecord::CURVE: {
			// The control point is relative to the pen and the anchor to the control point; one
			// width serves all four numbers.
			int bits = EdgeBits({record.fX, record.fY, record.fX2, record.fY2});
			out.UB(1, 1);
			out.UB(1, 0);
			out.UB(4, uint32_t(bits - 2));
			out.SB(bits, record.fX);
			out.SB(bits, record.fY);
			out.SB(bits, record.fX2);
			out.SB(bits, record.fY2);
			break;
		}
	}
}

void
WriteShapeBody(BitWriter& out, const SWFShapeData& shape, uint16_t id,
	const std::vector<uint16_t>& bitmapIds)
{
	out.UI16(id);
	int32_t half = 0;
	// The box must also cover the lines, which reach half their width past the path. The widest
	// style counts, rounded up: 60 twips add 30, 32767 add 16384.
	for (const LineStyle& line : shape.fLines)
		half = std::max(half, int32_t(line.fWidth + 1) / 2);
	if (shape.fHasBounds)
		WriteRect(out, shape.fMinX - half, shape.fMaxX + half, shape.fMinY - half,
			shape.fMaxY + half);
	else
		WriteRect(out, 0, 0, 0, 0);
	WriteFillStyles(out, shape, bitmapIds);
	WriteLineStyles(out, shape);
	// Indexes run from 0 for none up to the count, so the count sets the width: 3 fills need 2
	// bits, 4 need 3.
	int fillBits = UnsignedBits(uint32_t(shape.fFills.size()));
	int lineBits = UnsignedBits(uint32_t(shape.fLines.size()));
	out.UB(4, uint32_t(fillBits));
	out.UB(4, uint32_t(lineBits));
	for (const ShapeRecord& record : shape.fRecords)
		WriteRecord(out, record, fillBits, lineBits);
	// Six zero bits end the records. A style change with no flag set would look the same, which is
	// why FlushStyles makes none when nothing is waiting.
	out.UB(1, 0);	// the end record
	out.UB(5, 0);
	out.Align();
}

}	// namespace swf

using namespace swf;

SWFShape
newSWFShape()
{
	return new (std::nothrow) SWFShapeData;
}

void
destroySWFShape(SWFShape shape)
{
	delete shape;
}

static SWFFill
AddFill(SWFShape shape, std::unique_ptr<SWFFillData> fill)
{
	// Also catches a fill that could not be allocated. A refused fill is freed on return; an
	// accepted one belongs to the shape.
	if (shape == nullptr || fill == nullptr || shape->fEnded || shape->fFills.size() >= 0xFFFF)
		return nullptr;
	// The handle points to the fill itself, not into the vector, so it stays valid as more fills
	// are added.
	SWFFill handle = fill.get();
	shape->fFills.push_back(std::move(fill));
	return handle;
}

SWFFill
SWFShape_addSolidFill(SWFShape shape, int red, int green, int blue, int alpha)
{
	std::unique_ptr<SWFFillData> fill(new (std::nothrow) SWFFillData);
	if (fill != nullptr) {
		fill->fType = 0;
		fill->fColor[0] = Byte(red);
		fill->fColor[1] = Byte(green);
		fill->fColor[2] = Byte(blue);
		fill->fColor[3] = Byte(alpha);
	}
	return AddFill(shape, std::move(fill));
}

SWFFill
SWFShape_addGradientFill(SWFShape shape, SWFGradient gradient, int type)
{
	if (gradient == nullptr || gradient->fEntries.empty()
			|| (type != SWFFILL_LINEAR_GRADIENT && type != SWFFILL_RADIAL_GRADIENT))
		return nullptr;
	std::unique_ptr<SWFFillData> fill(new (std::nothrow) SWFFillData);
	if (fill != nullptr) {
		fill->fType = type;
		// The entries are copied, so the gradient may be changed or destroyed afterwards.
		fill->fEntries = gradient->fEntries;
	}
	return AddFill(shape, std::move(fill));
}

SWFFill
SWFShape_addBitmapFill(SWFShape shape, SWFBitmap bitmap, int type)
{
	if (bitmap == nullptr || bitmap->fPixels == nullptr
			|| (type != SWFFILL_TILED_BITMAP && type != SWFFILL_CLIPPED_BITMAP))
		return nullptr;
	std::unique_ptr<SWFFillData> fill(new (std::nothrow) SWFFillData);
	if (fill != nullptr) {
		fill->fType = type;
		// Shares the pixels and keeps them alive, so the bitmap handle may go before the shape.
		fill->fBitmap = bitmap->fPixels;
	}
	return AddFill(shape, std::move(fill));
}

void
SWFShape_setRightFill(SWFShape shape, SWFFill fill)
{
	if (shape == nullptr || shape->fEnded)
		return;
	int index = 0;
	// A null fill selects index 0, no fill. A fill that belongs to another shape is not found and
	// leaves the current choice alone.
	if (fill != nullptr) {
		for (size_t i = 0; i < shape->fFills.size(); i++) {
			if (shape->fFills[i].get() == fill)
				index = int(i) + 1;
		}
		if (index == 0)
			return;
	}
	// Nothing is recorded yet: of several calls before the next move or edge, the last one counts.
	shape->fPendingFill = true;
	shape->fPendingFillIndex = index;
}

void
SWFShape_setLine(SWFShape shape, unsigned short width, int red, int green, int blue,
	int alpha)
{
	if (shape == nullptr || shape->fEnded)
		return;
	// Width 0 switches the line off and adds no style.
	if (width == 0) {
		shape->fPendingLine = true;
		shape->fPendingLineIndex = 0;
		return;
	}
	LineStyle line;
	// Twips holds the width to 32767: 2 pixels give 40, and anything from 1639 pixels up gives
	// 32767.
	line.fWidth = uint16_t(std::min(Twips(float(width)), int32_t(0xFFFF)));
	line.fColor[0] = Byte(red);
	line.fColor[1] = Byte(green);
	line.fColor[2] = Byte(blue);
	line.fColor[3] = Byte(alpha);
	int index = 0;
	// An equal style is used again, so switching between two lines many times still leaves two
	// styles in the list.
	for (size_t i = 0; i < shape->fLines.size() && index == 0; i++) {
		const LineStyle& known = shape->fLines[i];
		if (known.fWidth == line.fWidth && std::equal(known.fColor, known.fColor + 4, line.fColor))
			index = int(i) + 1;
	}
	if (index == 0) {
		if (shape->fLines.size() >= 0xFFFF)
			return;
		shape->fLines.push_back(line);
		index = int(shape->fLines.size());
	}
	shape->fPendingLine = true;
	shape->fPendingLineIndex = index;
}

void
SWFShape_movePenTo(SWFShape shape, float x, float y)
{
	if (shape == nullptr || shape->fEnded)
		return;
	int32_t tx = Twips(x);
	int32_t ty = Twips(y);
	// Waiting styles join the move in one record. The position is absolute, so it does not depend
	// on where the pen was.
	FlushStyles(*shape, true, tx, ty);
	shape->fPenX = tx;
	shape->fPenY = ty;
	Grow(*shape, tx, ty);
}

void
SWFShape_drawLineTo(SWFShape shape, float x, float y)
{
	if (shape == nullptr || shape->fEnded)
		return;
	int32_t tx = Twips(x);
	int32_t ty = Twips(y);
	// Compared in twips, so a step from 10 to 10.02 pixels (both 200) draws nothing. Returning
	// before FlushStyles keeps waiting styles for the next real edge.
	if (tx == shape->fPenX && ty == shape->fPenY)
		return;	// an edge of no length is not written
	FlushStyles(*shape, false, 0, 0);
	// The start counts too: a shape drawn without a first move begins at 0, 0, which no other call
	// has put into the box.
	Grow(*shape, shape->fPenX, shape->fPenY);
	ShapeRecord record;
	record.fKind = ShapeRecord::LINE;
	// Taken between rounded positions, so rounding errors do not add up along a path.
	record.fX = tx - shape->fPenX;
	record.fY = ty - shape->fPenY;
	shape->fRecords.push_back(record);
	shape->fPenX = tx;
	shape->fPenY = ty;
	Grow(*shape, tx, ty);
}

void
SWFShape_drawCurveTo(SWFShape shape, float controlX, float controlY, float anchorX,
	float anchorY)
{
	if (shape == nullptr || shape->fEnded)
		return;
	int32_t cx = Twips(controlX);
	int32_t cy = Twips(controlY);
	int32_t ax = Twips(anchorX);
	int32_t ay = Twips(anchorY);
	// Tested after rounding, since it is the twips that are written. The line gets the original
	// floats and rounds them the same way.
	bool controlAtEnd = (cx == shape->fPenX && cy == shape->fPenY) || (cx == ax && cy == ay);
	if (controlAtEnd) {	// a curve with its control on an end is a line
		SWFShape_drawLineTo(shape, anchorX, anchorY);
		return;
	}
	FlushStyles(*shape, false, 0, 0);
	Grow(*shape, shape->fPenX, shape->fPenY);
	ShapeRecord record;
	record.fKind = ShapeRecord::CURVE;
	record.fX = cx - shape->fPenX;
	record.fY = cy - shape->fPenY;
	// With the pen at 0, 0, control 100, 0 and anchor 100, 100 the deltas are 100, 0 and then 0,
	// 100.
	record.fX2 = ax - cx;
	record.fY2 = ay - cy;
	shape->fRecords.push_back(record);
	shape->fPenX = ax;
	shape->fPenY = ay;
	// The curve stays inside the triangle of start, control and anchor, so these points bound it,
	// sometimes with room to spare.
	Grow(*shape, cx, cy);
	Grow(*shape, ax, ay);
}

void
SWFShape_end(SWFShape shape)
{
	// From here on the shape refuses new fills, lines and edges. The SWFFill functions do not look
	// at this flag and still act on its fills.
	if (shape != nullptr)
		shape->fEnded = true;
}

// Scales multiply, while turns and moves add up; scaling by 2 and then 3 gives 6. The three are
// kept apart and combined only in WriteMatrix, so the order of the calls makes no difference, and
// a move is not turned by an earlier rotation.
void
SWFFill_scaleXY(SWFFill fill, float x, float y)
{
	if (fill == nullptr)
		return;
	fill->fTransform.fScaleX *= x;
	fill->fTransform.fScaleY *= y;
}

void
SWFFill_rotate(SWFFill fill, float degrees)
{
	if (fill != nullptr)
		fill->fTransform.fDegrees += degrees;
}

void
SWFFill_move(SWFFill fill, float x, float y)
{
	if (fill == nullptr)
		return;
	fill->fTransform.fX += x;
	fill->fTransform.fY += y;
}

void
SWFFill_moveTo(SWFFill fill, float x, float y)
{
	if (fill == nullptr)
		return;
	// Replaces the position, including what SWFFill_move added before.
	fill->fTransform.fX = x;
	fill->fTransform.fY = y;
}

SWFGradient
newSWFGradient()
{
	return new (std::nothrow) SWFGradientData;
}

void
destroySWFGradient(SWFGradient gradient)
{
	delete gradient;
}

void
SWFGradient_addEntry(SWFGradient gradient, float ratio, int red, int green, int blue,
	int alpha)
{
	// Entries past the eighth are dropped without notice.
	if (gradient == nullptr || gradient->fEntries.size() >= 8)
		return;
	float clamped = ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
	GradientEntry entry;
	// Rounds to the nearest of 256 steps: 0.5 gives 128 and 1 gives 255.
	entry.fRatio = uint8_t(clamped * 255.0f + 0.5f);
	entry.fColor[0] = Byte(red);
	entry.fColor[1] = Byte(green);
	entry.fColor[2] = Byte(blue);
	entry.fColor[3] = Byte(alpha);
	gradient->fEntries.push_back(entry);
}
