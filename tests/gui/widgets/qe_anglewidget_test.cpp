/*
 * Checks that an angle widget keeps its dial and its degree field in step, whichever of them
 * changes. An angle enters through SetValue, keys typed in the field, the wheel, or a press on the
 * dial; the tests then read it back as radians from Value and as text from the field. The two may
 * differ on purpose, since Value stays within one turn while the field can show more. Messages
 * that reach the root are collected in fRoot->fReceived, which shows whether a change was
 * announced.
 */
#include "gui/widgets/qe_anglewidget.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gui/qe_keys.h"
#include "gui/widgets/qe_angledial.h"
#include "gui/widgets/qe_textcontrol.h"
#include "tests/gui/widgets/widget_fixture.h"
#include "tests/support/hang_guard.h"

namespace qe_anglewidget_test {

namespace {

const int kMessage = 66;
const float kPi = 3.14159265f;

class AngleWidget : public WidgetFixture {
protected:
	QE_AngleWidget* AddWidget()
	{
		QE_AngleWidget* widget = Add(new QE_AngleWidget(kMessage, true,
			FOLLOW_LEFT | FOLLOW_TOP), 10, 4);
		widget->Layout();
		fLayer.Draw();
		return widget;
	}

	// Hands the keys straight to the field, without routing through the root. It clears nothing,
	// so callers select all first to have the text replace the initial 0.00.
	void Type(QE_TextControl* field, const char* text)
	{
		for (const char* c = text; *c != '\0'; c++)
			field->KeyDown(*c, 0);
	}
};

TEST_F(AngleWidget, IsADialOverAFieldTwiceItsWidth)
{
	QE_AngleWidget* widget = AddWidget();
	QE_AngleDial* dial = widget->Dial();
	QE_TextControl* field = widget->Field();
	EXPECT_EQ(60, field->Size().x);
	EXPECT_EQ(FIELD_UFLOAT, field->Kind());
	EXPECT_EQ(5.0f, field->WheelInc());
	EXPECT_STREQ("0.00", field->Value());
	// The column's size: the field's width, the dial's and the field's heights.
	EXPECT_EQ(60, widget->Size().x);
	EXPECT_EQ(30 + field->Size().y, widget->Size().y);
	// The dial is 30 wide in a 60 wide column, so it starts at (60 - 30) / 2 = 15 and, edges being
	// inclusive, ends at 44.
	EXPECT_EQ(Edges(QE_Rect(15, 0, 44, 29)), Edges(dial->Frame()));	// centred over it
	EXPECT_EQ(30, field->Frame().top);
	EXPECT_FALSE(widget->IsBuffered());
}

struct SetValueCase {
	float radians;
	float value;		// read back, radians
	const char* field;
};

class AngleWidgetSetValue : public AngleWidget,
	public ::testing::WithParamInterface<SetValueCase> {};

TEST_P(AngleWidgetSetValue, DialWrapsFieldShowsDegrees)
{
	const SetValueCase& c = GetParam();
	QE_AngleWidget* widget = AddWidget();
	widget->SetValue(c.radians);
	EXPECT_NEAR(c.value, widget->Value(), 1e-5f);
	EXPECT_STREQ(c.field, widget->Field()->Value());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// The field shows the angle before wrapping: 3 pi reads 540 there but pi through Value. 3e38
// radians fits a float, yet times 180 / pi it is about 1.7e40, past the float maximum of 3.4e38,
// so both sides fall back to 0.
INSTANTIATE_TEST_SUITE_P(Cases, AngleWidgetSetValue, ::testing::Values(
	SetValueCase{-kPi / 2.0f, 3.0f * kPi / 2.0f, "-90"},
	SetValueCase{kPi / 4.0f, kPi / 4.0f, "45"},
	SetValueCase{0.5f, 0.5f, "28.6479"},
	SetValueCase{3.0f * kPi, kPi, "540"},
	SetValueCase{std::numeric_limits<float>::infinity(), 0.0f, "0"},
	SetValueCase{-std::numeric_limits<float>::infinity(), 0.0f, "0"},
	SetValueCase{std::numeric_limits<float>::quiet_NaN(), 0.0f, "0"},
	SetValueCase{3e38f, 0.0f, "0"}));		// finite, but not in degrees

// Whole turns of 1e30 radians are beyond float precision, so taking them off
// one by one never ends; the value must still come back, in range.
TEST_F(AngleWidget, HugeValueComesBackInRange)
{
	QE_AngleWidget* widget = AddWidget();
	{
		// The inner block limits the guard to the two calls. The range checks below see only the
		// result of the second.
		HangGuard guard("setting a huge angle");
		widget->SetValue(1e30f);
		widget->SetValue(-1e30f);
	}
	EXPECT_GE(widget->Value(), 0.0f);
	EXPECT_LT(widget->Value(), 6.2831855f);
}

TEST_F(AngleWidget, TypingTurnsTheNeedleAndDispatchesAtEveryKey)
{
	QE_AngleWidget* widget = AddWidget();
	QE_TextControl* field = widget->Field();
	field->SelectAll();
	Type(field, "90");
	EXPECT_NEAR(kPi / 2.0f, widget->Value(), 1e-5f);
	// One message per key: 9 sets 9 degrees, then 0 makes it 90.
	EXPECT_EQ((std::vector<int>{kMessage, kMessage}), fRoot->fReceived);
	EXPECT_STREQ("90", field->Value());
}

TEST_F(AngleWidget, FieldKeepsWhatWasTypedWhileTheNeedleWraps)
{
	QE_AngleWidget* widget = AddWidget();
	QE_TextControl* field = widget->Field();
	field->SelectAll();
	Type(field, "400");
	EXPECT_STREQ("400", field->Value());
	// 400 - 360 leaves 40 degrees on the needle, and the field is not rewritten to match.
	EXPECT_NEAR(40.0f * kPi / 180.0f, widget->Value(), 1e-5f);
}

TEST_F(AngleWidget, WheelOverTheFieldStepsFiveDegrees)
{
	QE_AngleWidget* widget = AddWidget();
	widget->SetValue(kPi / 2.0f);
	QE_Point field = widget->Field()->ConvertToLayer(QE_Point(5, 5));
	fRoot->RouteMouseWheel(1.0f, field.x, field.y, 0, fEvent);
	EXPECT_STREQ("95", widget->Field()->Value());
	EXPECT_NEAR(95.0f * kPi / 180.0f, widget->Value(), 1e-5f);
	// SetValue sends nothing, so this one message comes from the wheel.
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
}

struct DialCase {
	int x;		// view coordinates of the dial, whose centre is (14.5, 14.5)
	int y;
	int modifiers;
	const char* field;
};

class AngleWidgetDial : public AngleWidget, public ::testing::WithParamInterface<DialCase> {};

// Unlike typed text, a dial angle reaches the field wrapped. At (4, 15) the pointer is 10.5 left
// and 0.5 below the centre, about -177.3 degrees; Shift snaps that to -180, shown as 180.
TEST_P(AngleWidgetDial, PressShowsHundredthsOfADegree)
{
	const DialCase& c = GetParam();
	QE_AngleWidget* widget = AddWidget();
	QE_Point point = widget->Dial()->ConvertToLayer(QE_Point(c.x, c.y));
	fRoot->RouteMouseDown(point.x, point.y, 1, c.modifiers, fEvent);
	EXPECT_STREQ(c.field, widget->Field()->Value());
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
}

// atan2(0.5, 10.5) is 2.726 degrees; below the centre reads as 270 less that.
INSTANTIATE_TEST_SUITE_P(Cases, AngleWidgetDial, ::testing::Values(
	DialCase{25, 14, 0, "2.73"},
	DialCase{15, 25, 0, "272.73"},
	DialCase{25, 4, MOD_SHIFT, "45"},
	DialCase{4, 15, MOD_SHIFT, "180"}));

TEST_F(AngleWidget, OtherMessagesGoOnUpTheChain)
{
	QE_AngleWidget* widget = AddWidget();
	// 1234 is not the widget's own message, so it must arrive unchanged, neither swallowed nor
	// replaced by kMessage.
	widget->Dial()->Dispatch(1234);
	EXPECT_EQ(std::vector<int>{1234}, fRoot->fReceived);
}

}	// namespace

}  // namespace qe_anglewidget_test
