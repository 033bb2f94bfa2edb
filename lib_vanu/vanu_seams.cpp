#include "lib_vanu/vanu_seams.h"

#include <cstdio>

static VanuScriptSink* sScriptSink = nullptr;	// not owned

VanuScriptSink*
SetScriptSink(VanuScriptSink* sink)
{
	VanuScriptSink* previous = sScriptSink;
	sScriptSink = sink;
	return previous;
}

void
ReportScriptError(const char* message)
{
	if (message == nullptr)
		message = "";
	if (sScriptSink != nullptr)
		sScriptSink->ReportError(message);
	else
		fprintf(stderr, "%s\n", message);
}

static ShapeEffectFactory* sShapeEffectFactory = nullptr;	// not owned

ShapeEffectFactory*
SetShapeEffectFactory(ShapeEffectFactory* factory)
{
	ShapeEffectFactory* previous = sShapeEffectFactory;
	sShapeEffectFactory = factory;
	return previous;
}

ShapeEffectFactory*
GetShapeEffectFactory()
{
	return sShapeEffectFactory;
}
