// tests/support/memory_groups.h: MemoryGroupTree, a folder laid out as the
// system lays out what it tells about memory: "/proc/meminfo",
// "/proc/self/cgroup" and "/proc/self/mountinfo", and the control groups'
// folders below the mount points. HostAvailableMemoryUnder reads it; a
// MemoryRootScope makes HostAvailableMemory read it for its scope.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/host_memory.h"

class MemoryGroupTree {
public:
	MemoryGroupTree()
	{
		std::string pattern = std::string(VANU_TEST_TMP_DIR) + "/memory-groups-XXXXXX";
		fRoot = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
	}
	~MemoryGroupTree()
	{
		std::error_code ignored;
		if (!fRoot.empty())
			std::filesystem::remove_all(fRoot, ignored);
	}
	MemoryGroupTree(const MemoryGroupTree&) = delete;
	MemoryGroupTree& operator=(const MemoryGroupTree&) = delete;

	const std::string& Root() const { return fRoot; }

	// A file at path (from the tree's root, "/proc/meminfo") with the text.
	void Write(const std::string& path, const std::string& text) const
	{
		std::filesystem::path file = fRoot + path;
		std::filesystem::create_directories(file.parent_path());
		std::ofstream(file) << text;
	}

	// "/proc/meminfo" with MemAvailable in bytes (the kernel counts kB).
	void WriteMemAvailable(uint64_t bytes) const
	{
		Write("/proc/meminfo", "MemTotal:       65536000 kB\nMemFree:         1024000 kB\n"
			"MemAvailable:   " + std::to_string(bytes / 1024) + " kB\n");
	}

private:
	std::string fRoot;
};

class MemoryRootScope {
public:
	explicit MemoryRootScope(const std::string& root) { HostSetMemoryRoot(root); }
	~MemoryRootScope() { HostSetMemoryRoot(""); }
	MemoryRootScope(const MemoryRootScope&) = delete;
	MemoryRootScope& operator=(const MemoryRootScope&) = delete;
};
