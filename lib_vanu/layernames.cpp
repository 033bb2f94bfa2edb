/*
 * Makes layer names by counting up a trailing number. UnusedLayerName feeds each taken name back
 * through NextLayerName and searches the whole layer tree again until a candidate is free.
 */
#include "lib_vanu/layernames.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

QE_String
NextLayerName(const char* name)
{
	QE_String result(name);
	const char* blank = std::strrchr(name, ' ');
	const char* word = blank != nullptr ? blank + 1 : nullptr;
	bool isNumber = word != nullptr && word[0] != '\0';
	if (isNumber) {
		// A minus sign alone is not a number, so "Layer -" becomes "Layer - 2".
		const char* digits = word[0] == '-' ? word + 1 : word;
		isNumber = digits[0] != '\0';
		for (const char* c = digits; isNumber && *c != '\0'; c++)
			isNumber = *c >= '0' && *c <= '9';
	}
	long long value = 0;
	if (isNumber) {
		// strtoll sets errno on overflow but does not clear it on success.
		errno = 0;
		value = std::strtoll(word, nullptr, 10);
		// INT_MAX is left out because value + 1 must still fit an int.
		isNumber = errno == 0 && value >= INT_MIN && value < INT_MAX;
	}
	if (!isNumber) {
		result.Append(" 2");
		return result;
	}
	char number[24];
	std::snprintf(number, sizeof number, "%ld", long(value + 1));
	// "Layer 9" keeps "Layer " and gets "10"; leading zeros are lost, so "Layer 007" becomes
	// "Layer 8".
	std::string kept(name, size_t(word - name));	// up to and including the blank
	result.Set(kept.c_str());
	result.Append(number);
	return result;
}

static bool
HasLayerNamed(const VanuLayer* layer, const QE_String& name)
{
	if (layer == nullptr)
		return false;
	if (name == layer->Name())
		return true;
	for (int i = 0; i < layer->CountSubLayers(); i++) {
		if (HasLayerNamed(layer->SubLayerAt(i), name))
			return true;
	}
	return false;
}

QE_String
UnusedLayerName(const VanuDoc& doc, const char* name)
{
	QE_String candidate(name);
	bool used = true;
	while (used) {
		used = false;
		for (int i = 0; i < doc.CountLayers() && !used; i++)
			used = HasLayerNamed(doc.Layer(i), candidate);
		if (used)
			candidate = NextLayerName(candidate.CStr());
	}
	return candidate;
}
