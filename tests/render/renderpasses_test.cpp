// tests/render/renderpasses_test.cpp: the vector layers' render passes clear
// and composite only what each pass touched, and lay plain fills straight
// over the target from the rasterizer's coverage; rendering a set of
// documents that way and the whole-buffer way must give the same bytes in
// every output form (straight alpha for PNG, premultiplied onto the
// background for Targa), with the shape effects off and on.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "core/qe_status.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "render/layerrenderer.h"
#include "render/meshlayerdrawing.h"
#include "render/renderjob.h"
#include "render/shapeeffectfactory.h"

namespace renderpasses_test {

namespace {

const int kWidth = 160;
const int kHeight = 90;

std::string
Unit(int value)
{
	char text[32];
	snprintf(text, sizeof(text), "%.4f", double(value) / 1000.0);
	return text;
}

// One vector layer of count seeded blobs, closed curves through 4 to 7 points
// with a curvature of their own, overlapping, their fills and outlines now
// opaque and now translucent, outlines 1 to 4 pixels wide (and some none).
std::string
LayerText(const char* name, int count, uint32_t seed, int blendMode, int masking,
	int curvature)
{
	SeedRandom(seed);
	auto pick = [](int n) { return NextRandom() % n; };
	std::string points;
	std::string curves;
	std::string shapes;
	int pointCount = 0;
	for (int i = 0; i < count; i++) {
		int cx = pick(3400) - 1700;
		int cy = pick(1800) - 900;
		int radius = 60 + pick(300);
		int corners = 4 + pick(4);
		curves += "\t\t\t" + std::to_string(corners) + " true\n";
		for (int k = 0; k < corners; k++) {
			double angle = 6.2831853 * (double(k) + double(pick(100)) / 200.0) / corners;
			int reach = radius * (60 + pick(40)) / 100;
			char point[160];
			snprintf(point, sizeof(point), "%.4f %.4f", (cx + reach * std::cos(angle)) / 1000.0,
				(cy + reach * std::sin(angle)) / 1000.0);
			points += "\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 " + std::string(point)
				+ "\n\t\t\t]\n\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 -1\n\t\t\t]\n"
				"\t\t\t-1\n\t\t\tfalse\n\t\t\t0\n";
			curves += "\t\t\t\t" + std::to_string(pointCount + k) + " 1\n\t\t\t\t[\n"
				"\t\t\t\t\tkeys 1\n\t\t\t\t\t\t0 1 0 0 " + Unit(curvature) + "\n\t\t\t\t]\n";
		}
		pointCount += corners;
		bool outline = pick(5) != 0;
		shapes += "\t\t\t\"s" + std::to_string(i) + "\" false true " + (outline ? "true" : "false")
			+ " true\n\t\t\t\t" + std::to_string(corners) + "\n";
		for (int k = 0; k < corners; k++)
			shapes += "\t\t\t\t\t" + std::to_string(i) + " " + std::to_string(k) + "\n";
		auto colour = [&](bool translucent) {
			int alpha = translucent ? 200 + pick(700) : 1000;
			return Unit(pick(1000)) + " " + Unit(pick(1000)) + " " + Unit(pick(1000)) + " "
				+ Unit(alpha);
		};
		int width = 1 + pick(4);	// pixels at the document's height
		shapes += "\t\t\t\t\"\"\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n\t\t\t\t\t\tkeys 1\n\t\t\t\t\t\t\t0 1 0 0 "
			+ colour(pick(3) == 0) + "\n\t\t\t\t\t]\n\t\t\t\t\ttrue "
			+ std::to_string(double(width) / kHeight) + "\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n"
			"\t\t\t\t\t\tkeys 1\n\t\t\t\t\t\t\t0 1 0 0 " + colour(pick(3) == 0)
			+ "\n\t\t\t\t\t]\n\t\t\t\t\t\"\"\n\t\t\t\t\tfalse\n\t\t\t\t\t6.283185\n\t\t\t\t\t0.25\n"
			"\t\t\t\t\ttrue\n\t\t\t\t\t-1\n\t\t\t\t\t-1\n\t\t\t\t\t-1\n\t\t\t\t\"\"\n\t\t\t\t\"\"\n";
	}
	return "layer_type 1\n{\n\tname \"" + std::string(name) + "\"\n\tmasking "
		+ std::to_string(masking) + "\n\tblend_mode " + std::to_string(blendMode)
		+ "\n\tmesh\n\t[\n\t\tpoints " + std::to_string(pointCount) + "\n" + points
		+ "\t\tcurves " + std::to_string(count) + "\n" + curves
		+ "\t\tshapes " + std::to_string(count) + "\n" + shapes + "\t\tgroups 0\n\t]\n}\n";
}

std::string
GeneratedDocument()
{
	return "application/x-vnd.qe_vanudoc\nversion 14\n\ndimensions " + std::to_string(kWidth)
		+ " " + std::to_string(kHeight) + "\nframe_range 1 1\nback_color 40 90 200 255\n\n"
		"camera_track\n[\n\tkeys 1\n\t\t0 1 0.1 0.5 0 0 1.7321\n]\n\n"
		+ LayerText("Plain", 40, 7, 0, 0, 300)
		+ LayerText("Multiplied", 25, 8, 1, 0, 0)
		+ LayerText("Screened", 15, 9, 2, 0, 500)
		+ LayerText("Masking", 12, 10, 0, 2, 300);
}

std::string
FileText(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

bool
ReadDocument(VanuDoc& doc, const std::string& text)
{
	QE_MemoryStream stream;
	if (stream.Open(int(text.size()) + 16) != 0)
		return false;
	stream.WriteBytes(text.data(), int32_t(text.size()));
	stream.Rewind();
	return doc.Read(stream);
}

// Shape effects of every kind on the shapes of the first layers, so that the
// passes with a wide region and blurring come in turn with the plain ones.
void
AddShapeEffects(VanuDoc& doc)
{
	int type = 0;
	for (int l = 0; l < doc.CountLayers(); l++) {
		VanuLayer* layer = doc.LayerByDepth(l);
		if (layer == nullptr || layer->LayerType() != LT_VECTOR)
			continue;
		M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
		for (int i = 0; i < mesh.GetNumShapes(); i += 4) {
			ShapeEffect* effect = CreateShapeEffectFromCommand(EFFECT_COMMAND_FIRST + type % 9);
			int slot = (i / 4) % 2 == 0 ? 0 : 2;	// a fill effect, then a line effect
			if (effect != nullptr)
				mesh.GetShape(i)->fMyStyle.SetEffect(slot, effect);
			type++;
		}
	}
}

struct PassCase {
	const char* name;
	const char* document;	// under the project folder; null: the generated one
	int frame;
	bool png;				// PNG's straight alpha, else Targa's premultiplied form
	bool effects;
	bool addEffects;		// shape effects put on the shapes
	bool noisy;				// the first vector layer's shapes and lines made noisy
};

void
PrintTo(const PassCase& c, std::ostream* out)
{
	*out << c.name;
}

class RenderPasses : public ::testing::TestWithParam<PassCase> {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		InitImageCodecs();
		InstallShapeEffects();
		InstallLayerRenderer();
	}

	void TearDown() override
	{
		FreeImageCodecs();
	}

	// The frame's pixels as the job leaves them for the writer.
	std::vector<uint8_t> Render(const PassCase& c, bool fullFrame)
	{
		std::string text = c.document == nullptr ? GeneratedDocument()
			: FileText(std::string(VANU_TEST_DATA_DIR) + "/../../" + c.document);
		VanuDoc doc;
		EXPECT_TRUE(ReadDocument(doc, text)) << c.name;
		if (c.addEffects)
			AddShapeEffects(doc);
		if (c.noisy) {
			for (int l = 0; l < doc.CountLayers(); l++) {
				VanuLayer* layer = doc.LayerByDepth(l);
				if (layer != nullptr && layer->LayerType() == LT_VECTOR) {
					static_cast<MeshLayer*>(layer)->fNoisyShapes = true;
					static_cast<MeshLayer*>(layer)->fNoisyLines = true;
					break;
				}
			}
		}
		QE_PixelBuffer output;
		EXPECT_EQ(QE_OK, output.Allocate(doc.Width(), doc.Height(), 32));
		RenderSettings settings;
		InitRenderSettings(settings);
		settings.fDocument = &doc;
		settings.fOutput = &output;
		settings.fStartFrame = c.frame;
		settings.fEndFrame = c.frame;
		settings.fFormat = c.png ? gPngFormat : gTargaFormat;
		settings.fShapeEffects = c.effects;
		settings.fLayerEffects = c.effects;
		settings.fFullFramePasses = fullFrame;
		RenderJob job;
		job.SetSettings(&settings);
		while (job.Step()) {
		}
		std::vector<uint8_t> bytes;
		for (int y = 0; y < output.Height(); y++) {
			const uint8_t* row = output.PixelAddress(0, y);
			bytes.insert(bytes.end(), row, row + 4 * output.Width());
		}
		return bytes;
	}
};

TEST_P(RenderPasses, ClearingOnlyTheTouchedAreaGivesTheWholeBufferBytes)
{
	const PassCase& c = GetParam();
	std::vector<uint8_t> reference = Render(c, true);
	std::vector<uint8_t> bytes = Render(c, false);
	ASSERT_FALSE(reference.empty());
	ASSERT_EQ(reference.size(), bytes.size());
	size_t differing = 0;
	size_t first = bytes.size();
	for (size_t i = 0; i < bytes.size(); i++) {
		if (bytes[i] != reference[i]) {
			differing++;
			if (first == bytes.size())
				first = i;
		}
	}
	EXPECT_EQ(0u, differing) << "first at pixel " << first / 4;
	// Something was drawn: not every byte is the cleared background's.
	size_t drawn = 0;
	for (size_t i = 4; i < bytes.size(); i++)
		drawn += bytes[i] != bytes[i % 4];
	EXPECT_GT(drawn, 0u);
}

INSTANTIATE_TEST_SUITE_P(Documents, RenderPasses, ::testing::Values(
	PassCase{"generated_png", nullptr, 1, true, false, false, false},
	PassCase{"generated_targa", nullptr, 1, false, false, false, false},
	PassCase{"generated_effects_png", nullptr, 1, true, true, true, false},
	PassCase{"generated_effects_targa", nullptr, 1, false, true, true, false},
	PassCase{"generated_effects_off_png", nullptr, 1, true, false, true, false},
	PassCase{"generated_noisy_png", nullptr, 1, true, true, false, true},
	PassCase{"overlap_png", "tests/data/render/overlap.vanu", 1, true, true, false, false},
	PassCase{"overlap_targa", "tests/data/render/overlap.vanu", 1, false, true, false, false},
	PassCase{"square_png", "tests/data/render/square.vanu", 3, true, true, false, false},
	PassCase{"grain_png", "tests/data/render/grain.vanu", 2, true, true, false, false},
	PassCase{"arm_png", "examples/arm.vanu", 13, true, true, false, false},
	PassCase{"ball_path_targa", "examples/ball_path.vanu", 7, false, true, false, false},
	PassCase{"rich_png", "tests/data/vanudoc/rich.vanu", 12, true, true, false, false},
	PassCase{"rich_targa", "tests/data/vanudoc/rich.vanu", 12, false, false, false, false},
	PassCase{"image_still_png", "tests/data/render/image_still.vanu", 1, true, true, false, false}),
	[](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

}	// namespace

}  // namespace renderpasses_test
