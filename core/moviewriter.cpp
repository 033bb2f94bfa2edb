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
	const char* temporary = file->TemporaryPath();
	int descriptor = file->Descriptor();
	int result = -1;
	if (format == 1) {
		std::unique_ptr<QuickTimeWriter> writer(new (std::nothrow) QuickTimeWriter);
		if (writer == nullptr)
			return -1;
		result = writer->Open(descriptor, temporary, framesPerSecond, frame, useRemembered);
		if (result == 0)
			fQuickTime = writer.release();
	} else {
		std::unique_ptr<AviWriter> writer(new (std::nothrow) AviWriter);
		if (writer == nullptr)
			return -1;
		result = writer->Open(descriptor, temporary, framesPerSecond, frameCount, frame,
			parentWindow, useRemembered);
		if (result == 0)
			fAvi = writer.release();
	}
	if (result == 0)
		fFile = std::move(file);
	else
		fProblem = HOST_PATH_OTHER;
	return result;	// a failure removes the temporary with file
}

// Finishes the back end's file; QE_OK or its failure.
int
MovieWriter::CloseBackEnd()
{
	int result = QE_OK;
	if (fAvi != nullptr)
		result = fAvi->Close();
	else if (fQuickTime != nullptr)
		result = fQuickTime->Finish();
	delete fAvi;
	fAvi = nullptr;
	delete fQuickTime;
	fQuickTime = nullptr;
	return result;
}

int
MovieWriter::Close()
{
	if (!IsOpen())
		return QE_OK;
	int result = CloseBackEnd();
	if (result == QE_OK)
		result = fFile->Commit(-1);
	fProblem = result == QE_OK ? HOST_PATH_OK : fFile->Problem();
	if (result != QE_OK && fProblem == HOST_PATH_OK)
		fProblem = HOST_PATH_OTHER;
	fFile.reset();	// removes the temporary unless it became the movie
	return result;
}

void
MovieWriter::Discard()
{
	CloseBackEnd();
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
	if (fAvi != nullptr)
		return fAvi->AddSound(path);
	if (fQuickTime != nullptr)
		return fQuickTime->AddSound(path);
	return false;
}
