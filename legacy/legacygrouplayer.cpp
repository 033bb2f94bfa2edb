/*
 * Reads and writes the older layers that hold sub-layers: groups, bones, switches and particles.
 * ReadValue gets one word of the layer's body, tries the class's own and the shared group
 * keywords, and leaves the rest to LegacyLayer. A layer keyword creates and reads a sub-layer on
 * the spot, so nested groups recurse, limited by a per-thread count. Each Write puts the layer's
 * own values before its sub-layers, inside one pair of braces. For groups and bones the mask is
 * converted first, because that changes the first sub-layer before it is written.
 */
#include "legacy/legacygrouplayer.h"

#include <cstring>

#include "core/qe_filestream.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "legacy/legacyread.h"
#include "lib_vanu/filereport.h"

static const int kMaxPathChars = 255;
static const int kSwitchLineSize = 128;		// lines of at most 127 characters
static const char* const kSwitchHeader = "VanuSwitch1";

// Masking modes of the current model that a masking group gives its first layer.
enum {
	kAddMask = 2,
	kSubMask = 3,
	kAddMaskInvisible = 4,
	kSubMaskInvisible = 5
};

// The current reader takes layer blocks nested at most 256 deep, the top
// level included; deeper old files could not be read after conversion, and
// reading them would take a stack frame per level.
static const int kMaxNesting = 255;
// Counts the sub-layers being read on this thread, across all group layers, since the recursion
// passes through different objects.
static thread_local int sNesting = 0;

// Ties the count to a scope, so that the failing returns in ReadCommonValue lower it as well. A
// copy would lower it once too often, hence no copying.
class NestingGuard {
public:
	NestingGuard() { sNesting++; }
	~NestingGuard() { sNesting--; }
	NestingGuard(const NestingGuard&) = delete;
	NestingGuard& operator=(const NestingGuard&) = delete;
};

static int
Larger(int a, int b)
{
	return a > b ? a : b;
}

bool
LegacyGroupLayer::AddLayer(LegacyLayer* layer)
{
	if (layer == nullptr || CountLayers() >= kMaxLayers)
		return false;
	fLayers.emplace_back(layer);
	return true;
}

// The result and known answer different questions: known says whether the word belongs here, the
// result whether its value could be read. With known false the result is true and nothing has been
// taken from the stream, so the caller can try the word elsewhere.
bool
LegacyGroupLayer::ReadCommonValue(QE_Stream& stream, const char* word, bool& known)
{
	known = true;
	if (std::strcmp(word, "expanded") == 0)
		return stream.ReadBool(fExpanded);
	if (std::strcmp(word, "layer") == 0) {
		int32_t type = 0;
		// A sub-layer of a top-level group is read at count 0 and the 255th level at 254; one
		// level deeper finds 255 and fails the reading.
		if (sNesting >= kMaxNesting || !stream.ReadInt(type))
			return false;
		// Must stay alive through layer->Read, which comes back here for nested layers.
		NestingGuard guard;
		std::unique_ptr<LegacyLayer> layer(LegacyLayer::Create(type));
		if (layer == nullptr || !layer->Read(stream) || !AddLayer(layer.get()))
			return false;	// the unique_ptr deletes the sub-layer
		layer.release();
		return true;
	}
	known = false;
	return true;
}

bool
LegacyGroupLayer::ReadMaskValue(QE_Stream& stream, const char* word, bool& known)
{
	struct NamedFlag {
		const char* name;
		bool LegacyGroupLayer::*flag;
	};
	// Each row pairs a keyword with the member it fills, so reading a further flag takes only
	// another row.
	static const NamedFlag kFlags[] = {
		{"mask", &LegacyGroupLayer::fMask},
		{"invisible_mask", &LegacyGroupLayer::fInvisibleMask},
		{"reversed_mask", &LegacyGroupLayer::fReversedMask},
		{"depth_sort", &LegacyGroupLayer::fDepthSort},
		{"distance_sort", &LegacyGroupLayer::fDistanceSort},
	};
	for (const NamedFlag& entry : kFlags) {
		if (std::strcmp(word, entry.name) == 0) {
			known = true;
			return stream.ReadBool(this->*entry.flag);
		}
	}
	known = false;
	return true;
}

bool
LegacyGroupLayer::ReadValue(QE_Stream& stream, const char* word)
{
	bool known = false;
	bool ok = ReadCommonValue(stream, word, known);
	if (!known)
		ok = ReadMaskValue(stream, word, known);
	return known ? ok : LegacyLayer::ReadValue(stream, word);
}

// Answers the group_mask value and, as a side effect, gives the first sub-layer its masking mode,
// so it must run before WriteSubLayers. A reversed, invisible mask gives mode 5 and answers 1; a
// plain one gives mode 2 and answers 2. Invisibility shows only in the mode, not in the answer.
int
LegacyGroupLayer::ConvertMask()
{
	if (!fMask)
		return 0;
	int mode = fReversedMask ? (fInvisibleMask ? kSubMaskInvisible : kSubMask)
		: (fInvisibleMask ? kAddMaskInvisible : kAddMask);
	if (!fLayers.empty())
		fLayers.front()->SetMaskingMode(mode);
	return fReversedMask ? 1 : 2;
}

void
LegacyGroupLayer::WriteSubLayers(QE_Stream& stream)
{
	for (std::unique_ptr<LegacyLayer>& layer : fLayers) {
		stream.WriteString("layer_type ");
		stream.WriteInt(layer->WrittenType());
		stream.WriteNewline();
		layer->Write(stream);
	}
}

int
LegacyGroupLayer::SubLayersDuration() const
{
	int duration = 0;
	for (const std::unique_ptr<LegacyLayer>& layer : fLayers)
		duration = Larger(duration, layer->Duration());
	return duration;
}

void
LegacyGroupLayer::Write(QE_Stream& stream)
{
	stream.WriteString("{");
	stream.WriteNewline();
	WriteValues(stream);
	WriteLegacyFlag(stream, "expanded", fExpanded);
	WriteLegacyInt(stream, "group_mask", ConvertMask());
	WriteLegacyFlag(stream, "depth_sort", fDepthSort);
	WriteLegacyFlag(stream, "distance_sort", fDistanceSort);
	WriteSubLayers(stream);
	stream.WriteString("}");
	stream.WriteNewline();
}

int
LegacyGroupLayer::Duration() const
{
	return Larger(LegacyLayer::Duration(), SubLayersDuration());
}

void
LegacyBoneLayer::BeginBody()
{
	LegacyGroupLayer::BeginBody();
	fSkeleton.Clear();
}

bool
LegacyBoneLayer::ReadValue(QE_Stream& stream, const char* word)
{
	if (std::strcmp(word, "cSkeleton") == 0) {
		stream.Reset();	// the block is read from its own first word
		return fSkeleton.Read(stream);
	}
	return LegacyGroupLayer::ReadValue(stream, word);
}

// Repeats the group's fields instead of calling its Write, because the skeleton has to go between
// them and the sub-layers. A field added to the group's Write must be added here too.
void
LegacyBoneLayer::Write(QE_Stream& stream)
{
	stream.WriteTab();
	stream.WriteString("{");
	stream.WriteNewline();
	WriteValues(stream);
	WriteLegacyFlag(stream, "expanded", fExpanded);
	WriteLegacyInt(stream, "group_mask", ConvertMask());
	WriteLegacyFlag(stream, "depth_sort", fDepthSort);
	WriteLegacyFlag(stream, "distance_sort", fDistanceSort);
	stream.WriteTab();
	stream.WriteString("skeleton ");
	stream.WriteNewline();
	fSkeleton.Write(stream, true);
	WriteSubLayers(stream);
	stream.WriteTab();
	stream.WriteString("}");
	stream.WriteNewline();
}

int
LegacyBoneLayer::Duration() const
{
	return Larger(LegacyGroupLayer::Duration(), fSkeleton.Duration());
}

void
LegacySwitchLayer::BeginBody()
{
	LegacyGroupLayer::BeginBody();
	fSwitchData.Set("");
}

bool
LegacySwitchLayer::ReadValue(QE_Stream& stream, const char* word)
{
	bool known = false;
	bool ok = ReadCommonValue(stream, word, known);
	if (known)
		return ok;
	if (std::strcmp(word, "switch") == 0) {
		QE_String text;
		if (!ReadLegacyQuoted(stream, kMaxPathChars, text))
			return false;
		fSwitchData = ResolveLegacyPath(stream, text);
		// With a path set, the keys load as soon as the word is met, so word order matters:
		// switch_keys further on replaces the loaded keys, while a switch word after switch_keys
		// first drops all of them but a leading key at frame 0. A file that cannot be opened does
		// not fail the document.
		LoadSwitchData();
		return true;
	}
	if (std::strcmp(word, "switch_interpolation") == 0)
		return stream.ReadBool(fInterpolation);
	if (std::strcmp(word, "switch_keys") == 0) {
		if (!fSwitchKeys.Read(stream))
			return false;
		// A leading pair of frame-0 keys keeps the later one.
		if (fSwitchKeys.CountKeys() >= 2 && fSwitchKeys.KeyFrame(0) == 0
			&& fSwitchKeys.KeyFrame(1) == 0)
			fSwitchKeys.DeleteKey(0);
		return true;
	}
	// The group's mask and sort keywords are not a switch layer's.
	return LegacyLayer::ReadValue(stream, word);
}

// A NUL byte, as a write cut short or zero-filled leaves them, ends the
// reading; the keys before it stay.
static void
ReportDamagedSwitchData(const QE_String& path, const QE_Stream& file)
{
	// LoadSwitchData calls this after a good reading too, which has to stay silent.
	if (file.ErrorMessage().IsEmpty())
		return;
	QE_String message("Switch data file ");
	message.Append(path).Append(": ").Append(file.ErrorMessage());
	ReportDamagedFile(message.CStr());
}

void
LegacySwitchLayer::LoadSwitchData()
{
	if (fSwitchData.IsEmpty())
		return;
	// Done before the file is opened, so when it cannot be opened the layer still has its frame-0
	// key, if there was one. A line for frame 0 in the file then replaces that key's value and
	// keeps its kind.
	fSwitchKeys.KeepFrameZeroKey();
	QE_FileStream file;
	if (file.Open(fSwitchData.CStr(), true) != QE_OK)
		return;
	char line[kSwitchLineSize];
	if (!file.ReadLine(kSwitchLineSize, line) || std::strcmp(line, kSwitchHeader) != 0) {
		ReportDamagedSwitchData(fSwitchData, file);
		return;
	}
	while (!file.AtEnd()) {
		// Remembered to end the loop when a pass does not move the stream, which would otherwise
		// repeat forever.
		int64_t before = file.Position();
		int32_t frame = 0;
		if (!file.ReadInt(frame)) {
			if (!file.SkipLine())
				break;
			continue;
		}
		// A last line without its line end adds nothing.
		if (file.ReadLine(kSwitchLineSize, line)) {
			// Only the ends are trimmed, so a line with 12 and then mouth open gives the name
			// "mouth open" at frame 12. A number without a name adds no key.
			QE_String name(line);
			name.TrimLeading();
			name.TrimTrailing();
			if (!name.IsEmpty())
				fSwitchKeys.SetValue(frame, name);
		}
		if (file.Position() == before)
			break;
	}
	ReportDamagedSwitchData(fSwitchData, file);
}

// Mask and sort values are left out, as ReadValue does not take them as group values either. The
// keys written include those loaded from the switch data file, next to its path.
void
LegacySwitchLayer::Write(QE_Stream& stream)
{
	stream.WriteTab();
	stream.WriteString("{");
	stream.WriteNewline();
	WriteValues(stream);
	WriteLegacyFlag(stream, "expanded", fExpanded);
	stream.WriteTab();
	stream.WriteString("switch_data ");
	stream.WriteQuoted(fSwitchData.CStr());
	stream.WriteNewline();
	WriteLegacyFlag(stream, "switch_interpolation", fInterpolation);
	WriteLegacyChannel(stream, "switch_keys", fSwitchKeys);
	WriteSubLayers(stream);
	stream.WriteTab();
	stream.WriteString("}");
	stream.WriteNewline();
}

// The sub-layers' keys count too, so that a switch's whole animation fits
// the written frame range.
int
LegacySwitchLayer::Duration() const
{
	return Larger(Larger(LegacyLayer::Duration(), fSwitchKeys.Duration()), SubLayersDuration());
}

// After the shared keywords, three tables are searched, one for each value type. The group's mask
// and sort keywords are in none of them and go on to LegacyLayer.
bool
LegacyParticleLayer::ReadValue(QE_Stream& stream, const char* word)
{
	bool known = false;
	bool ok = ReadCommonValue(stream, word, known);
	if (known)
		return ok;
	struct NamedInt {
		const char* name;
		int32_t LegacyParticleLayer::*value;
	};
	static const NamedInt kInts[] = {
		{"num_particles", &LegacyParticleLayer::fNumParticles},
		{"preview_particles", &LegacyParticleLayer::fPreviewParticles},
		{"particle_lifetime", &LegacyParticleLayer::fLifetime},
		{"seed", &LegacyParticleLayer::fSeed},
	};
	struct NamedFlag {
		const char* name;
		bool LegacyParticleLayer::*flag;
	};
	static const NamedFlag kFlags[] = {
		{"orient_particles", &LegacyParticleLayer::fOrientParticles},
		{"free_floating", &LegacyParticleLayer::fFreeFloating},
		{"evenly_spaced", &LegacyParticleLayer::fEvenlySpaced},
		{"random_start_time", &LegacyParticleLayer::fRandomStartTime},
		{"start_full", &LegacyParticleLayer::fStartFull},
	};
	struct NamedFloat {
		const char* name;
		float LegacyParticleLayer::*value;
	};
	static const NamedFloat kFloats[] = {
		{"source_w", &LegacyParticleLayer::fSourceWidth},
		{"source_h", &LegacyParticleLayer::fSourceHeight},
		{"source_d", &LegacyParticleLayer::fSourceDepth},
		{"start_dir", &LegacyParticleLayer::fStartDirection},
		{"start_spread", &LegacyParticleLayer::fStartSpread},
		{"velocity", &LegacyParticleLayer::fVelocity},
		{"velocity_spread", &LegacyParticleLayer::fVelocitySpread},
		{"accel_angle", &LegacyParticleLayer::fAccelAngle},
		{"accel_rate", &LegacyParticleLayer::fAccelRate},
	};
	for (const NamedInt& entry : kInts) {
		if (std::strcmp(word, entry.name) == 0)
			return stream.ReadInt(this->*entry.value);
	}
	for (const NamedFlag& entry : kFlags) {
		if (std::strcmp(word, entry.name) == 0)
			return stream.ReadBool(this->*entry.flag);
	}
	for (const NamedFloat& entry : kFloats) {
		if (std::strcmp(word, entry.name) == 0)
			return stream.ReadFloat(this->*entry.value);
	}
	if (std::strcmp(word, "particle_activation") == 0)
		return fActivation.Read(stream);
	return LegacyLayer::ReadValue(stream, word);
}

void
LegacyParticleLayer::EndBody()
{
	// Limited here and not in ReadValue, because the two words may come in either order: 80
	// preview particles of 50 become 50.
	if (fPreviewParticles > fNumParticles)
		fPreviewParticles = fNumParticles;
}

void
LegacyParticleLayer::Write(QE_Stream& stream)
{
	stream.WriteTab();
	stream.WriteString("{");
	stream.WriteNewline();
	WriteValues(stream);
	WriteLegacyFlag(stream, "expanded", fExpanded);
	WriteLegacyInt(stream, "num_particles", fNumParticles);
	WriteLegacyInt(stream, "preview_particles", fPreviewParticles);
	WriteLegacyInt(stream, "particle_lifetime", fLifetime);
	WriteLegacyInt(stream, "seed", fSeed);
	WriteLegacyFlag(stream, "orient_particles", fOrientParticles);
	WriteLegacyFlag(stream, "free_floating", fFreeFloating);
	WriteLegacyFlag(stream, "evenly_spaced", fEvenlySpaced);
	WriteLegacyFlag(stream, "random_start_time", fRandomStartTime);
	stream.WriteTab();
	// The old source_w, source_h and source_d words become one line of three values, in that
	// order.
	stream.WriteString("source_shape ");
	stream.WriteFloat(fSourceWidth);
	stream.WriteSpace();
	stream.WriteFloat(fSourceHeight);
	stream.WriteSpace();
	stream.WriteFloat(fSourceDepth);
	stream.WriteNewline();
	WriteLegacyFloat(stream, "start_dir", fStartDirection);
	WriteLegacyFloat(stream, "start_spread", fStartSpread);
	WriteLegacyFloat(stream, "velocity", fVelocity);
	WriteLegacyFloat(stream, "velocity_spread", fVelocitySpread);
	WriteLegacyFloat(stream, "accel_angle", fAccelAngle);
	WriteLegacyFloat(stream, "accel_rate", fAccelRate);
	WriteLegacyFlag(stream, "start_full", fStartFull);
	WriteLegacyChannel(stream, "particle_activation", fActivation);
	WriteSubLayers(stream);
	stream.WriteTab();
	stream.WriteString("}");
	stream.WriteNewline();
}

int
LegacyParticleLayer::Duration() const
{
	// Particle lifetime does not count: with the layer's own keys up to frame 10, activation up to
	// 40 and sub-layers up to 25, the answer is 40 whatever fLifetime holds.
	return Larger(Larger(LegacyLayer::Duration(), fActivation.Duration()), SubLayersDuration());
}
