// platform/host_screen.h: what the program asks about the display: its pixel
// depth and its area, whole and without the desktop's panels. Each call starts
// the video system when needed and is false without a display.
#pragma once

bool HostScreenBitsPerPixel(int* bits);
// Left, top, width and height in pixels.
bool HostScreenBounds(int* left, int* top, int* width, int* height);
bool HostScreenUsableBounds(int* left, int* top, int* width, int* height);
