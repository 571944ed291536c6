// The colour file PRG2.DEF and the display kind.
#pragma once

#include "screen/screen.h"

namespace personality {

// Sets the display kind from the video mode and the colours from PRG2.DEF in
// the current directory.  A missing file ends the program with status 0
// before anything is drawn; words a short file does not supply keep the
// monochrome defaults.
void defaults_read_colours(screen::Screen& s);

}  // namespace personality
