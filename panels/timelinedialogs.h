// panels/timelinedialogs.h: the dialogs of the Timeline window: the
// Onionskin Frames and Graph Mode popups of its toolbar, the Noisy and Cycle
// Interpolation dialogs of its Keyframes menu, Timeline Settings, and Copy
// Current Frame, which the document view opens.
#pragma once

#include "gui/qe_dialog.h"

class QE_Button;
class QE_CheckBox;
class QE_PopupMenu;
class QE_RadioButton;
class QE_TextControl;
class TimelineView;
class AnimChannel;
class VanuDoc;
class VanuLayer;

// The toolbar popup of the shared onionskin settings.
class OnionskinDialog : public QE_Dialog {
public:
	explicit OnionskinDialog(TimelineView* view);	// not owned
	void CreateWidgets() override;
	void TransferValues(bool store) override;
	void MessageReceived(const QE_Message& message) override;

	QE_CheckBox* RelativeBox() const { return fRelative; }
	QE_CheckBox* SelectedOnlyBox() const { return fSelectedOnly; }
	QE_Button* ClearButton() const { return fClear; }

private:
	void EnableClear();				// Clear All while a slot is used
	void FreeSkinsBeforeZero();

	TimelineView* fView;
	QE_CheckBox* fRelative = nullptr;	// child views
	QE_CheckBox* fSelectedOnly = nullptr;
	QE_Button* fClear = nullptr;
};

// The toolbar popup of graph mode, scale and centre.
class GraphModeDialog : public QE_Dialog {
public:
	explicit GraphModeDialog(TimelineView* view);	// not owned
	void CreateWidgets() override;
	void TransferValues(bool store) override;
	void MessageReceived(const QE_Message& message) override;

	QE_CheckBox* EnableBox() const { return fEnable; }
	QE_TextControl* ScaleField() const { return fScale; }
	QE_TextControl* CenterField() const { return fCenter; }
	QE_Button* AutoZoomButton() const { return fAutoZoom; }

private:
	TimelineView* fView;
	QE_CheckBox* fEnable = nullptr;	// child views
	QE_TextControl* fScale = nullptr;
	QE_TextControl* fCenter = nullptr;
	QE_Button* fAutoZoom = nullptr;
};

// Amplitude and scale of noisy keys; on OK the amplitude and the frequency
// (1 / scale) go to the result target.
class NoisyInterpDialog : public QE_Dialog {
public:
	NoisyInterpDialog(float amplitude, float scale, QE_Wnd* owner);
	void SetResultTarget(float* amplitude, float* frequency);	// not owned
	void CreateWidgets() override;
	void TransferValues(bool store) override;
	// The scale stays within 0.001 .. 1000: a scale of 0 is no frequency.
	bool OnValidate() override;

	QE_TextControl* AmplitudeField() const { return fAmplitudeField; }
	QE_TextControl* ScaleField() const { return fScaleField; }

private:
	float fAmplitude;
	float fScale;
	float* fAmplitudeOut = nullptr;
	float* fFrequencyOut = nullptr;
	QE_TextControl* fAmplitudeField = nullptr;	// child views
	QE_TextControl* fScaleField = nullptr;
};

// A cycle back to an absolute frame or a number of frames back; on OK the
// cycle's two parameters (the unused one -1) go to the result target.
class CycleInterpDialog : public QE_Dialog {
public:
	explicit CycleInterpDialog(QE_Wnd* owner);
	void SetResultTarget(float* p1, float* p2);	// not owned
	void CreateWidgets() override;
	void TransferValues(bool store) override;
	bool OnValidate() override;

	QE_RadioButton* AbsoluteButton() const { return fAbsolute; }
	QE_RadioButton* RelativeButton() const { return fRelative; }
	QE_TextControl* ValueField() const { return fValue; }

private:
	float fP1 = -1.0f;
	float fP2 = 1.0f;
	float* fP1Out = nullptr;
	float* fP2Out = nullptr;
	QE_RadioButton* fAbsolute = nullptr;	// child views
	QE_RadioButton* fRelative = nullptr;
	QE_TextControl* fValue = nullptr;
};

enum { TIMELINE_DIALOG_MAX_CHANNELS = 64 };

// The default interpolation of new keys and which channels the timeline shows.
class TimelineSettingsDialog : public QE_Dialog {
public:
	TimelineSettingsDialog(VanuDoc* doc, QE_Wnd* owner);	// not owned
	void CreateWidgets() override;
	void TransferValues(bool store) override;
	void MessageReceived(const QE_Message& message) override;

	int CountBoxes() const { return fBoxCount; }
	QE_CheckBox* ChannelBox(int i) const { return fChannelBoxes[i]; }
	int ChannelID(int i) const { return fChannelIDs[i]; }
	QE_PopupMenu* InterpButton() const { return fInterp; }

private:
	VanuDoc* fDoc;
	VanuLayer* fLayer;
	int fBoxCount = 0;
	QE_CheckBox* fChannelBoxes[TIMELINE_DIALOG_MAX_CHANNELS] = {};	// child views
	int fChannelIDs[TIMELINE_DIALOG_MAX_CHANNELS] = {};
	QE_PopupMenu* fInterp = nullptr;
};

// Copies the values at the current frame to another frame, for the ticked
// channels of the current layer or for the whole document and its camera.
class CopyFrameDialog : public QE_Dialog {
public:
	CopyFrameDialog(VanuDoc* doc, QE_Wnd* owner);	// not owned
	void CreateWidgets() override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void MessageReceived(const QE_Message& message) override;

	void CopyLayerChannels(VanuLayer* layer, int frame, bool wholeDocument, bool recurse);
	void CopyChannelValue(AnimChannel* channel, int frame);

	QE_CheckBox* WholeDocumentBox() const { return fWhole; }
	QE_TextControl* FrameField() const { return fFrame; }
	QE_CheckBox* ChannelBox(int i) const { return fChannelBoxes[i]; }

private:
	VanuDoc* fDoc;
	VanuLayer* fLayer;
	QE_CheckBox* fWhole = nullptr;	// child views
	QE_TextControl* fFrame = nullptr;
	QE_CheckBox* fChannelBoxes[TIMELINE_DIALOG_MAX_CHANNELS] = {};
};
