#include "core/moviewriter.h"

#include <memory>
#include <new>

#include "core/aviwriter.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/quicktimewriter.h"

MovieWriter::~MovieWriter()
{
	Close();
}

int
MovieWriter::Open(const char* path, float framesPerSecond, int frameCount,
	const QE_PixelBuffer* frameBuffer, int format, void* parentWindow, bool useRemembered)
{
	Close();
	if (format != 0 && format != 1)
		return -1;
	if (frameBuffer == nullptr)
		return -1;
	const QE_BitmapInfo* frame = frameBuffer->Bitmap();
	if (format == 1) {
		std::unique_ptr<QuickTimeWriter> writer(new (std::nothrow) QuickTimeWriter);
		if (writer == nullptr)
			return -1;
		int result = writer->Open(path, framesPerSecond, frame, useRemembered);
		if (result == 0)
			fQuickTime = writer.release();
		return result;
	}
	std::unique_ptr<AviWriter> writer(new (std::nothrow) AviWriter);
	if (writer == nullptr)
		return -1;
	int result = writer->Open(path, framesPerSecond, frameCount, frame, parentWindow,
		useRemembered);
	if (result == 0)
		fAvi = writer.release();
	return result;
}

int
MovieWriter::Close()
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

bool
MovieWriter::AddFrame(const QE_BitmapInfo* frame)
{
	if (fAvi != nullptr)
		fAvi->AddFrame(frame);
	else if (fQuickTime != nullptr)
		fQuickTime->AddFrame(frame);
	return true;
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
