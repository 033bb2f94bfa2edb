#include "core/qe_kernel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_round.h"
#include "core/qe_status.h"

static const float kTwoPi = 6.2831855f;
static const float kPi = 3.1415927f;
static const float kRightAngle = 1.5707964f;
static const float kRightAngleLimit = 1.5707973f;
static const float kTwoOverPi = 0.63661975f;
static const float kDegreesToRadians = 0.017453292f;

static int
ClampRadius(int radius)
{
	return radius < 1 ? 1 : (radius > QE_KERNEL_MAX_RADIUS ? QE_KERNEL_MAX_RADIUS : radius);
}

static float
Clamp01(float value)
{
	return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// The smooth fall-off from radius + 1 at d = 0 to 1 at d = 1.
static int
FalloffWeight(int radius, float d)
{
	return RoundToInt(float(radius + 1) - float(radius) * (3.0f * d * d - 2.0f * d * d * d));
}

static int64_t
SumWeights(const QE_Kernel& kernel)
{
	int64_t sum = 0;
	int cells = 2 * kernel.fRadius + 1;
	for (int i = 0; i < cells; i++)
		for (int j = 0; j < cells; j++)
			sum += kernel.fWeights[i][j];
	return sum;
}

void
BuildBlurKernel(QE_Kernel* kernel, int* size)
{
	int r = ClampRadius(*size / 2);
	*size = r;
	kernel->fRadius = r;
	for (int i = 0; i <= 2 * r; i++) {
		for (int j = 0; j <= 2 * r; j++) {
			float dx = float(j - r);
			float dy = float(i - r);
			float d = Clamp01(std::sqrt(dx * dx + dy * dy) / float(r));
			kernel->fWeights[i][j] = FalloffWeight(r, d);
		}
	}
	kernel->fSum = int32_t(SumWeights(*kernel));
}

// How much a cell off the centre is stretched, from 1 along the blur's direction
// theta (radians, 0..pi) to the radius across it. Past a right angle only a right
// angle is taken off, so the cells just beyond it count as nearly along it.
static float
MotionStretch(int r, int dx, int dy, float theta)
{
	float phi = std::atan2(-float(dy), float(dx));
	if (phi < 0.0f)
		phi += kTwoPi;
	if (phi >= kPi)
		phi -= kPi;
	float delta = std::fabs(phi - theta);
	if (delta > kRightAngleLimit)
		delta -= kRightAngle;
	float rho = Clamp01(delta * kTwoOverPi);
	return 1.0f + float(r - 1) * rho;
}

int
BuildMotionBlurKernel(QE_Kernel* kernel, int* radius, int angle)
{
	int r = ClampRadius(*radius);
	*radius = r;
	kernel->fRadius = r;
	angle = angle >= 0 ? angle % 360 : 359 - int((359 - int64_t(angle)) % 360);
	float theta = float(angle < 180 ? angle : angle - 180) * kDegreesToRadians;
	for (int i = 0; i <= 2 * r; i++) {
		for (int j = 0; j <= 2 * r; j++) {
			int dx = j - r;
			int dy = i - r;
			float stretch = dx == 0 && dy == 0 ? 1.0f : MotionStretch(r, dx, dy, theta);
			float d = std::sqrt(float(dx * dx + dy * dy)) * stretch / float(r);
			kernel->fWeights[i][j] = d > 1.0f ? 0 : FalloffWeight(r, d);
		}
	}
	int64_t sum = SumWeights(*kernel);
	kernel->fSum = sum > 0 ? int32_t(sum) : 1;
	return kernel->fSum;
}

namespace {

// Sums of weight x channel over the window cells that lie inside the source.
struct WindowSums {
	int64_t channel[4] = {};	// A, R, G, B
	int64_t weight = 0;
};

// A cell of the kernel that weighs anything: most of a motion kernel's
// cells weigh 0 and add nothing to a sum, so only these are visited.
struct KernelCell {
	int dx;
	int dy;
	int64_t weight;
	ptrdiff_t offset;	// bytes from the centre pixel in the source
};

}	// namespace

// channels 4 sums A, R, G and B, 1 the alpha alone.
static void
SumWindow(const QE_BitmapInfo& src, const std::vector<KernelCell>& cells, int x, int y,
	bool interior, int channels, WindowSums* sums)
{
	const uint8_t* centre = RowAddress(src, y) + ptrdiff_t(x) * 4;
	for (const KernelCell& cell : cells) {
		if (!interior) {
			int cx = x + cell.dx;
			int cy = y + cell.dy;
			if (cx < 0 || cy < 0 || cx >= src.fWidth || cy >= src.fHeight)
				continue;
		}
		int64_t w = cell.weight;
		uint32_t word = LoadPixel32(centre + cell.offset);
		sums->channel[0] += w * int64_t(word >> 24);
		if (channels == 4) {
			sums->channel[1] += w * int64_t((word >> 16) & 0xFF);
			sums->channel[2] += w * int64_t((word >> 8) & 0xFF);
			sums->channel[3] += w * int64_t(word & 0xFF);
		}
		sums->weight += w;
	}
}

static uint32_t
ClampChannel(int64_t value)
{
	return value < 0 ? 0u : (value > 255 ? 255u : uint32_t(value));
}

int
ConvolveBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	const QE_Kernel* kernel, bool color, bool alpha)
{
	if (source->fData == nullptr || destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (source->fBytesPerPixel != 4 || destination->fBytesPerPixel != 4
			|| destination->fWidth < source->fWidth || destination->fHeight < source->fHeight
			|| kernel->fRadius < 1 || kernel->fRadius > QE_KERNEL_MAX_RADIUS)
		return QE_BAD_ARGUMENT;
	if (!color && !alpha)
		return QE_OK;
	QE_BitmapInfo src = *source;
	QE_BitmapInfo dst = *destination;
	FixRowBytes(&src);
	FixRowBytes(&dst);
	// At the borders the divisor loses the weights of the cells left out.
	int64_t total = SumWeights(*kernel);
	uint32_t keptMask = (color ? 0u : 0x00FFFFFFu) | (alpha ? 0u : 0xFF000000u);
	int r = kernel->fRadius;
	std::vector<KernelCell> cells;
	for (int i = 0; i <= 2 * r; i++) {
		for (int j = 0; j <= 2 * r; j++) {
			if (kernel->fWeights[i][j] != 0)
				cells.push_back(KernelCell{j - r, i - r, kernel->fWeights[i][j],
					ptrdiff_t(i - r) * src.fRowBytes + ptrdiff_t(j - r) * 4});
		}
	}
	int channels = color ? 4 : 1;	// colours not convolved are copied
	for (int y = 0; y < src.fHeight; y++) {
		const uint8_t* from = RowAddress(src, y);
		uint8_t* to = RowAddress(dst, y);
		bool rowInside = y - r >= 0 && y + r < src.fHeight;
		for (int x = 0; x < src.fWidth; x++, from += 4, to += 4) {
			WindowSums sums;
			SumWindow(src, cells, x, y, rowInside && x - r >= 0 && x + r < src.fWidth, channels,
				&sums);
			int64_t divisor = kernel->fSum - (total - sums.weight);
			if (divisor < 1)
				divisor = 1;
			uint32_t mixed = ClampChannel(sums.channel[0] / divisor) << 24
				| ClampChannel(sums.channel[1] / divisor) << 16
				| ClampChannel(sums.channel[2] / divisor) << 8
				| ClampChannel(sums.channel[3] / divisor);
			StorePixel32(to, (mixed & ~keptMask) | (LoadPixel32(from) & keptMask));
		}
	}
	return QE_OK;
}
