// panels/panelhost.h: the panels layer's answer to the main window's calls
// to the tool windows (app/vanu_panel_seams.h). It makes the Tools, Layers and
// Actions windows; the other tool windows and the settings dialogs are not part
// of it yet, so for them it makes nothing and runs nothing, as the main window
// expects of a missing host.
#pragma once

// Installs the host; called by the program's main before the application
// exists. Returns nothing: the host lives for the rest of the run.
void InstallPanelHost();
// Puts back the host that was installed before InstallPanelHost.
void RemovePanelHost();
