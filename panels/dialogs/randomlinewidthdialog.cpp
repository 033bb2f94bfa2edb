/*
 * Asks for a minimum and a maximum width in pixels and gives each selected point of the current
 * vector layer a random width between them. OnValidate puts the two bounds in order, then
 * TransferValues hands them to Apply, which does the work without using the dialog, and tells the
 * owner window when Apply reports a change.
 */
#include "panels/dialogs/randomlinewidthdialog.h"

#include <algorithm>
#include <cmath>

#include "app/dialogbuttons.h"
#include "app/vanu_messages.h"
#include "core/qe_random.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kFieldWidth = 48;

RandomLineWidthDialog::RandomLineWidthDialog(VanuDoc* doc, QE_Wnd* owner)
	:
	QE_Dialog(AppString(RANDOM_WIDTH_TITLE, "Random Line Width").CStr(), owner, kFollow),
	fDoc(doc)
{
}

MeshLayer*
RandomLineWidthDialog::VectorLayer() const
{
	// The layer type must be tested before the cast below, since static_cast checks nothing at run
	// time. Null stands for no document, no current layer or a layer of another type.
	if (fDoc == nullptr || fDoc->CurrentLayer() == nullptr
		|| fDoc->CurrentLayer()->LayerType() != LT_VECTOR)
		return nullptr;
	return static_cast<MeshLayer*>(fDoc->CurrentLayer());
}

void
RandomLineWidthDialog::CreateWidgets()
{
	if (fMinimum != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->PushV(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(6601, "Minimum width").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_LEFT, 0);
	layout->AddChild(new QE_StaticText(AppString(6602, "Maximum width").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_LEFT, 0);
	layout->Pop();
	layout->PushV(ALIGN_CENTER, 8, 0, 0, kFollow);
	fMinimum = new QE_TextControl(kFieldWidth, "", 0, FIELD_UFLOAT, kFollow);
	fMaximum = new QE_TextControl(kFieldWidth, "", 0, FIELD_UFLOAT, kFollow);
	fMinimum->SetWheelInc(1.0f);
	fMaximum->SetWheelInc(1.0f);
	layout->AddChild(fMinimum, ALIGN_LEFT, 0);
	layout->AddChild(fMaximum, ALIGN_LEFT, 0);
	layout->Pop();
	layout->Pop();
	AddOKCancelRow(this, layout);
	AddView(layout);
}

void
RandomLineWidthDialog::TransferValues(bool store)
{
	MeshLayer* layer = VectorLayer();
	if (fMinimum == nullptr || layer == nullptr)
		return;
	if (!store) {
		// The fields start from 1 and 4 on each opening; the widths the points already have are
		// not shown.
		fMinimum->SetValue(1.0f);
		fMaximum->SetValue(4.0f);
		// The window took its initial focus already when the dialog joined it.
		SetInitialFocus(fMinimum);
		fMinimum->SetFocus(true);
		fMinimum->SelectAll();
		return;
	}
	if (Apply(fDoc, layer, fMinimum->FloatValue(), fMaximum->FloatValue())
		&& OwnerWindow() != nullptr)
		OwnerWindow()->Dispatch(MSG_DOCUMENT_CHANGED);
}

bool
RandomLineWidthDialog::OnValidate()
{
	if (fMinimum == nullptr)
		return true;
	// Both checks run before their results are joined, so both fields are clamped in one go. The
	// second uses the minimum as already corrected. Equal bounds pass, but Apply then changes
	// nothing.
	bool minimum = ValidateFloat(fMinimum, 0.0f, 63.0f);
	bool maximum = ValidateFloat(fMaximum, fMinimum->FloatValue(), 64.0f);
	return minimum && maximum;
}

bool
RandomLineWidthDialog::Apply(VanuDoc* doc, MeshLayer* layer, float min, float max)
{
	if (doc == nullptr || layer == nullptr || std::fabs(max - min) < 1e-6f)
		return false;
	// The undo step is prepared before the first width changes, so that it holds the old ones.
	doc->PrepUndo(layer);
	doc->SetDirty();
	float height = float(doc->Height());
	float half = (max - min) / 2.0f;
	float mid = (max + min) / 2.0f;
	M_Mesh& mesh = layer->Mesh();
	for (int i = 0; i < mesh.GetNumPoints(); i++) {
		M_Point* point = mesh.PointAt(i);
		if (!point->fSelected)
			continue;
		float r = float(NextRandom()) / float(QE_RANDOM_MAX);
		// Maps r from 0..1 onto min..max, then to a whole pixel. With 1 and 4, half is 1.5 and mid
		// 2.5, so r = 0.5 gives 2.5 and rounds to 3. The two end widths come up about half as
		// often as those between.
		float w = std::round((r * 2.0f - 1.0f) * half + mid);	// half away from zero
		// Rounding can leave the range when a bound is not whole: with a minimum of 1.4, a draw of
		// 1.4 rounds to 1 and is put back to 1.4.
		w = std::min(std::max(w, min), max);
		AnimVal& width = point->fWidth;
		// Widths are kept as fractions of the document height: 3 pixels at 240 are 0.0125.
		width.value = w / height;
		width.StoreValue();
		// A point that took its width from the style keeps no such key beside
		// the new one.
		if (width.CountKeys() > 1) {
			// A negative width means the style's width. The loop runs from the last key down
			// because deleting one would shift the ids of those after it.
			for (int id = width.CountKeys() - 1; id >= 0; id--) {
				int frame = width.GetKeyWhen(id);
				if (width.GetValue(frame) < 0.0f)
					width.DeleteKey(frame);
			}
		}
		if (width.CountKeys() == 0)
			width.SetValue(0, -1.0f);
	}
	return true;
}
