// app/vanu_docview_preview.cpp: the preview movie. A private copy of the
// document is rendered quickly (half size, effects off, a fast fixed codec)
// into ".vanu_preview.mov" in the temporary folder and opened with the
// desktop's movie player. It runs on the window thread under a progress box
// that a click cancels. The user's own QuickTime choices are set aside for it
// and put back afterwards.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/layerscript_trust.h"
#include "app/progresslayer.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_panel_seams.h"
#include "core/movieformats.h"
#include "core/moviewriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "core/qe_seams.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "gui/qe_app.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_startup_hooks.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_window.h"
#include "render/renderjob.h"

namespace {

const char kPreviewName[] = ".vanu_preview.mov";
const char kCodecKey[] = "qtCodec";
const char kDepthKey[] = "qtDepth";
const char kQualityKey[] = "qtQuality";

// The three QuickTime keys as the user settings hold them (the quality as
// its index), with the defaults of missing keys.
struct QuickTimeKeys {
	int32_t codec = QuickTimeCode("SVQ3");
	int32_t depth = 24;
	int32_t quality = 2;
};

QuickTimeKeys
ReadKeys(const QE_Message* store)
{
	QuickTimeKeys keys;
	if (store != nullptr) {
		store->GetInt(kCodecKey, keys.codec);
		store->GetInt(kDepthKey, keys.depth);
		store->GetInt(kQualityKey, keys.quality);
	}
	return keys;
}

void
WriteKeys(QE_Message* store, const QuickTimeKeys& keys)
{
	if (store == nullptr)
		return;
	store->SetInt(kCodecKey, keys.codec);
	store->SetInt(kDepthKey, keys.depth);
	store->SetInt(kQualityKey, keys.quality);
}

// "TEMP", else the per-user folder, else the program folder.
QE_Path
PreviewFolder()
{
	const char* temp = getenv("TEMP");
	if (temp != nullptr && temp[0] != '\0')
		return QE_Path(temp);
	QE_App* app = Application();
	QE_Path folder = app != nullptr ? app->UserFolder() : QE_Path();
	if (folder.IsEmpty())
		folder = QE_App::AppFolder();
	return folder;
}

// Sets aside the QuickTime writer's remembered choice and the user's keys
// for the preview's fixed compression, and puts both back when it goes.
class PreviewCompression {
public:
	PreviewCompression()
		: fStore(UserSettings()), fKeys(ReadKeys(fStore)), fRemembered(gQuickTimeSettings)
	{
		gQuickTimeSettings = nullptr;
		QuickTimeKeys preview;
		preview.codec = QuickTimeCode("SVQ1");
		preview.depth = 24;
		preview.quality = 2;
		WriteKeys(fStore, preview);
	}
	~PreviewCompression()
	{
		delete gQuickTimeSettings;	// the choice the preview's writer remembered
		gQuickTimeSettings = fRemembered;
		WriteKeys(fStore, fKeys);
	}
	PreviewCompression(const PreviewCompression&) = delete;
	PreviewCompression& operator=(const PreviewCompression&) = delete;

private:
	QE_Message* fStore;
	QuickTimeKeys fKeys;
	QuickTimeSettings* fRemembered;
};

// A press of the left or right button on the progress box, since the last
// look; presses elsewhere are forgotten.
bool
CancelClicked(QE_Wnd* window, ProgressLayer* progress)
{
	HostWindow* handle = window->Handle();
	if (handle == nullptr || !window->HasFocus())
		return false;
	int x = 0;
	int y = 0;
	bool pressed = HostTakeButtonPresses(handle, &x, &y);
	bool held = false;
	if (!pressed && !HostPointerState(handle, &x, &y, &held))
		return false;
	QE_Rect frame = progress->Frame();
	bool inside = x >= frame.left && x <= frame.right && y >= frame.top && y <= frame.bottom;
	return inside && (pressed || held);
}

}	// namespace

void
VanuDocView::PreviewMovie()
{
	// The progress box serves window events while the movie is made; a
	// second F5 among them must not start another preview.
	if (fPreviewing || fDocument == nullptr || !QuickTimeAvailableHook())
		return;
	fPreviewing = true;
	// The copy loads the layer scripts anew: a file changed since the user
	// allowed it is asked about again.
	ConfirmChangedLayerScripts(fDocument, Window());
	{
		PreviewCompression compression;

		// Relative files (the soundtrack) are found as from the original, and
		// its layer scripts run only if it lets them.
		std::unique_ptr<VanuDoc> copy(
			fDocument->NewRenderCopy("temp file - render preview animation"));
		if (copy == nullptr) {
			fPreviewing = false;
			return;
		}

		int start = copy->StartFrame();
		int end = copy->EndFrame();
		if (VanuPanelHost* panels = PanelHost()) {
			if (panels->PlayStart() >= 0)
				start = panels->PlayStart();
			if (panels->PlayEnd() >= 0)
				end = panels->PlayEnd();
		}
		if (end < start)
			end = start;

		QE_Path path = PreviewFolder();
		path.AddComponent(kPreviewName);

		int width = copy->Width() / 2;
		int height = copy->Height() / 2;
		copy->SetShape(width, height);

		QE_ScreenBuffer output;
		RenderSettings settings;
		InitRenderSettings(settings);
		settings.fDocument = copy.get();
		settings.fOutput = &output;
		settings.fSpareBuffer = nullptr;
		settings.fDraft = 0;
		settings.fAntialias = 1;
		settings.fShapeEffects = 0;
		settings.fLayerEffects = 0;
		settings.fHalfSize = 1;
		settings.fReducedParticles = 1;
		settings.fExtraSmooth = 0;
		settings.fFormat = CountImageWriteFormats() + CountMovieFormats() - 1;
		settings.fStartFrame = start;
		settings.fEndFrame = end;
		std::unique_ptr<MovieWriter> writer(new MovieWriter);
		settings.fMovieWriter = writer.get();

		RenderJob job;
		job.SetSettings(&settings);
		rgb_color back;
		copy->GetBackColor(back);
		QE_Wnd* window = Window();
		bool opened = false;
		if (width > 0 && height > 0 && output.Allocate(width, height, 32) == QE_OK) {
			FillBitmap(output.Bitmap(), back);
			// The movie goes into a new file of our own, made exclusively and
			// never through a link; it takes the preview's name when closed,
			// replacing whatever stands there, a planted link included. (A
			// user's own output follows its links instead.)
			writer->ReplaceLinks(true);
			opened = writer->Open(path.CStr(), copy->Fps() > 0.0f ? copy->Fps() : 1.0f,
				end - start + 1, &output, 1, window != nullptr ? window->Handle() : nullptr, true)
				== 0;
		}

		if (opened && window != nullptr) {
			// Presses made before the preview do not cancel it.
			if (window->Handle() != nullptr)
				HostTakeButtonPresses(window->Handle(), nullptr, nullptr);
			ProgressLayer* progress
				= new ProgressLayer(AppString(3225, "Generating preview...").CStr(), window);
			window->AddLayer(progress);
			bool cancelled = false;
			while (job.Step()) {
				float done = float(copy->CurFrame() - start) / float(end - start + 1);
				UpdateProgress(false, done);
				if (CurrentProgressLayer() != progress)
					break;	// someone else took the box away
				if (CancelClicked(window, progress)) {
					cancelled = true;
					break;
				}
			}
			if (CurrentProgressLayer() == progress)
				progress->SetProgress(true, 1.0f);
			if (!cancelled && start == 1) {
				QE_Path sound = copy->Soundtrack(false);
				if (!sound.IsEmpty())
					writer->AddSound(sound.CStr());
			}
			// A cancelled preview keeps the frames it has, for a later look.
			bool named = writer->Close() == QE_OK;
			if (!cancelled && named)
				fPlayer.Open(window, path.CStr());
		} else if (opened) {
			writer->Discard();
		}
		settings.fMovieWriter = nullptr;
		writer.reset();
		copy.reset();
	}
	fPreviewing = false;
}
