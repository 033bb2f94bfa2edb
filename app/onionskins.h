// app/onionskins.h: the process-wide onion skin settings. The timeline holds
// eight slots of absolute frame numbers (it moves them itself for relative
// skins, before the views draw the new frame) and the selected-layer-only
// switch; the editing views read them.
#pragma once

enum { ONIONSKIN_SLOTS = 8, ONIONSKIN_FREE = -100000 };

struct OnionSkinSettings {
	// A slot is free only at ONIONSKIN_FREE. A used one before frame 0, a
	// relative skin the frame left behind, is drawn nowhere but keeps its
	// distance from the frame.
	int fFrames[ONIONSKIN_SLOTS] = {ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE,
		ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE};
	bool fSelectedLayerOnly = false;
};

OnionSkinSettings& OnionSkins();
