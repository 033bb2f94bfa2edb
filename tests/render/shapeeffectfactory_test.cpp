// tests/render/shapeeffectfactory_test.cpp: the effect factory, each effect's
// record, and styles that carry effects.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/shapeeffect.h"
#include "render/gradienteffect.h"
#include "render/shadedeffect.h"
#include "render/shapeeffectfactory.h"
#include "render/softedgeeffect.h"
#include "render/textureeffect.h"
#include "tests/support/stream_helpers.h"

namespace shapeeffectfactory_test {

// Checks that shape effects are made from their type and command numbers, and that their text
// records survive a write and a read alone, in a style's three slots and in a mesh. The fixture
// installs the effects before each test, then helpers write an effect or a style to a memory
// stream at version 14 and hand back the text. Tests compare that text exactly, spaces and tabs
// included, so a change in formatting fails them as a lost value does. Direct field checks cover
// what equal text can't show.
class EffectTest : public ::testing::Test {
protected:
	void SetUp() override { InstallShapeEffects(); }

	static std::string Record(ShapeEffect& effect)
	{
		QE_MemoryStream stream;
		// EXPECT rather than ASSERT: a gtest ASSERT returns without a value, which a function
		// returning a string can't do.
		EXPECT_EQ(QE_OK, stream.Open(0));
		stream.SetVersion(14);
		effect.Write(stream);
		// Writing leaves the position at the end of the record, so without the rewind there would
		// be nothing left to return.
		stream.Rewind();
		return RestOf(stream);
	}

	static std::string StyleRecord(M_Style& style)
	{
		QE_MemoryStream stream;
		EXPECT_EQ(QE_OK, stream.Open(0));
		stream.SetVersion(14);
		style.Write(stream);
		stream.Rewind();
		return RestOf(stream);
	}

	static bool ReadStyle(M_Style& style, const std::string& text)
	{
		QE_MemoryStream stream;
		OpenMemoryOver(stream, text);
		// Must come before the read and match the version StyleRecord writes with.
		stream.SetVersion(14);
		return style.Read(stream);
	}
};

TEST_F(EffectTest, FactoryMakesTypesZeroToEightOnly)
{
	for (int type = 0; type <= 8; type++) {
		std::unique_ptr<ShapeEffect> effect(CreateShapeEffect(type));
		ASSERT_NE(nullptr, effect) << type;
		EXPECT_EQ(type, effect->EffectType());
		// Commands run parallel to types: 10203 gives type 0 and 10211 gives type 8, which makes
		// 10202 and 10212 below the nearest misses.
		std::unique_ptr<ShapeEffect> byCommand(CreateShapeEffectFromCommand(10203 + type));
		ASSERT_NE(nullptr, byCommand);
		EXPECT_EQ(type, byCommand->EffectType());
	}
	// Includes a command number passed as a type, and the smallest int, written as a subtraction
	// because 2147483648 doesn't fit an int literal.
	for (int type : {-1, 9, 10203, -2147483647 - 1})
		EXPECT_EQ(nullptr, CreateShapeEffect(type)) << type;
	for (int command : {10202, 10212, 0, 2147483647})
		EXPECT_EQ(nullptr, CreateShapeEffectFromCommand(command)) << command;
}

struct RecordCase {
	int type;
	std::string defaults;	// the record of a new effect
	std::string other;		// a record of distinct values, in the same order
};

// Adds only the parameter interface, since EffectTest already brings in testing::Test and
// TestWithParam would bring it in a second time.
class EffectRecords : public EffectTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(EffectRecords, DefaultsAndRoundTrip)
{
	const RecordCase& c = GetParam();
	std::unique_ptr<ShapeEffect> effect(CreateShapeEffect(c.type));
	ASSERT_NE(nullptr, effect);
	EXPECT_EQ(c.defaults, Record(*effect));

	QE_MemoryStream stream;
	OpenMemoryOver(stream, c.other);
	// Reads over an effect still holding its defaults, so a field that Read skips shows up as a
	// default in the next comparison.
	ASSERT_TRUE(effect->Read(stream));
	EXPECT_EQ(c.other, Record(*effect));

	// Every token of the record is needed.
	size_t last = c.other.find_last_of(' ', c.other.size() - 2);
	// The search starts before the closing space, so "60 0.5 false " is cut to "60 0.5". A record
	// of one token, such as "0.75 ", has no earlier space and is cut to nothing.
	std::string cut = last == std::string::npos ? std::string() : c.other.substr(0, last);
	std::unique_ptr<ShapeEffect> fresh(CreateShapeEffect(c.type));
	QE_MemoryStream short_;
	OpenMemoryOver(short_, cut);
	EXPECT_FALSE(fresh->Read(short_)) << cut;
}

// The floats in the second records are exact in binary, so they print back as typed. Type 5 is
// left out here: its record spans several lines of channel blocks and has its own test below.
INSTANTIATE_TEST_SUITE_P(Types, EffectRecords, ::testing::Values(
	RecordCase{0, "2.356194 0.033333 0.033333 0 0 0 128 false ",
		"1.5 0.25 0.125 10 20 30 40 true "},
	RecordCase{1, "24 0.133333 true ", "60 0.5 false "},
	RecordCase{2, "0.016667 ", "0.75 "},
	RecordCase{3, "0.066667 0.016667 0.133333 0.033333 0.785398 255 0 0 255 ",
		"1.5 2.5 3.5 4.5 0.5 1 2 3 4 "},
	RecordCase{4, "0.016667 0.033333 255 255 0 255 false ", "0.5 0.25 9 8 7 6 true "},
	RecordCase{6, "\"\" 0 ", "\"textures/paper.png\" 1 "},
	RecordCase{7, "0.004167 ", "0.125 "},
	RecordCase{8, "0.016667 0.785398 ", "0.25 1.5 "}));

// The flag that ends the Shaded, Splotchy, Halo and Gradient records reads as
// a word or as a number; it is written back as a word.
TEST_F(EffectTest, EffectFlagsReadAsWordsOrNumbers)
{
	const struct {
		const char* word;
		const char* written;
	} kWords[] = {{"true", "true "}, {"false", "false "}, {"1", "true "}, {"0", "false "}};
	for (int type : {0, 1, 4, 5}) {
		std::unique_ptr<ShapeEffect> defaults(CreateShapeEffect(type));
		ASSERT_NE(nullptr, defaults);
		std::string record = Record(*defaults);
		// Finds where the last token starts: in "24 0.133333 true " the space at 11 gives 12. Tabs
		// and line ends count too, because the Gradient flag follows tabs; they stay in the head,
		// so the final comparison remains exact.
		size_t flag = record.find_last_of(" \t\n", record.size() - 2) + 1;
		std::string head = record.substr(0, flag);
		for (const auto& w : kWords) {
			SCOPED_TRACE(std::to_string(type) + " " + w.word);
			std::unique_ptr<ShapeEffect> effect(CreateShapeEffect(type));
			QE_MemoryStream stream;
			OpenMemoryOver(stream, head + w.word + " ");
			ASSERT_TRUE(effect->Read(stream));
			EXPECT_EQ(head + w.written, Record(*effect));
		}
	}
}

// A round trip would still pass if Read and Write swapped the same two fields, so this looks at
// the members themselves.
TEST_F(EffectTest, ShadedFieldsReadInRecordOrder)
{
	ShadedEffect effect;
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "1.5 0.25 0.125 10 20 30 40 true ");
	ASSERT_TRUE(effect.Read(stream));
	EXPECT_FLOAT_EQ(1.5f, effect.fLightAngle);
	EXPECT_FLOAT_EQ(0.25f, effect.fOffset);
	EXPECT_FLOAT_EQ(0.125f, effect.fBlur);
	EXPECT_EQ(40, effect.fShadowColor.a);
	EXPECT_TRUE(effect.fShadowOnly);
}

TEST_F(EffectTest, GradientChannelsRoundTripAndGiveTheDuration)
{
	GradientEffect effect;
	EXPECT_EQ(0, effect.Duration());
	EXPECT_FLOAT_EQ(4.712389f, effect.fAngle.GetValue(0));
	std::string defaults = Record(effect);
	// Position 0 means the record opens with the angle's channel, whose single key ends in the
	// value 4.712389.
	EXPECT_EQ(0u, defaults.find("[\n\tkeys 1\n\t\t0 1 0.1 0.5 4.712389\n]\n\t\t[\n"));
	// Two tabs, "false" and a space make 8 characters, so the flag is the last thing in the
	// record.
	EXPECT_EQ(defaults.size() - 8, defaults.rfind("\t\tfalse "));

	// A key at frame 10 on one channel is enough to raise the duration from 0 to 10.
	effect.fColor2.SetValue(10, rgb_color{0, 0, 255, 0});
	effect.fRadial = true;
	std::string changed = Record(effect);
	QE_MemoryStream stream;
	OpenMemoryOver(stream, changed);
	GradientEffect copy;
	ASSERT_TRUE(copy.Read(stream));
	EXPECT_TRUE(copy.fRadial);
	EXPECT_EQ(10, copy.Duration());
	EXPECT_EQ(changed, Record(copy));
}

TEST_F(EffectTest, SoftEdgeAndSketchyShareARecordButNotAType)
{
	std::unique_ptr<ShapeEffect> soft(CreateShapeEffect(2));
	std::unique_ptr<ShapeEffect> sketchy(CreateShapeEffect(7));
	// Soft Edge starts at 0.016667, so it is set to Sketchy's default of 1/240, written as
	// 0.004167. The records then match, and only the type number a style writes ahead of each
	// record tells them apart.
	static_cast<SoftEdgeEffect*>(soft.get())->fRadius = 1.0f / 240.0f;
	EXPECT_EQ(Record(*sketchy), Record(*soft));
	EXPECT_NE(soft->EffectType(), sketchy->EffectType());
}

TEST_F(EffectTest, StyleWithEmptySlotsWritesThreeMinusOnes)
{
	M_Style style(0);
	std::string text = StyleRecord(style);
	EXPECT_EQ("\"\"\n\ttrue\n\t[\n\t\tkeys 1\n\t\t\t0 1 0.1 0.5 1 1 1 1\n\t]\n\ttrue 0.004167\n"
		"\ttrue\n\t[\n\t\tkeys 1\n\t\t\t0 1 0.1 0.5 0 0 0 1\n\t]\n\t\"\"\n\tfalse\n\t6.283185\n"
		"\t0.25\n\ttrue\n\t-1\n\t-1\n\t-1\n", text);
	M_Style copy(0);
	// Slot 1 is filled beforehand so that reading -1 has to empty it, not merely leave it alone.
	copy.SetEffect(1, CreateShapeEffect(3));
	ASSERT_TRUE(ReadStyle(copy, text));
	for (int slot = 0; slot < 3; slot++)
		EXPECT_EQ(nullptr, copy.GetEffect(slot));
	EXPECT_EQ(text, StyleRecord(copy));
}

TEST_F(EffectTest, StyleRecordCarriesEveryEffect)
{
	M_Style style(0);
	style.fName.Set("ink");
	style.SetEffect(0, CreateShapeEffect(5));
	style.SetEffect(2, CreateShapeEffect(8));
	std::string text = StyleRecord(style);
	// The entry's indent and TAB, then the channel block's own indent.
	EXPECT_NE(std::string::npos, text.find("\t5\n\t\t\t[\n"));
	// The -1 directly before the 8 is the empty middle slot: it keeps its place, so the last
	// effect returns to slot 2.
	EXPECT_NE(std::string::npos, text.find("\t-1\n\t8\n\t\t0.016667 0.785398 \n"));
	M_Style copy(0);
	ASSERT_TRUE(ReadStyle(copy, text));
	ASSERT_NE(nullptr, copy.GetEffect(0));
	EXPECT_EQ(5, copy.GetEffect(0)->EffectType());
	EXPECT_EQ(nullptr, copy.GetEffect(1));
	EXPECT_EQ(8, copy.GetEffect(2)->EffectType());
	EXPECT_EQ(text, StyleRecord(copy));
}

TEST_F(EffectTest, UnknownOrBrokenEffectFailsTheStyle)
{
	M_Style style(0);
	style.SetEffect(0, CreateShapeEffect(2));
	std::string text = StyleRecord(style);
	size_t at = text.find("\t2\n");
	ASSERT_NE(std::string::npos, at);
	std::string unknown = text;
	// 9 is the first number past the factory's range, so the style can't make an effect for it.
	unknown.replace(at, 3, "\t9\n");
	M_Style copy(0);
	EXPECT_FALSE(ReadStyle(copy, unknown));
	std::string broken = text;
	// Here the type stays valid and the radius becomes a word, so the failure has to come from the
	// effect's own Read and be passed on by the style.
	broken.replace(text.find("0.016667 "), 9, "soft ");
	EXPECT_FALSE(ReadStyle(copy, broken));
}

TEST_F(EffectTest, ShadingAndSoftEdgeTakeTheFirstFreeFillSlot)
{
	M_Style style(0);
	style.SetShading(1.0f, 0.1f, 0.2f, rgb_color{1, 2, 3, 4});
	style.SetSoftEdge(0.05f);
	ASSERT_NE(nullptr, style.GetEffect(0));
	auto* shaded = static_cast<ShadedEffect*>(style.GetEffect(0));
	EXPECT_EQ(0, shaded->EffectType());
	EXPECT_FLOAT_EQ(0.2f, shaded->fBlur);
	EXPECT_EQ(3, shaded->fShadowColor.b);
	EXPECT_FALSE(shaded->fShadowOnly);
	ASSERT_NE(nullptr, style.GetEffect(1));
	EXPECT_FLOAT_EQ(0.05f, static_cast<SoftEdgeEffect*>(style.GetEffect(1))->fRadius);
	style.SetSoftEdge(0.5f);	// both fill slots taken: the line slot stays empty
	EXPECT_EQ(nullptr, style.GetEffect(2));

	// With slot 0 taken by another kind of effect, the soft edge has to go to slot 1 and not
	// replace it.
	M_Style second(0);
	second.SetEffect(0, CreateShapeEffect(4));
	second.SetSoftEdge(0.5f);
	EXPECT_EQ(2, second.GetEffect(1)->EffectType());
}

TEST_F(EffectTest, CopiedShapeStylesOwnTheirEffects)
{
	std::unique_ptr<M_Shape> source(new M_Shape(0));
	source->fMyStyle.SetEffect(0, CreateShapeEffect(6));
	static_cast<TextureEffect*>(source->fMyStyle.GetEffect(0))->fImagePath = "paper.png";
	source->fFillStyleName.Set("Fill");
	M_Shape copy(0);
	copy.CopyStyleProperties(source.get());
	// Kept only to compare addresses; it must not be followed once the source is gone. The copy's
	// effect already exists by then, so it can't have been given the freed address.
	ShapeEffect* original = source->fMyStyle.GetEffect(0);
	// Destroying the source first means that an effect shared between the two shapes would be gone
	// before the checks on the copy.
	source.reset();
	ShapeEffect* effect = copy.fMyStyle.GetEffect(0);
	ASSERT_NE(nullptr, effect);
	EXPECT_NE(original, effect);
	EXPECT_EQ(QE_String("paper.png"), static_cast<TextureEffect*>(effect)->fImagePath);
	EXPECT_EQ(QE_String("Fill"), copy.fFillStyleName);
}

TEST_F(EffectTest, MeshWithEffectsWritesReadsAndWritesTheSame)
{
	M_Mesh mesh;
	QE_Vector2 start(0, 0);
	mesh.AddPoint(start, -1, 0);
	// AddPoint has already made a point at index 1; this moves it to (1, 0), and the append adds a
	// third point for the second edge.
	mesh.GetPoint(1)->SetPos(QE_Vector2(1, 0), 0);
	mesh.AppendPoint(QE_Vector2(1, 1), 0);
	M_Shape* shape = new M_Shape(0);
	shape->AddEdge(0, 0);
	shape->AddEdge(0, 1);
	shape->fMyStyle.SetShading(1.0f, 0.1f, 0.2f, rgb_color{1, 2, 3, 4});
	shape->fMyStyle.SetEffect(2, CreateShapeEffect(5));
	mesh.AddShape(shape);
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.SetVersion(14);
	mesh.Write(stream);
	stream.Rewind();
	std::string once = RestOf(stream);
	// RestOf has read to the end, so the stream goes back to the start for the mesh to read the
	// same bytes.
	stream.Rewind();
	M_Mesh copy;
	ASSERT_TRUE(copy.Read(stream)) << stream.ErrorMessage().CStr();
	QE_MemoryStream again;
	ASSERT_EQ(QE_OK, again.Open(0));
	again.SetVersion(14);
	copy.Write(again);
	again.Rewind();
	EXPECT_EQ(once, RestOf(again));
	// Equal text would also result if Write dropped the effects both times, so the slot is checked
	// as well.
	EXPECT_EQ(5, copy.GetShape(0)->fMyStyle.GetEffect(2)->EffectType());
}

}  // namespace shapeeffectfactory_test
