/*
 * Makes the widgets and layouts that the settings pages are put together from, and converts
 * between stored floats and the numbers in their fields. The makers allocate with new and return
 * the new object, so that a page can keep the pointer; labels, boxes and buttons take their text
 * through LsText. LsPushRow and LsPushColumn open a nested level that the caller has to close with
 * Pop.
 */
#include "panels/dialogs/layersettings_widgets.h"

#include "core/qe_round.h"
#include "gui/qe_app.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_groupbox.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"

QE_String
LsText(int id, const char* defaultText)
{
	QE_App* app = Application();
	return app != nullptr ? app->GetString(id, defaultText) : QE_String(defaultText);
}

// The test compares texts, not edits: a stored 0.3333 shown as 0.33 comes back as 0.3333 even when
// the user typed something else and then 0.33 again.
float
LsKeptFloat(const QE_TextControl* field, const QE_String& shown, float kept)
{
	return shown == field->Value() ? kept : field->FloatValue();
}

int
LsRound(float value, float factor)
{
	return RoundToInt(value * factor);
}

// The limits apply after rounding: 1.2 with factor 100 and limits 0..100 rounds to 120 and gives
// 100.
int
LsRoundLimited(float value, float factor, int min, int max)
{
	int rounded = LsRound(value, factor);
	return rounded < min ? min : (rounded > max ? max : rounded);
}

QE_LayoutView*
LsNewPage()
{
	return new QE_LayoutView(1, kLsSpacing, kLsMargin, kLsMargin, kLsFollow);
}

QE_LayoutView*
LsAddGroupBox(QE_LayoutView* layout, int titleId, const char* title)
{
	QE_GroupBox* box = new QE_GroupBox(LsText(titleId, title).CStr(), kLsFollow);
	QE_LayoutView* inner = new QE_LayoutView(1, kLsSpacing, kLsMargin, kLsMargin, kLsFollow);
	box->AddChild(inner);
	layout->AddChild(box, ALIGN_FILL, 0);
	return inner;
}

void
LsPushRow(QE_LayoutView* layout, int alignment)
{
	layout->PushH(alignment, kLsSpacing, 0, 0, kLsFollow);
}

void
LsPushColumn(QE_LayoutView* layout, int alignment)
{
	layout->PushV(alignment, kLsSpacing, 0, 0, kLsFollow);
}

QE_StaticText*
LsAddLabel(QE_LayoutView* layout, int id, const char* text, int alignment)
{
	QE_StaticText* label = new QE_StaticText(LsText(id, text).CStr(), TEXT_ALIGN_LEFT,
		kLsFollow);
	layout->AddChild(label, alignment, 0);
	return label;
}

QE_TextControl*
LsAddField(QE_LayoutView* layout, int kind)
{
	QE_TextControl* field = new QE_TextControl(kLsFieldWidth, "", 0, kind, kLsFollow);
	layout->AddChild(field, ALIGN_LEFT, 0);
	return field;
}

QE_CheckBox*
LsAddCheckBox(QE_LayoutView* layout, int id, const char* text, int message, int alignment)
{
	QE_CheckBox* box = new QE_CheckBox(LsText(id, text).CStr(), message, kLsFollow);
	layout->AddChild(box, alignment, 0);
	return box;
}

QE_RadioButton*
LsAddRadio(QE_LayoutView* layout, int id, const char* text, int message)
{
	QE_RadioButton* radio = new QE_RadioButton(LsText(id, text).CStr(), message, kLsFollow);
	layout->AddChild(radio, ALIGN_LEFT, 0);
	return radio;
}
