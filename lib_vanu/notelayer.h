// lib_vanu/notelayer.h: NoteLayer, a text note shown in the editor only. For
// now it has the base channel rows and transform of VanuLayer; its own data
// and rows come with its kind.
#pragma once

#include "lib_vanu/vanulayer.h"

class NoteLayer : public VanuLayer {
public:
	NoteLayer() = default;
	~NoteLayer() override = default;

	int LayerType() const override { return LT_NOTE; }
};
