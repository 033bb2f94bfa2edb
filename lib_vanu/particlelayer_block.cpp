// lib_vanu/particlelayer_block.cpp: the particle layer's section of the layer
// block. Counts and lifetimes are held to their bounds as they are read, and
// the particles are simulated afresh once the block is complete. Read errors
// name this reader as "particlelayer" with the number of the step.
#include "lib_vanu/particlelayer.h"

#include <cstring>

#include "core/qe_stream.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_writer.h"

static const char* const kSourceFile = "particlelayer";

// Steps of the reader that the read-error message names.
enum {
	kStepFlag = 1,
	kStepInteger = 2,
	kStepFloat = 3,
	kStepSourceShape = 4,
	kStepActivation = 5
};

namespace {

struct FlagKeyword {
	const char* fKeyword;
	bool ParticleLayer::*fMember;
};

struct FloatKeyword {
	const char* fKeyword;
	float ParticleLayer::*fMember;
};

// In write order: the four flags after the seed, then start_full at the end.
const FlagKeyword kFlags[] = {
	{"orient_particles", &ParticleLayer::fOrient},
	{"free_floating", &ParticleLayer::fFreeFloating},
	{"evenly_spaced", &ParticleLayer::fEvenlySpaced},
	{"random_start_time", &ParticleLayer::fRandomStartTime},
	{"start_full", &ParticleLayer::fStartFull},
};

const FloatKeyword kFloats[] = {
	{"start_dir", &ParticleLayer::fStartDir},
	{"start_spread", &ParticleLayer::fStartSpread},
	{"velocity", &ParticleLayer::fVelocity},
	{"velocity_spread", &ParticleLayer::fVelocitySpread},
	{"damping", &ParticleLayer::fDamping},
	{"accel_angle", &ParticleLayer::fAccelAngle},
	{"accel_rate", &ParticleLayer::fAccelRate},
};

// The group's keywords that a particle block takes; group_mask, depth_sort
// and distance_sort are not among them.
const char* const kOtherKeywords[] = {
	"expanded", "num_particles", "preview_particles", "particle_lifetime", "seed",
	"source_shape", "particle_activation", "layer_type",
};

}	// namespace

bool
ParticleLayer::IsOwnKeyword(const char* keyword) const
{
	for (const FlagKeyword& flag : kFlags) {
		if (std::strcmp(flag.fKeyword, keyword) == 0)
			return true;
	}
	for (const FloatKeyword& number : kFloats) {
		if (std::strcmp(number.fKeyword, keyword) == 0)
			return true;
	}
	for (const char* other : kOtherKeywords) {
		if (std::strcmp(other, keyword) == 0)
			return true;
	}
	return false;
}

bool
ParticleLayer::ReadOwnValue(QE_Stream& stream, const char* keyword)
{
	for (const FlagKeyword& flag : kFlags) {
		if (std::strcmp(flag.fKeyword, keyword) == 0)
			return stream.ReadBool(this->*flag.fMember)
				|| FailReadStep(stream, kSourceFile, kStepFlag);
	}
	for (const FloatKeyword& number : kFloats) {
		if (std::strcmp(number.fKeyword, keyword) == 0)
			return stream.ReadFloat(this->*number.fMember)
				|| FailReadStep(stream, kSourceFile, kStepFloat);
	}
	if (std::strcmp(keyword, "expanded") == 0)
		return stream.ReadBool(fExpanded) || FailReadStep(stream, kSourceFile, kStepFlag);
	if (std::strcmp(keyword, "source_shape") == 0) {
		return stream.ReadVector3(fSourceDimensions)
			|| FailReadStep(stream, kSourceFile, kStepSourceShape);
	}
	if (std::strcmp(keyword, "particle_activation") == 0)
		return fActivation.Read(stream) || FailReadStep(stream, kSourceFile, kStepActivation);
	if (std::strcmp(keyword, "layer_type") == 0)
		return ReadSubLayer(stream, kSourceFile);

	int32_t value = 0;
	if (!stream.ReadInt(value))
		return FailReadStep(stream, kSourceFile, kStepInteger);
	if (std::strcmp(keyword, "num_particles") == 0) {
		// The records are allocated once the block is complete, for a count
		// held to 0..kMaxParticles; the preview is held to it there too.
		fNumParticles = value < 0 ? 0 : (value > kMaxParticles ? kMaxParticles : value);
	} else if (std::strcmp(keyword, "preview_particles") == 0) {
		fPreviewParticles = value < 0 ? 0 : (value > kMaxParticles ? kMaxParticles : value);
	} else if (std::strcmp(keyword, "particle_lifetime") == 0) {
		SetLifetime(value);
	} else {
		fSeed = value;	// "seed"
	}
	return true;
}

bool
ParticleLayer::Read(QE_Stream& stream)
{
	fReading = true;
	ClearActions();
	DeleteSubLayers();
	ForgetSubLayers();	// a block that fails below leaves no particle pointing at them
	bool ok = VanuLayer::Read(stream);
	FullDepthSort(nullptr);	// the sub-layers joined unsorted
	fReading = false;
	if (!ok)
		return false;
	FinalizeSettings();
	return true;
}

void
ParticleLayer::WriteOwnValues(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("### particle layer values");
	stream.WriteNewline();
	WriteFlag(stream, "expanded", fExpanded);
	WriteInteger(stream, "num_particles", fNumParticles);
	WriteInteger(stream, "preview_particles", fPreviewParticles);
	WriteInteger(stream, "particle_lifetime", fLifetime);
	WriteInteger(stream, "seed", fSeed);
	for (int i = 0; i < 4; i++)
		WriteFlag(stream, kFlags[i].fKeyword, this->*kFlags[i].fMember);
	WriteKeyword(stream, "source_shape");
	stream.WriteVector3(fSourceDimensions);
	stream.WriteNewline();
	for (const FloatKeyword& number : kFloats)
		WriteNumber(stream, number.fKeyword, this->*number.fMember);
	WriteFlag(stream, "start_full", fStartFull);
	stream.WriteIndent();
	stream.WriteString("particle_activation");
	stream.WriteNewline();
	fActivation.Write(stream, true);
	WriteSubLayers(stream);
}
