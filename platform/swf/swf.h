// platform/swf/swf.h: our SWF writer. Movies, movie clips, shapes with solid,
// gradient and bitmap fills, bitmaps from JPEG and PNG files, MP3 sound
// streams and display items, written as a zlib-compressed ("CWS") SWF file.
// Handles are opaque pointers; each new... call has its destroy... call.
//
// Units, as the callers give them and as the file stores them:
//
// | Value                      | Caller's unit                | In the file                             |
// |----------------------------|------------------------------|-----------------------------------------|
// | coordinates, line widths   | pixels (float)               | twips: pixels x 20, rounded half away   |
// |                            |                              | from zero, held to the 16-bit signed    |
// |                            |                              | range; deltas of edges in up to 17 bits |
// | movie dimension            | pixels                       | twips, FrameSize from (0, 0)            |
// | frame rate                 | frames per second (float)    | 8.8 fixed point: rate x 256 rounded,    |
// |                            |                              | held to 0..255.996                      |
// | frame count                | frames                       | the ShowFrame tags written, at least    |
// |                            |                              | the number set (padded at save)         |
// | scales, rotations          | factors; degrees, positive   | MATRIX scale and rotate-skew terms in   |
// |                            | turning anticlockwise on the | 16.16 fixed point, rounded half away    |
// |                            | screen (y down)              | from zero; translation in twips         |
// | item matrix                | scale, then rotate, then     | one MATRIX: T x R x S                   |
// |                            | move (set with ...To)        |                                         |
// | fill matrix                | the same, changed relatively | gradients: the matrix maps the gradient |
// |                            | (scale multiplies, rotation  | square of 32768 twips (-16384..16384,   |
// |                            | adds, move adds)             | 1638.4 pixels) onto the shape; bitmaps: |
// |                            |                              | scale 1 is one bitmap pixel per pixel   |
// |                            |                              | (20 twips), moveTo sets the position of |
// |                            |                              | the bitmap's top-left corner            |
// | gradient ratio             | 0..1 (float)                 | UI8: ratio x 255 rounded                |
// | colour multiplier          | factors (float, 1 = keep)    | CXFORMWITHALPHA multiply terms in 8.8   |
// |                            |                              | fixed point (x 256 rounded); no add     |
// |                            |                              | terms                                   |
// | colours                    | 0..255 bytes, straight alpha | RGBA (DefineShape3); bitmaps from PNG   |
// |                            |                              | premultiplied ARGB                      |
// | depths                     | -                            | 1 above the highest depth in use, so    |
// |                            |                              | they restart when every item is removed;|
// |                            |                              | at most 65535                           |
// | character ids              | -                            | from 1 in each movie, at most 65535     |
//
// A movie writes each tag as soon as it is complete: a shape or clip is
// defined (its tag deflated into the movie at level 9) when it is added, a
// display item is placed when its frame is shown. The caller may destroy a
// shape, clip, gradient or bitmap as soon as it has been added; what the file
// needs stays in the movie. A clip is defined in the first movie it is added
// to, which takes its content: the clip keeps only its id there and can be
// placed again in that movie alone.
#pragma once

#include <cstdint>
#include <cstdio>

struct SWFMovieData;
struct SWFMovieClipData;
struct SWFShapeData;
struct SWFFillData;
struct SWFGradientData;
struct SWFBitmapData;
struct SWFDisplayItemData;
struct SWFSoundStreamData;

typedef SWFMovieData* SWFMovie;
typedef SWFMovieClipData* SWFMovieClip;
typedef SWFShapeData* SWFShape;
typedef SWFFillData* SWFFill;			// belongs to its shape
typedef SWFGradientData* SWFGradient;
typedef SWFBitmapData* SWFBitmap;
typedef SWFDisplayItemData* SWFDisplayItem;	// belongs to its movie or clip
typedef SWFSoundStreamData* SWFSoundStream;

// The SWF version the files declare.
const int kSWFVersion = 6;

// Fill types of SWFShape_addGradientFill and SWFShape_addBitmapFill.
enum {
	SWFFILL_LINEAR_GRADIENT = 0x10,
	SWFFILL_RADIAL_GRADIENT = 0x12,
	SWFFILL_TILED_BITMAP = 0x40,
	SWFFILL_CLIPPED_BITMAP = 0x41
};

// Why a sound stream could not be made.
enum {
	SWFSOUND_OK = 0,
	SWFSOUND_UNREADABLE = 1,	// the file does not open or read
	SWFSOUND_NOT_MP3 = 2,		// no MPEG layer III frames
	SWFSOUND_RATE = 3			// a sample rate other than 11025, 22050 or 44100 Hz
};

// Movies. Null when memory runs out.
SWFMovie newSWFMovie();
void destroySWFMovie(SWFMovie movie);	// with its display items
void SWFMovie_setRate(SWFMovie movie, float rate);
void SWFMovie_setDimension(SWFMovie movie, float width, float height);
void SWFMovie_setNumberOfFrames(SWFMovie movie, int frames);
void SWFMovie_setBackground(SWFMovie movie, int red, int green, int blue);
// Defines the shape or clip in the movie (once per movie) and adds a display
// item for it at the next depth, placed when the frame is shown. Null when the
// character ids or depths are used up, the shape refers to a bitmap that
// cannot be written, or the movie has been saved.
SWFDisplayItem SWFMovie_add(SWFMovie movie, SWFShape shape);
SWFDisplayItem SWFMovie_add(SWFMovie movie, SWFMovieClip clip);
// Takes the item off the display list; the handle is invalid afterwards.
void SWFMovie_remove(SWFMovie movie, SWFDisplayItem item);
// Places the items added since the last frame, writes the sound stream's block
// and shows the frame. Past 65535 frames nothing more is shown.
void SWFMovie_nextFrame(SWFMovie movie);
// Attaches the stream (not owned; it must outlive the movie's frames): its
// head is written now, one block of MP3 frames with every frame shown.
// Ignored after the first frame or with a second stream.
void SWFMovie_setSoundStream(SWFMovie movie, SWFSoundStream stream);
// Writes the file into out, which stays open (its last bytes may still be
// buffered): "CWS" at kSWFVersion for a level from 1 to 9 (the tags were
// deflated at level 9 as they were written), -1 for another level. Answers
// the bytes written, or -1 when they cannot be written.
int SWFMovie_output(SWFMovie movie, FILE* out, int level);
// The same into the file at path, replaced whole as every output is (see
// HostReplaceFileWith), for tools and tests; the program's own output goes
// through its replacement of the file instead.
int SWFMovie_save(SWFMovie movie, const char* path, int level);

// Movie clips (DefineSprite). Items added to a clip belong to it.
SWFMovieClip newSWFMovieClip();
void destroySWFMovieClip(SWFMovieClip clip);
void SWFMovieClip_setNumberOfFrames(SWFMovieClip clip, int frames);
SWFDisplayItem SWFMovieClip_add(SWFMovieClip clip, SWFShape shape);	// copies the shape
void SWFMovieClip_labelFrame(SWFMovieClip clip, const char* label);
void SWFMovieClip_nextFrame(SWFMovieClip clip);
// True once the clip is defined in the movie: adding it there again places
// it without writing its definition. A clip defined in another movie cannot be
// added to this one (SWFMovie_add answers null).
bool SWFMovieClip_isDefinedIn(SWFMovieClip clip, SWFMovie movie);

// Shapes (DefineShape3).
SWFShape newSWFShape();
void destroySWFShape(SWFShape shape);	// with its fills
SWFFill SWFShape_addSolidFill(SWFShape shape, int red, int green, int blue, int alpha);
// Copies the gradient's entries; the gradient may be destroyed afterwards.
SWFFill SWFShape_addGradientFill(SWFShape shape, SWFGradient gradient, int type);
// Keeps a reference to the bitmap's pixels; the bitmap handle may be destroyed
// afterwards. Null for a null bitmap.
SWFFill SWFShape_addBitmapFill(SWFShape shape, SWFBitmap bitmap, int type);
// The fill on the right of the edges drawn next, seen along their direction on
// the screen (y down); null: no fill. A fill of another shape is ignored.
void SWFShape_setRightFill(SWFShape shape, SWFFill fill);
// A line width in pixels; 0 takes the line off.
void SWFShape_setLine(SWFShape shape, unsigned short width, int red, int green, int blue,
	int alpha);
void SWFShape_movePenTo(SWFShape shape, float x, float y);
void SWFShape_drawLineTo(SWFShape shape, float x, float y);
void SWFShape_drawCurveTo(SWFShape shape, float controlX, float controlY, float anchorX,
	float anchorY);
void SWFShape_end(SWFShape shape);	// no drawing after it

// Fill matrices.
void SWFFill_scaleXY(SWFFill fill, float x, float y);
void SWFFill_rotate(SWFFill fill, float degrees);
void SWFFill_move(SWFFill fill, float x, float y);
void SWFFill_moveTo(SWFFill fill, float x, float y);

// Gradients of up to 8 entries; entries past the eighth are ignored.
SWFGradient newSWFGradient();
void destroySWFGradient(SWFGradient gradient);
void SWFGradient_addEntry(SWFGradient gradient, float ratio, int red, int green, int blue,
	int alpha);

// Bitmaps. A baseline JPEG is kept as it is (DefineBitsJPEG2); a progressive,
// CMYK or otherwise unusual one is decoded and written again as baseline. A
// PNG becomes premultiplied ARGB (DefineBitsLossless2). Null when the file
// does not open or decode.
SWFBitmap newSWFJpegBitmap_fromPath(const char* path);
SWFBitmap newSWFDBLBitmapData_fromPngFile(const char* path);
void destroySWFBitmap(SWFBitmap bitmap);

// Display items: the transform is scale, then rotation, then position.
void SWFDisplayItem_scaleTo(SWFDisplayItem item, float x, float y);
void SWFDisplayItem_rotateTo(SWFDisplayItem item, float degrees);
void SWFDisplayItem_moveTo(SWFDisplayItem item, float x, float y);
void SWFDisplayItem_setColorMult(SWFDisplayItem item, float red, float green, float blue,
	float alpha);

// MP3 sound streams. why, when given, gets one of SWFSOUND_*.
SWFSoundStream newSWFSoundStreamFromPath(const char* path, int* why = nullptr);
void destroySWFSoundStream(SWFSoundStream stream);
