// app/swffile.h: saving a finished SWF movie into the replacement of its
// file, shared by the export window and the command-line renderer.
#pragma once

#include "platform/swf/swf.h"

class QE_FileReplacement;

// Deflating level of every SWF file the program saves.
extern const int kSwfCompression;

// Writes the movie through file's temporary and puts it in the file's place:
// QE_OK, QE_WRITE_FAILED or QE_DISK_FULL, the cause kept in file.
int SaveSwfFile(SWFMovie movie, QE_FileReplacement& file);
