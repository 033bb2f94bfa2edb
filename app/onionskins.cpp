/*
 * Every caller shares one settings object, built on first use.
 */
#include "app/onionskins.h"

OnionSkinSettings&
OnionSkins()
{
	static OnionSkinSettings settings;
	return settings;
}
