// panels/dialogs/layersettings_widgets.h: what the pages of the Layer Settings
// dialog share: the layer and frame they load from and store into, the
// conversions between stored values and the whole pixels, percents and
// degrees the fields show, and the makers of their labels, fields, boxes and
// layouts.
#pragma once

#include "core/qe_string.h"

class QE_CheckBox;
class QE_LayoutView;
class QE_RadioButton;
class QE_StaticText;
class QE_TextControl;
class VanuDoc;
class VanuLayer;

// The layer a page edits, the frame F it is loaded and stored at and the
// document height H that pixel values are divided by.
struct LayerSettingsContext {
	VanuDoc* fDoc = nullptr;		// not owned
	VanuLayer* fLayer = nullptr;	// not owned
	int fFrame = 0;
	float fHeight = 1.0f;
};

// The layout rules of every page.
enum {
	kLsFollow = 3,			// follow left and top
	kLsSpacing = 8,
	kLsMargin = 8,
	kLsFieldWidth = 48
};

const float kLsDegreesPerRadian = 57.295776f;
const float kLsRadiansPerDegree = 0.017453292f;

// The string table's text of the id, the default without an application.
QE_String LsText(int id, const char* defaultText);

// A stored value times the factor, rounded half away from zero.
int LsRound(float value, float factor);
// The number field's value, or kept while the field shows the text it showed
// at loading: a value it shows rounded is not stored back rounded.
float LsKeptFloat(const QE_TextControl* field, const QE_String& shown, float kept);
// The same, held inside min..max.
int LsRoundLimited(float value, float factor, int min, int max);

// A page: a vertical layout with spacing 8 and margins 8.
QE_LayoutView* LsNewPage();
// A group box with the title, added to the layout with fill alignment, and
// its inner vertical layout, which the caller fills.
QE_LayoutView* LsAddGroupBox(QE_LayoutView* layout, int titleId, const char* title);
// Nested rows and columns with the page spacing and no margins.
void LsPushRow(QE_LayoutView* layout, int alignment = 0);
void LsPushColumn(QE_LayoutView* layout, int alignment = 0);

QE_StaticText* LsAddLabel(QE_LayoutView* layout, int id, const char* text, int alignment = 0);
// A number field 48 wide with an empty text and message 0.
QE_TextControl* LsAddField(QE_LayoutView* layout, int kind);
QE_CheckBox* LsAddCheckBox(QE_LayoutView* layout, int id, const char* text, int message = 0,
	int alignment = 0);
QE_RadioButton* LsAddRadio(QE_LayoutView* layout, int id, const char* text, int message = 0);
