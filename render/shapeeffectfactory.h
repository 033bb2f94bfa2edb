// render/shapeeffectfactory.h: making shape effects from a type id or a menu
// command, and the installation of that factory into the document model's
// seam, which lets styles read and create their effects.
#pragma once

class ShapeEffect;

enum {
	EFFECT_COMMAND_PLAIN = 10202,	// "<plain>": no effect
	EFFECT_COMMAND_FIRST = 10203	// the command of type id t is t + 10203
};

// A new effect of the class the command stands for (10203..10211), with its
// defaults and owned by the caller; null for any other command.
ShapeEffect* CreateShapeEffectFromCommand(int command);

// Installs the factory behind CreateShapeEffect, SetShading and SetSoftEdge;
// installing again changes nothing.
void InstallShapeEffects();
