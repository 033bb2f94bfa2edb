#include "app/cmdline_renderer.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/cmdline_filereport.h"
#include "app/vanu_brushes.h"
#include "app/vanuapp.h"
#include "core/movieformats.h"
#include "core/moviewriter.h"
#include "core/psdwriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_filestream.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_stopwatch.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_startup_hooks.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_file.h"
#include "render/renderjob.h"

static const char* const kDocumentType = "application/x-vnd.qe_vanudoc";

// Everything the command line chose.
struct CommandLine {
	RenderSettings fSettings;
	bool fVerbose = false;
	QE_Path fInput;
	QE_Path fOutput;
	int fFormat = 0;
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
	static const char* const kSwitches[] = {"-aa", "-shapefx", "-layerfx", "-halfsize",
		"-halffps", "-fewparticles", "-extrasmooth", "-ntscsafe", "-premultiply",
		"-variablewidths"};
	for (const char* name : kSwitches) {
		if (option == name)
			return true;
	}
	return false;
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
// frame; any other word leaves it.
static void
ReadFrameNumber(const QE_String& word, int32_t& frame)
{
	const char* text = word.CStr();
	char* end = nullptr;
	long value = strtol(text, &end, 10);
	if (end != text)
		frame = int32_t(value);
}

// The format word after "-f"; false after the QuickTime message.
static bool
ChooseFormat(const QE_String& word, int& format)
{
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
			return false;
		}
		format = QuickTimeFormat();
	}
	return true;	// another word keeps the format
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
			QE_String word = app->NextArgument();
			word.ToLower();
			if (!ChooseFormat(word, line.fFormat))
				return RENDER_EXIT_FAILED;
		} else if (option == "-start") {
			ReadFrameNumber(app->NextArgument(), line.fSettings.fStartFrame);
		} else if (option == "-end") {
			ReadFrameNumber(app->NextArgument(), line.fSettings.fEndFrame);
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
	std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
	if (doc->LoadFailed()) {
		printf("Error loading document: %s\n", stream.ErrorMessage().CStr());
		return nullptr;
	}
	stream.Close();
	doc->SetPath(input.CStr());
	return doc.release();
}

// True when a file the render would write is the document itself.
static bool
WouldOverwriteInput(const CommandLine& line)
{
	const RenderSettings& settings = line.fSettings;
	if (IsMovieFormat(line.fFormat) || IsSwfFormat(line.fFormat))
		return HostSameFile(settings.fPath.CStr(), line.fInput.CStr());
	int step = settings.fHalfFrameRate ? 2 : 1;
	for (int frame = settings.fStartFrame; frame <= settings.fEndFrame; frame += step) {
		QE_Path path = RenderJob::NumberedPath(settings, frame);
		if (HostSameFile(path.CStr(), line.fInput.CStr()))
			return true;
	}
	return false;
}

static int
MovieFrameCount(const RenderSettings& settings)
{
	int span = settings.fEndFrame - settings.fStartFrame;
	return settings.fHalfFrameRate ? span / 2 + 1 : span + 1;
}

// Opens the movie writer of a movie format; null after the movie message.
static MovieWriter*
OpenMovie(const CommandLine& line, VanuDoc* doc, const QE_PixelBuffer& output)
{
	const RenderSettings& settings = line.fSettings;
	float rate = doc->Fps();
	if (settings.fHalfFrameRate)
		rate *= 0.5f;
	QE_FileStream truncate;
	if (truncate.Open(settings.fPath.CStr(), false) == QE_OK)
		truncate.Close();
	std::unique_ptr<MovieWriter> writer(new MovieWriter);
	if (writer->Open(settings.fPath.CStr(), rate, MovieFrameCount(settings), &output,
			line.fFormat - MovieFormatsStart(), nullptr, true) != QE_OK) {
		printf("Error creating output movie.\n");
		return nullptr;
	}
	return writer.release();
}

static void
PrintProgress(VanuDoc* doc, const RenderSettings& settings, QE_Stopwatch& stopwatch,
	int& lastFrame, int& completed)
{
	int frame = doc->CurFrame();
	if (frame == lastFrame)
		return;
	lastFrame = frame;
	if (frame > settings.fStartFrame)
		completed++;
	int total = settings.fEndFrame - settings.fStartFrame + 1;
	printf("Frame %d (%d/%d)", frame, completed + 1, total);
	if (completed > 0) {
		float perFrame = stopwatch.Seconds() / float(completed);
		printf("\t%0.2f secs/frame\t%0.2f secs remaining", perFrame,
			perFrame * float(total - completed));
	}
	printf("\n");
	fflush(stdout);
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

// Steps the job to the end; RENDER_EXIT_FAILED after a write error.
static int
RunJob(RenderJob& job, CommandLine& line, VanuDoc* doc)
{
	QE_Stopwatch stopwatch;
	stopwatch.Start();
	int lastFrame = -1;
	int completed = 0;
	while (job.Step()) {
		if (job.CountWriteFailures() > 0)
			break;
		if (line.fVerbose)
			PrintProgress(doc, line.fSettings, stopwatch, lastFrame, completed);
	}
	if (job.CountWriteFailures() > 0) {
		printf("Error writing file: %s\n", job.FailedPath().CStr());
		return RENDER_EXIT_FAILED;
	}
	return RENDER_EXIT_OK;
}

static int
Render(CommandLine& line)
{
	RenderSettings& settings = line.fSettings;
	CommandLineFileReport unusableFiles;	// from the document's loading on
	if (IsSwfFormat(line.fFormat)) {
		printf("SWF output is not available in this version of the program.\n");
		return RENDER_EXIT_FAILED;
	}
	std::unique_ptr<VanuDoc> doc(LoadDocument(line.fInput));
	if (doc == nullptr)
		return RENDER_EXIT_FAILED;

	QE_ScreenBuffer output;
	QE_PixelBuffer spare;
	settings.fDocument = doc.get();
	settings.fOutput = &output;
	settings.fSpareBuffer = &spare;
	settings.fPath = line.fOutput;
	settings.fFormat = line.fFormat;
	ChooseFrames(settings, doc.get());
	if (WouldOverwriteInput(line)) {
		printf("The output would overwrite the document: %s\n", line.fInput.CStr());
		return RENDER_EXIT_USAGE;
	}

	RenderJob job;
	job.SetSettings(&settings);
	int width = doc->Width();
	int height = doc->Height();
	if (settings.fHalfSize) {
		width = width / 2 > 0 ? width / 2 : 1;
		height = height / 2 > 0 ? height / 2 : 1;
		doc->SetShape(width, height);
	}
	rgb_color background;
	doc->GetBackColor(background);
	if (output.Allocate(width, height, 32) != QE_OK) {
		printf("Error writing file: %s\n", settings.fPath.CStr());
		return RENDER_EXIT_FAILED;
	}
	FillBitmap(output.Bitmap(), background);

	std::unique_ptr<MovieWriter> movie;
	if (IsMovieFormat(line.fFormat)) {
		movie.reset(OpenMovie(line, doc.get(), output));
		if (movie == nullptr)
			return RENDER_EXIT_FAILED;
		settings.fMovieWriter = movie.get();
	}

	int status = RunJob(job, line, doc.get());
	if (movie != nullptr) {
		QE_Path sound = SoundtrackFor(doc.get(), settings);
		if (!sound.IsEmpty() && !movie->AddSound(sound.CStr()))
			ReportUnusableFile(FILE_SOUND, sound.CStr());
		if (movie->Close() != QE_OK && status == RENDER_EXIT_OK) {
			printf("Error writing file: %s\n", settings.fPath.CStr());
			status = RENDER_EXIT_FAILED;
		}
		settings.fMovieWriter = nullptr;
	}
	if (line.fVerbose && status == RENDER_EXIT_OK)
		printf("Done!\n");
	delete settings.fGraphics;
	settings.fGraphics = nullptr;
	delete settings.fPsdWriter;
	settings.fPsdWriter = nullptr;
	delete settings.fDepthRasterizer;	// made by the first 3D layer that rendered
	settings.fDepthRasterizer = nullptr;
	return status;
}

int
RenderFromCommandLine()
{
	CommandLine line;
	InitRenderSettings(line.fSettings);
	line.fSettings.fStartFrame = -1;	// the document's own
	line.fSettings.fEndFrame = -1;
	line.fFormat = DefaultFormat();
	int status = ParseCommandLine(GetApp(), line);
	if (status != RENDER_EXIT_OK) {
		fflush(stdout);
		return status;
	}
	if (line.fOutput.IsEmpty())
		line.fOutput = DerivedOutputPath(line);

	LoadBrushes();
	status = Render(line);
	FreeBrushes();
	fflush(stdout);
	return status;
}
