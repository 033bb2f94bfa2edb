// lib_vanu/vanudoc_file.cpp: the ".vanu" text of a document: the header and
// version, the static values, the styles, the camera channels and the layers;
// reading, writing and saving through a temporary file. Read errors name this
// reader as "vanudoc" with the number of the step.
#include "lib_vanu/vanudoc.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <new>

#include "core/qe_filereplacement.h"
#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanulayer.h"

static const char* const kSourceFile = "vanudoc";
static const char* const kHeader = "application/x-vnd.qe_vanudoc";
static const int32_t kOldestVersion = 8;
static const int32_t kLastConvertedVersion = 10;
static const int kMaxDimension = 16384;
static const float kDefaultFps = 24.0f;

// Steps of the reader that the read-error message names.
enum {
	kStepHeader = 1,
	kStepVersion = 3,
	kStepStaticValue = 4,
	kStepStyle = 5,
	kStepCamera = 6,
	kStepSelectedLayer = 7,
	kStepKeyword = 8
};

static bool
Fail(QE_Stream& stream, const char* message)
{
	stream.SetError(message);
	return false;
}

static int
ClampDimension(int32_t value)
{
	return value < 1 ? 1 : (value > kMaxDimension ? kMaxDimension : value);
}

VanuDoc::VanuDoc(QE_Stream* stream)
	: VanuDoc()
{
	if (stream == nullptr) {
		fLoadFailed = true;
		return;
	}
	Read(*stream);
}

bool
VanuDoc::Read(QE_Stream& stream)
{
	// A file may come from anywhere, and layer scripts can do whatever a
	// program can; its scripts wait until the user lets them run.
	fLayerScriptsHeld = true;
	bool ok = ReadDocument(stream);
	// The layers joined the drawing order unsorted, as they were read; one
	// sort for all of them keeps reading linear in their number.
	FullDepthSort();
	return ok;
}

bool
VanuDoc::ReadDocument(QE_Stream& stream)
{
	QE_String word;
	if (!stream.ReadWord(word)) {
		fLoadFailed = true;
		return FailReadStep(stream, kSourceFile, kStepHeader);
	}
	if (word != kHeader) {
		fLoadFailed = true;
		// A mark or a control byte would show as nothing or as a box.
		if (QE_Stream::StartsWithByteOrderMark(word.CStr()))
			return stream.FailByteOrderMark();
		QE_String message = stream.ControlCharacterError(word.CStr());
		if (message.IsEmpty())
			message.Set("Bad file header: ").Append(word.CStr());
		return Fail(stream, message.CStr());
	}

	fVersion = -1;
	int32_t selected = -1;
	for (;;) {
		if (!stream.ReadWord(word)) {
			if (stream.AtEnd())
				break;	// the end of the data ends the document
			// A NUL byte, as a file cut short or zero-filled by an interrupted
			// write leaves them, must not read as the end of the document.
			fLoadFailed = true;
			return FailReadStep(stream, kSourceFile, kStepKeyword);
		}
		const char* w = word.CStr();
		if (w[0] == '#') {
			stream.SkipLine();
			continue;
		}
		if (word == "version" && fVersion == -1) {
			bool converted = false;
			if (!ReadVersion(stream, converted)) {
				fLoadFailed = true;
				return false;
			}
			if (converted)
				return !fLoadFailed;	// the outcome of reading the conversion
			continue;
		}
		if (!ReadTopLevel(stream, w, selected)) {
			fLoadFailed = true;
			return false;
		}
	}
	ChooseCurrentLayer(selected);
	RelinkStyles(nullptr);	// shapes were read with style names only
	return true;
}

// The version word. A whole number beyond 32 bits is still a version
// number: it comes out as INT32_MAX (or INT32_MIN), far newer (or older)
// than any this reader knows, rather than as an unreadable value.
static bool
ReadVersionNumber(QE_Stream& stream, int32_t& version)
{
	QE_String word;
	if (!stream.ReadWord(word))
		return false;
	const char* text = word.CStr();
	bool negative = text[0] == '-';
	const char* digits = negative || text[0] == '+' ? text + 1 : text;
	if (*digits == '\0')
		return false;
	int64_t value = 0;
	for (const char* c = digits; *c != '\0'; c++) {
		if (*c < '0' || *c > '9')
			return false;
		if (value <= INT32_MAX)
			value = value * 10 + (*c - '0');
	}
	if (value > INT32_MAX)
		value = negative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
	version = int32_t(negative ? -value : value);
	return true;
}

// The "version" value; files of versions 8 to 10 are read from their
// conversion instead, which sets converted.
bool
VanuDoc::ReadVersion(QE_Stream& stream, bool& converted)
{
	int32_t version = 0;
	if (!ReadVersionNumber(stream, version))
		return FailReadStep(stream, kSourceFile, kStepVersion);
	if (version > kCurrentFileVersion)
		return Fail(stream,
			"This file is from a newer version of Vanu, and cannot be opened by this version.");
	if (version < kOldestVersion)
		return Fail(stream, "This file is from an old version of Vanu, and must be updated "
			"with the updater application.");
	if (version <= kLastConvertedVersion && stream.IsFileStream()) {
		converted = true;
		return ReadConverted(stream);
	}
	stream.SetVersion(version);
	fVersion = version;
	return true;
}

bool
VanuDoc::ReadConverted(QE_Stream& stream)
{
	const char* kCannotOpen = "This appears to be an older Vanu file, but it couldn't be opened.";
	LegacyConverter* converter = GetLegacyConverter();
	QE_MemoryStream converted;
	const QE_Path& path = static_cast<QE_FileStream&>(stream).FilePath();
	bool done = false;
	{
		// The converted text names the same files, which its read reports.
		FileReportHold hold;
		done = converter != nullptr && converted.Open(0) == QE_OK
			&& converter->Convert(path.CStr(), converted);
	}
	if (!done) {
		fLoadFailed = true;
		QE_String message(kCannotOpen);
		if (!converted.ErrorMessage().IsEmpty())
			message.Append(" ").Append(converted.ErrorMessage());	// the damaged line
		return Fail(stream, message.CStr());
	}
	converted.Rewind();
	if (!Read(converted)) {
		stream.SetError(converted.ErrorMessage().CStr());
		return true;	// fLoadFailed tells the outcome
	}
	return true;
}

// Width and height stay within 1..16384, a frame rate that is not positive
// becomes 24 and a negative grain 0: the renderer sizes its buffers by them.
bool
VanuDoc::ReadStaticValue(QE_Stream& stream, const char* word, bool& known)
{
	known = true;
	if (std::strcmp(word, "dimensions") == 0) {
		int32_t width = 0;
		int32_t height = 0;
		if (!stream.ReadInt(width) || !stream.ReadInt(height))
			return false;
		fWidth = ClampDimension(width);
		fHeight = ClampDimension(height);
		fFileWidth = width;
		fFileHeight = height;
	} else if (std::strcmp(word, "frame_range") == 0) {
		int32_t start = 0;
		int32_t end = 0;
		if (!stream.ReadInt(start) || !stream.ReadInt(end))
			return false;
		// Held without a report: whoever opens the file tells its user, who
		// may have no script running (HeldFrameRange).
		fStartFrame = DocHeldFrame(start);
		fEndFrame = DocHeldFrame(end);
		fFileStartFrame = start;
		fFileEndFrame = end;
	} else if (std::strcmp(word, "fps") == 0) {
		if (!stream.ReadFloat(fFps))
			return false;
		if (!(fFps > 0.0f))
			fFps = kDefaultFps;
	} else if (std::strcmp(word, "back_color") == 0) {
		return stream.ReadColor(fBackColor);
	} else if (std::strcmp(word, "noise_grain") == 0) {
		int32_t grain = 0;
		if (!stream.ReadInt(grain))
			return false;
		fNoiseGrain = grain < 0 ? 0 : grain;
	} else if (std::strcmp(word, "allow_3d") == 0) {
		return stream.ReadBool(fAllow3D);
	} else if (std::strcmp(word, "depth_sort") == 0) {
		return stream.ReadBool(fDepthSort);
	} else if (std::strcmp(word, "distance_sort") == 0) {
		return stream.ReadBool(fDistanceSort);
	} else if (std::strcmp(word, "extra_swf_frame") == 0) {
		return stream.ReadBool(fExtraSwfFrame);
	} else if (std::strcmp(word, "depth_of_field") == 0) {
		return stream.ReadBool(fDepthOfField) && stream.ReadFloat(fFocusDistance)
			&& stream.ReadFloat(fFocusRange) && stream.ReadFloat(fMaxBlur);
	} else if (std::strcmp(word, "stereo_separation") == 0) {
		return stream.ReadFloat(fStereoSeparation);
	} else if (std::strcmp(word, "soundtrack") == 0) {
		return stream.ReadPath(fSoundtrack);
	} else {
		known = false;
	}
	return true;
}

QE_String
VanuDoc::FrameLimitMessage() const
{
	QE_String message;
	if (fFileWidth <= kMaxDimension && fFileHeight <= kMaxDimension)
		return message;
	message.Set("The document's frame of ");
	message.AppendInt(fFileWidth).Append(" x ").AppendInt(fFileHeight)
		.Append(" pixels is larger than ").AppendInt(kMaxDimension).Append(" x ")
		.AppendInt(kMaxDimension).Append("; it is rendered at ").AppendInt(fWidth)
		.Append(" x ").AppendInt(fHeight).Append(".");
	return message;
}

bool
VanuDoc::HeldFrameRange(int& fileStart, int& fileEnd) const
{
	fileStart = fFileStartFrame;
	fileEnd = fFileEndFrame;
	return fFileStartFrame != fStartFrame || fFileEndFrame != fEndFrame;
}

static AnimChannel*
CameraChannel(VanuDoc& doc, const char* word)
{
	if (std::strcmp(word, "camera_track") == 0)
		return &doc.fCameraTrack;
	if (std::strcmp(word, "camera_zoom") == 0)
		return &doc.fCameraZoom;
	if (std::strcmp(word, "camera_roll") == 0)
		return &doc.fCameraRoll;
	if (std::strcmp(word, "camera_pan_tilt") == 0)
		return &doc.fCameraPanTilt;
	return nullptr;
}

bool
VanuDoc::ReadTopLevel(QE_Stream& stream, const char* word, int32_t& selected)
{
	bool known = false;
	if (!ReadStaticValue(stream, word, known))
		return FailReadStep(stream, kSourceFile, kStepStaticValue);
	if (known)
		return true;

	if (std::strcmp(word, "style") == 0) {
		std::unique_ptr<M_Style> style(new (std::nothrow) M_Style(0));
		if (style == nullptr || !style->Read(stream))
			return FailReadStep(stream, kSourceFile, kStepStyle);
		AddStyle(style.release());
		return true;
	}
	if (AnimChannel* camera = CameraChannel(*this, word))
		return camera->Read(stream) || FailReadStep(stream, kSourceFile, kStepCamera);
	if (std::strcmp(word, "layer_type") == 0) {
		VanuLayer* layer = VanuLayer::ReadLayerOfType(stream);	// ours once added
		if (layer == nullptr)
			return false;
		AppendLayer(layer);
		return true;
	}
	if (std::strcmp(word, "selected_layer") == 0)
		return stream.ReadInt(selected) || FailReadStep(stream, kSourceFile, kStepSelectedLayer);

	return FailUnknownKeyword(stream, word);
}

// The remembered selection when there is one, else the last visible layer
// above index 0, else layer 0; the chosen layer is shown.
void
VanuDoc::ChooseCurrentLayer(int32_t selected)
{
	int count = fLayers.Count();
	if (count == 0) {
		fCurrentLayer = nullptr;
		return;
	}
	int index = 0;
	if (selected >= 0) {
		index = selected < count ? selected : count - 1;
	} else {
		for (int i = count - 1; i >= 1 && index == 0; i--) {
			if (static_cast<VanuLayer*>(fLayers.GetItem(i))->IsVisible())
				index = i;
		}
	}
	fCurrentLayer = static_cast<VanuLayer*>(fLayers.GetItem(index));
	fCurrentLayer->SetVisible(true);
}

static void
WriteLine(QE_Stream& stream, const char* text)
{
	stream.WriteString(text);
	stream.WriteNewline();
}

static void
WriteKeyword(QE_Stream& stream, const char* keyword)
{
	stream.WriteString(keyword);
	stream.WriteSpace();
}

// ctime's text without its line end, for example "Mon Dec 14 17:27:19 2026".
static QE_String
CurrentDate()
{
	time_t now = time(nullptr);
	char text[64] = {};
	if (ctime_r(&now, text) == nullptr)
		return QE_String();
	QE_String date(text);
	date.TrimLeading();
	date.TrimTrailing();
	return date;
}

void
VanuDoc::WriteStaticValues(QE_Stream& stream)
{
	WriteLine(stream, "### static values");
	WriteKeyword(stream, "dimensions");
	stream.WriteInt(fWidth);
	stream.WriteSpace();
	stream.WriteInt(fHeight);
	stream.WriteNewline();
	WriteKeyword(stream, "frame_range");
	stream.WriteInt(fStartFrame);
	stream.WriteSpace();
	stream.WriteInt(fEndFrame);
	stream.WriteNewline();
	WriteKeyword(stream, "fps");
	stream.WriteFloat(fFps);
	stream.WriteNewline();
	WriteKeyword(stream, "back_color");
	stream.WriteColor(fBackColor);
	stream.WriteNewline();
	WriteKeyword(stream, "noise_grain");
	stream.WriteInt(fNoiseGrain);
	stream.WriteNewline();
	const char* flagNames[] = {"allow_3d", "depth_sort", "distance_sort"};
	bool flags[] = {fAllow3D, fDepthSort, fDistanceSort};
	for (int i = 0; i < 3; i++) {
		WriteKeyword(stream, flagNames[i]);
		stream.WriteBool(flags[i]);
		stream.WriteNewline();
	}
	WriteKeyword(stream, "depth_of_field");
	stream.WriteBool(fDepthOfField);
	for (float value : {fFocusDistance, fFocusRange, fMaxBlur}) {
		stream.WriteSpace();
		stream.WriteFloat(value);
	}
	stream.WriteNewline();
	WriteKeyword(stream, "stereo_separation");
	stream.WriteFloat(fStereoSeparation);
	stream.WriteNewline();
	WriteKeyword(stream, "extra_swf_frame");
	stream.WriteBool(fExtraSwfFrame);
	stream.WriteNewline();
	WriteKeyword(stream, "soundtrack");
	stream.WritePath(fSoundtrack.CStr());
	stream.WriteNewline();
	stream.WriteNewline();
}

// Every block writes its keys and frame-0 values, so the document is written
// at its current frame: setting it to frame 0 and back would reset dynamics and
// re-run simulations and layer scripts.
VanuDoc*
VanuDoc::NewRenderCopy(const char* creator)
{
	QE_MemoryStream stream;
	if (stream.Open(0) != QE_OK)
		return nullptr;
	WriteRenderCopy(stream, creator);
	stream.Rewind();
	return ReadRenderCopy(stream);
}

int
VanuDoc::WriteRenderCopy(QE_Stream& text, const char* creator)
{
	bool exact = text.WritesExactFloats();
	text.SetExactFloats(true);
	int status = Write(text, creator);
	text.SetExactFloats(exact);
	return status;
}

// The two trees match layer for layer, as one was written from the other.
static void
TakeScriptOrigin(const VanuLayer* original, VanuLayer* copy)
{
	copy->fScriptFromFile = original->fScriptFromFile;
	int count = std::min(original->CountSubLayers(), copy->CountSubLayers());
	for (int i = 0; i < count; i++)
		TakeScriptOrigin(original->SubLayerAt(i), copy->SubLayerAt(i));
}

void
VanuDoc::TakeScriptOrigins(const VanuDoc& original)
{
	int count = std::min(original.fLayers.Count(), fLayers.Count());
	for (int i = 0; i < count; i++) {
		TakeScriptOrigin(static_cast<const VanuLayer*>(original.fLayers.GetItem(i)),
			static_cast<VanuLayer*>(fLayers.GetItem(i)));
	}
}

// Copies read from the same text number their channels' noise phases alike,
// so that they render alike.
VanuDoc*
VanuDoc::ReadRenderCopy(QE_Stream& text) const
{
	NoisePhaseSequence phases;
	std::unique_ptr<VanuDoc> copy(new (std::nothrow) VanuDoc);
	{
		// The files the text names were reported when this document was read.
		FileReportHold hold;
		if (!copy || !copy->Read(text))
			return nullptr;
	}
	copy->fPath = fPath;
	copy->fName = fName;
	// Read held the copy's scripts back; from here on they follow the original.
	copy->TakeScriptOrigins(*this);
	copy->fLayerScriptsHeld = fLayerScriptsHeld;
	// A copy that keeps state between frames stays where the read left it:
	// from this document's frame no render could step back to the frames
	// before. Its scripts that run are first run there, as when a document is
	// opened with its layer scripts let run. Any other copy takes this
	// document's frame.
	if (!copy->KeepsStateBetweenFrames())
		copy->SetCurFrame(fCurFrame);
	else if (!copy->fLayerScriptsHeld)
		copy->RefreshCurFrame();
	return copy.release();
}

int
VanuDoc::Write(QE_Stream& stream, const char* creator)
{
	stream.SetVersion(kCurrentFileVersion);
	WriteLine(stream, kHeader);
	WriteKeyword(stream, "version");
	stream.WriteInt(kCurrentFileVersion);
	stream.WriteNewline();
	if (creator != nullptr) {
		WriteKeyword(stream, "###");
		WriteLine(stream, creator);
		WriteKeyword(stream, "### Created:");
		WriteLine(stream, CurrentDate().CStr());
	}
	stream.WriteNewline();
	WriteStaticValues(stream);

	WriteLine(stream, "### styles");
	for (int i = 0; i < fStyles.Count(); i++) {
		WriteLine(stream, "style");
		static_cast<M_Style*>(fStyles.GetItem(i))->Write(stream);
	}
	stream.WriteNewline();
	WriteLine(stream, "### animated values");
	const char* cameraNames[] = {"camera_track", "camera_zoom", "camera_roll", "camera_pan_tilt"};
	for (const char* name : cameraNames) {
		WriteLine(stream, name);
		CameraChannel(*this, name)->Write(stream, true);
	}
	stream.WriteNewline();
	WriteLine(stream, "### layers");
	for (int i = 0; i < fLayers.Count(); i++) {
		VanuLayer* layer = static_cast<VanuLayer*>(fLayers.GetItem(i));
		WriteKeyword(stream, "layer_type");
		stream.WriteInt(layer->LayerType());
		stream.WriteNewline();
		layer->Write(stream);
	}
	return QE_OK;
}

namespace {

// A file stream that remembers whether every byte reached the file: the
// stream's writes return nothing, so a full disk would go unnoticed.
class CheckedFileStream : public QE_FileStream {
public:
	int32_t WriteBytes(const void* buffer, int32_t count) override
	{
		int32_t written = QE_FileStream::WriteBytes(buffer, count);
		if (written != count)
			fFailed = true;
		// Each LF goes to disk as CR LF.
		const char* bytes = static_cast<const char*>(buffer);
		for (int32_t i = 0; i < written; i++)
			fDiskBytes += bytes[i] == '\n' ? 2 : 1;
		return written;
	}

	bool fFailed = false;
	int64_t fDiskBytes = 0;
};

}	// namespace

// The replacement's status, with its problem given out.
static int
WithProblem(int status, const QE_FileReplacement& replacement, host_path_problem* problem)
{
	if (problem != nullptr)
		*problem = status == QE_OK ? HOST_PATH_OK : replacement.Problem();
	return status;
}

int
VanuDoc::WriteFile(const char* path, const char* creator, host_path_problem* problem)
{
	// The temporary file lies in the folder of the real file, so paths are
	// written relative to the folder the document is in and the rename stays
	// on one file system.
	QE_FileReplacement replacement(path);
	if (replacement.InitCheck() != QE_OK)
		return WithProblem(QE_WRITE_FAILED, replacement, problem);
	CheckedFileStream stream;
	if (stream.Open(replacement) != QE_OK)
		return WithProblem(QE_WRITE_FAILED, replacement, problem);
	Write(stream, creator);
	stream.Close();
	if (stream.fFailed) {
		// The file took only part of the bytes.
		replacement.NoteError(ENOSPC);
		return WithProblem(QE_DISK_FULL, replacement, problem);
	}
	return WithProblem(replacement.Commit(stream.fDiskBytes), replacement, problem);
}

int
VanuDoc::Save(const char* creator, host_path_problem* problem)
{
	int status = WriteFile(fPath.CStr(), creator, problem);
	if (status != QE_OK)
		return status;
	fVersion = kCurrentFileVersion;
	fDirty = false;
	return QE_OK;
}
