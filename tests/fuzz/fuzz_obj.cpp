// The OBJ and MTL readers under libFuzzer: the input is imported as a model
// beside a small material library it may name, then read again as a material
// library of its own.
#include <cstdint>
#include <cstdlib>

#include "lib_vanu/m_mesh3d.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
	FuzzWriteFile("cube.mtl",
		"newmtl red\nKd 1 0 0\nd 0.5\nnewmtl blue\nKd 0 0 1\nmap_Kd cube.png\n");
	return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > (1 << 20))
		return 0;
	std::string path = FuzzWriteFile("input.obj", data, size);
	{
		M_Mesh3D mesh;
		if (mesh.ImportOBJ(path.c_str())) {
			// Every corner the reader stored names a point it kept.
			for (int i = 0; i < mesh.CountFaces(); i++) {
				const M_Face3D* face = mesh.Face(i);
				if (face == nullptr || face->numP < 3 || face->numP > 4)
					abort();
				for (int k = 0; k < face->numP; k++) {
					if (face->Corner(k) < 0 || face->Corner(k) >= mesh.CountPoints())
						abort();
				}
			}
		}
	}
	M_Mesh3D library;
	library.ImportMTL(path.c_str());
	return 0;
}
