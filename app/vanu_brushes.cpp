#include "app/vanu_brushes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "core/qe_dirlist.h"
#include "core/qe_path.h"
#include "core/qe_ptrarray.h"
#include "gui/qe_app.h"
#include "lib_vanu/m_brush.h"

// A brush whose image does not load is dropped; the list only holds brushes
// styles can draw with.
static bool
LoadIntoBrushList(const QE_Path& path)
{
	std::unique_ptr<M_Brush> brush(new (std::nothrow) M_Brush);
	if (brush == nullptr || !brush->Load(path.CStr()))
		return false;
	BrushList().Add(brush.release());	// the list owns it; see FreeBrushList
	return true;
}

int
LoadBrushesFrom(const QE_Path& folder, brush_loader loader)
{
	if (loader == nullptr)
		return 0;
	int loaded = 0;
	for (const QE_String& name : FolderEntriesByName(folder)) {
		QE_Path path(folder);
		path.AddComponent(name.CStr());
		if (path.MimeFamily() == "image" && loader(path))
			loaded++;
	}
	return loaded;
}

std::vector<QE_String>
FolderEntriesByName(const QE_Path& folder)
{
	std::vector<QE_String> names;
	QE_DirList entries(folder.CStr());
	while (const char* name = entries.NextEntry())
		names.emplace_back(name);
	// strcmp compares the bytes as unsigned char, as the menus sort labels.
	std::sort(names.begin(), names.end(), [](const QE_String& a, const QE_String& b) {
		return std::strcmp(a.CStr(), b.CStr()) < 0;
	});
	return names;
}

int
LoadBrushes()
{
	QE_Path folder = QE_App::AppFolder();
	folder.AddComponent("brushes");
	return LoadBrushesFrom(folder, LoadIntoBrushList);
}

void
FreeBrushes()
{
	FreeBrushList();
}
