#include "gui/widgets/qe_radiobutton.h"

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "gui/widgets/qe_checkbox.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_radiobutton_test {

namespace {

class RadioButton : public WidgetFixture {
protected:
	// Three radio buttons 20 pixels apart and a check box under the root, and a
	// fourth radio button, checked, in a group view of its own.
	void SetUp() override
	{
		WidgetFixture::SetUp();
		for (int i = 0; i < 3; i++)
			fRadios[i] = Add(new QE_RadioButton("Option", 10 + i, 3), 0, 20 * i);
		Add(new QE_CheckBox("Loop", 20, 3), 80, 0);
		QE_View* group = Add(new QE_View(3), 80, 40);
		group->ResizeTo(60, 30);
		fOther = new QE_RadioButton("Other", 30, 3);
		group->AddChild(fOther);
		fOther->SetValue(true);
		fLayer.Draw();
		fRoot->fReceived.clear();
	}

	void Click(int x, int y)
	{
		Press(x, y);
		Release(x, y);
	}

	QE_RadioButton* fRadios[3] = {};	// owned by the root
	QE_RadioButton* fOther = nullptr;	// owned by its group
};

TEST_F(RadioButton, CircleAndSizeFollowTheLineHeight)
{
	EXPECT_EQ(12, fRadios[0]->CircleSize());	// 18 / 6 + 18 / 2
	EXPECT_EQ(gRegularFont->StringWidth("Option") + 12 + 8, fRadios[0]->Size().x);
	EXPECT_EQ(18, fRadios[0]->Size().y);
	EXPECT_FALSE(fRadios[0]->Value());
}

TEST_F(RadioButton, CheckingOneUnchecksItsSiblingsOnly)
{
	Click(5, 25);
	EXPECT_TRUE(fRadios[1]->Value());
	Click(5, 45);
	EXPECT_FALSE(fRadios[0]->Value());
	EXPECT_FALSE(fRadios[1]->Value());
	EXPECT_TRUE(fRadios[2]->Value());
	EXPECT_TRUE(fOther->Value());	// another parent, another group
	// The check box and the group view pass the uncheck message on up to the
	// root; the radio buttons keep it. Then the button's own message.
	EXPECT_EQ((std::vector<int>{MSG_UNCHECK_RADIO, MSG_UNCHECK_RADIO, 11,
		MSG_UNCHECK_RADIO, MSG_UNCHECK_RADIO, 12}), fRoot->fReceived);
}

TEST_F(RadioButton, ClickOnACheckedButtonDispatchesAgain)
{
	Click(5, 5);
	Click(5, 5);
	EXPECT_TRUE(fRadios[0]->Value());
	EXPECT_EQ(2, fRoot->Count(10));
}

TEST_F(RadioButton, ReleaseOutsideChangesNothing)
{
	Press(5, 5);
	Move(150, 5);
	Release(150, 5);
	EXPECT_FALSE(fRadios[0]->Value());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(RadioButton, DisabledButtonIgnoresTheMouse)
{
	fRadios[0]->Enable(false);
	Click(5, 5);
	EXPECT_FALSE(fRadios[0]->Value());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(RadioButton, SetValueUnchecksSiblingsButDispatchesNothingOfItsOwn)
{
	fRadios[0]->SetValue(true);
	fRadios[2]->SetValue(true);
	EXPECT_FALSE(fRadios[0]->Value());
	EXPECT_EQ(0, fRoot->Count(10) + fRoot->Count(12));
	fRadios[2]->SetValue(false);	// unchecking touches nobody else
	EXPECT_FALSE(fRadios[2]->Value());
	EXPECT_TRUE(fOther->Value());
}

TEST_F(RadioButton, UncheckMessageClearsAndRedraws)
{
	fRadios[0]->SetValue(true);
	fRoot->fReceived.clear();
	// Circle (0, 3)-(11, 14): its centre holds the dot while checked.
	EXPECT_EQ(Packed(WidgetOutline), Pixel(6, 9));
	fRadios[0]->Dispatch(MSG_UNCHECK_RADIO);
	EXPECT_FALSE(fRadios[0]->Value());
	EXPECT_EQ(Packed(WidgetFill), Pixel(6, 9));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(RadioButton, DisabledDotIsHalfTransparent)
{
	fRadios[0]->SetValue(true);
	fRadios[0]->Enable(false);
	fLayer.Draw();
	uint32_t dot = Pixel(6, 9);
	EXPECT_NE(Packed(WidgetOutline), dot);
	EXPECT_NE(Packed(WidgetFill), dot);
	int red = int(dot >> 16 & 0xFF);
	int halfway = (int(WidgetOutline.r) + int(WidgetFill.r)) / 2;
	EXPECT_NEAR(halfway, red, 3);
}

}	// namespace

}  // namespace qe_radiobutton_test
