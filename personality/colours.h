// The colour file PRG2.DEF and the display kind.
#pragma once

#include "screen/screen.h"

namespace personality {

// Sets the display kind from the video mode and the colours from PRG2.DEF in
// the current directory.  A file that is missing, cannot be read or is not a
// regular file ends the program with EXIT_ERROR before anything is drawn;
// words a short file does not supply keep the monochrome defaults.
void defaults_read_colours(screen::Screen& s);

}  // namespace personality
