// tests/e2e/e2e_alert.cpp: the toolkit's alert in a real window, for
// test_alert.py to answer with the mouse or the keyboard. Prints
// "alert N" with the index of the chosen button. With "--warning" and three
// lines it shows one warning of those lines with an OK button, as the
// program's own warnings are made, for a journey to hold a warning of the
// program against.
#include <cstdio>
#include <cstring>

#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "platform/host_events.h"

static void
Report(int chosen)
{
	std::printf("alert %d\n", chosen);
	std::fflush(stdout);
}

int
main(int argc, char** argv)
{
	bool warning = argc == 5 && std::strcmp(argv[1], "--warning") == 0;
	if (argc != 1 && !warning) {
		std::fprintf(stderr, "usage: e2e_alert [--warning LINE1 LINE2 LINE3]\n");
		return 2;
	}
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	QE_App app("E2E Alert", "1.0", false);
	std::printf("ready\n");
	std::fflush(stdout);
	if (warning) {
		Report(ShowAlert(nullptr, ALERT_WARNING, argv[2], argv[3], argv[4], "OK", nullptr,
			nullptr));
		return 0;
	}
	for (int round = 0; round < 2; round++) {
		Report(ShowAlert(nullptr, ALERT_QUESTION, "Save the changes to \"Untitled\"?",
			"Your changes will be lost if you don't save them.", nullptr, "Save",
			"Don't Save", "Cancel"));
	}
	return 0;
}
