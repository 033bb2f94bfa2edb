#include "core/movieformats.h"

#include <cstdio>

#include "core/aviwriter.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_seams.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "platform/host_file.h"
#include "platform/host_folders.h"

int
CountMovieFormats()
{
	return gQuickTimeAvailable ? 2 : 1;
}

QE_String
MovieFormatName(int format)
{
	switch (format) {
		case 0: return QE_String("AVI Movie");
		case 1: return QE_String("QuickTime Movie");
		default: return QE_String("Movie Format Error");
	}
}

QE_String
MovieFormatExtension(int format)
{
	switch (format) {
		case 0: return QE_String("avi");
		case 1: return QE_String("mov");
		default: return QE_String("");
	}
}

bool
ChooseMovieOptions(int format, int width, int height, void* parentWindow)
{
	switch (format) {
		case 0: return TestAviOptions(width, height, parentWindow);
		case 1: return ChooseQuickTimeOptions(width, height);
		default: return false;
	}
}

// The per-user "Pale Cinder" folder, created when missing, or the program's
// folder when there is no per-user folder; empty when neither is known.
static QE_Path
TemporaryFolder()
{
	char buffer[4096];
	if (HostUserConfigFolder(buffer, int(sizeof buffer))) {
		QE_Path folder(buffer);
		HostMakePrivateFolder(folder.CStr());
		folder.AddComponent("Pale Cinder");
		if (HostMakePrivateFolder(folder.CStr()))
			return folder;
	}
	return AppFolder();
}

bool
TestAviOptions(int width, int height, void* parentWindow)
{
	QE_PixelBuffer buffer;
	if (buffer.Allocate(width, height, 32) != QE_OK)
		return false;
	QE_Path folder = TemporaryFolder();
	if (folder.IsEmpty())
		return false;
	// A fresh name made with exclusive creation, so that no file or link
	// planted at a known name is written through.
	QE_Path path(folder);
	path.AddComponent("temp-XXXXXX.avi");
	char name[4096];
	if (path.Length() >= int(sizeof name))
		return false;
	snprintf(name, sizeof name, "%s", path.CStr());
	int fd = HostCreatePrivateFile(name, 4);
	if (fd < 0)
		return false;
	AviWriter writer;
	bool accepted = writer.Open(fd, 24, 24, buffer.Bitmap(), parentWindow, false) == 0;
	if (accepted)
		writer.Close();
	HostRemoveFile(name);
	HostCloseFile(fd);
	return accepted;
}
