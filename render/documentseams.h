// render/documentseams.h: the start-up call of every program that reads
// documents. Styles read their shape effects and the vector, image and 3D
// layers draw through the rendering library, which the document model reaches
// only through its seams; without them a style holding an effect does not
// read at all.
#pragma once

// Installs the shape-effect factory and the layer renderer into the document
// model's seams. It loads nothing and starts nothing else (no sound, no
// brushes, no scripts), so command-line tools call it as the program does.
// Installing again changes nothing.
void InstallDocumentSeams();
