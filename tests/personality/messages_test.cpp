/*
 * Checks what the channel and tone messages do to the screen, the bell, two cursors and the list
 * hooks under different message forms. A test builds a rig, calls a message through show or
 * directly, and compares the result with literal expectations. The machine cursor in rig.pc ends
 * behind the text or is parked for a list, while rig.ctx.grid_cursor moves to the faulty field, so
 * the two are checked apart. Each case has a fresh rig, which keeps bells and cursor positions
 * from carrying over.
 */
#include "personality/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "codec_fixture.h"

namespace {

using personality::MessageForm;

// Message forms of the four kinds the programs have: the multi-mode one, and
// three single-personality ones that differ in padding, bell, lists and
// where the cursor waits while a list is open.
constexpr const MessageForm& kMultiMode = codec_test::kMultiModeMessages;
constexpr const MessageForm& kRowLayout = codec_test::kRowLayoutMessages;
// After the texts come the row and column of the line, then four flags in the order bell, lists,
// parking for CTCSS, parking for DCG, matching the columns of the bell test's table. They are
// positional, so swapping two of them still compiles.
constexpr MessageForm kHalcyonS{
    {" Channel %d is Invalid                 ", " Channel %d is Out of Band             ",
     " CTCSS tone on %d is Invalid           ", " DCG Code on %d is Invalid             "},
    24,
    0,
    true,
    true,
    true,
    true};
// Differs from kHalcyonS by one more leading blank in each text and by the third flag: with false
// there, a CTCSS message leaves the cursor behind its text.
constexpr MessageForm kHalcyonSX{
    {"  Channel %d is Invalid                ", "  Channel %d is Out of Band            ",
     "  CTCSS tone on %d is Invalid          ", "  DCG Code on %d is Invalid            "},
    24,
    0,
    true,
    true,
    false,
    true};

// Same order as the texts in a MessageForm; failure output shows these as 0 to 3.
enum Msg { CHANNEL, BAND, CTCSS, DCG };

// The meaning of arg depends on the message: CHANNEL and BAND take a grid row, CTCSS and DCG a
// channel number. A row is the channel plus 5, so row 12 and channel 7 name the same line.
void show(personality::DataContext& ctx, Msg m, int arg, int col) {
  switch (m) {
    case CHANNEL: return personality::msg_channel_invalid(ctx, arg, col);
    case BAND: return personality::msg_out_of_band(ctx, arg, col);
    case CTCSS: return personality::msg_ctcss_invalid(ctx, arg, col);
    case DCG: return personality::msg_dcg_invalid(ctx, arg, col);
  }
}

// Row 24 before the message: marks in a colour of their own, so that the
// test sees which characters the message replaced and that no attribute
// changed.
void mark_row24(platform::ScriptedMachine& pc) {
  for (int c = 0; c < 80; ++c) pc.set_cell(24, c, platform::make_cell('x', 0x1E));
}

// The form is held by reference because the text test compares its address with kHalcyonS and
// kMultiMode; a copy would match neither and spoil the parking expectation.
struct TextCase {
  const MessageForm& form;
  Msg msg;
  const char* with_7;   // the text for channel 7
  const char* with_16;  // and for channel 16, one character longer
};
const TextCase kTexts[] = {
    {kMultiMode, CHANNEL, " Channel 7 is Invalid                   ",
     " Channel 16 is Invalid                   "},
    {kMultiMode, BAND, "  Channel 7 is Out of Band              ",
     "  Channel 16 is Out of Band              "},
    {kMultiMode, CTCSS, "  CTCSS tone on 7 is Invalid            ",
     "  CTCSS tone on 16 is Invalid            "},
    {kMultiMode, DCG, "  DCG Code on 7 is Invalid              ",
     "  DCG Code on 16 is Invalid              "},
    {kHalcyonS, CHANNEL, " Channel 7 is Invalid                 ",
     " Channel 16 is Invalid                 "},
    {kHalcyonS, BAND, " Channel 7 is Out of Band             ",
     " Channel 16 is Out of Band             "},
    {kHalcyonS, CTCSS, " CTCSS tone on 7 is Invalid           ",
     " CTCSS tone on 16 is Invalid           "},
    {kHalcyonS, DCG, " DCG Code on 7 is Invalid             ",
     " DCG Code on 16 is Invalid             "},
    {kRowLayout, CHANNEL, " Channel 7 is Invalid                  ",
     " Channel 16 is Invalid                  "},
    {kRowLayout, BAND, " Channel 7 is Out of Band              ",
     " Channel 16 is Out of Band              "},
    {kRowLayout, CTCSS, " CTCSS tone on 7 is Invalid             ",
     " CTCSS tone on 16 is Invalid             "},
    {kRowLayout, DCG, " DCG Code on 7 is Invalid               ",
     " DCG Code on 16 is Invalid               "},
    {kHalcyonSX, CHANNEL, "  Channel 7 is Invalid                ",
     "  Channel 16 is Invalid                "},
    {kHalcyonSX, BAND, "  Channel 7 is Out of Band            ",
     "  Channel 16 is Out of Band            "},
    {kHalcyonSX, CTCSS, "  CTCSS tone on 7 is Invalid          ",
     "  CTCSS tone on 16 is Invalid          "},
    {kHalcyonSX, DCG, "  DCG Code on 7 is Invalid            ",
     "  DCG Code on 16 is Invalid            "},
};

TEST(Messages, ExactTextAtRow24WithTheFamilysPaddingAndAttributesKept) {
  for (const TextCase& t : kTexts) {
    for (int channel : {7, 16}) {
      codec_test::Rig rig(t.form);
      mark_row24(rig.pc);
      const bool by_row = t.msg == CHANNEL || t.msg == BAND;
      show(rig.ctx, t.msg, by_row ? channel + 5 : channel, 8);
      const std::string text = channel == 7 ? t.with_7 : t.with_16;
      // The marks behind the text must survive: a message replaces as many columns as it has
      // characters and does not clear the rest of the row.
      EXPECT_EQ(rig.row24(), text + std::string(80 - text.size(), 'x')) << text;
      for (int c = 0; c < 80; ++c) ASSERT_EQ(rig.pc.attr_at(24, c), 0x1E) << text << c;
      // Tone messages of the single-personality families park the cursor
      // for their list (Halcyon S both, the others DCG only).
      const bool parked =
          (t.msg == CTCSS && &t.form == &kHalcyonS) || (t.msg == DCG && &t.form != &kMultiMode);
      // Row and column are packed as row * 100 + column. The 40-character multi-mode text for
      // channel 7 ends at 2440, the one for channel 16 at 2441. Parking is expected although this
      // test sets no list hook.
      EXPECT_EQ(rig.pc.cursor_row() * 100 + rig.pc.cursor_col(),
                parked ? 2500 : 2400 + static_cast<int>(text.size()))
          << text;
    }
  }
}

TEST(Messages, GridCursorGoesToTheFaultyField) {
  struct Case {
    Msg msg;
    int arg, col, row_after, col_after;
  };
  // Row messages keep the row they were given, while tone messages turn the channel back into a
  // row: channel 1 gives row 6, channel 16 gives row 21.
  const Case cases[] = {
      {CHANNEL, 6, 8, 6, 8}, {CHANNEL, 21, 22, 21, 22}, {BAND, 12, 8, 12, 8}, {BAND, 7, 22, 7, 22},
      {CTCSS, 1, 36, 6, 36}, {CTCSS, 16, 49, 21, 49},   {DCG, 9, 36, 14, 36}, {DCG, 16, 49, 21, 49},
  };
  for (const Case& c : cases) {
    codec_test::Rig rig;
    // A position that no case expects, so a message that leaves the grid cursor alone fails.
    rig.ctx.grid_cursor = {13, 62};
    show(rig.ctx, c.msg, c.arg, c.col);
    EXPECT_EQ(rig.ctx.grid_cursor.row, c.row_after) << c.msg << " " << c.arg;
    EXPECT_EQ(rig.ctx.grid_cursor.col, c.col_after) << c.msg << " " << c.arg;
  }
}

TEST(Messages, BellAndValidCodeListsPerForm) {
  struct Case {
    const MessageForm& form;
    bool bell;
    bool lists;
    bool park_ctcss, park_dcg;
  };
  const Case cases[] = {
      {kMultiMode, false, false, false, false},
      {kHalcyonS, true, true, true, true},
      {kRowLayout, true, true, false, true},
      {kHalcyonSX, true, true, false, true},
  };
  for (const Case& c : cases) {
    for (Msg m : {CHANNEL, BAND, CTCSS, DCG}) {
      codec_test::Rig rig(c.form);
      std::string opened;
      int bells_when_opened = -1;
      std::string row24_when_opened;
      int cursor_when_opened = -1;
      auto hook = [&](const char* name) {
        // The name is captured by value because the parameter is gone once hook returns; the
        // recording variables are captured by reference and outlive the show call below.
        return [&, name] {
          // Appending rather than assigning makes a list that opens twice, or both lists opening,
          // show up in the comparison.
          opened += name;
          bells_when_opened = rig.pc.bells;
          row24_when_opened = rig.row24();
          cursor_when_opened = rig.pc.cursor_row() * 100 + rig.pc.cursor_col();
        };
      };
      rig.ctx.hooks.show_ctcss_list = hook("ctcss");
      rig.ctx.hooks.show_dcg_list = hook("dcg");
      // Row 10 and channel 5 name the same channel.
      show(rig.ctx, m, m == CHANNEL || m == BAND ? 10 : 5, 8);
      EXPECT_EQ(rig.pc.bells, c.bell ? 1 : 0);
      const char* expected_list = !c.lists ? "" : m == CTCSS ? "ctcss" : m == DCG ? "dcg" : "";
      EXPECT_EQ(opened, expected_list) << c.form.text[0] << " " << m;
      // Without an opened list the recorded values are still at their starting -1 and would fail
      // the checks below.
      if (opened.empty()) continue;
      // The bell came first and the text is already on row 24.
      EXPECT_EQ(bells_when_opened, 1);
      EXPECT_NE(row24_when_opened.find(" on 5 is Invalid"), std::string::npos);
      const bool parked = m == CTCSS ? c.park_ctcss : c.park_dcg;
      if (parked) {
        EXPECT_EQ(cursor_when_opened, 2500);
      } else {
        // An unparked cursor is still on row 24 behind the text when the list opens.
        EXPECT_EQ(cursor_when_opened / 100, 24);
        EXPECT_GT(cursor_when_opened % 100, 20);
      }
    }
  }
}

TEST(Messages, ToneMessagesWithoutListHooksStillPrintAndMoveTheCursor) {
  codec_test::Rig rig(kRowLayout);
  personality::msg_dcg_invalid(rig.ctx, 3, 49);
  EXPECT_EQ(rig.row24().substr(0, 40), " DCG Code on 3 is Invalid               ");
  EXPECT_EQ(rig.ctx.grid_cursor.row, 8);
  EXPECT_EQ(rig.pc.bells, 1);
}

}  // namespace

namespace {

// The form says where the line goes: elsewhere than row 24 the text lands
// there and row 24 is left alone.
TEST(Messages, TheFormsRowAndColumn) {
  constexpr MessageForm kRow2{
      {"  Channel %d is Invalid", "", "", ""}, 2, 2, false, false, false, false};
  codec_test::Rig rig(kRow2);
  personality::msg_channel_invalid(rig.ctx, 9, 22);
  // Two blanks come from the form's column 2 and two from the text itself; row 9 gives channel 4.
  EXPECT_EQ(rig.pc.text_at(2, 0, 26), "    Channel 4 is Invalid  ");
  EXPECT_TRUE(rig.row24_blank());
  EXPECT_EQ(rig.ctx.grid_cursor.row, 9);
  EXPECT_EQ(rig.ctx.grid_cursor.col, 22);
}

}  // namespace
