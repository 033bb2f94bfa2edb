/*
 * Keeps the QuickTime compression choice and turns it into an FFmpeg encoder. The choice lives in
 * two places: the settings object in memory, which wins once it exists, and the per-user keys,
 * which are read until then. ChooseQuickTimeOptions starts from the current choice, lets the
 * dialog change it and stores it in both. The encoder lookups go through one codec table and ask
 * the movie back end what it really has.
 */
#include "core/quicktime.h"

#include <new>

#include "core/qe_message.h"
#include "core/qe_seams.h"
#include "platform/host_movie.h"

bool gQuickTimeAvailable = false;
QuickTimeSettings* gQuickTimeSettings = nullptr;

static const char kCodecKey[] = "qtCodec";
static const char kDepthKey[] = "qtDepth";
static const char kQualityKey[] = "qtQuality";

static const int32_t kQualities[6] = {0, 256, 512, 768, 1023, 1024};

// One row of the codec table: the QuickTime code, the encoder that writes it and the name to
// offer.
struct CodecEntry {
	int32_t fCode;
	const char* fEncoder;	// null: FFmpeg has no encoder for it
	const char* fName;
};

static const CodecEntry kCodecs[] = {
	{QuickTimeCode("raw "), "rawvideo", "None"},
	{QuickTimeCode("rle "), "qtrle", "Animation"},
	{QuickTimeCode("png "), "png", "PNG"},
	{QuickTimeCode("jpeg"), "mjpeg", "Photo - JPEG"},
	{QuickTimeCode("mjpa"), "mjpeg", "Motion JPEG A"},
	{QuickTimeCode("SVQ1"), "svq1", "Sorenson Video"},
	{QuickTimeCode("SVQ3"), nullptr, "Sorenson Video 3"},
	{QuickTimeCode("cvid"), "cinepak", "Cinepak"},
	{QuickTimeCode("rpza"), "rpza", "Video"},
	{QuickTimeCode("smc "), "smc", "Graphics"},
	{QuickTimeCode("mp4v"), "mpeg4", "MPEG-4 Video"},
	{QuickTimeCode("avc1"), "libx264", "H.264"},
	{QuickTimeCode("tga "), "targa", "TGA"},
	{QuickTimeCode("tiff"), "tiff", "TIFF"},
	{QuickTimeCode("apcn"), "prores_ks", "Apple ProRes 422"},
};

static const char kFallbackEncoder[] = "mpeg4";
static const char kLastResortEncoder[] = "rawvideo";

void
InitQuickTime()
{
	gQuickTimeAvailable = true;
}

void
ReplaceQuickTimeSettings(const QuickTimeSettings& settings)
{
	// Allocated at the first call and overwritten in place afterwards. If the allocation fails the
	// pointer stays null and CurrentQuickTimeSettings goes on reading the keys.
	if (gQuickTimeSettings == nullptr)
		gQuickTimeSettings = new (std::nothrow) QuickTimeSettings;
	if (gQuickTimeSettings != nullptr)
		*gQuickTimeSettings = settings;
}

int32_t
QuickTimeQualityOfIndex(int32_t index)
{
	return index >= 0 && index <= 5 ? kQualities[index] : kQualities[2];
}

int32_t
QuickTimeIndexOfQuality(int32_t quality)
{
	for (int32_t i = 0; i < 6; i++)
		if (kQualities[i] == quality)
			return i;
	return 2;
}

QuickTimeSettings
ReadQuickTimeKeys()
{
	QuickTimeSettings settings;
	const QE_Message* store = UserSettings();
	if (store == nullptr)
		return settings;
	// The key holds an index, not a quality, so the default is 2, which becomes 512.
	int32_t index = 2;
	store->GetInt(kCodecKey, settings.fCodecType);
	store->GetInt(kDepthKey, settings.fDepth);
	store->GetInt(kQualityKey, index);
	settings.fQuality = QuickTimeQualityOfIndex(index);
	return settings;
}

void
WriteQuickTimeKeys(const QuickTimeSettings& settings)
{
	QE_Message* store = UserSettings();
	if (store == nullptr)
		return;
	store->SetInt(kCodecKey, settings.fCodecType);
	store->SetInt(kDepthKey, settings.fDepth);
	// Stored as an index: 768 is written as 3, and ReadQuickTimeKeys turns 3 back into 768.
	store->SetInt(kQualityKey, QuickTimeIndexOfQuality(settings.fQuality));
}

QuickTimeSettings
CurrentQuickTimeSettings()
{
	return gQuickTimeSettings != nullptr ? *gQuickTimeSettings : ReadQuickTimeKeys();
}

int
CountQuickTimeCodecs()
{
	return int(sizeof kCodecs / sizeof kCodecs[0]);
}

bool
QuickTimeCodecAt(int index, int32_t* code, const char** name)
{
	if (index < 0 || index >= CountQuickTimeCodecs())
		return false;
	if (code != nullptr)
		*code = kCodecs[index].fCode;
	if (name != nullptr)
		*name = kCodecs[index].fName;
	return true;
}

const char*
QuickTimeEncoderFor(int32_t code)
{
	// A row without an encoder, or with one the back end lacks, is passed over and the search ends
	// in the fallback. The last resort is returned without asking, so the answer is never null.
	for (const CodecEntry& entry : kCodecs)
		if (entry.fCode == code && entry.fEncoder != nullptr
				&& HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, entry.fEncoder))
			return entry.fEncoder;
	if (HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, kFallbackEncoder))
		return kFallbackEncoder;
	return kLastResortEncoder;
}

static const int kDepths[] = {24, 32};

int
CountQuickTimeDepths()
{
	return int(sizeof kDepths / sizeof kDepths[0]);
}

int
QuickTimeDepthAt(int index)
{
	return index >= 0 && index < CountQuickTimeDepths() ? kDepths[index] : 0;
}

bool
QuickTimeCodecTakes(int32_t code, int width, int height, int depth)
{
	const char* encoder = nullptr;
	for (const CodecEntry& entry : kCodecs)
		if (entry.fCode == code)
			encoder = entry.fEncoder;
	// A null encoder means either a code outside the table or a row such as SVQ3. No fallback is
	// tried here, unlike in QuickTimeEncoderFor.
	if (encoder == nullptr || (depth == 32 && !HostMovieEncoderKeepsAlpha(encoder)))
		return false;
	// The frame depth passed is 32 for both choices, as QuickTimeWriter hands over 32-bit frames;
	// the chosen depth only decides whether alpha is kept.
	return HostMovieEncoderTakes(HOST_MOVIE_QUICKTIME, encoder, width, height, 32, depth == 32);
}

bool
ChooseQuickTimeOptions(int width, int height)
{
	if (!gQuickTimeAvailable)
		return false;
	// The dialog edits this copy, so cancelling leaves the keys and gQuickTimeSettings as they
	// were. Without dialogs the current settings count as accepted.
	QuickTimeSettings settings = CurrentQuickTimeSettings();
	QE_MovieDialogs* dialogs = MovieDialogs();
	if (dialogs != nullptr && !dialogs->ChooseQuickTimeSettings(&settings, width, height))
		return false;
	WriteQuickTimeKeys(settings);
	ReplaceQuickTimeSettings(settings);
	return true;
}
