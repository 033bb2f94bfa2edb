// app/vanu_docview_transport.cpp: the document view's transport: the six
// buttons' commands, the playback timer's tick and the change of the current
// frame, which redraws the views and shows the frame or the measured rate in
// the status bar. Playback advances one frame a tick through the document's
// frames, paced to its frame rate, and loops; the soundtrack does not play
// along yet, and no frames are skipped.
#include <cmath>

#include "app/statusbarview.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "core/qe_message.h"
#include "core/qe_string.h"
#include "core/qe_system.h"
#include "core/soundplayer.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

namespace {

enum {
	MSG_REWIND = 1100,
	MSG_STEP_BACK = 1101,
	MSG_PLAY = 1103,
	MSG_STEP_FORWARD = 1104,
	MSG_JUMP_TO_END = 1105,
	MSG_PLAY_TICK = 1106
};

// The last frame of Jump To End: while an action of the layer is being
// edited, its last key (at least 1).
int
ActionEnd(VanuLayer* layer)
{
	if (layer == nullptr || layer->CurrentPose()[0] == '\0')
		return -1;
	int duration = layer->AnimDuration();
	return duration < 1 ? 1 : duration;
}

}	// namespace

bool
VanuDocView::TransportMessage(const QE_Message& message)
{
	int what = message.fWhat;
	if (what != MSG_FRAME_CHANGED && (what < MSG_REWIND || what > MSG_PLAY_TICK))
		return false;
	switch (what) {
		case MSG_FRAME_CHANGED:
			FrameChanged();
			return true;
		case MSG_STOP_PLAYBACK:
			Stop();
			return true;
		case MSG_PLAY:
			Play();
			return true;
		case MSG_PLAY_TICK:
			PlayTick();
			return true;
		default:
			break;
	}
	if (fDocument == nullptr)
		return true;
	if (fPlaying)
		Dispatch(MSG_STOP_PLAYBACK);
	int frame = fDocument->CurFrame();
	switch (what) {
		case MSG_REWIND:
			GoToFrame(0);
			Dispatch(MSG_REFRESH_PANELS);
			break;
		case MSG_STEP_BACK:
			if (frame > 0) {
				GoToFrame(frame - 1);
				if (frame - 1 == 0)
					Dispatch(MSG_REFRESH_PANELS);
			}
			break;
		case MSG_STEP_FORWARD:
			GoToFrame(frame + 1);
			if (frame + 1 == 1)
				Dispatch(MSG_REFRESH_PANELS);
			break;
		default: {	// Jump To End
			int end = ActionEnd(fDocument->CurrentLayer());
			if (end < 0) {
				fEndFrame = fDocument->EndFrame();
				end = fEndFrame;
			}
			GoToFrame(end);
			Dispatch(MSG_REFRESH_PANELS);
			break;
		}
	}
	return true;
}

void
VanuDocView::GoToFrame(int frame)
{
	fDocument->SetCurFrame(frame);
	Dispatch(MSG_FRAME_CHANGED);
}

void
VanuDocView::Play()
{
	if (fDocument == nullptr || fPlaying)
		return;
	float fps = fDocument->Fps();
	fPlaying = true;
	fFramesPlayed = 0;
	fMeasuredFps = fps;
	fEndFrame = fDocument->EndFrame();
	QE_Wnd* window = Window();
	if (window != nullptr && fps > 0.0f)
		fPlayTimer = window->AddTimer(fps > 11.0f ? 0.5f / fps : 1.0f / fps, this,
			MSG_PLAY_TICK);
	const bool enabled[] = {true, false, true, false, false, true};
	for (int i = 0; i < 6; i++)
		TransportButton(i)->Enable(enabled[i]);
	fPlayClock.Start();
}

void
VanuDocView::Stop()
{
	if (fSoundPlayer != nullptr)
		fSoundPlayer->Stop();
	if (!fPlaying)
		return;
	if (fPlayTimer != 0 && Window() != nullptr)
		Window()->RemoveTimer(fPlayTimer);
	fPlayTimer = 0;
	fPlaying = false;
	fPlayClock.Stop();
	fMeasuredFps = fDocument != nullptr ? fDocument->Fps() : 0.0f;
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_FRAME_CHANGED);
}

// One frame on, from the last frame back to the first.
void
VanuDocView::PlayTick()
{
	if (fDocument == nullptr || !fPlaying)
		return;
	float fps = fDocument->Fps();
	float tickStart = fPlayClock.Seconds();
	int start = fDocument->StartFrame();
	bool atZero = fDocument->CurFrame() == 0;
	int frame = fDocument->CurFrame() + 1;
	if (frame < start)
		frame = start;
	if (frame > fEndFrame) {
		frame = start;
		fFramesPlayed = 0;
		tickStart = 0.0f;
		fPlayClock.Start();
		fMeasuredFps = fps;
	}
	GoToFrame(frame);
	fFramesPlayed++;
	float seconds = fPlayClock.Seconds();
	if (seconds > 0.0f)
		fMeasuredFps = float(fFramesPlayed) / seconds;
	// Above 11 fps the timer ticks twice a frame: the tick sleeps away the
	// rest of its frame, so that the frames come at the document's rate.
	if (fps > 11.0f) {
		int spare = int(1000.0f / fps - (fPlayClock.Seconds() - tickStart) * 1000.0f);
		if (spare > 0)
			Snooze(spare);
	}
	if (atZero)
		Dispatch(MSG_REFRESH_PANELS);
}

void
VanuDocView::FrameChanged()
{
	if (fDocument == nullptr)
		return;
	DrawAllViews();
	QE_String text;
	if (fPlaying) {
		text.AppendInt(int(std::lround(fMeasuredFps)));
		text.Append(AppString(3223, " fps"));
	} else {
		text = AppString(3224, "Frame: ");
		text.AppendInt(fDocument->CurFrame());
	}
	fStatusBar->SetRightText(text.CStr());
	VanuToolHost* host = ToolHost();
	if (fCurrentTool != nullptr && host != nullptr)
		host->UpdateWidgets(fCurrentTool, fDocument, fCurrentView);
}
