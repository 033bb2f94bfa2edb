// app/vanu_arguments.h: cutting the kept command line into tokens. White
// space outside double quotes separates tokens; a token's enclosing quotes
// are dropped, quotes inside it stay.
#pragma once

#include "core/qe_string.h"

// The next token of line, which loses it and the white space around it; an
// empty token once the line is empty.
QE_String TakeNextArgument(QE_String& line);
