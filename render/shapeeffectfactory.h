// render/shapeeffectfactory.h: making shape effects from a type id or a menu
// command, and the installation of that factory into the document model's
// seam, which lets styles read and create their effects.
#pragma once

class QE_Menu;
class ShapeEffect;

enum {
	EFFECT_COMMAND_PLAIN = 10202,	// "<plain>": no effect
	EFFECT_COMMAND_FIRST = 10203	// the command of type id t is t + 10203
};

// A new effect of the class the command stands for (10203..10211), with its
// defaults and owned by the caller; null for any other command.
ShapeEffect* CreateShapeEffectFromCommand(int command);

// The "Fill Style" menu of the fill effects and the "Line Style" menu, which
// adds the two line-only effects; "<plain>" comes first, checked. Labels come
// from the string table under their commands. The caller owns the menu.
QE_Menu* BuildFillStyleMenu();
QE_Menu* BuildLineStyleMenu();

// Installs the factory behind CreateShapeEffect, SetShading and SetSoftEdge;
// installing again changes nothing.
void InstallShapeEffects();
