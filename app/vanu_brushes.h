// app/vanu_brushes.h: loading the brush images from the "brushes" folder
// beside the program into the brush list that styles look brushes up in.
#pragma once

#include <vector>

#include "core/qe_string.h"

class QE_Path;

// The names of the folder's entries sorted by their bytes (upper case
// first), so that every run sees the same order whatever the file system
// keeps. Empty for a folder that cannot be listed.
std::vector<QE_String> FolderEntriesByName(const QE_Path& folder);

// Loads one brush file into the brush list; true when it was kept.
typedef bool (*brush_loader)(const QE_Path& path);

// Offers every entry of the folder whose type by extension is an image to
// the loader, in name order (FolderEntriesByName); other files are not
// opened. Answers how many the loader kept.
int LoadBrushesFrom(const QE_Path& folder, brush_loader loader);

// The folder beside the program, through the document model's brush loader.
int LoadBrushes();
// Empties the brush list; brushes that styles linked stay valid (see
// FreeBrushList), so the list may be reloaded while documents are open.
void FreeBrushes();
