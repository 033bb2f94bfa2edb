// core/qe_clocalescope.h: QE_CLocaleScope, which switches the calling thread to
// the "C" locale for its lifetime, so that numbers in files are written and
// parsed with "." as the decimal point whatever locale the process runs in.
#pragma once

#include <locale.h>

class QE_CLocaleScope {
public:
	QE_CLocaleScope();	// only the calling thread changes; other threads keep theirs
	~QE_CLocaleScope();

	QE_CLocaleScope(const QE_CLocaleScope&) = delete;
	QE_CLocaleScope& operator=(const QE_CLocaleScope&) = delete;

	// The shared "C" locale object, for the *_l functions; created once.
	static locale_t CLocale();

private:
	locale_t fPrevious;	// the thread's locale before, restored by the destructor
};
