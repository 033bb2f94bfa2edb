// gui/widgets/qe_widgetmetrics.h: the sizes every widget derives from the ascent
// of the toolkit's current regular font, so that all controls scale together
// when the large fonts are chosen. Each is worked out again at every call.
#pragma once

int WidgetLineHeight();		// text labels, check boxes, small buttons
int ButtonHeight();			// a labelled QE_Button
int ScrollBarWidth();		// the thickness of scroll bars
int BoxCornerRadius();		// group boxes, tab views, lists, scroll views
int ButtonCornerRadius();	// a labelled QE_Button
int WidgetCornerRadius();	// picture and small buttons, fields, menus, bars
