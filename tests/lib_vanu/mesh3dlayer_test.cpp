// tests/lib_vanu/mesh3dlayer_test.cpp: the 3D layer's defaults, its section
// of the layer block with the rule for external models, and the vertex cache
// and textures it keeps for the drawing code.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "tests/support/stream_helpers.h"

namespace mesh3dlayer_test {

namespace {

// One face on three points here and one face on four in kQuad, so a point count of 3 or 4 tells
// which text a model was loaded from.
const char* const kTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
const char* const kQuad = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";

// A document folder of the test's own, holding the model file.
class Mesh3DLayerFiles : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = TestTempPath("doc");
		// A folder left by an earlier run is wiped first, so an old model or document cannot
		// satisfy a check.
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(fFolder);
		fModel = fFolder + "/model.obj";
		fDocument = fFolder + "/scene.vanu";
	}

	// A failed ASSERT here leaves this helper but not the calling test, which carries on to its
	// own checks.
	void WriteLayer(Mesh3DLayer& layer)
	{
		QE_FileStream stream;
		ASSERT_EQ(QE_OK, stream.Open(fDocument.c_str(), false));
		layer.Write(stream);
	}

	// ASSERT needs a function returning void, so this one uses EXPECT and hands the result back;
	// callers wrap it in ASSERT_TRUE to stop there.
	bool ReadLayer(Mesh3DLayer& layer)
	{
		QE_FileStream stream;
		EXPECT_EQ(QE_OK, stream.Open(fDocument.c_str(), true));
		bool ok = layer.Read(stream);
		EXPECT_TRUE(ok) << stream.ErrorMessage().CStr();
		return ok;
	}

	std::string fFolder;
	std::string fModel;
	std::string fDocument;
};

TEST(Mesh3DLayer, Defaults)
{
	Mesh3DLayer layer;
	EXPECT_EQ(LT_3D, layer.LayerType());
	EXPECT_EQ(-3, layer.LayerParentBone());
	EXPECT_EQ(0x3FC, layer.QualityFlags());	// construction curves off
	EXPECT_FLOAT_EQ(0.05f, layer.EdgeOffset());
	EXPECT_FALSE(layer.ResetZ());
	EXPECT_STREQ("", layer.SourceMesh());
	EXPECT_EQ(1, layer.CountRenderItems());
	EXPECT_EQ(0, layer.Mesh().CountPoints());

	// A layer made through the factory and put under a bone layer keeps the same -3.
	BoneLayer bones;
	VanuLayer* child = VanuLayer::CreateLayer(LT_3D);
	child->SetParent(&bones);
	EXPECT_EQ(-3, child->LayerParentBone());
	delete child;
}

TEST(Mesh3DLayer, EmbeddedModelRoundTrip)
{
	Mesh3DLayer layer;
	layer.SetEdgeOffset(0.125f);
	layer.SetResetZ(true);
	M_Mesh3D& mesh = layer.Mesh();
	// Three different components, so the blue value 3 checked at the end cannot come from a
	// mixed-up order.
	mesh.SetEdgeColor(rgb_color{1, 2, 3, 255});
	for (int i = 0; i < 3; i++)
		mesh.AddPoint(QE_Vector3(float(i), 1.0f, 2.0f));
	mesh.AddFace(0, 1, 2);

	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	layer.Write(stream);
	stream.Rewind();
	std::string text = RestOf(stream);
	EXPECT_NE(std::string::npos, text.find("\n\t### mesh3d layer values\n\texternal_model \"\"\n"
		"\tedge_offset 0.125\n\treset_z true\n\tmesh\n\t[\n"));
	// RestOf has read the stream to its end, so it is rewound again before the layer is read from
	// it.
	stream.Rewind();
	Mesh3DLayer read;
	ASSERT_TRUE(read.Read(stream)) << stream.ErrorMessage().CStr();
	EXPECT_FLOAT_EQ(0.125f, read.EdgeOffset());
	EXPECT_TRUE(read.ResetZ());
	EXPECT_EQ(3, read.Mesh().CountPoints());
	EXPECT_EQ(1, read.Mesh().CountFaces());
	EXPECT_EQ(3, read.Mesh().EdgeColor().b);
}

TEST_F(Mesh3DLayerFiles, ExternalModelIsWrittenWithoutGeometryAndReloaded)
{
	WriteRawFile(fModel, kTriangle);
	Mesh3DLayer layer;
	layer.SetSourceMesh(fModel.c_str());
	ASSERT_EQ(3, layer.Mesh().CountPoints());
	// Set after the model is loaded and absent from the model file, so the green 34 found later
	// must have come through the document.
	layer.Mesh().SetDefaultColor(rgb_color{12, 34, 56, 255});
	WriteLayer(layer);
	std::string text = ReadRawFile(fDocument);
	// The path is written relative to the document's folder, and reading turns it back into the
	// full fModel path.
	EXPECT_NE(std::string::npos, text.find("external_model \"model.obj\""));
	for (const char* geometry : {"points", "texture_points", "materials", "faces"})
		EXPECT_EQ(std::string::npos, text.find(geometry)) << geometry;

	// The file as it is when the document is read.
	WriteRawFile(fModel, kQuad);
	Mesh3DLayer read;
	ASSERT_TRUE(ReadLayer(read));
	EXPECT_EQ(fModel, read.SourceMesh());
	EXPECT_EQ(4, read.Mesh().CountPoints());
	ASSERT_EQ(1, read.Mesh().CountFaces());
	EXPECT_EQ(4, read.Mesh().Face(0)->numP);
	EXPECT_EQ(34, read.Mesh().DefaultColor().g);
}

TEST_F(Mesh3DLayerFiles, MissingExternalModelReadsAsEmptyGeometry)
{
	WriteRawFile(fModel, kTriangle);
	Mesh3DLayer layer;
	layer.SetSourceMesh(fModel.c_str());
	layer.Mesh().SetClockwise(true);
	WriteLayer(layer);
	// The model goes after the document is written. Reading must still succeed, with no geometry
	// but with the mesh's own clockwise setting.
	std::filesystem::remove(fModel);
	Mesh3DLayer read;
	ASSERT_TRUE(ReadLayer(read));
	EXPECT_EQ(0, read.Mesh().CountPoints());
	EXPECT_EQ(0, read.Mesh().CountFaces());
	EXPECT_TRUE(read.Mesh().Clockwise());
}

TEST(Mesh3DLayer, ReadErrorsNameTheLayerReader)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "{\n\tedge_offset wide\n}\n");
	Mesh3DLayer layer;
	EXPECT_FALSE(layer.Read(stream));
	EXPECT_NE(std::string::npos,
		std::string(stream.ErrorMessage().CStr()).find("qe_tree\\lib_vanu\\mesh3dlayer"))
		<< stream.ErrorMessage().CStr();
}

TEST(Mesh3DLayer, VertexCacheGrowsAndNeverShrinks)
{
	Mesh3DLayer layer;
	EXPECT_EQ(nullptr, layer.VertexCache(-1));
	// A record is four floats: 2 records end at index 7, and 1000 records end at index 3999.
	// Writing to both last floats checks that the whole size asked for is there.
	float* small = layer.VertexCache(2);
	ASSERT_NE(nullptr, small);
	small[7] = 42.0f;	// the last float of the second record
	// A smaller request gets the same buffer back, and fVertexCount stays at the largest count
	// asked for.
	EXPECT_EQ(small, layer.VertexCache(1));
	float* large = layer.VertexCache(1000);
	ASSERT_NE(nullptr, large);
	large[3999] = 1.0f;
	EXPECT_EQ(1000, layer.fVertexCount);
	EXPECT_EQ(large, layer.VertexCache(10));
}

TEST_F(Mesh3DLayerFiles, TexturesLoadFromRegularFilesOnly)
{
	InitImageCodecs();
	QE_PixelBuffer picture;
	// Width and height differ, so swapping them would show in the checks below.
	ASSERT_EQ(QE_OK, picture.Allocate(3, 2, 32));
	std::string png = fFolder + "/skin.png";
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(png.c_str()), &picture, gPngFormat, 90));
	// A folder with an image's name: the path exists, but it is no regular file.
	std::filesystem::create_directories(fFolder + "/folder.png");

	Mesh3DLayer layer;
	const char* paths[] = {"skin.png", "folder.png", "absent.png"};
	for (const char* leaf : paths) {
		M_Material3D* material = layer.Mesh().CreateNewMaterial();
		material->fTexturePath.Set((fFolder + "/" + leaf).c_str());
	}
	layer.Mesh().CreateNewMaterial();	// no texture at all
	layer.LoadTextures();
	EXPECT_EQ(3, layer.Mesh().Material(0)->fTexture.Width());
	EXPECT_EQ(2, layer.Mesh().Material(0)->fTexture.Height());
	// Materials 1 to 3 are the folder, the absent file and the one without a path, in order of
	// creation.
	for (int i = 1; i < 4; i++)
		EXPECT_FALSE(layer.Mesh().Material(i)->fTexture.IsValid()) << i;
}

}	// namespace

}  // namespace mesh3dlayer_test
