// lib_vanu/m_brush.h: M_Brush, an outline brush loaded from an image file, with
// the mask images styles draw with, and the program's list of brushes.
#pragma once

#include "core/qe_pixelbuffer.h"
#include "core/qe_string.h"

class QE_PtrArray;

class M_Brush {
public:
	M_Brush() = default;
	M_Brush(const M_Brush&) = delete;
	M_Brush& operator=(const M_Brush&) = delete;

	// Takes the name and the default settings from the file name, loads the
	// image and builds the masks; false when the image does not load.
	bool Load(const char* path);

	QE_String fName;	// the file's leaf name, extension included
	bool fAlign = false;
	float fJitter = 6.2831855f;	// radians
	float fSpacing = 0.25f;		// fraction of the brush size
	QE_PixelBuffer fImage;		// as loaded
	QE_PixelBuffer fBrushMask;	// 32-bit: white, alpha 255 minus the image's red
	QE_PixelBuffer fBrushWork;	// 32-bit copy of the mask for the drawing code
};

// The brushes the application loaded (M_Brush*), owned by the list.
QE_PtrArray& BrushList();
// Empties the list, last brush first, without deleting the brushes: styles
// keep the images they linked (M_Style::ResolveBrush), so a reload of the
// list never pulls images from under a style or a render that draws with
// them. The brushes taken off are deleted when the program ends.
void FreeBrushList();
// The first brush of the list whose name equals name exactly, or null.
M_Brush* FindBrush(const char* name);
