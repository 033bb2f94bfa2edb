#include "lib_vanu/m_brush.h"

#include <cstdio>
#include <cstring>

#include "core/qe_clocalescope.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_ptrarray.h"
#include "core/qe_status.h"

static constexpr float kDefaultJitter = 6.2831855f;
static constexpr float kDefaultSpacing = 0.25f;

// The text after the last separator; paths from Windows use "\".
static QE_String
LeafOf(const char* path)
{
	const char* leaf = path;
	for (const char* c = path; *c != '\0'; c++) {
		if (*c == '/' || *c == '\\')
			leaf = c + 1;
	}
	return QE_String(leaf);
}

// "name_A_J_S.ext" carries the defaults: align flag, jitter in degrees and
// spacing in percent. Anything that does not give all three keeps the defaults.
static void
ParseSettings(const QE_String& name, bool* align, float* jitter, float* spacing)
{
	int underscore = name.FindFirst('_');
	if (underscore < 0)
		return;
	int dot = name.FindLast('.');
	if (dot < underscore)
		dot = name.Length();
	QE_String settings = name.Substring(underscore + 1, dot);
	for (int i = 0; i < settings.Length(); i++) {
		if (settings.CharAt(i) == '_')
			settings.SetCharAt(i, ' ');
	}
	if (settings.IsEmpty())
		return;
	long alignValue = 0;
	float degrees = 0.0f;
	float percent = 0.0f;
	QE_CLocaleScope cLocale;
	if (std::sscanf(settings.CStr(), "%ld %f %f", &alignValue, &degrees, &percent) != 3)
		return;
	*align = alignValue != 0;
	*jitter = degrees * 0.017453292f;
	*spacing = percent * 0.01f;
}

bool
M_Brush::Load(const char* path)
{
	if (path == nullptr)
		return false;
	fName = LeafOf(path);
	fAlign = false;
	fJitter = kDefaultJitter;
	fSpacing = kDefaultSpacing;
	ParseSettings(fName, &fAlign, &fJitter, &fSpacing);

	fImage.Free();
	fBrushMask.Free();
	fBrushWork.Free();
	if (LoadImage(QE_Path(path), &fImage, 0) != QE_OK || !fImage.IsValid())
		return false;
	int width = fImage.Width();
	int height = fImage.Height();
	if (fBrushMask.Allocate(width, height, 32) != QE_OK)
		return false;
	// Dark parts of the image paint: the mask is white with alpha 255 - red.
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			uint32_t pixel;
			std::memcpy(&pixel, fImage.PixelAddress(x, y), sizeof pixel);
			uint32_t red = (pixel >> 16) & 0xFF;
			uint32_t mask = (255 - red) << 24 | 0xFFFFFF;
			std::memcpy(fBrushMask.PixelAddress(x, y), &mask, sizeof mask);
		}
	}
	if (fBrushWork.Allocate(width, height, 32) != QE_OK)
		return false;
	for (int y = 0; y < height; y++)
		std::memcpy(fBrushWork.PixelAddress(0, y), fBrushMask.PixelAddress(0, y),
			size_t(width) * 4);
	return true;
}

QE_PtrArray&
BrushList()
{
	static QE_PtrArray sBrushes;	// M_Brush*, owned: see FreeBrushList
	return sBrushes;
}

namespace {

// The brushes taken off the list. Styles that linked their images draw with
// them for as long as the styles live, and a render may be drawing with them
// while the list is reloaded, so they are deleted only when the program ends.
class RetiredBrushes {
public:
	RetiredBrushes() = default;
	RetiredBrushes(const RetiredBrushes&) = delete;
	RetiredBrushes& operator=(const RetiredBrushes&) = delete;
	~RetiredBrushes()
	{
		for (int i = 0; i < fBrushes.Count(); i++)
			delete static_cast<M_Brush*>(fBrushes.GetItem(i));
	}

	void Keep(M_Brush* brush) { fBrushes.Add(brush); }	// takes ownership

private:
	QE_PtrArray fBrushes;	// M_Brush*, owned: see ~RetiredBrushes
};

RetiredBrushes&
Retired()
{
	static RetiredBrushes sRetired;
	return sRetired;
}

}	// namespace

void
FreeBrushList()
{
	QE_PtrArray& list = BrushList();
	RetiredBrushes& retired = Retired();	// made before the list empties
	for (int i = list.Count() - 1; i >= 0; i--) {
		retired.Keep(static_cast<M_Brush*>(list.GetItem(i)));
		list.RemoveAt(i);
	}
}

M_Brush*
FindBrush(const char* name)
{
	if (name == nullptr)
		return nullptr;
	QE_PtrArray& list = BrushList();
	for (int i = 0; i < list.Count(); i++) {
		M_Brush* brush = static_cast<M_Brush*>(list.GetItem(i));
		if (brush->fName == name)
			return brush;
	}
	return nullptr;
}
