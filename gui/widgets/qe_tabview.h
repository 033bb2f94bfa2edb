// gui/widgets/qe_tabview.h: QE_TabView, a container showing one of up to 12
// pages, chosen by a row of tabs along its top. Neighbouring tabs overlap by
// two pixels; the selected tab opens into the body below it.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_view.h"

enum { TAB_VIEW_MAX_TABS = 12 };

class QE_TabView : public QE_View {
public:
	// No tabs; the tab row is twice the bold font's ascent high.
	explicit QE_TabView(int followFlags);
	// Every page is deleted, shown or not.
	~QE_TabView() override;

	// The largest page plus 8 pixels around it and the tab row above, at
	// least as wide as the row of tabs plus 16.
	QE_Point PreferredSize() override;
	// Every page's Layout, then the tab view takes its preferred size and
	// shows the selected page again.
	void Layout() override;
	// A press inside a tab, away from the two pixels it shares with each
	// neighbour, shows that tab's page; the selected tab's again too.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void Draw() override;

	// Takes ownership of the page either way; it is not shown until its tab
	// is selected. QE_BAD_ARGUMENT, deleting the page, for a null page or
	// when the view holds 12 tabs already.
	int AddTab(const char* label, QE_View* page);
	// Clamped to the tabs there are: the page becomes the only child, centred
	// horizontally 8 pixels below the tabs, and the view is drawn and painted.
	// Nothing without tabs.
	void SelectTab(int index);

	int CountTabs() const { return fCount; }
	int Selected() const { return fSelected; }
	int TabHeight() const { return fTabHeight; }
	int TabLeft(int index) const;		// view coordinates; -1 for no tab
	int TabWidth(int index) const;		// label width in the bold font + 16; 0 for no tab
	const char* TabLabel(int index) const;	// "" for no tab
	QE_View* Page(int index) const;		// not owned by the caller; null for no tab
	// The first tab whose inside holds x (view coordinates), or -1.
	int TabAt(int x) const;

private:
	void ClearChildren();
	void DrawTab(QE_Graphics& graphics, int index, bool selected);

	int fSelected = 0;
	int fCount = 0;
	QE_String fLabels[TAB_VIEW_MAX_TABS];
	QE_View* fPages[TAB_VIEW_MAX_TABS] = {};	// owned; only the selected one is a child
	int fTabWidths[TAB_VIEW_MAX_TABS] = {};
	int fTabHeight;
};
