// panels/dialogs/installedscriptsdialog.h: InstalledScriptsDialog, the modal
// list of every loaded tool and menu script with its icon, name, version,
// creator and description, grouped as the tool palette groups the tools and
// the Scripts menu the menu scripts. It only reads the script manager's lists.
#pragma once

#include <vector>

#include "core/qe_string.h"
#include "gui/qe_dialog.h"
#include "gui/qe_view.h"

class QE_Graphics;
class QE_PixelBuffer;
class QE_PtrArray;
class QE_ScrollView;

enum {
	INSTALLED_SCRIPTS_TITLE = 4600,
	INSTALLED_SCRIPTS_TOOLS = 4601,
	INSTALLED_SCRIPTS_MENUS = 4602
};

// One row of the list, top to bottom.
struct InstalledScriptsRow {
	enum Kind {
		HEADER,			// "Tool Scripts" or "Menu Scripts" on a highlighted band
		GROUP,			// a separator line, with the group's label unless it is empty
		NAME,			// the icon, the name in bold and the version
		CREATOR,		// indented
		DESCRIPTION		// indented
	};
	InstalledScriptsRow(Kind rowKind, const QE_String& rowText,
		const QE_String& rowVersion = QE_String(), const QE_PixelBuffer* rowIcon = nullptr)
		: kind(rowKind), text(rowText), version(rowVersion), icon(rowIcon)
	{
	}

	Kind kind;
	QE_String text;			// the header, group, name, creator or description
	QE_String version;		// NAME rows only
	const QE_PixelBuffer* icon;	// NAME rows of tools with an icon; not owned
};

// The rows for the tool list (ToolScript*, spacers left out) and the menu
// list (MenuScript*); a group row comes wherever the group (the submenu of a
// menu script) differs from the one before, starting from an empty one.
std::vector<InstalledScriptsRow> InstalledScriptsRows(const QE_PtrArray& tools,
	const QE_PtrArray& menus);

// The scrolled list; it keeps nothing and reads the script manager at every draw.
class InstalledScriptsView : public QE_View {
public:
	explicit InstalledScriptsView(int followFlags);
	~InstalledScriptsView() override;

	void Draw() override;

	// The rows drawn from the top of the target, width pixels wide.
	static void DrawRows(QE_Graphics& graphics, const std::vector<InstalledScriptsRow>& rows,
		int width);
	// The height the list is given for that many tool-list entries (spacers
	// counted) and menu scripts.
	static int ListHeight(int toolEntries, int menuScripts);
};

class InstalledScriptsDialog : public QE_Dialog {
public:
	explicit InstalledScriptsDialog(QE_Wnd* owner);	// not owned
	~InstalledScriptsDialog() override;

	QE_ScrollView* ScrollView() const { return fScrollView; }

private:
	QE_ScrollView* fScrollView;	// a child view
};
