// platform/host_folders.h: the per-user application-data folder and private
// files created in it.
#pragma once

#include <cstddef>

// $XDG_CONFIG_HOME, or $HOME/.config without it, copied into buffer. False
// when neither is set to an absolute path or the buffer is too small.
bool HostUserDataFolder(char* buffer, size_t size);

// Creates the folder readable by the owner only when it is missing. True when
// the path is then a real folder (not a link to one) owned by this user.
bool HostMakePrivateFolder(const char* path);

// path ends in "XXXXXX" followed by suffixLength more characters; the X's
// are replaced so that the name is new, and the file is created empty with
// exclusive creation (never through an existing name or link), mode 0600.
// False when no such file could be made.
bool HostCreatePrivateFile(char* path, int suffixLength);

// Deletes the file; false when it could not.
bool HostRemoveFile(const char* path);
