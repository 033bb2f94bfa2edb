/*
 * Writes a QuickTime movie through the host back end. Open turns the rate into a time scale and
 * frame duration, settles the compression settings and creates the writer; AddFrame and AddSound
 * then need that writer, and Finish completes the file and drops it. Open and the destructor call
 * Finish themselves, so a movie still open is completed first. Open, AddFrame and Finish leave the
 * system's error of a failed write in fFileError.
 */
#include "core/quicktimewriter.h"

#include <cerrno>
#include <cstdint>

#include "core/movierate.h"
#include "core/qe_bitmapinfo.h"
#include "core/qe_seams.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "platform/host_movie.h"

static const int kTimeScale = 600;	// units per second of the movie's video media, when whole

// The encoder scale 1 (best) .. 31 of each quality index.
static const int kQScaleOfIndex[6] = {31, 16, 8, 4, 2, 1};

QuickTimeWriter::~QuickTimeWriter()
{
	Finish();
}

int
QuickTimeWriter::Open(int descriptor, float framesPerSecond, const QE_BitmapInfo* frame,
	bool useRemembered)
{
	Finish();
	// Cleared after Finish, which may have set it for the previous movie.
	fFileError = 0;
	// Written as !(rate > 0) so that a NaN rate is refused too.
	if (!gQuickTimeAvailable || descriptor < 0 || frame == nullptr
			|| frame->fWidth <= 0
			|| frame->fHeight <= 0 || !(framesPerSecond > 0.0f))
		return -1;
	MovieRate rate;
	if (!ExactMovieRate(framesPerSecond, &rate))
		return -1;
	// At 25 units per second and 1 per frame, 600 / 25 gives 24 whole units. At 2997 and 100,
	// 60000 / 2997 leaves 60 over, so the rate's own units are used.
	int64_t units = int64_t(kTimeScale) * rate.fUnitsPerFrame;
	bool whole = units % rate.fUnitsPerSecond == 0;
	int timeScale = whole ? kTimeScale : rate.fUnitsPerSecond;
	int duration = whole ? int(units / rate.fUnitsPerSecond) : rate.fUnitsPerFrame;

	QuickTimeSettings settings = CurrentQuickTimeSettings();
	QE_MovieDialogs* dialogs = MovieDialogs();
	if (!useRemembered && dialogs != nullptr && !dialogs->ChooseQuickTimeSettings(&settings,
			frame->fWidth, frame->fHeight))
		return -1;
	// Remembered before the file is created, so the choice stays even if creating it fails.
	ReplaceQuickTimeSettings(settings);
	WriteQuickTimeKeys(settings);

	HostEncoderSettings encoder;
	encoder.fEncoder = QuickTimeEncoderFor(settings.fCodecType);
	encoder.fQScale = kQScaleOfIndex[QuickTimeIndexOfQuality(settings.fQuality)];
	encoder.fKeepAlpha = settings.fDepth == 32;
	HostVideoFormat video;
	video.fWidth = frame->fWidth;
	video.fHeight = frame->fHeight;
	video.fDepth = 32;
	video.fTimeScale = timeScale;
	video.fFrameDuration = duration;
	// A frame larger than the encoder takes (Sorenson Video stops at 4095
	// pixels a side) is cropped to its top-left part rather than refused.
	HostMovieFitFrame(HOST_MOVIE_QUICKTIME, encoder.fEncoder, video.fDepth, encoder.fKeepAlpha,
		&video.fWidth, &video.fHeight);
	int result = HOST_MOVIE_FAILED;
	fWriter = HostMovieCreate(descriptor, HOST_MOVIE_QUICKTIME, &video, &encoder, &result);
	if (fWriter == nullptr) {
		fFileError = errno;
		return -1;
	}
	// The fitted size, which may be smaller than the frame passed in; AddFrame therefore accepts
	// bitmaps larger than this.
	fWidth = video.fWidth;
	fHeight = video.fHeight;
	fTimeScale = timeScale;
	fFrameDuration = duration;
	fFramesAdded = 0;
	fKeepsAlpha = encoder.fKeepAlpha && HostMovieEncoderKeepsAlpha(encoder.fEncoder);
	return 0;
}

int
QuickTimeWriter::AddFrame(const QE_BitmapInfo* bitmap)
{
	fFileError = 0;
	if (fWriter == nullptr || bitmap == nullptr || bitmap->fData == nullptr
			|| bitmap->fBytesPerPixel != 4 || bitmap->fWidth < fWidth || bitmap->fHeight < fHeight)
		return -1;
	if (HostMovieWriteFrame(fWriter, bitmap->fData, bitmap->fRowBytes) != HOST_MOVIE_OK) {
		// errno is read straight after the failed call, before another call can change it.
		fFileError = errno;
		return -1;
	}
	return ++fFramesAdded;
}

bool
QuickTimeWriter::AddSound(const char* path)
{
	if (fWriter == nullptr || path == nullptr || path[0] == '\0')
		return false;
	return HostMovieAddSoundFile(fWriter, path);
}

int
QuickTimeWriter::Finish(int soundOutput, bool* withSound)
{
	if (withSound != nullptr)
		*withSound = false;
	// A second Finish, or the destructor after one, ends here and leaves fFileError alone.
	if (fWriter == nullptr)
		return QE_OK;
	int result = HostMovieFinish(fWriter, soundOutput, withSound);
	fFileError = result == HOST_MOVIE_OK ? 0 : errno;
	fWriter = nullptr;
	fKeepsAlpha = false;
	return result == HOST_MOVIE_OK ? QE_OK : QE_WRITE_FAILED;
}
