// lib_vanu/layerframewalk.h: setting a list of layers (a document's or a
// group's) to a frame while the layer scripts that this runs may change the
// very list.
#pragma once

class QE_PtrArray;

// Sets each layer of the list, as the list stood when the walk began, to the
// frame, once; a layer that a script took out of the list meanwhile is
// skipped, and one that a script put in is left to whoever put it there.
void SetLayersToFrame(const QE_PtrArray& layers, int frame);
