// legacy/legacyshapeeffect.h: LegacyShapeEffect, the up to three effects an
// old shape carries itself, in nine kinds numbered as the current model
// numbers them. Each reads its old data and writes the data the current
// effect readers expect; only the Gradient holds channels.
#pragma once

#include "core/qe_color.h"
#include "core/qe_path.h"
#include "legacy/legacyanimchannel.h"

class QE_Stream;

class LegacyShapeEffect {
public:
	virtual ~LegacyShapeEffect();
	virtual int EffectType() const = 0;
	virtual bool Read(QE_Stream& stream) = 0;
	// Every value followed by one space; the caller ends the line.
	virtual void Write(QE_Stream& stream) = 0;
	virtual int Duration() const { return 0; }
};

// The effect of that type (0 to 8), or null for any other number; the caller
// owns it.
LegacyShapeEffect* CreateLegacyShapeEffect(int type);
