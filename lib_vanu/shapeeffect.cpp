/*
 * Gives effects a neutral base whose methods do nothing, and makes concrete ones through whichever
 * factory is installed.
 */
#include "lib_vanu/shapeeffect.h"

#include "lib_vanu/vanu_seams.h"

int
ShapeEffect::EffectType() const
{
	return 0;
}

bool
ShapeEffect::Read(QE_Stream&)
{
	// Succeeds without consuming anything, so the stream stays where it was.
	return true;
}

void
ShapeEffect::Write(QE_Stream&)
{
}

void
ShapeEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*, float)
{
}

void
ShapeEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}

int
ShapeEffect::Duration()
{
	return 0;
}

ShapeEffect*
CreateShapeEffect(int type)
{
	// Looked up on each call, so a newly installed or removed factory counts at once; the type is
	// passed on unchecked.
	ShapeEffectFactory* factory = GetShapeEffectFactory();
	return factory != nullptr ? factory->Create(type) : nullptr;
}

ShapeEffect*
CreateShadedEffect(float lightAngle, float offset, float blur, rgb_color shadow)
{
	ShapeEffectFactory* factory = GetShapeEffectFactory();
	return factory != nullptr ? factory->CreateShaded(lightAngle, offset, blur, shadow) : nullptr;
}

ShapeEffect*
CreateSoftEdgeEffect(float radius)
{
	ShapeEffectFactory* factory = GetShapeEffectFactory();
	return factory != nullptr ? factory->CreateSoftEdge(radius) : nullptr;
}
