/* Writes the JPEG fixtures of tests/data/images/ with the system libjpeg; run by
 * tools/gen_image_fixtures.py. Quality 100 keeps the flat 8 x 8 blocks within a
 * step or two of the values below, so the tests can state them by hand. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <jpeglib.h>

/* Writes a width x height image of the given components and colour space;
 * pixel (x, y) takes sample values from fill(x, y, out). */
static int
write_jpeg(const char* folder, const char* name, int width, int height, int components,
	J_COLOR_SPACE space, int progressive, void (*fill)(int, int, JSAMPLE*))
{
	char path[1024];
	snprintf(path, sizeof path, "%s/%s", folder, name);
	FILE* file = fopen(path, "wb");
	if (file == NULL)
		return 1;
	struct jpeg_compress_struct cinfo;
	struct jpeg_error_mgr err;
	cinfo.err = jpeg_std_error(&err);
	jpeg_create_compress(&cinfo);
	jpeg_stdio_dest(&cinfo, file);
	cinfo.image_width = width;
	cinfo.image_height = height;
	cinfo.input_components = components;
	cinfo.in_color_space = space;
	jpeg_set_defaults(&cinfo);
	jpeg_set_quality(&cinfo, 100, TRUE);
	if (progressive)
		jpeg_simple_progression(&cinfo);
	jpeg_start_compress(&cinfo, TRUE);
	JSAMPLE* row = malloc((size_t)width * components);
	while (cinfo.next_scanline < cinfo.image_height) {
		for (int x = 0; x < width; x++)
			fill(x, (int)cinfo.next_scanline, row + x * components);
		JSAMPROW rows[1] = { row };
		jpeg_write_scanlines(&cinfo, rows, 1);
	}
	jpeg_finish_compress(&cinfo);
	jpeg_destroy_compress(&cinfo);
	free(row);
	return fclose(file) != 0;
}

/* 16 x 16 grey: left half 40, right half 200. */
static void
fill_grey(int x, int y, JSAMPLE* out)
{
	(void)y;
	out[0] = x < 8 ? 40 : 200;
}

/* 16 x 8 colour: left block (200, 100, 50), right block (20, 220, 120). */
static void
fill_rgb(int x, int y, JSAMPLE* out)
{
	(void)y;
	static const JSAMPLE left[3] = { 200, 100, 50 }, right[3] = { 20, 220, 120 };
	memcpy(out, x < 8 ? left : right, 3);
}

/* 16 x 8 CMYK: left block (200, 100, 50, 255), right block (255, 255, 255, 255),
 * whose converted colour exceeds 255 in red and must be clamped. */
static void
fill_cmyk(int x, int y, JSAMPLE* out)
{
	(void)y;
	static const JSAMPLE left[4] = { 200, 100, 50, 255 }, right[4] = { 255, 255, 255, 255 };
	memcpy(out, x < 8 ? left : right, 4);
}

int
main(int argc, char** argv)
{
	const char* folder = argc > 1 ? argv[1] : ".";
	int failed = 0;
	failed |= write_jpeg(folder, "jpeg_grey.jpg", 16, 16, 1, JCS_GRAYSCALE, 0, fill_grey);
	failed |= write_jpeg(folder, "jpeg_rgb.jpg", 16, 8, 3, JCS_RGB, 0, fill_rgb);
	failed |= write_jpeg(folder, "jpeg_rgb_progressive.jpg", 16, 8, 3, JCS_RGB, 1, fill_rgb);
	failed |= write_jpeg(folder, "jpeg_cmyk.jpg", 16, 8, 4, JCS_CMYK, 0, fill_cmyk);
	return failed;
}
