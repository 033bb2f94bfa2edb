// tests/e2e/e2e_wmcheck.cpp: whether the window system counts a window
// manager as running, on a real X display whose root window test_wm_check.py
// writes itself. Says "ready" once its window exists, then answers each line
// "check" on its input with "with manager" or "without manager"; it ends
// with its input.
#include <cstdio>
#include <cstring>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_x11hints.h"

int
main()
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	SDL_Window* window = Sdl().SDL_CreateWindow("E2E Manager Check", 0, 0, 20, 20,
		SDL_WINDOW_HIDDEN);
	if (window == nullptr) {
		std::printf("no window: %s\n", Sdl().SDL_GetError());
		return 1;
	}
	std::printf("ready\n");
	std::fflush(stdout);
	char line[64];
	while (std::fgets(line, sizeof(line), stdin) != nullptr) {
		if (std::strncmp(line, "check", 5) != 0)
			continue;
		std::printf("%s manager\n", HostX11WithoutManager(window) ? "without" : "with");
		std::fflush(stdout);
	}
	Sdl().SDL_DestroyWindow(window);
	HostStopEvents();
	return 0;
}
