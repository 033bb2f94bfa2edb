// lib_vanu/m_style.h: M_Style, how a shape is painted: fill colour, line width
// and line colour (each with a flag saying whether this style supplies it), an
// optional outline brush known by its file name, and up to three shape effects.
#pragma once

#include "core/qe_string.h"
#include "lib_vanu/animcolor.h"

class QE_PixelBuffer;
class QE_Stream;
class ShapeEffect;

class M_Style {
public:
	static constexpr int kEffectSlots = 3;	// two fill effects, then the line effect

	explicit M_Style(int frame);	// colour channels set to the frame
	~M_Style();						// deletes the effects
	M_Style(const M_Style&) = delete;
	M_Style& operator=(const M_Style&) = delete;

	void SetWhen(int frame);
	void ResolveBrush();	// links the brush images once the name is found
	void SetSoftEdge(float radius);	// into slot 1, else slot 2, else nothing
	void SetShading(float angle, float offset, float blur, rgb_color colour);	// likewise

	ShapeEffect* GetEffect(int slot) const;	// slot 0..2; still owned here
	void SetEffect(int slot, ShapeEffect* effect);	// takes ownership; deletes the old one

	bool Read(QE_Stream& stream);
	void Write(QE_Stream& stream);

	// The name is not the first field: a script's handle to it must not share
	// the style's own address, or the one would take the other's place.
	bool fDefineFillCol = true;
	QE_String fName;
	AnimColor fFillCol;
	bool fDefineLineWidth = true;
	float fLineWidth = 1.0f / 240.0f;	// document units
	bool fDefineLineCol = true;
	AnimColor fLineCol;
	QE_String fBrushName;	// file name of the brush; empty for none
	// The linked brush's images; not owned. A brush lives until the program
	// ends, even once taken off the brush list (FreeBrushList).
	QE_PixelBuffer* fBrushMask = nullptr;	// the brush's mask image
	QE_PixelBuffer* fBrushWork = nullptr;	// the brush's work image
	bool fBrushAlign = false;
	float fBrushJitter = 6.2831855f;	// radians
	float fBrushSpacing = 0.25f;		// fraction of the brush size
	bool fBrushMinimizeRandomness = true;

private:
	void PutInFreeFillSlot(ShapeEffect* effect);	// takes ownership

	ShapeEffect* fEffects[kEffectSlots] = {};	// owned, or null for an empty slot
};
