// lib_vanu/layerplacement.h: what a layer loses when it moves to another
// parent: its bone binding belongs to the skeleton of the parent it leaves.
// The script operations that move layers and the layer list's drag and drop
// both call it once the layer sits in its new place.
#pragma once

class VanuLayer;

// The parent bone a new layer of that type starts with: -1 (none) for vector
// layers, -3 (every vertex bound) for image and 3D layers, -2 (bound flexibly
// by the origin) for the rest.
int DefaultParentBone(int layerType);

// Called after layer was moved out of oldParent (null: the document's top
// level). When its parent changed, the layer takes its type's default parent
// bone, and when the old parent was a bone-type layer, the points of a vector
// layer bound to one of its bones become unbound. Nothing for a layer that
// stayed under the same parent.
void LayerReparented(VanuLayer* layer, const VanuLayer* oldParent);
