#include "platform/host_association.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/host_file.h"
#include "platform/host_folders.h"

extern char** environ;

// Inside a quoted Exec argument these four keep their meaning only when
// escaped with a backslash.
static bool
NeedsExecEscape(char c)
{
	return c == '"' || c == '`' || c == '$' || c == '\\';
}

// The quoted argument, then the string-value escapes of the desktop file
// itself (a backslash doubles again, line breaks become \n) and "%%" for a
// literal percent sign, which would otherwise start a field code.
static std::string
QuoteExecArgument(const char* argument)
{
	std::string quoted = "\"";
	for (const char* c = argument; *c != '\0'; c++) {
		if (NeedsExecEscape(*c))
			quoted += '\\';
		quoted += *c;
	}
	quoted += '"';

	std::string value;
	for (char c : quoted) {
		if (c == '\\')
			value += "\\\\";
		else if (c == '\n')
			value += "\\n";
		else if (c == '\r')
			value += "\\r";
		else if (c == '%')
			value += "%%";
		else
			value += c;
	}
	return value;
}

// A desktop-file string value on one line.
static std::string
DesktopValue(const char* text)
{
	std::string value;
	for (const char* c = text; *c != '\0'; c++) {
		if (*c == '\\')
			value += "\\\\";
		else if (*c == '\n')
			value += "\\n";
		else
			value += *c;
	}
	return value;
}

static std::string
XmlText(const char* text)
{
	std::string escaped;
	for (const char* c = text; *c != '\0'; c++) {
		switch (*c) {
			case '&': escaped += "&amp;"; break;
			case '<': escaped += "&lt;"; break;
			case '>': escaped += "&gt;"; break;
			case '"': escaped += "&quot;"; break;
			default: escaped += *c; break;
		}
	}
	return escaped;
}

static bool
ReadWholeFile(const std::string& path, std::string& contents)
{
	FILE* file = fopen(path.c_str(), "rb");
	if (file == nullptr)
		return false;
	char chunk[4096];
	size_t count;
	contents.clear();
	while ((count = fread(chunk, 1, sizeof(chunk), file)) > 0)
		contents.append(chunk, count);
	bool ok = ferror(file) == 0;
	fclose(file);
	return ok;
}

// Through a temporary file and a rename, and not at all when the file holds
// the text already, so the desktop's caches are not refreshed needlessly.
static bool
WriteIfChanged(const std::string& folder, const std::string& name, const std::string& text)
{
	if (!HostCreateFolders(folder.c_str()))
		return false;
	std::string path = folder + "/" + name;
	std::string existing;
	if (ReadWholeFile(path, existing) && existing == text)
		return true;

	return HostReplaceFileWith(path.c_str(), text.data(), text.size());
}

static std::string
MimePackage(const host_file_type& type, const std::string& iconName)
{
	std::string mime = XmlText(type.mimeType);
	return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
		"<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
		"\t<mime-type type=\"" + mime + "\">\n"
		"\t\t<comment>" + XmlText(type.comment) + "</comment>\n"
		"\t\t<icon name=\"" + XmlText(iconName.c_str()) + "\"/>\n"
		"\t\t<glob pattern=\"*." + XmlText(type.extension) + "\"/>\n"
		"\t\t<magic priority=\"50\">\n"
		"\t\t\t<match type=\"string\" value=\"" + mime + "\" offset=\"0\"/>\n"
		"\t\t</magic>\n"
		"\t</mime-type>\n"
		"</mime-info>\n";
}

bool
HostDesktopExecLine(const char* programFile, char* buffer, int size)
{
	if (programFile == nullptr || buffer == nullptr || size <= 0)
		return false;
	std::string line = QuoteExecArgument(programFile) + " %f";
	if (line.size() >= size_t(size))
		return false;
	memcpy(buffer, line.c_str(), line.size() + 1);
	return true;
}

static std::string
DesktopEntry(const host_file_type& type)
{
	return "[Desktop Entry]\n"
		"Type=Application\n"
		"Name=" + DesktopValue(type.appName) + "\n"
		"Exec=" + QuoteExecArgument(type.programFile) + " %f\n"
		"Icon=" + DesktopValue(type.appId) + "\n"
		"MimeType=" + DesktopValue(type.mimeType) + ";\n"
		"Terminal=false\n"
		"Categories=Graphics;2DGraphics;VectorGraphics;\n";
}

int
HostWriteFileAssociation(const char* dataFolder, const host_file_type& type)
{
	if (dataFolder == nullptr || dataFolder[0] == '\0')
		return 4;
	std::string base(dataFolder);
	std::string iconName(type.mimeType);
	for (char& c : iconName) {
		if (c == '/')
			c = '-';
	}
	std::string appId(type.appId);
	std::string icons = base + "/icons/hicolor/scalable";

	int failures = 0;
	if (!WriteIfChanged(base + "/mime/packages", appId + ".xml", MimePackage(type, iconName)))
		failures++;
	if (!WriteIfChanged(base + "/applications", appId + ".desktop", DesktopEntry(type)))
		failures++;
	if (!WriteIfChanged(icons + "/apps", appId + ".svg", type.appIconSvg))
		failures++;
	if (!WriteIfChanged(icons + "/mimetypes", iconName + ".svg", type.docIconSvg))
		failures++;
	return failures;
}

// True when source exists and output is missing or was written before it.
static bool
IsBehind(const std::string& output, const std::string& source)
{
	struct stat sourceInfo;
	if (stat(source.c_str(), &sourceInfo) != 0)
		return false;
	struct stat outputInfo;
	if (stat(output.c_str(), &outputInfo) != 0)
		return true;
	const timespec& made = outputInfo.st_mtim;
	const timespec& changed = sourceInfo.st_mtim;
	return made.tv_sec < changed.tv_sec
		|| (made.tv_sec == changed.tv_sec && made.tv_nsec < changed.tv_nsec);
}

// Starts the tool (looked up on PATH) on the folder with its output and
// errors discarded, and waits for it; true when it ended with status 0.
static bool
RunQuietly(const char* tool, const std::string& folder)
{
	posix_spawn_file_actions_t actions;
	if (posix_spawn_file_actions_init(&actions) != 0)
		return false;
	bool ok = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0)
			== 0
		&& posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0;
	pid_t child = 0;
	std::string program(tool);
	std::string argument(folder);
	char* arguments[] = {&program[0], &argument[0], nullptr};
	ok = ok && posix_spawnp(&child, tool, &actions, nullptr, arguments, environ) == 0;
	posix_spawn_file_actions_destroy(&actions);
	if (!ok)
		return false;	// not installed, most likely
	int status = 0;
	pid_t done;
	do {
		done = waitpid(child, &status, 0);
	} while (done < 0 && errno == EINTR);
	return done == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int
HostUpdateAssociationDatabases(const char* dataFolder, const char* appId)
{
	if (dataFolder == nullptr || dataFolder[0] == '\0' || appId == nullptr)
		return 0;
	std::string base(dataFolder);
	std::string mime = base + "/mime";
	std::string applications = base + "/applications";
	int updated = 0;
	if (IsBehind(mime + "/globs2", mime + "/packages/" + appId + ".xml")
			&& RunQuietly("update-mime-database", mime))
		updated++;
	if (IsBehind(applications + "/mimeinfo.cache", applications + "/" + appId + ".desktop")
			&& RunQuietly("update-desktop-database", applications))
		updated++;
	return updated;
}
