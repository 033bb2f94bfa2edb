// platform/host_folders.h: the folders the program lives in: its own program
// file, the per-user configuration and data folders of the freedesktop base
// directories, folder creation and the process's working folder. Paths use
// "/" and are written into caller buffers; every call is false when the
// answer does not fit. HostAbsoluteName alone answers in a string, since a
// document's path has no length limit.
#pragma once

#include <string>

// The absolute path of the running program file.
bool HostProgramFile(char* buffer, int size);

// Replaces the answer of HostProgramFile, so tests can place the program
// folder; nullptr restores the real program file. The text is copied.
void HostSetProgramFile(const char* path);

// $XDG_CONFIG_HOME, else $HOME/.config; false when neither gives an absolute
// path, meaning the system has no per-user application-data folder.
bool HostUserConfigFolder(char* buffer, int size);

// $XDG_DATA_HOME, else $HOME/.local/share; false as above.
bool HostUserDataFolder(char* buffer, int size);

// Creates one folder level; false when it cannot be created or exists already.
bool HostCreateFolder(const char* path);

// Creates the folder and any missing parents; true when it exists afterwards.
bool HostCreateFolders(const char* path);

// The absolute form of an existing file or folder with every link resolved;
// false for a path that names nothing.
bool HostAbsolutePath(const char* path, char* buffer, int size);
// The absolute form of a path of any length, whether it names anything or
// not: the path itself when absolute, else the working folder joined to it as
// written (without its leading "./"). No link is resolved: the path names
// what the user named, so that a file written there is written by the rules
// of its own path (a link planted in a shared folder stays one to refuse).
// False only for an empty path or when the working folder cannot be read.
bool HostAbsoluteName(const char* path, std::string& absolute);

bool HostWorkingFolder(char* buffer, int size);
bool HostSetWorkingFolder(const char* path);

// Creates the folder readable by the owner only when it is missing. True when
// the path is then a real folder (not a link to one) owned by this user.
bool HostMakePrivateFolder(const char* path);

// path ends in "XXXXXX" followed by suffixLength more characters; the X's
// are replaced so that the name is new, and the file is created empty with
// exclusive creation (never through an existing name or link), mode 0600.
// The answer is its descriptor, open for reading and writing (the caller
// closes it; the file is written through it, never reopened by its name), or
// -1 when no such file could be made.
int HostCreatePrivateFile(char* path, int suffixLength);

// Deletes the file; false when it could not.
bool HostRemoveFile(const char* path);
