#include "app/cmdline_renderer.h"

#include <cstdio>
#include <cstring>

#include "app/vanuapp.h"
#include "core/qe_path.h"
#include "gui/qe_startup_hooks.h"

// Options followed by a word of their own.
static const char* const kOptionsWithArgument[] = {
	"-o", "-f", "-start", "-end", "-aa", "-shapefx", "-layerfx", "-halfsize", "-halffps",
	"-fewparticles", "-extrasmooth", "-ntscsafe", "-premultiply", "-variablewidths"
};

static bool
TakesArgument(const QE_String& option)
{
	for (const char* name : kOptionsWithArgument) {
		if (option == name)
			return true;
	}
	return false;
}

static void
PrintLine(const char* text, const char* argument)
{
	if (argument != nullptr)
		printf("%s%s\n", text, argument);
	else
		printf("%s\n", text);
	fflush(stdout);
}

void
RenderFromCommandLine()
{
	VanuApp* app = GetApp();
	QE_Path inputPath;
	for (;;) {
		QE_String token = app->NextArgument();
		if (token.IsEmpty())
			break;
		QE_String option(token);
		option.ToLower();
		if (option == "-r" || option == "-v")
			continue;
		if (TakesArgument(option)) {
			QE_String argument = app->NextArgument();
			argument.ToLower();
			if (option == "-f" && argument == "qt" && !QuickTimeAvailableHook()) {
				PrintLine("QuickTime output is not available on this system.", nullptr);
				return;
			}
			continue;
		}
		QE_Path candidate(token);
		if (!inputPath.IsEmpty() || candidate.MimeType() != "application/x-vnd.qe_vanudoc") {
			PrintLine("Unrecognized argument: ", token.CStr());
			return;
		}
		inputPath = candidate;
	}
	if (inputPath.IsEmpty()) {
		PrintLine("No input file specified.", nullptr);
		return;
	}

	// The render itself (loading the document, the render job and the
	// writers) enters here once the render job is part of the program.
	PrintLine("Rendering from the command line is not available yet.", nullptr);
}
