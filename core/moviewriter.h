// core/moviewriter.h: MovieWriter, which writes frames and one sound file
// into a movie of format 0 (AVI) or 1 (QuickTime). The movie is written into
// a temporary file beside its path (QE_FileReplacement) and takes the path's
// place only when it closes complete, so a movie that fails, or is given up,
// leaves whatever was at the path as it was.
#pragma once

#include <memory>

#include "platform/host_file.h"

class AviWriter;
class QE_FileReplacement;
class QE_PixelBuffer;
class QuickTimeWriter;
struct QE_BitmapInfo;

class MovieWriter {
public:
	MovieWriter();
	MovieWriter(const MovieWriter&) = delete;
	MovieWriter& operator=(const MovieWriter&) = delete;
	~MovieWriter();	// discards a movie that was not closed

	// Frames of frameBuffer's size (not owned; only read here). 0, -1 for a
	// format other than 0 and 1, QE_OPEN_FAILED for a path that is no regular
	// file where one exists (a device, a pipe, a folder) or whose temporary
	// cannot be made (checked before any dialog), QE_DISK_FULL or
	// QE_WRITE_FAILED when the temporary did not take the movie's beginning,
	// else the back end's result. With useRemembered the options of the last
	// dialog are used without one.
	int Open(const char* path, float framesPerSecond, int frameCount,
		const QE_PixelBuffer* frameBuffer, int format, void* parentWindow, bool useRemembered);
	// Why the last Open, AddFrame or Close failed, as far as the system told
	// it (HOST_PATH_OK when the file was not the cause: a refused encoder).
	host_path_problem Problem() const { return fProblem; }
	// For a movie of the program's own in a shared folder: Open replaces
	// whatever stands at the path, a link included, instead of following it.
	void ReplaceLinks(bool replace) { fReplaceLinks = replace; }
	// Completes the movie and puts it at the path: QE_OK, or QE_WRITE_FAILED
	// (QE_DISK_FULL when the disk took less than was written) with the path
	// as it was; QE_OK when not open. A movie with sound is written once
	// more with it, into a second temporary beside the path; when the sound
	// cannot go in, the movie is put there silent.
	int Close();
	// Gives the movie up: the path keeps what it had.
	void Discard();
	bool IsOpen() const { return fAvi != nullptr || fQuickTime != nullptr; }
	// False when the frame could not be encoded or written.
	bool AddFrame(const QE_BitmapInfo* frame);	// 4 bytes per pixel
	bool AddSound(const char* path);		// false when the sound is not taken
	// Whether the movie keeps the frames' alpha: 32 bits chosen and a codec
	// that holds it. Frames of a movie without alpha are to be opaque.
	bool KeepsAlpha() const;

private:
	int CloseBackEnd(int soundOutput, bool* withSound, int* fileError = nullptr);
	int BackEndFileError() const;
	void NoteFileError(QE_FileReplacement& file, int error);

	AviWriter* fAvi = nullptr;				// owned; at most one of the two is set
	QuickTimeWriter* fQuickTime = nullptr;	// owned
	std::unique_ptr<QE_FileReplacement> fFile;	// while open: where the movie goes
	host_path_problem fProblem = HOST_PATH_OK;
	bool fReplaceLinks = false;
	bool fHasSound = false;			// the back end took the last sound added
};
