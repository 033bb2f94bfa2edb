// app/vanutrialopen.cpp: vanutrialopen, the helper program beside the program
// that answers encoder questions in a process of its own
// (platform/host_encoderquestion.h).
#include "platform/host_encoderquestion.h"

int
main()
{
	return HostTrialOpenMain();
}
