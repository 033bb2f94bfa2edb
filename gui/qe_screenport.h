// gui/qe_screenport.h: QE_ScreenPort, a drawing port on a window's client
// area whose clip region leaves out the layers lying above a given layer.
// Layers copy their buffers to the screen through a port; views that draw
// straight to the screen use its clip too. Made by QE_Wnd::GetScreenPort.
#pragma once

#include "core/qe_rect.h"
#include "gui/qe_region.h"

class HostWindow;
class QE_Layer;
class QE_ScreenBuffer;
class QE_Wnd;

class QE_ScreenPort {
public:
	// Without a layer: the first clip is the whole client area.
	explicit QE_ScreenPort(QE_Wnd* window);
	virtual ~QE_ScreenPort();
	QE_ScreenPort(const QE_ScreenPort&) = delete;
	QE_ScreenPort& operator=(const QE_ScreenPort&) = delete;

	// Binds the port to the system window and sets the first clip.
	void Init(HostWindow* handle);
	// Later clips leave out the layers above this one; not owned.
	void SetLayer(QE_Layer* layer) { fLayer = layer; }
	QE_Layer* Layer() const { return fLayer; }

	void ResetClip();	// the layer's frame, else the window's client bounds
	// Window coordinates, edges inclusive; then the layers above go.
	void ClipToRect(int left, int top, int right, int bottom);
	void ExcludeUpperLayers();
	void ExcludeRect(int left, int top, int right, int bottom);
	const QE_Region& Clip() const { return fClip; }

	// The window the port draws on, for views that paint the screen directly.
	HostWindow* DC() const { return fHandle; }
	// Copies the buffer (its width and height from its top-left) to (x, y);
	// the clip limits what changes.
	void BlitBuffer(const QE_ScreenBuffer& buffer, int x, int y);

private:
	QE_Wnd* fWindow;				// not owned
	HostWindow* fHandle = nullptr;	// not owned
	QE_Layer* fLayer = nullptr;		// not owned
	QE_Region fClip;
};
