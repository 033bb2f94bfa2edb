// core/movieformats.h: the movie formats offered by the export dialogs and the
// command-line renderer (0 AVI, 1 QuickTime when available), and the
// compression options chosen ahead of rendering.
#pragma once

#include "core/qe_string.h"

int CountMovieFormats();					// 2 with QuickTime, else 1
QE_String MovieFormatName(int format);		// "AVI Movie", "QuickTime Movie"
QE_String MovieFormatExtension(int format);	// "avi", "mov"; "" for others

// 0 runs TestAviOptions, 1 ChooseQuickTimeOptions for frames of that size;
// other formats give false.
// parentWindow: not owned.
bool ChooseMovieOptions(int format, int width, int height, void* parentWindow);

// Runs the AVI compression dialog by opening a writer on a temporary AVI file
// of that frame size, which is deleted afterwards; the choice stays remembered
// for the next AviWriter::Open that skips the dialog. False when cancelled or
// when no writer could be opened.
bool TestAviOptions(int width, int height, void* parentWindow);
