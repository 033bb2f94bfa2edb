/*
 * Loads and saves images through a fixed table of two codecs, filled by InitImageCodecs, which
 * must run before a format can be found. Loading chooses a codec by the MIME type of the path,
 * reads into a 32-bit buffer and shrinks the result to the size limit. Saving chooses by an
 * overall write index, which numbers the write formats of both codecs in one sequence, and commits
 * the replacement file only after a successful write. The table and format indices are globals
 * used here without a lock.
 */
#include "core/qe_imagecodec.h"

#include <cerrno>
#include <cstring>

#include "core/qe_bitmapinfo.h"
#include "core/qe_blit.h"
#include "core/qe_builtincodec.h"
#include "core/qe_filereplacement.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_pngcodec.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "platform/host_file.h"

QE_String gImageFilter;
// Overall write indices, set by RegisterCodec. Index 0 is also the first write format, so a 0 here
// does not tell whether the format was registered.
int gJpegFormat = 0;
int gBmpFormat = 0;
int gTargaFormat = 0;
int gPngFormat = 0;
// Two codecs with at most 8 write formats each give indices up to 15, so FindWriteFormat returns
// null for 4096 and SaveImage reports an unknown type.
int gPsdFormat = 4096;
int gImageCodecCount = 0;

static const int kMaxCodecs = 2;
static ImageCodec sCodecs[kMaxCodecs];

// Copies text into a slot of slotSize bytes, cut to fit with its NUL.
static void
CopySlot(char* slot, size_t slotSize, const char* text)
{
	if (text == nullptr)
		text = "";
	size_t length = strlen(text);
	// Needs a slotSize of at least 1, as the subtraction would wrap at 0. A slot of 4 bytes holds
	// "jpeg" as "jpe".
	if (length >= slotSize)
		length = slotSize - 1;
	memcpy(slot, text, length);
	slot[length] = '\0';
}

// Bounds the loops over the slots: a reported -1 becomes 0 and 11 becomes 8, so formats past the
// eighth are not registered.
static int
ClampCount(int count)
{
	return count < 0 ? 0 : (count > 8 ? 8 : count);
}

// Copies the module's format lists and records the overall write indices of the
// four formats the program names. writeIndex is the running overall index.
static void
RegisterCodec(ImageCodec* codec, int* writeIndex)
{
	codec->fReadCount = ClampCount(codec->CountRead());
	for (int i = 0; i < codec->fReadCount; i++)
		CopySlot(codec->fReadTypes[i], sizeof codec->fReadTypes[i], codec->ReadType(i));
	codec->fWriteCount = ClampCount(codec->CountWrite());
	// The overall index advances for every format, named or not, to stay in step with
	// FindWriteFormat. If the first codec writes 3 formats, the second starts at 3. When an
	// extension occurs twice, the later one wins.
	for (int i = 0; i < codec->fWriteCount; i++, (*writeIndex)++) {
		CopySlot(codec->fWriteNames[i], sizeof codec->fWriteNames[i], codec->WriteName(i));
		char* extension = codec->fWriteExtensions[i];
		CopySlot(extension, sizeof codec->fWriteExtensions[i], codec->WriteExtension(i));
		if (strcmp(extension, "jpg") == 0)
			gJpegFormat = *writeIndex;
		else if (strcmp(extension, "bmp") == 0)
			gBmpFormat = *writeIndex;
		else if (strcmp(extension, "tga") == 0)
			gTargaFormat = *writeIndex;
		else if (strcmp(extension, "png") == 0)
			gPngFormat = *writeIndex;
	}
	gImageCodecCount++;
}

void
InitImageCodecs()
{
	// The count has to return to 0 first: RegisterCodec adds to it, and the lookups would
	// otherwise run past the two slots.
	if (gImageCodecCount > 0)
		FreeImageCodecs();
	InstallBuiltinCodec(&sCodecs[0]);
	InstallPngCodec(&sCodecs[1]);
	int writeIndex = 0;
	for (ImageCodec& codec : sCodecs)
		RegisterCodec(&codec, &writeIndex);
	gPsdFormat = 4096;

	gImageFilter.Set("");
	for (int m = 0; m < gImageCodecCount; m++) {
		for (int i = 0; i < sCodecs[m].fReadCount; i++) {
			if (!gImageFilter.IsEmpty())
				gImageFilter.Append(";");
			gImageFilter.Append("*.").Append(sCodecs[m].ReadExtension(i));
		}
	}
	if (!gImageFilter.IsEmpty())
		gImageFilter.Append(";");
	// Added by hand as a further file ending, so the list always closes with it.
	gImageFilter.Append("*.jpeg");
}

void
FreeImageCodecs()
{
	for (ImageCodec& codec : sCodecs)
		codec = ImageCodec();
	// With the count at 0 the lookups find nothing, though the format indices keep their last
	// values.
	gImageCodecCount = 0;
}

int
CountImageWriteFormats()
{
	int count = 0;
	for (int m = 0; m < gImageCodecCount; m++)
		count += sCodecs[m].fWriteCount;
	return count;
}

// The module and its own write index of overall write index format; null when
// format is out of range.
static ImageCodec*
FindWriteFormat(int format, int* ownIndex)
{
	if (format < 0)
		return nullptr;
	// Each codec passed over takes its own count off the index. With 3 and 1 write formats, index
	// 3 becomes 0 in the second codec and index 4 yields null.
	for (int m = 0; m < gImageCodecCount; m++) {
		if (format < sCodecs[m].fWriteCount) {
			*ownIndex = format;
			return &sCodecs[m];
		}
		format -= sCodecs[m].fWriteCount;
	}
	return nullptr;
}

const char*
ImageWriteFormatName(int index)
{
	int own = 0;
	ImageCodec* codec = FindWriteFormat(index, &own);
	// The text lies in the codec table, so it holds only until the codecs are freed or set up
	// again; an index out of range gives an empty string, not null.
	return codec != nullptr ? codec->fWriteNames[own] : "";
}

const char*
ImageWriteFormatExtension(int index)
{
	int own = 0;
	ImageCodec* codec = FindWriteFormat(index, &own);
	return codec != nullptr ? codec->fWriteExtensions[own] : "";
}

// Target size of a width x height image fitted into a square of maxSize,
// keeping the aspect ratio; the shorter side is at least 1.
static void
FitSize(int width, int height, int maxSize, int* fitWidth, int* fitHeight)
{
	// 400 x 300 into 100 gives 100 x 75. 1000 x 2 would round to a height of 0 and is raised to 1.
	if (width > height) {
		*fitWidth = maxSize;
		int h = RoundToInt(double(height) / double(width) * maxSize);
		*fitHeight = h < 1 ? 1 : (h > maxSize ? maxSize : h);
	} else {
		*fitHeight = maxSize;
		int w = RoundToInt(double(width) / double(height) * maxSize);
		*fitWidth = w < 1 ? 1 : (w > maxSize ? maxSize : w);
	}
}

static int
ShrinkToFit(QE_PixelBuffer* buffer, int maxSize)
{
	int width = buffer->Width();
	int height = buffer->Height();
	// A limit below 1 means no limit, and smaller images are never enlarged.
	if (maxSize < 1 || (width <= maxSize && height <= maxSize))
		return QE_OK;
	int fitWidth = 0;
	int fitHeight = 0;
	FitSize(width, height, maxSize, &fitWidth, &fitHeight);

	// The source pixels are in buffer itself, so the scaled image is built apart and copied back
	// once buffer has its new size.
	QE_PixelBuffer scaled;
	if (scaled.Allocate(fitWidth, fitHeight, 32) != QE_OK) {
		// The full-size image is given up too, so a failure leaves no picture above the limit.
		buffer->Free();
		return QE_NO_MEMORY;
	}
	BlitBitmapScaled(buffer->Bitmap(), scaled.Bitmap(), 0, 0, fitWidth, fitHeight, true);
	if (buffer->Allocate(fitWidth, fitHeight, 32) != QE_OK)
		return QE_NO_MEMORY;
	BlitBitmap(scaled.Bitmap(), buffer->Bitmap(), 0, 0);
	return QE_OK;
}

int
LoadImage(const QE_Path& path, QE_PixelBuffer* buffer, int maxSize)
{
	if (buffer == nullptr)
		return QE_BAD_ARGUMENT;
	QE_String mime = path.MimeType();
	ImageCodec* codec = nullptr;
	int readIndex = 0;
	// The first match wins; the codec test ends the outer loop, since break leaves only the inner
	// one.
	for (int m = 0; m < gImageCodecCount && codec == nullptr; m++) {
		for (int i = 0; i < sCodecs[m].fReadCount; i++) {
			if (mime == sCodecs[m].fReadTypes[i]) {
				codec = &sCodecs[m];
				readIndex = i;
				break;
			}
		}
	}
	if (codec == nullptr)
		return QE_UNKNOWN_TYPE;

	void* handle = nullptr;
	int width = 0;
	int height = 0;
	bool hasAlpha = false;
	// The codecs open what they are given; a pipe or a device would block or
	// never end, so only a regular file reaches them.
	if (!HostIsRegularFile(path.CStr())
			|| !codec->Open(readIndex, path.CStr(), maxSize, &handle, &width, &height, &hasAlpha))
		return QE_OPEN_FAILED;
	// A 32-bit buffer of the right size is reused. The result of Allocate is not looked at here
	// because the validity test below covers both cases.
	if (!(buffer->IsValid() && buffer->Depth() == 32 && buffer->Width() == width
			&& buffer->Height() == height))
		buffer->Allocate(width, height, 32);
	if (!buffer->IsValid()) {
		// Open has succeeded but Read will not run, so the handle must be closed here.
		codec->Close(readIndex, handle);
		return QE_NO_MEMORY;
	}
	if (!codec->Read(readIndex, handle, buffer->Bitmap()))
		return QE_READ_FAILED;
	return ShrinkToFit(buffer, maxSize);
}

int
SaveImage(const QE_Path& path, const QE_PixelBuffer* buffer, int format, int quality)
{
	return SaveImage(path, buffer, format, quality, 0);
}

int
SaveImage(const QE_Path& path, const QE_PixelBuffer* buffer, int format, int quality,
	int threads)
{
	int own = 0;
	// Checked before the replacement file is created, so an unknown format touches no file. The
	// index is looked up again by the overload that writes.
	if (FindWriteFormat(format, &own) == nullptr)
		return QE_UNKNOWN_TYPE;
	QE_FileReplacement file(path.CStr());
	if (file.InitCheck() != QE_OK)
		return QE_WRITE_FAILED;
	int status = SaveImage(file, buffer, format, quality, threads);
	return status == QE_OK ? file.Commit(-1) : status;
}

int
SaveImage(QE_FileReplacement& file, const QE_PixelBuffer* buffer, int format, int quality,
	int threads)
{
	int own = 0;
	ImageCodec* codec = FindWriteFormat(format, &own);
	if (codec == nullptr)
		return QE_UNKNOWN_TYPE;
	if (buffer == nullptr)
		return QE_WRITE_FAILED;
	FILE* stream = file.OpenStream();
	if (stream == nullptr)
		return QE_WRITE_FAILED;
	// Cleared so that an older error is not noted as the cause of this failure; it is read before
	// CloseStream, which may change it.
	errno = 0;
	bool written = codec->Write(own, stream, buffer->Bitmap(), threads, quality);
	if (!written)
		file.NoteError(errno);
	// CloseStream comes first in the condition so that the stream is closed after a failed write
	// too. Buffered data can still fail at that point, so its result counts.
	written = file.CloseStream(stream) && written;
	return written ? QE_OK : QE_WRITE_FAILED;
}
