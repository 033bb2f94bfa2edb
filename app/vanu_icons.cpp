#include "app/vanu_icons.h"

// A rounded tile with one bold curve through three points.
const char* const kProgramIconSvg =
	"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
	"\t<rect x=\"3\" y=\"3\" width=\"42\" height=\"42\" rx=\"8\" fill=\"#336666\"/>\n"
	"\t<path d=\"M10 34 C16 8 30 40 38 14\" fill=\"none\" stroke=\"#f0f0f0\""
	" stroke-width=\"4\" stroke-linecap=\"round\"/>\n"
	"\t<circle cx=\"10\" cy=\"34\" r=\"3\" fill=\"#ff0000\"/>\n"
	"\t<circle cx=\"24\" cy=\"24\" r=\"3\" fill=\"#ff0000\"/>\n"
	"\t<circle cx=\"38\" cy=\"14\" r=\"3\" fill=\"#ff0000\"/>\n"
	"</svg>\n";

// A page with a folded corner and the same curve.
const char* const kDocumentIconSvg =
	"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
	"\t<path d=\"M9 3 H31 L41 13 V45 H9 Z\" fill=\"#ffffff\" stroke=\"#606060\""
	" stroke-width=\"2\"/>\n"
	"\t<path d=\"M31 3 V13 H41\" fill=\"#d8d8d8\" stroke=\"#606060\" stroke-width=\"2\"/>\n"
	"\t<path d=\"M14 38 C18 18 28 42 36 22\" fill=\"none\" stroke=\"#336666\""
	" stroke-width=\"3\" stroke-linecap=\"round\"/>\n"
	"</svg>\n";
