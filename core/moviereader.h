// core/moviereader.h: MovieReader, which opens a movie by its path's MIME
// type with the AVI or the QuickTime reader and draws its frames.
#pragma once

class AviReader;
class QuickTimeReader;
struct QE_BitmapInfo;

class MovieReader {
public:
	MovieReader() = default;
	MovieReader(const MovieReader&) = delete;
	MovieReader& operator=(const MovieReader&) = delete;
	~MovieReader();	// closes

	// "video/x-msvideo" tries the AVI reader, then the QuickTime reader on the
	// same file; "video/quicktime" the QuickTime reader; other types fail.
	bool Open(const char* path);
	void Close();
	int Width() const;		// 8 when nothing is open
	int Height() const;
	void GetFrame(int n, const QE_BitmapInfo* destination);	// nothing when closed

private:
	AviReader* fAvi = nullptr;				// owned; at most one of the two is set
	QuickTimeReader* fQuickTime = nullptr;	// owned
};
