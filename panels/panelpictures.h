// panels/panelpictures.h: the built-in pictures of the Layers and Actions
// windows, 32 bits with straight alpha (0xAARRGGBB), alive for the whole run.
// panels/panelpictures.cpp is written by tools/gen-panel-pictures.
#pragma once

struct QE_BitmapInfo;

enum {
	// The window buttons, 25 x 18 each.
	PANEL_NEW_LAYER = 0,
	PANEL_DUPLICATE_LAYER,
	PANEL_DELETE_LAYER,
	PANEL_LAYER_SETTINGS,
	PANEL_NEW_ACTION,
	PANEL_INSERT_REFERENCE,
	PANEL_INSERT_COPY,
	PANEL_DELETE_ACTION,
	// The layer list: the eye 16 x 16, the triangles 10 x 16.
	PANEL_EYE,
	PANEL_TRIANGLE_EXPANDED,
	PANEL_TRIANGLE_COLLAPSED,
	// The type icons, 16 x 16, in the order of the layer types 1 to 8.
	PANEL_ICON_VECTOR,
	PANEL_ICON_IMAGE,
	PANEL_ICON_GROUP,
	PANEL_ICON_BONE,
	PANEL_ICON_SWITCH,
	PANEL_ICON_PARTICLE,
	PANEL_ICON_NOTE,
	PANEL_ICON_3D,
	// The mark of the action a layer plays, 9 x 9.
	PANEL_ACTIVE_ACTION,
	PANEL_PICTURE_COUNT
};

// Null outside the list.
const QE_BitmapInfo* PanelPicture(int which);
// The 16 x 16 icon of a layer type (LT_VECTOR .. LT_3D); null for another.
const QE_BitmapInfo* LayerTypeIcon(int layerType);
