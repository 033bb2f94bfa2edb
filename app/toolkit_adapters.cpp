#include "app/toolkit_adapters.h"

#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"

void
AppToolkitAdapter::GetString(int id, const char* defaultText, QE_String& text)
{
	text = fApp.GetString(id, defaultText);
}

// The scheme's current colour, which the user's settings may have changed
// from the built-in one.
bool
AppToolkitAdapter::SchemeColor(const char* key, rgb_color& color)
{
	const QE_SchemeEntry* entry = key != nullptr ? FindSchemeEntry(key) : nullptr;
	if (entry == nullptr)
		return false;
	color = *entry->fColor;
	return true;
}

QE_Message*
AppServicesAdapter::UserSettings()
{
	return &fApp.UserSettings();
}

QE_Path
AppServicesAdapter::AppFolder()
{
	return QE_App::AppFolder();
}
