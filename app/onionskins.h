// app/onionskins.h: the process-wide onion skin settings. The timeline holds
// eight slots of absolute frame numbers (it moves them itself for relative
// skins) and the selected-layer-only switch; the editing views read them.
#pragma once

enum { ONIONSKIN_SLOTS = 8, ONIONSKIN_FREE = -100000 };

struct OnionSkinSettings {
	// A slot below 0 is free; ONIONSKIN_FREE is what the timeline writes.
	int fFrames[ONIONSKIN_SLOTS] = {ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE,
		ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE, ONIONSKIN_FREE};
	bool fSelectedLayerOnly = false;
};

OnionSkinSettings& OnionSkins();
