// The grid key loop of the legacy editor: its key table on legacy key codes
// (extended keys never match letters), typing, copy-down, help on "?", "H"
// and "h", the speaker beep for every other key, and Q.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy128/toolkit.h"
#include "platform/exit.h"
#include "platform/scripted.h"
#include "tests/harness/grid_loop.h"

namespace {

using harness::run_loop_table;
using legacy::kGridEdit128;
using personality::GridCursor;
using platform::ScriptedMachine;

// Each row gives the starting row and column, the keys, the row and column where the cursor must
// end, and the number of beeps. K, M, P and G sit beside Left, Right, Down and Home because their
// ASCII codes equal those keys' scan codes (4Bh, 4Dh, 50h, 47h); a loop that compared the wrong
// byte would move instead of beeping.
TEST(LegacyGrid, KeyTable) {
  // Typing and Right differ at the end of the grid: from (21, 70) a typed N wraps to (6, 8), while
  // Right stays on row 21 and goes to column 8. Moves also skip the decimal point, so a 5 typed at
  // column 10 leads to 12. F2 on row 6 has no row above to copy, so it neither moves nor beeps.
  run_loop_table(kGridEdit128, {
                                   {11, 27, "Enter", 12, 8, 0},
                                   {21, 27, "Enter", 6, 8, 0},
                                   {6, 9, "BS", 6, 8, 0},
                                   {6, 8, "BS", 6, 70, 0},
                                   {6, 12, "Left", 6, 10, 0},
                                   {9, 22, "K", 9, 22, 1},
                                   {6, 8, "Right", 6, 9, 0},
                                   {6, 15, "Right", 6, 22, 0},
                                   {9, 70, "Right", 10, 8, 0},
                                   {21, 70, "Right", 21, 8, 0},
                                   {9, 22, "M", 9, 22, 1},
                                   {12, 40, "Up", 11, 40, 0},
                                   {6, 40, "Up", 6, 40, 0},
                                   {10, 13, "Down", 11, 13, 0},
                                   {21, 13, "Down", 6, 13, 0},
                                   {10, 13, "P", 10, 13, 1},
                                   {14, 53, "Home", 6, 8, 0},
                                   {14, 53, "G", 14, 53, 1},
                                   {6, 8, "1", 6, 9, 0},
                                   {6, 10, "5", 6, 12, 0},
                                   {8, 70, "y", 9, 8, 0},
                                   {21, 70, "N", 6, 8, 0},
                                   {21, 62, "Y Y", 6, 8, 0},
                                   {6, 8, "Space", 6, 9, 0},
                                   {6, 8, "D d n", 6, 12, 0},
                                   {6, 8, "R", 6, 8, 1},
                                   {6, 8, "t", 6, 8, 1},
                                   {6, 8, "A", 6, 8, 1},
                                   {6, 9, "Tab", 6, 9, 1},
                                   {6, 8, "F5", 6, 8, 1},
                                   {6, 8, "PgDn", 6, 8, 1},
                                   {6, 8, "PgUp", 6, 8, 1},
                                   {6, 8, "End", 6, 8, 1},
                                   {6, 8, "Ins", 6, 8, 1},
                                   {6, 8, "F3", 6, 8, 1},
                                   {6, 8, ";", 6, 8, 1},
                                   {6, 8, "<", 6, 8, 1},
                                   {6, 8, "q", 6, 8, 1},
                                   {6, 8, "^H", 6, 70, 0},
                                   {6, 8, "^Z", 6, 8, 1},
                                   {6, 8, "Alt", 6, 8, 0},
                                   {6, 36, "F2", 6, 36, 0},
                                   {10, 36, "F2", 10, 37, 0},
                                   {10, 9, "? H h", 10, 9, 0},
                                   {10, 9, "Right Right Down Down Left", 12, 10, 0},
                               });
}

TEST(LegacyGrid, EscapeAndF1EndItButASemicolonDoesNot) {
  for (const char* key : {"Esc", "F1"}) {
    ScriptedMachine pc;
    screen::Screen s(pc);
    GridCursor c{6, 8};
    // The semicolon's ASCII code is 3Bh, the scan code of F1, so it has to beep and let the loop
    // go on. The Right behind the ending key must never be read.
    pc.push_keys(platform::keys(std::string("Right ; ") + key + " Right"));
    editor::grid_edit(s, c, kGridEdit128, nullptr);
    EXPECT_EQ(c.col, 9) << key;
    // One key left over shows that the loop returned at the ending key itself; column 9 alone
    // comes from the first Right.
    EXPECT_EQ(pc.keys_left(), 1u) << key;
    EXPECT_EQ(pc.beeps, 1) << key;
    EXPECT_EQ(pc.bells, 0) << key;
  }
}

TEST(LegacyGrid, BytesAbove7FMatchNothing) {
  // A key word whose ASCII byte is 80H or more: not a character of the
  // grid, not an extended key.
  for (platform::KeyWord key : {0x00E0, 0x48E0, 0x3BF8, 0x0D8D}) {
    // A fresh machine for each key word, so that the single beep counted below belongs to that
    // key.
    ScriptedMachine pc;
    screen::Screen s(pc);
    GridCursor c{10, 22};
    pc.push_key(key);
    // The refused key does not end the loop, so Escape has to follow it.
    pc.push_keys(platform::keys("Esc"));
    editor::grid_edit(s, c, kGridEdit128, nullptr);
    EXPECT_EQ(c.row * 100 + c.col, 1022) << key;
    EXPECT_EQ(pc.beeps, 1) << key;
    EXPECT_EQ(pc.char_at(10, 22), ' ') << key;  // as the machine starts
  }
}

TEST(LegacyGrid, TypingCopyDownAndHelp) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  // F2 takes its character from the row above the cursor, hence a cell on row 9 for a cursor on
  // row 10.
  pc.set_cell(9, 36, platform::make_cell('7', 0x1F));
  GridCursor c{10, 36};
  std::vector<int> asked;
  // F2 leaves the cursor at (10, 37) and Up takes it to (9, 37). The 1 and the Y fill columns 37
  // and 38, and the next stop is 40, past the decimal point at 39.
  pc.push_keys(platform::keys("F2 Up 1 Y ? h Esc"));
  editor::grid_edit(s, c, kGridEdit128, [&](int col) { asked.push_back(col); });
  // F2 on row 10, column 36 copies (9, 36) into rows 10-21 and moves on.
  for (int row = 10; row <= 21; ++row) EXPECT_EQ(pc.char_at(row, 36), '7') << row;
  // The Y is accepted in a tone field: the loop does not check characters against the field they
  // land in.
  EXPECT_EQ(pc.char_at(9, 37), '1');
  EXPECT_EQ(pc.char_at(9, 38), 'Y');
  // Both help keys report column 40, so asking for help does not move the cursor.
  EXPECT_EQ(asked, (std::vector<int>{40, 40}));
  EXPECT_EQ(pc.beeps, 0);
}

TEST(LegacyGrid, CapitalQBeepsAndEndsTheProgram) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{6, 8};
  pc.push_keys(platform::keys("1 Q 2"));
  // Q leaves the loop by an exception, so the machine can still be examined afterwards; a normal
  // return is the failure.
  try {
    editor::grid_edit(s, c, kGridEdit128, nullptr);
    ADD_FAILURE() << "Q did not end the program";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.status, platform::EXIT_ERROR);
  }
  // The beep is Q's, as the 1 before it is accepted silently. The 2 stays in the queue.
  EXPECT_EQ(pc.beeps, 1);
  EXPECT_EQ(pc.keys_left(), 1u);
  EXPECT_EQ(pc.char_at(6, 9), ' ');  // Q itself is not typed
}

}  // namespace
