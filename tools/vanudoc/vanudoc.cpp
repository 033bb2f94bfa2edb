// tools/vanudoc/vanudoc.cpp: vanudoc, the developers' command-line look into a
// ".vanu" document: "cat" writes it back as a save would, "eval" prints channel
// values at frames, "points" the points of a vector layer at any depth at a
// frame, "check" reports whether it reads.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/qe_filestream.h"
#include "core/qe_path.h"
#include "core/qe_status.h"
#include "legacy/legacyconverter.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/host_file.h"
#include "platform/host_folders.h"
#include "platform/host_memory.h"
#include "render/documentseams.h"

static int
Usage()
{
	std::fprintf(stderr,
		"usage: vanudoc cat FILE\n"
		"       vanudoc eval FILE LAYER CHANNEL FRAME...\n"
		"       vanudoc points FILE LAYER FRAME\n"
		"       vanudoc check FILE\n");
	return 2;
}

// Reads the document; false with the reader's first message in message.
static bool
Load(const char* path, VanuDoc& doc, QE_String& message)
{
	QE_FileStream stream;
	// A pipe would block the open and a device never end; a folder opens
	// but reads as nothing. The program itself refuses them all alike.
	if (!HostIsRegularFile(path) || stream.Open(path, true) != QE_OK) {
		message = "File could not be opened: ";
		message.Append(path);
		return false;
	}
	doc.SetPath(path);
	doc.Read(stream);
	message = stream.ErrorMessage();
	if (doc.LoadFailed() && message.IsEmpty())
		message = "The document could not be read.";
	return !doc.LoadFailed();
}

static int
Check(const char* path)
{
	VanuDoc doc;
	QE_String message;
	bool ok = Load(path, doc, message);
	std::printf("%s\n", ok ? "ok" : message.CStr());
	return ok ? 0 : 1;
}

static bool
CopyToStdout(const char* path)
{
	FILE* file = std::fopen(path, "rb");
	if (file == nullptr)
		return false;
	char buffer[65536];
	size_t count;
	bool ok = true;
	while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
		ok = ok && std::fwrite(buffer, 1, count, stdout) == count;
	std::fclose(file);
	return ok && std::fflush(stdout) == 0;
}

// The file is written beside the document, so that paths inside its folder
// come out relative exactly as a save would write them.
static int
Cat(const char* path)
{
	VanuDoc doc;
	QE_String message;
	if (!Load(path, doc, message)) {
		std::fprintf(stderr, "%s\n", message.CStr());
		return 1;
	}
	QE_Path folder = QE_Path(path).Folder();
	std::string temporary = folder.IsEmpty() ? std::string(".") : std::string(folder.CStr());
	temporary += "/.vanudoc-cat-XXXXXX";
	int fd = HostCreatePrivateFile(&temporary[0], 0);
	if (fd < 0) {
		std::fprintf(stderr, "Cannot write beside %s\n", path);
		return 1;
	}
	HostCloseFile(fd);
	errno = 0;
	int status = doc.WriteFile(temporary.c_str(), nullptr);
	int cause = errno;	// of the call that failed, when one did
	bool copied = status == QE_OK && CopyToStdout(temporary.c_str());
	HostRemoveFile(temporary.c_str());
	if (status != QE_OK)
		std::fprintf(stderr, "Cannot write %s again: %s\n", path,
			cause != 0 ? std::strerror(cause) : "the write failed");
	else if (!copied)
		std::fprintf(stderr, "Cannot copy %s to standard output\n", path);
	return copied ? 0 : 1;
}

static void
PrintNumbers(const float* values, int count)
{
	for (int i = 0; i < count; i++)
		std::printf(i == 0 ? "%.6f" : " %.6f", double(values[i]));
	std::printf("\n");
}

static bool
PrintValue(AnimChannel* channel, int frame)
{
	switch (channel->ChannelType()) {
		case CHANNEL_VAL: {
			float v = static_cast<AnimVal*>(channel)->GetValue(frame);
			PrintNumbers(&v, 1);
			return true;
		}
		case CHANNEL_VEC2: {
			QE_Vector2 v = static_cast<AnimVec2*>(channel)->GetValue(frame);
			float values[] = {v.x, v.y};
			PrintNumbers(values, 2);
			return true;
		}
		case CHANNEL_VEC3: {
			QE_Vector3 v = static_cast<AnimVec3*>(channel)->GetValue(frame);
			float values[] = {v.x, v.y, v.z};
			PrintNumbers(values, 3);
			return true;
		}
		case CHANNEL_COLOR: {
			QE_ColorVector v = static_cast<AnimColor*>(channel)->GetValue(frame);
			float values[] = {v.r, v.g, v.b, v.a};
			PrintNumbers(values, 4);
			return true;
		}
		case CHANNEL_BOOL: {
			float v = static_cast<AnimBool*>(channel)->GetValue(frame) ? 1.0f : 0.0f;
			PrintNumbers(&v, 1);
			return true;
		}
		case CHANNEL_STRING:
			std::printf("%s\n", static_cast<AnimString*>(channel)->GetValue(frame));
			return true;
		default:
			return false;
	}
}

static bool
ParseFrame(const char* text, int& frame)
{
	char* end = nullptr;
	long value = std::strtol(text, &end, 10);
	if (end == text || *end != '\0' || value < -1000000000L || value > 1000000000L)
		return false;
	frame = int(value);
	return true;
}

static int
Eval(int argc, char** argv)
{
	VanuDoc doc;
	QE_String message;
	if (!Load(argv[2], doc, message)) {
		std::fprintf(stderr, "%s\n", message.CStr());
		return 1;
	}
	VanuLayer* layer = doc.LayerByName(argv[3]);
	if (layer == nullptr) {
		std::fprintf(stderr, "No layer named %s\n", argv[3]);
		return 1;
	}
	AnimChannel* channel = layer->ChannelByKeyword(argv[4]);
	if (channel == nullptr) {
		std::fprintf(stderr, "No channel %s in layer %s\n", argv[4], argv[3]);
		return 1;
	}
	for (int i = 5; i < argc; i++) {
		int frame = 0;
		if (!ParseFrame(argv[i], frame)) {
			std::fprintf(stderr, "Not a frame: %s\n", argv[i]);
			return 1;
		}
		if (!PrintValue(channel, frame))
			return 1;
	}
	return 0;
}

// The first layer of the name, top-level layers first, then depth first
// through the sub-layers of each group kind in file order.
static VanuLayer*
FindLayer(VanuLayer* layer, const char* name)
{
	for (int i = 0; i < layer->CountSubLayers(); i++) {
		VanuLayer* sub = layer->SubLayerAt(i);
		if (sub->fName == name)
			return sub;
		if (VanuLayer* found = FindLayer(sub, name))
			return found;
	}
	return nullptr;
}

static VanuLayer*
FindLayer(VanuDoc& doc, const char* name)
{
	if (VanuLayer* top = doc.LayerByName(name))
		return top;
	for (int i = 0; i < doc.CountLayers(); i++) {
		if (VanuLayer* found = FindLayer(doc.Layer(i), name))
			return found;
	}
	return nullptr;
}

static int
Points(char** argv)
{
	VanuDoc doc;
	QE_String message;
	if (!Load(argv[2], doc, message)) {
		std::fprintf(stderr, "%s\n", message.CStr());
		return 1;
	}
	VanuLayer* layer = FindLayer(doc, argv[3]);
	if (layer == nullptr || layer->LayerType() != LT_VECTOR) {
		std::fprintf(stderr, "No vector layer named %s\n", argv[3]);
		return 1;
	}
	int frame = 0;
	if (!ParseFrame(argv[4], frame)) {
		std::fprintf(stderr, "Not a frame: %s\n", argv[4]);
		return 1;
	}
	doc.SetCurFrame(frame);
	M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
	for (int i = 0; i < mesh.GetNumPoints(); i++) {
		const QE_Vector2& p = mesh.GetPoint(i)->fPos;
		std::printf("%.6f %.6f\n", double(p.x), double(p.y));
	}
	return 0;
}

int
main(int argc, char** argv)
{
	// Documents are read here exactly as the program reads them.
	HostKeepFreedHeap();
	InstallDocumentSeams();
	InstallLegacyConverter();
	if (argc == 3 && std::strcmp(argv[1], "check") == 0)
		return Check(argv[2]);
	if (argc == 3 && std::strcmp(argv[1], "cat") == 0)
		return Cat(argv[2]);
	if (argc == 5 && std::strcmp(argv[1], "points") == 0)
		return Points(argv);
	if (argc >= 6 && std::strcmp(argv[1], "eval") == 0)
		return Eval(argc, argv);
	return Usage();
}
