// app/cmdline_options.h: the options of the command-line renderer ("vanu -r"),
// one table for the parser and for what is said of them to the user.
#pragma once

struct CommandLineOption {
	const char* name;		// lower case, with its "-"
	const char* argument;	// what follows it, alternatives split by "|"; null for none
	bool isSwitch;			// a render switch: "yes" turns it on, any other word off
};

// The options in the order they are documented; count receives their number.
const CommandLineOption* CommandLineOptions(int& count);
// The option of that lower-case name, or null.
const CommandLineOption* FindCommandLineOption(const char* name);
