// lib_vanu/vanudoc.h: VanuDoc, the document: the project's static values, the
// four camera channels, the styles, the top-level layers with their drawing
// order, the current frame and layer, and the outside-view slots of the
// editing views. Document units span -1..+1 vertically, y up.
#pragma once

#include <cstdint>

#include "core/qe_color.h"
#include "core/qe_filereplacement.h"	// host_path_problem
#include "core/qe_matrix.h"
#include "core/qe_path.h"
#include "core/qe_ptrarray.h"
#include "core/qe_string.h"
#include "core/qe_vector3.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"

class M_Style;
class KeptState;
class QE_Stream;
class QE_MemoryStream;
struct RenderSettings;
class VanuLayer;

constexpr int DOC_UNDO_STEPS = 32;
// No document is set to, or renders, a frame farther from 0 than this (over
// nine hours at 30 frames a second), so that frame arithmetic cannot overflow
// and a simulation never replays billions of frames.
constexpr int DOC_MAX_FRAME = 1000000;

constexpr bool
DocFrameWithinLimit(int frame)
{
	return frame >= -DOC_MAX_FRAME && frame <= DOC_MAX_FRAME;
}

// The frame, or the limit it lies beyond.
constexpr int
DocHeldFrame(int frame)
{
	return frame < -DOC_MAX_FRAME ? -DOC_MAX_FRAME : frame > DOC_MAX_FRAME ? DOC_MAX_FRAME : frame;
}

class VanuDoc {
public:
	static constexpr int kOutsideSlots = 4;
	// The frame a new document stands at, and so one just read.
	static constexpr int kReadFrame = 0;

	VanuDoc();
	explicit VanuDoc(QE_Stream* stream);	// reads it; the caller checks LoadFailed
	VanuDoc(const VanuDoc&) = delete;
	VanuDoc& operator=(const VanuDoc&) = delete;
	~VanuDoc();	// deletes the styles, then the layers, each last first

	const char* Name() const { return fName.CStr(); }
	const char* Path() const { return fPath.CStr(); }
	void SetPath(const char* path);	// the name becomes the part after the last "\"
	void SetName(const char* name) { fName = name; }
	bool IsDirty() const { return fDirty; }
	void SetDirty() { fDirty = true; }
	bool LoadFailed() const { return fLoadFailed; }
	int Version() const { return fVersion; }	// -1 after a read without "version"

	// The ".vanu" text. Read keeps what it read before a failure, sets
	// LoadFailed and leaves the first error message in the stream.
	bool Read(QE_Stream& stream);
	// Always 0. Blocks take their frame-0 values; the current frame is kept.
	int Write(QE_Stream& stream, const char* creator);
	// Writes the document path through a temporary file in its folder that then
	// replaces it: 0, or QE_DISK_FULL when the file took only part of the
	// text, QE_WRITE_FAILED for any other failure; on failure the old file is
	// kept, the document stays dirty and problem (when not null) says why, as
	// far as the system told it.
	int Save(const char* creator, host_path_problem* problem = nullptr);
	// The file text Save writes, into any path, by the same safe replacement.
	int WriteFile(const char* path, const char* creator, host_path_problem* problem = nullptr);
	// A private copy for a render on another thread: the document written
	// into memory and read back, with its path and choice about layer
	// scripts. A copy that keeps state between frames stays at kReadFrame,
	// whatever frame this document is on, so that a render of it steps from
	// there and draws each frame as a render of the file does; any other is
	// at this document's frame. The creator is the comment written into the
	// in-memory file. Caller owns; null when it cannot be made.
	VanuDoc* NewRenderCopy(const char* creator = "");
	// The writing half of NewRenderCopy: the document's text with every number
	// read back as this document holds it, where Save and WriteFile keep six
	// decimals. Always 0, as Write.
	int WriteRenderCopy(QE_Stream& text, const char* creator = "");
	// The reading half of NewRenderCopy: a copy read from text this document
	// wrote, with its path and choice about layer scripts, at the frame
	// NewRenderCopy gives. Reads nothing but this document's own fields, so
	// several threads may make copies from the same text at once, while no
	// thread changes this document. Caller owns; null when the text does not read.
	VanuDoc* ReadRenderCopy(QE_Stream& text) const;
	// For a copy read back from the original's text, whose every layer script
	// now looks read from a file: each layer takes over whether the
	// original's did (a script the user gave a layer in this run stays so).
	void TakeScriptOrigins(const VanuDoc& original);

	// Whether the layer scripts named by the file this document was read from
	// are held back: set by Read; cleared when the user lets them run (they
	// then run from the next set-frame). Scripts given to layers in this run
	// run either way. A copy made by writing and reading back takes the
	// original's choice from it.
	bool LayerScriptsHeld() const { return fLayerScriptsHeld; }
	void HoldLayerScripts(bool on) { fLayerScriptsHeld = on; }

	int CurFrame() const { return fCurFrame; }
	// A frame farther from 0 than DOC_MAX_FRAME is refused with a report and
	// leaves the document as it was.
	void SetCurFrame(int frame);
	// Whether a frame is drawn as a render of the file draws it only after
	// passing through every frame before it: a layer keeps state between
	// frames (VanuLayer::KeepsStateBetweenFrames), or the document sorts its
	// layers by depth, where layers at one depth keep the order the frames
	// before left.
	bool KeepsStateBetweenFrames() const;
	// Brings the document to the frame as a render with the settings does: one
	// that keeps state passes through every frame from its own, starting again
	// at kReadFrame when it is past the frame (a frame before kReadFrame, which
	// no step reaches from there, it takes at once); any other goes there at
	// once. Each frame it leaves from the first a render draws (the settings'
	// first frame or the document's, whichever comes first) changes the state
	// as drawing it does (VanuLayer::StepAsRendered), whether the frame was
	// drawn or not: passing a frame drawn already changes nothing more.
	void StepToFrame(int frame, const RenderSettings& settings);
	// The document's part of a KeptState: its frame, its layers and their
	// drawing order; the take answers false when the layers changed.
	void KeepState(KeptState& state);
	bool TakeStateBack(KeptState& state);
	void RefreshCurFrame() { SetCurFrame(fCurFrame); }
	int AnimDuration();
	void ClearAnimation();

	int Width() const { return fWidth; }
	int Height() const { return fHeight; }
	// When the file asked for a frame wider or taller than the largest the
	// program renders (16384 on each side), which it is rendered at instead:
	// a sentence for the user naming both sizes; empty otherwise.
	QE_String FrameLimitMessage() const;
	// True when the file's frame range went beyond DOC_MAX_FRAME and was
	// held there, with the range the file gave; false once the range is set
	// again.
	bool HeldFrameRange(int& fileStart, int& fileEnd) const;
	void GetDimensions(int& width, int& height) const;
	void SetShape(int width, int height);
	float AspectRatio() const { return float(fWidth) / float(fHeight); }
	int StartFrame() const { return fStartFrame; }
	void SetStartFrame(int frame);	// held to -DOC_MAX_FRAME .. DOC_MAX_FRAME
	// The last key when the stored end frame is 0 or less; never beyond
	// DOC_MAX_FRAME.
	int EndFrame();
	int RawEndFrame() const { return fEndFrame; }
	void SetEndFrame(int frame);	// held like SetStartFrame
	float Fps() const { return fFps; }
	void SetFps(float fps) { fFps = fps; }
	void GetBackColor(rgb_color& color) const { color = fBackColor; }
	void SetBackColor(const rgb_color& color) { fBackColor = color; }
	int NoiseGrain() const { return fNoiseGrain; }
	void SetNoiseGrain(int grain) { fNoiseGrain = grain; }
	bool Is3DAllowed() const { return fAllow3D; }
	void SetAllow3D(bool on) { fAllow3D = on; }
	bool DoesDepthSort() const { return fDepthSort; }
	void SetDepthSort(bool on);
	bool DoesDistanceSort() const { return fDistanceSort; }
	void SetDistanceSort(bool on) { fDistanceSort = on; }
	bool GetDepthOfField(float& distance, float& range, float& blur) const;
	void SetDepthOfField(bool on, float distance, float range, float blur);
	float StereoSeparation() const { return fStereoSeparation; }
	void SetStereoSeparation(float separation) { fStereoSeparation = separation; }
	bool HasExtraSwfFrame() const { return fExtraSwfFrame; }
	void SetExtraSwfFrame(bool on) { fExtraSwfFrame = on; }

	void SetSoundtrack(const char* path) { fSoundtrack.Set(path); }
	QE_Path Soundtrack(bool preferMp3) const;

	int CountStyles() const { return fStyles.Count(); }
	M_Style* Style(int index) const;	// null outside the list, silently; still owned here
	M_Style* StyleByName(const char* name) const;
	void AddStyle(M_Style* style);		// takes ownership
	// Clears every applied fill or line style of the shapes (all vector layers,
	// group contents included) that is this style, takes it off the list (the
	// caller owns it again) and relinks the styles. Nothing for a style not listed.
	void RemoveStyle(M_Style* style);
	// Every applied fill or line style name equal to oldName becomes newName, in
	// the shapes of the layer and the layers inside it; for null in every layer,
	// and then the styles are relinked.
	void RenameStyle(const char* oldName, const char* newName, VanuLayer* layer = nullptr);
	// True when a shape of the layer (or of a layer inside it; every layer for
	// null) links the style as its applied fill or line style.
	bool IsStyleUsed(const M_Style* style, VanuLayer* layer = nullptr) const;

	int CountLayers() const { return fLayers.Count(); }
	VanuLayer* Layer(int index) const;			// still owned here
	VanuLayer* LayerByDepth(int index) const;	// position in the drawing order
	VanuLayer* LayerByName(const char* name) const;
	int LayerID(const VanuLayer* layer) const;
	bool AddLayer(VanuLayer* layer);	// takes ownership
	void InsertLayer(VanuLayer* layer, VanuLayer* reference, bool after);	// takes ownership
	void RemoveLayer(VanuLayer* layer);	// ownership returns to the caller
	VanuLayer* CurrentLayer() const { return fCurrentLayer; }
	void SetCurrentLayer(VanuLayer* layer);

	// Reads the path drawing of an Illustrator or EPS file into a new vector
	// layer after the current one (epsimport.cpp). progress may be null. False,
	// with the document unchanged, when the file gave no points.
	bool ImportEPS(const char* path, void (*progress)(bool finished, float fraction));

	// Outside views; the view pointers only identify views and are never called.
	void SelectOutsideView(const void* view);
	void EnableOutsideView(bool on);
	bool IsOutsideViewEnabled() const { return fSlotOn[fSlot]; }
	void SetOutsideView(float xAngle, float yAngle, float distance);
	bool GetOutsideView(float& xAngle, float& yAngle, float& distance,
		QE_Vector3& target) const;
	void GetOutsideViewMatrix(QE_Matrix& m) const;
	QE_Vector3 OutsideViewEye() const;	// the current slot's observer
	void FullDepthSort();
	void DepthSort();

	// Undo history (vanudoc_undo.cpp): a ring of the last DOC_UNDO_STEPS steps.
	// A layer step holds the layer's block and the camera channels; a place
	// step holds where in the tree a layer was (or that it was in none), so
	// that new, duplicated, deleted and moved layers go back where they were
	// while the other steps keep pointing at the same layer objects.
	int PrepUndo(VanuLayer* layer);	// null empties the history; the new count
	// Records where the layer is now; called before it is moved or taken out
	// of the tree, or right after a new layer was put into it (the layer then
	// counts as having been in no place). In a switch layer the step also
	// holds the switch's keys, which a new sub-layer may set next. The new count.
	int PrepLayerPlace(VanuLayer* layer, bool added = false);
	// The step just recorded is undone and redone together with the one
	// before it, as one command.
	void JoinUndoSteps();
	// For a change known only afterwards to have changed anything (a settings
	// dialog's OK): WriteLayerState writes the layer's state, as a step holds
	// it, into a stream the caller opened, before the change; after it,
	// PrepUndoAfterChange records that state as the change's undo step when the
	// layer's state now differs from it, and leaves the history as it was when
	// it does not. True when it differs, and for a stream that holds no state
	// (which records no step).
	void WriteLayerState(QE_MemoryStream& stream, VanuLayer* layer);
	bool PrepUndoAfterChange(VanuLayer* layer, QE_MemoryStream& before);
	// For a change that something the step must not keep came before (a tool's
	// press selecting the bone its drag then poses): records the state that
	// WriteLayerState wrote earlier as the change's undo step, whatever the layer
	// holds now. A stream that holds no state records nothing. The new count.
	int PrepUndoFrom(VanuLayer* layer, QE_MemoryStream& before);
	// Takes a layer that a command took out of the tree (DetachLayer) after
	// PrepLayerPlace; it is deleted once no step can bring it back.
	void KeepRemovedLayer(VanuLayer* layer);
	// Takes the layer out of its group or of the top-level list (the caller
	// owns it then) and, unlike RemoveLayer, keeps its undo steps.
	void DetachLayer(VanuLayer* layer);
	void Undo();
	void Redo();
	bool CanUndo() const { return fUndoCount >= 1; }
	bool CanRedo() const;
	// Forgets every step that restores the layer or a layer inside it; called
	// when the layer leaves the document or is deleted.
	void DropUndoSteps(const VanuLayer* layer);
	// Points every vector layer's shapes (of the layer, or of every layer for
	// null) at the document styles their names give.
	void RelinkStyles(VanuLayer* layer);

	AnimVec3 fCameraTrack;
	AnimVal fCameraZoom;
	AnimVal fCameraRoll;				// radians
	AnimVec2 fCameraPanTilt;			// radians: x about the X axis, y about Y
	QE_String fToolName;				// the editing tool the user holds

private:
	void ApplyDefaults();
	// The state change of drawing the current frame (StepToFrame).
	void StepLayersAsRendered(const RenderSettings& settings);
	bool ReadDocument(QE_Stream& stream);
	bool ReadTopLevel(QE_Stream& stream, const char* word, int32_t& selected);
	bool ReadStaticValue(QE_Stream& stream, const char* word, bool& known);
	bool ReadVersion(QE_Stream& stream, bool& done);
	bool ReadConverted(QE_Stream& stream);
	void ChooseCurrentLayer(int32_t selected);
	void WriteStaticValues(QE_Stream& stream);
	static QE_MemoryStream* NewUndoStream();	// caller owns; null without memory
	void WriteUndoState(QE_MemoryStream& stream, VanuLayer* layer);
	bool ReadUndoState(QE_MemoryStream& stream, VanuLayer* layer);
	bool RestoreStep(int step, VanuLayer* layer);
	void DropOldestUndoStep();
	int RecordLayerStep(VanuLayer* layer, QE_MemoryStream* state);
	void UndoOneStep();
	void RedoOneStep();
	bool SwapLayerPlace(int step);
	void WriteSwitchKeys(QE_MemoryStream& stream, VanuLayer* switcher);
	void SwapSwitchKeys(int step);
	bool StepReaches(int step, const VanuLayer* layer, bool itself) const;
	void DeleteUnneededLayers();
	float DepthKey(VanuLayer* layer, const QE_Vector3& eye, const QE_Vector3& direction);
	void FrameScene();
	void SortByKeys(float* keys, int first);
	void SortView(QE_Vector3& eye, QE_Vector3& direction) const;
	void AppendLayer(VanuLayer* layer);
	void PlaceLastDrawn();

	int fWidth = 320;
	int fHeight = 240;
	int fFileWidth = 0;		// "dimensions" as the file gave them, before the limit
	int fFileHeight = 0;
	int fStartFrame = 1;
	int fEndFrame = 72;
	int fFileStartFrame = 1;	// "frame_range" as the file gave it, before the limit
	int fFileEndFrame = 72;
	float fFps = 24.0f;
	rgb_color fBackColor{255, 255, 255, 255};
	int fNoiseGrain = 0;
	bool fAllow3D = true;
	bool fDepthSort = false;
	bool fDistanceSort = false;
	bool fDepthOfField = false;
	float fFocusDistance = 2.0f;
	float fFocusRange = 1.0f;
	float fMaxBlur = 0.05f;				// fraction of the frame height
	float fStereoSeparation = -1.0f;	// -1: off
	bool fExtraSwfFrame = false;
	QE_Path fSoundtrack;
	QE_PtrArray fStyles;				// M_Style*, owned
	QE_PtrArray fLayers;				// VanuLayer*, owned; file order
	bool fLoadFailed = false;
	int fVersion = 14;
	bool fDirty = false;
	bool fLayerScriptsHeld = false;	// made in this run: nothing to hold back
	int fCurFrame = kReadFrame;
	QE_Path fPath;
	QE_String fName;
	VanuLayer* fCurrentLayer = nullptr;	// not owned
	QE_PtrArray fDrawOrder;				// VanuLayer*, not owned
	const void* fOutsideOwner = nullptr;	// identifies a view; not owned
	int fSlot = 0;
	const void* fSlotOwner[kOutsideSlots] = {};	// not owned
	bool fSlotOn[kOutsideSlots] = {};
	float fSlotXAngle[kOutsideSlots] = {};
	float fSlotYAngle[kOutsideSlots] = {};
	float fSlotDistance[kOutsideSlots] = {};
	QE_Vector3 fSlotTarget[kOutsideSlots];
	int32_t fUndoCount = 0;		// steps before the current position; the rest redo
	VanuLayer* fUndoLayers[DOC_UNDO_STEPS] = {};	// not owned; null: no step there
	QE_MemoryStream* fUndoStreams[DOC_UNDO_STEPS] = {};	// owned; made on first use
	QE_MemoryStream* fUndoScratch = nullptr;	// owned; the state before an undo or redo
	// Parallel to fUndoLayers: what a place step recorded, and the joins.
	struct UndoPlace {
		bool isPlace = false;	// a place step, not a layer block
		bool joined = false;	// goes with the step before it
		bool inTree = false;	// false: the layer was in no place
		VanuLayer* parent = nullptr;	// not owned; null: the top level
		int index = 0;
		VanuLayer* keys = nullptr;	// not owned; the switch whose keys the stream holds
	};
	UndoPlace fUndoPlaces[DOC_UNDO_STEPS];
	QE_PtrArray fKeptLayers;	// VanuLayer*, owned: out of the tree, a step may bring them back
	bool fKeepUndoSteps = false;	// while DetachLayer runs
};
