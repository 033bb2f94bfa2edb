// platform/host_soundlibs.h: the calls of the sound libraries, PortAudio for
// playing and libsndfile for decoding, taken from the libraries the first time
// a sound is decoded or played. Linked directly, they and the sound servers'
// client libraries behind them were loaded at every start.
#pragma once

#include <portaudio.h>
#include <sndfile.h>

#define HOST_PORTAUDIO_CALLS(X) \
	X(Pa_Initialize) \
	X(Pa_Terminate) \
	X(Pa_GetDefaultOutputDevice) \
	X(Pa_OpenDefaultStream) \
	X(Pa_StartStream) \
	X(Pa_StopStream) \
	X(Pa_CloseStream)

#define HOST_SNDFILE_CALLS(X) \
	X(sf_open) \
	X(sf_open_virtual) \
	X(sf_readf_float) \
	X(sf_close)

struct HostPortAudio {
#define HOST_SOUNDLIBS_MEMBER(name) decltype(&::name) name = nullptr;
	HOST_PORTAUDIO_CALLS(HOST_SOUNDLIBS_MEMBER)
};

struct HostSndFile {
	HOST_SNDFILE_CALLS(HOST_SOUNDLIBS_MEMBER)
#undef HOST_SOUNDLIBS_MEMBER
};

// Each loads its library and calls on the first call, from any thread; false
// when the library or one of its calls is missing, and then on every later
// call too.
bool HostPortAudioReady();
bool HostSndFileReady();

// The calls; only after the matching Ready() has said true.
const HostPortAudio& PortAudio();
const HostSndFile& SndFile();
