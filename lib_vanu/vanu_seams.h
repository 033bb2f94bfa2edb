// lib_vanu/vanu_seams.h: the calls the document model makes upwards, declared
// here as small abstract classes with installers. Scripting installs the real
// console sink at start-up; tests install fakes.
#pragma once

// Receives index errors and other script-facing reports of the document model.
class VanuScriptSink {
public:
	virtual ~VanuScriptSink() = default;
	virtual void ReportError(const char* message) = 0;	// one red line per line break
};

// Installs the sink (not owned; the installer keeps it alive while installed)
// and returns the previous one. Null removes it.
VanuScriptSink* SetScriptSink(VanuScriptSink* sink);

// Hands the message to the installed sink; without one it goes to stderr.
// Never fails.
void ReportScriptError(const char* message);

class ShapeEffect;
struct rgb_color;

// Makes the shape effects that styles own. The effects live in the rendering
// library, which installs its factory at start-up (tests install it too).
// Every result is a new effect owned by the caller, or null.
class ShapeEffectFactory {
public:
	virtual ~ShapeEffectFactory() = default;
	virtual ShapeEffect* Create(int type) = 0;	// types 0..8 with their defaults
	virtual ShapeEffect* CreateShaded(float lightAngle, float offset, float blur,
		const rgb_color& shadow) = 0;
	virtual ShapeEffect* CreateSoftEdge(float radius) = 0;
};

// Installs the factory (not owned; it must outlive its installation) and
// returns the previous one. Null removes it.
ShapeEffectFactory* SetShapeEffectFactory(ShapeEffectFactory* factory);
ShapeEffectFactory* GetShapeEffectFactory();	// null when none is installed
