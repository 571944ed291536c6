// The help-box runner and the valid-code lists: texts at their cells, the
// colour, the window routine the caller chooses, the consumed key and the
// screen put back cell for cell.
#include "editor_common/popups.h"

#include <gtest/gtest.h>

#include "tests/harness/picture.h"

namespace {

using harness::PictureMachine;

struct Rig {
  explicit Rig(char kind = 'C') : scr(pc) {
    scr.display_kind = kind;
    scr.colours = {0x1F, 0x17, 0x30, 0x4E};
    // Characters run from 21h to 7Ah and attributes from 10h to 6Fh, so no background cell can
    // pass for a frame corner (218) or a shadow (08h). The periods 90 and 96 differ, so a cell
    // pair first repeats after 1440 cells.
    for (int i = 0; i < platform::kRows * platform::kCols; ++i)
      pc.set_cell_at(i, platform::make_cell(static_cast<std::uint8_t>('!' + i % 90),
                                            static_cast<std::uint8_t>(0x10 + i % 0x60)));
  }
  // Must stay above scr: members are built in declaration order, and scr takes pc in its
  // constructor.
  PictureMachine pc;
  screen::Screen scr;
};

struct ListCase {
  void (*show)(screen::Screen&, screen::WindowKind);
  // Columns come first, then rows, and the right and bottom edges are exclusive: {5, 55, 5, 14}
  // frames columns 5 to 54 and rows 5 to 13.
  screen::Box box;
  std::vector<std::pair<int, std::string>> lines;  // row, text at column 6
};

const ListCase kLists[] = {
    {editor::help_ctcss_list,
     {5, 55, 5, 14},
     {{6, " Valid CTCSS codes are:"},
      {7, " 67.0   71.9   74.4   77.0   79.7   82.5   85.4"},
      {9, "110.9  114.8  118.8  123.0  127.3  131.8  136.5"},
      {11, "179.9  186.2  192.8  203.5  210.7"},
      {12, " Press any Key to Continue..."}}},
    {editor::help_dcg_list,
     {5, 60, 5, 20},
     {{6, " Valid DCG codes are:"},
      {7, "023  025  026  031  032  043  047  051  054  065  071"},
      {14, "723  731  732  734  743  754  036  053  122  145  212"},
      {16, "454  455  462  523  526"},
      {17, " See Manual for inverted Codes"},
      {18, " Press any key to continue..."}}},
};

TEST(CodeLists, TextsInTheAlertColourWithShadowAndTheScreenBackAfterOneKey) {
  for (const ListCase& l : kLists) {
    Rig rig;
    rig.pc.set_cursor(24, 30);
    const harness::Cells before = harness::cells_of(rig.pc);
    // The second key is there to be left over; a runner that read twice would leave none.
    rig.pc.push_keys(platform::keys("Esc Enter"));
    l.show(rig.scr, screen::WindowKind::Shadowed);
    ASSERT_EQ(rig.pc.pictures.size(), 1u);
    const harness::Picture& open = rig.pc.pictures[0];
    for (const auto& [row, text] : l.lines) {
      EXPECT_EQ(open.text(row, 6, static_cast<int>(text.size())), text) << row;
      // 4Fh is none of the four colours the rig sets, so a list drawn in a configured colour fails
      // here.
      EXPECT_EQ(open.attr(row, 6), 0x4F) << row;
    }
    EXPECT_EQ(open.chr(l.box.row_t, l.box.col_l), 218);
    EXPECT_EQ(open.attr(l.box.row_t + 1, l.box.col_r), 0x08);  // the shadow
    EXPECT_EQ(open.cursor_row, 24);                            // the cursor is not moved
    EXPECT_EQ(open.cursor_col, 30);
    EXPECT_EQ(rig.pc.keys_left(), 1u);  // one key closes, and only one
    EXPECT_EQ(harness::cells_of(rig.pc), before);
  }
}

// The 36 characters from column 13 end at column 48, one past the frame's last column 47. Without
// a shadow nothing else touches that column, so the restore must cover the text as well as the
// window.
TEST(HelpRunner, AFramedBoxHasNoShadowAndALinePastTheFrameIsPutBackToo) {
  // A line that runs one column past the right frame, as a help text can.
  constexpr screen::ScreenText kLines[] = {{8, 33, "- HELP -"},
                                           {11, 13, "a line that runs past the frame ...."}};
  const editor::HelpBox box{{11, 48, 8, 14}, editor::Paint::Popup, kLines};
  for (screen::WindowKind kind : {screen::WindowKind::Framed, screen::WindowKind::Shadowed}) {
    Rig rig;
    const harness::Cells before = harness::cells_of(rig.pc);
    rig.pc.push_keys(platform::keys("Alt"));
    editor::help_show(rig.scr, box, kind, screen::SLOT_SCREEN);
    const harness::Picture& open = rig.pc.pictures.at(0);
    EXPECT_EQ(open.text(11, 13, 36), "a line that runs past the frame ....");
    EXPECT_EQ(open.attr(12, 20), 0x30);
    const bool shadow = kind == screen::WindowKind::Shadowed;
    // Row 12 holds no text, so only a shadow can alter this cell. Its background attribute is 40h
    // (1008 % 96 = 48, plus 10h), which differs from 08h.
    EXPECT_EQ(open.cell(12, 48) == before[12 * 80 + 48], !shadow);
    EXPECT_EQ(harness::cells_of(rig.pc), before) << static_cast<int>(kind);
  }
}

}  // namespace
