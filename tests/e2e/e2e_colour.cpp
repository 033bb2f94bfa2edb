// tests/e2e/e2e_colour.cpp: a colour swatch and an angle widget in a real
// window, for test_colour.py to drive with the mouse and the keyboard. Prints
// "color R G B A" for every colour the swatch reports and "angle D" with the
// angle widget's value in degrees (two decimals) for every change of it.
#include <cstdio>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_colorswatch.h"
#include "platform/host_events.h"
#include "tests/e2e/e2e_hostwindow.h"

namespace {

const int kSwatchMessage = 7001;
const int kAngleMessage = 7002;
const float kDegreesPerRadian = 57.29578f;

// The window's one view: holds the two widgets and reports what they send.
class ReportView : public QE_View {
public:
	ReportView() : QE_View(FOLLOW_LEFT | FOLLOW_TOP)
	{
		// Blue, partly transparent, so the checkerboard shows through.
		fSwatch = new QE_ColorSwatch(rgb_color{0, 0, 255, 160}, kSwatchMessage, true,
			FOLLOW_LEFT | FOLLOW_TOP);
		AddChild(fSwatch);
		fSwatch->MoveTo(20, 20);
		fAngle = new QE_AngleWidget(kAngleMessage, true, FOLLOW_LEFT | FOLLOW_TOP);
		AddChild(fAngle);
		fAngle->MoveTo(120, 20);
		fAngle->Layout();
	}

	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat == kSwatchMessage) {
			rgb_color color{0, 0, 0, 0};
			if (message.GetColor("color", color))
				std::printf("color %d %d %d %d\n", color.r, color.g, color.b, color.a);
		} else if (message.fWhat == kAngleMessage) {
			std::printf("angle %.2f\n", double(fAngle->Value() * kDegreesPerRadian));
		}
		std::fflush(stdout);
	}

private:
	QE_ColorSwatch* fSwatch;	// not owned: children
	QE_AngleWidget* fAngle;
};

}	// namespace

int
main()
{
	if (!e2e_hostwindow::StartToolkit())
		return 1;
	QE_App app("E2E Colour", "1.0", false);

	ReportView* view = new ReportView;
	e2e_hostwindow::ShowHostWindow("E2E Colour", QE_Rect(100, 100, 299, 199), view);
	std::printf("ready\n");
	std::fflush(stdout);
	app.RunEventLoop(nullptr);
	return 0;
}
