// app/main.cpp: the program's entry point.
#include "app/vanuapp.h"
#include "gui/qe_startup.h"

int
main(int argc, char** argv)
{
	return ProgramMain(argc, argv, AppMain);
}
