// app/vanu_brushes.h: loading the brush images from the "brushes" folder
// beside the program into the brush list that styles look brushes up in.
#pragma once

class QE_Path;

// Loads one brush file into the brush list; true when it was kept.
typedef bool (*brush_loader)(const QE_Path& path);

// Offers every entry of the folder whose type by extension is an image to
// the loader, in the order the file system lists them; other files are not
// opened. Answers how many the loader kept.
int LoadBrushesFrom(const QE_Path& folder, brush_loader loader);

// The folder beside the program, through the document model's brush loader.
int LoadBrushes();
// Empties the brush list; brushes that styles linked stay valid (see
// FreeBrushList), so the list may be reloaded while documents are open.
void FreeBrushes();
