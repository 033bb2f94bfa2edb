// lib_vanu/regularfile.h: the check that paths taken from documents and model
// files pass before they are opened: only regular files are read, so a path
// naming a folder, a device or a pipe cannot block or flood a reader.
#pragma once

// True when the path names an existing regular file (links are followed).
bool IsRegularFile(const char* path);
