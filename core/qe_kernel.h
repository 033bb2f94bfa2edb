// core/qe_kernel.h: square convolution kernels (a circular blur and a
// directional motion blur) and the convolution of 32-bit bitmaps with them.
#pragma once

#include <cstdint>

struct QE_BitmapInfo;

enum {
	QE_KERNEL_MAX_RADIUS = 30,
	QE_KERNEL_ROW = 64	// entries per row of the weight grid
};

// Cell fWeights[i][j], for i and j in 0..2 * fRadius, weighs the pixel at row
// offset i - fRadius and column offset j - fRadius; the rest of the grid is unused.
struct QE_Kernel {
	int32_t fRadius = 1;		// 1..QE_KERNEL_MAX_RADIUS
	int32_t fSum = 1;			// the divisor, at least 1
	int32_t fWeights[QE_KERNEL_ROW][QE_KERNEL_ROW] = {};
};

// A smooth circular kernel of radius size / 2, held to 1..30; *size becomes the
// radius used. The centre weighs radius + 1, cells at the radius or beyond 1.
void BuildBlurKernel(QE_Kernel* kernel, int* size);
// A kernel stretched along the direction angle (degrees, any value; 0 points
// along +x, 90 up the bitmap). *radius is held to 1..30 and written back. Answers
// the weight sum, which is at least 1.
int BuildMotionBlurKernel(QE_Kernel* kernel, int* radius, int angle);
// Each destination pixel becomes the kernel's weighted mean of the source pixels
// around the same position; the cells falling outside the source are left out
// of the sum and of the divisor. color convolves R, G and B, alpha the alpha;
// a channel not convolved is copied. The destination must be at least as large
// as the source (QE_BAD_ARGUMENT otherwise, as for other than 32-bit bitmaps or a
// kernel radius outside 1..30); QE_NO_PIXELS when either has none. The two must
// not share pixels: the source is read around pixels already written.
int ConvolveBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	const QE_Kernel* kernel, bool color, bool alpha);
