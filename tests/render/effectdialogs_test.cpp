// tests/render/effectdialogs_test.cpp: the effect menus and the effect
// settings dialogs: layout and preview, the shown values and range checks of
// the nine dialogs, and Edit's OK and Cancel in a real modal loop.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "render/angledpeneffect.h"
#include "render/gradienteffect.h"
#include "render/haloeffect.h"
#include "render/shadedeffect.h"
#include "render/shapeeffectdialog.h"
#include "render/shapeeffectfactory.h"
#include "render/sketchyeffect.h"
#include "render/softedgeeffect.h"
#include "render/splotchyeffect.h"
#include "render/spotseffect.h"
#include "render/textureeffect.h"
#include "tests/support/image_files.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/stream_helpers.h"
#include "tests/support/texture_files.h"

namespace effectdialogs_test {

namespace {

// The dialogs get these as fill colour and background, so in a preview masked to 24 bits 0xFF0000
// means the sample covers the pixel and 0x0000FF means the background shows.
const rgb_color kRed{255, 0, 0, 255};
const rgb_color kBlue{0, 0, 255, 255};

// ---- Menus

struct MenuCase {
	const char* name;
	QE_Menu* (*build)();
	const char* title;
	// Expected message of every entry, in menu order. The order is not numeric: 10205 stands
	// before 10204.
	std::vector<int> messages;
};

class StyleMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(StyleMenu, ListsPlainCheckedThenTheEffectsInMenuOrder)
{
	// Declared before the menu, so the menu is destroyed while the application still exists.
	QE_App app("StyleMenu", "1.0", false);
	std::unique_ptr<QE_Menu> menu(GetParam().build());
	ASSERT_NE(nullptr, menu);
	EXPECT_STREQ(GetParam().title, menu->Title());
	std::vector<int> messages;
	for (int i = 0; i < menu->CountItems(); i++)
		messages.push_back(menu->ItemMessage(i));
	EXPECT_EQ(GetParam().messages, messages);
	EXPECT_TRUE(menu->IsChecked(10202));
	EXPECT_EQ(10202, menu->FirstCheckedMsg());
	EXPECT_STREQ("<plain>", menu->ItemLabel(10202));
	EXPECT_STREQ("Soft Edge", menu->ItemLabel(10205));
	EXPECT_STREQ("Image Texture", menu->ItemLabel(10209));
	// Every effect item makes the effect of its command.
	for (int message : messages) {
		std::unique_ptr<ShapeEffect> effect(CreateShapeEffectFromCommand(message));
		// An effect's type is its command less 10203: 10203 gives 0 and 10211 gives 8. The -1
		// makes a missing effect fail the comparison instead of being dereferenced. Entries below
		// 10203, here 10202 and 0, must make nothing.
		if (message >= 10203)
			EXPECT_EQ(message - 10203, effect != nullptr ? effect->EffectType() : -1);
		else
			EXPECT_EQ(nullptr, effect) << message;
	}
}

// The line menu repeats the fill menu's entries and adds 10210 and 10211 at its end.
INSTANTIATE_TEST_SUITE_P(Menus, StyleMenu, ::testing::Values(
	MenuCase{"Fill", BuildFillStyleMenu, "Fill Style",
		{10202, 0, 10203, 10205, 10204, 10206, 10207, 10208, 10209}},
	MenuCase{"Line", BuildLineStyleMenu, "Line Style",
		{10202, 0, 10203, 10205, 10204, 10206, 10207, 10208, 10209, 10210, 10211}}),
	[](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

TEST(StyleMenuStrings, LabelsComeFromTheStringTable)
{
	QE_App app("StyleMenuStrings", "1.0", false);
	// Added before the menu is built. Only 10207 gets a string, so the check on 10211 shows that
	// an entry without one keeps its built-in label.
	app.AddString(10207, "Glow");
	std::unique_ptr<QE_Menu> menu(BuildLineStyleMenu());
	EXPECT_STREQ("Glow", menu->ItemLabel(10207));
	EXPECT_STREQ("Angled Pen", menu->ItemLabel(10211));
}

TEST(EffectCommands, OnlyTheNineEffectCommandsMakeEffects)
{
	// 10202 and 10212 lie directly outside the effect range 10203 to 10211. The unique_ptr frees
	// an effect that is made against expectation.
	for (int command : {10202, 10201, 10212, 0, -1})
		EXPECT_EQ(nullptr, std::unique_ptr<ShapeEffect>(CreateShapeEffectFromCommand(command)))
			<< command;
}

// ---- Dialogs outside a window

uint32_t
PixelAt(QE_PixelBuffer* buffer, int x, int y)
{
	// Copied bytewise, which needs no particular alignment of the pixel address. The tests read
	// the word as alpha, red, green, blue from the top byte down.
	uint32_t argb;
	memcpy(&argb, buffer->PixelAddress(x, y), 4);
	return argb;
}

// Runs a dialog without a window or event loop: Show does the set-up, a test changes widgets and
// hands the dialog its messages directly, and Preview reads the result from the dialog's own
// buffer.
class EffectDialogTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		// With a height of 240, a stored length of 1/240 is one pixel; the expected values below
		// rest on this.
		fDoc.SetShape(320, 240);
	}

	void TearDown() override
	{
		// The dialog must go before the fonts do. Left to the member's destructor it would be
		// deleted only after TearDown, when the fonts are already gone.
		fDialog.reset();
		DeleteToolkitFonts();
	}

	// Laid out and drawn as the modal form does it, without a window.
	template<class Dialog>
	Dialog* Show(Dialog* dialog)
	{
		// The fixture takes ownership, and a second Show in the same test deletes the first
		// dialog. The effect stays with the caller and has to outlive the dialog.
		fDialog.reset(dialog);
		// The order matters: widgets must exist before they are laid out and given values, and
		// drawing comes last so that the buffer shows those values.
		dialog->CreateWidgets();
		dialog->Layout();
		dialog->TransferValues(false);
		dialog->Draw();
		return dialog;
	}

	// Layer pixel of the preview at (x, y) of the preview.
	uint32_t Preview(int x, int y)
	{
		QE_Rect frame = fDialog->PreviewFrame();
		// The background's alpha is dropped, and the sample does not change it.
		return PixelAt(fDialog->Buffer(), frame.left + x, frame.top + y) & 0x00FFFFFFu;
	}

	VanuDoc fDoc;
	std::unique_ptr<ShapeEffectDialog> fDialog;
};

// The expected rectangle is inclusive on all four sides.
struct BoundsCase {
	const char* name;
	float lineWidth;
	QE_Rect bounds;
};

class EffectPreviewBounds : public EffectDialogTest,
	public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(EffectPreviewBounds, GrowTheSampleRectangleByHalfTheLine)
{
	SoftEdgeEffect effect;
	Show(new SoftEdgeEffectDialog(nullptr, &fDoc, kRed, kBlue, GetParam().lineWidth, &effect));
	QE_Rect frame = fDialog->PreviewFrame();
	// Right and bottom are the last pixels inside the frame, hence the + 1.
	EXPECT_EQ(180, frame.right - frame.left + 1);
	EXPECT_EQ(180, frame.bottom - frame.top + 1);
	QE_Rect bounds = fDialog->SampleBounds();
	EXPECT_EQ(GetParam().bounds.left, bounds.left);
	EXPECT_EQ(GetParam().bounds.top, bounds.top);
	EXPECT_EQ(GetParam().bounds.right, bounds.right);
	EXPECT_EQ(GetParam().bounds.bottom, bounds.bottom);
}

// Without a line the bounds are 31 to 148. A line of 10 adds 5 on each side, giving 26 to 153. For
// 3.5 half the line is 1.75: 31 - 1.75 = 29.25 gives 29, and 148 + 1.75 = 149.75 gives 150.
INSTANTIATE_TEST_SUITE_P(Cases, EffectPreviewBounds, ::testing::Values(
	BoundsCase{"Fill", 0.0f, QE_Rect(31, 31, 148, 148)},
	BoundsCase{"Line10", 10.0f, QE_Rect(26, 26, 153, 153)},
	BoundsCase{"Line3", 3.5f, QE_Rect(29, 29, 150, 150)}),
	[](const ::testing::TestParamInfo<BoundsCase>& info) { return info.param.name; });

// Without an effect to blur it, the fill sample is the inscribed ellipse of
// (32, 32, 147, 147) in the fill colour over the opaque background.
TEST_F(EffectDialogTest, FillSampleIsAnEllipseAndALineSampleARing)
{
	SketchyEffect sketchy;
	sketchy.fRadius = 1.0f / 240.0f;
	Show(new SketchyEffectDialog(nullptr, &fDoc, kRed, kBlue, 0.0f, &sketchy));
	// The box is 116 pixels wide, so the ellipse is a circle of radius 58 about (89.5, 89.5). (35,
	// 90) is 54.5 from the centre and inside, (30, 90) is 59.5 away and outside, and (36, 36) is
	// about 75.7 away although both its coordinates lie in the box.
	EXPECT_EQ(0xFF0000u, Preview(90, 90));
	EXPECT_EQ(0xFF0000u, Preview(35, 90));
	EXPECT_EQ(0x0000FFu, Preview(30, 90));
	EXPECT_EQ(0x0000FFu, Preview(36, 36));	// outside the ellipse, inside its box
	EXPECT_EQ(0x0000FFu, Preview(2, 2));

	Show(new SketchyEffectDialog(nullptr, &fDoc, kRed, kBlue, 10.0f, &sketchy));
	EXPECT_EQ(0x0000FFu, Preview(90, 90));	// the ring's hole
	// A 10-pixel line centred on radius 58 covers about 53 to 63 from the centre; this point is
	// 56.5 away and the next one 57.5.
	EXPECT_EQ(0xFF0000u, Preview(33, 90));
	EXPECT_EQ(0xFF0000u, Preview(90, 147));
}

TEST_F(EffectDialogTest, HalfTransparentFillShowsTheEffectAtHalfOpacity)
{
	HaloEffect halo;
	halo.fHaloColor = rgb_color{0, 255, 0, 255};
	halo.fHaloOnly = true;
	// No blur, so the halo has a hard inner edge and the sampled pixel does not depend on a
	// falloff.
	halo.fBlurRadius = 0.0f;
	Show(new HaloEffectDialog(nullptr, &fDoc, rgb_color{255, 0, 0, 128},
		rgb_color{0, 0, 0, 0}, 0.0f, &halo));
	// Near the edge the halo replaces the shape: green at half strength over black.
	uint32_t edge = Preview(34, 90);
	// (34, 90) is about 55.5 from the centre, inside the band that the default inset of 4 pixels
	// leaves between radius 54 and 58. Opaque green at the fill's alpha gives 255 * 128 / 255 =
	// 128. Red must be 0, since only the halo is drawn.
	EXPECT_NEAR(128, int((edge >> 8) & 0xFF), 12);
	EXPECT_EQ(0u, (edge >> 16) & 0xFF);
	EXPECT_EQ(0u, Preview(2, 2));
}

// The shown values of each dialog's defaults on a 240-pixel-high document,
// the angle widgets' degree fields included.
struct ShownCase {
	const char* name;
	// A function and not a finished dialog: the parameters are built before any fixture exists,
	// while the dialog needs the fixture's document and fonts.
	std::function<ShapeEffectDialog*(VanuDoc*)> make;
	std::vector<std::string> fields;
};

// Returns a function that makes a fresh effect, lets setUp change it and opens a Dialog on it. An
// empty setUp leaves the defaults.
template<class Effect, class Dialog>
std::function<ShapeEffectDialog*(VanuDoc*)>
Maker(std::function<void(Effect&)> setUp = nullptr)
{
	return [setUp](VanuDoc* doc) -> ShapeEffectDialog* {
		// Outlives the dialog, which the fixture deletes at the end of the test.
		static std::unique_ptr<Effect> effect;
		// The static is shared by all makers of the same Effect and Dialog pair, so each call
		// frees the effect of the call before. That works as long as one test does not keep two
		// dialogs of a pair in use.
		effect.reset(new Effect);
		if (setUp)
			setUp(*effect);
		return new Dialog(nullptr, doc, kRed, kBlue, 0.0f, effect.get());
	};
}

// Collects field values depth first, a field before anything nested in it. This order defines the
// lists in ShownCase and the indices in RangeCase; the degree field inside an angle widget is
// found through the recursion.
std::vector<std::string>
FieldTexts(QE_View* view)
{
	std::vector<std::string> texts;
	for (int i = 0; i < view->CountChildren(); i++) {
		QE_View* child = view->ChildAt(i);
		if (QE_TextControl* field = dynamic_cast<QE_TextControl*>(child))
			texts.push_back(field->Value());
		std::vector<std::string> inner = FieldTexts(child);
		texts.insert(texts.end(), inner.begin(), inner.end());
	}
	return texts;
}

class EffectDialogShown : public EffectDialogTest,
	public ::testing::WithParamInterface<ShownCase> {};

TEST_P(EffectDialogShown, DefaultsShowAsWholePixels)
{
	Show(GetParam().make(&fDoc));
	ASSERT_EQ(1, fDialog->CountViews());
	EXPECT_EQ(GetParam().fields, FieldTexts(fDialog->ViewAt(0)));
}

// Stored fractions are shown times 240: the shaded offset of 1/30 reads 8, the soft edge radius of
// 1/60 reads 4. Angles show in degrees. The texture dialog has no text field, so its list is
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, EffectDialogShown, ::testing::Values(
	ShownCase{"Shaded", Maker<ShadedEffect, ShadedEffectDialog>(), {"135.00", "8", "8"}},
	ShownCase{"Halo", Maker<HaloEffect, HaloEffectDialog>(), {"4", "8"}},
	ShownCase{"SoftEdge", Maker<SoftEdgeEffect, SoftEdgeEffectDialog>(), {"4"}},
	ShownCase{"Splotchy", Maker<SplotchyEffect, SplotchyEffectDialog>(), {"24", "32"}},
	ShownCase{"Spots", Maker<SpotsEffect, SpotsEffectDialog>(), {"16", "4", "32", "8", "45.00"}},
	ShownCase{"Sketchy", Maker<SketchyEffect, SketchyEffectDialog>(), {"1"}},
	ShownCase{"AngledPen", Maker<AngledPenEffect, AngledPenEffectDialog>(), {"4", "45.00"}},
	// Below one pixel: shown as 1 where the field is "at least 1", else 0.
	ShownCase{"ShadedTiny", Maker<ShadedEffect, ShadedEffectDialog>([](ShadedEffect& e) {
		// 0.001 * 240 is 0.24 pixels, which rounds to 0; the offset field lifts that to its
		// minimum of 1, the blur field shows 0.
		e.fOffset = 0.001f;
		e.fBlur = 0.001f;
	}), {"135.00", "1", "0"}},
	ShownCase{"SketchyTiny", Maker<SketchyEffect, SketchyEffectDialog>([](SketchyEffect& e) {
		e.fRadius = 0.0f;
	}), {"1"}},
	ShownCase{"Gradient", Maker<GradientEffect, GradientEffectDialog>(), {"270"}},
	ShownCase{"Texture", Maker<TextureEffect, TextureEffectDialog>(), {}}),
	[](const ::testing::TestParamInfo<ShownCase>& info) { return info.param.name; });

// Typing past a bound snaps the field back when it reports, and the copy
// (and with it the preview) takes the bound.
struct RangeCase {
	const char* name;
	std::function<ShapeEffectDialog*(VanuDoc*)> make;
	int field;			// index among the dialog's fields, angle fields included
	const char* typed;
	const char* shown;
	// Reads the checked value from the dialog's copy. Its cast is valid only if it names the same
	// effect class as make.
	std::function<float(ShapeEffect*)> stored;
	float expected;
};

// Finds a field by its index in the order of FieldTexts. The count is a reference so that it runs
// on across nested views: in the shaded dialog index 1 passes the angle's degree field and lands
// on the offset. Returns null when there are fewer fields, and the caller's n is used up either
// way.
QE_TextControl*
NthField(QE_View* view, int& n)
{
	for (int i = 0; i < view->CountChildren(); i++) {
		QE_View* child = view->ChildAt(i);
		if (QE_TextControl* field = dynamic_cast<QE_TextControl*>(child)) {
			if (n-- == 0)
				return field;
		}
		if (QE_TextControl* inner = NthField(child, n))
			return inner;
	}
	return nullptr;
}

class EffectDialogRange : public EffectDialogTest,
	public ::testing::WithParamInterface<RangeCase> {};

TEST_P(EffectDialogRange, OutOfRangeSnapsToTheBoundAndThePreviewUsesIt)
{
	const RangeCase& c = GetParam();
	Show(c.make(&fDoc));
	// A copy, because NthField counts it down and the case is const.
	int n = c.field;
	QE_TextControl* field = NthField(fDialog->ViewAt(0), n);
	ASSERT_NE(nullptr, field);
	field->SetValue(c.typed);
	// Setting the text is followed by the change message sent by hand, since no event loop runs
	// here to deliver one.
	fDialog->MessageReceived(QE_Message(MSG_EFFECT_CHANGED));
	EXPECT_STREQ(c.shown, field->Value());
	EXPECT_FLOAT_EQ(c.expected, c.stored(fDialog->PreviewEffect()));
}

// Lengths are stored as pixels over 240, so 999 snaps to 256 and is stored as 256/240. The
// splotchy magnitude is no length and is stored as the plain number 128. A blur of 0 and a pen
// radius of 6 are within range and must pass unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, EffectDialogRange, ::testing::Values(
	RangeCase{"ShadedOffsetHigh", Maker<ShadedEffect, ShadedEffectDialog>(), 1, "999", "256",
		[](ShapeEffect* e) { return static_cast<ShadedEffect*>(e)->fOffset; }, 256.0f / 240},
	RangeCase{"ShadedOffsetZero", Maker<ShadedEffect, ShadedEffectDialog>(), 1, "0", "1",
		[](ShapeEffect* e) { return static_cast<ShadedEffect*>(e)->fOffset; }, 1.0f / 240},
	RangeCase{"ShadedBlurZeroKept", Maker<ShadedEffect, ShadedEffectDialog>(), 2, "0", "0",
		[](ShapeEffect* e) { return static_cast<ShadedEffect*>(e)->fBlur; }, 0.0f},
	RangeCase{"HaloInset", Maker<HaloEffect, HaloEffectDialog>(), 0, "31", "30",
		[](ShapeEffect* e) { return static_cast<HaloEffect*>(e)->fInsetRadius; }, 30.0f / 240},
	RangeCase{"SoftEdge", Maker<SoftEdgeEffect, SoftEdgeEffectDialog>(), 0, "300", "256",
		[](ShapeEffect* e) { return static_cast<SoftEdgeEffect*>(e)->fRadius; }, 256.0f / 240},
	RangeCase{"SplotchyMagnitude", Maker<SplotchyEffect, SplotchyEffectDialog>(), 0, "200",
		"128", [](ShapeEffect* e) { return float(static_cast<SplotchyEffect*>(e)->fMagnitude); },
		128.0f},
	RangeCase{"SplotchyScale", Maker<SplotchyEffect, SplotchyEffectDialog>(), 1, "0", "1",
		[](ShapeEffect* e) { return static_cast<SplotchyEffect*>(e)->fScale; }, 1.0f / 240},
	RangeCase{"SpotsWidth", Maker<SpotsEffect, SpotsEffectDialog>(), 1, "1", "2",
		[](ShapeEffect* e) { return static_cast<SpotsEffect*>(e)->fSpotWidth; }, 2.0f / 240},
	RangeCase{"SpotsSpacing", Maker<SpotsEffect, SpotsEffectDialog>(), 3, "2000", "1024",
		[](ShapeEffect* e) { return static_cast<SpotsEffect*>(e)->fWidthSpacing; },
		1024.0f / 240},
	RangeCase{"Sketchy", Maker<SketchyEffect, SketchyEffectDialog>(), 0, "9", "8",
		[](ShapeEffect* e) { return static_cast<SketchyEffect*>(e)->fRadius; }, 8.0f / 240},
	RangeCase{"AngledPenInRange", Maker<AngledPenEffect, AngledPenEffectDialog>(), 0, "6", "6",
		[](ShapeEffect* e) { return static_cast<AngledPenEffect*>(e)->fRadius; }, 6.0f / 240}),
	[](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(EffectDialogTest, AChangedFieldRedrawsThePreview)
{
	SoftEdgeEffect effect;
	Show(new SoftEdgeEffectDialog(nullptr, &fDoc, kRed, kBlue, 0.0f, &effect));
	// (32, 90) is at the left end of the ellipse, where a change from the default 4 pixels to the
	// 256 that 300 snaps to alters the softened edge.
	uint32_t before = Preview(32, 90);
	int n = 0;
	QE_TextControl* field = NthField(fDialog->ViewAt(0), n);
	field->SetValue("300");
	fDialog->MessageReceived(QE_Message(MSG_EFFECT_CHANGED));
	EXPECT_NE(before, Preview(32, 90));
	// The edited effect itself is untouched until OK.
	EXPECT_FLOAT_EQ(1.0f / 60.0f, effect.fRadius);
}

TEST_F(EffectDialogTest, TextureRadioButtonsExcludeEachOtherAndAChosenFileNamesTheButton)
{
	TextureEffect effect;
	TextureEffectDialog* dialog = Show(new TextureEffectDialog(nullptr, &fDoc, kRed, kBlue,
		0.0f, &effect));
	EXPECT_TRUE(dialog->fTile->Value());
	EXPECT_FALSE(dialog->fStretch->Value());
	EXPECT_STREQ("Select Texture...", dialog->fSelect->Label());
	// SetValue changes only this button; the message below makes the dialog clear the other one
	// and store the mode in its copy.
	dialog->fStretch->SetValue(true);
	dialog->MessageReceived(QE_Message(MSG_TEXTURE_STRETCH));
	EXPECT_FALSE(dialog->fTile->Value());
	EXPECT_EQ(TEXTURE_STRETCH, dialog->fCopy->fFillMode);

	// Stands for the answer of the file selection: the same message, now carrying a path.
	// Backslashes become slashes in the copy, and the button shows only the file name.
	QE_Message reply(MSG_TEXTURE_SELECT);
	reply.SetString("path", "C:\\pictures\\bark.png");
	dialog->MessageReceived(reply);
	EXPECT_STREQ("C:/pictures/bark.png", dialog->fCopy->fImagePath.CStr());
	EXPECT_STREQ("bark.png", dialog->fSelect->Label());
	EXPECT_TRUE(effect.fImagePath.IsEmpty());

	// Only OK carries the copy over to the edited effect, whose path was still empty one check
	// earlier.
	dialog->Finished(MSG_OK);
	EXPECT_STREQ("C:/pictures/bark.png", effect.fImagePath.CStr());
	EXPECT_EQ(TEXTURE_STRETCH, effect.fFillMode);
}

// A file chosen inside the document's folder is kept whole in memory and
// written relative to that folder, and the preview shows it at once.
TEST_F(EffectDialogTest, ChosenTextureInTheDocumentFolderIsWrittenRelative)
{
	// The image formats must be registered before the PNG is written and loaded below.
	InitImageCodecs();
	std::string folder = ScratchPath("effectdialog-texture");
	std::filesystem::create_directories(folder + "/maps");
	std::string image = folder + "/maps/green.png";
	// All texels are the same opaque green, so the preview's colour does not depend on how the
	// image is tiled or scaled.
	WriteTexture(image, 4, 4, [](int, int) { return 0xFF00FF00u; });
	std::string docPath = folder + "/scene.vanu";

	TextureEffect effect;
	TextureEffectDialog* dialog = Show(new TextureEffectDialog(nullptr, &fDoc, kRed, kBlue,
		0.0f, &effect));
	// With no image chosen yet, the sample keeps the plain fill colour.
	EXPECT_EQ(0xFF0000u, Preview(90, 90));
	QE_Message reply(MSG_TEXTURE_SELECT);
	reply.SetString("path", image.c_str());
	dialog->MessageReceived(reply);
	EXPECT_EQ(0x00FF00u, Preview(90, 90));
	EXPECT_EQ(0x0000FFu, Preview(2, 2));
	dialog->Finished(MSG_OK);
	EXPECT_EQ(image, effect.fImagePath.CStr());

	{
		// The block closes the file before it is opened again for reading. Write gets nothing but
		// the stream, so the folder that the path is made relative to comes from the file this
		// stream has open.
		QE_FileStream out;
		ASSERT_EQ(QE_OK, out.Open(docPath.c_str(), false));
		effect.Write(out);
	}
	QE_FileStream in;
	ASSERT_EQ(QE_OK, in.Open(docPath.c_str(), true));
	QE_String quoted;
	ASSERT_TRUE(in.ReadQuoted(quoted));
	EXPECT_STREQ("maps/green.png", quoted.CStr());
	// Closed before the folder is removed, because Windows does not delete a file that is still
	// open.
	in.Close();
	std::filesystem::remove_all(folder);
}

TEST_F(EffectDialogTest, GradientEditedAtALaterFrameKeysAllThreeChannels)
{
	GradientEffect effect;
	// The dialog edits at the document's current frame, so OK has to place its keys at frame 10.
	fDoc.SetCurFrame(10);
	GradientEffectDialog* dialog = Show(new GradientEffectDialog(nullptr, &fDoc, kRed, kBlue,
		0.0f, &effect));
	dialog->fRadial->SetValue(true);
	dialog->MessageReceived(QE_Message(MSG_EFFECT_CHANGED));
	// The change has reached only the dialog's copy; the effect has no keys beyond frame 0 until
	// OK.
	EXPECT_EQ(0, effect.Duration());
	dialog->Finished(MSG_OK);
	EXPECT_TRUE(effect.fRadial);
	// Only the radial switch was changed, yet the angle and both colours each get a key at frame
	// 10. The angle keeps its value there: 4.712389 radians are 270 degrees.
	EXPECT_EQ(10, effect.fAngle.Duration());
	EXPECT_EQ(10, effect.fColor1.Duration());
	EXPECT_EQ(10, effect.fColor2.Duration());
	EXPECT_EQ(10, effect.Duration());
	EXPECT_FLOAT_EQ(4.712389f, effect.fAngle.GetValue(10));
}

// ---- Edit in a modal loop

class EffectEdit : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The skip leaves SetUp at once, but TearDown still runs; fWindow is then null, which is
		// why TearDown tests it.
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		ResetColorScheme();
		fWindow = new QE_Wnd("effect owner", QE_Rect(100, 100, 399, 299), false,
			WND_APPLICATION, nullptr);
		fWindow->Show();
		fDoc.SetShape(320, 240);
		fLayer = new MeshLayer;
		ASSERT_TRUE(fDoc.AddLayer(fLayer));
		// Gives the undo history an entry, so that a test can see that Edit has not cleared it.
		fDoc.PrepUndo(fLayer);
		ASSERT_TRUE(fDoc.CanUndo());
	}

	void TearDown() override
	{
		// The driver was made on the window and goes before it.
		fDriver.reset();
		if (fWindow != nullptr)
			fWindow->Destroy();
		StopModalDisplay();
	}

	// Null while nothing has the focus or the focused view belongs to something other than an
	// effect dialog, such as the owner window.
	static ShapeEffectDialog* Open()
	{
		QE_View* focus = FocusedView();
		if (focus != nullptr)
			return dynamic_cast<ShapeEffectDialog*>(focus->Layer());
		return nullptr;
	}

	// Edits with the step running inside the dialog's loop: a Tab puts the
	// focus into the dialog's first field, which is how the step finds it.
	void Edit(ShapeEffect& effect, std::function<void(ShapeEffectDialog*)> step)
	{
		fDriver.reset(new ModalDriver(fWindow));
		// The steps are queued before Edit is called, because that call returns only when the
		// dialog has closed. A step returns false while what it needs is not there yet: first the
		// window with the expected title, then the focus inside the dialog.
		fDriver->Start(std::vector<std::function<bool()>>{
			[] {
				Uint32 id = WindowIdByTitle(sTitle.c_str());
				if (id == 0)
					return false;
				PushHostKey(id, SDLK_TAB);
				return true;
			},
			[step] {
				ShapeEffectDialog* dialog = Open();
				if (dialog == nullptr || dialog->Window() == nullptr)
					return false;
				step(dialog);
				return true;
			}});
		effect.Edit(kRed, kBlue, 0.0f, fWindow, &fDoc);
		fDriver->Stop();
	}

	// Title of the dialog window to wait for; each test sets it before calling Edit. Being static,
	// it can be read by the first step, which captures nothing.
	static std::string sTitle;
	QE_App fApp{"EffectEdit", "1.0", false};
	QE_Wnd* fWindow = nullptr;
	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;	// owned by the document
	std::unique_ptr<ModalDriver> fDriver;
};

std::string EffectEdit::sTitle;

TEST_F(EffectEdit, CancelLeavesTheEffectAndTheUndoHistory)
{
	sTitle = "Shaded";
	ShadedEffect effect;
	Edit(effect, [](ShapeEffectDialog* dialog) {
		ShadedEffectDialog* shaded = static_cast<ShadedEffectDialog*>(dialog);
		shaded->fOffset->SetValue("20");
		// Reports the new offset so that the copy really holds 20 pixels when Escape comes;
		// otherwise Cancel would have nothing to discard.
		shaded->MessageReceived(QE_Message(MSG_EFFECT_CHANGED));
		dialog->Window()->KeyDown(KEY_ESCAPE, 0);
	});
	EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
	// The default offset, 8 pixels of 240.
	EXPECT_FLOAT_EQ(1.0f / 30.0f, effect.fOffset);
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.IsDirty());
}

// The Style window records the change and marks the document.
TEST_F(EffectEdit, OKWritesBackAndLeavesTheDocumentToTheCaller)
{
	sTitle = "Angled Pen";
	AngledPenEffect effect;
	Edit(effect, [](ShapeEffectDialog* dialog) {
		AngledPenEffectDialog* pen = static_cast<AngledPenEffectDialog*>(dialog);
		pen->fRadius->SetValue("7");
		// In radians. No change message is sent by hand here, so closing with Return has to pick
		// up both widgets' values.
		pen->fAngle->SetValue(1.0f);
		dialog->Window()->KeyDown(KEY_RETURN, 0);
	});
	EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
	EXPECT_FLOAT_EQ(7.0f / 240.0f, effect.fRadius);
	EXPECT_NEAR(1.0f, effect.fPenAngle, 1e-5f);
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.IsDirty());
}

// Fields show whole pixels: those left alone keep their values exactly, also
// one shown as 1 because it is below a pixel.
TEST_F(EffectEdit, OKKeepsTheValuesOfFieldsLeftAsShown)
{
	sTitle = "Shaded";
	ShadedEffect effect;
	// 0.3 pixels shows as 1 and 4.8 is no whole pixel either, so storing the shown text would
	// change both lengths, the offset to 1/240.
	effect.fOffset = 0.3f / 240.0f;
	effect.fBlur = 4.8f / 240.0f;
	Edit(effect, [](ShapeEffectDialog* dialog) {
		dialog->Window()->KeyDown(KEY_RETURN, 0);
	});
	EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
	// Compared exactly and not with a tolerance: an untouched field must leave the stored float as
	// it was.
	EXPECT_EQ(0.3f / 240.0f, effect.fOffset);
	EXPECT_EQ(4.8f / 240.0f, effect.fBlur);
}

}	// namespace

}  // namespace effectdialogs_test
