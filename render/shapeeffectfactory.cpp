#include "render/shapeeffectfactory.h"

#include <new>

#include "lib_vanu/vanu_seams.h"
#include "render/angledpeneffect.h"
#include "render/gradienteffect.h"
#include "render/haloeffect.h"
#include "render/shadedeffect.h"
#include "render/sketchyeffect.h"
#include "render/softedgeeffect.h"
#include "render/splotchyeffect.h"
#include "render/spotseffect.h"
#include "render/textureeffect.h"

namespace {

class RenderEffectFactory : public ShapeEffectFactory {
public:
	ShapeEffect* Create(int type) override
	{
		if (type < 0 || type > SHAPE_EFFECT_ANGLED_PEN)
			return nullptr;
		return CreateShapeEffectFromCommand(type + EFFECT_COMMAND_FIRST);
	}

	ShapeEffect* CreateShaded(float lightAngle, float offset, float blur,
		const rgb_color& shadow) override
	{
		return new (std::nothrow) ShadedEffect(lightAngle, offset, blur, shadow);
	}

	ShapeEffect* CreateSoftEdge(float radius) override
	{
		return new (std::nothrow) SoftEdgeEffect(radius);
	}
};

}	// namespace

ShapeEffect*
CreateShapeEffectFromCommand(int command)
{
	if (command < EFFECT_COMMAND_FIRST || command > EFFECT_COMMAND_FIRST + SHAPE_EFFECT_ANGLED_PEN)
		return nullptr;
	switch (command - EFFECT_COMMAND_FIRST) {
		case SHAPE_EFFECT_SHADED:
			return new (std::nothrow) ShadedEffect;
		case SHAPE_EFFECT_SPLOTCHY:
			return new (std::nothrow) SplotchyEffect;
		case SHAPE_EFFECT_SOFT_EDGE:
			return new (std::nothrow) SoftEdgeEffect;
		case SHAPE_EFFECT_SPOTS:
			return new (std::nothrow) SpotsEffect;
		case SHAPE_EFFECT_HALO:
			return new (std::nothrow) HaloEffect;
		case SHAPE_EFFECT_GRADIENT:
			return new (std::nothrow) GradientEffect;
		case SHAPE_EFFECT_TEXTURE:
			return new (std::nothrow) TextureEffect;
		case SHAPE_EFFECT_SKETCHY:
			return new (std::nothrow) SketchyEffect;
		case SHAPE_EFFECT_ANGLED_PEN:
			return new (std::nothrow) AngledPenEffect;
		default:
			return nullptr;
	}
}

void
InstallShapeEffects()
{
	static RenderEffectFactory sFactory;	// lives for the whole run
	SetShapeEffectFactory(&sFactory);
}
