// tests/e2e/e2e_docdialogs.cpp: the document dialogs in real windows, for
// test_docdialogs.py. A 320 x 240 document holds the vector layer "Ball" (a
// triangle keyed at frames 1 and 24, current); a second document in memory
// holds the layers "Hat" and "Scarf" for Insert Object.
//   e2e_docdialogs NAME...  opens each dialog named (insert, preferences,
//     project, randomwidth, rescale) in turn, each after a line on standard
//     input, and prints "open NAME", for a Preferences dialog first "tab I X Y"
//     for every tab (its centre in the dialog window); after it closes
//     "closed NAME OK|CANCEL". The dialogs open with no field focused, so that
//     no caret blinks in the pictures.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/qe_color.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_tabview.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/dialogs/insertobjectdialog.h"
#include "panels/dialogs/preferencesdialog.h"
#include "panels/dialogs/projectsettingsdialog.h"
#include "panels/dialogs/randomlinewidthdialog.h"
#include "panels/dialogs/rescalekeyframesdialog.h"
#include "platform/host_events.h"
#include "render/documentseams.h"
#include "render/shapeeffectfactory.h"
#include "tests/e2e/e2e_hostwindow.h"

namespace {

// Loaded as always, then without the focus the first field would take.
template <class Dialog>
class Unfocused : public Dialog {
public:
	using Dialog::Dialog;

	void TransferValues(bool store) override
	{
		Dialog::TransferValues(store);
		if (!store) {
			this->SetInitialFocus(nullptr);
			if (this->FocusView() != nullptr)
				this->FocusView()->SetFocus(false);
		}
	}
};

std::string
Channel(const std::string& value)
{
	return "[\nkeys 1\n0 1 0 0 " + value + "\n]\n";
}

// A vector layer of one filled triangle of that colour (red, green, blue
// from 0 to 1), written out as a mesh block and read back.
MeshLayer*
Triangle(const char* name, const char* fill, float size)
{
	const float corners[3][2] = {{-size, -size}, {size, -size}, {0.0f, size}};
	std::string text = "[\npoints 3\n";
	for (int p = 0; p < 3; p++) {
		char pos[64];
		std::snprintf(pos, sizeof(pos), "%g %g", double(corners[p][0]), double(corners[p][1]));
		text += Channel(pos) + Channel("-1") + "-2\nfalse\n1\n\t0 " + std::to_string(p)
			+ "\n";
	}
	text += "curves 1\n3 true\n";
	for (int p = 0; p < 3; p++)
		text += std::to_string(p) + " 1\n" + Channel("0.3");
	text += "shapes 1\n\"\" false true false true\n3\n\t0 0\n\t0 1\n\t0 2\n";
	text += "\"\"\nfalse\n" + Channel(std::string(fill) + " 1") + "false 0.004167\nfalse\n"
		+ Channel("0 0 0 1") + "\"\"\nfalse\n6.283185\n0.25\ntrue\n-1\n-1\n-1\n";
	text += "\"\"\n\"\"\n\ngroups 0\n]\n";
	MeshLayer* layer = new MeshLayer;
	layer->SetName(name);
	QE_MemoryStream stream;
	if (stream.Open(0) == QE_OK) {
		stream.WriteBytes(text.data(), int32_t(text.size()));
		stream.Rewind();
		stream.SetVersion(14);
		if (!layer->Mesh().Read(stream))
			std::printf("fixture mesh: %s\n", stream.ErrorMessage().CStr());
	}
	return layer;
}

int
Run(const char* name, QE_Wnd* owner, VanuDoc& doc, VanuDoc& source)
{
	QE_Dialog* dialog = nullptr;
	if (std::strcmp(name, "insert") == 0)
		dialog = new Unfocused<InsertObjectDialog>(&doc, &source, owner);
	else if (std::strcmp(name, "preferences") == 0)
		dialog = new Unfocused<PreferencesDialog>(owner);
	else if (std::strcmp(name, "project") == 0)
		dialog = new Unfocused<ProjectSettingsDialog>(&doc, owner);
	else if (std::strcmp(name, "randomwidth") == 0)
		dialog = new Unfocused<RandomLineWidthDialog>(&doc, owner);
	else if (std::strcmp(name, "rescale") == 0)
		dialog = new Unfocused<RescaleKeyframesDialog>(&doc, owner);
	if (dialog == nullptr)
		return 2;
	dialog->CreateWidgets();
	dialog->Layout();
	if (PreferencesDialog* prefs = dynamic_cast<PreferencesDialog*>(dialog)) {
		QE_TabView* tabs = prefs->Tabs();
		QE_Rect frame = tabs->FrameInLayer();
		for (int i = 0; i < tabs->CountTabs(); i++) {
			std::printf("tab %d %d %d\n", i,
				frame.left + tabs->TabLeft(i) + tabs->TabWidth(i) / 2,
				frame.top + tabs->TabHeight() / 2);
		}
	}
	std::printf("open %s\n", name);
	std::fflush(stdout);
	int result = dialog->DoModal();	// the dialog is gone afterwards
	std::printf("closed %s %s\n", name, result == MSG_OK ? "OK" : "CANCEL");
	std::fflush(stdout);
	return 0;
}

}	// namespace

int
main(int argc, char** argv)
{
	if (argc < 2)
		return 2;
	if (!e2e_hostwindow::StartToolkit())
		return 1;
	InstallDocumentSeams();
	InstallShapeEffects();
	QE_App app("E2E Document Dialogs", "1.0", false);

	QE_Wnd* window = e2e_hostwindow::ShowHostWindow("E2E Document Dialogs",
		QE_Rect(40, 40, 239, 139));

	VanuDoc doc;
	doc.SetShape(320, 240);
	MeshLayer* ball = Triangle("Ball", "0.9 0.47 0.12", 0.5f);
	ball->Mesh().PointAt(0)->fAnimPos.SetValue(1, QE_Vector2(-0.5f, -0.5f));
	ball->Mesh().PointAt(0)->fAnimPos.SetValue(24, QE_Vector2(-0.8f, -0.5f));
	doc.AddLayer(ball);
	doc.SetCurrentLayer(ball);

	VanuDoc source;
	source.SetBackColor(rgb_color{250, 250, 220, 255});
	source.AddLayer(Triangle("Scarf", "0.16 0.35 0.78", 0.8f));
	source.AddLayer(Triangle("Hat", "0.78 0.12 0.16", 0.5f));

	int status = 0;
	for (int i = 1; i < argc && status == 0; i++) {
		char line[64];
		if (std::fgets(line, sizeof(line), stdin) == nullptr)
			status = 3;
		else
			status = Run(argv[i], window, doc, source);
	}
	window->Destroy();
	return status;
}
