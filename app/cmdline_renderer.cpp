#include "app/cmdline_renderer.h"

#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/cmdline_filereport.h"
#include "app/cmdline_options.h"
#include "app/layerscript_trust.h"
#include "app/swffile.h"
#include "app/vanu_preferences.h"
#include "app/vanu_brushes.h"
#include "app/vanuapp.h"
#include "core/movieformats.h"
#include "core/moviewriter.h"
#include "core/psdwriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_filereplacement.h"
#include "core/qe_filestream.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "core/qe_stopwatch.h"
#include "core/writeproblem.h"
#include "gui/qe_alert.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_startup_hooks.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/host_file.h"
#include "platform/host_stopsignals.h"
#include "platform/swf/swf.h"
#include "render/framecrew.h"
#include "render/renderjob.h"

static const char* const kDocumentType = "application/x-vnd.qe_vanudoc";
static const char* const kMp3Type = "audio/mpeg";
// SWF movies are held to this many pixels on their longer side.
static const int kSwfMaxSide = 1024;

// Everything the command line chose.
struct CommandLine {
	RenderSettings fSettings;
	bool fVerbose = false;
	QE_Path fInput;
	QE_Path fOutput;
	int fFormat = 0;
	int fLayerScripts = -1;		// "-layerscripts": 1 yes, 0 no, -1 the setting decides
};

static int
MovieFormatsStart()
{
	return CountImageWriteFormats();
}

static bool
IsMovieFormat(int format)
{
	return format >= MovieFormatsStart() && format < MovieFormatsStart() + CountMovieFormats();
}

static int
SwfFormat()
{
	return CountImageWriteFormats() + CountMovieFormats() + 100;
}

static bool
IsSwfFormat(int format)
{
	return format >= MovieFormatsStart() && !IsMovieFormat(format) && format != kPsdFormatId;
}

static int
QuickTimeFormat()
{
	return MovieFormatsStart() + CountMovieFormats() - 1;
}

static int
DefaultFormat()
{
	return QuickTimeAvailableHook() ? QuickTimeFormat() : gJpegFormat;
}

static bool
IsSwitchOption(const QE_String& option)
{
	const CommandLineOption* known = FindCommandLineOption(option.CStr());
	return known != nullptr && known->isSwitch;
}

static void
SetSwitch(RenderSettings& settings, const QE_String& option, bool on)
{
	uint8_t value = on ? 1 : 0;
	if (option == "-aa")
		settings.fAntialias = value;
	else if (option == "-shapefx")
		settings.fShapeEffects = value;
	else if (option == "-layerfx")
		settings.fLayerEffects = value;
	else if (option == "-halfsize")
		settings.fHalfSize = value;
	else if (option == "-halffps")
		settings.fHalfFrameRate = value;
	else if (option == "-fewparticles")
		settings.fReducedParticles = value;
	else if (option == "-extrasmooth")
		settings.fExtraSmooth = value;
	else if (option == "-ntscsafe")
		settings.fNTSCSafe = value;
	else if (option == "-premultiply")
		settings.fNoPremultiply = on ? 0 : 1;	// the settings keep the inverse
	else if (option == "-variablewidths")
		settings.fVariableWidths = value;
}

// A word that begins with a number (an optional sign, then a digit) sets the
// frame; any other word leaves it. A negative number stands for the
// document's own frame (-1); one beyond the last frame a document can have is
// held there, with a message.
static void
ReadFrameNumber(const QE_String& word, int32_t& frame)
{
	const char* text = word.CStr();
	char* end = nullptr;
	long long value = strtoll(text, &end, 10);
	if (end == text)
		return;
	if (value > DOC_MAX_FRAME) {
		printf("Frame %s is beyond the last frame a document can have: frame %d is used.\n",
			text, DOC_MAX_FRAME);
		value = DOC_MAX_FRAME;
	}
	frame = value < 0 ? -1 : int32_t(value);
}

// The words "-f" takes, as the option table lists them: "jpeg, bmp, ... and swf".
static QE_String
FormatWords()
{
	const CommandLineOption* option = FindCommandLineOption("-f");
	QE_String words(option != nullptr && option->argument != nullptr ? option->argument : "");
	int last = words.FindLast('|');
	QE_String listed;
	for (int i = 0; i < words.Length(); i++) {
		char one[2] = {words.CStr()[i], '\0'};
		if (one[0] != '|')
			listed.Append(one);
		else
			listed.Append(i == last ? " and " : ", ");
	}
	return listed;
}

// The format word after "-f", in any case; RENDER_EXIT_OK, or the exit status
// after the QuickTime message or the message of a word that names no format
// (rendering anyway would write another format under the name the user gave).
static int
ChooseFormat(const QE_String& typed, int& format)
{
	QE_String word(typed);
	word.ToLower();
	if (word == "jpeg")
		format = gJpegFormat;
	else if (word == "bmp")
		format = gBmpFormat;
	else if (word == "tga")
		format = gTargaFormat;
	else if (word == "png")
		format = gPngFormat;
	else if (word == "psd")
		format = kPsdFormatId;
	else if (word == "swf")
		format = SwfFormat();
	else if (word == "qt") {
		if (!QuickTimeAvailableHook()) {
			printf("QuickTime output is not available on this system.\n");
			return RENDER_EXIT_FAILED;
		}
		format = QuickTimeFormat();
	} else {
		printf("Unknown output format: \"%s\" (the formats are %s)\n", typed.CStr(),
			FormatWords().CStr());
		return RENDER_EXIT_USAGE;
	}
	return RENDER_EXIT_OK;
}

// Reads every token; RENDER_EXIT_OK when the render can go on.
static int
ParseCommandLine(VanuApp* app, CommandLine& line)
{
	for (;;) {
		QE_String token = app->NextArgument();
		if (token.IsEmpty())
			break;
		QE_String option(token);
		option.ToLower();
		if (option == "-r")
			continue;
		if (option == "-v") {
			line.fVerbose = true;
		} else if (option == "-o") {
			line.fOutput = app->NextArgument();
		} else if (option == "-f") {
			int status = ChooseFormat(app->NextArgument(), line.fFormat);
			if (status != RENDER_EXIT_OK)
				return status;
		} else if (option == "-start") {
			ReadFrameNumber(app->NextArgument(), line.fSettings.fStartFrame);
		} else if (option == "-end") {
			ReadFrameNumber(app->NextArgument(), line.fSettings.fEndFrame);
		} else if (option == "-layerscripts") {
			QE_String word = app->NextArgument();
			word.ToLower();
			line.fLayerScripts = word == "yes" ? 1 : 0;
		} else if (IsSwitchOption(option)) {
			QE_String word = app->NextArgument();
			word.ToLower();
			SetSwitch(line.fSettings, option, word == "yes");
		} else {
			QE_Path candidate(token);
			if (!line.fInput.IsEmpty() || candidate.MimeType() != kDocumentType) {
				printf("Unrecognized argument: %s\n", token.CStr());
				return RENDER_EXIT_USAGE;
			}
			line.fInput = candidate;
		}
	}
	if (line.fInput.IsEmpty()) {
		printf("No input file specified.\n");
		return RENDER_EXIT_USAGE;
	}
	return RENDER_EXIT_OK;
}

// The input path up to its extension's dot, with the format's extension.
static QE_Path
DerivedOutputPath(const CommandLine& line)
{
	QE_Path path(line.fInput.LeftOfLast('.'));
	int format = line.fFormat;
	if (format == kPsdFormatId)
		path.Append(".psd");
	else if (format > CountImageWriteFormats() + CountMovieFormats())
		path.Append(".swf");
	else if (QuickTimeAvailableHook() && format == QuickTimeFormat())
		path.Append(".mov");
	else if (IsMovieFormat(format))
		path.Append(".").Append(MovieFormatExtension(format - MovieFormatsStart()));
	else
		path.Append(".").Append(ImageWriteFormatExtension(format));
	return path;
}

// The document of the input path, or null after its message.
static VanuDoc*
LoadDocument(const QE_Path& input)
{
	QE_FileStream stream;
	if (!HostIsRegularFile(input.CStr()) || stream.Open(input.CStr(), true) != QE_OK) {
		printf("File could not be opened: %s\n", input.CStr());
		return nullptr;
	}
	// Numbered like the render copies of its workers, which then render alike.
	NoisePhaseSequence phases;
	std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
	if (doc->LoadFailed()) {
		printf("Error loading document: %s\n", stream.ErrorMessage().CStr());
		return nullptr;
	}
	stream.Close();
	doc->SetPath(input.CStr());
	return doc.release();
}

// A render runs the document's layer scripts only when asked to on the
// command line, or by the setting when the command line says nothing; held
// back, they are named on standard error.
static void
DecideLayerScripts(const CommandLine& line, VanuDoc* doc)
{
	bool run = line.fLayerScripts == 1
		|| (line.fLayerScripts < 0 && ShellPreferences().fAutoRunLayerScripts);
	if (run) {
		RunLayerScripts(doc);
		return;
	}
	QE_String held = HeldLayerScriptList(doc);
	if (!held.IsEmpty())
		fprintf(stderr, "Layer scripts not run (add -layerscripts yes to run them): %s\n",
			held.CStr());
}

// The number of the numbered file that has the input's leaf name, and that
// file's path: the output's leaf before the number, the number as the render
// job formats it, the leaf after it. False when the input's leaf has no such
// form.
static bool
NumberOfInputLeaf(const CommandLine& line, int64_t& number, QE_Path& numbered)
{
	QE_String before;
	QE_String after;
	RenderJob::SplitNumberedPath(line.fSettings.fPath, before, after);
	QE_String leafBefore = before.Substring(before.FindLast('/') + 1, before.Length());
	const QE_Path& input = line.fInput;
	QE_String leaf = input.Substring(input.FindLast('/') + 1, input.Length());
	int count = leaf.Length() - leafBefore.Length() - after.Length();
	if (count < 4 || count > 11)	// at least four digits; no more than an int has
		return false;
	if (!(leaf.Left(leafBefore.Length()) == leafBefore)
			|| !(leaf.Substring(leaf.Length() - after.Length(), leaf.Length()) == after))
		return false;
	QE_String digits = leaf.Substring(leafBefore.Length(), leafBefore.Length() + count);
	char* end = nullptr;
	long long value = strtoll(digits.CStr(), &end, 10);
	if (end == digits.CStr() || *end != '\0')
		return false;
	char formatted[32];
	snprintf(formatted, sizeof(formatted), "%04lld", value);
	if (!(digits == formatted))	// a sign or zeros the job would not write
		return false;
	number = value;
	numbered = before + digits + after;
	return true;
}

// True when a file the render would write is the document itself. Of the
// numbered files only the one with the input's leaf name is compared, so the
// check costs the same for any range; Step compares each frame's file again
// just before the frame is rendered, for links under other names.
static bool
WouldOverwriteInput(const CommandLine& line)
{
	const RenderSettings& settings = line.fSettings;
	if (IsMovieFormat(line.fFormat) || IsSwfFormat(line.fFormat))
		return HostSameFile(settings.fPath.CStr(), line.fInput.CStr());
	int64_t number = 0;
	QE_Path numbered;
	if (!NumberOfInputLeaf(line, number, numbered))
		return false;
	// The numbers run on from the first frame's, one per frame rendered.
	int64_t first = settings.fStartFrame;
	int64_t last = settings.fEndFrame;
	if (settings.fHalfFrameRate)
		last = first + (last - first) / 2;
	if (number < first || number > last)
		return false;
	return HostSameFile(numbered.CStr(), line.fInput.CStr());
}

// The frames of the range, in 64 bits: a range may end at the largest int.
static int64_t
CountFrames(const RenderSettings& settings)
{
	return int64_t(settings.fEndFrame) - settings.fStartFrame + 1;
}

static int64_t
MovieFrameCount(const RenderSettings& settings)
{
	int64_t span = int64_t(settings.fEndFrame) - settings.fStartFrame;
	return settings.fHalfFrameRate ? span / 2 + 1 : span + 1;
}

// The cause of a write error that failed with status, as the system told
// it, on a line of its own on standard error; nothing when it is not known
// (a movie's encoder failed, not its file).
static void
ReportWriteCause(int status, host_path_problem problem)
{
	host_path_problem cause = WriteProblemOf(status, problem);
	if (cause == HOST_PATH_OK)
		return;
	fflush(stdout);	// after the error line it explains
	fprintf(stderr, "%s\n", WriteProblemText(cause));
}

static void
ReportWriteError(const char* path, int status, host_path_problem problem)
{
	printf("Error writing file: %s\n", path);
	ReportWriteCause(status, problem);
}

// Opens the movie writer of a movie format; null after the movie message.
static MovieWriter*
OpenMovie(const CommandLine& line, VanuDoc* doc, const QE_PixelBuffer& output)
{
	const RenderSettings& settings = line.fSettings;
	float rate = doc->Fps();
	if (settings.fHalfFrameRate)
		rate *= 0.5f;
	// The writers take an int count; they count the frames they get anyway.
	int64_t count = MovieFrameCount(settings);
	int frames = count > INT_MAX ? INT_MAX : int(count);
	// The writer refuses a path that is no regular file and writes beside it.
	std::unique_ptr<MovieWriter> writer(new MovieWriter);
	int opened = writer->Open(settings.fPath.CStr(), rate, frames, &output,
		line.fFormat - MovieFormatsStart(), nullptr, true);
	if (opened != QE_OK) {
		printf("Error creating output movie.\n");
		ReportWriteCause(opened, writer->Problem());
		return nullptr;
	}
	return writer.release();
}

// The range of the settings from the document's own where the command line
// left it unset, the end held at the start.
static void
ChooseFrames(RenderSettings& settings, VanuDoc* doc)
{
	if (settings.fStartFrame < 0)
		settings.fStartFrame = doc->StartFrame();
	if (settings.fEndFrame < 0)
		settings.fEndFrame = doc->EndFrame();
	if (settings.fEndFrame < settings.fStartFrame)
		settings.fEndFrame = settings.fStartFrame;
}

// The soundtrack of a render that starts at the document's first frame, when
// it names a regular file.
static QE_Path
SoundtrackFor(VanuDoc* doc, const RenderSettings& settings)
{
	if (settings.fStartFrame != doc->StartFrame())
		return QE_Path();
	QE_Path sound = doc->Soundtrack(true);
	if (sound.IsEmpty())
		return QE_Path();
	if (!HostIsRegularFile(sound.CStr())) {
		ReportUnusableFile(FILE_SOUND, sound.CStr());
		return QE_Path();
	}
	return sound;
}

// A movie or SWF movie rendered from another frame than the document's first
// gets no soundtrack (SoundtrackFor); the user is told once, before the render.
static void
ReportSoundtrackLeftOut(const CommandLine& line, VanuDoc* doc)
{
	if (!IsMovieFormat(line.fFormat) && !IsSwfFormat(line.fFormat))
		return;
	if (line.fSettings.fStartFrame == doc->StartFrame() || doc->Soundtrack(false).IsEmpty())
		return;
	fprintf(stderr, "No soundtrack: the render does not start at the document's first frame "
		"(%d).\n", doc->StartFrame());
}

struct CommandLineRenderer::Render {
	CommandLine fLine;
	std::unique_ptr<VanuDoc> fDoc;
	QE_ScreenBuffer fOutput;
	QE_PixelBuffer fSpare;
	std::unique_ptr<RenderJob> fJob;
	std::unique_ptr<MovieWriter> fMovie;
	std::unique_ptr<SWFMovieData, void (*)(SWFMovie)> fSwf{nullptr, destroySWFMovie};
	std::unique_ptr<SWFSoundStreamData, void (*)(SWFSoundStream)> fSound{nullptr,
		destroySWFSoundStream};
	std::unique_ptr<QE_FileReplacement> fSwfFile;	// where the SWF movie is saved
	std::unique_ptr<CommandLineFileReport> fUnusableFiles;	// from the document's loading on
	QE_Stopwatch fStopwatch;
	int fLastFrame = -1;			// the last frame reported
	int64_t fCompleted = 0;			// frames finished, for the report
	bool fFrameChecked = false;		// the file of fCheckedFrame is not the input
	int fCheckedFrame = 0;
	bool fStarted = false;			// Start was called
	bool fBrushes = false;			// the brush images are loaded
	bool fRunning = false;			// Step may step the job
	bool fDone = false;				// the job rendered its range to the end
	bool fFinished = false;
	int fStatus = RENDER_EXIT_OK;
	const std::atomic<int>* fStopFlag = nullptr;	// not owned

	int SetUp();
	int OpenSwf(rgb_color background);
	bool RefusesFrameFile();
	void PrintProgress();
	void ReportStop();
	void FinishMovie();
	void FinishSwf();
};

// Loads the document and prepares the job and the output.
int
CommandLineRenderer::Render::SetUp()
{
	RenderSettings& settings = fLine.fSettings;
	fUnusableFiles.reset(new CommandLineFileReport);
	fDoc.reset(LoadDocument(fLine.fInput));
	if (fDoc == nullptr)
		return RENDER_EXIT_FAILED;
	QE_String limit = fDoc->FrameLimitMessage();
	if (!limit.IsEmpty())
		fprintf(stderr, "%s\n", limit.CStr());
	int fileStart = 0;
	int fileEnd = 0;
	if (fDoc->HeldFrameRange(fileStart, fileEnd)) {
		fprintf(stderr, "The document's frame range of %d to %d goes beyond the frames a "
			"document can have; it is held at %d to %d.\n", fileStart, fileEnd,
			fDoc->StartFrame(), fDoc->RawEndFrame());
	}
	DecideLayerScripts(fLine, fDoc.get());

	settings.fDocument = fDoc.get();
	settings.fOutput = &fOutput;
	settings.fSpareBuffer = &fSpare;
	settings.fPath = fLine.fOutput;
	settings.fFormat = fLine.fFormat;
	ChooseFrames(settings, fDoc.get());
	if (WouldOverwriteInput(fLine)) {
		printf("The output would overwrite the document: %s\n", fLine.fInput.CStr());
		return RENDER_EXIT_USAGE;
	}

	fJob.reset(new RenderJob);
	fJob->SetSettings(&settings);
	fJob->SetStopFlag(fStopFlag);
	int width = fDoc->Width();
	int height = fDoc->Height();
	if (settings.fHalfSize) {
		width = width / 2 > 0 ? width / 2 : 1;
		height = height / 2 > 0 ? height / 2 : 1;
		fDoc->SetShape(width, height);
	}
	rgb_color background;
	fDoc->GetBackColor(background);
	if (fOutput.Allocate(width, height, 32) != QE_OK) {
		printf("Error writing file: %s\n", settings.fPath.CStr());
		return RENDER_EXIT_FAILED;
	}
	FillBitmap(fOutput.Bitmap(), background);

	if (IsMovieFormat(fLine.fFormat)) {
		fMovie.reset(OpenMovie(fLine, fDoc.get(), fOutput));
		if (fMovie == nullptr)
			return RENDER_EXIT_FAILED;
		settings.fMovieWriter = fMovie.get();
	}
	if (IsSwfFormat(fLine.fFormat)) {
		int status = OpenSwf(background);
		if (status != RENDER_EXIT_OK)
			return status;
	}
	ReportSoundtrackLeftOut(fLine, fDoc.get());
	fJob->SetWorkers(RenderWorkersFor(settings));
	return RENDER_EXIT_OK;
}

// The SWF movie at the size PrepareSWFLayers leaves, with the document's rate
// and background and, for a render from the document's first frame, its MP3
// soundtrack as a sound stream.
int
CommandLineRenderer::Render::OpenSwf(rgb_color background)
{
	RenderSettings& settings = fLine.fSettings;
	float rate = fDoc->Fps();
	if (settings.fHalfFrameRate)
		rate *= 0.5f;
	int64_t count = MovieFrameCount(settings);
	// The movie's file is claimed first: a path that is no regular file, or
	// a folder that takes no file, fails before anything is rendered.
	fSwfFile.reset(new QE_FileReplacement(settings.fPath.CStr()));
	if (fSwfFile->InitCheck() != QE_OK) {
		ReportWriteError(settings.fPath.CStr(), QE_OPEN_FAILED, fSwfFile->Problem());
		fSwfFile.reset();
		return RENDER_EXIT_FAILED;
	}
	PrepareSWFLayers(settings, nullptr);
	fSwf.reset(newSWFMovie());
	if (fSwf == nullptr) {
		printf("Error creating output movie.\n");
		return RENDER_EXIT_FAILED;
	}
	SWFMovie movie = fSwf.get();
	SWFMovie_setRate(movie, rate);
	SWFMovie_setDimension(movie, float(fOutput.Width()), float(fOutput.Height()));
	SWFMovie_setNumberOfFrames(movie, count > INT_MAX ? INT_MAX : int(count));
	SWFMovie_setBackground(movie, background.r, background.g, background.b);
	QE_Path sound = SoundtrackFor(fDoc.get(), settings);
	if (!sound.IsEmpty() && sound.MimeType() == kMp3Type) {
		int why = SWFSOUND_OK;
		fSound.reset(newSWFSoundStreamFromPath(sound.CStr(), &why));
		if (fSound != nullptr)
			SWFMovie_setSoundStream(movie, fSound.get());
		else if (why == SWFSOUND_RATE)
			fprintf(stderr, "%s: an SWF movie cannot carry this sample rate; the movie "
				"has no sound\n", sound.CStr());
		else
			ReportUnusableFile(FILE_SOUND, sound.CStr());
	}
	settings.fSwfMovie = movie;
	return RENDER_EXIT_OK;
}

// True, after its message, when the file of the frame the job starts next is
// the document: a numbered name the check of Start let pass can still be a
// link to it. One comparison per frame, made before the frame's file is
// opened or written.
bool
CommandLineRenderer::Render::RefusesFrameFile()
{
	if (IsMovieFormat(fLine.fFormat) || IsSwfFormat(fLine.fFormat))
		return false;	// one file, checked by Start
	int frame = fJob->CurrentFrame();
	if (fFrameChecked && frame == fCheckedFrame)
		return false;
	fFrameChecked = true;
	fCheckedFrame = frame;
	QE_Path path = RenderJob::NumberedPath(fLine.fSettings, frame);
	if (!HostSameFile(path.CStr(), fLine.fInput.CStr()))
		return false;
	printf("The output would overwrite the document: %s\n", fLine.fInput.CStr());
	return true;
}

// One line on where the render stopped: the first frame not written and, for
// numbered files, how many were.
void
CommandLineRenderer::Render::ReportStop()
{
	const char* name = HostStopSignals::Name(fStopFlag->load());
	int frame = fJob->CurrentFrame();
	if (IsMovieFormat(fLine.fFormat) || IsSwfFormat(fLine.fFormat)) {
		printf("Stopped by %s at frame %d: the movie is not written.\n", name, frame);
		return;
	}
	printf("Stopped by %s at frame %d: %" PRId64 " of %" PRId64 " frames written.\n", name,
		frame, fJob->FramesFinished(), CountFrames(fLine.fSettings));
}

// A movie is kept only when no failure or stop came before its close.
void
CommandLineRenderer::Render::FinishMovie()
{
	RenderSettings& settings = fLine.fSettings;
	if (fStatus != RENDER_EXIT_OK) {
		fMovie->Discard();
	} else {
		QE_Path sound = SoundtrackFor(fDoc.get(), settings);
		if (!sound.IsEmpty() && !fMovie->AddSound(sound.CStr()))
			ReportUnusableFile(FILE_SOUND, sound.CStr());
		int closed = fMovie->Close();
		if (closed != QE_OK) {
			ReportWriteError(settings.fPath.CStr(), closed, fMovie->Problem());
			fStatus = RENDER_EXIT_FAILED;
		}
	}
	settings.fMovieWriter = nullptr;
	fMovie.reset();
}

// The SWF movie is saved into its temporary file, which takes the path's
// place when whole; after a failure or a stop nothing is saved.
void
CommandLineRenderer::Render::FinishSwf()
{
	RenderSettings& settings = fLine.fSettings;
	if (fStatus == RENDER_EXIT_OK) {
		int saved = SaveSwfFile(fSwf.get(), *fSwfFile);
		if (saved != QE_OK) {
			ReportWriteError(settings.fPath.CStr(), saved, fSwfFile->Problem());
			fStatus = RENDER_EXIT_FAILED;
		}
	}
	fSwfFile.reset();
	settings.fSwfMovie = nullptr;
	fSwf.reset();
	fSound.reset();
}

void
CommandLineRenderer::Render::PrintProgress()
{
	const RenderSettings& settings = fLine.fSettings;
	int frame = fJob->CurrentFrame();
	if (frame == fLastFrame)
		return;
	fLastFrame = frame;
	if (frame > settings.fStartFrame)
		fCompleted++;
	int64_t total = CountFrames(settings);
	printf("Frame %d (%" PRId64 "/%" PRId64 ")", frame, fCompleted + 1, total);
	if (fCompleted > 0) {
		double perFrame = fStopwatch.Seconds() / double(fCompleted);
		printf("\t%0.2f secs/frame\t%0.2f secs remaining", perFrame,
			perFrame * double(total - fCompleted));
	}
	printf("\n");
	fflush(stdout);
}

CommandLineRenderer::CommandLineRenderer()
	: fRender(new Render)
{
}

CommandLineRenderer::~CommandLineRenderer()
{
	if (fRender->fStarted)
		Finish();
}

int
CommandLineRenderer::Start()
{
	Render& render = *fRender;
	if (render.fStarted)
		return RENDER_EXIT_USAGE;
	render.fStarted = true;
	CommandLine& line = render.fLine;
	InitRenderSettings(line.fSettings);
	line.fSettings.fStartFrame = -1;	// the document's own
	line.fSettings.fEndFrame = -1;
	line.fFormat = DefaultFormat();
	render.fStatus = ParseCommandLine(GetApp(), line);
	if (render.fStatus != RENDER_EXIT_OK) {
		fflush(stdout);
		return render.fStatus;
	}
	if (line.fOutput.IsEmpty())
		line.fOutput = DerivedOutputPath(line);

	LoadBrushes();
	render.fBrushes = true;
	render.fStatus = render.SetUp();
	if (render.fStatus != RENDER_EXIT_OK) {
		fflush(stdout);
		return render.fStatus;
	}
	render.fStopwatch.Start();
	render.fRunning = true;
	return RENDER_EXIT_OK;
}

bool
CommandLineRenderer::Step()
{
	Render& render = *fRender;
	if (!render.fRunning)
		return false;
	if (render.RefusesFrameFile()) {
		render.fStatus = RENDER_EXIT_USAGE;
		render.fRunning = false;
		return false;
	}
	// The frame is reported before the step that starts it, or with several
	// workers before the step that waits for it.
	if (render.fLine.fVerbose)
		render.PrintProgress();
	bool more = render.fJob->Step();
	if (render.fJob->Stopped()) {
		render.ReportStop();
		render.fStatus = RENDER_EXIT_SIGNALLED + render.fStopFlag->load();
		render.fRunning = false;
		return false;
	}
	if (render.fJob->CountWriteFailures() > 0) {
		ReportWriteError(render.fJob->FailedPath().CStr(), render.fJob->FailedStatus(),
			render.fJob->FailedProblem());
		render.fStatus = RENDER_EXIT_FAILED;
		render.fRunning = false;
		return false;
	}
	if (render.fJob->Failed()) {	// a frame whose buffers could not be had
		printf("%s\n", render.fJob->FailureMessage().CStr());
		render.fStatus = RENDER_EXIT_FAILED;
		render.fRunning = false;
		return false;
	}
	if (!more) {
		render.fRunning = false;
		render.fDone = true;
		return false;
	}
	return true;
}

int
CommandLineRenderer::Finish()
{
	Render& render = *fRender;
	if (!render.fStarted || render.fFinished)
		return render.fStatus;
	render.fFinished = true;
	render.fRunning = false;
	RenderSettings& settings = render.fLine.fSettings;
	if (render.fMovie != nullptr)
		render.FinishMovie();
	if (render.fSwf != nullptr)
		render.FinishSwf();
	render.fSwfFile.reset();
	if (render.fLine.fVerbose && render.fDone && render.fStatus == RENDER_EXIT_OK)
		printf("Done!\n");
	delete settings.fGraphics;
	settings.fGraphics = nullptr;
	delete settings.fPsdWriter;
	settings.fPsdWriter = nullptr;
	delete settings.fDepthRasterizer;	// made by the first 3D layer that rendered
	settings.fDepthRasterizer = nullptr;
	render.fJob.reset();
	render.fDoc.reset();
	settings.fDocument = nullptr;
	render.fUnusableFiles.reset();
	if (render.fBrushes)
		FreeBrushes();
	render.fBrushes = false;
	fflush(stdout);
	return render.fStatus;
}

const RenderJob*
CommandLineRenderer::Job() const
{
	return fRender->fJob.get();
}

void
CommandLineRenderer::SetStopFlag(const std::atomic<int>* flag)
{
	fRender->fStopFlag = flag;
}

// Reduced particles keep the preview count; otherwise a particle layer gets
// its full count and starts its simulation again from frame 0.
static void
PrepareSWFLayer(RenderSettings& settings, VanuLayer* layer)
{
	if (layer->LayerType() == LT_PARTICLE && !settings.fReducedParticles) {
		ParticleLayer* particles = static_cast<ParticleLayer*>(layer);
		int32_t count = 0;
		int32_t preview = 0;
		particles->GetNumParticles(count, preview);
		particles->SetNumParticles(count, count);
		layer->SetCurFrame(0);
	}
	if (layer->IsGroupType()) {
		for (int i = 0; i < layer->CountSubLayers(); i++) {
			if (VanuLayer* sub = layer->SubLayerAt(i))
				PrepareSWFLayer(settings, sub);
		}
	}
}

void
PrepareSWFLayers(RenderSettings& settings, VanuLayer* layer)
{
	VanuDoc* doc = settings.fDocument;
	if (layer != nullptr) {
		PrepareSWFLayer(settings, layer);
		return;
	}
	if (doc == nullptr)
		return;
	int width = doc->Width();
	int height = doc->Height();
	if (width > kSwfMaxSide || height > kSwfMaxSide) {
		if (width >= height) {
			height = RoundToInt(double(height) * kSwfMaxSide / width);
			width = kSwfMaxSide;
		} else {
			width = RoundToInt(double(width) * kSwfMaxSide / height);
			height = kSwfMaxSide;
		}
		doc->SetShape(width, height);
		if (settings.fOutput != nullptr && settings.fOutput->Allocate(width, height, 32) == QE_OK) {
			rgb_color background;
			doc->GetBackColor(background);
			FillBitmap(settings.fOutput->Bitmap(), background);
		}
	}
	for (int i = 0; i < doc->CountLayers(); i++) {
		if (VanuLayer* top = doc->Layer(i))
			PrepareSWFLayer(settings, top);
	}
}

int
RenderFromCommandLine()
{
	// Nobody watches a command-line render, whatever video driver started:
	// script output goes to standard error, and questions are not asked.
	bool wasUnattended = SetUnattended(true);
	int status = RENDER_EXIT_OK;
	{
		HostStopSignals signals;
		CommandLineRenderer renderer;
		renderer.SetStopFlag(HostStopSignals::Flag());
		if (renderer.Start() == RENDER_EXIT_OK) {
			while (renderer.Step()) {
			}
		}
		status = renderer.Finish();
	}
	SetUnattended(wasUnattended);
	return status;
}
