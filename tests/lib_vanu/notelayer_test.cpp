// tests/lib_vanu/notelayer_test.cpp: the note layer's defaults and block, and
// its box as the editor draws it and as a render composites it.
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/qe_bitmapops.h"
#include "core/qe_filestream.h"
#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/notelayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "tests/support/image_files.h"
#include "tests/support/origin_recorder.h"
#include "tests/support/stream_helpers.h"

namespace notelayer_test {

namespace {

// A colour scheme and bold font of the test's choosing, installed while it lives.
class SchemeToolkit : public VanuToolkit {
public:
	SchemeToolkit() : fFont(QE_Font::CreateBuiltIn(4)), fPrevious(SetToolkit(this)) {}
	~SchemeToolkit() override { SetToolkit(fPrevious); }

	void GetString(int, const char* defaultText, QE_String& text) override
	{
		text.Set(defaultText);
	}
	bool SchemeColor(const char* key, rgb_color& color) override
	{
		if (std::string(key) == "ToolTipBackground")
			color = rgb_color{0, 0, 255, 255};
		else if (std::string(key) == "Text")
			color = rgb_color{255, 0, 0, 255};
		else
			return false;
		return true;
	}
	QE_Font* BoldFont() override { return fFont.get(); }

	std::unique_ptr<QE_Font> fFont;

private:
	VanuToolkit* fPrevious;	// not owned
};

// Records the origin markers drawn, installed while it lives.

// The box the note must cover with its top-left corner at (x, y).
QE_Rect
ExpectedBox(const char* text, const QE_Font& font, int x, int y)
{
	int w = font.StringWidth(text);
	int h = font.Height();
	return QE_Rect(x, y, x + w + h + 1, y + h + (h + 1) / 2);
}

// A drawing context in document view over a transparent 32-bit buffer.
class NoteCanvas {
public:
	NoteCanvas(int width, int height)
	{
		EXPECT_EQ(QE_OK, fPixels.Allocate(width, height, 32));
		fGraphics.SetViewMode(2);
		EXPECT_EQ(QE_OK, fGraphics.SetBitmap(fPixels.Bitmap()));
		fGraphics.Clear(0, 0, 0, 0);
		fGraphics.BeginDraw();
	}

	int CountTouched() const
	{
		int touched = 0;
		for (int y = 0; y < fPixels.Height(); y++) {
			for (int x = 0; x < fPixels.Width(); x++)
				touched += PixelAt(fPixels, x, y).a != 0;
		}
		return touched;
	}

	QE_PixelBuffer fPixels;
	QE_Graphics fGraphics;
};

}	// namespace

TEST(NoteLayer, Defaults)
{
	NoteLayer layer;
	EXPECT_EQ(LT_NOTE, layer.LayerType());
	EXPECT_STREQ("Empty note.", layer.Text());
	EXPECT_TRUE(layer.IsEditOnly());
	EXPECT_EQ(1, layer.CountRenderItems());
}

TEST(NoteLayer, TextWithQuotesRoundTripsWithoutThem)
{
	NoteLayer layer;
	layer.SetText("say \"cheese\" now");
	EXPECT_STREQ("say cheese now", layer.Text());
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	layer.Write(stream);
	stream.Rewind();
	std::string text = RestOf(stream);
	EXPECT_NE(std::string::npos,
		text.find("\n\n\t### note layer values\n\tnote_text \"say cheese now\"\n}\n")) << text;
	stream.Rewind();
	NoteLayer read;
	read.SetEditOnly(false);
	ASSERT_TRUE(read.Read(stream)) << stream.ErrorMessage().CStr();
	EXPECT_STREQ("say cheese now", read.Text());
	EXPECT_TRUE(read.IsEditOnly());
}

// A note as typed goes through every reader of the layer's block whole: the
// document's file, an undo step read back by Undo and by Redo, and the copy a
// render worker reads. Byte 255 was where reading once cut it, splitting the
// letter across it.
enum NoteRoute { kThroughFile, kThroughUndoAndRedo, kThroughWorkerCopy };

struct NoteCase {
	const char* name;
	std::string typed;	// given to SetText
	std::string stored;	// what SetText keeps: the typed text without double quotes
};

std::string
Repeated(const std::string& text, int times)
{
	std::string repeated;
	for (int i = 0; i < times; i++)
		repeated += text;
	return repeated;
}

// 16 characters, 7 of them two bytes long: 352 characters, 506 bytes, in 22.
const std::string kAccented = "\xC3\xA9t\xC3\xA9 \xC3\xA0 No\xC3\xABl \xC2\xAB\xC3\xA7" "a\xC2\xBB ";

const NoteCase kNoteCases[] = {
	{"Bytes254", std::string(254, 'a'), std::string(254, 'a')},
	{"Bytes255", std::string(255, 'a'), std::string(255, 'a')},
	{"Bytes256", std::string(256, 'a'), std::string(256, 'a')},
	{"Bytes300", std::string(300, 'n'), std::string(300, 'n')},
	{"TwoByteLetterAcross255", std::string(254, 'a') + "\xC3\xA9" + "b",
		std::string(254, 'a') + "\xC3\xA9" + "b"},
	{"ThreeByteLetterAcross255", std::string(253, 'a') + "\xE2\x82\xAC" + "b",
		std::string(253, 'a') + "\xE2\x82\xAC" + "b"},
	{"AccentsAndQuotes", "\"" + Repeated(kAccented, 11) + "\"" + Repeated(kAccented, 11) + "\"",
		Repeated(kAccented, 22)}};

void
PrintTo(const NoteCase& c, std::ostream* out)
{
	*out << c.name;
}

class NoteReadBack
	: public ::testing::TestWithParam<std::tuple<NoteCase, NoteRoute>> {
protected:
	// A document of one note layer holding text; the layer is owned by fDoc.
	NoteLayer* AddNote(const std::string& text)
	{
		NoteLayer* note = new NoteLayer;
		note->SetText(text.c_str());
		EXPECT_TRUE(fDoc.AddLayer(note));
		return note;
	}

	// The note of the document read back from its file.
	std::string ThroughFile()
	{
		std::string path = TestTempPath("note.vanu");
		EXPECT_EQ(QE_OK, fDoc.WriteFile(path.c_str(), "test"));
		QE_FileStream stream;
		EXPECT_EQ(QE_OK, stream.Open(path.c_str(), true));
		VanuDoc read(&stream);
		std::remove(path.c_str());
		EXPECT_FALSE(read.LoadFailed()) << stream.ErrorMessage().CStr();
		return NoteOf(read);
	}

	// The note of a render worker's copy, read from the text the crew writes.
	std::string ThroughWorkerCopy()
	{
		QE_MemoryStream text;
		EXPECT_EQ(QE_OK, text.Open(0));
		EXPECT_EQ(QE_OK, fDoc.Write(text, ""));
		text.Rewind();
		std::unique_ptr<VanuDoc> copy(fDoc.ReadRenderCopy(text));
		return copy != nullptr ? NoteOf(*copy) : "<no copy>";
	}

	static std::string NoteOf(const VanuDoc& doc)
	{
		VanuLayer* layer = doc.CountLayers() == 1 ? doc.Layer(0) : nullptr;
		if (layer == nullptr || layer->LayerType() != LT_NOTE)
			return "<no note layer>";
		return static_cast<NoteLayer*>(layer)->Text();
	}

	VanuDoc fDoc;
};

TEST_P(NoteReadBack, GivesTheTextStored)
{
	const NoteCase& c = std::get<0>(GetParam());
	NoteLayer* note = AddNote(c.typed);
	ASSERT_EQ(c.stored, note->Text());
	switch (std::get<1>(GetParam())) {
		case kThroughFile:
			EXPECT_EQ(c.stored, ThroughFile());
			break;
		case kThroughWorkerCopy:
			EXPECT_EQ(c.stored, ThroughWorkerCopy());
			break;
		case kThroughUndoAndRedo: {
			// Undo reads the step's text back, Redo the text Undo put aside.
			std::string changed = c.stored + " and more";
			fDoc.PrepUndo(note);
			note->SetText(changed.c_str());
			fDoc.Undo();
			EXPECT_EQ(c.stored, note->Text());
			fDoc.Redo();
			EXPECT_EQ(changed, note->Text());
			break;
		}
	}
}

std::string
NoteCaseName(const ::testing::TestParamInfo<std::tuple<NoteCase, NoteRoute>>& info)
{
	static const char* const kRoutes[] = {"File", "UndoAndRedo", "WorkerCopy"};
	return std::string(std::get<0>(info.param).name) + kRoutes[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Texts, NoteReadBack, ::testing::Combine(
	::testing::ValuesIn(kNoteCases),
	::testing::Values(kThroughFile, kThroughUndoAndRedo, kThroughWorkerCopy)), NoteCaseName);

TEST(NoteLayer, UnterminatedTextIsAReadError)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "{\n\tnote_text \"open\n");
	NoteLayer layer;
	EXPECT_FALSE(layer.Read(stream));
	EXPECT_NE(std::string::npos,
		std::string(stream.ErrorMessage().CStr()).find("qe_tree\\lib_vanu\\notelayer"));
}

TEST(NoteLayerDraw, OnionSkinsAndTheOverlayDrawNoBox)
{
	NoteLayer layer;
	for (int mode : {8, 9, 2}) {
		NoteCanvas canvas(160, 120);
		int m = mode;
		layer.Draw(nullptr, &canvas.fGraphics, m, nullptr, nullptr);
		EXPECT_EQ(0, canvas.CountTouched()) << "mode " << mode;
	}
	NoteCanvas canvas(160, 120);
	int mode = 4;
	layer.Draw(nullptr, &canvas.fGraphics, mode, nullptr, nullptr);
	EXPECT_GT(canvas.CountTouched(), 0);
}

TEST(NoteLayerDraw, BoxAtTheLayerPointInSchemeColours)
{
	SchemeToolkit toolkit;
	NoteLayer layer;
	layer.SetText("Hi");
	NoteCanvas canvas(160, 120);
	int mode = 1;
	layer.Draw(nullptr, &canvas.fGraphics, mode, nullptr, nullptr);
	QE_Rect box = ExpectedBox("Hi", *toolkit.fFont, 80, 60);
	// Frame in the text colour, fill at half opacity (blended with the clear
	// black below), nothing outside.
	EXPECT_EQ((Rgba{255, 0, 0, 255}), PixelAt(canvas.fPixels, box.left, box.top));
	EXPECT_EQ((Rgba{255, 0, 0, 255}), PixelAt(canvas.fPixels, box.right, box.bottom));
	EXPECT_TRUE(NearColor(Rgba{0, 0, 128, 128}, PixelAt(canvas.fPixels, box.left + 1,
		box.top + 1), 1));
	EXPECT_EQ(0, PixelAt(canvas.fPixels, box.right + 1, box.top).a);
	EXPECT_EQ(0, PixelAt(canvas.fPixels, box.left, box.bottom + 1).a);
	EXPECT_EQ(0, PixelAt(canvas.fPixels, box.left - 1, box.top).a);
}

TEST(NoteLayerDraw, OverlayOfTheCurrentLayerDrawsItsOrigin)
{
	OriginRecorder renderer;
	NoteLayer layer;
	layer.SetOrigin(0.25f, -0.5f);
	NoteCanvas canvas(160, 120);
	canvas.fGraphics.SetSmoothing(false);
	int mode = 2;
	layer.Draw(nullptr, &canvas.fGraphics, mode, nullptr, nullptr);
	EXPECT_EQ(0, renderer.fCalls);	// not the current layer
	layer.Draw(nullptr, &canvas.fGraphics, mode, &layer, nullptr);
	ASSERT_EQ(1, renderer.fCalls);
	EXPECT_FLOAT_EQ(0.25f, renderer.fX);
	EXPECT_FLOAT_EQ(-0.5f, renderer.fY);
	EXPECT_TRUE(renderer.fSmoothing);
	EXPECT_FALSE(canvas.fGraphics.GetSmoothing());	// restored
	rgb_color inactive = VanuPreferences().fColInac;
	EXPECT_EQ(inactive.r, renderer.fColor.r);
	EXPECT_EQ(inactive.g, renderer.fColor.g);
}

struct RenderCase {
	const char* name;
	int scratchExtra;	// pixels the scratch exceeds the target on each side
	int margin;
};

void
PrintTo(const RenderCase& c, std::ostream* out)
{
	*out << c.name;
}

class NoteLayerRender : public ::testing::TestWithParam<RenderCase> {};

TEST_P(NoteLayerRender, HalfTransparentBoxWithOpaqueFrameAndText)
{
	const RenderCase& c = GetParam();
	NoteLayer layer;
	layer.SetText("Render me");
	NoteCanvas scratch(320 + 2 * c.scratchExtra, 240 + 2 * c.scratchExtra);
	QE_PixelBuffer target;
	ASSERT_EQ(QE_OK, target.Allocate(320, 240, 32));
	FillBitmap(target.Bitmap(), rgb_color{0, 0, 0, 0});
	RenderSettings settings;
	settings.fMargin = c.margin;
	layer.RenderItem(nullptr, &scratch.fGraphics, target.Bitmap(), nullptr, 0, &settings);

	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(1));	// the fallback bold face
	QE_Rect box = ExpectedBox("Render me", *font, 160, 120);
	// The fill at half opacity, blended with the clear black of the target.
	EXPECT_TRUE(NearColor(Rgba{119, 119, 93, 128}, PixelAt(target, box.left + 1, box.top + 1),
		1));
	EXPECT_EQ((Rgba{0, 0, 0, 255}), PixelAt(target, box.left, box.top));
	EXPECT_EQ((Rgba{0, 0, 0, 255}), PixelAt(target, box.right, box.bottom - 1));
	EXPECT_EQ(0, PixelAt(target, box.right + 1, box.top).a);
	EXPECT_EQ(0, PixelAt(target, box.left - 1, box.bottom).a);
	int opaqueInside = 0;
	for (int y = box.top + 1; y < box.bottom; y++) {
		for (int x = box.left + 1; x < box.right; x++)
			opaqueInside += PixelAt(target, x, y).a == 255;
	}
	EXPECT_GT(opaqueInside, 5);	// the text
	EXPECT_FALSE(scratch.fGraphics.GetSmoothing());
}

INSTANTIATE_TEST_SUITE_P(Targets, NoteLayerRender, ::testing::Values(
	RenderCase{"ScratchOfTheTargetSize", 0, 25},
	RenderCase{"ScratchWithAMargin", 10, 10}),
	[](const ::testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

TEST(NoteLayerRender, StraightIntoTheTargetKeepsWhatLiesBelow)
{
	NoteLayer layer;
	NoteCanvas canvas(320, 240);
	FillBitmap(canvas.fPixels.Bitmap(), rgb_color{10, 200, 10, 255});
	RenderSettings settings;
	layer.RenderItem(nullptr, &canvas.fGraphics, canvas.fPixels.Bitmap(), nullptr, 0, &settings);
	EXPECT_EQ((Rgba{10, 200, 10, 255}), PixelAt(canvas.fPixels, 5, 5));
	EXPECT_EQ((Rgba{0, 0, 0, 255}), PixelAt(canvas.fPixels, 160, 120));	// the frame corner
}

}  // namespace notelayer_test
