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
	int result = -1;
	if (format == 1) {
		std::unique_ptr<QuickTimeWriter> writer(new (std::nothrow) QuickTimeWriter);
		if (writer == nullptr)
			return -1;
		result = writer->Open(descriptor, framesPerSecond, frame, useRemembered);
		if (result == 0)
			fQuickTime = writer.release();
	} else {
		std::unique_ptr<AviWriter> writer(new (std::nothrow) AviWriter);
		if (writer == nullptr)
			return -1;
		result = writer->Open(descriptor, framesPerSecond, frameCount, frame, parentWindow,
			useRemembered);
		if (result == 0)
			fAvi = writer.release();
	}
	if (result == 0)
		fFile = std::move(file);
	else
		fProblem = HOST_PATH_OTHER;
	return result;	// a failure removes the temporary with file
}

// Finishes the back end's file; QE_OK or its failure. The sound taken goes
// in only with soundOutput (see AviWriter::Close).
int
MovieWriter::CloseBackEnd(int soundOutput, bool* withSound)
{
	int result = QE_OK;
	if (fAvi != nullptr)
		result = fAvi->Close(soundOutput, withSound);
	else if (fQuickTime != nullptr)
		result = fQuickTime->Finish(soundOutput, withSound);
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
	int result = CloseBackEnd(soundOutput, &muxed);
	QE_FileReplacement& finished = muxed ? *withSound : *fFile;
	if (result == QE_OK)
		result = finished.Commit(-1);
	fProblem = result == QE_OK ? HOST_PATH_OK : finished.Problem();
	if (result != QE_OK && fProblem == HOST_PATH_OK)
		fProblem = HOST_PATH_OTHER;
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
	if (fAvi != nullptr) {
		int before = fAvi->CountFrames();
		return fAvi->AddFrame(frame) > before;
	}
	if (fQuickTime != nullptr)
		return fQuickTime->AddFrame(frame) > 0;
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
