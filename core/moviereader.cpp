/*
 * Puts one interface over two movie readers, picked by the path's MIME type. Open sets at most one
 * of the two pointers, and the size and frame methods forward to the reader that is set. Opening
 * again drops the movie held before, even when the new one fails.
 */
#include "core/moviereader.h"

#include <memory>
#include <new>

#include "core/avireader.h"
#include "core/qe_path.h"
#include "core/quicktimereader.h"

MovieReader::~MovieReader()
{
	Close();
}

bool
MovieReader::Open(const char* path)
{
	Close();
	if (path == nullptr)
		return false;
	QE_String type = QE_Path(path).MimeType();
	if (type == "video/x-msvideo") {
		std::unique_ptr<AviReader> avi(new (std::nothrow) AviReader);
		if (avi != nullptr && avi->Open(path)) {
			fAvi = avi.release();
			return true;
		}
	} else if (type != "video/quicktime") {
		return false;
	}
	// An AVI path whose own reader failed also arrives here, with that reader already deleted by
	// its unique_ptr.
	std::unique_ptr<QuickTimeReader> quickTime(new (std::nothrow) QuickTimeReader);
	if (quickTime == nullptr || !quickTime->Open(path))
		return false;
	fQuickTime = quickTime.release();
	return true;
}

void
MovieReader::Close()
{
	delete fAvi;
	fAvi = nullptr;
	delete fQuickTime;
	fQuickTime = nullptr;
}

int
MovieReader::Width() const
{
	if (fAvi != nullptr)
		return fAvi->Width();
	return fQuickTime != nullptr ? fQuickTime->Width() : 8;
}

int
MovieReader::Height() const
{
	if (fAvi != nullptr)
		return fAvi->Height();
	return fQuickTime != nullptr ? fQuickTime->Height() : 8;
}

void
MovieReader::GetFrame(int n, const QE_BitmapInfo* destination)
{
	if (fAvi != nullptr)
		fAvi->GetFrame(n, destination);
	else if (fQuickTime != nullptr)
		fQuickTime->GetFrame(n, destination);
}
