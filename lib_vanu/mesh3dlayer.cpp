/*
 * Holds the polygon model of a 3D layer, reads and writes the layer's own keywords, and passes
 * drawing on to the installed layer renderer. The model comes from the mesh block in the document
 * or from an outside OBJ file, and fModelPath decides which: when it is set, Read imports the file
 * through SetSourceMesh after the block has been read. VertexCache and LoadTextures give the
 * drawing code its vertex buffer and material images.
 */
#include "lib_vanu/mesh3dlayer.h"

#include <cstring>
#include <new>

#include "core/qe_imagecodec.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "core/regularfile.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/layerplacement.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_seams.h"

static const char* const kSourceFile = "mesh3dlayer";

// Steps of the own-keyword reader that the read-error message names.
enum {
	kStepPath = 1,
	kStepNumber = 2,
	kStepFlag = 3,
	kStepMesh = 4
};

namespace {

const char* const kOwnKeywords[] = {"external_model", "edge_offset", "reset_z", "mesh"};

}	// namespace

Mesh3DLayer::Mesh3DLayer()
{
	fParentBone = DefaultParentBone(LT_3D);
	ShowConstructionCurves(false);
}

Mesh3DLayer::~Mesh3DLayer()
{
	delete[] fVertices;
}

bool
Mesh3DLayer::IsOwnKeyword(const char* keyword) const
{
	for (const char* own : kOwnKeywords) {
		if (std::strcmp(own, keyword) == 0)
			return true;
	}
	return false;
}

bool
Mesh3DLayer::ReadOwnValue(QE_Stream& stream, const char* keyword)
{
	if (std::strcmp(keyword, "external_model") == 0)
		return stream.ReadPath(fModelPath) || FailReadStep(stream, kSourceFile, kStepPath);
	if (std::strcmp(keyword, "edge_offset") == 0)
		return stream.ReadFloat(fEdgeOffset) || FailReadStep(stream, kSourceFile, kStepNumber);
	if (std::strcmp(keyword, "reset_z") == 0)
		return stream.ReadBool(fResetZ) || FailReadStep(stream, kSourceFile, kStepFlag);
	// Whatever is not one of the three keywords above is read as a mesh, so a keyword added to
	// kOwnKeywords needs a branch of its own before this line.
	return fMesh3D.Read(stream) || FailReadStep(stream, kSourceFile, kStepMesh);
}

bool
Mesh3DLayer::Read(QE_Stream& stream)
{
	if (!VanuLayer::Read(stream))
		return false;
	if (!fModelPath.IsEmpty())
		SetSourceMesh(fModelPath.CStr());
	return true;
}

void
Mesh3DLayer::WriteOwnValues(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("### mesh3d layer values");
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("external_model ");
	stream.WritePath(fModelPath.CStr());
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("edge_offset ");
	stream.WriteFloat(fEdgeOffset);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("reset_z ");
	stream.WriteBool(fResetZ);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("mesh");
	stream.WriteNewline();
	// An external model keeps only its colours and winding in the document.
	fMesh3D.Write(stream, fModelPath.IsEmpty());
}

void
Mesh3DLayer::SetCurFrame(int frame)
{
	VanuLayer::SetCurFrame(frame);
	RunLayerScript();
}

void
Mesh3DLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings* settings)
{
	if (LayerRenderer* renderer = GetLayerRenderer())
		renderer->DrawLayer(*this, doc, g, mode, current, settings);
}

void
Mesh3DLayer::RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
	QE_BitmapInfo* aux, int item, RenderSettings* settings)
{
	if (LayerRenderer* renderer = GetLayerRenderer())
		renderer->RenderLayerItem(*this, doc, g, target, aux, item, settings);
}

void
Mesh3DLayer::SetSourceMesh(const char* path, QE_String* error)
{
	QE_Path copy(path);	// path may be fModelPath itself
	fModelPath = copy;
	QE_String damage;
	// An import that fails without a damage text is reported as an unusable file, while a damage
	// text is reported below, so one call never makes both reports. An empty path skips the import
	// and leaves the mesh as it was.
	if (!fModelPath.IsEmpty() && !fMesh3D.ImportOBJ(fModelPath.CStr(), &damage)
			&& damage.IsEmpty())
		ReportUnusableFile(FILE_MODEL, fModelPath.CStr());
	if (!damage.IsEmpty())
		ReportDamagedFile((QE_String("Model file ") + fModelPath + ": " + damage).CStr());
	// An unusable file gives an empty text too, so an empty error does not prove that a model was
	// loaded.
	if (error != nullptr)
		error->Set(damage);
}

float*
Mesh3DLayer::VertexCache(int count)
{
	if (count < 0)
		return nullptr;
	// Growing replaces the buffer without copying it, so earlier contents and pointers from
	// earlier calls are lost. With 100 records held, a count of 60 returns the same buffer, while
	// 250 allocates 1000 floats. A count of 0 still gets one record, which keeps null for failure
	// alone.
	if (count > fVertexCount || fVertices == nullptr) {
		int records = count > 0 ? count : 1;
		float* grown = new (std::nothrow) float[size_t(records) * 4];
		// The old buffer is deleted only after this check, so a failed allocation leaves the cache
		// usable at its former size.
		if (grown == nullptr)
			return nullptr;
		delete[] fVertices;
		fVertices = grown;
		fVertexCount = records;
	}
	return fVertices;
}

void
Mesh3DLayer::LoadTextures()
{
	for (int i = 0; i < fMesh3D.CountMaterials(); i++) {
		M_Material3D* material = fMesh3D.Material(i);
		if (material->fTexturePath.IsEmpty() || material->fTexture.IsValid())
			continue;
		// A path that is not a regular file never reaches LoadImage. Either failure frees the
		// texture, and a material left without pixels is tried again on the next call.
		if (!IsRegularFile(material->fTexturePath.CStr())
				|| ::LoadImage(material->fTexturePath, &material->fTexture, 0) != QE_OK)
			material->fTexture.Free();
	}
}
