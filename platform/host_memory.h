// platform/host_memory.h: blocks for pixels, which large frames take in the
// host's large pages where it has them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A block of bytes, its contents undefined; null when it cannot be had. A block
// of a few megabytes or more is aligned and marked for large pages, so that
// touching it for the first time costs a few page faults instead of one for
// every 4 KiB (on a virtual machine each fault costs tens of microseconds).
uint8_t* HostAllocatePixels(size_t bytes);
// Releases a block of HostAllocatePixels; null is ignored.
void HostFreePixels(uint8_t* block);

// The same for blocks of many small objects, which gain as much from large
// pages: a large drawing is tens of megabytes of points.
uint8_t* HostAllocateBlock(size_t bytes);
void HostFreeBlock(uint8_t* block);

// Keeps freed heap in the process for reuse, up to more than a large
// document's model, instead of handing it back to the system at every free
// (blocks of up to 32 MiB included):
// freeing one document and reading the next (reopening, undo, render copies)
// then reuses the same pages instead of faulting fresh ones in.
void HostKeepFreedHeap();

// The bytes the system could give the process now without swapping: the
// kernel's estimate of available memory, or less where a memory control group
// allows less. Every group that holds the process counts, its own and each
// one above it (a limit is often set on a parent, a service's slice or a
// container's group), in the unified hierarchy and the older memory
// controller's, wherever the mount table puts them; a group's room is its
// limit less what it holds beyond its page cache, which the kernel reclaims
// before it runs out. 0 when it cannot be told, at least 1 otherwise.
uint64_t HostAvailableMemory();
// The same from the files under root, laid out as the system's own
// ("/proc/meminfo", "/proc/self/cgroup", "/proc/self/mountinfo" and the
// groups' folders below the mount points it names); "" reads the system's.
uint64_t HostAvailableMemoryUnder(const std::string& root);
// Where HostAvailableMemory reads, for tests; "" restores the system's own.
void HostSetMemoryRoot(const std::string& root);
