// One row per multi-mode deliverable: what differs between the five programs.
#pragma once

#include "personality/mm_image.h"
#include "screen/screen.h"

namespace multimode {

struct Deliverable {
  const char* name;  // program name, e.g. "edit990-trekr"
  screen::FrameChars frame;
  // (further columns are added by the code that reads them)
};

}  // namespace multimode
