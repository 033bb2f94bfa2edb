/*
 * Serves decoded texture files from memory. Load stamps the file with its time and size and asks
 * Find; on a miss it decodes the file and hands the image to Keep, which evicts until it fits. The
 * entries, their byte total and the use clock change only under fLock. Images are shared pointers,
 * so one a caller still holds outlives its eviction.
 */
#include "render/texturecache.h"

#include <new>

#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "platform/host_file.h"

TextureCache::TextureCache(size_t budget)
	: fBudget(budget)
{
}

TextureCache::~TextureCache() = default;

TextureCache&
TextureCache::Shared()
{
	static TextureCache sShared(kSharedBudget);
	return sShared;
}

// Decoding happens outside the lock: two threads asking for the same new file
// may both decode it, and the later one's copy is kept.
std::shared_ptr<const QE_PixelBuffer>
TextureCache::Load(const QE_Path& path)
{
	// Taken before decoding, so a file rewritten meanwhile is kept under its old stamp and the
	// next Load sees the difference.
	int64_t time, size;
	if (!HostRegularFileStamp(path.CStr(), &time, &size))
		return nullptr;
	{
		std::lock_guard<std::mutex> guard(fLock);
		std::shared_ptr<const QE_PixelBuffer> known = Find(path, time, size);
		if (known != nullptr)
			return known;
	}
	std::shared_ptr<QE_PixelBuffer> image(new (std::nothrow) QE_PixelBuffer);
	if (image == nullptr || LoadImage(path, image.get(), 0) != QE_OK || image->Depth() != 32)
		return nullptr;
	std::lock_guard<std::mutex> guard(fLock);
	Keep(path, time, size, image);
	return image;
}

std::shared_ptr<const QE_PixelBuffer>
TextureCache::Find(const QE_Path& path, int64_t time, int64_t size)
{
	for (size_t i = 0; i < fEntries.size(); i++) {
		Entry& entry = fEntries[i];
		if (entry.fPath != path)
			continue;
		if (entry.fTime == time && entry.fSize == size) {
			entry.fLastUse = ++fUseClock;
			return entry.fImage;
		}
		Drop(i);	// the file has changed since
		return nullptr;
	}
	return nullptr;
}

void
TextureCache::Keep(const QE_Path& path, int64_t time, int64_t size,
	const std::shared_ptr<const QE_PixelBuffer>& image)
{
	// Another thread may have kept this path during the decoding. Find stops at the first match,
	// so a path has one entry at most.
	for (size_t i = 0; i < fEntries.size(); i++) {
		if (fEntries[i].fPath == path) {
			Drop(i);
			break;
		}
	}
	size_t bytes = size_t(image->RowBytes()) * size_t(image->Height());
	// Tested before evicting, or an oversized image would empty the cache for nothing.
	if (bytes > fBudget)
		return;
	// With a budget of 64 MB, 60 held and 8 coming in, the oldest entries go until at most 56
	// remain.
	while (fBytes + bytes > fBudget && !fEntries.empty()) {
		size_t oldest = 0;
		for (size_t i = 1; i < fEntries.size(); i++) {
			if (fEntries[i].fLastUse < fEntries[oldest].fLastUse)
				oldest = i;
		}
		Drop(oldest);
	}
	Entry entry;
	entry.fPath = path;
	entry.fTime = time;
	entry.fSize = size;
	entry.fBytes = bytes;
	entry.fLastUse = ++fUseClock;
	entry.fImage = image;
	fEntries.push_back(entry);
	fBytes += bytes;
}

void
TextureCache::Drop(size_t index)
{
	fBytes -= fEntries[index].fBytes;
	fEntries.erase(fEntries.begin() + ptrdiff_t(index));
}

size_t
TextureCache::BytesHeld() const
{
	std::lock_guard<std::mutex> guard(fLock);
	return fBytes;
}

int
TextureCache::CountHeld() const
{
	std::lock_guard<std::mutex> guard(fLock);
	return int(fEntries.size());
}
