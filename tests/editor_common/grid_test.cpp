// The channel grid: column steppers, the key loops (with and without F5
// help, and the nine-bit loop) with navigation, typing, copy-down and help,
// help dispatch, blanking and the channel and bank frames.
#include "editor_common/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/exit.h"
#include "platform/scripted.h"
#include "tests/harness/grid_loop.h"
#include "tests/harness/picture.h"

namespace {

using editor::grid_next_column;
using editor::grid_prev_column;
using personality::GridCursor;
using platform::ScriptedMachine;

TEST(GridColumns, StepOverThePointsAndBetweenFields) {
  // Every edit column of a row, in order; the steppers walk it both ways
  // and wrap from STE to Tx frequency.
  const int cols[] = {8,  9,  10, 12, 13, 14, 15, 22, 23, 24, 26, 27,
                      28, 29, 36, 37, 38, 40, 49, 50, 51, 53, 62, 70};
  constexpr int n = sizeof cols / sizeof cols[0];
  // Each neighbouring pair is checked in both directions. The last turn, i = 23, covers the wrap:
  // 70 steps forward to 8, and 8 steps back to 70.
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(grid_next_column(cols[i]), cols[(i + 1) % n]) << "next of " << cols[i];
    EXPECT_EQ(grid_prev_column(cols[(i + 1) % n]), cols[i]) << "previous of " << cols[(i + 1) % n];
  }
  EXPECT_EQ(grid_next_column(30), 31);  // outside the table: by one
  EXPECT_EQ(grid_prev_column(30), 29);
}

// The keys are names separated by spaces, and a single letter is that typed character. "M" and
// "Right" are different key words, 324Dh and 4D00h, but key_code() turns both into 4Dh, which is
// why the standard loop treats them alike.
struct Nav {
  int row, col;
  const char* keys;
  int want_row, want_col;
};

// One table of (start, key, expected cursor).
const Nav kNavigation[] = {
    {6, 8, "Right", 6, 9},
    {6, 10, "Right", 6, 12},
    {6, 70, "Right", 7, 8},
    {21, 70, "Right", 21, 8},  // Right stops at the last row
    {21, 70, "M", 21, 8},      // typed M is Right
    {6, 15, "Left", 6, 14},
    {6, 12, "Left", 6, 10},
    {6, 8, "BS", 6, 70},   // Backspace at column 8: same row
    {9, 22, "K", 9, 15},   // typed K is Left
    {6, 40, "Up", 6, 40},  // Up stops at row 6
    {12, 40, "Up", 11, 40},
    {7, 29, "H", 6, 29},      // typed H is Up
    {21, 13, "Down", 6, 13},  // Down wraps
    {10, 13, "P", 11, 13},    // typed P is Down
    {14, 53, "Home", 6, 8},
    {14, 53, "G", 6, 8},
    {11, 27, "Enter", 12, 8},
    {21, 27, "Enter", 6, 8},
    {6, 9, "Tab", 6, 22},
    {6, 29, "Tab", 6, 36},
    {6, 40, "Tab", 6, 49},
    {6, 49, "Tab", 6, 62},
    {6, 51, "Tab", 6, 62},
    {6, 53, "Tab", 6, 62},
    {6, 62, "Tab", 6, 70},
    {6, 70, "Tab", 7, 8},
    {21, 70, "Tab", 6, 8},
    {6, 8, "1", 6, 9},
    {6, 10, "5", 6, 12},
    {8, 70, "Y", 9, 8},
    {21, 70, "n", 6, 8},   // typing at the last cell wraps to the first
    {6, 8, "Ins", 6, 9},   // Insert's scan code is "R": written as character 0
    {6, 8, "PgDn", 6, 8},  // scan code "Q" with ASCII 0: nothing
    {6, 8, "q", 6, 8},
    {6, 8, "F3", 6, 8},
    {6, 8, "x", 6, 8},
    {6, 8, "Alt", 6, 8},
    {10, 9, "Right Right Down Down Left", 12, 10},
};

// Every row gets its own machine and screen, so characters typed in one case cannot affect the
// next. The added Esc ends the loop.
TEST(GridEdit, NavigationTable) {
  for (const Nav& n : kNavigation) {
    ScriptedMachine pc;
    screen::Screen s(pc);
    GridCursor c{n.row, n.col};
    pc.push_keys(platform::keys(std::string(n.keys) + " Esc"));
    editor::grid_edit(s, c, editor::kGridEdit, nullptr);
    EXPECT_EQ(c.row, n.want_row) << n.keys << " from " << n.row << "," << n.col;
    EXPECT_EQ(c.col, n.want_col) << n.keys << " from " << n.row << "," << n.col;
    // The machine's cursor is checked as well as the GridCursor, because the loop must leave the
    // visible cursor on the cell it reports.
    EXPECT_EQ(pc.cursor_row(), n.want_row) << n.keys;
    EXPECT_EQ(pc.cursor_col(), n.want_col) << n.keys;
  }
}

TEST(GridEdit, F1EndsTheLoopLikeEscape) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{6, 8};
  pc.push_keys(platform::keys("Right F1 Right"));
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  EXPECT_EQ(c.col, 9);
  // The second Right is still waiting, which shows that F1 itself ended the loop and not the end
  // of the script.
  EXPECT_EQ(pc.keys_left(), 1u);
}

TEST(GridEdit, TypedCharactersAreWrittenAsTyped) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{6, 8};
  // Tx 146.5200, Rx 146.5200, Tx tone 023D, Rx tone 100.0, CCT N, STE y
  pc.push_keys(platform::keys("1465200 1465200 023D 1000 N y Esc"));
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  // The keys fill all 24 edit columns of the row, in order. The spaces at columns 11, 25, 39 and
  // 52 are the places of the points, which typing steps over; no points have been drawn on this
  // screen. The last character, at column 70, moves the cursor on to row 7, column 8.
  EXPECT_EQ(pc.text_at(6, 8, 63),
            "146 5200      146 5200      023 D        100 0        N       y");
  EXPECT_EQ(c.row, 7);
  EXPECT_EQ(c.col, 8);
}

TEST(GridEdit, ExtendedKeysWithACharacterScanCodeWriteCharacter0) {
  // Insert's scan code is "R", F10's "D", Shift-F1's "T": each writes its
  // ASCII byte 0 over the cell and advances like a typed character.
  ScriptedMachine pc;
  screen::Screen s(pc);
  // The cells start as "5" so that a written character 0 can be told from a cell left alone.
  // Column 12 must keep its "5", as the third key goes into column 10 and the cursor then steps
  // over the point at 11.
  for (int col = 8; col <= 12; ++col) pc.set_cell(6, col, platform::make_cell('5', 0x1F));
  GridCursor c{6, 8};
  // Insert is key word 5200h: its low byte is 0, so key_code() falls back to the scan code 52h,
  // the letter R, while key_ascii() gives 0. The loop accepts the key by the first and writes the
  // second.
  pc.push_keys(platform::keys("Ins F10 ShiftF1 Esc"));
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  EXPECT_EQ(pc.char_at(6, 8), 0);
  EXPECT_EQ(pc.char_at(6, 9), 0);
  EXPECT_EQ(pc.char_at(6, 10), 0);
  EXPECT_EQ(pc.char_at(6, 12), '5');
  EXPECT_EQ(c.col, 12);
}

TEST(GridEdit, AcceptsOnlyTheGridCharacters) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  // The dots make any write by a refused key visible, and the unchanged column shows that such a
  // key does not advance the cursor either.
  for (int col = 8; col < 20; ++col) pc.set_cell(6, col, platform::make_cell('.', 0x1F));
  GridCursor c{6, 8};
  pc.push_keys(platform::keys("a b c Z z ! - Esc"));
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  EXPECT_EQ(pc.text_at(6, 8, 12), "............");
  EXPECT_EQ(c.col, 8);
}

TEST(GridEdit, CapitalQEndsTheProgramWithStatus2) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{9, 22};
  pc.push_keys(platform::keys("Right Q Esc"));
  try {
    editor::grid_edit(s, c, editor::kGridEdit, nullptr);
    // Reached only when grid_edit returns normally. The end of the program arrives as a
    // ProgramExit exception, so without this line a loop that merely stopped at Q would pass the
    // test up to here.
    ADD_FAILURE() << "Q did not end the program";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.status, platform::EXIT_ERROR);
  }
  // The Esc after Q was never read, so it was Q that ended the loop.
  EXPECT_EQ(pc.keys_left(), 1u);
}

TEST(GridEdit, CopyDownFillsTheColumnBelow) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  pc.set_cell(9, 9, platform::make_cell('4', 0x1F));
  // A cell in the middle of the range already holds another digit, to show that copy-down
  // overwrites what it finds and does not stop there.
  pc.set_cell(15, 9, platform::make_cell('7', 0x1F));
  GridCursor c{10, 9};
  pc.push_keys(platform::keys("F2 Esc"));
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  // The source is the cell above the cursor, row 9, and the fill runs from the cursor's own row
  // down to 21, the last row of the grid.
  for (int row = 10; row <= 21; ++row) EXPECT_EQ(pc.char_at(row, 9), '4') << row;
  EXPECT_EQ(pc.char_at(9, 9), '4');
  EXPECT_EQ(pc.char_at(22, 9), ' ');  // power-on blank below the grid stays
  EXPECT_EQ(c.row, 10);
  // The cursor advances one column as after a typed character, but stays on the row where the copy
  // began.
  EXPECT_EQ(c.col, 10);
}

TEST(GridEdit, CopyDownAtColumn70StaysOnTheRow) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  pc.set_cell(19, 70, platform::make_cell('Y', 0x1F));
  GridCursor c{20, 70};
  // F2 is key word 3C00h, and 3Ch is also the ASCII code of "<", so both give the same key code.
  pc.push_keys(platform::keys("< Esc"));  // typed "<" is F2
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  EXPECT_EQ(pc.char_at(20, 70), 'Y');
  EXPECT_EQ(pc.char_at(21, 70), 'Y');
  EXPECT_EQ(c.row, 20);
  // Copy-down wraps to column 8 of the same row, whereas a character typed at column 70 goes on to
  // the next row.
  EXPECT_EQ(c.col, 8);
}

TEST(GridEdit, CopyDownOnRow6DoesNothing) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  // Row 5 is above the grid's first row. The "x" there would appear in row 6 if copy-down took it
  // as a source.
  pc.set_cell(5, 9, platform::make_cell('x', 0x1F));
  GridCursor c{6, 9};
  pc.push_keys(platform::keys("F2 Esc"));
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  EXPECT_EQ(pc.char_at(6, 9), ' ');
  EXPECT_EQ(c.col, 9);
}

TEST(GridEdit, F5AsksForTheHelpOfTheColumn) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{6, 70};
  std::vector<int> asked;
  // Tab from column 70 leads to column 8 of the next row, so the second F5 and the "?" both ask
  // about column 8. The routine is given the column only.
  pc.push_keys(platform::keys("F5 Tab F5 ? Esc"));
  editor::grid_edit(s, c, editor::kGridEdit, [&](int col) { asked.push_back(col); });
  EXPECT_EQ(asked, (std::vector<int>{70, 8, 8}));
  // Without a help routine F5 does nothing.
  pc.push_keys(platform::keys("F5 Esc"));
  // There is no result to compare; the case holds when the loop reaches Esc and returns.
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
}

TEST(GridHelp, DispatchByColumn) {
  struct Case {
    int col;
    const char* want;
  };
  const Case cases[] = {{8, "freq"}, {15, "freq"}, {29, "freq"}, {30, "freq"}, {31, ""},
                        {35, ""},    {36, "tone"}, {40, "tone"}, {53, "tone"}, {54, ""},
                        {62, "cct"}, {70, "cct"},  {79, "cct"},  {7, ""}};
  for (const Case& c : cases) {
    std::string got;
    editor::help_for_column(c.col, editor::GridHelp{
                                       .frequency = [&] { got = "freq"; },
                                       .tones = [&] { got = "tone"; },
                                       .cct_ste = [&] { got = "cct"; },
                                   });
    EXPECT_EQ(got, c.want) << c.col;
  }
}

TEST(GridBlank, FieldsAndPoints) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  // On any other display kind the toolkit fills with 07h whatever grid_field holds, and the
  // attribute checks below would fail.
  s.display_kind = 'C';
  s.colours.grid_field = 0x1F;
  // Whatever the blanking must not touch keeps its "#" and attribute 17h, so the gaps between the
  // fields can be checked too.
  for (int col = 0; col < 80; ++col) pc.set_cell(6, col, platform::make_cell('#', 0x17));
  editor::grid_blank_fields(s);
  // Cells with character 0 show as spaces in this line, so the check of column 8 further down is
  // what tells a true 0 from a space.
  EXPECT_EQ(pc.screen_line(6),
            "########   .    ######   .    ######   . ########   . ######## ####### #########");
  for (int col : {8, 11, 15, 22, 29, 36, 40, 49, 53, 62, 70}) {
    EXPECT_EQ(pc.attr_at(6, col), 0x1F) << col;
    EXPECT_EQ(pc.attr_at(21, col), 0x1F) << col;
  }
  EXPECT_EQ(pc.attr_at(6, 7), 0x17);
  EXPECT_EQ(pc.attr_at(6, 16), 0x17);
  EXPECT_EQ(pc.char_at(6, 8), 0);
  EXPECT_EQ(pc.char_at(21, 52), '.');
}

}  // namespace

// --- the loop without F5 help and the nine-bit loop ---

namespace {

using harness::run_loop_table;

TEST(GridEditWithoutHelp, F5AndQuestionMarkDoNothingAndF2StillCopiesDown) {
  // The last number of a row is the count of beeps. From (8, 22), "Right H Tab" goes to column 23,
  // up to row 7, then to the next field at 36, so a typed H is still Up in this loop.
  run_loop_table(editor::kGridEditWithoutHelp, {
                                                   {8, 22, "F5", 8, 22, 0},
                                                   {8, 22, "?", 8, 22, 0},
                                                   {8, 22, "Right H Tab", 7, 36, 0},
                                                   {8, 22, "F2", 8, 23, 0},
                                                   {21, 70, "Right", 21, 8, 0},
                                                   {6, 8, "Alt F3 q", 6, 8, 0},
                                               });
  // No help is asked for, and F2 fills the column.
  ScriptedMachine pc;
  screen::Screen s(pc);
  pc.set_cell(9, 9, platform::make_cell('4', 0x1F));
  GridCursor c{10, 9};
  bool asked = false;
  pc.push_keys(platform::keys("F5 ? F2 Esc"));
  // A help routine is passed on purpose: with nullptr a wrongly handled F5 or "?" could go
  // unnoticed.
  editor::grid_edit(s, c, editor::kGridEditWithoutHelp, [&](int) { asked = true; });
  EXPECT_FALSE(asked);
  for (int row = 10; row <= 21; ++row) EXPECT_EQ(pc.char_at(row, 9), '4') << row;
}

// The nine-bit loop tells extended keys (100H + scan code) from typed
// characters: a typed H, K, M, P or G is no cursor key, and every key the
// loop does not use beeps.
TEST(GridEditNineBit, KeyTable) {
  run_loop_table(editor::kGridEditNineBit,
                 {
                     {6, 9, "Left", 6, 8, 0},     {6, 8, "BS", 6, 70, 0},
                     {9, 22, "K", 9, 22, 1},      {6, 8, "Right", 6, 9, 0},
                     {21, 70, "Right", 21, 8, 0}, {9, 22, "M", 9, 22, 1},
                     {12, 40, "Up", 11, 40, 0},   {6, 40, "Up", 6, 40, 0},
                     {10, 13, "Down", 11, 13, 0}, {21, 13, "Down", 6, 13, 0},
                     {10, 13, "P", 10, 13, 1},    {14, 53, "Home", 6, 8, 0},
                     {14, 53, "G", 14, 53, 1},    {6, 9, "Tab", 6, 22, 0},
                     {6, 51, "Tab", 6, 62, 0},    {21, 70, "Tab", 6, 8, 0},
                     {11, 27, "Enter", 12, 8, 0}, {21, 27, "Enter", 6, 8, 0},
                     {6, 8, "1", 6, 9, 0},        {6, 10, "5", 6, 12, 0},
                     {8, 70, "y", 9, 8, 0},       {21, 70, "N", 6, 8, 0},
                     {6, 8, "Space", 6, 9, 0},    {6, 8, "D", 6, 9, 0},
                     {6, 8, "R", 6, 8, 1},        {6, 8, "t", 6, 8, 1},
                     {10, 9, "F2", 10, 9, 1},     {10, 9, "<", 10, 9, 1},
                     {6, 8, "F5", 6, 8, 1},       {6, 8, "PgDn", 6, 8, 1},
                     {6, 8, "PgUp", 6, 8, 1},     {6, 8, "Ins", 6, 8, 1},
                     {6, 8, ";", 6, 8, 1},        {6, 8, "q", 6, 8, 1},
                     {6, 8, "Alt", 6, 8, 1},      {6, 8, "Alt Alt Alt", 6, 8, 3},
                     {10, 9, "? H h", 10, 9, 0},  {10, 9, "Right Right Down Down Left", 12, 10, 0},
                 });
}

// A semicolon has ASCII code 3Bh, the same number as F1's scan code. As nine-bit codes they are
// 3Bh and 13Bh, so the semicolon only beeps, and the loop goes on until the key under test.
TEST(GridEditNineBit, EscapeAndF1EndItButASemicolonDoesNot) {
  for (const char* key : {"Esc", "F1"}) {
    ScriptedMachine pc;
    screen::Screen s(pc);
    GridCursor c{6, 8};
    pc.push_keys(platform::keys(std::string("Right ; ") + key + " Right"));
    editor::grid_edit(s, c, editor::kGridEditNineBit, nullptr);
    EXPECT_EQ(c.col, 9) << key;
    EXPECT_EQ(pc.keys_left(), 1u) << key;
    EXPECT_EQ(pc.bells, 1) << key;
  }
}

TEST(GridEditNineBit, TypedCharactersAsTypedAndRAndTRefused) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  for (int col = 8; col < 20; ++col) pc.set_cell(6, col, platform::make_cell('.', 0x1F));
  GridCursor c{6, 8};
  // R and T are refused with a beep and leave no gap: 1, y and d take columns 8 to 10, then n,
  // Space and Y take 12 to 14. Letters keep the case they were typed in.
  pc.push_keys(platform::keys("1 R y T d n Space Y Esc"));
  editor::grid_edit(s, c, editor::kGridEditNineBit, nullptr);
  EXPECT_EQ(pc.text_at(6, 8, 8), "1yd.n Y.");  // the point at 11 is skipped
  EXPECT_EQ(pc.bells, 2);
}

TEST(GridEditNineBit, HelpOnQuestionMarkAndHAndTheCursorKeysStillMove) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{8, 70};
  std::vector<int> asked;
  pc.push_keys(platform::keys("? H Up h F5 Esc"));
  editor::grid_edit(s, c, editor::kGridEditNineBit, [&](int col) { asked.push_back(col); });
  EXPECT_EQ(asked, (std::vector<int>{70, 70, 70}));
  // H asks for help in this loop and does not move, so the one row gained, from 8 to 7, comes from
  // the Up key. Asking for help leaves the cursor at column 70.
  EXPECT_EQ(c.row, 7);
  EXPECT_EQ(pc.bells, 1);  // F5 is no key of this loop
}

TEST(GridEditNineBit, CapitalQBeepsThenEndsTheProgramWith2) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{9, 22};
  pc.push_keys(platform::keys("Right Q Esc"));
  try {
    editor::grid_edit(s, c, editor::kGridEditNineBit, nullptr);
    ADD_FAILURE() << "Q did not end the program";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.status, platform::EXIT_ERROR);
  }
  // The beep belongs to Q, since Right is a key the loop uses. A lower-case q beeps as well but
  // does not end the program.
  EXPECT_EQ(pc.bells, 1);
  EXPECT_EQ(pc.keys_left(), 1u);
}

TEST(GridEditStandard, NoKeyBeeps) {
  ScriptedMachine pc;
  screen::Screen s(pc);
  GridCursor c{6, 8};
  // Alt, q, PgDn and PgUp each beep in the nine-bit loop; the standard loop passes over them
  // silently.
  pc.push_keys(platform::keys("Alt F3 q x PgDn PgUp Z ! Esc"));
  editor::grid_edit(s, c, editor::kGridEdit, nullptr);
  EXPECT_EQ(pc.bells, 0);
  // Row and column are compared as one number: 608 is row 6, column 8, the starting cell.
  EXPECT_EQ(c.row * 100 + c.col, 608);
}

// --- the frames ---

struct FrameRig {
  // The attributes run from 10h to 6Fh and repeat after 96 cells, so cells next to or below each
  // other always differ. A text drawn one place off, or with the wrong rule for attributes, then
  // shows up in the comparison.
  FrameRig() : s(pc) {
    for (int i = 0; i < platform::kRows * platform::kCols; ++i)
      pc.set_cell_at(i, platform::make_cell('~', static_cast<std::uint8_t>(0x10 + i % 0x60)));
    before = harness::cells_of(pc);
  }
  // The screen before with text at (row, col): printed at the cursor, each
  // character keeps the attribute its cell had; put into video memory, all
  // take the attribute of the first cell.
  void expect_text(int row, int col, const std::string& text, bool printed) {
    // This mirrors scr_put_string, which reads one attribute at the start of the text and uses it
    // throughout. For the titles at row 5, column 8 the cell is number 408, and its attribute is
    // 10h + 408 % 96 = 28h.
    const std::uint8_t first = platform::cell_attr(before[row * 80 + col]);
    for (std::size_t i = 0; i < text.size(); ++i) {
      auto& cell = before[row * 80 + col + static_cast<int>(i)];
      cell = platform::make_cell(static_cast<std::uint8_t>(text[i]),
                                 printed ? platform::cell_attr(cell) : first);
    }
  }
  // The machine must be declared before the screen: members are built in order of declaration, and
  // the Screen keeps a reference to it.
  ScriptedMachine pc;
  screen::Screen s;
  // Starts as a copy of the filled screen; expect_text then edits it into the picture the frame
  // should give.
  harness::Cells before;
};

// Printed from column 8, the two frequency titles begin exactly at their fields, 8 and 22. The
// others begin one column early, at 35, 48, 61 and 69 for the fields at 36, 49, 62 and 70.
constexpr const char* kTitles = "Tx Freq.      Rx Freq.     Tx Tone      Rx Tone      cct     ste";

TEST(GridFrames, ChannelFormCellByCell) {
  FrameRig rig;
  editor::grid_draw_channel_frame(rig.s);
  rig.expect_text(5, 8, kTitles, false);
  // Row 6 is channel 1 and row 21 is channel 16. Numbers are aligned to the left, so from row 15
  // on the second digit takes column 4.
  for (int row = 6; row <= 21; ++row) rig.expect_text(row, 3, std::to_string(row - 5), true);
  // All cells of the screen are compared, so a stray write anywhere fails the test as surely as a
  // missing one.
  EXPECT_EQ(harness::cells_of(rig.pc), rig.before);  // no mode line, nothing else
}

TEST(GridFrames, BankFormCellByCell) {
  FrameRig rig;
  editor::grid_draw_bank_frame(rig.s);
  rig.expect_text(5, 8, kTitles, false);
  rig.expect_text(6, 3, "A", false);
  rig.expect_text(14, 3, "B", false);
  // Each bank counts its channels from 1 to 8, so row 6 is A1 and row 14 is B1. With texts of a
  // single character the printed flag makes no difference, because the first cell is the only one.
  for (int row = 6; row <= 13; ++row) rig.expect_text(row, 5, std::to_string(row - 5), true);
  for (int row = 14; row <= 21; ++row) rig.expect_text(row, 5, std::to_string(row - 13), true);
  EXPECT_EQ(harness::cells_of(rig.pc), rig.before);
}

}  // namespace
