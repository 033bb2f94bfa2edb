// tests/support/prefs_scope.h: DefaultInterpScope sets the default
// interpolation preference for one test and puts the old value back.
#pragma once

#include "lib_vanu/vanu_prefs.h"

class DefaultInterpScope {
public:
	explicit DefaultInterpScope(int kind) : fSaved(VanuPreferences().fDefaultInterp)
	{
		VanuPreferences().fDefaultInterp = kind;
	}
	~DefaultInterpScope() { VanuPreferences().fDefaultInterp = fSaved; }

private:
	int fSaved;
};
