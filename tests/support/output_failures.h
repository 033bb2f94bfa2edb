// tests/support/output_failures.h: the failures any output file of a render
// meets, made for a window's test: a full disk, another user's link in a
// shared folder, a folder that is not there and a name too long, each with the
// cause line the export, batch and render windows give it.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/qe_filereplacement.h"
#include "core/quicktime.h"
#include "tests/support/full_disk.h"
#include "tests/support/shared_folder_moves.h"

enum OutputFailureKind {
	OUTPUT_FULL_DISK,
	OUTPUT_PLANTED_LINK,
	OUTPUT_NO_FOLDER,
	OUTPUT_NAME_TOO_LONG
};

struct OutputFailure {
	const char* name;
	OutputFailureKind kind;
	const char* cause;	// the windows' cause line
};

inline void
PrintTo(const OutputFailure& failure, std::ostream* out)
{
	*out << failure.name;
}

inline const std::vector<OutputFailure>&
OutputFailures()
{
	static const std::vector<OutputFailure> sFailures = {
		{"FullDisk", OUTPUT_FULL_DISK,
			"The disk is full. Make room on it, or export to another disk."},
		{"PlantedLink", OUTPUT_PLANTED_LINK, "Permission denied."},
		{"NoFolder", OUTPUT_NO_FOLDER, "No such folder."},
		{"NameTooLong", OUTPUT_NAME_TOO_LONG, "The file name is too long."},
	};
	return sFailures;
}

// QuickTime movies are offered while it lives, as after the program's start.
class QuickTimeOffered {
public:
	QuickTimeOffered() : fWas(gQuickTimeAvailable) { InitQuickTime(); }
	~QuickTimeOffered() { gQuickTimeAvailable = fWas; }

private:
	bool fWas;
};

// Where an output meets one failure, under a root folder: the output's folder
// and the stem of its name (before any frame number and the extension). The
// file named target there (the one the failure is about) is, for a planted
// link, another user's link to a file of ours, which must keep its bytes; a
// full disk is the creation hook while the object lives, once armed.
class FailingOutput {
public:
	// stemLength: the stem's bytes where the name is to be too long.
	FailingOutput(const OutputFailure& failure, const std::string& root, size_t stemLength = 252)
		: fKind(failure.kind), fVictim(root + "/victim.bin")
	{
		fFolder = root + (fKind == OUTPUT_PLANTED_LINK ? "/shared" : fKind == OUTPUT_NO_FOLDER
			? "/none" : "/out");
		fStem = fKind == OUTPUT_NAME_TOO_LONG ? std::string(stemLength, 'n') : "x";
		if (fKind != OUTPUT_NO_FOLDER)
			std::filesystem::create_directories(fFolder);
	}

	~FailingOutput() { QE_FileReplacement::SetCreationHook(nullptr); }

	// False when the failure cannot be made here (a link given away needs
	// root). target: the file's name in Folder().
	bool Prepare(const std::string& target)
	{
		fTarget = target;
		if (fKind != OUTPUT_PLANTED_LINK)
			return true;
		std::ofstream(fVictim, std::ios::binary) << kVictimBytes;
		return geteuid() == 0 && PlantAnotherUsersLink(fFolder, target, fVictim);
	}

	void Arm() const
	{
		if (fKind == OUTPUT_FULL_DISK)
			QE_FileReplacement::SetCreationHook(FillTheDisk);
	}

	const std::string& Folder() const { return fFolder; }
	const std::string& Stem() const { return fStem; }
	std::string Target() const { return fFolder + "/" + fTarget; }

	// What the failure left: nothing in the output's folder but the names
	// there before (sorted) and a planted link, and the file the link leads
	// to as it was. (A full disk takes the temporary's descriptor away, so
	// its temporary stays.)
	bool LeftAsItWas(std::vector<std::string> before = {}) const
	{
		std::error_code error;
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(fFolder, error)) {
			std::string name = entry.path().filename().string();
			if (fKind != OUTPUT_FULL_DISK || name.find(".save-") == std::string::npos)
				names.push_back(name);
		}
		std::sort(names.begin(), names.end());
		if (fKind != OUTPUT_PLANTED_LINK)
			return names == before;
		before.push_back(fTarget);
		std::sort(before.begin(), before.end());
		std::ifstream in(fVictim, std::ios::binary);
		std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		return names == before && bytes == kVictimBytes;
	}

private:
	static constexpr const char* kVictimBytes = "root's own bytes";

	OutputFailureKind fKind;
	std::string fFolder;
	std::string fStem;
	std::string fVictim;
	std::string fTarget;
};
