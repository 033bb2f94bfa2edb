// The document view's command table: undo and redo, the points clipboard,
// the Draw, Bone, Animation and View commands, the grid controls, the
// soundtrack and the menu scripts. What it does not take goes on to the main
// window.
#include <cmath>
#include <memory>

#include "app/progresslayer.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "core/soundplayer.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_focus.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/layerchangestep.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

namespace {

// The menu script ids cover 200 values, 3300 to 3499. Command subtracts kFirstMenuScript to get an
// index from 0 to 199, and RunMenuScript checks that index against what the host really has.
enum {
	kPreviewMovie = 3128,		// the preview movie (F5)
	kFirstMenuScript = 3300,
	kLastMenuScript = 3499,
	kAnimationMenu = 4,
	kClipboardVersion = 14,		// the mesh format the clipboard holds
	kDefaultGridSize = 20
};

// The handlers below recognise their commands by the first and last id of a block, so a new entry
// belongs inside its block, and those two must stay at its ends. Entries without a number follow
// the one above: CMD_SELECT_CONNECTED is 3139 and CMD_RESET_ALL_POINTS is 3159. An entry put in
// the middle shifts the ids after it, up to the next one with a number of its own.
enum {
	CMD_UNDO = 3130,
	CMD_REDO,
	CMD_CUT,
	CMD_COPY,
	CMD_PASTE,
	CMD_CLEAR,
	CMD_SELECT_ALL,
	CMD_SELECT_NONE,
	CMD_SELECT_INVERSE,
	CMD_SELECT_CONNECTED,

	CMD_INSERT_TEXT = 3150,
	CMD_SNAP_TO_GRID,
	CMD_RESET_LINE_WIDTH,
	CMD_RANDOM_LINE_WIDTH,
	CMD_RAISE_SHAPE,
	CMD_LOWER_SHAPE,
	CMD_RAISE_TO_FRONT,
	CMD_LOWER_TO_BACK,
	CMD_RESET_POINTS,
	CMD_RESET_ALL_POINTS,

	CMD_RELEASE_POINTS = 3160,
	CMD_FLEXI_BIND_POINTS = 3162,
	CMD_RELEASE_LAYER,
	CMD_FLEXI_BIND_LAYER,
	CMD_HIDE_CONTROLLED_BONES,
	CMD_RESET_BONE,
	CMD_RESET_ALL_BONES,

	CMD_RESET_VIEW = 3180,
	CMD_CAMERA_VIEW,
	CMD_FRONT_VIEW,
	CMD_LEFT_VIEW = 3187,
	CMD_GRID_SNAPPING,
	CMD_NTSC_SAFE,
	CMD_OUTPUT_ONLY,
	CMD_SELECT_TRACING,
	CMD_SHOW_TRACING,

	CMD_FRAME_SKIPPING = 3200,
	CMD_CLEAR_LAYER_ANIMATION,
	CMD_CLEAR_DOCUMENT_ANIMATION,
	CMD_RESET_LAYER_CHANNELS,
	CMD_SELECT_ALL_KEYS,
	CMD_RESCALE_KEYS,
	CMD_COPY_FRAME,
	CMD_SELECT_SOUNDTRACK,
	CMD_REMOVE_SOUNDTRACK,
	CMD_MUTE_SOUNDTRACK
};

const float kPi = 3.14159265358979f;

// The outside view's tilt and turn for Front, Top, Right, Back, Bottom and
// Left, in radians.
const float kDirections[6][2] = {
	{0.0f, 0.0f}, {-kPi / 2, kPi}, {0.0f, kPi / 2}, {0.0f, kPi}, {kPi / 2, kPi},
	{0.0f, -kPi / 2}};

// Gives null for no layer and for a layer that is not a vector layer. The type test is what makes
// the cast to MeshLayer valid, so it must come first.
M_Mesh*
MeshOf(VanuLayer* layer)
{
	if (layer == nullptr || layer->LayerType() != LT_VECTOR)
		return nullptr;
	return &static_cast<MeshLayer*>(layer)->Mesh();
}

M_Skeleton*
SkeletonOf(VanuLayer* layer)
{
	return layer != nullptr && layer->IsBoneType() ? layer->Skeleton() : nullptr;
}

// The skeleton that can move this layer belongs to its parent, not to the layer itself. The result
// is null when there is no layer, no parent, or a parent that is not of a bone type.
M_Skeleton*
ParentSkeletonOf(VanuLayer* layer)
{
	return layer != nullptr ? SkeletonOf(layer->Parent()) : nullptr;
}

}	// namespace

// True means the message was taken, even when there was nothing to do, as with a script id and no
// document. The handlers at the end each refuse ids outside their own block, so at most one of
// them acts. AnimationCommand gets the whole message because the soundtrack command may carry a
// path in it.
bool
VanuDocView::Command(const QE_Message& message)
{
	int what = message.fWhat;
	if (what >= kFirstMenuScript && what <= kLastMenuScript) {
		if (fDocument != nullptr)
			RunMenuScript(what - kFirstMenuScript);
		return true;
	}
	if (what == MSG_GRID_CHANGED) {
		GridChanged();
		return true;
	}
	if (what == kPreviewMovie) {
		PreviewMovie();
		return true;
	}
	return EditCommand(what) || DrawCommand(what) || BoneCommand(what)
		|| AnimationCommand(message) || ViewCommand(what);
}

void
VanuDocView::RunMenuScript(int index)
{
	VanuScriptHost* host = ScriptHost();
	if (host == nullptr || index < 0 || index >= host->CountMenuScripts())
		return;
	host->RunMenuScript(index, fDocument, fCurrentView);
	// The script may have changed the document in ways the view cannot know, so the current frame
	// is refreshed before the messages go out.
	fDocument->RefreshCurFrame();
	Dispatch(MSG_DOCUMENT_CHANGED);
	Dispatch(MSG_REFRESH_PANELS);
}

void
VanuDocView::GridChanged()
{
	VanuOptions& options = ViewOptions();
	options.fGridShown = fGridBox->Value();
	long size = fGridSizeField->IntValue();
	// A size below 1 becomes 20, and the field is rewritten too, so that it shows the size in use:
	// an entry of 0 or -5 reads 20 afterwards.
	if (size < 1) {
		size = kDefaultGridSize;
		fGridSizeField->SetValue(size);
	}
	options.fGridSize = int(size);
	Dispatch(MSG_DOCUMENT_CHANGED);
	Dispatch(MSG_REFRESH_DOCVIEW);
}

// --- Edit ---

bool
VanuDocView::EditCommand(int what)
{
	if (what < CMD_UNDO || what > CMD_SELECT_CONNECTED)
		return false;
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	M_Mesh* mesh = MeshOf(layer);
	M_Skeleton* skeleton = SkeletonOf(layer);
	// The first switch handles what needs neither mesh nor skeleton. Only the four selection
	// commands go on past it; the others return from their case.
	switch (what) {
		case CMD_UNDO:
		case CMD_REDO: {
			bool undo = what == CMD_UNDO;
			if (fDocument == nullptr || !(undo ? fDocument->CanUndo() : fDocument->CanRedo()))
				return true;
			// A text field being edited commits before the document changes.
			SetFocusView(nullptr);
			if (undo)
				fDocument->Undo();
			else
				fDocument->Redo();
			Dispatch(MSG_LAYER_CHANGED);
			DrawAllViews();
			Dispatch(MSG_REFRESH_PANELS);
			return true;
		}
		case CMD_CUT:
		case CMD_COPY:
			// Cut is a copy that also removes the points, and CopyPoints does the removing once
			// the clipboard has been written.
			CopyPoints(what == CMD_CUT);
			return true;
		case CMD_PASTE:
			PastePoints();
			return true;
		case CMD_CLEAR:
			// Clear takes the same path as the Delete key, so the two cannot drift apart.
			KeyDown(KEY_DELETE, 0);
			return true;
		case CMD_SELECT_ALL:
			// While a text field has the focus, Select All means its text. The key goes straight
			// to the base class, past this view's own KeyDown, and the points keep their
			// selection.
			if (HoldsTextFocus()) {
				QE_Layer::KeyDown('a', MOD_CTRL);
				return true;
			}
			break;
		default:
			break;
	}
	if (mesh == nullptr && skeleton == nullptr)
		return true;
	// The mesh and the skeleton are tested separately in each case, so either one may be missing.
	// The default case is CMD_SELECT_CONNECTED, the last id that can get here.
	switch (what) {
		case CMD_SELECT_ALL:
			if (mesh != nullptr)
				mesh->SelectAll();
			if (skeleton != nullptr)
				skeleton->SelectAll();
			break;
		case CMD_SELECT_NONE:
			if (mesh != nullptr)
				mesh->SelectNone();
			if (skeleton != nullptr)
				skeleton->SelectNone();
			break;
		case CMD_SELECT_INVERSE:
			if (mesh != nullptr)
				mesh->SelectInverse();
			if (skeleton != nullptr)
				skeleton->SelectInverse();
			break;
		default:
			if (mesh != nullptr)
				mesh->SelectConnected();
			if (skeleton != nullptr)
				skeleton->SelectConnected();
			break;
	}
	DrawAllViews();
	Dispatch(MSG_REFRESH_DOCVIEW);
	return true;
}

// The selected points and the segments between them go into the clipboard
// (a copy of the mesh cut down to them); a selection without points leaves
// the clipboard as it was.
void
VanuDocView::CopyPoints(bool cut)
{
	if (HoldsTextFocus())
		return;	// the field's own copy and paste
	M_Mesh* mesh = fDocument != nullptr ? MeshOf(fDocument->CurrentLayer()) : nullptr;
	// The copy is made by writing the whole mesh to a memory stream and reading it back into a
	// second mesh. The cutting down is then done on that second mesh, and the layer's own mesh
	// stays untouched.
	if (mesh != nullptr) {
		QE_MemoryStream stream;
		stream.SetVersion(kClipboardVersion);
		M_Mesh copy;
		bool copied = stream.Open(0) == 0;
		if (copied) {
			mesh->Write(stream);
			stream.Rewind();
			copied = copy.Read(stream);
		}
		if (copied) {
			// Its selected segments and points, none of them bound to a single
			// bone, and no point groups.
			copy.KeepSelectedPart(fDocument->CurFrame());
			if (copy.GetNumPoints() > 0) {
				// The clipboard stream is made at the first copy and reused afterwards. If it does
				// not open, the unique_ptr frees it and fClipboard stays null, so the next copy
				// tries again.
				if (fClipboard == nullptr) {
					std::unique_ptr<QE_MemoryStream> clipboard(new QE_MemoryStream());
					clipboard->SetVersion(kClipboardVersion);
					if (clipboard->Open(0) == 0)
						fClipboard = clipboard.release();
				}
				if (fClipboard != nullptr) {
					fClipboard->Rewind();
					copy.Write(*fClipboard);
					// The points are cleared only after they have been written to the clipboard.
					// When an earlier step fails, a cut removes nothing.
					if (cut)
						Dispatch(CMD_CLEAR);
				}
			}
		}
		DrawAllViews();
		Dispatch(MSG_REFRESH_DOCVIEW);
	}
	if (cut)
		Dispatch(MSG_REFRESH_PANELS);
}

// The clipboard's points join the layer's mesh, selected, with the point
// mover as the tool.
void
VanuDocView::PastePoints()
{
	if (HoldsTextFocus())
		return;	// the field's own copy and paste
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	M_Mesh* mesh = MeshOf(layer);
	if (mesh == nullptr || fClipboard == nullptr) {
		Dispatch(MSG_REFRESH_PANELS);
		return;
	}
	// The undo state is taken before the selection is dropped and the points are read in, so one
	// undo takes back the whole paste.
	fDocument->PrepUndo(layer);
	fDocument->SetDirty();
	// The old selection goes first, so that only the pasted points are selected at the end.
	Dispatch(CMD_SELECT_NONE);
	// Reading starts at the beginning of the stream each time, which lets the same points be
	// pasted again and again.
	fClipboard->Rewind();
	mesh->Read(*fClipboard);
	fDocument->RelinkStyles(nullptr);
	// The read sets each point where its channel has it at frame 0; the layer
	// takes the frame again, as a frame change sets it, before anything draws.
	layer->SetCurFrame(fDocument->CurFrame());
	SelectToolByName("QE_TranslatePoints");
	DrawAllViews();
	Dispatch(MSG_REFRESH_PANELS);
}

// --- Draw ---

bool
VanuDocView::DrawCommand(int what)
{
	if (what < CMD_INSERT_TEXT || what > CMD_RESET_ALL_POINTS)
		return false;
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	M_Mesh* mesh = MeshOf(layer);
	// Each command in this block works on a mesh. On another kind of layer, or without a document,
	// it counts as taken and does nothing.
	if (mesh == nullptr)
		return true;
	int frame = fDocument->CurFrame();
	switch (what) {
		case CMD_INSERT_TEXT:
			InsertText();
			return true;
		case CMD_SNAP_TO_GRID: {
			// Snapping works only while the grid is shown; with the grid hidden the command leaves
			// the points alone.
			if (!ViewOptions().fGridShown)
				return true;
			LayerChangeStep step(fDocument, layer);	// points on the grid already: no step
			if (VanuScriptHost* host = ScriptHost())
				host->SnapSelectedPointsToGrid(fDocument, fCurrentView);
			step.Finish();
			DrawAllViews();
			Dispatch(MSG_REFRESH_PANELS);
			return true;
		}
		case CMD_RESET_LINE_WIDTH: {
			LayerChangeStep step(fDocument, layer);
			for (int i = 0; i < mesh->GetNumPoints(); i++) {
				M_Point* point = mesh->PointAt(i);
				if (!point->fSelected)
					continue;
				// At frame 0 the width becomes -1. At another frame it goes back to the value the
				// channel has at frame 0: a point with 0.2 at frame 0 and 0.5 at frame 30 gets 0.2
				// at frame 30. StoreValue must follow the assignment, since it works on the value
				// just set.
				point->fWidth.value = frame == 0 ? -1.0f : point->fWidth.GetValue(0);
				point->fWidth.StoreValue();
			}
			step.Finish();
			DrawAllViews();
			Dispatch(MSG_REFRESH_PANELS);
			return true;
		}
		case CMD_RANDOM_LINE_WIDTH:
			if (VanuPanelHost* host = PanelHost())
				host->RunRandomLineWidthDialog(fDocument, Window());
			Dispatch(MSG_REFRESH_PANELS);
			return true;
		case CMD_RESET_POINTS:
		case CMD_RESET_ALL_POINTS: {
			LayerChangeStep step(fDocument, layer);	// points at their rest already: no step
			for (int i = 0; i < mesh->GetNumPoints(); i++) {
				M_Point* point = mesh->PointAt(i);
				// The position of frame 0 is set at the current frame, and the other frames are
				// not written here. The "all" command skips the selection test.
				if (what == CMD_RESET_ALL_POINTS || point->fSelected)
					point->SetPos(point->fAnimPos.GetValue(0), frame);
			}
			step.Finish();
			DrawAllViews();
			Dispatch(MSG_REFRESH_PANELS);
			return true;
		}
		default:
			break;
	}

	// Raise and lower: the selected shape with the highest index moves.
	int shape = -1;
	// The search runs from the top index down and stops at the first hit: with shapes 1 and 4
	// selected, shape 4 moves and shape 1 stays selected where it is.
	for (int i = mesh->GetNumShapes() - 1; i >= 0 && shape < 0; i--) {
		if (mesh->ShapeAt(i)->fSelected)
			shape = i;
	}
	if (shape < 0)
		return true;
	// The undo state is taken only once a shape has been found, so the command adds nothing to the
	// history when no shape is selected.
	fDocument->PrepUndo(layer);
	fDocument->SetDirty();
	// The second argument is true for the commands that go all the way to the front or back, and
	// false for the plain raise and lower.
	switch (what) {
		case CMD_RAISE_SHAPE: mesh->RaiseShape(shape, false); break;
		case CMD_LOWER_SHAPE: mesh->LowerShape(shape, false); break;
		case CMD_RAISE_TO_FRONT: mesh->RaiseShape(shape, true); break;
		default: mesh->LowerShape(shape, true); break;
	}
	DrawAllViews();
	return true;
}

// The dialog keeps the user's choices in the preferences; the text is built
// with the window lock released, so that the progress display can take the
// window's messages meanwhile.
void
VanuDocView::InsertText()
{
	VanuPanelHost* host = PanelHost();
	QE_Wnd* window = Window();
	if (host == nullptr || window == nullptr
		|| host->RunInsertTextDialog(fDocument, window) != MSG_OK)
		return;
	// The layer and its mesh are fetched again here, because DrawCommand looked them up before the
	// dialog ran.
	VanuLayer* layer = fDocument->CurrentLayer();
	M_Mesh* mesh = MeshOf(layer);
	if (mesh == nullptr)
		return;		// the dialog may have changed the document
	int frame = fDocument->CurFrame();
	ProgressLayer* progress = new ProgressLayer(AppString(3212, "Insert Text").CStr(), window);
	Blit();
	window->AddLayer(progress);
	fDocument->PrepUndo(layer);
	fDocument->SetDirty();
	const VanuShellPrefs& prefs = ShellPreferences();
	// The lock is given up just for the call to AddText and taken back before the layers are
	// touched again. The undo state and the progress display are prepared before it, while the
	// lock is still held.
	window->Unlock();
	host->AddText(mesh, frame, prefs.fInsertTextFont, prefs.fInsertTextText.CStr(),
		float(fDocument->Height()), prefs.fInsertTextOneFill, prefs.fInsertTextCenterH, 0,
		UpdateProgress);
	window->Lock(-1);
	// A builder that ended without saying so leaves the display to us.
	if (CurrentProgressLayer() == progress)
		progress->SetProgress(true, 1.0f);
	fDocument->RefreshCurFrame();
	DrawAllViews();
	Dispatch(MSG_REFRESH_PANELS);
}

// --- Bone ---

bool
VanuDocView::BoneCommand(int what)
{
	if (what < CMD_RELEASE_POINTS || what > CMD_RESET_ALL_BONES)
		return false;
	// This is a preference and not a change to the document, so it works without a document and
	// records no step.
	if (what == CMD_HIDE_CONTROLLED_BONES) {
		VanuPreferences().fHideControlledBones = !VanuPreferences().fHideControlledBones;
		DrawAllViews();
		return true;
	}
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return true;
	// A binding that is as the command would make it records no step.
	LayerChangeStep step(fDocument, layer);
	switch (what) {
		case CMD_RELEASE_POINTS:
		case CMD_FLEXI_BIND_POINTS: {
			M_Mesh* mesh = MeshOf(layer);
			M_Skeleton* skeleton = ParentSkeletonOf(layer);
			// Points can be bound only when the layer has a mesh and its parent has a skeleton;
			// otherwise nothing changes.
			if (mesh == nullptr || skeleton == nullptr)
				return true;
			// The same codes serve for points here and for the whole layer below: -1 for release
			// and -2 for flexi binding.
			int parent = what == CMD_RELEASE_POINTS ? -1 : -2;
			for (int i = 0; i < mesh->GetNumPoints(); i++) {
				M_Point* point = mesh->PointAt(i);
				if (point->fSelected)
					point->fParent = parent;
			}
			// This drops the bone selection in the parent layer; the points stay selected.
			skeleton->SelectNone();
			step.Finish();
			DrawAllViews();
			return true;
		}
		case CMD_RELEASE_LAYER:
		case CMD_FLEXI_BIND_LAYER:
			layer->SetLayerParentBone(what == CMD_RELEASE_LAYER ? -1 : -2);
			step.Finish();
			DrawAllViews();
			return true;
		case CMD_RESET_BONE:
		case CMD_RESET_ALL_BONES:
			ResetBones(what == CMD_RESET_BONE);
			step.Finish();
			DrawAllViews();
			Dispatch(MSG_REFRESH_PANELS);
			return true;
		default:
			return true;	// 3161 has no item
	}
}

// Writes each bone's position, angle and scale of frame 0 into the current frame. A bone with
// angle 0 at frame 0 and 0.8 at frame 12 gets 0 at frame 12. At frame 0 there is nothing to reset,
// so it returns. The undo step belongs to BoneCommand, which opens it before the call and finishes
// it after.
void
VanuDocView::ResetBones(bool selectedOnly)
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	int frame = fDocument != nullptr ? fDocument->CurFrame() : 0;
	if (layer == nullptr || layer->LayerType() != LT_BONE || frame == 0)
		return;
	M_Skeleton* skeleton = layer->Skeleton();
	if (skeleton == nullptr)
		return;
	for (int i = 0; i < skeleton->GetNumBones(); i++) {
		M_Bone* bone = skeleton->GetBone(i);
		if (selectedOnly && !bone->fSelected)
			continue;
		bone->fAnimPos.SetValue(frame, bone->fAnimPos.GetValue(0));
		bone->fAnimAngle.SetValue(frame, bone->fAnimAngle.GetValue(0));
		bone->fAnimScale.SetValue(frame, bone->fAnimScale.GetValue(0));
	}
	// The layer goes to frame 0 and back, so that it takes the new channel values and ends on the
	// frame it was on.
	layer->SetCurFrame(0);
	layer->SetCurFrame(frame);
	Dispatch(MSG_REFRESH_PANELS);
}

// --- Animation ---

bool
VanuDocView::AnimationCommand(const QE_Message& message)
{
	int what = message.fWhat;
	if (what < CMD_FRAME_SKIPPING || what > CMD_MUTE_SOUNDTRACK)
		return false;
	// Frame skipping and muting are view options, so both are handled before the test for a
	// document.
	if (what == CMD_FRAME_SKIPPING) {
		VanuOptions& options = ViewOptions();
		options.fAllowFrameSkipping = !options.fAllowFrameSkipping;
		if (QE_Menu* menu = MenuAt(kAnimationMenu))
			menu->SetChecked(CMD_FRAME_SKIPPING, options.fAllowFrameSkipping);
		return true;
	}
	if (what == CMD_MUTE_SOUNDTRACK) {
		MuteSoundtrack();
		return true;
	}
	// ClearLayerAnimation, SelectSoundtrack and RemoveSoundtrack use fDocument without a test of
	// their own and rely on this one.
	if (fDocument == nullptr)
		return true;
	switch (what) {
		case CMD_CLEAR_LAYER_ANIMATION:
		case CMD_RESET_LAYER_CHANNELS:
			ClearLayerAnimation(what == CMD_RESET_LAYER_CHANNELS);
			break;
		case CMD_CLEAR_DOCUMENT_ANIMATION: {
			QE_String line1 = AppString(3219,
				"Are you sure you want to clear all animation from the document?");
			QE_String line2 = AppString(3220, "This action cannot be undone.");
			QE_String yes = AppString(102, "Yes");
			QE_String no = AppString(103, "No");
			// The alert returns 0 for its first button, "Yes". Any other answer leaves the
			// document as it was.
			if (ShowAlert(Window(), ALERT_WARNING, line1.CStr(), line2.CStr(), nullptr,
					yes.CStr(), no.CStr(), nullptr) != 0)
				break;
			int frame = fDocument->CurFrame();
			fDocument->PrepUndo(nullptr);	// empties the history
			fDocument->SetDirty();
			fDocument->ClearAnimation();
			// The animation is gone from the channels, but the document still shows the values of
			// the old frame. Going to frame 0 and back sets them anew.
			fDocument->SetCurFrame(0);
			fDocument->SetCurFrame(frame);
			DrawAllViews();
			Dispatch(MSG_REFRESH_PANELS);
			break;
		}
		case CMD_SELECT_ALL_KEYS:
			if (fToolWindows != nullptr) {
				// The keys are selected by the Timeline window, which gets the command under the
				// same id.
				if (QE_Handler* timeline = fToolWindows->TimelineWindow())
					timeline->Dispatch(CMD_SELECT_ALL_KEYS);
			}
			break;
		case CMD_RESCALE_KEYS:
		case CMD_COPY_FRAME: {
			VanuPanelHost* host = PanelHost();
			if (host == nullptr)
				break;
			int answer = what == CMD_RESCALE_KEYS
				? host->RunRescaleKeyframesDialog(fDocument, Window())
				: host->RunCopyFrameDialog(fDocument, Window());
			// The dialogs get the document itself, so what remains after OK is to set the frame
			// again and redraw.
			if (answer != MSG_OK)
				break;
			int frame = fDocument->CurFrame();
			fDocument->SetCurFrame(0);
			fDocument->SetCurFrame(frame);
			DrawAllViews();
			Dispatch(MSG_REFRESH_PANELS);
			break;
		}
		case CMD_SELECT_SOUNDTRACK:
			SelectSoundtrack(message);
			break;
		default:
			RemoveSoundtrack();
			break;
	}
	return true;
}

// A group layer asks whether its sub-layers go too; "No" still clears or
// resets the layer itself.
void
VanuDocView::ClearLayerAnimation(bool reset)
{
	VanuLayer* layer = fDocument->CurrentLayer();
	if (layer == nullptr)
		return;
	// A layer with nothing to clear or reset records no step.
	LayerChangeStep step(fDocument, layer);
	// Stays false for a layer that is not a group, so such a layer is handled without a question.
	bool subLayers = false;
	if (layer->IsGroupType()) {
		QE_String line1 = AppString(reset ? 3221 : 3217,
			"The selected layer may contain sub-layers.");
		QE_String line2 = reset ? AppString(3222, "Do you want to reset the sub-layers too?")
			: AppString(3218, "Do you want to clear the sub-layers too?");
		QE_String yes = AppString(102, "Yes");
		QE_String no = AppString(103, "No");
		subLayers = ShowAlert(Window(), ALERT_WARNING, line1.CStr(), line2.CStr(), nullptr,
			yes.CStr(), no.CStr(), nullptr) == 0;
	}
	if (reset)
		layer->ResetChannels(subLayers);
	else
		layer->ClearAnimation(subLayers);
	layer->SetCurFrame(0);
	layer->SetCurFrame(fDocument->CurFrame());
	step.Finish();
	DrawAllViews();
	Dispatch(MSG_REFRESH_PANELS);
}

// With "path" the file becomes the soundtrack, whether or not it plays;
// without it the file dialog asks and sends the choice back here.
void
VanuDocView::SelectSoundtrack(const QE_Message& message)
{
	const char* path = nullptr;
	if (!message.GetString("path", path)) {
		QE_App* app = Application();
		if (app == nullptr)
			return;
		QE_String title = AppString(3213, "Select Sound File");
		// The dialog starts in the folder of the document.
		QE_Path folder = fDocument != nullptr ? QE_Path(fDocument->Path()).Folder() : QE_Path();
		app->OpenFileDialog(Window(), title.CStr(), this, CMD_SELECT_SOUNDTRACK, "Audio Files",
			"*.wav;*.aif;*.aiff;*.au;*.snd", folder.CStr());
		return;
	}
	// The old player is stopped and deleted before the new file is tried. If the new one does not
	// load, fSoundPlayer stays null and the document still names the new file.
	if (fSoundPlayer != nullptr) {
		fSoundPlayer->Stop();
		delete fSoundPlayer;
		fSoundPlayer = nullptr;
	}
	fDocument->SetDirty();
	fDocument->SetSoundtrack(path);
	std::unique_ptr<SoundPlayer> player(new SoundPlayer(path));
	if (player->IsLoaded()) {
		fSoundPlayer = player.release();
		// The mute command flips the option, so it is sent only when the sound is muted.
		// MuteSoundtrack then starts the player itself if the animation is playing, which is why
		// that case needs no Play here. fSoundPlayer must be set before this, or it would return
		// without starting anything.
		if (ViewOptions().fMuteSoundtrack)
			Dispatch(CMD_MUTE_SOUNDTRACK);	// a new soundtrack is heard
		else if (fPlaying)
			fSoundPlayer->Play(false);
	}
	GiveDocumentToTimeline();
}

void
VanuDocView::RemoveSoundtrack()
{
	// The pointer is cleared after the delete, because MuteSoundtrack tests it to learn whether
	// there is a player.
	if (fSoundPlayer != nullptr) {
		fSoundPlayer->Stop();
		delete fSoundPlayer;
		fSoundPlayer = nullptr;
	}
	fDocument->SetDirty();
	fDocument->SetSoundtrack("");
	GiveDocumentToTimeline();
}

void
VanuDocView::MuteSoundtrack()
{
	VanuOptions& options = ViewOptions();
	// The option flips even when there is no player. Turning the sound back on starts it only
	// while the animation is playing.
	options.fMuteSoundtrack = !options.fMuteSoundtrack;
	if (fSoundPlayer == nullptr)
		return;
	if (options.fMuteSoundtrack)
		fSoundPlayer->Stop();
	else if (fPlaying)
		fSoundPlayer->Play(false);
}

// The Timeline window rebuilds its soundtrack curve.
void
VanuDocView::GiveDocumentToTimeline()
{
	VanuPanelHost* host = PanelHost();
	QE_Handler* timeline = fToolWindows != nullptr ? fToolWindows->TimelineWindow() : nullptr;
	// The cast gives null both for no timeline and for a handler that is not a window, so the one
	// test below covers the two cases.
	QE_Wnd* window = dynamic_cast<QE_Wnd*>(timeline);
	if (host != nullptr && window != nullptr)
		host->SetPanelDocument(PANEL_TIMELINE, window, fDocument);
}

// --- View ---

bool
VanuDocView::ViewCommand(int what)
{
	if (what < CMD_RESET_VIEW || what > CMD_SHOW_TRACING)
		return false;
	VanuOptions& options = ViewOptions();
	// These commands work on options or open the tracing image choice, so they do not need a
	// current view. Grid snapping is the one toggle here that does not redraw.
	switch (what) {
		case CMD_GRID_SNAPPING:
			options.fGridSnapping = !options.fGridSnapping;
			return true;
		case CMD_NTSC_SAFE:
			options.fNtscSafeShown = !options.fNtscSafeShown;
			DrawAllViews();
			return true;
		case CMD_OUTPUT_ONLY:
			options.fOutputOnly = !options.fOutputOnly;
			DrawAllViews();
			return true;
		case CMD_SELECT_TRACING:
			Dispatch(MSG_TRACING_IMAGE);
			return true;
		default:
			break;
	}
	if (fCurrentView == nullptr)
		return true;
	// Show Tracing must be tested first: its id, 3192, lies above the directions and would give
	// index 10 in a table of six. The reset and camera commands share ResetView(2). The ids 3182
	// to 3187 then index kDirections: 3185 gives row 3, which is Back.
	if (what == CMD_SHOW_TRACING)
		fCurrentView->ShowTracingImage(!fCurrentView->IsTracingImageShown());
	else if (what <= CMD_CAMERA_VIEW)
		fCurrentView->ResetView(2);
	else
		fCurrentView->SetOutsideDirection(kDirections[what - CMD_FRONT_VIEW][0],
			kDirections[what - CMD_FRONT_VIEW][1]);
	return true;
}
