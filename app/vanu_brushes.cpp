#include "app/vanu_brushes.h"

#include "core/qe_dirlist.h"
#include "core/qe_path.h"
#include "gui/qe_app.h"

// The connection to M_Brush::Load and the brush list of the document model.
// Until brushes are part of the program no file becomes a brush.
static bool
LoadIntoBrushList(const QE_Path& /*path*/)
{
	return false;
}

int
LoadBrushesFrom(const QE_Path& folder, brush_loader loader)
{
	if (loader == nullptr)
		return 0;
	int loaded = 0;
	QE_DirList entries(folder.CStr());
	while (const char* name = entries.NextEntry()) {
		QE_Path path(folder);
		path.AddComponent(name);
		if (path.MimeFamily() == "image" && loader(path))
			loaded++;
	}
	return loaded;
}

int
LoadBrushes()
{
	QE_Path folder = QE_App::AppFolder();
	folder.AddComponent("brushes");
	return LoadBrushesFrom(folder, LoadIntoBrushList);
}

// The connection to the brush list's release. Nothing is in it until then.
void
FreeBrushes()
{
}
