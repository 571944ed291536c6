// The state of one run of a multi-mode editor.  Every routine of the family
// reaches the image, the page and mode, the screen and the grid cursor
// through this object; nothing lives in globals, so a test builds a fresh one.
#pragma once

#include <string>

#include "personality/context.h"
#include "personality/mm_image.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace multimode {

struct Deliverable;  // one row of the deliverable table (deliverables.h)

struct MmRun {
  MmRun(platform::Machine& machine, const Deliverable& row);

  platform::Machine& pc;
  const Deliverable& d;
  screen::Screen scr;
  personality::DataContext data;  // grid cursor, IF and bandsplit answers, hooks
  personality::PersonalityImage img;
  int current_page = 0;  // page of the image shown in the grid (0-7)
  int current_mode = 0;  // index of the per-mode tables
  std::string personality_path;
};

}  // namespace multimode
