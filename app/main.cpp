// app/main.cpp: the program's entry point. It is linked against every
// library, so it is where scripting and the panels join the application shell.
#include "app/exporthost.h"
#include "app/vanuapp.h"
#include "gui/qe_startup.h"
#include "legacy/legacyconverter.h"
#include "panels/panelhost.h"
#include "platform/host_memory.h"
#include "scripting/scriptmanager.h"

int
main(int argc, char** argv)
{
	HostKeepFreedHeap();
	InstallScriptingHosts();
	InstallLegacyConverter();
	InstallPanelHost();
	InstallExportHost();
	return ProgramMain(argc, argv, AppMain);
}
