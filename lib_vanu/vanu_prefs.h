// lib_vanu/vanu_prefs.h: VanuPrefs, the application preferences the document
// model reads. They start at the built-in defaults; the application fills them
// from the user settings at start-up and writes them back at exit. The document
// model only reads them.
#pragma once

#include "core/qe_color.h"

struct VanuPrefs {
	int fDefaultInterp = 1;		// INTERP_SMOOTH: the interpolation kind of new keys
	int fQualityFlags = 94;		// display quality flags (0x2 curves, 0x4 fills, 0x8 outlines...)
	bool fAutoNaming = false;	// name new shapes and bones by their 1-based position
	bool fGapFilling = false;	// gap filling of new vector layers
	bool fConstructionCurves = false;	// construction curves shown for new vector layers
	bool fAutoLockKeys = true;	// locking a bone for inverse kinematics also keys the lock
	bool fHideControlledBones = false;	// the "Hide Controlled Bones" view option
	rgb_color fColFill{255, 255, 255, 255};	// fill of new shapes without a default shape
	rgb_color fColLine{0, 0, 0, 255};			// outline of new shapes without a default shape
	rgb_color fColBack{240, 240, 240, 255};	// background of the editing views
	rgb_color fColObj{51, 102, 102, 255};		// editor colour of objects
	rgb_color fColSel{255, 0, 0, 255};			// editor colour of selected objects
	rgb_color fColInac{203, 152, 152, 255};	// editor colour of inactive objects
};

// The one record of the process; read on the thread that edits or renders.
VanuPrefs& VanuPreferences();
