/*
 * Holds the option table and finds entries by exact, case-sensitive name, so callers lower the
 * typed word first.
 */
#include "app/cmdline_options.h"

#include <cstring>

static const char* const kYesNo = "yes|no";

// A row marked true also needs a branch in SetSwitch, or its word is read and ignored;
// -layerscripts is false because ParseCommandLine handles it by itself.
static const CommandLineOption kOptions[] = {
	{"-r", "DOCUMENT", false},
	{"-f", "jpeg|bmp|tga|png|psd|qt|swf", false},
	{"-o", "PATH", false},
	{"-start", "N", false},
	{"-end", "N", false},
	{"-v", nullptr, false},
	{"-aa", kYesNo, true},
	{"-shapefx", kYesNo, true},
	{"-layerfx", kYesNo, true},
	{"-halfsize", kYesNo, true},
	{"-halffps", kYesNo, true},
	{"-fewparticles", kYesNo, true},
	{"-extrasmooth", kYesNo, true},
	{"-ntscsafe", kYesNo, true},
	{"-premultiply", kYesNo, true},
	{"-variablewidths", kYesNo, true},
	{"-layerscripts", kYesNo, false},
};

const CommandLineOption*
CommandLineOptions(int& count)
{
	count = int(sizeof(kOptions) / sizeof(kOptions[0]));
	return kOptions;
}

const CommandLineOption*
FindCommandLineOption(const char* name)
{
	for (const CommandLineOption& option : kOptions) {
		if (std::strcmp(option.name, name) == 0)
			return &option;
	}
	return nullptr;
}
