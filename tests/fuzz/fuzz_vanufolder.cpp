// The document reader under libFuzzer, reading from a file: the input is a
// document in the process's own folder, beside a few small files it may name
// (a model and its materials, pictures, switch data, a soundtrack), so
// relative paths resolve against the document's folder and the named files
// are read as the program reads them. A document that loads is written back
// and must read again.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/fuzz_roundtrip.h"

static std::string
ReadFixture(const char* name)
{
	std::ifstream file(std::string(VANU_FUZZ_DATA_DIR) + "/" + name, std::ios::binary);
	if (!file)
		abort();
	return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

static void
PutLittle(std::string& out, uint32_t value, int bytes)
{
	for (int i = 0; i < bytes; i++)
		out.push_back(char((value >> (8 * i)) & 0xff));
}

// A mono 8-bit PCM sound of 16 samples.
static std::string
SmallWav()
{
	std::string wav = "RIFF";
	PutLittle(wav, 4 + 8 + 16 + 8 + 16, 4);
	wav += "WAVEfmt ";
	PutLittle(wav, 16, 4);
	PutLittle(wav, 1, 2);		// PCM
	PutLittle(wav, 1, 2);		// channels
	PutLittle(wav, 8000, 4);
	PutLittle(wav, 8000, 4);
	PutLittle(wav, 1, 2);		// block align
	PutLittle(wav, 8, 2);		// bits
	wav += "data";
	PutLittle(wav, 16, 4);
	for (int i = 0; i < 16; i++)
		wav.push_back(char(128 + (i % 4) * 16));
	return wav;
}

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
	InstallDocumentSeams();
	const std::string& folder = FuzzFolder();
	mkdir((folder + "/maps").c_str(), 0700);
	mkdir((folder + "/music").c_str(), 0700);
	std::string picture = ReadFixture("render/checker.png");
	FuzzWriteFile("cube.obj", ReadFixture("render/cube.obj"));
	FuzzWriteFile("cube.mtl", ReadFixture("render/cube.mtl"));
	FuzzWriteFile("checker.png", picture);
	FuzzWriteFile("pen.png", picture);
	FuzzWriteFile("maps/body.png", picture);
	FuzzWriteFile("switch.dat", "VanuSwitch1\n0 a\n5 b\n10 c d\n");
	FuzzWriteFile("music/track.wav", SmallWav());
	return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > (1 << 20))
		return 0;
	std::string path = FuzzWriteFile("input.vanu", data, size);
	QE_FileStream input;
	if (input.Open(path.c_str(), true) != QE_OK)
		abort();
	VanuDoc doc(&input);
	if (doc.LoadFailed())
		return 0;
	input.Close();
	doc.SetPath(path.c_str());

	RequireRoundTrip(doc);
	return 0;
}
