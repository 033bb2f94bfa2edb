// panels/dialogs/brushsettingsdialog.h: BrushSettingsDialog, the modal dialog
// that chooses the brush a style's outline is stamped with and sets the
// style's brush parameters: align with the curve, jitter angle, spacing and
// whether the stamps may change from frame to frame. The loaded brushes are
// shown in a grid behind a "None" cell, with a live sample stroke below.
#pragma once

#include "gui/qe_dialog.h"
#include "gui/qe_view.h"

class M_Brush;
class M_Style;
class QE_CheckBox;
class QE_ScrollView;
class QE_TextControl;

enum {
	BRUSH_DIALOG_TITLE = 8700,
	BRUSH_MSG_CHANGED = 8701,	// a value changed: the sample is drawn again
	BRUSH_GRID_COLUMNS = 10,
	BRUSH_CELL_SIZE = 32
};

class BrushSettingsDialog : public QE_Dialog {
public:
	// The grid of the program's brushes: cell 0 is "None", cell k brush k - 1.
	class BrushList : public QE_View {
	public:
		explicit BrushList(BrushSettingsDialog* dialog);	// not owned
		void MouseDown(int x, int y, int button, int modifiers,
			const QE_Message& message) override;
		void Draw() override;
		// The cell under the point; -1 beyond the last brush.
		int CellAt(int x, int y) const;

	private:
		BrushSettingsDialog* fDialog;
	};

	// The sample stroke: two curves swelling from nothing to 24 pixels and back.
	class BrushStrokePreview : public QE_View {
	public:
		explicit BrushStrokePreview(BrushSettingsDialog* dialog);	// not owned
		void Draw() override;

	private:
		BrushSettingsDialog* fDialog;
	};

	// The style is not owned and must outlive the dialog.
	BrushSettingsDialog(M_Style* style, QE_Wnd* owner);

	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;
	void CreateWidgets() override;

	// Cell 0 chooses no brush; cell k brush k - 1, whose defaults fill the
	// align box and the two fields.
	void ChooseCell(int cell);
	M_Brush* ChosenBrush() const { return fBrush; }
	int ChosenCell() const;

	QE_CheckBox* AlignBox() const { return fAlign; }
	QE_TextControl* JitterField() const { return fJitter; }
	QE_TextControl* SpacingField() const { return fSpacing; }
	QE_CheckBox* MinimizeBox() const { return fMinimize; }
	BrushList* Grid() const { return fList; }
	BrushStrokePreview* Preview() const { return fPreview; }

private:
	M_Style* fStyle;			// not owned
	M_Brush* fBrush = nullptr;	// not owned: the brush list's
	BrushList* fList = nullptr;	// the widgets are child views
	QE_CheckBox* fAlign = nullptr;
	QE_TextControl* fJitter = nullptr;
	QE_TextControl* fSpacing = nullptr;
	QE_CheckBox* fMinimize = nullptr;
	BrushStrokePreview* fPreview = nullptr;
};

// The grid's height for the count of brushes: 32 per row of 10 cells, the
// "None" cell included.
int BrushGridHeight(int brushes);
