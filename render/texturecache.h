// render/texturecache.h: TextureCache, the decoded images of texture files
// kept between renders within a fixed memory budget, so that a texture drawn
// on many shapes and frames is decoded once while its file stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/qe_path.h"

class QE_PixelBuffer;

class TextureCache {
public:
	static const size_t kSharedBudget = size_t(64) << 20;

	explicit TextureCache(size_t budget);
	TextureCache(const TextureCache&) = delete;
	TextureCache& operator=(const TextureCache&) = delete;
	~TextureCache();

	static TextureCache& Shared();	// the renderer's, with kSharedBudget

	// The 32-bit pixels of the regular file at path, decoded anew when the
	// file's modification time or size changed; null when it is no regular
	// file or does not decode. Shared with the cache and never changed; an
	// image larger than the budget is only the caller's. Safe from any thread.
	std::shared_ptr<const QE_PixelBuffer> Load(const QE_Path& path);

	size_t BytesHeld() const;	// never above the budget
	int CountHeld() const;

private:
	struct Entry {
		QE_Path fPath;
		int64_t fTime = -1;
		int64_t fSize = -1;
		size_t fBytes = 0;
		uint64_t fLastUse = 0;
		std::shared_ptr<const QE_PixelBuffer> fImage;
	};

	std::shared_ptr<const QE_PixelBuffer> Find(const QE_Path& path, int64_t time,
		int64_t size);	// fLock held
	void Keep(const QE_Path& path, int64_t time, int64_t size,
		const std::shared_ptr<const QE_PixelBuffer>& image);	// fLock held
	void Drop(size_t index);	// fLock held

	const size_t fBudget;
	mutable std::mutex fLock;
	std::vector<Entry> fEntries;	// least recently used evicted first
	size_t fBytes = 0;
	uint64_t fUseClock = 0;
};
