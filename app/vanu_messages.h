// app/vanu_messages.h: the application's message ids that travel between the
// main window, the document view, the tool windows and scripts. Quit and
// About are the toolkit's (gui/qe_handler.h).
#pragma once

enum {
	MSG_REFRESH_DOCVIEW = 1000,		// refresh the document view
	MSG_DOCUMENT_CHANGED = 1001,	// redraw every editing view
	MSG_REDRAW_OTHER_VIEWS = 1002,	// every editing view but the one that sent it
	MSG_REDRAW_ALL = 1003,			// the document view and every editing view
	MSG_FRAME_CHANGED = 1004,
	MSG_LAYER_CHANGED = 1005,
	MSG_REFRESH_PANELS = 1006,
	MSG_FOCUS_VIEW = 1007,			// the keyboard focus back to the current view
	MSG_FIRST_TRANSPORT = 1100,		// Rewind .. Jump To End, in button order
	MSG_STOP_PLAYBACK = 1102,

	MSG_FIRST_LAYOUT = 3001,		// single, side by side, over-under, four-way
	MSG_LAST_LAYOUT = 3004,
	MSG_GRID_CHANGED = 3005,

	MSG_NEW = 3110,
	MSG_OPEN = 3111,
	MSG_CLOSE = 3112,
	MSG_SAVE = 3113,
	MSG_SAVE_AS = 3114,
	MSG_PROJECT_SETTINGS = 3115,
	MSG_PREVIEW = 3116,
	MSG_RENDER = 3117,
	MSG_EXPORT_ANIMATION = 3118,
	MSG_BATCH_EXPORT = 3119,
	MSG_IMPORT_DOCUMENT = 3120,
	MSG_IMPORT_IMAGE = 3121,
	MSG_IMPORT_MOVIE = 3122,
	MSG_IMPORT_ILLUSTRATOR = 3123,
	MSG_IMPORT_EPS = 3124,
	MSG_TRACING_IMAGE = 3125,
	MSG_IMPORT_SOUNDTRACK = 3126,
	MSG_IMPORT_OBJ = 3127,
	MSG_PREFERENCES = 3140,
	MSG_SOUNDTRACK = 3207,
	MSG_ARRANGE_WINDOWS = 3250,
	MSG_TOGGLE_TOOLS = 3251,
	MSG_TOGGLE_LAYERS = 3252,
	MSG_TOGGLE_TIMELINE = 3253,
	MSG_TOGGLE_STYLE = 3254,
	MSG_TOGGLE_ACTIONS = 3255,
	MSG_HELP = 3290,
	MSG_INSTALLED_SCRIPTS = 3291,
	MSG_SCRIPTING_REFERENCE = 3299,

	MSG_FIRST_TOOL = 3500,			// 3500 + i chooses tool script i
	MSG_LAST_TOOL = 3699,
	MSG_FIRST_CHANNEL_KEY = 10000,	// 10000 + c: channel c got a key at the current frame
	MSG_LAST_CHANNEL_KEY = 10063,
	MSG_FIRST_TOOL_WIDGET = -10000,	// the widgets of the tool options bar
	MSG_LAST_TOOL_WIDGET = -9000
};
