// render/meshlayerswf.h: MeshLayerSWF, the SWF output of a vector layer: its
// shapes as SWF shapes of solid or gradient fill, fixed-width outlines and
// variable-width outlines as filled bands, drawn with lines and quadratic
// curves in the movie's pixels. A flat layer is written once into a one-frame
// clip that every frame places again under the layer's current transform; a
// layer that is not flat writes its shapes anew in every frame.
#pragma once

#include <cstdint>

#include "core/qe_color.h"
#include "core/qe_matrix.h"
#include "core/qe_vector2.h"
#include "platform/swf/swf.h"

class M_Shape;
class MeshLayer;
class ShapeEffect;
class VanuDoc;
class XGraphics;
struct RenderSettings;

class MeshLayerSWF {
public:
	// None of them is owned; doc and settings may be null. The target's
	// current matrix maps layer coordinates to movie pixels.
	MeshLayerSWF(MeshLayer& layer, VanuDoc* doc, XGraphics* target, RenderSettings* settings);

	// Writes the layer into the target's movie and lists the display items it
	// adds in the target.
	void WriteSWF();
	// One cubic segment (layer coordinates) into the shape, in pixels less the
	// offset; parts behind the eye are left out.
	void WriteSWFLines(SWFShape shape, const QE_Vector2 points[4], const QE_Vector2& offset);
	// One cubic in pixels, the pen standing at its first point, as a quadratic
	// curve or a line.
	void WriteSWFCurve(SWFShape shape, const QE_Vector2 points[4]);

private:
	struct Edge {
		QE_Vector2 fPoints[4];
		uint8_t fFlags = 0;		// bits: 1 dangling, 2 off; both: degenerate
		float fWidths[2] = {0.0f, 0.0f};
	};
	struct Look {
		rgb_color fFill{0, 0, 0, 0};
		float fLineWidth = 0.0f;	// document heights; 0 without outline
		rgb_color fLine{0, 0, 0, 0};
		int fPenWidth = 1;			// pixels
		ShapeEffect* fGradient = nullptr;
	};

	void WriteShape(M_Shape& shape);
	int GatherEdges(M_Shape& shape, const Look& look, Edge* edges, bool* special,
		bool* variable);
	void ChainEdges(Edge* edges, int count);
	void OrientRuns(Edge* edges, int count);
	void DrawEdges(SWFShape shape, const Edge* edges, int count, uint8_t skip);
	void WriteBands(const Edge* edges, int count, const Look& look);
	void AddFill(SWFShape shape, M_Shape& source, const Look& look);
	void FinishShape(SWFShape shape);
	void PlaceClip(SWFMovieClip clip, const QE_Matrix& built);
	QE_Vector2 PixelOf(const QE_Vector2& point) const;

	MeshLayer& fLayer;
	VanuDoc* fDoc;				// not owned; may be null
	XGraphics* fTarget;			// not owned
	RenderSettings* fSettings;	// not owned; may be null
	SWFMovie fMovie = nullptr;	// not owned
	SWFMovieClip fClip = nullptr;	// the clip being built; owned by the layer's cache
	QE_Vector2 fOffset;			// O: pixels of the layer origin while a clip is built
	bool fPenPlaced = false;
	bool fMirrored = false;
	int fFrame = 0;
	float fScale = 1.0f;		// k: pixels per document height of a width
	float fDocHeight = 1.0f;	// D
	uint8_t fOpacity = 255;
};
