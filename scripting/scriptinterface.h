// scripting/scriptinterface.h: ScriptInterface, the record handed to every
// script entry point for one call: the document, its frame and current layer,
// the editing view and the grid, with the operations tools and menu scripts
// need beyond the document model's own bindings. Also the shape builder that
// turns selected segments into a shape, and the module functions VANU.Redraw
// and VANU.NewKeyframe.
#pragma once

#include "core/qe_vector2.h"
#include "core/qe_vector3.h"

class GroupLayer;
class ImageLayer;
class M_Mesh;
class M_Mesh3D;
class M_Skeleton;
class Mesh3DLayer;
class ParticleLayer;
class QE_TextList;
class SoundClip;
class SwitchLayer;
class VanuDoc;
class VanuLayer;
class VanuView;

// A short-lived record: the caller builds one for a single entry-point call
// (on the stack, or on the heap for layer scripts) and destroys it right
// after. Scripts reach it only as an argument; the caller empties their
// handles of it when the call ends, so one kept for later raises "invalid
// 'self'". Scripts may set fDoc, fLayer and fView (even to nil): every
// operation checks what it uses, and one that needs the document says so on
// the console without one ("ScriptInterface:SetCurFrame - no document").
// The pointers are cleared when the objects they name are destroyed.
class ScriptInterface {
public:
	// doc must not be null; view is null for layer scripts.
	ScriptInterface(VanuDoc* doc, VanuView* view);
	// Deletes fAudio; the handles scripts still hold of it point to nothing.
	~ScriptInterface();
	ScriptInterface(const ScriptInterface&) = delete;
	ScriptInterface& operator=(const ScriptInterface&) = delete;

	// Plays the program's short click unless "DisableAudioFeedback" is on;
	// silent without a sound device. Never waits for the sound.
	void Click();
	void SetCurFrame(int frame);	// fFrame and the document's current frame
	void UpdateUI();				// 1006 to the script window
	void NewKeyframe(int id);		// id to the script window for 10000..10063 only
	void UpdateSelectedChannels();	// the Timeline window's selected channels, when it exists
	// fLayer and the document's current layer; refused (on the console) for
	// a layer the document does not hold, which could be deleted under it.
	void SetSelLayer(VanuLayer* layer);

	// A new layer of the type after the current one, named "Layer N" for its
	// level; clears the undo history and becomes the current layer. Owned by
	// the document (or group).
	VanuLayer* CreateNewLayer(int type);
	// A copy placed after the layer, numbered on from its name; null for null
	// and for a layer that another document holds.
	VanuLayer* DuplicateLayer(VanuLayer* layer);
	// Nothing when group is not of the group family, or is layer or inside it.
	// Both must belong to the document, or the layer to nothing yet.
	void PlaceLayerInGroup(VanuLayer* layer, VanuLayer* group, bool atTop = true);
	// Before other in other's parent; a null other means the top of the document.
	void PlaceLayerBehindAnother(VanuLayer* layer, VanuLayer* other);

	// The same layer as its subclass when it is of that type, else null.
	ImageLayer* LayerAsImage(VanuLayer* layer) const;
	GroupLayer* LayerAsGroup(VanuLayer* layer) const;
	SwitchLayer* LayerAsSwitch(VanuLayer* layer) const;
	ParticleLayer* LayerAsParticle(VanuLayer* layer) const;
	Mesh3DLayer* LayerAs3D(VanuLayer* layer) const;

	M_Mesh* Mesh() const;				// of a vector fLayer, else null
	M_Skeleton* Skeleton() const;		// of a bone or switch fLayer, else null
	M_Skeleton* ParentSkeleton() const;	// of fLayer's bone or switch parent, else null
	M_Mesh3D* Mesh3D() const;			// of a 3-D fLayer, else null

	// Each coordinate to the nearest multiple of fGridSize (halves away from
	// zero), whatever fGridOn says.
	void SnapToGrid(QE_Vector2& vec) const;
	// Keys every selected point of Mesh() at frame, undoing the bone motion
	// of a bone parent so the key holds the rest position.
	void AddPointKeyframe(int frame);
	// A shape from the selected segments of Mesh() at frame (negative: fFrame);
	// its index, or -1 when none was made. refresh redraws the views first.
	int CreateShape(bool fill, int frame = -1, bool refresh = true);
	float NewShapeLineWidth() const;	// in document units
	void InsertText(const char* text, const char* font, bool oneFill, bool centre, int line);
	// Selects the points bound to the first selected bone of ParentSkeleton().
	void UpdateBonePointSelection();

	void SetSoundtrack(const char* path);	// 3207 with "path" to the script window
	// Opens the file as the audio reader: its duration in seconds, 0 (and no
	// reader) when it holds no samples.
	float BeginAudioExtraction(const char* path);
	float GetAudioAmplitude(float start, float length) const;	// 0 without a reader
	float GetAudioRMSAmplitude(float start, float length) const;
	float GetAudioMaxAmplitude(float start, float length) const;
	void EndAudioExtraction();

	float PixelToDoc(float value) const;	// divided by the document height
	float DocToPixel(float value) const;

	// Counted on the first request and kept for the life of the record.
	int CountPoints();
	int CountSelectedPoints();
	int CountCurves();
	int CountEdges();
	int CountSelectedEdges();
	int CountShapes();
	int CountSelectedShapes();
	int CountBones();
	int CountSelectedBones();

	void FillInFontList(QE_TextList* list);	// the font display names, sorted
	QE_Vector3 NoiseVector(const QE_Vector3& vec, float amplitude, float frequency) const;
	void ImportEPS(const char* path);	// fLayer follows the document's current layer

	// Every live interface forgets the object when it is its document, layer
	// or view: the handle invalidation calls it for each destroyed object.
	static void ForgetDestroyed(const void* object);

	int fFrame;
	VanuDoc* fDoc;			// not owned
	VanuLayer* fLayer;		// not owned
	VanuView* fView;		// not owned; null for layer scripts
	bool fGridOn;
	float fGridSize;		// document units
	int fNumPoints = -1;	// the counts: -1 until counted
	int fNumSelPoints = -1;
	int fNumCurves = -1;
	int fNumEdges = -1;
	int fNumSelEdges = -1;
	int fNumShapes = -1;
	int fNumSelShapes = -1;
	int fNumBones = -1;
	int fNumSelBones = -1;
	SoundClip* fAudio = nullptr;	// owned

private:
	// False, after the console line "ScriptInterface:<operation> - no
	// document", when fDoc is null.
	bool HasDocument(const char* operation) const;
};

// Where a caller knows the selection to lie: every selected point is at
// firstPoint or later and on curves from firstCurve on only, which hold no
// point before firstPoint; the points before firstPoint carry their dangling
// marks already; the shapes before firstShape are not selected and none of
// them can have the new shape's edges. The default is the whole mesh.
struct SelectionScope {
	int firstPoint = 0;
	int firstCurve = 0;
	int firstShape = 0;
};

// Builds a shape of mesh from its selected segments at frame, for a document
// documentHeight pixels high: its index in the mesh, the index of an older
// filled shape over the same edges that the user chose to keep, or -1. Only
// the points, curves and shapes of the scope are looked at.
int CreateShapeFromSelection(bool fill, M_Mesh* mesh, int frame, float documentHeight,
	const SelectionScope& scope = SelectionScope());

// What ScriptInterface asks of the panels layer, which installs it: the
// Timeline window's selected channels and the text-to-shape conversion with
// its font list. Without one those calls do nothing.
class ScriptPanelServices {
public:
	virtual ~ScriptPanelServices() = default;
	virtual void UpdateSelectedChannels() = 0;
	// Converts the text into shapes of mesh at frame for a document
	// documentHeight pixels high.
	virtual void InsertText(M_Mesh* mesh, int frame, const char* font, const char* text,
		float documentHeight, bool oneFill, bool centre, int line) = 0;
	// Lists the fonts of the fonts folder (once per run), then answers their
	// display names.
	virtual int CountFontNames() = 0;
	virtual const char* FontNameAt(int index) = 0;
};

// Installs the services (not owned; kept alive while installed) and returns
// the previous ones. Null removes them.
ScriptPanelServices* SetScriptPanelServices(ScriptPanelServices* services);

// VANU.Redraw: every editing view redraws (1001 to the script window).
void Redraw();
// VANU.NewKeyframe: the id to the script window for 10000..10063 only.
void NewKeyframe(int id);
