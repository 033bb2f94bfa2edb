/*
 * Tags are deflated into fCompressed as they arrive, while their raw length and Adler-32 are kept,
 * so that File can assemble the output without the raw bytes. File compresses the header fields
 * with a deflater of their own, finishes a copy of the running one with the tail, and joins the
 * three pieces. Deflate is the loop behind both paths. A failed set-up or Write clears fValid,
 * after which Write does nothing and File returns an empty vector.
 */
#include "platform/swf/swf_tagstream.h"

#include <cstring>

namespace swf {

static const int kLevel = 9;
static const int kRawWindowBits = -15;	// raw deflate: the zlib wrapper is written by hand

TagStream::TagStream()
{
	std::memset(&fStream, 0, sizeof(fStream));
	fValid = deflateInit2(&fStream, kLevel, Z_DEFLATED, kRawWindowBits, 9,
		Z_DEFAULT_STRATEGY) == Z_OK;
}

TagStream::~TagStream()
{
	if (fValid)
		deflateEnd(&fStream);
}

bool
TagStream::Deflate(z_stream& stream, const uint8_t* data, size_t size, int flush,
	std::vector<uint8_t>& out)
{
	uint8_t buffer[16384];
	stream.next_in = const_cast<Bytef*>(data);
	stream.avail_in = uInt(size);
	for (;;) {
		stream.next_out = buffer;
		stream.avail_out = sizeof(buffer);
		int status = deflate(&stream, flush);
		if (status == Z_STREAM_ERROR)
			return false;
		out.insert(out.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
		// Finishing goes on until zlib reports the stream's end. Otherwise the input must be used
		// up and the buffer left with room, since a full buffer may mean that more output is
		// waiting.
		if (flush == Z_FINISH) {
			if (status == Z_STREAM_END)
				return true;
		} else if (stream.avail_in == 0 && stream.avail_out != 0) {
			return true;
		}
	}
}

void
TagStream::Write(const std::vector<uint8_t>& bytes)
{
	if (!fValid || bytes.empty())
		return;
	fAdler = adler32(fAdler, bytes.data(), uInt(bytes.size()));
	fRawLength += bytes.size();
	if (!Deflate(fStream, bytes.data(), bytes.size(), Z_NO_FLUSH, fCompressed))
		fValid = false;
}

static void
PutBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
	for (int shift = 24; shift >= 0; shift -= 8)
		out.push_back(uint8_t((value >> shift) & 0xFF));
}

std::vector<uint8_t>
TagStream::File(int version, const std::vector<uint8_t>& headerFields,
	const std::vector<uint8_t>& tail, int level)
{
	std::vector<uint8_t> file;
	uint64_t length = 8 + headerFields.size() + fRawLength + tail.size();
	if (!fValid || length > 0xFFFFFFFFu)
		return file;

	z_stream head;
	std::memset(&head, 0, sizeof(head));
	if (deflateInit2(&head, level, Z_DEFLATED, kRawWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
		return file;
	std::vector<uint8_t> headBytes;
	// The sync flush ends on a byte boundary without a final block, so the separately deflated
	// tags can follow directly.
	bool ok = Deflate(head, headerFields.data(), headerFields.size(), Z_SYNC_FLUSH, headBytes);
	deflateEnd(&head);

	z_stream copy;
	std::memset(&copy, 0, sizeof(copy));
	// The copy also carries input that zlib has taken in but not yet put out to fCompressed.
	if (!ok || deflateCopy(&copy, &fStream) != Z_OK)
		return file;
	std::vector<uint8_t> tailBytes;
	ok = Deflate(copy, tail.data(), tail.size(), Z_FINISH, tailBytes);
	deflateEnd(&copy);
	if (!ok)
		return file;

	uLong headAdler = adler32(adler32(0, nullptr, 0), headerFields.data(),
		uInt(headerFields.size()));
	uLong tagsAdler = adler32(fAdler, tail.data(), uInt(tail.size()));
	// Combining needs the raw length of the second part, here the tags and the tail.
	uLong adler = adler32_combine(headAdler, tagsAdler, z_off_t(fRawLength + tail.size()));

	file.reserve(10 + headBytes.size() + fCompressed.size() + tailBytes.size() + 4);
	file.push_back('C');
	file.push_back('W');
	file.push_back('S');
	file.push_back(uint8_t(version));
	for (int i = 0; i < 4; i++)
		file.push_back(uint8_t((length >> (8 * i)) & 0xFF));
	file.push_back(0x78);	// deflate, 32 KB window
	file.push_back(0xDA);	// best compression; the check bits make 0x78DA divisible by 31
	file.insert(file.end(), headBytes.begin(), headBytes.end());
	file.insert(file.end(), fCompressed.begin(), fCompressed.end());
	file.insert(file.end(), tailBytes.begin(), tailBytes.end());
	PutBigEndian32(file, uint32_t(adler));
	return file;
}

}	// namespace swf
