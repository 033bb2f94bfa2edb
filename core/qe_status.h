// core/qe_status.h: the status codes that library calls return. Callers and
// scripts compare the numbers, so they never change.
#pragma once

enum {
	QE_OK = 0,
	QE_NO_MEMORY = -1,			// out of memory, or failure to set up
	QE_NO_CODEC_FORMAT = -2,	// a movie codec refused every frame format
	QE_BAD_ARGUMENT = -3,		// bad argument or empty area
	QE_NO_PIXELS = -4,
	QE_READ_FAILED = -5,		// read failure, invalid palette, system object not created
	QE_OPEN_FAILED = -6,
	QE_WRITE_FAILED = -7,
	QE_UNKNOWN_TYPE = -8,		// unrecognised type or format number
	QE_DISK_FULL = -9			// the file took fewer bytes than were written to it
};
