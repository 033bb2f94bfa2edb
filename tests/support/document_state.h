// tests/support/document_state.h: the state a document carries from frame to
// frame, written out as text to compare: the document's and each layer's
// frame, each group's drawing order, the bones' pose and dynamics, the points
// as the bones move them, and the particles with the dynamics they carry.
#pragma once

#include <string>

class VanuDoc;

std::string DocumentStateText(VanuDoc& doc);
