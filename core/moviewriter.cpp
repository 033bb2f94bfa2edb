#include "core/moviewriter.h"

#include <memory>
#include <new>

#include "core/aviwriter.h"
#include "core/qe_filereplacement.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/quicktimewriter.h"

MovieWriter::MovieWriter()
{
}

MovieWriter::~MovieWriter()
{
	Discard();
}

int
MovieWriter::Open(const char* path, float framesPerSecond, int frameCount,
	const QE_PixelBuffer* frameBuffer, int format, void* parentWindow, bool useRemembered)
{
	Discard();
	if (format != 0 && format != 1)
		return -1;
	if (frameBuffer == nullptr)
		return -1;
	fProblem = HOST_PATH_OK;
	std::unique_ptr<QE_FileReplacement> file(new (std::nothrow) QE_FileReplacement(path,
		fReplaceLinks ? QE_FileReplacement::kReplaceLinks : QE_FileReplacement::kFollowLinks));
	if (file == nullptr || file->InitCheck() != QE_OK) {
		fProblem = file != nullptr ? file->Problem() : HOST_PATH_OTHER;
		return QE_OPEN_FAILED;
	}
	const QE_BitmapInfo* frame = frameBuffer->Bitmap();
	int descriptor = file->Descriptor();
	std::unique_ptr<QuickTimeWriter> quickTime;
	std::unique_ptr<AviWriter> avi;
	int result = -1;
	int error = 0;	// the system's, when the file is why the back end failed
	if (format == 1) {
		quickTime.reset(new (std::nothrow) QuickTimeWriter);
		if (quickTime == nullptr)
			return -1;
		result = quickTime->Open(descriptor, framesPerSecond, frame, useRemembered);
		error = quickTime->FileError();
	} else {
		avi.reset(new (std::nothrow) AviWriter);
		if (avi == nullptr)
			return -1;
		result = avi->Open(descriptor, framesPerSecond, frameCount, frame, parentWindow,
			useRemembered);
		error = avi->FileError();
	}
	if (result == 0) {
		fQuickTime = quickTime.release();
		fAvi = avi.release();
		fFile = std::move(file);
		return 0;
	}
	if (error == 0)
		return result;	// a failure removes the temporary with file
	NoteFileError(*file, error);
	return fProblem == HOST_PATH_NO_SPACE ? QE_DISK_FULL : QE_WRITE_FAILED;
}

// The system's error of the back end's last write that failed, 0 for none.
int
MovieWriter::BackEndFileError() const
{
	if (fAvi != nullptr)
		return fAvi->FileError();
	return fQuickTime != nullptr ? fQuickTime->FileError() : 0;
}

void
MovieWriter::NoteFileError(QE_FileReplacement& file, int error)
{
	file.NoteError(error);
	fProblem = file.Problem();
}

// Finishes the back end's file; QE_OK or its failure, with the system's
// error when the file was why in fileError (0 otherwise; may be null). The
// sound taken goes in only with soundOutput (see AviWriter::Close).
int
MovieWriter::CloseBackEnd(int soundOutput, bool* withSound, int* fileError)
{
	int result = QE_OK;
	if (fAvi != nullptr)
		result = fAvi->Close(soundOutput, withSound);
	else if (fQuickTime != nullptr)
		result = fQuickTime->Finish(soundOutput, withSound);
	if (fileError != nullptr)
		*fileError = result == QE_OK ? 0 : BackEndFileError();
	delete fAvi;
	fAvi = nullptr;
	delete fQuickTime;
	fQuickTime = nullptr;
	fHasSound = false;
	return result;
}

int
MovieWriter::Close()
{
	if (!IsOpen())
		return QE_OK;
	// A movie with sound is written once more, with the sound, into a second
	// temporary beside the same file, read from the silent one: the one that
	// holds the finished movie takes the file's place, the other goes. The
	// first's links are followed already, so the second takes the very name
	// the first would.
	std::unique_ptr<QE_FileReplacement> withSound;
	if (fHasSound)
		withSound.reset(new (std::nothrow) QE_FileReplacement(fFile->TargetPath(),
			QE_FileReplacement::kReplaceLinks));
	int soundOutput = withSound != nullptr && withSound->InitCheck() == QE_OK
		? withSound->Descriptor() : -1;
	bool muxed = false;
	int fileError = 0;
	int result = CloseBackEnd(soundOutput, &muxed, &fileError);
	QE_FileReplacement& finished = muxed ? *withSound : *fFile;
	if (fileError != 0)
		finished.NoteError(fileError);
	if (result == QE_OK)
		result = finished.Commit(-1);
	fProblem = result == QE_OK ? HOST_PATH_OK : finished.Problem();
	if (result != QE_OK && fProblem == HOST_PATH_OK)
		fProblem = HOST_PATH_OTHER;
	if (fProblem == HOST_PATH_NO_SPACE)
		result = QE_DISK_FULL;
	fFile.reset();	// removes the temporaries that did not become the movie
	return result;
}

void
MovieWriter::Discard()
{
	CloseBackEnd(-1, nullptr);
	fFile.reset();
}

bool
MovieWriter::AddFrame(const QE_BitmapInfo* frame)
{
	bool added = false;
	if (fAvi != nullptr) {
		int before = fAvi->CountFrames();
		added = fAvi->AddFrame(frame) > before;
	} else if (fQuickTime != nullptr) {
		added = fQuickTime->AddFrame(frame) > 0;
	}
	if (added || !IsOpen())
		return added;
	int error = BackEndFileError();
	if (error != 0)
		NoteFileError(*fFile, error);
	else
		fProblem = HOST_PATH_OTHER;	// the encoder failed
	return false;
}

bool
MovieWriter::KeepsAlpha() const
{
	if (fAvi != nullptr)
		return fAvi->KeepsAlpha();
	return fQuickTime != nullptr && fQuickTime->KeepsAlpha();
}

bool
MovieWriter::AddSound(const char* path)
{
	// Each replaces the sound before, taken or not.
	if (fAvi != nullptr)
		fHasSound = fAvi->AddSound(path);
	else if (fQuickTime != nullptr)
		fHasSound = fQuickTime->AddSound(path);
	return fHasSound;
}
