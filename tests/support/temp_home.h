// tests/support/temp_home.h: TempHome gives one test a home folder of its
// own: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a new temporary
// folder, and the program file is placed in its "program" folder. Everything
// is put back and removed when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/host_folders.h"

// The environment belongs to the whole process, so the constructor saves the three variables
// before overwriting them and the destructor restores them; overlapping objects must be destroyed
// in reverse order.
class TempHome {
public:
	TempHome()
	{
		std::string pattern = std::string(VANU_TEST_TMP_DIR) + "/home-XXXXXX";
		// mkdtemp replaces the X's inside pattern itself, so pattern then holds the real path; an
		// empty root records that no folder was made.
		fRoot = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
		Save("HOME", fHome);
		Save("XDG_CONFIG_HOME", fConfig);
		Save("XDG_DATA_HOME", fData);
		setenv("HOME", fRoot.c_str(), 1);
		setenv("XDG_CONFIG_HOME", Config().c_str(), 1);
		setenv("XDG_DATA_HOME", Data().c_str(), 1);
		std::filesystem::create_directories(Program());
		HostSetProgramFile((Program() + "/vanu").c_str());
	}

	~TempHome()
	{
		HostSetProgramFile(nullptr);
		Restore("HOME", fHome);
		Restore("XDG_CONFIG_HOME", fConfig);
		Restore("XDG_DATA_HOME", fData);
		// Passing an error code makes remove_all report failure there instead of throwing out of
		// the destructor.
		std::error_code ignored;
		if (!fRoot.empty())
			std::filesystem::remove_all(fRoot, ignored);
	}

	const std::string& Root() const { return fRoot; }
	std::string Config() const { return fRoot + "/config"; }
	std::string Data() const { return fRoot + "/data"; }
	std::string Program() const { return fRoot + "/program"; }
	std::string UserFolder() const { return Config() + "/Pale Cinder/Vanu"; }

	static void WriteFile(const std::string& path, const std::string& text)
	{
		std::filesystem::create_directories(std::filesystem::path(path).parent_path());
		// The temporary stream closes at the end of this statement, so the text can be read back
		// at once.
		std::ofstream(path, std::ios::binary) << text;
	}

	static std::string ReadFile(const std::string& path)
	{
		std::ifstream file(path, std::ios::binary);
		// A file that cannot be opened reads as an empty string.
		return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	}

private:
	// fSet tells an unset variable from one set to "", which Restore must set again rather than
	// unset.
	struct Saved {
		bool fSet = false;
		std::string fValue;
	};

	static void Save(const char* name, Saved& saved)
	{
		const char* value = getenv(name);
		saved.fSet = value != nullptr;
		// Copied because a later setenv may invalidate the pointer getenv returned.
		saved.fValue = value != nullptr ? value : "";
	}

	static void Restore(const char* name, const Saved& saved)
	{
		if (saved.fSet)
			setenv(name, saved.fValue.c_str(), 1);
		else
			unsetenv(name);
	}

	std::string fRoot;
	Saved fHome;
	Saved fConfig;
	Saved fData;
};
