// panels/dialogs/insertobjectdialog.h: InsertObjectDialog, the modal dialog
// that moves one top-level layer of another document, with the styles its
// shapes use, into the current document next to the current layer; and
// InsertObjectPreview, its picture of the chosen layer.
#pragma once

#include "gui/qe_dialog.h"
#include "gui/qe_view.h"
#include "render/xgraphics.h"

class QE_TextList;
class VanuDoc;
class VanuLayer;

enum {
	INSERT_OBJECT_TITLE = 8800,
	INSERT_OBJECT_MSG_SELECT = 8800	// the list's selection changed
};

class InsertObjectPreview : public QE_View {
public:
	InsertObjectPreview();	// no document, no layer

	void SetLayer(VanuDoc* doc, VanuLayer* layer);	// neither owned; refreshes
	void Refresh() override;	// renders first
	void Draw() override;

	VanuDoc* Document() const { return fDocument; }
	VanuLayer* ShownLayer() const { return fLayer; }

private:
	void Render();

	VanuDoc* fDocument = nullptr;	// not owned
	VanuLayer* fLayer = nullptr;	// not owned
	XGraphics fGraphics;
};

class InsertObjectDialog : public QE_Dialog {
public:
	// The documents stay the caller's; the source loses the layer on OK.
	InsertObjectDialog(VanuDoc* target, VanuDoc* source, QE_Wnd* owner);

	void CreateWidgets() override;
	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;

	// The source's top-level layer shown at item of the list (the list starts
	// with the last layer); null outside it.
	VanuLayer* LayerOfItem(int item) const;
	// The name a copied style gets in the target: "<layer> - <style>", then
	// with " 2", " 3", ... until no target style has it.
	static QE_String CopiedStyleName(VanuDoc* target, const char* layer, const char* style);

	QE_TextList* List() const { return fList; }
	InsertObjectPreview* Preview() const { return fPreview; }
	VanuLayer* InsertedLayer() const { return fInserted; }	// after OK; null before

private:
	void CopyUsedStyles(VanuLayer* layer);
	void PlaceLayer(VanuLayer* layer);

	VanuDoc* fTarget;	// not owned
	VanuDoc* fSource;	// not owned
	QE_TextList* fList = nullptr;			// child views
	InsertObjectPreview* fPreview = nullptr;
	VanuLayer* fInserted = nullptr;			// the target's once moved
};
