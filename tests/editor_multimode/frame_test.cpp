// The multi-mode grid frame: column titles, the mode line and the channel
// numbers, which also set the current mode.
#include <gtest/gtest.h>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/grid.h"
#include "platform/scripted.h"

namespace {

using platform::ScriptedMachine;

struct FrameCase {
  std::uint8_t radio_flags;
  int page;
  const char* mode_line;
  int mode;
  const char *first, *last;  // channel numbers at rows 6 and 21
};

TEST(GridFrame, ModeLineAndChannelNumbers) {
  const FrameCase cases[] = {
      {0x00, 0, " Current Mode #1 ", 0, "1 ", "16"}, {0x00, 7, " Current Mode #8 ", 7, "1 ", "16"},
      {0x01, 2, " Current Mode #2 ", 1, "1 ", "16"}, {0x01, 3, " Current Mode #2 ", 1, "17", "32"},
      {0x01, 7, " Current Mode #4 ", 3, "17", "32"},
  };
  for (const FrameCase& c : cases) {
    ScriptedMachine pc;
    multimode::MmRun run(pc, multimode::kTrekr);
    run.img.radio_flags = c.radio_flags;
    run.current_page = c.page;
    multimode::grid_draw_frame(run);
    EXPECT_EQ(pc.text_at(4, 28, 17), c.mode_line) << c.page;
    EXPECT_EQ(run.current_mode, c.mode) << c.page;
    EXPECT_EQ(pc.text_at(6, 3, 2), c.first) << c.page;
    EXPECT_EQ(pc.text_at(21, 3, 2), c.last) << c.page;
    EXPECT_EQ(pc.text_at(5, 8, 64),
              "Tx Freq.      Rx Freq.     Tx Tone      Rx Tone      cct     ste");
  }
}

}  // namespace
