/*
 * Turns an older keyword-driven document into version 11 text. Reading checks the header word,
 * then passes one word after another to ReadKeyword, which takes that keyword's values off the
 * same stream and stores them in the model or adds a layer. A value that cannot be read sets
 * fError and stops the reading. The version word steers how later words are taken, so its place in
 * the file matters. After the last word one layer is made visible, and Write then puts the model
 * out under the current keywords.
 */
#include "legacy/legacydoc.h"

#include <cstring>
#include <initializer_list>

#include "core/qe_filestream.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "legacy/legacylayer.h"
#include "legacy/legacyread.h"

static const char* const kHeader = "application/x-vnd.qe_vanudoc";
static const int kMaxPathChars = 255;
static const int kNewestVersion = 10;
static const int kWrittenVersion = 11;
// Equal to the z of the camera track's initial key in the header. The two must change together, or
// a version 8 camera could jump in depth between that key and the ones read.
static const float kCameraDistance = 1.7320508f;

LegacyDoc::LegacyDoc(const char* path)
	: fPath(path)
{
	if (fPath.IsEmpty()) {
		fError = true;
		return;
	}
	QE_FileStream file;
	if (file.Open(fPath.CStr(), true) != QE_OK) {
		fError = true;
		return;
	}
	Read(file);
	// Copied out now, since the stream goes away when the constructor returns.
	if (fError)
		fReadError = file.ErrorMessage();
}

LegacyDoc::~LegacyDoc() = default;

bool
LegacyDoc::AddLayer(LegacyLayer* layer)
{
	if (layer == nullptr || CountLayers() >= kMaxLayers)
		return false;
	fLayers.emplace_back(layer);
	return true;
}

void
LegacyDoc::Read(QE_Stream& stream)
{
	stream.Rewind();
	// A file without a version word is read as version 10, the member's initial value.
	stream.SetVersion(fVersion);
	QE_String word;
	if (!stream.ReadWord(word) || word != kHeader) {
		fError = true;
		return;
	}
	int32_t selected = -1;
	for (;;) {
		if (!stream.ReadWord(word)) {
			// Running out of words is the normal end; failing to read a word before that fails the
			// document.
			if (stream.AtEnd())
				break;
			fError = true;
			return;
		}
		if (!ReadKeyword(stream, word.CStr(), selected)) {
			fError = true;
			return;
		}
	}
	ChooseCurrentLayer(selected);
}

// Both forms replace the track's keys, except that a version 8 translation
// is 2-D and adds its keys at the camera's distance; either way the old x
// and y ran the other way.
bool
LegacyDoc::ReadCameraTranslation(QE_Stream& stream)
{
	// The 2-D keys are merged into the camera track, so its initial key at frame 0 stays unless
	// the file has one there. SetKeyInterp follows SetValue because it does nothing until the key
	// exists.
	if (stream.Version() < 9) {
		LegacyAnimVec2 old;
		if (!old.Read(stream))
			return false;
		for (int i = 0; i < old.CountKeys(); i++) {
			int frame = old.KeyFrame(i);
			QE_Vector2 xy = old.KeyValue(i);
			fCameraTrack.SetValue(frame, QE_Vector3(xy.x, xy.y, kCameraDistance));
			fCameraTrack.SetKeyInterp(frame, old.KeyInterpAt(i));
		}
	} else if (!fCameraTrack.Read(stream)) {
		return false;
	}
	// For example, a key read as (0.5, -0.25, 2) becomes (-0.5, 0.25, 2).
	for (int i = 0; i < fCameraTrack.CountKeys(); i++) {
		QE_Vector3 v = fCameraTrack.KeyValue(i);
		fCameraTrack.SetKeyValue(i, QE_Vector3(-v.x, -v.y, v.z));
	}
	return true;
}

bool
LegacyDoc::ReadLayer(QE_Stream& stream)
{
	int32_t type = 0;
	if (!stream.ReadInt(type))
		return false;
	std::unique_ptr<LegacyLayer> layer(LegacyLayer::Create(type));
	// AddLayer comes last so that only a fully read layer enters the list; a 128th layer fails the
	// whole document.
	if (layer == nullptr || !layer->Read(stream) || !AddLayer(layer.get()))
		return false;	// the unique_ptr deletes the layer
	layer.release();
	return true;
}

bool
LegacyDoc::ReadKeyword(QE_Stream& stream, const char* word, int32_t& selected)
{
	if (word[0] == '#')
		return stream.SkipLine();
	if (std::strcmp(word, "version") == 0) {
		int32_t version = 0;
		if (!stream.ReadInt(version) || version > kNewestVersion)
			return false;
		fVersion = version;
		// An allow_3d or depth_sort word further on still takes effect, while an earlier one is
		// overwritten here.
		if (version < 9) {
			fAllow3D = false;
			fDepthSort = false;
		}
		// ReadCameraTranslation picks its form from the stream's version, not from fVersion.
		stream.SetVersion(version);
		return true;
	}
	if (std::strcmp(word, "dimensions") == 0)
		return stream.ReadInt(fWidth) && stream.ReadInt(fHeight);
	if (std::strcmp(word, "fps") == 0)
		return stream.ReadFloat(fFps);
	if (std::strcmp(word, "back_color") == 0)
		return stream.ReadColor(fBackColor);
	if (std::strcmp(word, "noise_grain") == 0)
		return stream.ReadInt(fNoiseGrain);
	if (std::strcmp(word, "allow_3d") == 0)
		return stream.ReadBool(fAllow3D);
	if (std::strcmp(word, "depth_sort") == 0)
		return stream.ReadBool(fDepthSort);
	if (std::strcmp(word, "distance_sort") == 0)
		return stream.ReadBool(fDistanceSort);
	if (std::strcmp(word, "depth_of_field") == 0) {
		return stream.ReadBool(fDepthOfField) && stream.ReadFloat(fFocusDistance)
			&& stream.ReadFloat(fFocusRange) && stream.ReadFloat(fMaxBlur);
	}
	if (std::strcmp(word, "soundtrack") == 0) {
		QE_String text;
		if (!ReadLegacyQuoted(stream, kMaxPathChars, text))
			return false;
		fSoundtrack = ResolveLegacyPath(stream, text);
		return true;
	}
	if (std::strcmp(word, "camera_translation") == 0)
		return ReadCameraTranslation(stream);
	// Unlike camera_translation, these keys keep their signs.
	if (std::strcmp(word, "camera_position") == 0)
		return fCameraTrack.Read(stream);
	if (std::strcmp(word, "camera_scale") == 0)
		return fCameraZoom.Read(stream);
	if (std::strcmp(word, "camera_rotation") == 0)
		return fCameraRoll.Read(stream);
	if (std::strcmp(word, "camera_pitch_yaw") == 0)
		return fCameraPanTilt.Read(stream);
	if (std::strcmp(word, "selected_layer") == 0)
		return stream.ReadInt(selected);
	if (std::strcmp(word, "layer") == 0)
		return ReadLayer(stream);
	// Its values are not skipped with it; each is then looked up as a keyword itself.
	return true;	// an unknown word is skipped alone
}

// The selected layer, or else the last visible one (layer 0 when no other
// is), is shown; the converted file keeps only that trace of it.
void
LegacyDoc::ChooseCurrentLayer(int32_t selected)
{
	int32_t count = CountLayers();
	if (count == 0)
		return;
	int32_t s = selected;
	// With three layers, the last one hidden, and no selection, layer 1 is taken if it is visible.
	// A selection of 7 among three layers becomes 2.
	if (s < 0) {
		s = count - 1;
		while (s > 0 && !fLayers[size_t(s)]->IsVisible())
			s--;
	} else if (s >= count) {
		s = count - 1;
	}
	fCurrentLayer = fLayers[size_t(s)].get();
	fCurrentLayer->SetVisible(true);
}

int
LegacyDoc::Duration() const
{
	int duration = 0;
	for (const std::unique_ptr<LegacyLayer>& layer : fLayers) {
		if (layer->Duration() > duration)
			duration = layer->Duration();
	}
	// The casts give the list one element type, as the channels are of different classes.
	for (const LegacyAnimChannel* camera : {static_cast<const LegacyAnimChannel*>(&fCameraTrack),
			static_cast<const LegacyAnimChannel*>(&fCameraZoom),
			static_cast<const LegacyAnimChannel*>(&fCameraRoll),
			static_cast<const LegacyAnimChannel*>(&fCameraPanTilt)}) {
		if (camera->Duration() > duration)
			duration = camera->Duration();
	}
	return duration;
}

static void
WriteKeyword(QE_Stream& stream, const char* keyword)
{
	stream.WriteString(keyword);
	stream.WriteSpace();
}

int
LegacyDoc::Write(QE_Stream& stream)
{
	stream.WriteString(kHeader);
	stream.WriteNewline();
	WriteKeyword(stream, "version");
	stream.WriteInt(kWrittenVersion);
	stream.WriteNewline();
	WriteKeyword(stream, "dimensions");
	stream.WriteInt(fWidth);
	stream.WriteSpace();
	stream.WriteInt(fHeight);
	stream.WriteNewline();
	WriteKeyword(stream, "frame_range");
	stream.WriteInt(1);
	stream.WriteSpace();
	// Taken before the channels are written, so keys that a cycle adds during writing are not in
	// this number.
	stream.WriteInt(Duration());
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
	WriteKeyword(stream, "allow_3d");
	stream.WriteBool(fAllow3D);
	stream.WriteNewline();
	WriteKeyword(stream, "depth_sort");
	stream.WriteBool(fDepthSort);
	stream.WriteNewline();
	WriteKeyword(stream, "distance_sort");
	stream.WriteBool(fDistanceSort);
	stream.WriteNewline();
	WriteKeyword(stream, "depth_of_field");
	stream.WriteNewline();
	stream.WriteBool(fDepthOfField);
	stream.WriteSpace();
	stream.WriteFloat(fFocusDistance);
	stream.WriteSpace();
	stream.WriteFloat(fFocusRange);
	stream.WriteSpace();
	stream.WriteFloat(fMaxBlur);
	stream.WriteNewline();
	WriteKeyword(stream, "soundtrack");
	stream.WriteQuoted(fSoundtrack.CStr());
	stream.WriteNewline();
	// The channels end their own lines, so no newline follows them here.
	WriteKeyword(stream, "camera_track");
	fCameraTrack.Write(stream);
	WriteKeyword(stream, "camera_zoom");
	fCameraZoom.Write(stream);
	WriteKeyword(stream, "camera_roll");
	fCameraRoll.Write(stream);
	WriteKeyword(stream, "camera_pan_tilt");
	fCameraPanTilt.Write(stream);
	for (std::unique_ptr<LegacyLayer>& layer : fLayers) {
		WriteKeyword(stream, "layer_type");
		stream.WriteInt(layer->WrittenType());
		stream.WriteNewline();
		layer->Write(stream);
	}
	return 0;
}
