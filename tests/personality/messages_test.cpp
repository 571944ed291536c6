#include "personality/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "codec_fixture.h"

namespace {

using personality::MessageFamily;

enum Msg { CHANNEL, BAND, CTCSS, DCG };

void show(personality::DataContext& ctx, Msg m, int arg, int col) {
  switch (m) {
    case CHANNEL:
      return personality::msg_channel_invalid(ctx, arg, col);
    case BAND:
      return personality::msg_out_of_band(ctx, arg, col);
    case CTCSS:
      return personality::msg_ctcss_invalid(ctx, arg, col);
    case DCG:
      return personality::msg_dcg_invalid(ctx, arg, col);
  }
}

// Row 24 before the message: marks in a colour of their own, so that the
// test sees which characters the message replaced and that no attribute
// changed.
void mark_row24(platform::ScriptedMachine& pc) {
  for (int c = 0; c < 80; ++c) pc.set_cell(24, c, platform::make_cell('x', 0x1E));
}

struct TextCase {
  MessageFamily family;
  Msg msg;
  const char* with_7;   // the text for channel 7
  const char* with_16;  // and for channel 16, one character longer
};
const TextCase kTexts[] = {
    {MessageFamily::MultiMode, CHANNEL, " Channel 7 is Invalid                   ",
     " Channel 16 is Invalid                   "},
    {MessageFamily::MultiMode, BAND, "  Channel 7 is Out of Band              ",
     "  Channel 16 is Out of Band              "},
    {MessageFamily::MultiMode, CTCSS, "  CTCSS tone on 7 is Invalid            ",
     "  CTCSS tone on 16 is Invalid            "},
    {MessageFamily::MultiMode, DCG, "  DCG Code on 7 is Invalid              ",
     "  DCG Code on 16 is Invalid              "},
    {MessageFamily::HalcyonS, CHANNEL, " Channel 7 is Invalid                 ",
     " Channel 16 is Invalid                 "},
    {MessageFamily::HalcyonS, BAND, " Channel 7 is Out of Band             ",
     " Channel 16 is Out of Band             "},
    {MessageFamily::HalcyonS, CTCSS, " CTCSS tone on 7 is Invalid           ",
     " CTCSS tone on 16 is Invalid           "},
    {MessageFamily::HalcyonS, DCG, " DCG Code on 7 is Invalid             ",
     " DCG Code on 16 is Invalid             "},
    {MessageFamily::RowLayout, CHANNEL, " Channel 7 is Invalid                  ",
     " Channel 16 is Invalid                  "},
    {MessageFamily::RowLayout, BAND, " Channel 7 is Out of Band              ",
     " Channel 16 is Out of Band              "},
    {MessageFamily::RowLayout, CTCSS, " CTCSS tone on 7 is Invalid             ",
     " CTCSS tone on 16 is Invalid             "},
    {MessageFamily::RowLayout, DCG, " DCG Code on 7 is Invalid               ",
     " DCG Code on 16 is Invalid               "},
    {MessageFamily::HalcyonSX, CHANNEL, "  Channel 7 is Invalid                ",
     "  Channel 16 is Invalid                "},
    {MessageFamily::HalcyonSX, BAND, "  Channel 7 is Out of Band            ",
     "  Channel 16 is Out of Band            "},
    {MessageFamily::HalcyonSX, CTCSS, "  CTCSS tone on 7 is Invalid          ",
     "  CTCSS tone on 16 is Invalid          "},
    {MessageFamily::HalcyonSX, DCG, "  DCG Code on 7 is Invalid            ",
     "  DCG Code on 16 is Invalid            "},
};

TEST(Messages, ExactTextAtRow24WithTheFamilysPaddingAndAttributesKept) {
  for (const TextCase& t : kTexts) {
    for (int channel : {7, 16}) {
      codec_test::Rig rig(t.family);
      mark_row24(rig.pc);
      const bool by_row = t.msg == CHANNEL || t.msg == BAND;
      show(rig.ctx, t.msg, by_row ? channel + 5 : channel, 8);
      const std::string text = channel == 7 ? t.with_7 : t.with_16;
      EXPECT_EQ(rig.row24(), text + std::string(80 - text.size(), 'x')) << text;
      for (int c = 0; c < 80; ++c) ASSERT_EQ(rig.pc.attr_at(24, c), 0x1E) << text << c;
      // Tone messages of the single-personality families park the cursor
      // for their list (Halcyon S both, the others DCG only).
      const bool parked = (t.msg == CTCSS && t.family == MessageFamily::HalcyonS) ||
                          (t.msg == DCG && t.family != MessageFamily::MultiMode);
      EXPECT_EQ(rig.pc.cursor_row() * 100 + rig.pc.cursor_col(),
                parked ? 2500 : 2400 + static_cast<int>(text.size()))
          << text;
    }
  }
}

TEST(Messages, WidthsOfEachFamily) {
  // With a one-digit number every text is its format's width less one.
  struct Case {
    MessageFamily family;
    std::size_t widths[4];
  };
  for (Case c : {Case{MessageFamily::MultiMode, {41, 41, 41, 41}},
                 Case{MessageFamily::HalcyonS, {39, 39, 39, 39}},
                 Case{MessageFamily::RowLayout, {40, 40, 41, 41}},
                 Case{MessageFamily::HalcyonSX, {39, 39, 39, 39}}}) {
    for (const TextCase& t : kTexts)
      if (t.family == c.family) {
        EXPECT_EQ(std::string(t.with_7).size(), c.widths[t.msg] - 1) << t.with_7;
      }
  }
}

TEST(Messages, GridCursorGoesToTheFaultyField) {
  struct Case {
    Msg msg;
    int arg, col, row_after, col_after;
  };
  const Case cases[] = {
      {CHANNEL, 6, 8, 6, 8}, {CHANNEL, 21, 22, 21, 22}, {BAND, 12, 8, 12, 8}, {BAND, 7, 22, 7, 22},
      {CTCSS, 1, 36, 6, 36}, {CTCSS, 16, 49, 21, 49},   {DCG, 9, 36, 14, 36}, {DCG, 16, 49, 21, 49},
  };
  for (const Case& c : cases) {
    codec_test::Rig rig;
    rig.ctx.grid_cursor = {13, 62};
    show(rig.ctx, c.msg, c.arg, c.col);
    EXPECT_EQ(rig.ctx.grid_cursor.row, c.row_after) << c.msg << " " << c.arg;
    EXPECT_EQ(rig.ctx.grid_cursor.col, c.col_after) << c.msg << " " << c.arg;
  }
}

TEST(Messages, BellAndValidCodeListsPerFamily) {
  struct Case {
    MessageFamily family;
    bool bell;
    bool lists;
    bool park_ctcss, park_dcg;
  };
  const Case cases[] = {
      {MessageFamily::MultiMode, false, false, false, false},
      {MessageFamily::HalcyonS, true, true, true, true},
      {MessageFamily::RowLayout, true, true, false, true},
      {MessageFamily::HalcyonSX, true, true, false, true},
  };
  for (const Case& c : cases) {
    for (Msg m : {CHANNEL, BAND, CTCSS, DCG}) {
      codec_test::Rig rig(c.family);
      std::string opened;
      int bells_when_opened = -1;
      std::string row24_when_opened;
      int cursor_when_opened = -1;
      auto hook = [&](const char* name) {
        return [&, name] {
          opened += name;
          bells_when_opened = rig.pc.bells;
          row24_when_opened = rig.row24();
          cursor_when_opened = rig.pc.cursor_row() * 100 + rig.pc.cursor_col();
        };
      };
      rig.ctx.hooks.show_ctcss_list = hook("ctcss");
      rig.ctx.hooks.show_dcg_list = hook("dcg");
      show(rig.ctx, m, m == CHANNEL || m == BAND ? 10 : 5, 8);
      EXPECT_EQ(rig.pc.bells, c.bell ? 1 : 0);
      const char* expected_list = !c.lists ? "" : m == CTCSS ? "ctcss" : m == DCG ? "dcg" : "";
      EXPECT_EQ(opened, expected_list) << static_cast<int>(c.family) << " " << m;
      if (opened.empty()) continue;
      // The bell came first and the text is already on row 24.
      EXPECT_EQ(bells_when_opened, 1);
      EXPECT_NE(row24_when_opened.find(" on 5 is Invalid"), std::string::npos);
      const bool parked = m == CTCSS ? c.park_ctcss : c.park_dcg;
      if (parked) {
        EXPECT_EQ(cursor_when_opened, 2500);
      } else {
        EXPECT_EQ(cursor_when_opened / 100, 24);
        EXPECT_GT(cursor_when_opened % 100, 20);
      }
    }
  }
}

TEST(Messages, ToneMessagesWithoutListHooksStillPrintAndMoveTheCursor) {
  codec_test::Rig rig(MessageFamily::RowLayout);
  personality::msg_dcg_invalid(rig.ctx, 3, 49);
  EXPECT_EQ(rig.row24().substr(0, 40), " DCG Code on 3 is Invalid               ");
  EXPECT_EQ(rig.ctx.grid_cursor.row, 8);
  EXPECT_EQ(rig.pc.bells, 1);
}

}  // namespace
