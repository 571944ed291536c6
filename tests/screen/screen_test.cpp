/*
 * Checks the drawing, window and key routines against a scripted machine whose cells, cursor, key
 * queue and bell count can be read back. Each test builds a Fixture, calls scr_ functions on its
 * Screen and then examines the ScriptedMachine behind it. The screen has 25 rows of 80 cells, and
 * a blank with attribute 0x07 marks a cell nothing has touched. Windows save what they cover in a
 * slot, so an open is paired with a close on the same bounds and slot, and nested windows are
 * closed innermost first.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include "platform/scripted.h"

using namespace screen;
using platform::ScriptedMachine;

namespace {

// The machine is declared before the screen because members are built in that order and the
// screen's constructor is handed the machine. The default is a colour display, 'C'; the tests use
// 'B' and 'M' for monochrome ones.
struct Fixture {
  explicit Fixture(char kind = 'C', FrameChars frame = kFrameSingle) : s(pc, frame) {
    s.display_kind = kind;
    // The last value, 0x4E, is the attribute the highlight test expects on a colour display.
    s.colours = {0x1F, 0x17, 0x30, 0x4E};
  }
  ScriptedMachine pc;
  Screen s;
};

}  // namespace

TEST(PutString, TakesTheFirstCellsAttributeAndWrapsIntoTheNextRow) {
  Fixture f;
  // Only the first cell gets 0x70, so finding it on all four cells shows that the attribute was
  // spread and not merely left in place.
  f.pc.set_cell(3, 78, platform::make_cell(' ', 0x70));
  scr_put_string(f.s, 3, 78, "ABCD");
  EXPECT_EQ(f.pc.text_at(3, 78, 2), "AB");
  EXPECT_EQ(f.pc.text_at(4, 0, 2), "CD");
  for (auto [r, c] : {std::pair{3, 78}, {3, 79}, {4, 0}, {4, 1}})
    EXPECT_EQ(f.pc.attr_at(r, c), 0x70);
  // The cell just after the text keeps its own attribute.
  EXPECT_EQ(f.pc.attr_at(4, 2), 0x07);
}

TEST(PutString, EmptyTextWritesOneNulCellAndNothingRunsPastTheLastCell) {
  Fixture f;
  scr_put_string(f.s, 2, 5, "");
  EXPECT_EQ(f.pc.char_at(2, 5), 0);
  EXPECT_EQ(f.pc.char_at(2, 6), ' ');
  // The text starts at cell 24 * 80 + 78 = 1998 of 2000, so "XY" fits and "ZW" is dropped instead
  // of wrapping round to the top left.
  scr_put_string(f.s, 24, 78, "XYZW");  // stops at (24, 79)
  EXPECT_EQ(f.pc.text_at(24, 78, 2), "XY");
  EXPECT_EQ(f.pc.char_at(0, 0), ' ');
}

TEST(FillRect, RightColumnAndBottomRowAreExclusive) {
  Fixture f;
  // The bounds are left, right, top, bottom: columns 2 to 4 and rows 1 to 2 are filled, with
  // character 0 rather than a blank.
  scr_fill_rect(f.s, 2, 5, 1, 3, 0x1F);
  EXPECT_EQ(f.pc.cell(1, 2), platform::make_cell(0, 0x1F));
  EXPECT_EQ(f.pc.cell(2, 4), platform::make_cell(0, 0x1F));
  EXPECT_EQ(f.pc.cell(3, 4), platform::make_cell(' ', 0x07));
  EXPECT_EQ(f.pc.cell(1, 5), platform::make_cell(' ', 0x07));
}

TEST(FillRect, EqualBoundsCountAsOneColumnOrRow) {
  // Exclusive bounds that are equal would describe nothing, so each axis is widened to one on its
  // own: columns 5 to 5 with rows 2 to 4 fill (2, 5) and (3, 5).
  struct Case {
    int col_l, col_r, row_t, row_b;
    std::vector<std::pair<int, int>> filled;  // (row, col), every cell that is blanked
  } cases[] = {
      {5, 5, 2, 2, {{2, 5}}},
      {5, 7, 2, 2, {{2, 5}, {2, 6}}},
      {5, 5, 2, 4, {{2, 5}, {3, 5}}},
  };
  for (const Case& c : cases) {
    Fixture f;
    scr_fill_rect(f.s, c.col_l, c.col_r, c.row_t, c.row_b, 0x1F);
    int blanked = 0;
    // Counting over the whole screen catches stray cells, which checking the listed positions
    // alone would miss.
    for (int i = 0; i < 2000; ++i) blanked += f.pc.cell_at(i) == platform::make_cell(0, 0x1F);
    EXPECT_EQ(blanked, static_cast<int>(c.filled.size())) << c.col_l << "," << c.col_r;
    for (auto [r, col] : c.filled) EXPECT_EQ(f.pc.cell(r, col), platform::make_cell(0, 0x1F));
  }
  // A plain window of one cell saves, fills and restores that cell.
  Fixture f;
  scr_put_string(f.s, 3, 7, "x");
  scr_plain_window(f.s, 7, 7, 3, 3, 0x30, WIN_OPEN, SLOT_SCREEN);
  EXPECT_EQ(f.pc.cell(3, 7), platform::make_cell(0, 0x30));
  EXPECT_EQ(f.pc.cell(3, 8), platform::make_cell(' ', 0x07));
  // The attribute passed here is 0, yet the cell returns with 0x07: closing takes the attribute
  // from the saved cell.
  scr_plain_window(f.s, 7, 7, 3, 3, 0, WIN_CLOSE, SLOT_SCREEN);
  EXPECT_EQ(f.pc.cell(3, 7), platform::make_cell('x', 0x07));
}

TEST(Window, DrawsTheDeliverablesFrameAndCloseRestoresExactly) {
  for (FrameChars frame : {kFrameSingle, kFrameDoubleHorizontal}) {
    Fixture f('C', frame);
    // This text lies inside the window opened next, so it must vanish under the fill and come back
    // on close.
    scr_put_string(f.s, 10, 10, "under");
    auto before = f.pc.screen_lines();
    scr_window(f.s, 8, 20, 9, 13, 0x30, WIN_OPEN, SLOT_SCREEN);
    // The right and bottom bounds are exclusive, so the frame's far edges lie at column 20 - 1 =
    // 19 and row 13 - 1 = 12.
    EXPECT_EQ(f.pc.char_at(9, 8), frame.top_left);
    EXPECT_EQ(f.pc.char_at(9, 19), frame.top_right);
    EXPECT_EQ(f.pc.char_at(12, 8), frame.bottom_left);
    EXPECT_EQ(f.pc.char_at(12, 19), frame.bottom_right);
    EXPECT_EQ(f.pc.char_at(9, 9), frame.horizontal);
    EXPECT_EQ(f.pc.char_at(12, 18), frame.horizontal);
    EXPECT_EQ(f.pc.char_at(10, 8), frame.vertical);
    EXPECT_EQ(f.pc.char_at(11, 19), frame.vertical);
    EXPECT_EQ(f.pc.cell(10, 10), platform::make_cell(0, 0x30));
    EXPECT_EQ(f.pc.attr_at(9, 8), 0x30);
    EXPECT_EQ(f.pc.char_at(13, 8), ' ');
    scr_window(f.s, 8, 20, 9, 13, 0, WIN_CLOSE, SLOT_SCREEN);
    EXPECT_EQ(f.pc.screen_lines(), before);
    // Compared separately, as a check of the attributes besides the line comparison above.
    EXPECT_EQ(f.pc.attr_at(10, 10), 0x07);
  }
}

TEST(ShadowWindow, ColourShadowsTwoColumnsAndOneRowAndNestedClosesRestore) {
  Fixture f('C');
  scr_put_string(f.s, 5, 5, "0123456789012345678901234567890");
  std::array<platform::Cell, 2000> screen_before{};
  // Whole cells are kept, character and attribute, so a shadow left behind on unchanged text would
  // be noticed.
  for (int i = 0; i < 2000; ++i) screen_before[i] = f.pc.cell_at(i);
  scr_window(f.s, 4, 30, 3, 12, 0x30, WIN_OPEN, SLOT_SCREEN);
  std::array<platform::Cell, 2000> screen_text{};
  scr_put_string(f.s, 6, 12, "text");
  for (int i = 0; i < 2000; ++i) screen_text[i] = f.pc.cell_at(i);
  // The pop-up saves into a slot of its own, because the outer window's saved cells are still
  // needed. Its box covers columns 10 to 19 and rows 5 to 8, which puts the shadow in columns 20
  // and 21 and in row 9.
  scr_shadow_window(f.s, 10, 20, 5, 9, 0x4F, WIN_OPEN, SLOT_POPUP);
  EXPECT_EQ(f.pc.attr_at(6, 20), ATTR_SHADOW);
  EXPECT_EQ(f.pc.attr_at(9, 21), ATTR_SHADOW);
  EXPECT_EQ(f.pc.attr_at(9, 11), ATTR_SHADOW);
  EXPECT_EQ(f.pc.attr_at(9, 10), 0x30);  // the shadow row starts one column in
  EXPECT_EQ(f.pc.attr_at(5, 20), 0x30);  // and one row down on the right
  EXPECT_EQ(f.pc.attr_at(8, 19), 0x4F);
  scr_shadow_window(f.s, 10, 20, 5, 9, 0, WIN_CLOSE, SLOT_POPUP);
  EXPECT_EQ(f.pc.text_at(6, 12, 4), "text");
  // The pop-up must give back the outer window as it was with "text" in it, not the screen from
  // before both windows.
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(f.pc.cell_at(i), screen_text[i]) << "after the pop-up, cell " << i;
  }
  scr_window(f.s, 4, 30, 3, 12, 0, WIN_CLOSE, SLOT_SCREEN);
  EXPECT_EQ(f.pc.text_at(5, 5, 10), "0123456789");
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(f.pc.cell_at(i), screen_before[i]) << "cell " << i;
}

TEST(MonochromeDisplays, ForceAttributesAndDrawNoShadow) {
  for (char kind : {'B', 'M'}) {
    Fixture f(kind);
    scr_fill_rect(f.s, 0, 2, 0, 1, 0x1F);
    // The requested 0x1F is replaced by the monochrome attribute.
    EXPECT_EQ(f.pc.attr_at(0, 0), ATTR_MONO);
    scr_shadow_window(f.s, 10, 20, 5, 9, 0x4F, WIN_OPEN, SLOT_POPUP);
    EXPECT_EQ(f.pc.attr_at(6, 20), 0x07);
    EXPECT_EQ(f.pc.char_at(6, 20), ' ');
    EXPECT_EQ(f.pc.attr_at(5, 10), ATTR_MONO);
    // the shadowed window saved into the framed window's slots
    scr_window(f.s, 10, 20, 5, 9, 0, WIN_CLOSE, SLOT_POPUP);
    // The blank shows that the framed close found the cells which the shadowed open had saved.
    EXPECT_EQ(f.pc.char_at(5, 10), ' ');
    // Highlighting takes row, column and width, unlike the fill and window calls, which take
    // columns first. Width 3 from column 1 ends at column 3.
    scr_highlight_field(f.s, 1, 1, 3, HILITE_ON);
    EXPECT_EQ(f.pc.attr_at(1, 3), ATTR_MONO_HIGHLIGHT);
  }
}

TEST(Highlight, OffRestoresAttributesAndKeepsTypedText) {
  Fixture f('C');
  scr_fill_rect(f.s, 10, 14, 2, 3, 0x1F);
  scr_highlight_field(f.s, 2, 10, 4, HILITE_ON);
  EXPECT_EQ(f.pc.attr_at(2, 13), 0x4E);
  // Text takes the attribute of its first cell, so typing into a highlighted field keeps the
  // highlight.
  scr_put_string(f.s, 2, 10, "ab");
  EXPECT_EQ(f.pc.attr_at(2, 11), 0x4E);
  // Only attributes are put back; restoring whole cells would wipe out the typed "ab".
  scr_highlight_field(f.s, 2, 10, 4, HILITE_OFF);
  EXPECT_EQ(f.pc.text_at(2, 10, 2), "ab");
  for (int c = 10; c < 14; ++c) EXPECT_EQ(f.pc.attr_at(2, c), 0x1F);
  scr_highlight_field(f.s, 3, 0, 0, HILITE_ON);  // width 0 counts as 1
  EXPECT_EQ(f.pc.attr_at(3, 0), 0x4E);
  EXPECT_EQ(f.pc.attr_at(3, 1), 0x07);
}

// A key code alone is ambiguous: F1 and ";" give the same code, and only the ASCII part, 0 for F1,
// tells them apart.
TEST(Keys, ExtendedKeysShareCodesWithCharacters) {
  struct Case {
    const char* key;
    KeyCode code;
    std::uint8_t ascii;
  } cases[] = {
      {"PgDn", KEY_PGDN, 0}, {"Q", 'Q', 'Q'},         {"Up", KEY_UP, 0},      {"H", 'H', 'H'},
      {"F1", ';', 0},        {";", KEY_F1, ';'},      {"Ins", 'R', 0},        {"F10", 'D', 0},
      {"ShiftF1", 'T', 0},   {"^a", KEY_ALT_HELD, 1}, {"Esc", KEY_ESC, 0x1B}, {"Home", 'G', 0},
      {"F5", '?', 0},        {"F2", '<', 0},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.pc.push_key(static_cast<KeyWord>(platform::key_by_name(c.key)));
    KeyWord w = scr_get_key(f.s);
    EXPECT_EQ(key_code(w), c.code) << c.key;
    EXPECT_EQ(key_ascii(w), c.ascii) << c.key;
  }
  Fixture f;
  f.pc.push_alt_held();
  f.pc.push_alt_held();
  // Each queued Alt press is delivered as its own word, and a third read throws because the script
  // has run out.
  EXPECT_EQ(scr_get_key(f.s), 0x0001);
  EXPECT_EQ(scr_get_key(f.s), 0x0001);
  EXPECT_THROW(scr_get_key(f.s), platform::ScriptExhausted);
}

TEST(ReadCharAbove, ReadsTheCellOneRowUpAndLeavesTheCursorThere) {
  Fixture f;
  scr_put_string(f.s, 9, 9, "4");
  // Asked for row 10, it reads row 9, and the cursor stays on the cell it read.
  EXPECT_EQ(scr_read_char_above(f.s, 10, 9), '4');
  EXPECT_EQ(f.pc.cursor_row(), 9);
  EXPECT_EQ(f.pc.cursor_col(), 9);
  scr_set_cursor(f.s, PARK_ROW, 0);
  // Row 25 is one below the last visible row, 24.
  EXPECT_EQ(f.pc.cursor_row(), 25);
  scr_beep(f.s);
  EXPECT_EQ(f.pc.bells, 1);
}

// A window value opens with its own routine and closes on the same cells and
// slot: each kind draws what its routine draws and puts every cell back.
TEST(WindowValue, OpensWithItsRoutineAndClosesOnTheSameCells) {
  // A plain window has no frame, so its corner holds the fill character 0; 218 is the top-left
  // corner of the single-line frame.
  struct Case {
    WindowKind kind;
    char display;
    int corner;           // character at the top-left corner when open
    std::uint8_t shadow;  // attribute right of the box, one row down
  } cases[] = {
      {WindowKind::Plain, 'C', 0, 0x17},
      {WindowKind::Framed, 'C', 218, 0x17},
      {WindowKind::Shadowed, 'C', 218, ATTR_SHADOW},
      {WindowKind::Shadowed, 'M', 218, 0x07},
  };
  for (const Case& c : cases) {
    Fixture f(c.display);
    // The letters repeat every 26 cells while a row has 80, so a cell restored one row or one
    // column off would hold a different letter.
    for (int i = 0; i < 2000; ++i)
      f.pc.set_cell_at(i, platform::make_cell(static_cast<std::uint8_t>('a' + i % 26), 0x17));
    std::array<platform::Cell, 2000> before{};
    for (int i = 0; i < 2000; ++i) before[i] = f.pc.cell_at(i);
    const Window w{c.kind, {10, 20, 5, 9}, SLOT_POPUP};
    scr_open(f.s, w, 0x30);
    EXPECT_EQ(f.pc.char_at(5, 10), c.corner) << static_cast<int>(c.kind);
    EXPECT_EQ(f.pc.attr_at(6, 11), c.display == 'C' ? 0x30 : 0x07);
    // The first column right of the box, one row down: a monochrome display draws no shadow there,
    // so the background's 0x17 remains.
    EXPECT_EQ(f.pc.attr_at(6, 20), c.display == 'C' ? c.shadow : 0x17);
    scr_close(f.s, w);
    // ASSERT stops at the first wrong cell instead of reporting up to 2000 of them.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(f.pc.cell_at(i), before[i]) << "cell " << i;
  }
}
