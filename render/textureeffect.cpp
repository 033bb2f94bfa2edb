#include "render/textureeffect.h"

#include <cstring>
#include <memory>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blit.h"
#include "core/qe_composite.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/vanudoc.h"
#include "render/shapeeffectdialog.h"
#include "render/texturecache.h"

// Paths keep their "/" separators. A relative path names a file in the
// document's folder: a document reader leaves it as written when it reads
// from memory, and a file reader puts the folder in front, which a relative
// document path keeps relative; such a path already starts with the folder.
static QE_Path
TexturePath(const QE_Path& path, const VanuDoc& document)
{
	bool relative = path.CharAt(0) != '/' && path.CharAt(1) != ':';
	QE_Path folder = QE_Path(document.Path()).Folder();
	if (!relative || folder.IsEmpty())
		return path;
	bool inFolder = path.Length() > folder.Length() && path.CharAt(folder.Length()) == '/'
		&& std::strncmp(path.CStr(), folder.CStr(), size_t(folder.Length())) == 0;
	if (inFolder)
		return path;
	folder.AddComponent(path);
	return folder;
}

// The image stretched with filtering over bounds in work, and that part of
// work laid over dst. Bounds wider than an int can count leave dst as it is.
static void
DrawStretched(const QE_BitmapInfo& image, const QE_BitmapInfo* dst, const QE_Rect& bounds,
	const QE_BitmapInfo* work)
{
	QE_Rect area = bounds;
	area.Normalize();
	int64_t width = int64_t(area.right) - area.left + 1;
	int64_t height = int64_t(area.bottom) - area.top + 1;
	if (width > INT32_MAX || height > INT32_MAX)
		return;
	QE_BitmapInfo scratch = *work;
	scratch.fWidth = dst->fWidth;
	scratch.fHeight = dst->fHeight;
	if (BlitBitmapScaled(&image, &scratch, area.left, area.top, int(width), int(height), true)
			!= QE_OK)
		return;
	QE_BitmapInfo stretched;
	if (GetSubBitmap(&scratch, &area, &stretched) != QE_OK)
		return;
	CompositeBitmap(&stretched, dst, area.left, area.top, false);
}

int
TextureEffect::EffectType() const
{
	return SHAPE_EFFECT_TEXTURE;
}

bool
TextureEffect::Read(QE_Stream& stream)
{
	return stream.ReadPath(fImagePath) && stream.ReadInt(fFillMode);
}

void
TextureEffect::Write(QE_Stream& stream)
{
	stream.WritePath(fImagePath.CStr());	// relative to the document's folder when inside it
	stream.WriteSpace();
	stream.WriteInt(fFillMode);
	stream.WriteSpace();
}

// dst's alpha stays, so the image shows only where the shape is. A file that is
// missing, no regular file or does not decode is reported and leaves dst as
// it is. Lengths are not used, so scale is not either.
void
TextureEffect::Render(const QE_BitmapInfo* dst, const QE_Rect* bounds,
	const QE_BitmapInfo* work, VanuDoc* document, float)
{
	if (fImagePath.IsEmpty() || dst == nullptr || bounds == nullptr || work == nullptr
			|| document == nullptr || dst->fData == nullptr || work->fData == nullptr
			|| dst->fDepth != 32 || work->fDepth != 32 || work->fWidth < dst->fWidth
			|| work->fHeight < dst->fHeight)
		return;
	QE_Path path = TexturePath(fImagePath, *document);
	std::shared_ptr<const QE_PixelBuffer> image = TextureCache::Shared().Load(path);
	if (image == nullptr) {
		ReportUnusableFile(FILE_TEXTURE, path.CStr());
		return;
	}
	if (fFillMode == TEXTURE_TILE)
		TileCompositeBitmap(image->Bitmap(), dst, 0, 0);
	else
		DrawStretched(*image->Bitmap(), dst, *bounds, work);
}

void
TextureEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new TextureEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
