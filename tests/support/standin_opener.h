// tests/support/standin_opener.h: StandInOpener puts a folder of its own in
// place of PATH for its lifetime, holding an "xdg-open" that notes its
// arguments and exits with a chosen status, or no "xdg-open" at all.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class StandInOpener {
public:
	enum { kMissing = -1 };

	// exitStatus kMissing leaves the folder without an opener.
	explicit StandInOpener(int exitStatus)
	{
		std::string pattern = std::string(VANU_TEST_TMP_DIR) + "/opener-XXXXXX";
		fFolder = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
		const char* path = getenv("PATH");
		fHadPath = path != nullptr;
		if (fHadPath)
			fPath = path;
		if (exitStatus != kMissing) {
			std::string opener = fFolder + "/xdg-open";
			std::ofstream script(opener);
			script << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << Log() << "'\nexit "
				<< exitStatus << "\n";
			script.close();
			chmod(opener.c_str(), 0755);
		}
		setenv("PATH", fFolder.c_str(), 1);
	}

	~StandInOpener()
	{
		if (fHadPath)
			setenv("PATH", fPath.c_str(), 1);
		else
			unsetenv("PATH");
		std::error_code ignored;
		if (!fFolder.empty())
			std::filesystem::remove_all(fFolder, ignored);
	}
	StandInOpener(const StandInOpener&) = delete;
	StandInOpener& operator=(const StandInOpener&) = delete;

	// The arguments the opener was started with, one a line.
	std::string Log() const { return fFolder + "/opened.txt"; }
	std::string Opened() const
	{
		std::ifstream in(Log());
		std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		return text;
	}

private:
	std::string fFolder;
	std::string fPath;
	bool fHadPath = false;
};
