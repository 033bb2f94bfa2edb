#include "gui/qe_alerticons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/qe_bitmapinfo.h"

namespace {

// Samples per pixel along each axis: the edges are anti-aliased by coverage.
const int kSamples = 4;

struct Color {
	float r;
	float g;
	float b;
};

// What a picture shows at a point: the colour of the top-most shape there,
// or false where the picture is transparent.
typedef bool (*ShapeFunction)(float x, float y, Color* color);

struct Picture {
	std::vector<uint32_t> pixels;
	QE_BitmapInfo info;
};

float
SegmentDistance(float x, float y, float ax, float ay, float bx, float by, float* along)
{
	float dx = bx - ax;
	float dy = by - ay;
	float lengthSquared = dx * dx + dy * dy;
	float t = lengthSquared > 0.0f ? ((x - ax) * dx + (y - ay) * dy) / lengthSquared : 0.0f;
	t = std::min(1.0f, std::max(0.0f, t));
	if (along != nullptr)
		*along = t;
	float px = ax + t * dx - x;
	float py = ay + t * dy - y;
	return std::sqrt(px * px + py * py);
}

// A stroke whose half width runs from startWidth at a to endWidth at b.
bool
InStroke(float x, float y, float ax, float ay, float bx, float by, float startWidth,
	float endWidth)
{
	float t = 0.0f;
	float distance = SegmentDistance(x, y, ax, ay, bx, by, &t);
	return distance <= startWidth + (endWidth - startWidth) * t;
}

bool
InCircle(float x, float y, float cx, float cy, float radius)
{
	float dx = x - cx;
	float dy = y - cy;
	return dx * dx + dy * dy <= radius * radius;
}

// How far inside the triangle (a, b, c) the point lies; negative outside.
// The corners are given clockwise on the screen.
float
TriangleDepth(float x, float y, const float* corners)
{
	float depth = 1e9f;
	for (int i = 0; i < 3; i++) {
		float ax = corners[2 * i];
		float ay = corners[2 * i + 1];
		float bx = corners[(2 * i + 2) % 6];
		float by = corners[(2 * i + 3) % 6];
		float ex = bx - ax;
		float ey = by - ay;
		float length = std::sqrt(ex * ex + ey * ey);
		// The inward normal of a clockwise edge on a y-down screen.
		float side = ((x - ax) * -ey + (y - ay) * ex) / length;
		depth = std::min(depth, side);
	}
	return depth;
}

const Color kInfoFill = {172.0f, 208.0f, 246.0f};
const Color kInfoEdge = {74.0f, 124.0f, 194.0f};
const Color kInfoLetter = {24.0f, 58.0f, 138.0f};

bool
InfoShape(float x, float y, Color* color)
{
	const float cx = 25.0f;
	const float cy = 25.0f;
	const float radius = 24.0f;
	if (!InCircle(x, y, cx, cy, radius))
		return false;
	bool letter = InCircle(x, y, 25.0f, 13.5f, 3.6f)
		|| InStroke(x, y, 25.0f, 21.0f, 25.0f, 36.5f, 3.1f, 3.1f)
		|| InStroke(x, y, 19.5f, 37.5f, 30.5f, 37.5f, 1.6f, 1.6f)
		|| InStroke(x, y, 20.5f, 21.0f, 25.0f, 21.0f, 1.6f, 1.6f);
	if (letter)
		*color = kInfoLetter;
	else if (!InCircle(x, y, cx, cy, radius - 1.6f))
		*color = kInfoEdge;
	else
		*color = kInfoFill;
	return true;
}

const Color kWarningFill = {214.0f, 42.0f, 36.0f};
const Color kWarningEdge = {138.0f, 20.0f, 18.0f};
const Color kWarningMark = {255.0f, 255.0f, 255.0f};

bool
WarningShape(float x, float y, Color* color)
{
	// The triangle's corners are rounded by drawing an inner triangle grown
	// by the rounding radius.
	static const float kCorners[6] = {28.0f, 7.5f, 50.0f, 45.5f, 6.0f, 45.5f};
	const float rounding = 3.0f;
	float depth = TriangleDepth(x, y, kCorners);
	float distance = depth;
	if (depth < 0.0f) {
		distance = -1e9f;
		for (int i = 0; i < 3; i++) {
			float d = SegmentDistance(x, y, kCorners[2 * i], kCorners[2 * i + 1],
				kCorners[(2 * i + 2) % 6], kCorners[(2 * i + 3) % 6], nullptr);
			distance = std::max(distance, -d);
		}
	}
	distance += rounding;	// now the depth inside the rounded triangle
	if (distance < 0.0f)
		return false;
	bool mark = InStroke(x, y, 28.0f, 19.0f, 28.0f, 33.0f, 3.4f, 2.0f)
		|| InCircle(x, y, 28.0f, 39.5f, 2.8f);
	if (mark)
		*color = kWarningMark;
	else if (distance < 1.6f)
		*color = kWarningEdge;
	else
		*color = kWarningFill;
	return true;
}

const Color kQuestionFill = {250.0f, 214.0f, 44.0f};
const Color kQuestionEdge = {168.0f, 128.0f, 10.0f};
const Color kQuestionMark = {18.0f, 18.0f, 18.0f};

bool
InQuestionMark(float x, float y)
{
	const float pi = 3.14159265f;
	const float cx = 26.0f;
	const float cy = 18.5f;
	const float radius = 6.5f;
	const float halfWidth = 2.0f;
	// The hook: a ring open between straight down (the stem) and a little
	// below the left, where its end is rounded.
	float dx = x - cx;
	float dy = y - cy;
	float ring = std::fabs(std::sqrt(dx * dx + dy * dy) - radius);
	float angle = std::atan2(dy, dx);	// y down: pi / 2 is straight down
	const float openFrom = pi / 2.0f;
	const float openTo = pi * 0.85f;
	if (ring <= halfWidth && !(angle > openFrom && angle < openTo))
		return true;
	float endX = cx + radius * std::cos(openTo);
	float endY = cy + radius * std::sin(openTo);
	if (InCircle(x, y, endX, endY, halfWidth))
		return true;
	return InStroke(x, y, cx, cy + radius, cx, cy + radius + 5.0f, halfWidth, halfWidth)
		|| InCircle(x, y, cx, 37.0f, 2.6f);
}

bool
QuestionShape(float x, float y, Color* color)
{
	const float cx = 26.0f;
	const float cy = 25.0f;
	const float halfWidth = 25.5f;
	const float halfHeight = 24.5f;
	float reach = std::fabs(x - cx) / halfWidth + std::fabs(y - cy) / halfHeight;
	if (reach > 1.0f)
		return false;
	if (InQuestionMark(x, y))
		*color = kQuestionMark;
	else if (reach > 1.0f - 1.8f / halfHeight)
		*color = kQuestionEdge;
	else
		*color = kQuestionFill;
	return true;
}

uint32_t
PixelOf(ShapeFunction shape, int px, int py)
{
	float red = 0.0f;
	float green = 0.0f;
	float blue = 0.0f;
	int covered = 0;
	for (int j = 0; j < kSamples; j++) {
		for (int i = 0; i < kSamples; i++) {
			Color color;
			float x = float(px) + (float(i) + 0.5f) / kSamples;
			float y = float(py) + (float(j) + 0.5f) / kSamples;
			if (!shape(x, y, &color))
				continue;
			red += color.r;
			green += color.g;
			blue += color.b;
			covered++;
		}
	}
	if (covered == 0)
		return 0;
	// Straight alpha: the colour is the average of the covered samples only.
	auto channel = [covered](float sum) {
		return uint32_t(std::lround(sum / float(covered)));
	};
	uint32_t alpha = uint32_t(std::lround(255.0f * float(covered) / (kSamples * kSamples)));
	return alpha << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

void
Render(Picture* picture, int width, int height, ShapeFunction shape)
{
	picture->pixels.assign(size_t(width) * size_t(height), 0);
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++)
			picture->pixels[size_t(y) * size_t(width) + size_t(x)] = PixelOf(shape, x, y);
	}
	QE_BitmapInfo& info = picture->info;
	info.fData = reinterpret_cast<uint8_t*>(picture->pixels.data());
	info.fWidth = width;
	info.fHeight = height;
	info.fDepth = 32;
	info.fBytesPerPixel = 4;
	info.fRowBytes = width * 4;
}

struct Pictures {
	Pictures()
	{
		Render(&info, 50, 50, InfoShape);
		Render(&warning, 56, 50, WarningShape);
		Render(&question, 52, 50, QuestionShape);
	}

	Picture info;
	Picture warning;
	Picture question;
};

}	// namespace

const QE_BitmapInfo*
AlertIcon(int kind)
{
	static const Pictures sPictures;	// drawn on first use, kept to the end
	switch (kind) {
		case ALERT_INFO:
			return &sPictures.info.info;
		case ALERT_WARNING:
			return &sPictures.warning.info;
		case ALERT_QUESTION:
			return &sPictures.question.info;
		default:
			return nullptr;
	}
}
