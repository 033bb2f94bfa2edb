/*
 * Turns a type id or a menu command into a newly allocated effect, and builds the style menus that
 * offer the same commands. Type ids and commands differ by a fixed offset, so one switch serves
 * both. InstallShapeEffects hands a single factory object to the document model, which creates its
 * effects through it. Allocation does not throw, so a null result can also mean that memory ran
 * out.
 */
#include "render/shapeeffectfactory.h"

#include <new>

#include "core/qe_string.h"
#include "gui/qe_app.h"
#include "gui/qe_menu.h"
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
		// The range is checked before the offset is added, so a huge type cannot overflow the sum.
		// Type 8 becomes command 10211, the last one.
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

// The fill effects in menu order (Soft Edge before Splotchy), then the two
// effects offered for outlines only.
static const struct {
	int command;
	const char* label;
} kStyleItems[] = {
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_SHADED, "Shaded"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_SOFT_EDGE, "Soft Edge"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_SPLOTCHY, "Splotchy"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_SPOTS, "Spots"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_HALO, "Halo"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_GRADIENT, "Gradient"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_TEXTURE, "Image Texture"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_SKETCHY, "Sketchy"},
	{EFFECT_COMMAND_FIRST + SHAPE_EFFECT_ANGLED_PEN, "Angled Pen"}};
// Counts the leading rows that the fill menu takes; the line menu takes all nine. A fill effect
// added to the table must go before Sketchy and raise this number.
static const int kFillItems = 7;

static void
AddStyleItem(QE_Menu* menu, int command, const char* label)
{
	QE_App* app = Application();
	// Without an application object there is no string table to ask, so the built-in label is used
	// as it stands. The local string keeps the text alive while AddItem reads it.
	QE_String text = app != nullptr ? app->GetString(command, label) : QE_String(label);
	menu->AddItem(text.CStr(), 0, command);
}

static QE_Menu*
BuildStyleMenu(const char* title, int items)
{
	QE_Menu* menu = new (std::nothrow) QE_Menu(title);
	if (menu == nullptr)
		return nullptr;
	AddStyleItem(menu, EFFECT_COMMAND_PLAIN, "<plain>");
	// An entry with no label and command 0 sits between "<plain>" and the effects.
	menu->AddItem(nullptr, 0, 0);
	for (int i = 0; i < items; i++)
		AddStyleItem(menu, kStyleItems[i].command, kStyleItems[i].label);
	menu->SetChecked(EFFECT_COMMAND_PLAIN, true);
	return menu;
}

QE_Menu*
BuildFillStyleMenu()
{
	return BuildStyleMenu("Fill Style", kFillItems);
}

QE_Menu*
BuildLineStyleMenu()
{
	return BuildStyleMenu("Line Style", int(sizeof kStyleItems / sizeof kStyleItems[0]));
}

void
InstallShapeEffects()
{
	static RenderEffectFactory sFactory;	// lives for the whole run
	// The seam is given the object's address, so the factory must outlive every creation through
	// it; being static, it also keeps that address across repeated calls.
	SetShapeEffectFactory(&sFactory);
}
