// core/moviewriter.h: MovieWriter, which writes frames and one sound file
// into a movie of format 0 (AVI) or 1 (QuickTime).
#pragma once

class AviWriter;
class QE_PixelBuffer;
class QuickTimeWriter;
struct QE_BitmapInfo;

class MovieWriter {
public:
	MovieWriter() = default;
	MovieWriter(const MovieWriter&) = delete;
	MovieWriter& operator=(const MovieWriter&) = delete;
	~MovieWriter();	// closes

	// Frames of frameBuffer's size (not owned; only read here). 0, -1 for a
	// format other than 0 and 1, else the back end's result. With
	// useRemembered the options of the last dialog are used without one.
	int Open(const char* path, float framesPerSecond, int frameCount,
		const QE_PixelBuffer* frameBuffer, int format, void* parentWindow, bool useRemembered);
	int Close();							// QE_OK or the back end's failure
	bool AddFrame(const QE_BitmapInfo* frame);	// 4 bytes per pixel
	bool AddSound(const char* path);		// false when the sound is not taken
	// Whether the movie keeps the frames' alpha: 32 bits chosen and a codec
	// that holds it. Frames of a movie without alpha are to be opaque.
	bool KeepsAlpha() const;

private:
	AviWriter* fAvi = nullptr;				// owned; at most one of the two is set
	QuickTimeWriter* fQuickTime = nullptr;	// owned
};
