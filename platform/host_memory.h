// platform/host_memory.h: blocks for pixels, which large frames take in the
// host's large pages where it has them.
#pragma once

#include <cstddef>
#include <cstdint>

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
// kernel's estimate of available memory, or what the process's memory control
// group still allows when that is less. 0 when it cannot be told.
uint64_t HostAvailableMemory();
