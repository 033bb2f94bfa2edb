// render/imagelayerswf.h: ImageLayerSWF, the SWF output of an image layer: the
// picture as a clipped bitmap fill (JPEG and PNG pictures; other pictures
// give the rectangle alone) on a rectangle of its pixel size in a one-frame
// clip, built once and placed in every frame under the layer's transform.
#pragma once

class ImageLayer;
class VanuDoc;
class XGraphics;

class ImageLayerSWF {
public:
	// None of them is owned; doc may be null. The target's current matrix
	// maps layer coordinates to movie pixels.
	ImageLayerSWF(ImageLayer& layer, VanuDoc* doc, XGraphics* target);

	// Writes the layer into the target's movie and lists the display item.
	void WriteSWF();

private:
	bool BuildClip();
	void PlaceClip();

	ImageLayer& fLayer;
	VanuDoc* fDoc;			// not owned; may be null
	XGraphics* fTarget;		// not owned
};
