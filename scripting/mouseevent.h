// scripting/mouseevent.h: MouseEvent, the pointer record an editing view
// fills before each of a tool's mouse entry points and keeps for its life.
#pragma once

#include "core/qe_point.h"
#include "core/qe_vector2.h"

class VanuView;

class MouseEvent {
public:
	MouseEvent() = default;
	~MouseEvent();	// scripts' handles to it become invalid
	MouseEvent(const MouseEvent&) = delete;
	MouseEvent& operator=(const MouseEvent&) = delete;

	VanuView* view = nullptr;	// not owned: the view that owns the record
	QE_Point pt;				// pointer position in view pixels
	QE_Point startPt;			// pt at the button press
	QE_Vector2 vec;				// pt in document space
	QE_Vector2 startVec;		// vec at the button press
	bool shiftKey = false;		// modifier bit 1
	bool ctrlKey = false;		// modifier bit 2
	bool altKey = false;		// modifier bit 4
	float penPressure = 0.0f;	// 0 when the event has none
};
