/*
 * Keeps one file-level pointer for each service the document model calls upwards. The Set
 * functions swap a pointer and return the previous one, so a caller can put it back later; nothing
 * is deleted here and no lock is taken. Some wrappers, such as AppString and NewLayerGraphics,
 * supply a fallback when nothing is installed, whereas the Get functions return the bare pointer,
 * which callers must test for null.
 */
#include "lib_vanu/vanu_seams.h"

#include <cstdio>
#include <new>

#include "core/qe_graphics.h"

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
	// Printing null through %s is undefined, so null becomes empty text; without a sink it comes
	// out as a blank line.
	if (message == nullptr)
		message = "";
	if (sScriptSink != nullptr)
		sScriptSink->ReportError(message);
	else
		fprintf(stderr, "%s\n", message);
}

static VanuToolkit* sToolkit = nullptr;	// not owned

VanuToolkit*
SetToolkit(VanuToolkit* toolkit)
{
	VanuToolkit* previous = sToolkit;
	sToolkit = toolkit;
	return previous;
}

QE_String
AppString(int id, const char* defaultText)
{
	// Starts as the default, so a toolkit that leaves the text untouched still gives a usable
	// answer.
	QE_String text(defaultText);
	if (sToolkit != nullptr)
		sToolkit->GetString(id, defaultText, text);
	return text;
}

rgb_color
AppSchemeColor(const char* key, rgb_color builtIn)
{
	rgb_color color = builtIn;
	// A failed lookup may already have written to color, so this path returns builtIn instead.
	if (sToolkit == nullptr || key == nullptr || !sToolkit->SchemeColor(key, color))
		return builtIn;
	return color;
}

QE_Font*
AppBoldFont()
{
	return sToolkit != nullptr ? sToolkit->BoldFont() : nullptr;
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

static LegacyConverter* sLegacyConverter = nullptr;	// not owned

LegacyConverter*
SetLegacyConverter(LegacyConverter* converter)
{
	LegacyConverter* previous = sLegacyConverter;
	sLegacyConverter = converter;
	return previous;
}

LegacyConverter*
GetLegacyConverter()
{
	return sLegacyConverter;
}

static LayerScriptRunner* sLayerScriptRunner = nullptr;	// not owned

LayerScriptRunner*
SetLayerScriptRunner(LayerScriptRunner* runner)
{
	LayerScriptRunner* previous = sLayerScriptRunner;
	sLayerScriptRunner = runner;
	return previous;
}

LayerScriptRunner*
GetLayerScriptRunner()
{
	return sLayerScriptRunner;
}

M_Shape* gDefaultShape = nullptr;	// not owned
M_Style* ShownStyle = nullptr;	// not owned

static LayerRenderer* sLayerRenderer = nullptr;	// not owned

LayerRenderer*
SetLayerRenderer(LayerRenderer* renderer)
{
	LayerRenderer* previous = sLayerRenderer;
	sLayerRenderer = renderer;
	return previous;
}

LayerRenderer*
GetLayerRenderer()
{
	return sLayerRenderer;
}

QE_Graphics*
NewLayerGraphics()
{
	if (sLayerRenderer != nullptr)
		return sLayerRenderer->NewGraphics();
	// With nothrow, a failed allocation gives null rather than an exception, so callers must test
	// the result.
	return new (std::nothrow) QE_Graphics();
}

static LayerScriptGate* sLayerScriptGate = nullptr;	// not owned

LayerScriptGate*
SetLayerScriptGate(LayerScriptGate* gate)
{
	LayerScriptGate* previous = sLayerScriptGate;
	sLayerScriptGate = gate;
	return previous;
}

LayerScriptGate*
GetLayerScriptGate()
{
	return sLayerScriptGate;
}
