// lib_vanu/layernames.h: the names the editor gives new layers: the name of a
// copy, and a default name that no layer of the document has yet.
#pragma once

#include "core/qe_string.h"

class VanuDoc;

// The name of a copy: a last word that is a whole int counts on by one;
// otherwise " 2" is appended ("Layer 3b" keeps its "b").
QE_String NextLayerName(const char* name);

// The name itself when no layer of the document (sub-layers included) has it,
// else the first of its following names (NextLayerName) that none has.
QE_String UnusedLayerName(const VanuDoc& doc, const char* name);
