/*
 * Reads an old vector layer one key word at a time and writes it out as a braced record. A word
 * not handled here goes on to the base class, whose values also lead the written record. A "cMesh"
 * block is handed whole to the mesh member, whose keys count in the layer's duration.
 */
#include "legacy/legacymeshlayer.h"

#include <cstring>

#include "core/qe_stream.h"

bool
LegacyMeshLayer::ReadValue(QE_Stream& stream, const char* word)
{
	if (std::strcmp(word, "noisy_shapes") == 0)
		return stream.ReadBool(fNoisyShapes);
	if (std::strcmp(word, "noisy_lines") == 0)
		return stream.ReadBool(fNoisyLines);
	if (std::strcmp(word, "animated_noise") == 0)
		return stream.ReadBool(fAnimatedNoise);
	// One old key word carries both numbers, amplitude first; Write gives each its own word.
	if (std::strcmp(word, "noise_values") == 0)
		return stream.ReadFloat(fNoiseAmp) && stream.ReadFloat(fNoiseScale);
	if (std::strcmp(word, "extra_lines") == 0)
		return stream.ReadInt(fExtraLines);
	if (std::strcmp(word, "cMesh") == 0) {
		stream.Reset();	// the block is read from its own first word
		return fMesh.Read(stream);
	}
	return LegacyLayer::ReadValue(stream, word);
}

void
LegacyMeshLayer::Write(QE_Stream& stream)
{
	stream.WriteString("{");
	stream.WriteNewline();
	WriteValues(stream);
	WriteLegacyFlag(stream, "noisy_shapes", fNoisyShapes);
	WriteLegacyFlag(stream, "noisy_lines", fNoisyLines);
	WriteLegacyFlag(stream, "animated_noise", fAnimatedNoise);
	WriteLegacyFloat(stream, "noise_amp", fNoiseAmp);
	WriteLegacyFloat(stream, "noise_scale", fNoiseScale);
	WriteLegacyInt(stream, "extra_lines", fExtraLines);
	stream.WriteTab();
	stream.WriteString("mesh");
	stream.WriteNewline();
	fMesh.Write(stream, true);
	stream.WriteString("}");
	stream.WriteNewline();
}

int
LegacyMeshLayer::Duration() const
{
	int duration = LegacyLayer::Duration();
	int mesh = fMesh.Duration();
	return mesh > duration ? mesh : duration;
}
