// app/vanu_icons.h: the program icon and the document icon, drawn as SVG
// for the desktop's icon theme.
#pragma once

extern const char* const kProgramIconSvg;
extern const char* const kDocumentIconSvg;
