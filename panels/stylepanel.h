// panels/stylepanel.h: the Style window's content layer StylePanel and the
// swatch picture below its controls. The picture (SwatchImage) and the
// "Color Swatches" menu of the pictures in the "swatches" folder beside the
// program are made once per run and shared by every Style window; a click on
// the picture picks the fill colour (the line colour with the right button or
// with Alt), a click on the brush box opens the Brush Settings.
#pragma once

#include "core/qe_color.h"
#include "core/qe_path.h"
#include "core/qe_rect.h"
#include "gui/qe_layer.h"

class QE_Menu;
class QE_PixelBuffer;
class StyleWnd;

// The swatch picture, 32 bits; empty until a picture loaded. Freed at exit.
QE_PixelBuffer& SwatchImage();
// Reads the image file into SwatchImage; false (and the picture unchanged)
// when it does not load.
bool LoadSwatchImage(const QE_Path& path);
// The "swatches" folder beside the program.
QE_Path SwatchFolder();
// The "Color Swatches" menu, built at the first call from the folder: its
// pictures by name (8500 up, at most 100), a separator and "Custom Image...".
// While SwatchImage is empty the first picture that loads fills it. Owned
// here; every Style window's pop-up only borrows it.
QE_Menu* SwatchMenu();
// Builds a swatch menu from a folder; the caller owns it. Exposed for tests.
QE_Menu* BuildSwatchMenu(const QE_Path& folder);

// Where the picture of width x height goes in the area: 1:1 centred at the
// top when it fits, else scaled to fit keeping its aspect and centred along
// the other axis. *scale gets the scale.
QE_Rect PlaceSwatch(const QE_Rect& area, int width, int height, float* scale);
// The pixel of the width x height picture that the placement shows at the
// point, as DrawSwatches draws it there. False when the point lies outside
// the placement.
bool SwatchPixelAt(const QE_Rect& placement, int width, int height, int x, int y, int* px,
	int* py);
// The colour of the picture's pixel, always opaque.
rgb_color OpaquePixel(const QE_PixelBuffer& picture, int x, int y);

class StylePanel : public QE_Layer {
public:
	explicit StylePanel(StyleWnd* window);	// not owned

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void KeyDown(int key, int modifiers) override;
	void Draw() override;
	bool TabNavigation() override { return true; }

	// The placement of the swatch picture in the panel; stores the scale in the window.
	QE_Rect SwatchRect();
	QE_Rect BrushRect() const;
	void DrawSwatches();
	bool BrushArmed() const { return fBrushArmed; }

private:
	StyleWnd* fStyleWnd;	// not owned
	bool fBrushArmed = false;
};
