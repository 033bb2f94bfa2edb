// The main of a fuzz target built without libFuzzer: every file named on the
// command line goes to the target once, as a seed of its corpus would, so that
// the normal suite fails when a target no longer builds or crashes on a seed.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only some targets prepare their folder first.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int
main(int argc, char** argv)
{
	if (LLVMFuzzerInitialize != nullptr)
		LLVMFuzzerInitialize(&argc, &argv);
	int replayed = 0;
	for (int i = 1; i < argc; i++) {
		std::ifstream file(argv[i], std::ios::binary);
		if (!file) {
			fprintf(stderr, "%s: the seed cannot be read\n", argv[i]);
			return 1;
		}
		std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
		LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
		replayed++;
	}
	printf("%d seeds replayed\n", replayed);
	return replayed > 0 ? 0 : 1;	// none: the seed list names no file
}
