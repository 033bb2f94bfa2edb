// lib_vanu/shapeeffect.h: ShapeEffect, the base of the raster post-processes a
// style applies to a shape's fill or outline, and the calls that make them.
// The concrete effects live in the rendering library, reached through the
// factory seam of vanu_seams.h.
#pragma once

#include "core/qe_color.h"

class QE_Rect;
class QE_Stream;
class QE_Wnd;
class VanuDoc;
struct QE_BitmapInfo;

enum {
	SHAPE_EFFECT_SHADED = 0,
	SHAPE_EFFECT_SPLOTCHY = 1,
	SHAPE_EFFECT_SOFT_EDGE = 2,
	SHAPE_EFFECT_SPOTS = 3,
	SHAPE_EFFECT_HALO = 4,
	SHAPE_EFFECT_GRADIENT = 5,
	SHAPE_EFFECT_TEXTURE = 6,
	SHAPE_EFFECT_SKETCHY = 7,
	SHAPE_EFFECT_ANGLED_PEN = 8
};

// Lengths are stored as fractions of the document height, angles in radians.
class ShapeEffect {
public:
	ShapeEffect() = default;
	ShapeEffect(const ShapeEffect&) = delete;
	ShapeEffect& operator=(const ShapeEffect&) = delete;
	virtual ~ShapeEffect() = default;

	virtual int EffectType() const;
	virtual bool Read(QE_Stream& stream);	// false as soon as a token fails
	virtual void Write(QE_Stream& stream);	// the record on the current line
	// Transforms dst (a 32-bit raster of the shape alone) in place; work is a
	// scratch raster of the same size; bounds are inclusive pixel coordinates.
	virtual void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds,
		const QE_BitmapInfo* work, VanuDoc* document, float scale);
	// Runs the effect's settings dialog; lineWidth 0 means a fill effect.
	virtual void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document);
	virtual int Duration();	// last keyed frame of the effect's animated values
};

// A new effect of type 0..8 with its defaults, owned by the caller; null for
// other types or while no factory is installed.
ShapeEffect* CreateShapeEffect(int type);
// A Shaded effect (shadow-only off) and a Soft Edge effect with the given
// values, owned by the caller; null while no factory is installed.
ShapeEffect* CreateShadedEffect(float lightAngle, float offset, float blur, rgb_color shadow);
ShapeEffect* CreateSoftEdgeEffect(float radius);
