// panels/panelhost.h: the panels layer's answer to the main window's calls
// to the tool windows (app/vanu_panel_seams.h). It makes the Tools, Style,
// Timeline, Layers and Actions windows and runs the document dialogs (Insert
// Object, Preferences, Project Settings, Random Line Width, Rescale Keyframes)
// and Copy Current Frame; the other dialogs are not part of it yet, so for them
// it runs nothing, as the main window expects of a missing host.
#pragma once

// Installs the host; called by the program's main before the application
// exists. Returns nothing: the host lives for the rest of the run.
void InstallPanelHost();
// Puts back the host that was installed before InstallPanelHost.
void RemovePanelHost();
