// Movies, movie clips and display items.
#include <cmath>
#include <cstdio>
#include <map>
#include <new>

#include "platform/host_file.h"
#include "platform/swf/swf_internal.h"
#include "platform/swf/swf_sound.h"
#include "platform/swf/swf_tagstream.h"

using namespace swf;

// One character at one depth, in a movie or a clip. The setters only alter these fields and raise
// fChanged; a tag or a recorded placement comes out of them when the next frame is shown.
struct SWFDisplayItemData {
	int fDepth = 0;
	uint16_t fCharacter = 0;	// in a movie: the character id
	int fShape = -1;			// in a clip: the index of its shape copy
	Transform fTransform;
	bool fHasColorMult = false;
	float fColorMult[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	// Tells a first placement from a move, and whether a removal needs a tag.
	bool fPlaced = false;
	bool fChanged = false;		// changed after it was placed
};

namespace {

// Keyed by depth, so walking it goes from back to front. It owns the items: the handles given to
// callers point into it and end when their entry is erased.
typedef std::map<int, std::unique_ptr<SWFDisplayItemData>> DisplayList;

// The next depth: one above the highest in use, so that a frame whose items
// were all removed starts again at 1. 0 when the depths are used up.
int
NextDepth(const DisplayList& list)
{
	// Gaps lower down are not filled: with depths 1 and 3 in use the next is 4.
	int depth = list.empty() ? 1 : list.rbegin()->first + 1;
	return depth > kMaxId ? 0 : depth;
}

// With move false the body puts the item's character at its depth; with move true it leaves the
// character out and gives new settings to what is already there. A plain placement has flags 0x06,
// a move with a colour multiplier 0x0D. The fields have to follow in the order below, since the
// reader finds them by the flags alone.
std::vector<uint8_t>
PlaceBody(const SWFDisplayItemData& item, bool move)
{
	BitWriter out;
	bool character = !move;
	// Flags: clip actions, clip depth, name, ratio, colour transform, matrix,
	// character, move.
	uint32_t flags = (item.fHasColorMult ? 0x08u : 0u) | 0x04u | (character ? 0x02u : 0u)
		| (move ? 0x01u : 0u);
	out.UI8(flags);
	out.UI16(uint32_t(item.fDepth));
	if (character)
		out.UI16(item.fCharacter);
	WriteMatrix(out, item.fTransform, 1.0f);
	if (item.fHasColorMult)
		WriteColorMult(out, item.fColorMult);
	return out.Data();
}

std::vector<uint8_t>
RemoveBody(int depth)
{
	BitWriter out;
	out.UI16(uint32_t(depth));
	return out.Data();
}

// The tags that show the items of a display list added or changed since the
// last frame, in depth order.
void
PlaceItems(DisplayList& list, std::vector<uint8_t>& tags)
{
	for (auto& entry : list) {
		SWFDisplayItemData& item = *entry.second;
		if (!item.fPlaced) {
			WriteTag(tags, TAG_PLACE_OBJECT2, PlaceBody(item, false));
			// The placement carried every setting made so far, so both flags are settled here; a
			// later setter then leads to a move.
			item.fPlaced = true;
			item.fChanged = false;
		} else if (item.fChanged) {
			WriteTag(tags, TAG_PLACE_OBJECT2, PlaceBody(item, true));
			item.fChanged = false;
		}
	}
}

}	// namespace

// Definitions go into fTags as soon as they are made, while items wait in fItems for the next
// frame. That keeps each character's definition ahead of the frame that first shows it.
struct SWFMovieData {
	uint64_t fSerial = NextSerial();
	TagStream fTags;
	float fRate = 12.0f;
	float fWidth = 320.0f;
	float fHeight = 240.0f;
	int fDeclaredFrames = 1;
	int fFrames = 0;					// ShowFrame tags written
	bool fHasBackground = false;
	uint8_t fBackground[3] = {255, 255, 255};
	bool fStarted = false;				// the first tag has been written
	int fNextId = 1;
	// Lets a bitmap used by several fills or shapes be written once per movie.
	std::map<uint64_t, uint16_t> fBitmapIds;	// bitmap serial to character id
	DisplayList fItems;
	// Each new frame asks it for a block, so the stream must live as long as frames are being
	// made.
	SWFSoundStream fSound = nullptr;	// not owned

	void Start();
	void Write(int code, const std::vector<uint8_t>& body, bool longHeader = false);
	int NewId();
	bool DefineBitmaps(const SWFShapeData& shape, std::vector<uint16_t>& ids);
	int DefineShape(const SWFShapeData& shape);
	SWFDisplayItem AddItem(int character);
};

// A clip is recorded as data rather than tags, because character ids exist only inside a movie.
// Once it is defined in one, the recorded content is dropped and fMovie and fId are what later
// calls rely on.
struct SWFMovieClipData {
	struct Placement {
		// A copy, so that setters called for a later frame leave this one as it was.
		SWFDisplayItemData fItem;		// as it was when its frame was shown
		bool fMove = false;
	};
	struct Frame {
		std::string fLabel;
		bool fHasLabel = false;
		std::vector<Placement> fPlacements;
	};
	std::vector<std::unique_ptr<SWFShapeData>> fShapes;	// owned copies
	DisplayList fItems;
	std::vector<Frame> fFrames;			// frames shown
	Frame fCurrent;
	// True when an item or label was added since the last frame; SWFMovie_add then closes that
	// frame itself.
	bool fCurrentUsed = false;
	int fDeclaredFrames = 1;
	uint64_t fMovie = 0;				// serial of the movie it is defined in, 0 none
	uint16_t fId = 0;
};

void
SWFMovieData::Start()
{
	if (fStarted)
		return;
	// Has to be set before the Write below, which calls Start again and would otherwise recurse
	// without end.
	fStarted = true;
	if (fHasBackground) {
		std::vector<uint8_t> body(fBackground, fBackground + 3);
		Write(TAG_SET_BACKGROUND_COLOR, body);
	}
}

void
SWFMovieData::Write(int code, const std::vector<uint8_t>& body, bool longHeader)
{
	Start();
	std::vector<uint8_t> tag;
	WriteTag(tag, code, body, longHeader);
	fTags.Write(tag);
}

// Bitmaps, shapes and sprites draw on this one range, 1 to 65535; 0 reports that it is used up.
int
SWFMovieData::NewId()
{
	if (fNextId > kMaxId)
		return 0;
	return fNextId++;
}

// Appends one id for each bitmap fill, in fill order and with repeats, because the shape writer
// matches them by position. When ids run out it returns false, and the bitmaps already written
// stay defined and known.
bool
SWFMovieData::DefineBitmaps(const SWFShapeData& shape, std::vector<uint16_t>& ids)
{
	for (const std::shared_ptr<BitmapPixels>& bitmap : ShapeBitmaps(shape)) {
		auto known = fBitmapIds.find(bitmap->fSerial);
		if (known != fBitmapIds.end()) {
			ids.push_back(known->second);
			continue;
		}
		int id = NewId();
		if (id == 0)
			return false;
		BitWriter body;
		body.UI16(uint32_t(id));
		if (bitmap->fJpeg) {
			body.Bytes(bitmap->fData.data(), bitmap->fData.size());
			Write(TAG_DEFINE_BITS_JPEG2, body.Data(), true);
		} else {
			body.UI8(5);	// 32-bit premultiplied ARGB
			body.UI16(uint32_t(bitmap->fWidth));
			body.UI16(uint32_t(bitmap->fHeight));
			body.Bytes(bitmap->fData.data(), bitmap->fData.size());
			Write(TAG_DEFINE_BITS_LOSSLESS2, body.Data(), true);
		}
		fBitmapIds[bitmap->fSerial] = uint16_t(id);
		ids.push_back(uint16_t(id));
	}
	return true;
}

// Bitmaps go first, since the shape's fills name their ids: with fNextId at 5 and two new bitmaps,
// they become 5 and 6 and the shape 7. Each call writes a new character, even for a shape added
// before.
int
SWFMovieData::DefineShape(const SWFShapeData& shape)
{
	std::vector<uint16_t> bitmapIds;
	if (!DefineBitmaps(shape, bitmapIds))
		return 0;
	int id = NewId();
	if (id == 0)
		return 0;
	BitWriter body;
	WriteShapeBody(body, shape, uint16_t(id), bitmapIds);
	Write(TAG_DEFINE_SHAPE3, body.Data());
	return id;
}

SWFDisplayItem
SWFMovieData::AddItem(int character)
{
	int depth = NextDepth(fItems);
	// Character 0 is a failed definition handed straight on by the caller.
	if (depth == 0 || character == 0)
		return nullptr;
	std::unique_ptr<SWFDisplayItemData> item(new (std::nothrow) SWFDisplayItemData);
	if (item == nullptr)
		return nullptr;
	item->fDepth = depth;
	item->fCharacter = uint16_t(character);
	SWFDisplayItem handle = item.get();
	fItems[depth] = std::move(item);
	return handle;
}

SWFMovie
newSWFMovie()
{
	std::unique_ptr<SWFMovieData> movie(new (std::nothrow) SWFMovieData);
	// The unique_ptr frees the movie if its tag stream could not be set up.
	if (movie == nullptr || !movie->fTags.IsValid())
		return nullptr;
	return movie.release();
}

void
destroySWFMovie(SWFMovie movie)
{
	delete movie;
}

void
SWFMovie_setRate(SWFMovie movie, float rate)
{
	if (movie != nullptr && rate > 0.0f)
		movie->fRate = rate;
}

void
SWFMovie_setDimension(SWFMovie movie, float width, float height)
{
	// Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
	if (movie == nullptr || !(width > 0.0f) || !(height > 0.0f))
		return;
	movie->fWidth = width;
	movie->fHeight = height;
}

void
SWFMovie_setNumberOfFrames(SWFMovie movie, int frames)
{
	// This is a minimum: a movie with more frames shown keeps them all, one with fewer is padded
	// in MovieFile.
	if (movie != nullptr)
		movie->fDeclaredFrames = frames < 1 ? 1 : (frames > kMaxId ? kMaxId : frames);
}

void
SWFMovie_setBackground(SWFMovie movie, int red, int green, int blue)
{
	// The background is written once, as the first tag, so a colour set after that could not reach
	// the stream.
	if (movie == nullptr || movie->fStarted)
		return;
	movie->fHasBackground = true;
	int values[3] = {red, green, blue};
	for (int i = 0; i < 3; i++)
		movie->fBackground[i] = uint8_t(values[i] < 0 ? 0 : (values[i] > 255 ? 255 : values[i]));
}

SWFDisplayItem
SWFMovie_add(SWFMovie movie, SWFShape shape)
{
	// The depth is checked before the shape is defined, so that no definition is written for an
	// item that could not be placed.
	if (movie == nullptr || shape == nullptr || NextDepth(movie->fItems) == 0)
		return nullptr;
	return movie->AddItem(movie->DefineShape(*shape));
}

// A clip's frames refer to its shapes by index until it is defined; the
// character ids of the movie are put in then.
static std::vector<uint8_t>
SpriteBody(SWFMovieClipData& clip, uint16_t id, const std::vector<uint16_t>& shapeIds)
{
	BitWriter body;
	body.UI16(id);
	size_t shown = clip.fFrames.size();
	// The larger count wins: 3 frames shown with 5 declared gives 5, and two empty frames are
	// added below.
	int frames = int(shown) < clip.fDeclaredFrames ? clip.fDeclaredFrames : int(shown);
	body.UI16(uint32_t(frames > kMaxId ? kMaxId : frames));
	std::vector<uint8_t> tags;
	for (const SWFMovieClipData::Frame& frame : clip.fFrames) {
		if (frame.fHasLabel) {
			BitWriter label;
			label.String(frame.fLabel.c_str());
			WriteTag(tags, TAG_FRAME_LABEL, label.Data());
		}
		for (const SWFMovieClipData::Placement& placement : frame.fPlacements) {
			// Worked on as a copy, so the recorded placement keeps its shape index.
			SWFDisplayItemData item = placement.fItem;
			item.fCharacter = shapeIds[size_t(item.fShape)];
			WriteTag(tags, TAG_PLACE_OBJECT2, PlaceBody(item, placement.fMove));
		}
		WriteTag(tags, TAG_SHOW_FRAME, {});
	}
	for (int i = int(shown); i < frames && i < kMaxId; i++)
		WriteTag(tags, TAG_SHOW_FRAME, {});
	WriteTag(tags, TAG_END, {});
	body.Bytes(tags.data(), tags.size());
	return body.Data();
}

// The first call writes the clip's shapes and then the sprite that refers to them; further calls
// for the same movie only place the sprite again.
SWFDisplayItem
SWFMovie_add(SWFMovie movie, SWFMovieClip clip)
{
	if (movie == nullptr || clip == nullptr || NextDepth(movie->fItems) == 0)
		return nullptr;
	if (clip->fMovie == movie->fSerial)
		return movie->AddItem(clip->fId);
	if (clip->fMovie != 0)
		return nullptr;	// its content went into another movie
	if (clip->fCurrentUsed)
		SWFMovieClip_nextFrame(clip);
	std::vector<uint16_t> shapeIds;
	for (const std::unique_ptr<SWFShapeData>& shape : clip->fShapes) {
		int id = movie->DefineShape(*shape);
		if (id == 0)
			return nullptr;
		shapeIds.push_back(uint16_t(id));
	}
	int id = movie->NewId();
	if (id == 0)
		return nullptr;
	movie->Write(TAG_DEFINE_SPRITE, SpriteBody(*clip, uint16_t(id), shapeIds));
	// Marked only after the sprite is written, so running out of ids leaves the clip undefined
	// with its content in place. Clearing the lists ends the item handles that SWFMovieClip_add
	// gave out.
	clip->fMovie = movie->fSerial;
	clip->fId = uint16_t(id);
	clip->fShapes.clear();
	clip->fItems.clear();
	clip->fFrames.clear();
	return movie->AddItem(id);
}

void
SWFMovie_remove(SWFMovie movie, SWFDisplayItem item)
{
	if (movie == nullptr || item == nullptr)
		return;
	auto found = movie->fItems.find(item->fDepth);
	// Another movie or a clip may hold a different item at the same depth, so the pointer is
	// compared too. The handle itself must still be alive, as its depth is read first.
	if (found == movie->fItems.end() || found->second.get() != item)
		return;
	// An item never shown has no placement to undo. The removal goes out at once, ahead of the
	// next frame's placements, so a new item may take over the depth within the same frame.
	if (item->fPlaced)
		movie->Write(TAG_REMOVE_OBJECT2, RemoveBody(item->fDepth));
	movie->fItems.erase(found);
}

void
SWFMovie_nextFrame(SWFMovie movie)
{
	if (movie == nullptr || movie->fFrames >= kMaxId)
		return;
	// Needed here because the frame goes to fTags directly and not through Write, which would have
	// started the movie.
	movie->Start();
	std::vector<uint8_t> tags;
	PlaceItems(movie->fItems, tags);
	if (movie->fSound != nullptr) {
		std::vector<uint8_t> block;
		if (movie->fSound->BlockBody(movie->fRate, block))
			WriteTag(tags, TAG_SOUND_STREAM_BLOCK, block, true);
	}
	// ShowFrame closes the frame, so placements and sound have to come before it.
	WriteTag(tags, TAG_SHOW_FRAME, {});
	movie->fTags.Write(tags);
	movie->fFrames++;
}

void
SWFMovie_setSoundStream(SWFMovie movie, SWFSoundStream stream)
{
	// One stream per movie, and only before the first frame. The head is built with the frame rate
	// of this moment, so the rate is to be set first.
	if (movie == nullptr || stream == nullptr || movie->fSound != nullptr
			|| movie->fFrames > 0)
		return;
	movie->fSound = stream;
	movie->Write(TAG_SOUND_STREAM_HEAD2, stream->HeadBody(movie->fRate));
}

// FrameSize, FrameRate and FrameCount: the fields between the file's first
// eight bytes and the first tag.
static std::vector<uint8_t>
HeaderFields(const SWFMovieData& movie, int frames)
{
	BitWriter out;
	WriteRect(out, 0, Twips(movie.fWidth), 0, Twips(movie.fHeight));
	float rate = movie.fRate > 255.996f ? 255.996f : movie.fRate;
	// The rate is stored as 8.8 fixed point: 12 becomes 3072, and the cap of 255.996 becomes
	// 65535, the most that 16 bits hold.
	out.UI16(uint32_t(std::lround(double(rate) * 256.0)));
	out.UI16(uint32_t(frames));
	return out.Data();
}

// The whole file of the movie as it stands, or nothing when it cannot be
// made.
static std::vector<uint8_t>
MovieFile(SWFMovie movie, int level)
{
	// Puts the background into the stream even when nothing else was written.
	movie->Start();
	// Padding frames and the end tag go into a copy of the stream, so that
	// the movie could still go on; the count is what the file holds.
	std::vector<uint8_t> tail;
	int frames = movie->fFrames;
	while (frames < movie->fDeclaredFrames) {
		WriteTag(tail, TAG_SHOW_FRAME, {});
		frames++;
	}
	WriteTag(tail, TAG_END, {});
	return movie->fTags.File(kSWFVersion, HeaderFields(*movie, frames), tail, level);
}

int
SWFMovie_output(SWFMovie movie, FILE* out, int level)
{
	if (movie == nullptr || out == nullptr || level < 1 || level > 9)
		return -1;
	std::vector<uint8_t> file = MovieFile(movie, level);
	if (file.empty())
		return -1;
	// A short write gives -1, though part of the file may already be in out.
	bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
	return written ? int(file.size()) : -1;
}

int
SWFMovie_save(SWFMovie movie, const char* path, int level)
{
	if (movie == nullptr || path == nullptr || level < 1 || level > 9)
		return -1;
	std::vector<uint8_t> file = MovieFile(movie, level);
	if (file.empty() || !HostReplaceFileWith(path, file.data(), file.size()))
		return -1;
	return int(file.size());
}

SWFMovieClip
newSWFMovieClip()
{
	return new (std::nothrow) SWFMovieClipData;
}

void
destroySWFMovieClip(SWFMovieClip clip)
{
	delete clip;
}

void
SWFMovieClip_setNumberOfFrames(SWFMovieClip clip, int frames)
{
	if (clip != nullptr)
		clip->fDeclaredFrames = frames < 1 ? 1 : (frames > kMaxId ? kMaxId : frames);
}

SWFDisplayItem
SWFMovieClip_add(SWFMovieClip clip, SWFShape shape)
{
	if (clip == nullptr || shape == nullptr || clip->fMovie != 0
			|| clip->fShapes.size() >= size_t(kMaxId))
		return nullptr;
	int depth = NextDepth(clip->fItems);
	if (depth == 0)
		return nullptr;
	std::unique_ptr<SWFShapeData> copy = CopyShape(*shape);
	std::unique_ptr<SWFDisplayItemData> item(new (std::nothrow) SWFDisplayItemData);
	// Both allocations are checked before the clip is touched, so a failure leaves it unchanged.
	if (copy == nullptr || item == nullptr)
		return nullptr;
	copy->fEnded = true;
	item->fDepth = depth;
	// The index the copy is about to get from push_back.
	item->fShape = int(clip->fShapes.size());
	clip->fShapes.push_back(std::move(copy));
	SWFDisplayItem handle = item.get();
	clip->fItems[depth] = std::move(item);
	clip->fCurrentUsed = true;
	return handle;
}

void
SWFMovieClip_labelFrame(SWFMovieClip clip, const char* label)
{
	if (clip == nullptr || clip->fMovie != 0 || label == nullptr)
		return;
	// A second label for the same frame replaces the first.
	clip->fCurrent.fLabel = label;
	clip->fCurrent.fHasLabel = true;
	clip->fCurrentUsed = true;
}

void
SWFMovieClip_nextFrame(SWFMovieClip clip)
{
	if (clip == nullptr || clip->fMovie != 0 || clip->fFrames.size() >= size_t(kMaxId))
		return;
	for (auto& entry : clip->fItems) {
		SWFDisplayItemData& item = *entry.second;
		// Items shown before and not changed since need no placement; they stay on the screen as
		// they are.
		if (item.fPlaced && !item.fChanged)
			continue;
		SWFMovieClipData::Placement placement;
		placement.fItem = item;
		// Read before fPlaced is set below, so a first placement is not taken for a move.
		placement.fMove = item.fPlaced;
		clip->fCurrent.fPlacements.push_back(placement);
		item.fPlaced = true;
		item.fChanged = false;
	}
	clip->fFrames.push_back(std::move(clip->fCurrent));
	// The frame was moved from, which leaves its content unspecified; a fresh one makes sure no
	// old label or placement carries over.
	clip->fCurrent = SWFMovieClipData::Frame();
	clip->fCurrentUsed = false;
}

bool
SWFMovieClip_isDefinedIn(SWFMovieClip clip, SWFMovie movie)
{
	return clip != nullptr && movie != nullptr && clip->fMovie == movie->fSerial;
}

// The item setters replace the earlier value rather than add to it, and several calls between two
// frames come out as one placement.
void
SWFDisplayItem_scaleTo(SWFDisplayItem item, float x, float y)
{
	if (item == nullptr)
		return;
	item->fTransform.fScaleX = x;
	item->fTransform.fScaleY = y;
	item->fChanged = true;
}

void
SWFDisplayItem_rotateTo(SWFDisplayItem item, float degrees)
{
	if (item == nullptr)
		return;
	item->fTransform.fDegrees = degrees;
	item->fChanged = true;
}

void
SWFDisplayItem_moveTo(SWFDisplayItem item, float x, float y)
{
	if (item == nullptr)
		return;
	item->fTransform.fX = x;
	item->fTransform.fY = y;
	item->fChanged = true;
}

void
SWFDisplayItem_setColorMult(SWFDisplayItem item, float red, float green, float blue,
	float alpha)
{
	if (item == nullptr)
		return;
	// Stays on from here: going back to 1, 1, 1, 1 still sends the multiplier, which is what
	// restores the plain colours.
	item->fHasColorMult = true;
	item->fColorMult[0] = red;
	item->fColorMult[1] = green;
	item->fColorMult[2] = blue;
	item->fColorMult[3] = alpha;
	item->fChanged = true;
}
