// platform/swf/swf_tagstream.h: SWFTagStream, the tags of a movie deflated as
// they are written, so that a long movie keeps only its compressed bytes, and
// the file made from them: the uncompressed eight-byte head, then one zlib
// stream of the header fields (deflated on their own, ending on a sync flush)
// followed by the tags (ending the stream), with one Adler-32 over both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <zlib.h>

namespace swf {

class TagStream {
public:
	TagStream();
	~TagStream();
	TagStream(const TagStream&) = delete;
	TagStream& operator=(const TagStream&) = delete;

	bool IsValid() const { return fValid; }
	void Write(const std::vector<uint8_t>& bytes);
	uint64_t RawLength() const { return fRawLength; }
	// The whole file: signature "CWS", the version, FileLength, then the zlib
	// stream of the header fields and the tags followed by tail (written to a
	// copy, so the stream can go on and be saved again). Empty on failure.
	std::vector<uint8_t> File(int version, const std::vector<uint8_t>& headerFields,
		const std::vector<uint8_t>& tail, int level);

private:
	bool Deflate(z_stream& stream, const uint8_t* data, size_t size, int flush,
		std::vector<uint8_t>& out);

	z_stream fStream;
	bool fValid = false;
	std::vector<uint8_t> fCompressed;
	uint64_t fRawLength = 0;
	uLong fAdler = 1;		// Adler-32 of the raw tag bytes
};

}	// namespace swf
