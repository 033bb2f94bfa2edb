// app/toolkit_adapters.h: the toolkit application as the lower folders see it
// through their seams: the string table and colour scheme for the document
// model, the user settings and program folder for the media code. The
// application installs both while it lives.
#pragma once

#include "core/qe_seams.h"
#include "lib_vanu/vanu_seams.h"

class QE_App;

class AppToolkitAdapter : public VanuToolkit {
public:
	explicit AppToolkitAdapter(QE_App& app) : fApp(app) {}

	void GetString(int id, const char* defaultText, QE_String& text) override;
	bool SchemeColor(const char* key, rgb_color& color) override;

private:
	QE_App& fApp;	// not owned; outlives the adapter
};

class AppServicesAdapter : public QE_AppServices {
public:
	explicit AppServicesAdapter(QE_App& app) : fApp(app) {}

	QE_Message* UserSettings() override;
	QE_Path AppFolder() override;

private:
	QE_App& fApp;	// not owned; outlives the adapter
};
