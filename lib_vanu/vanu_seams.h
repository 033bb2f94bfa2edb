// lib_vanu/vanu_seams.h: the calls the document model makes upwards, declared
// here as small abstract classes with installers. Scripting installs the real
// console sink at start-up; tests install fakes.
#pragma once

#include <cstddef>

#include "core/qe_color.h"
#include "core/qe_string.h"

class QE_Font;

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

// The toolkit's string table and colour scheme, as the document model uses
// them: channel row names and the interface colours of the note box.
class VanuToolkit {
public:
	virtual ~VanuToolkit() = default;
	// The localised text of the id into text; an id not yet in the table is
	// added with the default, which is then the answer.
	virtual void GetString(int id, const char* defaultText, QE_String& text) = 0;
	// The current interface colour of a scheme key; false when the key is unknown.
	virtual bool SchemeColor(const char* key, rgb_color& color) = 0;
	// The current bold interface font (still the toolkit's), or null when the
	// toolkit has none yet.
	virtual QE_Font* BoldFont() { return nullptr; }
};

// Installs the toolkit (not owned) and returns the previous one; null removes it.
VanuToolkit* SetToolkit(VanuToolkit* toolkit);

// Through the installed toolkit; without one the default text itself.
QE_String AppString(int id, const char* defaultText);
// Through the installed toolkit; without one, or for a key it does not know,
// the built-in default passed in.
rgb_color AppSchemeColor(const char* key, rgb_color builtIn);
// The toolkit's current bold font; null without a toolkit or font.
QE_Font* AppBoldFont();

class ShapeEffect;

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

class QE_Stream;

// Converts a document file of versions 8 to 10. The legacy import library
// installs the real one; without one such files cannot be opened.
class LegacyConverter {
public:
	virtual ~LegacyConverter() = default;
	// Opens and parses the file at the path itself, then writes the converted
	// document in the current syntax into output. False when the file cannot be
	// opened, read or parsed; a read error that names its line (a NUL byte) is
	// then set as output's error.
	virtual bool Convert(const char* path, QE_Stream& output) = 0;
};

// Installs the converter (not owned; it must outlive its installation) and
// returns the previous one. Null removes it.
LegacyConverter* SetLegacyConverter(LegacyConverter* converter);
LegacyConverter* GetLegacyConverter();	// null when none is installed

class VanuDoc;
class VanuLayer;

// The scripting subsystem's side of layer scripts: the shared Lua state in
// which the layer files run and their functions are called. Installing one is
// what gives the application a script manager; without one, layer scripts do
// nothing.
class LayerScriptRunner {
public:
	virtual ~LayerScriptRunner() = default;
	// Loads the layer's script file and runs it in the shared state: its
	// bytes are read once, the installed LayerScriptGate checks them, and
	// those same bytes run, so a file changed in between cannot run unasked.
	// fromFile as for the gate. 0, or QE_READ_FAILED (-5) when it cannot be
	// read, is refused or fails while loading or running (the console says why).
	virtual int RunFile(const char* path, bool fromFile) = 0;
	// Non-zero when the global name is nil; otherwise assigns it to the global
	// newName and answers 0, or non-zero when that fails.
	virtual int CopyGlobal(const char* name, const char* newName) = 0;
	// Calls the global function with one ScriptInterface for the document
	// (no view, its current frame) whose layer is the given one, and no
	// results; errors go to the console; a garbage-collection step follows
	// when one is due. QE_BAD_ARGUMENT (-3) when the global is not a function.
	virtual int CallLayerFunction(const char* function, VanuDoc* doc, VanuLayer* layer) = 0;
	// Sets the global name to nil: a layer's copy of its function goes with
	// the layer or with its old script path.
	virtual void ClearGlobal(const char* name) = 0;
	// The recursive lock serialising every use of the shared state; the layers
	// hold it while they load, call or clear their script.
	virtual void Lock() = 0;
	virtual void Unlock() = 0;
};

// Installs the runner (not owned; it must outlive its installation) and
// returns the previous one. Null removes it.
LayerScriptRunner* SetLayerScriptRunner(LayerScriptRunner* runner);
LayerScriptRunner* GetLayerScriptRunner();	// null when none is installed

// Whether a layer's script file may run, asked once its bytes are read and
// before they run (for the document, a render copy, a copy a worker reads).
// The application installs one that compares the bytes with the files the
// user allowed; without one, a file runs whenever its document lets it.
class LayerScriptGate {
public:
	virtual ~LayerScriptGate() = default;
	// Any thread, with the runner's lock held. bytes (count of them) are what
	// runs when the answer is true. fromFile: the layer took the path from a
	// document file, rather than from the user in this run. False keeps the
	// file from running; the gate reports why.
	virtual bool MayRun(const char* path, bool fromFile, const char* bytes, size_t count) = 0;
};

// Installs the gate (not owned; it must outlive its installation) and returns
// the previous one. Null removes it.
LayerScriptGate* SetLayerScriptGate(LayerScriptGate* gate);
LayerScriptGate* GetLayerScriptGate();	// null when none is installed

class M_Shape;
class M_Style;

// The Style window's shapes, kept by the panels: the default shape for new
// shapes (null until the Style window exists) and the document style under
// edit (null while a shape or the defaults are edited). Neither is owned here.
extern M_Shape* gDefaultShape;
extern M_Style* ShownStyle;

class QE_Graphics;
struct QE_BitmapInfo;
struct RenderSettings;

// The rendering library's side of layer drawing: the document drawing target
// (XGraphics) and the drawing of the vector, image and 3D layers, whose code
// lives with the renderer. The rendering library installs it at start-up;
// without one those layers draw nothing and new targets are plain graphics.
class LayerRenderer {
public:
	virtual ~LayerRenderer() = default;
	// A new document drawing target without a bitmap; the caller owns it.
	virtual QE_Graphics* NewGraphics() = 0;
	// The layer's Draw and RenderItem for the kinds the renderer draws
	// (vector, image, 3D); other kinds are not passed here.
	virtual void DrawLayer(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g, int& mode,
		VanuLayer* current, RenderSettings* settings) = 0;
	virtual void RenderLayerItem(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g,
		QE_BitmapInfo* target, QE_BitmapInfo* aux, int item, RenderSettings* settings) = 0;
	// The layer-origin marker at (x, y) in the current colour.
	virtual void DrawOrigin(QE_Graphics* g, float x, float y) = 0;
};

// Installs the renderer (not owned; it must outlive its installation) and
// returns the previous one. Null removes it.
LayerRenderer* SetLayerRenderer(LayerRenderer* renderer);
LayerRenderer* GetLayerRenderer();	// null when none is installed
// A new drawing target through the installed renderer, else a plain
// QE_Graphics; the caller owns it. Null only without memory.
QE_Graphics* NewLayerGraphics();
