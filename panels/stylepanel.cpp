/*
 * Draws the Style window's content and turns clicks on it into colour and brush commands for
 * StyleWnd. One swatch picture is shared by all panels: building the menu loads the first readable
 * one, drawing shows it and a click takes a colour from it. Drawing and clicking both get the
 * picture's position from SwatchRect, which keeps the picked colour in line with what is on
 * screen. The panel stores no colours; it sets the window's swatch controls and dispatches their
 * messages.
 */
#include "panels/stylepanel.h"

#include <cstdint>
#include <memory>

#include "app/vanu_brushes.h"
#include "app/vanu_messages.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_colorswatch.h"
#include "lib_vanu/vanu_seams.h"
#include "panels/stylewnd.h"

static const int kMaxSwatchPictures = 100;

QE_PixelBuffer&
SwatchImage()
{
	static QE_PixelBuffer picture;
	return picture;
}

QE_Path
SwatchFolder()
{
	QE_Path folder = QE_App::AppFolder();
	folder.AddComponent("swatches");
	return folder;
}

bool
LoadSwatchImage(const QE_Path& path)
{
	// The file is read into a local buffer first, so one that cannot be loaded leaves the current
	// picture as it was.
	QE_PixelBuffer loaded;
	if (LoadImage(path, &loaded, 0) != QE_OK || !loaded.IsValid())
		return false;
	QE_PixelBuffer& picture = SwatchImage();
	picture.Free();
	// The copy is always 32 bits deep, whatever the file was, because OpaquePixel reads whole
	// 32-bit words.
	if (picture.Allocate(loaded.Width(), loaded.Height(), 32) != QE_OK)
		return false;
	QE_Graphics g;
	if (g.SetBitmap(picture.Bitmap()) != QE_OK)
		return false;
	g.BeginDraw();
	g.ClearToColor(rgb_color{0, 0, 0, 0});
	g.DrawImage(*loaded.Bitmap(), 0.0f, 0.0f);
	g.EndDraw();
	return true;
}

QE_Menu*
BuildSwatchMenu(const QE_Path& folder)
{
	QE_Menu* menu = new QE_Menu(AppString(8027, "Color Swatches").CStr());
	int next = STYLE_MSG_FIRST_SWATCH;
	for (const QE_String& name : FolderEntriesByName(folder)) {
		// Only pictures use up numbers, as next grows after the type test below, so other files in
		// the folder do not count towards the limit of 100.
		if (next - STYLE_MSG_FIRST_SWATCH >= kMaxSwatchPictures)
			break;
		QE_Path path(folder);
		path.AddComponent(name.CStr());
		if (path.MimeFamily() != "image")
			continue;
		menu->AddItemAlphabetically(name.CStr(), 0, next);
		// The first picture that loads becomes the current one and gets the check mark. One that
		// fails stays in the menu and the next is tried; if a picture is already loaded, none is
		// checked here.
		if (!SwatchImage().IsValid() && LoadSwatchImage(path))
			menu->SetChecked(next, true);
		next++;
	}
	menu->AddItem(nullptr, 0, 0);
	menu->AddItem(AppString(8028, "Custom Image...").CStr(), 0, STYLE_MSG_CUSTOM_IMAGE);
	return menu;
}

QE_Menu*
SwatchMenu()
{
	// Built at the first call and kept, so files added to the folder later do not appear. The menu
	// stays owned here and callers must not delete it.
	static std::unique_ptr<QE_Menu> menu;
	if (menu == nullptr)
		menu.reset(BuildSwatchMenu(SwatchFolder()));
	return menu.get();
}

QE_Rect
PlaceSwatch(const QE_Rect& area, int width, int height, float* scale)
{
	int areaWidth = area.Width();
	int areaHeight = area.Height();
	// A picture that fits is never enlarged; it is centred across and kept at the top. One 60 wide
	// in an area 100 wide starting at 10 covers 30 to 89.
	if (width <= areaWidth && height <= areaHeight) {
		*scale = 1.0f;
		int left = area.left + (areaWidth - width) / 2;
		return QE_Rect(left, area.top, left + width - 1, area.top + height - 1);
	}
	float pictureAspect = float(width) / float(height);
	float areaAspect = float(areaWidth) / float(areaHeight);
	// The tighter direction sets the scale. A 400 x 100 picture in a 200 x 100 area has aspect 4
	// against 2, so it is halved to 200 x 50 and placed 25 down.
	if (pictureAspect > areaAspect) {
		*scale = float(areaWidth) / float(width);
		int shownHeight = RoundToInt(float(height) * *scale);
		int top = area.top + RoundToInt(float(areaHeight - shownHeight) * 0.5f);
		return QE_Rect(area.left, top, area.right, top + shownHeight - 1);
	}
	*scale = float(areaHeight) / float(height);
	// Here the height is the limit: 200 x 400 in 200 x 100 is scaled by 0.25 to 50 wide and starts
	// 75 in.
	int shownWidth = RoundToInt(float(width) * *scale);
	int left = area.left + RoundToInt(float(areaWidth - shownWidth) * 0.5f);
	return QE_Rect(left, area.top, left + shownWidth - 1, area.bottom);
}

// A picture that does not fit is drawn smaller by the filtered stretch of
// BlitBitmapScaled, whose 16.16 steps this follows: each column mixes the
// picture's columns on either side of dx * (width - 1) / shown width and so
// shows the nearer one most, and each row is the picture's row at
// dy * height / shown height. The point divided by the scale and rounded
// instead lands on the next row or column near a cell's edge, which on a
// grid of swatches is its line.
bool
SwatchPixelAt(const QE_Rect& placement, int width, int height, int x, int y, int* px, int* py)
{
	int shownWidth = placement.Width();
	int shownHeight = placement.Height();
	if (!placement.Contains(QE_Point(x, y)) || width <= 0 || height <= 0)
		return false;
	int mx = x - placement.left;
	int my = y - placement.top;
	if (shownWidth != width || shownHeight != height) {
		// With 100 columns shown in 50, the step is 129761, about 1.98. Column 10 gives 19.8,
		// whose fraction is over a half, so 20 is taken. Rows are cut off, not rounded.
		int64_t u = int64_t(double(width - 1) / shownWidth * 65536.0) * mx;
		mx = int(u >> 16) + (((u >> 8) & 255) >= 128 ? 1 : 0);
		my = int((int64_t(double(height) / shownHeight * 65536.0) * my) >> 16);
	}
	*px = mx < 0 ? 0 : (mx >= width ? width - 1 : mx);
	*py = my < 0 ? 0 : (my >= height ? height - 1 : my);
	return true;
}

rgb_color
OpaquePixel(const QE_PixelBuffer& picture, int x, int y)
{
	uint32_t word = LoadPixel32(picture.PixelAddress(x, y));
	// The stored alpha is dropped: the word 0x80FF8000 gives red 255, green 128, blue 0, fully
	// opaque.
	return rgb_color{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), 255};
}

StylePanel::StylePanel(StyleWnd* window)
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM),
	fStyleWnd(window)
{
}

QE_Rect
StylePanel::BrushRect() const
{
	QE_PaddingView* box = fStyleWnd->BrushBox();
	// The fallback rectangle is empty, so no point counts as inside it.
	return box != nullptr ? box->FrameInLayer() : QE_Rect(0, 0, -1, -1);
}

QE_Rect
StylePanel::SwatchRect()
{
	QE_PaddingView* area = fStyleWnd->SwatchArea();
	const QE_PixelBuffer& picture = SwatchImage();
	if (area == nullptr || !picture.IsValid())
		return QE_Rect(0, 0, -1, -1);
	float scale = 1.0f;
	QE_Rect placement = PlaceSwatch(area->FrameInLayer(), picture.Width(), picture.Height(),
		&scale);
	// Finding the place also hands the scale to the window, so each draw and each swatch click
	// refreshes it.
	fStyleWnd->SetSwatchScale(scale);
	return placement;
}

void
StylePanel::DrawSwatches()
{
	const QE_PixelBuffer& picture = SwatchImage();
	QE_Graphics* g = Graphics();
	if (g == nullptr || !picture.IsValid())
		return;
	QE_Rect placement = SwatchRect();
	g->SetRGBColor(DialogBackground);
	g->FillRect(placement);
	if (placement.Width() == picture.Width() && placement.Height() == picture.Height()) {
		g->DrawImage(*picture.Bitmap(), float(placement.left), float(placement.top));
	} else {
		g->SetSmoothing(true);
		g->DrawImageScaled(*picture.Bitmap(), float(placement.left), float(placement.top),
			float(placement.Width()), float(placement.Height()), true);
	}
	g->SetColor(0, 0, 0, 255);
	// The frame lies one pixel outside the picture and covers none of its colours.
	g->FrameRect(placement.left - 1, placement.top - 1, placement.right + 1,
		placement.bottom + 1);
}

void
StylePanel::Draw()
{
	QE_Graphics* g = Graphics();
	if (g != nullptr) {
		g->SetRGBColor(DialogBackground);
		g->FillRect(Bounds());
	}
	// The views draw over the background, and the brush preview and swatches come last so that
	// neither is painted over.
	QE_Layer::Draw();
	fStyleWnd->DrawBrushPreview();
	DrawSwatches();
}

void
StylePanel::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_Layer::MouseDown(x, y, button, modifiers, message);
	fBrushArmed = false;
	QE_Point point(x, y);
	if (fStyleWnd->EditedStyle() != nullptr && BrushRect().Contains(point)) {
		// A press only arms the brush; MouseUp sends the command if the release is also inside the
		// box. Returning here keeps the press from picking a colour too.
		fBrushArmed = true;
		return;
	}
	const QE_PixelBuffer& picture = SwatchImage();
	if (!picture.IsValid())
		return;
	QE_Rect placement = SwatchRect();
	int px = 0, py = 0;
	if (!SwatchPixelAt(placement, picture.Width(), picture.Height(), x, y, &px, &py))
		return;
	rgb_color colour = OpaquePixel(picture, px, py);
	QE_ColorSwatch* fill = fStyleWnd->FillSwatch();
	QE_ColorSwatch* line = fStyleWnd->LineSwatch();
	// The right button or Alt aims at the line colour. If that swatch is disabled, Alt with the
	// left button goes on to the fill below, while the right button alone does nothing.
	if ((button & MOUSE_RIGHT) != 0 || (modifiers & MOD_ALT) != 0) {
		if (line->IsEnabled()) {
			line->SetValue(colour);
			fStyleWnd->Dispatch(STYLE_MSG_LINE_SWATCH);
			return;
		}
	}
	if ((button & MOUSE_LEFT) != 0 && fill->IsEnabled()) {
		fill->SetValue(colour);
		fStyleWnd->Dispatch(STYLE_MSG_FILL_SWATCH);
	}
}

void
StylePanel::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_Layer::MouseUp(x, y, button, modifiers, message);
	bool armed = fBrushArmed;
	// Disarmed before anything is dispatched, so one press gives at most one brush command. The
	// style is tested again because it may have gone since the press.
	fBrushArmed = false;
	if (armed && fStyleWnd->EditedStyle() != nullptr && BrushRect().Contains(QE_Point(x, y)))
		fStyleWnd->Dispatch(STYLE_MSG_BRUSH);
}

void
StylePanel::KeyDown(int key, int modifiers)
{
	// While a view has the focus, Return only sends MSG_FOCUS_VIEW and does not reach the base
	// class.
	if (key == KEY_RETURN && FocusView() != nullptr) {
		fStyleWnd->Dispatch(MSG_FOCUS_VIEW);
		return;
	}
	QE_Layer::KeyDown(key, modifiers);
}
