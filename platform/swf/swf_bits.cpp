/*
 * Turns pixels, factors and raw bytes into the packed fields of an SWF file. Floats are first
 * rounded and clamped to twips or fixed point; the bit counters then tell how wide a field has to
 * be, and the rectangle, matrix and colour writers put that width ahead of the values it governs.
 * Bit fields gather in the last byte of a BitWriter, while its byte-sized writes align first, so
 * both kinds can share one buffer.
 */
#include "platform/swf/swf_internal.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace swf {

static int32_t
RoundHalfAway(double value, double limit)
{
	if (!(value == value))	// NaN
		return 0;
	if (value > limit)
		value = limit;
	if (value < -limit)
		value = -limit;
	// The floor is taken of the magnitude, so -2.5 gives -3 as 2.5 gives 3. The clamps above keep
	// the cast within int32_t, outside which it is undefined.
	return int32_t(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

int32_t
Twips(float pixels)
{
	int32_t twips = RoundHalfAway(double(pixels) * kTwipsPerPixel, 1e9);
	if (twips > kMaxTwips)
		return kMaxTwips;
	if (twips < -kMaxTwips - 1)
		return -kMaxTwips - 1;
	return twips;
}

int32_t
Fixed16(float value)
{
	return RoundHalfAway(double(value) * 65536.0, 2147483647.0);
}

int32_t
Fixed8(float value)
{
	return RoundHalfAway(double(value) * 256.0, 32767.0);
}

int
SignedBits(int32_t value)
{
	// For a negative number ~value is -value - 1, which lets -256 do with 9 bits where 256 takes
	// 10; the bit added below is the sign.
	uint32_t magnitude = value < 0 ? uint32_t(~value) : uint32_t(value);
	return UnsignedBits(magnitude) + 1;
}

int
UnsignedBits(uint32_t value)
{
	int bits = 0;
	while (value != 0) {
		bits++;
		value >>= 1;
	}
	return bits;
}

void
BitWriter::UB(int bits, uint32_t value)
{
	for (int i = bits - 1; i >= 0; i--) {
		if (fBitsLeft == 0) {
			fData.push_back(0);
			fBitsLeft = 8;
		}
		fBitsLeft--;
		if ((value >> i) & 1u)
			fData.back() |= uint8_t(1u << fBitsLeft);
	}
}

void
BitWriter::SB(int bits, int32_t value)
{
	uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
	UB(bits, uint32_t(value) & mask);
}

void
BitWriter::Align()
{
	// The bits left over stay 0, as the byte was appended as 0. On a byte boundary this adds
	// nothing.
	fBitsLeft = 0;
}

void
BitWriter::UI8(uint32_t value)
{
	Align();
	fData.push_back(uint8_t(value));
}

void
BitWriter::UI16(uint32_t value)
{
	UI8(value & 0xFF);
	UI8((value >> 8) & 0xFF);
}

void
BitWriter::UI32(uint32_t value)
{
	UI16(value & 0xFFFF);
	UI16(value >> 16);
}

void
BitWriter::Bytes(const uint8_t* data, size_t size)
{
	Align();
	fData.insert(fData.end(), data, data + size);
}

void
BitWriter::String(const char* text)
{
	Bytes(reinterpret_cast<const uint8_t*>(text), std::strlen(text) + 1);
}

void
WriteRect(BitWriter& out, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax)
{
	// One width serves all four: 0, 6400, 0, 4800 need 14 bits, so the record is 5 + 56 bits,
	// padded to 8 bytes.
	int bits = 1;
	for (int32_t v : {xMin, xMax, yMin, yMax}) {
		int need = SignedBits(v);
		if (need > bits)
			bits = need;
	}
	out.Align();
	out.UB(5, uint32_t(bits));
	out.SB(bits, xMin);
	out.SB(bits, xMax);
	out.SB(bits, yMin);
	out.SB(bits, yMax);
	out.Align();
}

static int
BitsOfPair(int32_t a, int32_t b)
{
	int bitsA = SignedBits(a);
	int bitsB = SignedBits(b);
	return bitsA > bitsB ? bitsA : bitsB;
}

// x' = a x + c y + tx, y' = b x + d y + ty; an anticlockwise turn on a y-down
// screen by t has a = cos t, b = -sin t, c = sin t, d = cos t.
void
WriteMatrix(BitWriter& out, const Transform& transform, float unitScale)
{
	double radians = double(transform.fDegrees) * M_PI / 180.0;
	double cosine = std::cos(radians);
	double sine = std::sin(radians);
	double scaleX = double(transform.fScaleX) * unitScale;
	double scaleY = double(transform.fScaleY) * unitScale;
	int32_t a = Fixed16(float(scaleX * cosine));
	int32_t b = Fixed16(float(-scaleX * sine));
	int32_t c = Fixed16(float(scaleY * sine));
	int32_t d = Fixed16(float(scaleY * cosine));
	out.Align();
	// A pair left out reads as scale 1 or rotation 0. A quarter turn makes a and d 0, which is not
	// 1, so they are written.
	bool hasScale = a != 65536 || d != 65536;
	out.UB(1, hasScale ? 1 : 0);
	if (hasScale) {
		int bits = BitsOfPair(a, d);
		out.UB(5, uint32_t(bits));
		out.SB(bits, a);
		out.SB(bits, d);
	}
	bool hasRotate = b != 0 || c != 0;
	out.UB(1, hasRotate ? 1 : 0);
	if (hasRotate) {
		int bits = BitsOfPair(b, c);
		out.UB(5, uint32_t(bits));
		out.SB(bits, b);
		out.SB(bits, c);
	}
	int32_t tx = Twips(transform.fX);
	int32_t ty = Twips(transform.fY);
	// The position has no flag of its own; a width of 0 stands for no move.
	int bits = (tx == 0 && ty == 0) ? 0 : BitsOfPair(tx, ty);
	out.UB(5, uint32_t(bits));
	if (bits > 0) {
		out.SB(bits, tx);
		out.SB(bits, ty);
	}
	out.Align();
}

void
WriteColorMult(BitWriter& out, const float mult[4])
{
	int32_t terms[4];
	int bits = 1;
	for (int i = 0; i < 4; i++) {
		terms[i] = Fixed8(mult[i]);
		int need = SignedBits(terms[i]);
		if (need > bits)
			bits = need;
	}
	out.Align();
	out.UB(1, 0);	// no add terms
	out.UB(1, 1);
	out.UB(4, uint32_t(bits));
	for (int32_t term : terms)
		out.SB(bits, term);
	out.Align();
}

void
WriteTag(std::vector<uint8_t>& out, int code, const std::vector<uint8_t>& body,
	bool longHeader)
{
	size_t length = body.size();
	// 0x3F in the low six bits announces a 32-bit length, so 62 bytes is the short form's limit.
	// Code 26 with 10 bytes gives 0x068A, stored as 8A 06.
	if (length < 0x3F && !longHeader) {
		uint32_t header = (uint32_t(code) << 6) | uint32_t(length);
		out.push_back(uint8_t(header & 0xFF));
		out.push_back(uint8_t(header >> 8));
	} else {
		uint32_t header = (uint32_t(code) << 6) | 0x3F;
		out.push_back(uint8_t(header & 0xFF));
		out.push_back(uint8_t(header >> 8));
		for (int i = 0; i < 4; i++)
			out.push_back(uint8_t((uint32_t(length) >> (8 * i)) & 0xFF));
	}
	out.insert(out.end(), body.begin(), body.end());
}

uint64_t
NextSerial()
{
	// Serials start at 1, which leaves 0 free to mean none.
	static std::atomic<uint64_t> sSerial{0};
	return ++sSerial;
}

}	// namespace swf
