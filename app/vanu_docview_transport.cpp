// app/vanu_docview_transport.cpp: the document view's transport: the six
// buttons' commands, the playback timer's tick and the change of the current
// frame. Playback is paced by measurement: above 11 fps the timer ticks twice
// a frame and each tick sleeps away the rest of its frame time; when drawing
// is slower than the frame time the soundtrack slows to the measured rate, or,
// with frame skipping allowed, frames are jumped over and the sound keeps its
// speed. The sound is brought back in step about twice a second.
#include <cmath>

#include "app/statusbarview.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_playback.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "core/qe_stopwatch.h"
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

// The last frame while an action of the layer is being edited: its last key
// (at least 1); -1 when no action is being edited.
int
ActionEnd(VanuLayer* layer)
{
	if (layer == nullptr || layer->CurrentPose()[0] == '\0')
		return -1;
	int duration = layer->AnimDuration();
	return duration < 1 ? 1 : duration;
}

bool
SoundOn(SoundPlayer* player)
{
	return player != nullptr && !ViewOptions().fMuteSoundtrack;
}

}	// namespace

float
VanuDocView::PlaybackFps() const
{
	return PlaybackRate(fDocument != nullptr ? fDocument->Fps() : 1.0f);
}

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
	float fps = PlaybackFps();
	fPlaying = true;
	fFramesPlayed = 0;
	fFramesToSkip = 0;
	fMeasuredFps = fps;
	fEndFrame = fDocument->EndFrame();
	QE_Wnd* window = Window();
	fPlayTimer = window != nullptr
		? window->AddTimer(PlaybackTimerInterval(fps), this, MSG_PLAY_TICK) : 0;
	const bool enabled[] = {true, false, true, false, false, true};
	for (int i = 0; i < 6; i++)
		TransportButton(i)->Enable(enabled[i]);
	fPlayClock.Start();
	if (SoundOn(fSoundPlayer)) {
		fSoundPlayer->Play(false);
		fSoundPlayer->SetRate(1.0f);
		fSoundPlayer->Seek(float(fDocument->CurFrame() - fDocument->StartFrame()) / fps);
	}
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
	fMeasuredFps = PlaybackFps();
	// No frame of sound for the frame shown on stopping.
	SoundPlayer* player = fSoundPlayer;
	fSoundPlayer = nullptr;
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_FRAME_CHANGED);
	fSoundPlayer = player;
}

void
VanuDocView::PlayTick()
{
	if (fDocument == nullptr)
		return;
	float fps = PlaybackFps();
	int frame = fDocument->CurFrame();
	bool atZero = frame == 0;
	float tickStart = fPlayClock.Seconds();
	int resync = SoundResyncPeriod(fps);

	bool skipping = ViewOptions().fAllowFrameSkipping;
	if (skipping) {
		fFramesPlayed += fFramesToSkip;
		frame += fFramesToSkip + 1;
	} else {
		frame++;
	}

	VanuPanelHost* panels = PanelHost();
	int rangeStart = panels != nullptr ? panels->PlayStart() : -1;
	int rangeEnd = panels != nullptr ? panels->PlayEnd() : -1;
	int last = rangeEnd >= 0 ? rangeEnd : ActionEnd(fDocument->CurrentLayer());
	if (last < 0)
		last = fEndFrame;
	int first = rangeStart >= 0 ? rangeStart : fDocument->StartFrame();
	if (frame < first)
		frame = first;
	if (frame > last) {
		frame = first;
		fFramesPlayed = 0;
		fFramesToSkip = 0;
		tickStart = 0.0f;
		fPlayClock.Start();
		fMeasuredFps = fps;
	}

	if (SoundOn(fSoundPlayer)
		&& (frame == 1 || (fFramesPlayed >= resync && fFramesPlayed % resync == 0))) {
		float rate = skipping ? 1.0f : fMeasuredFps / fps;
		if (rate > 1.0f)
			rate = 1.0f;
		fSoundPlayer->SetRate(rate);
		fSoundPlayer->Seek(float(frame - fDocument->StartFrame()) / fps);
	}

	GoToFrame(frame);

	fFramesPlayed++;
	fFramesToSkip = 0;
	float seconds = fPlayClock.Seconds();
	if (seconds > 0.0f)
		fMeasuredFps = float(fFramesPlayed) / seconds;

	int spare = SpareMilliseconds(fps, fPlayClock.Seconds() - tickStart);
	if (spare > 0) {
		// At 11 fps or less the timer's interval is the frame time already.
		if (fps > 11.0f)
			Snooze(spare);
	} else {
		fFramesToSkip = ::FramesToSkip(spare, fps);
	}
	if (atZero)
		Dispatch(MSG_REFRESH_PANELS);
}

void
VanuDocView::PanelsFollowFrame()
{
	if (fDocument != nullptr && fDocument->CurFrame() != fPanelsFrame)
		TellPanelsFrame(fDocument->CurFrame());
}

// First of all that shows a new frame: the Timeline moves the relative onion
// skins the views then draw.
void
VanuDocView::TellPanelsFrame(int frame)
{
	fPanelsFrame = frame;
	VanuPanelHost* panels = PanelHost();
	if (panels == nullptr || fToolWindows == nullptr)
		return;
	if (QE_Wnd* timeline = dynamic_cast<QE_Wnd*>(fToolWindows->TimelineWindow()))
		panels->TimelineSetFrame(timeline, frame, fPlaying);
	if (QE_Wnd* style = dynamic_cast<QE_Wnd*>(fToolWindows->StyleWindow()))
		panels->PanelFrameChanged(PANEL_STYLE, style);
}

void
VanuDocView::FrameChanged()
{
	if (fDocument == nullptr)
		return;
	int frame = fDocument->CurFrame();
	QE_Stopwatch clock;
	clock.Start();
	TellPanelsFrame(frame);
	DrawAllViews();

	// Scrubbing: one frame's worth of sound for a frame stepped to.
	if (SoundOn(fSoundPlayer) && !fPlaying) {
		int start = fDocument->StartFrame();
		float fps = PlaybackFps();
		if (frame >= start)
			fSoundPlayer->PlayRange(float(frame - start) / fps, 1.0f / fps, 1.0f);
		else
			fSoundPlayer->Stop();
	}

	QE_String text;
	if (fPlaying) {
		text.AppendInt(int(std::lround(fMeasuredFps)));
		text.Append(AppString(3223, " fps"));
	} else {
		text = AppString(3224, "Frame: ");
		text.AppendInt(frame);
	}
	fStatusBar->SetRightText(text.CStr());
	VanuToolHost* host = ToolHost();
	if (fCurrentTool != nullptr && host != nullptr)
		host->UpdateWidgets(fCurrentTool, fDocument, fCurrentView);

	float seconds = clock.Seconds();
	if (seconds > 0.0f)
		fMeasuredFps = 1.0f / seconds;
}
