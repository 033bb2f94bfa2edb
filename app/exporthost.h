// app/exporthost.h: the render host of the program's Export Animation
// command, the export windows and the movie compression dialogs.
#pragma once

// Installs them once; the previous ones come back with RemoveExportHost.
void InstallExportHost();
void RemoveExportHost();
