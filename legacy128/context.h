// The state of one run of the legacy 128-channel editor edit-halcyon-sx128:
// 8 modes of 16 channels, a scan option and a carrier control time per
// mode, the highest mode in use.
#pragma once

#include <string>

#include "legacy128/image.h"
#include "legacy128/toolkit.h"
#include "personality/context.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace legacy {

// The state of one run: the screen, the data context (grid cursor, the
// messages' form, the valid-tone list), the image with the mode settings,
// the mode on the grid and the highest mode in use.  Nothing lives in
// globals.
struct LgRun {
  explicit LgRun(platform::Machine& machine);

  platform::Machine& pc;
  screen::Screen scr;
  personality::DataContext data;
  HexImage128 img;
  ModeSettings128 settings;
  int current_mode = 0;  // 0-7, the mode on the grid
  int highest_mode = 0;  // 0-15 as the image holds it; 0-7 as the editor writes it
  std::string personality_path;
  ConsoleInput input;
};

}  // namespace legacy
