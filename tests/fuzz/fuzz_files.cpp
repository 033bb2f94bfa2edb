/*
 * Puts fuzz input on disk for readers that take a path: the first write makes the process's
 * folder, and a later write under the same name replaces the file.
 */
#include "tests/fuzz/fuzz_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

static std::string sFolder;

static void
RemoveFolder()
{
	std::error_code ignored;
	std::filesystem::remove_all(sFolder, ignored);
}

static std::string
MakeFolder()
{
	const char* tmp = getenv("TMPDIR");
	std::string folder = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp")
		+ "/vanu-fuzz-" + std::to_string(getpid());
	if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
		abort();
	// RemoveFolder needs this copy: the static in FuzzFolder is finished after the atexit call, so
	// it is destroyed before RemoveFolder runs.
	sFolder = folder;
	atexit(RemoveFolder);	// a run that ends normally leaves nothing behind
	return folder;
}

const std::string&
FuzzFolder()
{
	static const std::string folder = MakeFolder();
	return folder;
}

std::string
FuzzWriteFile(const char* name, const uint8_t* data, size_t size)
{
	std::string path = FuzzFolder() + "/" + name;
	FILE* file = fopen(path.c_str(), "wb");
	if (file == nullptr)
		abort();
	if (size > 0 && fwrite(data, 1, size, file) != size)
		abort();
	// Buffered bytes may fail to reach the disk only here.
	if (fclose(file) != 0)
		abort();
	return path;
}

std::string
FuzzWriteFile(const char* name, const std::string& text)
{
	return FuzzWriteFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
