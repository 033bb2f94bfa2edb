// tests/e2e/e2e_effects.cpp: the nine effect settings dialogs in real
// windows, for test_effects.py. A 320 x 240 document; each effect, fixed at
// its defaults, is edited in turn through its Edit as the Style window does
// it (the two line-only effects with a 6-pixel line, the others as fills).
// Prints "edit T" before each dialog opens and, when it has closed,
// "record T <the effect's record>" and "dirty 0|1" (whether the dialog itself
// marked the document).
#include <cstdio>
#include <memory>
#include <string>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "render/shapeeffectfactory.h"
#include "tests/e2e/e2e_hostwindow.h"

namespace {

std::string
Record(ShapeEffect& effect)
{
	QE_MemoryStream stream;
	if (stream.Open(256) != QE_OK)
		return "";
	stream.SetVersion(14);
	effect.Write(stream);
	stream.Rewind();
	std::string text;
	QE_String word;
	while (stream.ReadWord(word)) {
		if (!text.empty())
			text += ' ';
		text += word.CStr();
	}
	return text;
}

}	// namespace

int
main()
{
	if (!e2e_hostwindow::StartToolkit())
		return 1;
	QE_App app("E2E Effects", "1.0", false);
	InstallShapeEffects();

	QE_Wnd* window = e2e_hostwindow::ShowHostWindow("E2E Effects", QE_Rect(40, 40, 239, 139));

	VanuDoc doc;
	doc.SetShape(320, 240);
	const rgb_color fill{40, 120, 220, 255};
	const rgb_color background{255, 255, 255, 255};
	for (int type = 0; type <= SHAPE_EFFECT_ANGLED_PEN; type++) {
		std::unique_ptr<ShapeEffect> effect(CreateShapeEffect(type));
		if (effect == nullptr)
			return 1;
		bool lineOnly = type == SHAPE_EFFECT_SKETCHY || type == SHAPE_EFFECT_ANGLED_PEN;
		std::printf("edit %d\n", type);
		std::fflush(stdout);
		effect->Edit(fill, background, lineOnly ? 6.0f : 0.0f, window, &doc);
		std::printf("record %d %s\n", type, Record(*effect).c_str());
		std::printf("dirty %d\n", doc.IsDirty() ? 1 : 0);
		std::fflush(stdout);
	}
	window->Destroy();
	return 0;
}
