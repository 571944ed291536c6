#include "editor_multimode/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_multimode/options_rig.h"
#include "tests/harness/multimode.h"

namespace {

using options_rig::Rig;

struct Line {
  int row, col;
  std::string text;
};

struct HelpCase {
  const char* name;
  void (*fn)(multimode::MmRun&);
  int col_l, col_r, row_t, row_b;
  std::vector<Line> lines;
};

const std::vector<HelpCase>& help_cases() {
  static const std::vector<HelpCase> cases = {
      {"frequency",
       multimode::help_frequency,
       8,
       73,
       8,
       18,
       {{8, 36, "- HELP -"},
        {10, 10, "Enter the desired Transmit or Receive Frequency.  "},
        {12, 10, "Press Esc or the F1 key to complete the editing process."},
        {13, 10, "Press the F2 key to copy the character above into the current"},
        {14, 10, "position and all those below. "},
        {16, 10, "Press any key to continue"}}},
      {"keys",
       multimode::help_keys,
       11,
       71,
       8,
       19,
       {{8, 36, "- HELP -"},
        {9, 13, "Description of keys :"},
        {10, 13, "RETURN - Edit, Edits the Current personality."},
        {11, 13, "Esc - Back up one Level, saves the current personality."},
        {12, 13, "E - Edit, same as pressing the RETURN or ENTER key."},
        {13, 13, "S - Scan, Change Scan control options."},
        {14, 13, "T - Tones, change type 90/99 and DATAID Options."},
        {15, 13, "O - Options, Change Radio global options."},
        {17, 13, "Press any key to continue..."}}},
      {"tones",
       multimode::help_tones,
       11,
       66,
       8,
       17,
       {{8, 33, "- HELP -"},
        {10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
        {11, 13, "code. For DCG enter a D into the tenths place."},
        {12, 13, "You must use only the tones and codes listed in the"},
        {13, 13, "Appendix of the Users Guide. "},
        {15, 13, "Press any key to continue"}}},
      {"cct_ste",
       multimode::help_cct_ste,
       11,
       67,
       8,
       19,
       {{8, 33, "- HELP -"},
        {10, 13, "For CCT answer Y to enable the Carrier Control Timer"},
        {11, 13, "for 3 minutes, or a single number from 1 to 7 minutes"},
        {12, 13, "or enter N to disable."},
        {14, 13, "For STE answer Y to enable Squelch Tail Eliminator or"},
        {15, 13, "N to disable."},
        {17, 13, "Press any key to continue"}}},
  };
  return cases;
}

bool on_a_line(const HelpCase& h, int row, int col) {
  for (const Line& l : h.lines) {
    if (l.row == row && col >= l.col && col < l.col + static_cast<int>(l.text.size())) return true;
  }
  return false;
}

// The open pop-up on a colour display: its texts over the box in the pop-up
// colour, the frame, the blank interior, the shadow; and after one key the
// screen and the cursor exactly as before.
TEST(HelpPopups, ShowTheirTextsInAShadowedBoxAndRestoreTheScreenCellForCell) {
  for (const HelpCase& h : help_cases()) {
    SCOPED_TRACE(h.name);
    Rig rig;
    rig.paint_background();
    rig.pc.set_cursor(10, 22);  // a grid field
    auto before = options_rig::cells_of(rig.pc);
    rig(h.fn, "Esc");
    ASSERT_EQ(rig.pictures.size(), 1u);
    const auto& open = rig.pictures[0];
    for (const Line& l : h.lines) {
      EXPECT_EQ(open.text(l.row, l.col, static_cast<int>(l.text.size())), l.text) << l.row;
    }
    const screen::FrameChars& f = screen::kFrameSingle;
    EXPECT_EQ(platform::cell_char(open.cell(h.row_t, h.col_l)), f.top_left);
    EXPECT_EQ(platform::cell_char(open.cell(h.row_b - 1, h.col_r - 1)), f.bottom_right);
    EXPECT_EQ(platform::cell_char(open.cell(h.row_t + 1, h.col_l)), f.vertical);
    for (int row = h.row_t + 1; row < h.row_b - 1; ++row) {
      for (int col = h.col_l + 1; col < h.col_r - 1; ++col) {
        EXPECT_EQ(open.attr(row, col), 0x30) << row << "," << col;
        if (!on_a_line(h, row, col)) {
          EXPECT_EQ(open.cell(row, col), platform::make_cell(0, 0x30));
        }
      }
    }
    // Shadow: two columns right, one row below, characters kept.
    for (int row = h.row_t + 1; row <= h.row_b; ++row) {
      for (int col : {h.col_r, h.col_r + 1}) {
        auto under = platform::cell_char(before[row * 80 + col]);
        EXPECT_EQ(open.cell(row, col), platform::make_cell(under, 0x08));
      }
    }
    EXPECT_EQ(open.attr(h.row_b, h.col_l + 1), 0x08);
    EXPECT_EQ(open.cell(h.row_b, h.col_l), before[h.row_b * 80 + h.col_l]);
    EXPECT_EQ(open.cell(h.row_t, h.col_r), before[h.row_t * 80 + h.col_r]);
    // The cursor stays on the grid field while the pop-up is open and after.
    EXPECT_EQ(open.cursor_row, 10);
    EXPECT_EQ(open.cursor_col, 22);
    EXPECT_EQ(options_rig::cells_of(rig.pc), before);
    EXPECT_EQ(rig.pc.cursor_row(), 10);
    EXPECT_EQ(rig.pc.cursor_col(), 22);
  }
}

// Any key closes a pop-up, Alt held alone included, and it takes exactly one.
TEST(HelpPopups, AnyKeyClosesAndIsConsumed) {
  for (const char* key : {"Esc", "Alt", "F5", "Q", "Enter", "PgDn"}) {
    for (const HelpCase& h : help_cases()) {
      SCOPED_TRACE(std::string(h.name) + " " + key);
      Rig rig;
      rig.paint_background();
      auto before = options_rig::cells_of(rig.pc);
      rig.pc.push_keys(platform::keys(std::string(key) + " Esc"));
      h.fn(*rig.run);
      EXPECT_EQ(rig.pc.keys_left(), 1u);
      EXPECT_EQ(options_rig::cells_of(rig.pc), before);
      EXPECT_EQ(rig.pc.bells, 0);
    }
  }
}

// On a monochrome or black-and-white display the box is 07h, has no shadow,
// and still restores everything, the deliverable's own frame included.
TEST(HelpPopups, MonochromeBoxHasNoShadowAndUsesTheDeliverablesFrame) {
  for (char kind : {'M', 'B'}) {
    Rig rig(kind, multimode::kVestasWb);  // double-horizontal frame
    rig.paint_background();
    auto before = options_rig::cells_of(rig.pc);
    rig(multimode::help_tones, "x");
    const auto& open = rig.pictures.at(0);
    EXPECT_EQ(open.cell(8, 11), platform::make_cell(213, 0x07));
    EXPECT_EQ(open.cell(16, 65), platform::make_cell(190, 0x07));
    EXPECT_EQ(open.cell(9, 11), platform::make_cell(179, 0x07));
    EXPECT_EQ(open.cell(8, 12), platform::make_cell(205, 0x07));
    EXPECT_EQ(open.text(10, 13, 11), "Enter the d");
    EXPECT_EQ(open.attr(10, 13), 0x07);
    EXPECT_EQ(open.cell(9, 66), before[9 * 80 + 66]);  // no shadow
    EXPECT_EQ(open.cell(17, 20), before[17 * 80 + 20]);
    EXPECT_EQ(options_rig::cells_of(rig.pc), before);
  }
}

// A help pop-up over an open option screen uses its own slot, so closing it
// leaves the screen under it intact.
TEST(HelpPopups, OpenOverAnOptionScreenAndLeaveItIntact) {
  Rig rig;
  rig.paint_background();
  auto& s = rig.run->scr;
  screen::scr_shadow_window(s, 5, 54, 5, 16, 0x30, screen::WIN_OPEN, screen::SLOT_SCREEN);
  screen::scr_put_string(s, 6, 7, "under the help");
  auto with_screen = options_rig::cells_of(rig.pc);
  rig(multimode::help_keys, "Space");
  EXPECT_EQ(options_rig::cells_of(rig.pc), with_screen);
}

}  // namespace

// --- through the real menu and grid ---

namespace {

using options_rig::run_program;

// "H", "h" and "?" at the command menu open the key help under its prompt;
// after any key the menu screen is back cell for cell.
TEST(HelpThroughTheMenu, HelpKeyOpensTheKeyHelpAndTheMenuScreenComesBack) {
  for (const multimode::Deliverable* d : harness::kMultimode) {
    for (const char* key : {"H", "h", "?"}) {
      SCOPED_TRACE(std::string(d->name) + " " + key);
      // Operation "2" opens Radio Defaults first: Escape leaves it.
      auto r = run_program(*d, {"new.prg", "2"}, std::string("Esc ") + key + " x Esc");
      EXPECT_EQ(r.result.status, 0);
      ASSERT_EQ(r.pictures.size(), 5u);
      const auto& menu = r.pictures[1];
      const auto& open = r.pictures[2];
      EXPECT_EQ(open.text(24, 0, 41), "  950 Trekr Programming Help             ");
      EXPECT_EQ(open.text(8, 36, 8), "- HELP -");
      EXPECT_EQ(open.text(13, 13, 38), "S - Scan, Change Scan control options.");
      EXPECT_EQ(open.text(17, 13, 28), "Press any key to continue...");
      EXPECT_EQ(platform::cell_char(open.cell(8, 11)), d->frame.top_left);
      EXPECT_EQ(open.attr(10, 12), 0x30);
      EXPECT_EQ(open.attr(19, 40), 0x08);
      EXPECT_EQ(open.cursor_row, 25);
      EXPECT_EQ(open.cursor_col, 0);
      EXPECT_EQ(r.pictures[3].cells, menu.cells);
    }
  }
}

struct FieldHelp {
  const char* moves;  // from (6, 8)
  int col;
  int row, line_col;  // a line that only this pop-up has
  const char* line;
};

// F5 opens the pop-up of the field under the cursor, which stays on the
// field; after any key the grid is back as it was and editing goes on.
TEST(HelpThroughTheMenu, F5InTheGridOpensTheFieldsHelpAndRestoresTheGrid) {
  const FieldHelp cases[] = {
      {"", 8, 10, 10, "Enter the desired Transmit or Receive Frequency."},
      {"Tab Left", 15, 10, 10, "Enter the desired Transmit or Receive Frequency."},
      {"Tab", 22, 10, 10, "Enter the desired Transmit or Receive Frequency."},
      {"Tab Tab", 36, 10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
      {"Tab Tab Tab Left", 40, 10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
      {"Tab Tab Tab", 49, 10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
      {"Tab Tab Tab Tab", 62, 10, 13, "For CCT answer Y to enable the Carrier Control Timer"},
      {"Left", 70, 14, 13, "For STE answer Y to enable Squelch Tail Eliminator or"},
  };
  for (const multimode::Deliverable* d : {&multimode::kVestasWb, &multimode::kTrekr}) {
    for (const FieldHelp& c : cases) {
      SCOPED_TRACE(std::string(d->name) + " col " + std::to_string(c.col));
      std::string moves = c.moves;
      auto r = run_program(*d, {"new.prg", "2"}, "Esc E " + moves + " F5 x Q");
      // The capital Q after the pop-up reaches the grid: status 2.
      EXPECT_EQ(r.result.status, 2);
      EXPECT_FALSE(r.result.exists("TEMP.PRG"));
      std::size_t n = r.pictures.size();
      ASSERT_GE(n, 4u);
      const auto& before = r.pictures[n - 4];  // the grid as F5 finds it
      const auto& open = r.pictures[n - 3];
      const auto& after = r.pictures[n - 2];
      EXPECT_EQ(before.cursor_row, 6);
      EXPECT_EQ(before.cursor_col, c.col);
      std::string line = c.line;
      EXPECT_EQ(open.text(c.row, c.line_col, static_cast<int>(line.size())), line);
      EXPECT_EQ(open.cursor_row, 6);
      EXPECT_EQ(open.cursor_col, c.col);
      EXPECT_EQ(after.cells, before.cells);
      EXPECT_EQ(after.cursor_row, 6);
      EXPECT_EQ(after.cursor_col, c.col);
    }
  }
}

// The key that closes a pop-up is not passed on: Escape (or Alt) closes the
// help and editing goes on, so the Q after it quits from the grid with 2.
// Without the pop-up the same Escape ends editing and Q quits the menu
// with 1.
TEST(HelpThroughTheMenu, TheClosingKeyIsConsumed) {
  EXPECT_EQ(run_program(multimode::kTrekr, {"n", "2"}, "Esc E F5 Esc Q").result.status, 2);
  EXPECT_EQ(run_program(multimode::kTrekr, {"n", "2"}, "Esc E F5 Alt Q").result.status, 2);
  EXPECT_EQ(run_program(multimode::kTrekr, {"n", "2"}, "Esc E Esc Q").result.status, 1);
  EXPECT_EQ(run_program(multimode::kTrekr, {"n", "2"}, "Esc H Esc Q").result.status, 1);
  auto saved = run_program(multimode::kTrekr, {"n", "2"}, "Esc H Q Esc");
  EXPECT_EQ(saved.result.status, 0);
  EXPECT_TRUE(saved.result.exists("TEMP.PRG"));
}

}  // namespace
