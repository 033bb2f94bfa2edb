// tests/support/prefs_scope.h: PreferenceScope sets one application
// preference for one test and puts the old value back; DefaultInterpScope and
// AutoLockKeysScope name the default interpolation and the automatic lock keys.
#pragma once

#include "lib_vanu/vanu_prefs.h"

template <typename T>
class PreferenceScope {
public:
	PreferenceScope(T& preference, T value) : fPreference(preference), fSaved(preference)
	{
		preference = value;
	}
	~PreferenceScope() { fPreference = fSaved; }
	PreferenceScope(const PreferenceScope&) = delete;
	PreferenceScope& operator=(const PreferenceScope&) = delete;

private:
	T& fPreference;
	T fSaved;
};

class DefaultInterpScope : public PreferenceScope<int> {
public:
	explicit DefaultInterpScope(int kind)
		: PreferenceScope(VanuPreferences().fDefaultInterp, kind) {}
};

class AutoLockKeysScope : public PreferenceScope<bool> {
public:
	explicit AutoLockKeysScope(bool on)
		: PreferenceScope(VanuPreferences().fAutoLockKeys, on) {}
};
