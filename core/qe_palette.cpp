/*
 * Turns RGB colours into 8-bit indices by table: the palette is searched once for the best match
 * to each of 32768 coarse colour cells, and a lookup then reads a single byte. InitDefault copies
 * the fixed colours and has CreateWindowsPalette build that table. DefaultPalette does this under
 * a once flag on one shared instance, which ColorToIndex8 reads.
 */
#include "core/qe_palette.h"

#include <cstring>
#include <mutex>
#include <new>

#include "core/qe_color.h"
#include "core/qe_status.h"

static const int kInverseCells = 32768;

// Index 255 repeats the white of index 63, so the inverse lookup yields 63 for white and never
// 255.
static const uint32_t kDefaultColors[256] = {
	0xFF000000, 0xFF080808, 0xFF101010, 0xFF181818, 0xFF202020, 0xFF282828, 0xFF303030, 0xFF383838,
	0xFF404040, 0xFF484848, 0xFF505050, 0xFF585858, 0xFF606060, 0xFF686868, 0xFF707070, 0xFF787878,
	0xFF808080, 0xFF888888, 0xFF909090, 0xFF989898, 0xFFA0A0A0, 0xFFA8A8A8, 0xFFB0B0B0, 0xFFB8B8B8,
	0xFFC0C0C0, 0xFFC8C8C8, 0xFFD0D0D0, 0xFFD8D8D8, 0xFFE0E0E0, 0xFFE8E8E8, 0xFFF0F0F0, 0xFFF8F8F8,
	0xFF0000FF, 0xFF0000E5, 0xFF0000CC, 0xFF0000B3, 0xFF00009A, 0xFF000081, 0xFF000069, 0xFF000050,
	0xFF000037, 0xFF00001E, 0xFFFF0000, 0xFFE40000, 0xFFCB0000, 0xFFB20000, 0xFF990000, 0xFF800000,
	0xFF690000, 0xFF500000, 0xFF370000, 0xFF1E0000, 0xFF00FF00, 0xFF00E400, 0xFF00CB00, 0xFF00B200,
	0xFF009900, 0xFF008000, 0xFF006900, 0xFF005000, 0xFF003700, 0xFF001E00, 0xFF009833, 0xFFFFFFFF,
	0xFFCBFFFF, 0xFFCBFFCB, 0xFFCBFF98, 0xFFCBFF66, 0xFFCBFF33, 0xFFCBFF00, 0xFF98FFFF, 0xFF98FFCB,
	0xFF98FF98, 0xFF98FF66, 0xFF98FF33, 0xFF98FF00, 0xFF66FFFF, 0xFF66FFCB, 0xFF66FF98, 0xFF66FF66,
	0xFF66FF33, 0xFF66FF00, 0xFF33FFFF, 0xFF33FFCB, 0xFF33FF98, 0xFF33FF66, 0xFF33FF33, 0xFF33FF00,
	0xFFFF98FF, 0xFFFF98CB, 0xFFFF9898, 0xFFFF9866, 0xFFFF9833, 0xFFFF9800, 0xFF0066FF, 0xFF0066CB,
	0xFFCBCBFF, 0xFFCBCBCB, 0xFFCBCB98, 0xFFCBCB66, 0xFFCBCB33, 0xFFCBCB00, 0xFF98CBFF, 0xFF98CBCB,
	0xFF98CB98, 0xFF98CB66, 0xFF98CB33, 0xFF98CB00, 0xFF66CBFF, 0xFF66CBCB, 0xFF66CB98, 0xFF66CB66,
	0xFF66CB33, 0xFF66CB00, 0xFF33CBFF, 0xFF33CBCB, 0xFF33CB98, 0xFF33CB66, 0xFF33CB33, 0xFF33CB00,
	0xFFFF66FF, 0xFFFF66CB, 0xFFFF6698, 0xFFFF6666, 0xFFFF6633, 0xFFFF6600, 0xFF006698, 0xFF006666,
	0xFFCB98FF, 0xFFCB98CB, 0xFFCB9898, 0xFFCB9866, 0xFFCB9833, 0xFFCB9800, 0xFF9898FF, 0xFF9898CB,
	0xFF989898, 0xFF989866, 0xFF989833, 0xFF989800, 0xFF6698FF, 0xFF6698CB, 0xFF669898, 0xFF669866,
	0xFF669833, 0xFF669800, 0xFF3398FF, 0xFF3398CB, 0xFF339898, 0xFF339866, 0xFF339833, 0xFF339800,
	0xFFE68600, 0xFFFF33CB, 0xFFFF3398, 0xFFFF3366, 0xFFFF3333, 0xFFFF3300, 0xFF006633, 0xFF006600,
	0xFFCB66FF, 0xFFCB66CB, 0xFFCB6698, 0xFFCB6666, 0xFFCB6633, 0xFFCB6600, 0xFF9866FF, 0xFF9866CB,
	0xFF986698, 0xFF986666, 0xFF986633, 0xFF986600, 0xFF6666FF, 0xFF6666CB, 0xFF666698, 0xFF666666,
	0xFF666633, 0xFF666600, 0xFF3366FF, 0xFF3366CB, 0xFF336698, 0xFF336666, 0xFF336633, 0xFF336600,
	0xFFFF00FF, 0xFFFF00CB, 0xFFFF0098, 0xFFFF0066, 0xFFFF0033, 0xFFFFAF13, 0xFF0033FF, 0xFF0033CB,
	0xFFCB33FF, 0xFFCB33CB, 0xFFCB3398, 0xFFCB3366, 0xFFCB3333, 0xFFCB3300, 0xFF9833FF, 0xFF9833CB,
	0xFF983398, 0xFF983366, 0xFF983333, 0xFF983300, 0xFF6633FF, 0xFF6633CB, 0xFF663398, 0xFF663366,
	0xFF663333, 0xFF663300, 0xFF3333FF, 0xFF3333CB, 0xFF333398, 0xFF333366, 0xFF333333, 0xFF333300,
	0xFFFFCB66, 0xFFFFCB98, 0xFFFFCBCB, 0xFFFFCBFF, 0xFF003398, 0xFF003366, 0xFF003333, 0xFF003300,
	0xFFCB00FF, 0xFFCB00CB, 0xFFCB0098, 0xFFCB0066, 0xFFCB0033, 0xFFFFE346, 0xFF9800FF, 0xFF9800CB,
	0xFF980098, 0xFF980066, 0xFF980033, 0xFF980000, 0xFF6600FF, 0xFF6600CB, 0xFF660098, 0xFF660066,
	0xFF660033, 0xFF660000, 0xFF3300FF, 0xFF3300CB, 0xFF330098, 0xFF330066, 0xFF330033, 0xFF330000,
	0xFFFFCB33, 0xFFFFCB00, 0xFFFFFF00, 0xFFFFFF33, 0xFFFFFF66, 0xFFFFFF98, 0xFFFFFFCB, 0xFFFFFFFF,
};

static int
CellOf(int r, int g, int b)
{
	// Keeps the top five bits of each channel: (255, 128, 0) gives 31 << 10 | 16 << 5 | 0 = 32256.
	// Channels must lie in 0 to 255, or the result leaves the table.
	return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
}

// Fills inverse with, for each 5:5:5 cell, the index whose colour is nearest (in
// squared RGB distance) to the cell's centre; on a tie the lowest index wins.
static void
FillInverse(const uint32_t* colors, int count, uint8_t* inverse)
{
	// With 256 colours this computes about 8.4 million distances.
	for (int cell = 0; cell < kInverseCells; cell++) {
		// The centre is the low edge of the cell's 8-wide range plus 4: red level 31 covers 248 to
		// 255 and gives 252.
		int centreR = ((cell >> 10) & 31) * 8 + 4;
		int centreG = ((cell >> 5) & 31) * 8 + 4;
		int centreB = (cell & 31) * 8 + 4;
		int best = 0;
		// -1 means no candidate yet, so colour 0 is accepted whatever its distance.
		int bestDistance = -1;
		for (int i = 0; i < count; i++) {
			int dr = int((colors[i] >> 16) & 0xFF) - centreR;
			int dg = int((colors[i] >> 8) & 0xFF) - centreG;
			int db = int(colors[i] & 0xFF) - centreB;
			int distance = dr * dr + dg * dg + db * db;
			// Strictly less keeps the earlier index: cell 0 has centre (4, 4, 4), at squared
			// distance 48 from both index 0 and index 1, and stays with 0.
			if (bestDistance < 0 || distance < bestDistance) {
				best = i;
				bestDistance = distance;
			}
		}
		// The index must fit a byte, so count may not exceed 256.
		inverse[cell] = uint8_t(best);
	}
}

int
QE_Palette::InitDefault(bool buildInverse)
{
	// Deletes the arrays held so far, so do not call this on a shallow copy whose arrays another
	// record still uses.
	Free();
	fColors = new (std::nothrow) uint32_t[256];
	if (fColors == nullptr)
		return QE_READ_FAILED;
	std::memcpy(fColors, kDefaultColors, sizeof(kDefaultColors));
	fCount = 256;
	CreateWindowsPalette(buildInverse);
	// Validity rests on fCount alone: if only the inverse table could not be allocated, this still
	// returns QE_OK and NearestIndex gives 0.
	return IsValid() ? QE_OK : QE_READ_FAILED;
}

int
QE_Palette::CopyTo(QE_Palette* dst) const
{
	// The arrays dst held before are not freed here; release them first if dst owns them.
	// Afterwards only one of the two records may call Free.
	dst->fCount = fCount;
	dst->fColors = fColors;
	dst->fInverse = fInverse;
	return IsValid() ? QE_OK : QE_READ_FAILED;
}

uint8_t
QE_Palette::NearestIndex(uint8_t r, uint8_t g, uint8_t b) const
{
	if (fInverse == nullptr)
		return 0;
	return fInverse[CellOf(r, g, b)];
}

void
QE_Palette::Free()
{
	delete[] fColors;
	delete[] fInverse;
	// Clearing the fields makes a second Free on this record harmless; shallow copies keep the old
	// addresses and must not be used again.
	fColors = nullptr;
	fInverse = nullptr;
	fCount = 0;
}

void
QE_Palette::CreateWindowsPalette(bool buildInverse)
{
	if (!buildInverse || fColors == nullptr)
		return;
	delete[] fInverse;
	// A failed allocation overwrites the address just deleted with null, which NearestIndex checks
	// for.
	fInverse = new (std::nothrow) uint8_t[kInverseCells];
	if (fInverse != nullptr)
		FillInverse(fColors, fCount, fInverse);
}

// Frees the default palette's arrays once, at process exit.
struct DefaultPaletteHolder {
	~DefaultPaletteHolder() { fPalette.Free(); }
	QE_Palette fPalette;
};

static DefaultPaletteHolder sDefault;
static std::once_flag sDefaultOnce;

const QE_Palette&
DefaultPalette()
{
	// Built once even when the first drawing happens on several threads at once.
	std::call_once(sDefaultOnce, [] { sDefault.fPalette.InitDefault(true); });
	// The once flag is spent even if InitDefault failed, so there is no second attempt and lookups
	// keep returning 0.
	return sDefault.fPalette;
}

uint8_t
ColorToIndex8(rgb_color color)
{
	return DefaultPalette().NearestIndex(color.r, color.g, color.b);
}
