/*
 * Draws a scrolled list of the loaded tool and menu scripts and puts it in a modal dialog with one
 * closing button. The data takes one path: InstalledScriptsRows flattens the script manager's two
 * lists into rows of a few kinds, and DrawRows paints those rows from top to bottom. The view's
 * height is worked out once, in the dialog's constructor, from script counts, while the rows are
 * built anew at each draw. Both sides measure with the same fonts, so a change to a row's height
 * or to the rows per script must be made in ListHeight and DrawRows together.
 */
#include "panels/dialogs/installedscriptsdialog.h"

#include "app/vanuapp.h"
#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_rect.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_scrollview.h"
#include "lib_vanu/vanu_seams.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
const int kScrollWidth = 700;
const int kScrollHeight = 300;
const int kButtonWidth = 64;
const int kSpacing = 8;
const int kSeparatorInset = 8;	// the line stops this far inside the row's edges
const int kSeparatorWidth = 2;
const int kExtraLines = 16;		// lines the list is made taller than its scripts need

// Gives 0 for a null font, so rows set in a missing font collapse to no height instead of reading
// through a null pointer.
int
LineHeight(const QE_Font* font)
{
	return font != nullptr ? font->Height() : 0;
}

int
TextWidth(const QE_Font* font, const char* text)
{
	return font != nullptr ? font->StringWidth(text) : 0;
}

QE_Font*
HeaderFont()
{
	return gFontSlots[FONT_LARGE_BOLD];
}

// The script's rows: name and version, then the creator and the description.
void
AddScriptRows(std::vector<InstalledScriptsRow>& rows, const VanuScript& script,
	const QE_PixelBuffer* icon)
{
	// The row borrows the icon pointer, so the script that owns the icon must outlive the rows.
	// ListHeight counts on exactly three rows per script here.
	rows.push_back(InstalledScriptsRow(InstalledScriptsRow::NAME, script.fName, script.fVersion,
		icon));
	rows.push_back(InstalledScriptsRow{InstalledScriptsRow::CREATOR, script.fCreator});
	rows.push_back(InstalledScriptsRow{InstalledScriptsRow::DESCRIPTION, script.fDescription});
}

// A group row whenever the group differs from the one remembered, which
// starts out empty.
void
AddGroupRow(std::vector<InstalledScriptsRow>& rows, QE_String& remembered,
	const QE_String& group)
{
	// Only neighbours are compared: groups A, A, B, A give three rows, the last one a second A.
	// Going from a named group back to an empty one also adds a row, which is drawn as a bare
	// line.
	if (group == remembered)
		return;
	remembered = group;
	rows.push_back(InstalledScriptsRow{InstalledScriptsRow::GROUP, group});
}

void
DrawHeader(QE_Graphics& graphics, const QE_Rect& row, const QE_String& text)
{
	graphics.SetRGBColor(TextHighlight);
	graphics.FillRect(row);
	graphics.SetFont(HeaderFont());
	graphics.SetRGBColor(HighlightedText);
	graphics.DrawTextInRect(text.CStr(), row, 4, 4);
}

void
DrawGroup(QE_Graphics& graphics, const QE_Rect& row, const QE_String& name)
{
	// The rectangle's edges are inclusive, hence the final - 1: with middle at 7 the line covers
	// pixel rows 6 and 7, which is kSeparatorWidth.
	int middle = row.top + row.Height() / 2;
	graphics.SetRGBColor(TextHighlight);
	graphics.FillRect(QE_Rect(row.left + kSeparatorInset, middle - kSeparatorWidth / 2,
		row.right - kSeparatorInset, middle - kSeparatorWidth / 2 + kSeparatorWidth - 1));
	if (name.IsEmpty())
		return;
	// The two spaces widen the box that interrupts the line, so the line does not touch the label.
	// In a row 700 wide, a padded width of 100 puts the box at 300 to 399. The box must be filled
	// after the line and before the text, or it would miss the line or hide the label.
	QE_String padded(name);
	padded.Append("  ");
	int width = TextWidth(gBoldFont, padded.CStr());
	int left = row.left + (row.Width() - width) / 2;
	QE_Rect box(left, row.top, left + width - 1, row.bottom);
	graphics.SetRGBColor(DialogBackground);
	graphics.FillRect(box);
	graphics.SetFont(gBoldFont);
	graphics.SetRGBColor(TextHighlight);
	graphics.DrawTextInRect(name.CStr(), box, 4, 4);
}

}	// namespace

std::vector<InstalledScriptsRow>
InstalledScriptsRows(const QE_PtrArray& tools, const QE_PtrArray& menus)
{
	std::vector<InstalledScriptsRow> rows;
	rows.push_back(InstalledScriptsRow{InstalledScriptsRow::HEADER,
		AppString(INSTALLED_SCRIPTS_TOOLS, "Tool Scripts")});
	QE_String group;
	for (int i = 0; i < tools.Count(); i++) {
		const ToolScript* tool = static_cast<const ToolScript*>(tools.GetItem(i));
		// A spacer is skipped before its group is looked at, so it can neither start a group nor
		// end one.
		if (tool == nullptr || tool->fSpacer)
			continue;
		AddGroupRow(rows, group, tool->fGroup);
		AddScriptRows(rows, *tool, tool->fIcon.IsValid() ? &tool->fIcon : nullptr);
	}
	rows.push_back(InstalledScriptsRow{InstalledScriptsRow::HEADER,
		AppString(INSTALLED_SCRIPTS_MENUS, "Menu Scripts")});
	// Forgetting the last tool group lets the menu list start afresh: a first submenu that shares
	// that group's name still gets its row, and a first script without a submenu gets none.
	group = QE_String();
	for (int i = 0; i < menus.Count(); i++) {
		const MenuScript* script = static_cast<const MenuScript*>(menus.GetItem(i));
		if (script == nullptr)
			continue;
		AddGroupRow(rows, group, script->fSubmenu);
		AddScriptRows(rows, *script, nullptr);
	}
	return rows;
}

InstalledScriptsView::InstalledScriptsView(int followFlags)
	: QE_View(followFlags)
{
}

InstalledScriptsView::~InstalledScriptsView() = default;

int
InstalledScriptsView::ListHeight(int toolEntries, int menuScripts)
{
	// Each script needs three regular lines, and the two headers are added in their own font. Ten
	// tool entries and five menu scripts give (10 + 5 + 16) * 3 = 93 lines; the 48 from
	// kExtraLines leave room for the group rows, which are not counted.
	return (toolEntries + menuScripts + kExtraLines) * 3 * LineHeight(gRegularFont)
		+ 2 * LineHeight(HeaderFont());
}

void
InstalledScriptsView::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr) {
		ScriptManager* manager = GetScriptManager();
		// Stands in for both lists when there is no script manager, so the two headers are still
		// drawn.
		QE_PtrArray none;
		// The rows are local to this draw, so their borrowed icon pointers are not kept while
		// scripts may be reloaded.
		std::vector<InstalledScriptsRow> rows = InstalledScriptsRows(
			manager != nullptr ? manager->fToolScripts : none,
			manager != nullptr ? manager->fMenuScripts : none);
		DrawRows(*graphics, rows, Size().x);
	}
	QE_View::Draw();
}

void
InstalledScriptsView::DrawRows(QE_Graphics& graphics,
	const std::vector<InstalledScriptsRow>& rows, int width)
{
	graphics.ClearToColor(DialogBackground);
	int lineHeight = LineHeight(gRegularFont);
	int indent = 2 * lineHeight;
	int top = 0;
	for (const InstalledScriptsRow& row : rows) {
		int height = row.kind == InstalledScriptsRow::HEADER ? LineHeight(HeaderFont())
			: lineHeight;
		// Right and bottom are inclusive: a first row 20 high covers 0 to 19, and the next one
		// starts at 20.
		QE_Rect rect(0, top, width - 1, top + height - 1);
		top += height;
		// Set again for each row, because headers, groups and names leave another font or colour
		// behind.
		graphics.SetFont(gRegularFont);
		graphics.SetRGBColor(Text);
		switch (row.kind) {
			case InstalledScriptsRow::HEADER:
				DrawHeader(graphics, rect, row.text);
				break;
			case InstalledScriptsRow::GROUP:
				DrawGroup(graphics, rect, row.text);
				break;
			case InstalledScriptsRow::NAME: {
				if (row.icon != nullptr) {
					graphics.DrawImageAlpha(*row.icon->Bitmap(), float(rect.left),
						float(rect.top), false);
					// The name starts right of the icon; without an icon it starts at the row's
					// left edge.
					rect.left += row.icon->Width();
				}
				graphics.SetFont(gBoldFont);
				graphics.DrawTextInRect(row.text.CStr(), rect, 0, 4);
				// The version follows the name at the width of the name plus a tab. It is measured
				// in the bold font because the name was drawn in it; the regular font would give
				// another width.
				QE_String tabbed(row.text);
				tabbed.AppendChar('\t');
				rect.left += TextWidth(gBoldFont, tabbed.CStr());
				graphics.SetFont(gRegularFont);
				graphics.DrawTextInRect(row.version.CStr(), rect, 0, 4);
				break;
			}
			case InstalledScriptsRow::CREATOR:
			case InstalledScriptsRow::DESCRIPTION:
				rect.left += indent;
				graphics.DrawTextInRect(row.text.CStr(), rect, 0, 4);
				break;
		}
	}
}

InstalledScriptsDialog::InstalledScriptsDialog(QE_Wnd* owner)
	:
	QE_Dialog(AppString(INSTALLED_SCRIPTS_TITLE, "Installed Scripts").CStr(), owner, kFollow)
{
	QE_LayoutView* layout = new QE_LayoutView(1, kSpacing, kSpacing, kSpacing, kFollow);
	fScrollView = new QE_ScrollView(kScrollWidth, kScrollHeight, kFollow);
	layout->AddChild(fScrollView, ALIGN_LEFT, 0);

	ScriptManager* manager = GetScriptManager();
	int tools = manager != nullptr ? manager->CountToolScripts() : 0;
	int menus = manager != nullptr ? manager->CountMenuScripts() : 0;
	InstalledScriptsView* list = new InstalledScriptsView(kFollow);
	// The list takes the visible width, which Draw later uses as the row width. Its height comes
	// from the counts at this moment and is not adjusted here if scripts are added while the
	// dialog is open.
	list->ResizeTo(fScrollView->VisibleBounds().Width(),
		InstalledScriptsView::ListHeight(tools, menus));
	fScrollView->SetView(list);

	// One button closes the dialog, for Return and Escape alike.
	layout->PushH(ALIGN_RIGHT, kSpacing, 0, 0, kFollow);
	QE_Button* ok = new QE_Button(AppString(100, "OK").CStr(), MSG_OK, kButtonWidth, true,
		kFollow);
	layout->AddChild(ok, ALIGN_CENTER, 0);
	layout->Pop();
	SetDefaultButtons(ok, ok);
	AddView(layout);
}

InstalledScriptsDialog::~InstalledScriptsDialog() = default;
