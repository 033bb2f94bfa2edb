// tests/support/layer_settings_fixture.h: the fixture of the Layer Settings
// dialog tests: a document 240 pixels high to which a test adds layers of any
// type (the group kinds with four vector sub-layers "s0" to "s3"), and the
// dialog loaded and accepted as the modal form does it, without a window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/dialogs/layersettingsdialog.h"

inline constexpr float kFixtureHeight = 240.0f;

inline std::vector<int>
KeyFrames(const AnimChannel& channel)
{
	std::vector<int> frames;
	for (int i = 0; i < channel.CountKeys(); i++)
		frames.push_back(channel.GetKeyWhen(i));
	return frames;
}

inline void
SendPath(LayerSettingsDialog* dialog, int what, const char* path)
{
	QE_Message message(what);
	message.SetString("path", path);
	dialog->HandleMessage(message);
}

// A document 240 pixels high holding one layer of each type (sub-layers in
// the group kinds) and a vector layer inside a group for the sub-layer cases.
class LayerSettingsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		fDoc.SetShape(320, 240);
	}

	void TearDown() override
	{
		fDialog.reset();
		DeleteToolkitFonts();
	}

	VanuLayer* Add(int type)
	{
		VanuLayer* layer = VanuLayer::CreateLayer(type);
		layer->SetName("fixture");
		EXPECT_TRUE(fDoc.AddLayer(layer));
		if (GroupLayer* group = dynamic_cast<GroupLayer*>(layer)) {
			for (int i = 0; i < 4; i++) {
				VanuLayer* sub = new MeshLayer;
				sub->SetName(("s" + std::to_string(i)).c_str());
				group->AddLayer(sub);
			}
		}
		return layer;
	}

	template<class Layer>
	Layer* AddTyped(int type)
	{
		return static_cast<Layer*>(Add(type));
	}

	// Loaded at the frame as the modal form does it, without a window.
	LayerSettingsDialog* Open(VanuLayer* layer, int frame)
	{
		fDialog.reset();
		fDoc.SetCurFrame(frame);
		fDialog.reset(new LayerSettingsDialog(nullptr, &fDoc, layer));
		fDialog->Layout();
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	// OK as the modal host runs it: false when the range checks refused.
	bool OK()
	{
		if (!fDialog->OnValidate())
			return false;
		fDialog->TransferValues(true);
		return true;
	}

	QE_App fApp{"LayerSettingsTest", "1.0", false};
	VanuDoc fDoc;
	std::unique_ptr<LayerSettingsDialog> fDialog;
};

