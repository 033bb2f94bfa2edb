// tests/e2e/e2e_alert.cpp: the toolkit's alert in a real window, for
// test_alert.py to answer with the mouse or the keyboard. Prints
// "alert N" with the index of the chosen button.
#include <cstdio>

#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "platform/host_events.h"

int
main()
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	QE_App app("E2E Alert", "1.0", false);
	std::printf("ready\n");
	std::fflush(stdout);
	for (int round = 0; round < 2; round++) {
		int chosen = ShowAlert(nullptr, ALERT_QUESTION, "Save the changes to \"Untitled\"?",
			"Your changes will be lost if you don't save them.", nullptr, "Save",
			"Don't Save", "Cancel");
		std::printf("alert %d\n", chosen);
		std::fflush(stdout);
	}
	return 0;
}
