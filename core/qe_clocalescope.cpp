#include "core/qe_clocalescope.h"

#include <cassert>

QE_CLocaleScope::QE_CLocaleScope()
	:
	fPrevious(uselocale(CLocale()))
{
}

QE_CLocaleScope::~QE_CLocaleScope()
{
	uselocale(fPrevious);
}

locale_t
QE_CLocaleScope::CLocale()
{
	// A function-local static is initialised once even when threads race here.
	// glibc answers a request for "C" with its built-in locale object, so the
	// call does not allocate and cannot fail.
	static locale_t sLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
	assert(sLocale != locale_t(0));
	return sLocale;
}
