// A table of grid key-loop cases: the cursor where a loop starts, the keys
// typed (Escape is added to end the loop), where the cursor ends and how
// many sounds (bell or speaker beep) the keys made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_common/grid.h"
#include "platform/scripted.h"
#include "screen/screen.h"

namespace harness {

struct LoopCase {
  int row, col;
  const char* keys;
  int want_row, want_col;
  int sounds;
};

inline void run_loop_table(const editor::GridLoop& loop, const std::vector<LoopCase>& cases) {
  for (const LoopCase& n : cases) {
    platform::ScriptedMachine pc;
    screen::Screen s(pc);
    personality::GridCursor c{n.row, n.col};
    pc.push_keys(platform::keys(std::string(n.keys) + " Esc"));
    editor::grid_edit(s, c, loop, [](int) {});
    EXPECT_EQ(c.row, n.want_row) << n.keys << " from " << n.row << "," << n.col;
    EXPECT_EQ(c.col, n.want_col) << n.keys << " from " << n.row << "," << n.col;
    EXPECT_EQ(pc.cursor_row() * 100 + pc.cursor_col(), n.want_row * 100 + n.want_col) << n.keys;
    EXPECT_EQ(pc.bells + pc.beeps, n.sounds) << n.keys;
    EXPECT_EQ(pc.keys_left(), 0u) << n.keys;
  }
}

}  // namespace harness
