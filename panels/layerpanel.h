// panels/layerpanel.h: LayerPanel, the content layer of the Layers window: the
// row of four picture buttons over the scroll view that holds the layer list.
// Also the size rule, the background and the strings that the Layers and
// Actions windows share.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_layer.h"

class LayerList;
class QE_Button;
class QE_ScrollView;
class QE_Wnd;

// The text of a string id, with its English default when there is no
// application or no translation.
QE_String PanelString(int id, const char* english);

// The panel's Draw: the whole layer cleared to "TabBackground", then its views;
// nothing without graphics.
void DrawPanelBackground(QE_Layer& panel);

// The size limits of both windows: at least as wide as the row of buttons
// (its fourth button's right edge + 1; 128 without buttons) and 200 high, at
// most 8192 either way. fourthButton may be null.
void PanelWindowSizeLimits(const QE_Button* fourthButton, QE_Point* minimum, QE_Point* maximum);

class LayerPanel : public QE_Layer {
public:
	LayerPanel();	// the buttons are made by the window (LayerWnd::CreateContents)

	void Draw() override;

	QE_Button* fNewLayer = nullptr;			// each not owned: a root view
	QE_Button* fDuplicateLayer = nullptr;
	QE_Button* fDeleteLayer = nullptr;
	QE_Button* fLayerSettings = nullptr;
	LayerList* fList = nullptr;				// not owned: inside the scroll view
	QE_ScrollView* fScrollView = nullptr;	// not owned: a root view
};
