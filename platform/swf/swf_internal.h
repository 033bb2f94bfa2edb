// platform/swf/swf_internal.h: the records behind the SWF writer's handles and
// the bit-packed encoding they share (RECT, MATRIX, CXFORMWITHALPHA, tags).
// Only the writer's own files include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/swf/swf.h"

namespace swf {

const int kTwipsPerPixel = 20;
const int32_t kMaxTwips = 32767;		// coordinates are held to 16 bits signed
const int kMaxId = 65535;				// character ids and depths are UI16

enum {
	TAG_END = 0,
	TAG_SHOW_FRAME = 1,
	TAG_SET_BACKGROUND_COLOR = 9,
	TAG_SOUND_STREAM_BLOCK = 19,
	TAG_DEFINE_BITS_JPEG2 = 21,
	TAG_PLACE_OBJECT2 = 26,
	TAG_REMOVE_OBJECT2 = 28,
	TAG_DEFINE_SHAPE3 = 32,
	TAG_DEFINE_BITS_LOSSLESS2 = 36,
	TAG_DEFINE_SPRITE = 39,
	TAG_FRAME_LABEL = 43,
	TAG_SOUND_STREAM_HEAD2 = 45
};

// Pixels to twips, rounded half away from zero and held to the 16-bit range.
int32_t Twips(float pixels);
// A factor in 16.16 (matrices) or 8.8 (colour multipliers), half away from zero.
int32_t Fixed16(float value);
int32_t Fixed8(float value);
// The bits a signed or unsigned field needs to hold the value.
int SignedBits(int32_t value);
int UnsignedBits(uint32_t value);

// Little-endian bytes and most-significant-first bit fields, as SWF packs them.
class BitWriter {
public:
	void UB(int bits, uint32_t value);
	void SB(int bits, int32_t value);
	void Align();	// to the next byte; bit fields end with it
	void UI8(uint32_t value);
	void UI16(uint32_t value);
	void UI32(uint32_t value);
	void Bytes(const uint8_t* data, size_t size);
	void String(const char* text);	// with its terminating 0

	const std::vector<uint8_t>& Data() const { return fData; }
	std::vector<uint8_t>& Data() { return fData; }

private:
	std::vector<uint8_t> fData;
	int fBitsLeft = 0;	// free bits in the last byte
};

void WriteRect(BitWriter& out, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax);

// Scale, rotation and position of an item or fill: T x R x S.
struct Transform {
	float fScaleX = 1.0f;
	float fScaleY = 1.0f;
	float fDegrees = 0.0f;	// anticlockwise on the screen
	float fX = 0.0f;		// pixels
	float fY = 0.0f;
};
// unitScale multiplies the scale (20 for bitmap fills: twips per bitmap pixel).
void WriteMatrix(BitWriter& out, const Transform& transform, float unitScale);
void WriteColorMult(BitWriter& out, const float mult[4]);
// A tag: its code and length header, then the body.
void WriteTag(std::vector<uint8_t>& out, int code, const std::vector<uint8_t>& body,
	bool longHeader = false);

// Encoded pixels of a bitmap, shared by the fills that show it.
struct BitmapPixels {
	uint64_t fSerial = 0;			// unique in the process: movies remember it
	bool fJpeg = false;				// DefineBitsJPEG2, else DefineBitsLossless2 format 5
	int fWidth = 0;
	int fHeight = 0;
	std::vector<uint8_t> fData;		// the JPEG stream, or deflated premultiplied ARGB
};
uint64_t NextSerial();

struct GradientEntry {
	uint8_t fRatio = 0;
	uint8_t fColor[4] = {0, 0, 0, 255};
};

}	// namespace swf

struct SWFGradientData {
	std::vector<swf::GradientEntry> fEntries;
};

struct SWFFillData {
	int fType = 0;					// 0 solid, or one of SWFFILL_*
	uint8_t fColor[4] = {0, 0, 0, 255};
	std::vector<swf::GradientEntry> fEntries;
	std::shared_ptr<swf::BitmapPixels> fBitmap;
	swf::Transform fTransform;
};

struct SWFBitmapData {
	std::shared_ptr<swf::BitmapPixels> fPixels;
};

namespace swf {

// One shape record: a style change (with or without a move), a straight or a
// curved edge. Edge deltas are twips.
struct ShapeRecord {
	enum Kind { STYLE, LINE, CURVE } fKind = STYLE;
	bool fMove = false;
	bool fFill1 = false;
	bool fLine = false;
	int32_t fX = 0, fY = 0;		// move target, or edge (control) delta
	int32_t fX2 = 0, fY2 = 0;	// anchor delta of a curve
	int fFill1Index = 0;		// 1-based, 0 none
	int fLineIndex = 0;
};

struct LineStyle {
	uint16_t fWidth = 0;		// twips
	uint8_t fColor[4] = {0, 0, 0, 255};
};

}	// namespace swf

struct SWFShapeData {
	std::vector<std::unique_ptr<SWFFillData>> fFills;	// owned
	std::vector<swf::LineStyle> fLines;
	std::vector<swf::ShapeRecord> fRecords;
	bool fPendingFill = false;
	int fPendingFillIndex = 0;
	bool fPendingLine = false;
	int fPendingLineIndex = 0;
	int32_t fPenX = 0, fPenY = 0;	// twips
	bool fHasBounds = false;
	int32_t fMinX = 0, fMinY = 0, fMaxX = 0, fMaxY = 0;
	bool fEnded = false;
};

namespace swf {

std::unique_ptr<SWFShapeData> CopyShape(const SWFShapeData& shape);
// The bitmaps the shape's fills show, in fill order.
std::vector<std::shared_ptr<BitmapPixels>> ShapeBitmaps(const SWFShapeData& shape);
// The DefineShape3 body; bitmapIds are the ids of ShapeBitmaps in the movie.
void WriteShapeBody(BitWriter& out, const SWFShapeData& shape, uint16_t id,
	const std::vector<uint16_t>& bitmapIds);

}	// namespace swf
