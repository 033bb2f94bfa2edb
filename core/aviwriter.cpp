#include "core/aviwriter.h"

#include <cerrno>
#include <initializer_list>
#include <memory>
#include <new>

#include "core/movierate.h"
#include "core/qe_bitmapops.h"
#include "core/qe_dither.h"
#include "core/qe_filestream.h"
#include "core/qe_palette.h"
#include "core/qe_path.h"
#include "core/qe_seams.h"
#include "core/qe_status.h"
#include "core/qe_wavfile.h"
#include "platform/host_file.h"
#include "platform/host_movie.h"

// The run's one remembered AVI compression choice, program-wide by design:
// it lives from the first compression dialog to exit and is never saved.
// Written by the dialog path on the window thread and read by a later Open on
// a render worker, one after the other.
static AviOptions sRememberedOptions;
static bool sHaveRememberedOptions = false;

static const char kUncompressed[] = "rawvideo";
static const int kAlphaDepth = 32;	// AviOptions::fDepth that keeps alpha

bool
GetRememberedAviOptions(AviOptions* out)
{
	if (!sHaveRememberedOptions || out == nullptr)
		return false;
	*out = sRememberedOptions;
	return true;
}

void
RememberAviOptions(const AviOptions& options)
{
	sRememberedOptions = options;
	sHaveRememberedOptions = true;
}

int
CountAviEncoders()
{
	return HostCountMovieEncoders(HOST_MOVIE_AVI);
}

const char*
AviEncoderName(int index)
{
	return HostMovieEncoderName(HOST_MOVIE_AVI, index);
}

bool
AviEncoderTakes(const char* encoder, int width, int height, int depth)
{
	if (encoder == nullptr || encoder[0] == '\0')
		encoder = kUncompressed;
	if (depth == kAlphaDepth)
		return HostMovieEncoderKeepsAlpha(encoder)
			&& HostMovieEncoderTakes(HOST_MOVIE_AVI, encoder, width, height, kAlphaDepth, true);
	for (int tried : {32, 24, 8})
		if (HostMovieEncoderTakes(HOST_MOVIE_AVI, encoder, width, height, tried, true))
			return true;
	return false;
}

// The dialog's quality 0..10000 becomes the encoders' scale 31 (worst) .. 1.
static HostEncoderSettings
SettingsOf(const AviOptions& options)
{
	HostEncoderSettings settings;
	settings.fEncoder = options.fHandler.IsEmpty() ? kUncompressed : options.fHandler.CStr();
	settings.fKeyFrameEvery = (options.fFlags & AVI_OPTIONS_KEYFRAMES) != 0
		&& options.fKeyFrameEvery > 0 ? options.fKeyFrameEvery : 1;
	if (options.fQuality >= 0 && options.fQuality <= 10000)
		settings.fQScale = 31 - options.fQuality * 30 / 10000;
	if ((options.fFlags & AVI_OPTIONS_DATARATE) != 0 && options.fBytesPerSecond > 0)
		settings.fBitRate = int64_t(options.fBytesPerSecond) * 8;
	settings.fKeepAlpha = options.fDepth == kAlphaDepth;
	return settings;
}

AviWriter::~AviWriter()
{
	Close();
}

int
AviWriter::Open(int descriptor, float framesPerSecond, int /*frameCount*/,
	const QE_BitmapInfo* format, void* parentWindow, bool skipDialog)
{
	Close();
	fFileError = 0;
	MovieRate rate;
	if (descriptor < 0 || format == nullptr || format->fWidth <= 0
			|| format->fHeight <= 0
			|| !ExactMovieRate(framesPerSecond, &rate))
		return -1;
	AviOptions options;
	GetRememberedAviOptions(&options);
	QE_MovieDialogs* dialogs = MovieDialogs();
	if (!skipDialog && dialogs != nullptr && !dialogs->ChooseAviOptions(&options, format->fWidth,
			format->fHeight, parentWindow))
		return -1;
	RememberAviOptions(options);
	HostEncoderSettings settings = SettingsOf(options);

	HostVideoFormat video;
	video.fWidth = format->fWidth;
	video.fHeight = format->fHeight;
	video.fTimeScale = rate.fUnitsPerSecond;
	video.fFrameDuration = rate.fUnitsPerFrame;
	video.fPalette = DefaultPalette().fColors;
	// Frames that keep alpha go in at 32 bits, opaque ones at 24 (encoders of
	// YUV only take them at 32, converting); an encoder that refuses them
	// gets the other depth and then 8-bit frames through fConvert.
	std::initializer_list<int> alphaDepths = {32, 24, 8};
	std::initializer_list<int> opaqueDepths = {24, 32, 8};
	for (int depth : settings.fKeepAlpha ? alphaDepths : opaqueDepths) {
		if (depth == 32)
			fConvert.Free();
		else if (fConvert.Allocate(format->fWidth, format->fHeight, depth) != QE_OK) {
			fConvert.Free();
			return -1;
		}
		video.fDepth = depth;
		int result = HOST_MOVIE_FAILED;
		fWriter = HostMovieCreate(descriptor, HOST_MOVIE_AVI, &video, &settings, &result);
		if (fWriter != nullptr) {
			fWidth = format->fWidth;
			fHeight = format->fHeight;
			fFrameCount = 0;
			fKeepsAlpha = settings.fKeepAlpha && depth == 32
				&& HostMovieEncoderKeepsAlpha(settings.fEncoder);
			return 0;
		}
		if (result != HOST_MOVIE_REFUSED) {
			fFileError = errno;
			fConvert.Free();
			return -1;
		}
	}
	fConvert.Free();
	return -2;
}

int
AviWriter::AddFrame(const QE_BitmapInfo* bitmap)
{
	fFileError = 0;
	if (fWriter == nullptr || bitmap == nullptr || bitmap->fData == nullptr
			|| bitmap->fBytesPerPixel != 4 || bitmap->fWidth < fWidth || bitmap->fHeight < fHeight)
		return fFrameCount;
	const QE_BitmapInfo* frame = bitmap;
	if (fConvert.IsValid() && fConvert.Depth() == 24) {
		for (int y = 0; y < fHeight; y++) {
			const uint8_t* from = bitmap->fData + ptrdiff_t(y) * bitmap->fRowBytes;
			uint8_t* to = fConvert.PixelAddress(0, y);
			for (int x = 0; x < fWidth; x++, from += 4, to += 3) {
				to[0] = from[0];
				to[1] = from[1];
				to[2] = from[2];
			}
		}
		frame = fConvert.Bitmap();
	} else if (fConvert.IsValid()) {
		SetBitmapAlpha(bitmap, 255);
		if (DitherToPalette(bitmap, fConvert.Bitmap(), true, nullptr) != QE_OK)
			return fFrameCount;
		frame = fConvert.Bitmap();
	}
	if (HostMovieWriteFrame(fWriter, frame->fData, frame->fRowBytes) != HOST_MOVIE_OK) {
		fFileError = errno;
		return fFrameCount;
	}
	return ++fFrameCount;
}

// The whole file, or null; size receives its length.
static std::unique_ptr<uint8_t[]>
ReadWholeFile(const char* path, int32_t* size)
{
	QE_FileStream file;
	if (!HostIsRegularFile(path) || file.Open(path, true) != QE_OK)
		return nullptr;	// a pipe would block the open, a device never end
	int64_t length = file.Size();
	if (length <= 0 || length > INT32_MAX)
		return nullptr;
	std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size_t(length)]);
	if (bytes == nullptr || file.ReadBytes(bytes.get(), int32_t(length)) != int32_t(length))
		return nullptr;
	*size = int32_t(length);
	return bytes;
}

bool
AviWriter::AddSound(const char* path)
{
	if (fWriter == nullptr || path == nullptr || path[0] == '\0')
		return false;
	// AVI players expect PCM: other sound files are decoded.
	if (QE_Path(path).MimeType() != "audio/x-wav")
		return HostIsRegularFile(path) && HostMovieAddDecodedSound(fWriter, path);
	int32_t size = 0;
	std::unique_ptr<uint8_t[]> bytes = ReadWholeFile(path, &size);
	QE_WavSound sound;
	if (bytes == nullptr || !ParseWavFile(bytes.get(), size_t(size), &sound))
		return false;
	// Without bits or block align there are no whole samples to count.
	if (sound.fBitsPerSample == 0 || sound.fBlockAlign == 0)
		return false;
	HostPcmFormat format;
	format.fFormatTag = sound.fFormatTag;
	format.fChannels = sound.fChannels;
	format.fSampleRate = sound.fSamplesPerSecond;
	format.fBitsPerSample = sound.fBitsPerSample;
	format.fBlockAlign = sound.fBlockAlign;
	return HostMovieAddPcm(fWriter, &format, bytes.get() + sound.fDataOffset,
		int64_t(sound.fDataBytes));
}

int
AviWriter::Close(int soundOutput, bool* withSound)
{
	if (withSound != nullptr)
		*withSound = false;
	if (fWriter == nullptr)
		return QE_OK;
	int result = HostMovieFinish(fWriter, soundOutput, withSound);
	fFileError = result == HOST_MOVIE_OK ? 0 : errno;
	fWriter = nullptr;
	fConvert.Free();
	fKeepsAlpha = false;
	return result == HOST_MOVIE_OK ? QE_OK : QE_WRITE_FAILED;
}
