// tests/e2e/e2e_widgets.cpp: a tab view with radio buttons, a tool grid and a
// progress bar in a real window, for test_widgets.py to click. Prints one
// line for each change it sees, and for every press where and how hard:
//   "tabview X Y W H"               where the tab view lies in the window
//   "tab N at X Y"                  the middle of each tab, window coordinates
//   "page X Y"                      the top-left of the pages
//   "tablet 0"                      whether a pen was found, once shown
//   "press X Y pressure P"          every press in the window
//   "tab N"                         a press on tab N
//   "radio M values ABC"            radio button M was clicked; the group's values
//   "tool M checked C"              tool grid cell M acted; whether it is checked now
#include <cstdio>

#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_startup.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_progressbar.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_tabview.h"
#include "gui/widgets/qe_toolgrid.h"
#include "platform/host_events.h"

namespace {

const int kWidth = 360;
const int kHeight = 200;
const int kCell = 32;
const int kRadioFirst = 101;	// Circle, Square, Star
const int kToolFirst = 201;		// New (push), Pen and Brush (radio), Snap (toggle)
const int kCheckFill = 301;

void
Say(const char* format, int a, int b = 0, int c = 0)
{
	std::printf(format, a, b, c);
	std::printf("\n");
	std::fflush(stdout);
}

// One picture of the four tool cells side by side: a rounded face in the
// face colour and a glyph in the ink colour.
void
PaintTools(QE_PixelBuffer& picture, const rgb_color& face, const rgb_color& ink)
{
	if (picture.Allocate(4 * kCell, kCell, 32) != QE_OK)
		return;
	QE_Graphics graphics;
	if (graphics.SetBitmap(picture.Bitmap()) != QE_OK)
		return;
	graphics.BeginDraw();
	graphics.ClearToColor(rgb_color{0, 0, 0, 0});
	graphics.SetSmoothing(true);
	for (int i = 0; i < 4; i++) {
		int left = i * kCell;
		graphics.SetRGBColor(face);
		graphics.FillRoundRect(left + 1, 1, left + kCell - 2, kCell - 2, 5);
		graphics.SetRGBColor(ink);
		switch (i) {
			case 0:		// a sheet
				graphics.FillRect(QE_Rect(left + 10, 7, left + 21, 24));
				break;
			case 1:		// a pen stroke
				graphics.FillEllipse(left + 8, 8, left + 23, 23);
				break;
			case 2:		// a broad brush
				graphics.FillRoundRect(left + 6, 12, left + 25, 19, 3);
				break;
			default:	// a grid
				for (int k = 0; k < 3; k++) {
					graphics.FillRect(QE_Rect(left + 8 + 7 * k, 8, left + 9 + 7 * k, 23));
					graphics.FillRect(QE_Rect(left + 8, 8 + 7 * k, left + 23, 9 + 7 * k));
				}
				break;
		}
	}
	graphics.EndDraw();
}

class PrintingTabView : public QE_TabView {
public:
	PrintingTabView() : QE_TabView(FOLLOW_LEFT | FOLLOW_TOP) {}

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		QE_TabView::MouseDown(x, y, button, modifiers, message);
		if (y < TabHeight() && TabAt(x) >= 0)
			Say("tab %d", Selected());
	}
};

class PressLayer : public QE_Layer {
public:
	PressLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP) {}

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		float pressure = -1.0f;
		message.GetFloat("pressure", pressure);
		std::printf("press %d %d pressure %.3f\n", x, y, double(pressure));
		std::fflush(stdout);
		QE_Layer::MouseDown(x, y, button, modifiers, message);
	}
};

QE_View*
Page(int width, int height)
{
	QE_View* page = new QE_View(FOLLOW_LEFT | FOLLOW_TOP);
	page->SetPreferredSize(width, height);
	return page;
}

template <class Widget>
Widget*
Put(QE_View* parent, Widget* widget, int x, int y)
{
	parent->AddChild(widget);
	widget->MoveTo(x, y);
	return widget;
}

class WidgetsWindow : public QE_Wnd {
public:
	WidgetsWindow()
		:
		QE_Wnd("E2E Widgets", QE_Rect(100, 100, 100 + kWidth - 1, 100 + kHeight - 1), false,
			WND_APPLICATION, nullptr)
	{
		PaintTools(fNormal, rgb_color{236, 240, 246, 255}, rgb_color{40, 60, 110, 255});
		PaintTools(fChecked, rgb_color{70, 110, 190, 255}, rgb_color{255, 255, 255, 255});
		PaintTools(fDisabled, rgb_color{220, 220, 220, 255}, rgb_color{160, 160, 160, 255});
	}

	void CreateContents() override
	{
		PressLayer* layer = new PressLayer;
		layer->ResizeTo(kWidth, kHeight);
		QE_View* root = new QE_View(FOLLOW_LEFT | FOLLOW_TOP);
		root->ResizeTo(kWidth, kHeight);
		layer->AddView(root);

		PrintingTabView* tabs = Put(root, new PrintingTabView, 10, 10);
		QE_View* shape = Page(300, 100);
		const char* names[3] = {"Circle", "Square", "Star"};
		for (int i = 0; i < 3; i++)
			fRadios[i] = Put(shape, new QE_RadioButton(names[i], kRadioFirst + i, 3), 10,
				10 + 26 * i);
		fRadios[0]->SetValue(true);
		Put(shape, new QE_CheckBox("Fill", kCheckFill, 3), 160, 10);
		tabs->AddTab("Shape", shape);

		QE_View* tools = Page(300, 100);
		Put(tools, new QE_StaticText("Tools", ALIGN_LEFT, 3), 10, 10);
		fGrid = Put(tools, new QE_ToolGrid(fNormal.Bitmap(), fChecked.Bitmap(),
			fDisabled.Bitmap(), nullptr, 3), 10, 36);
		fGrid->SetGrid(4, 1);
		const char* tips[4] = {"New", "Pen", "Brush", "Snap"};
		const int kinds[4] = {TOOL_CELL_PUSH, TOOL_CELL_RADIO, TOOL_CELL_RADIO,
			TOOL_CELL_TOGGLE};
		for (int i = 0; i < 4; i++)
			fGrid->SetCell(i, 0, kToolFirst + i, tips[i], kinds[i]);
		fGrid->SelectRadio(kToolFirst + 1);
		tabs->AddTab("Tools", tools);

		QE_View* render = Page(300, 100);
		Put(render, new QE_StaticText("Rendering frame 6 of 10", ALIGN_LEFT, 3), 10, 10);
		QE_ProgressBar* bar = Put(render, new QE_ProgressBar(280, 3), 10, 40);
		bar->SetFraction(0.6f);
		tabs->AddTab("Render", render);

		tabs->Layout();
		AddLayer(layer);

		QE_Rect frame = tabs->Frame();
		std::printf("tabview %d %d %d %d\n", frame.left, frame.top, frame.Width(),
			frame.Height());
		for (int i = 0; i < tabs->CountTabs(); i++) {
			std::printf("tab %d at %d %d\n", i,
				frame.left + tabs->TabLeft(i) + tabs->TabWidth(i) / 2,
				frame.top + tabs->TabHeight() / 2);
		}
		QE_Point page = shape->ConvertToWindow(QE_Point(0, 0));
		Say("page %d %d", page.x, page.y);
	}

	void MessageReceived(const QE_Message& message) override
	{
		int what = message.fWhat;
		if (what >= kRadioFirst && what < kRadioFirst + 3) {
			Say("radio %d values %03d", what, 100 * fRadios[0]->Value()
				+ 10 * fRadios[1]->Value() + fRadios[2]->Value());
		} else if (what >= kToolFirst && what < kToolFirst + 4) {
			Say("tool %d checked %d", what, fGrid->IsCellChecked(what - kToolFirst));
		} else if (what == kCheckFill) {
			Say("fill %d", what);
		}
	}

	void Destroyed() override
	{
		QE_Wnd::Destroyed();
		if (Application() != nullptr)
			Application()->Quit();
	}

private:
	QE_PixelBuffer fNormal;
	QE_PixelBuffer fChecked;
	QE_PixelBuffer fDisabled;
	QE_RadioButton* fRadios[3] = {};	// owned by their page
	QE_ToolGrid* fGrid = nullptr;		// owned by its page
};

}	// namespace

int
main()
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	QE_App app("E2E Widgets", "1.0", false);
	WidgetsWindow* window = new WidgetsWindow;	// deleted with its system window
	window->Show();
	Say("tablet %d", gTabletPresent ? 1 : 0);
	Say("ready", 0);
	app.RunEventLoop(nullptr);
	return 0;
}
