// The state of one run of a single-personality editor: the image, the
// screen, the data context (grid cursor, IF and bandsplit answers, the CCT
// time, hooks) and the personality path.  Nothing lives in globals.
#pragma once

#include <string>

#include "personality/context.h"
#include "personality/hex_image.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace single {

struct Deliverable;  // one row of the deliverable table (deliverables.h)

struct SgRun {
  SgRun(platform::Machine& machine, const Deliverable& row);

  platform::Machine& pc;
  const Deliverable& d;
  screen::Screen scr;
  personality::DataContext data;
  personality::HexImage img;
  std::string personality_path;
};

}  // namespace single
