/*
 * Checks the text console of the scripted machine: output and cursor moves on an 80-column, 25-row
 * screen, and reads that take their keys from a queue filled beforehand.
 */
#include <gtest/gtest.h>

#include "platform/scripted.h"

using platform::make_cell;
using platform::ScriptedMachine;

TEST(Console, WritesCharactersOnlyAndActsOnControlCharacters) {
  ScriptedMachine pc;
  pc.set_cell(4, 2, make_cell(' ', 0x1F));
  pc.set_cursor(4, 2);
  // From column 2: a and b fill 2 and 3, the backspace returns to 3 where c replaces b, and the
  // carriage return puts Z in column 0. The bell moves nothing, so the cursor ends at 1.
  pc.console_puts("ab\bc\rZ\a");
  EXPECT_EQ(pc.text_at(4, 0, 4), "Z ac");
  EXPECT_EQ(pc.attr_at(4, 2), 0x1F);  // the attribute stays
  EXPECT_EQ(pc.bells, 1);
  EXPECT_EQ(pc.cursor_col(), 1);
  pc.set_cursor(5, 79);
  pc.console_puts("xy");
  EXPECT_EQ(pc.char_at(5, 79), 'x');
  EXPECT_EQ(pc.char_at(6, 0), 'y');
}

TEST(Console, LineFeedOnTheLastRowScrollsTheScreenUp) {
  ScriptedMachine pc;
  pc.set_cursor(1, 0);
  pc.console_puts("top");
  pc.set_cursor(24, 0);
  pc.console_puts("bottom\n");
  EXPECT_EQ(pc.text_at(0, 0, 3), "top");
  EXPECT_EQ(pc.text_at(23, 0, 6), "bottom");
  EXPECT_EQ(pc.text_at(24, 0, 6), "      ");
  EXPECT_EQ(pc.cursor_row(), 24);
}

// F1 takes two reads, 0 and then 3BH; a caller that gets 0 must read again.
TEST(Console, EchoingReadGivesZeroThenTheScanCodeOfAnExtendedKey) {
  ScriptedMachine pc;
  pc.push_keys(platform::keys("7 F1 Enter"));
  pc.set_cursor(3, 3);
  EXPECT_EQ(pc.console_getche(), '7');
  EXPECT_EQ(pc.console_getche(), 0);
  EXPECT_EQ(pc.console_getche(), 0x3B);
  EXPECT_EQ(pc.console_getche(), '\r');
  EXPECT_EQ(pc.char_at(3, 3), '7');
}

TEST(Console, LineReadEchoesAndErases) {
  ScriptedMachine pc;
  pc.push_keys(platform::keys("1 2 BS 5 F3 Enter"));
  pc.set_cursor(2, 0);
  EXPECT_EQ(pc.console_read_line(), "15");
  EXPECT_EQ(pc.text_at(2, 0, 3), "15 ");
  // With no keys left, the read throws instead of waiting.
  EXPECT_THROW(pc.console_read_line(), platform::ScriptExhausted);
}

// The end of input is nullopt, distinct from an empty line.
TEST(Console, CtrlZOrCtrlDAtTheStartOfALineEndTheInput) {
  ScriptedMachine pc;
  pc.push_keys(platform::keys("^Z ^D 1 ^Z ^D Enter"));
  EXPECT_EQ(pc.console_read_line(), std::nullopt);
  EXPECT_EQ(pc.console_read_line(), std::nullopt);
  // Behind a character they are control characters like any other: dropped.
  EXPECT_EQ(pc.console_read_line(), "1");
}

TEST(Console, CursorKeepsOnlyTheLowBytes) {
  ScriptedMachine pc;
  pc.set_cursor(0x119, 0x203);
  // Row 25 is just below the last visible row, 24.
  EXPECT_EQ(pc.cursor_row(), 25);
  EXPECT_EQ(pc.cursor_col(), 3);
  EXPECT_EQ(pc.cell(25, 0), 0);
}
