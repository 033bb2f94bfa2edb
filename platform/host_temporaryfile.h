// platform/host_temporaryfile.h: HostTemporaryFile, the new file that takes
// another file's place in one step once it is whole. It is made beside that
// file, and its folder is held open from then on: the temporary is renamed
// and removed within the folder it was made in, so that nothing is left of it
// there and nothing reaches another folder, whatever happens meanwhile to the
// folder's name.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

class HostTemporaryFile {
public:
	HostTemporaryFile() = default;
	~HostTemporaryFile();	// Remove, unless Replace moved it
	HostTemporaryFile(const HostTemporaryFile&) = delete;
	HostTemporaryFile& operator=(const HostTemporaryFile&) = delete;

	// Creates a new, empty file beside target under a name nobody can predict
	// (target's name, ".save-", the writer's place mark, "-", this process's
	// id, "-" and six random characters; a name too long for that is
	// shortened first, at a character boundary, so the temporary's name stays
	// within the system's limit), exclusively and never through a link.
	// Target is taken as it is: a link there is what the rename replaces.
	// Beside an existing file it takes that file's owner and group where this
	// process may give them, and its permission bits less the set-user and
	// set-group ones, which belong to the old content only; beside none, the
	// bits a new file gets. The first temporary made in a folder in a run
	// first removes the leftovers there: files of this process's user named
	// as temporaries are, made on this machine in this process's PID
	// namespace (the place mark says so) by a process that has ended (a save
	// that was killed). A writer elsewhere may still run, whatever its id
	// says here, so its temporaries are kept, as are names without a place
	// mark. False, with errno set, when nothing could be created: EISDIR when
	// target names a folder, a device or a pipe.
	bool Create(const char* target);

	bool IsCreated() const { return fFile >= 0; }
	// Open for reading and writing; owned (-1 when there is none).
	int Descriptor() const { return fFile; }
	// Where it was made: its folder as target spelled it, and its name there.
	const char* Path() const { return fPath.c_str(); }
	// Its size in bytes now, or -1 with errno set.
	int64_t Size() const;

	// Flushes the finished file to the disk and renames it onto target in the
	// folder it was made in, so that target is either the old file or the
	// whole new one, even after a crash; the descriptors are closed then.
	// False, with errno set and the temporary still there to be removed:
	// ESTALE when the folder's name no longer leads to that folder (it was
	// moved or replaced during the write), EEXIST when the temporary's name
	// no longer holds the file written (something else was put there).
	bool Replace();
	// Removes the temporary from the folder it was made in, while its name
	// there still holds the file written (never what was put in its place),
	// and closes its descriptors. Keeps errno.
	void Remove();

private:
	void Forget();
	bool NameHoldsFile() const;

	std::string fFolderPath;	// as target spelled it, "/" at its end; empty for "."
	std::string fName;			// the temporary's, in the folder
	std::string fTargetName;	// in the folder
	std::string fPath;			// fFolderPath and fName; empty when there is none
	int fFolder = -1;			// owned: the folder it was made in
	int fFile = -1;				// owned
};

// The writer's place in the names of its temporaries: twelve hexadecimal
// digits drawn from this machine's host name and this process's PID
// namespace, the same for every process of both and, but by chance, for no
// other writer. Only a temporary of this place is swept, since only here can
// its process id tell whether its writer has ended.
std::string HostTemporaryPlace();

// For tests: the owner that the sweep of leftovers takes the file of the
// name to have, given the one the system reports, so that another user's
// file can be stood for without root, as QE_FileReplacement's creation hook
// stands for a full disk. Null (the default) takes the system's.
typedef uid_t (*HostLeftoverOwnerHook)(const char* name, uid_t owner);
void HostSetLeftoverOwnerHook(HostLeftoverOwnerHook hook);

// How many folders this run has listed for leftover temporaries: each one at
// most once, at the first temporary made in it (a folder is known by its
// device, inode and birth, whatever path leads to it). For tests and
// benchmarks.
int64_t HostCountLeftoverSweeps();
