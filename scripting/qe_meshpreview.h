// scripting/qe_meshpreview.h: QE_MeshPreview, a view that shows a private
// document with one vector layer whose mesh a scripted dialog builds, with
// shape creation from the selected segments and a zoom that fits the mesh.
#pragma once

#include "gui/qe_view.h"
#include "lib_vanu/vanudoc.h"
#include "render/xgraphics.h"

class M_Mesh;
class MeshLayer;

class QE_MeshPreview : public QE_View {
public:
	// The document's frame is width x height pixels, like the view.
	QE_MeshPreview(int width, int height, int followFlags);
	~QE_MeshPreview() override;	// the graphics, then the document with its layer

	M_Mesh* Mesh();
	// A shape over the selected segments of the mesh; false when too few are
	// selected (one, or three that close a region with fill) and nothing was added.
	bool CreateShape(bool fill);
	// Pans and zooms the drawing target to the mesh's points, or to the
	// document frame with fewer than two; nothing before the first drawing.
	void AutoZoom();

	void Refresh() override;	// draws, then puts the view on the screen
	void Draw() override;
	void DrawPreview();

	VanuDoc* Document() { return &fDoc; }
	XGraphics* Target() { return &fGraphics; }

private:
	VanuDoc fDoc;
	MeshLayer* fLayer;		// owned by fDoc
	XGraphics fGraphics;	// over the view's part of the layer buffer
};
