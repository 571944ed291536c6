// A scripted machine, its screen and a data context for the codec tests.
#pragma once

#include <string>

#include "personality/context.h"
#include "platform/scripted.h"
#include "screen/screen.h"

namespace codec_test {

struct Rig {
  explicit Rig(personality::MessageFamily family = personality::MessageFamily::MultiMode)
      : scr(pc), ctx(scr, family) {}
  platform::ScriptedMachine pc;
  screen::Screen scr;
  personality::DataContext ctx;

  std::string row24() const { return pc.screen_line(24); }
  bool row24_blank() const { return row24().find_first_not_of(' ') == std::string::npos; }
};

}  // namespace codec_test
