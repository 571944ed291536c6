// Page commit on a grid typed straight into the screen: the records and the
// channel count it leaves, on success and after a failure, and when it asks.
#include <gtest/gtest.h>

#include "personality/ctcss.h"
#include "personality/models/models.h"
#include "personality/page_commit.h"
#include "tests/harness/records.h"
#include "tests/personality/codec_fixture.h"

namespace {

using namespace personality;
namespace m = personality::models;

struct CommitRig : codec_test::Rig {
  explicit CommitRig(const char* deliverable) : codec(codec_test::codec_of(deliverable)) {
    img.nibbles.fill(0x5);  // whatever the page held before
  }
  Codec codec;
  PersonalityImage img;

  // One grid row: Tx, Rx, Tx tone, Rx tone (5 cells each with the point), CCT, STE.
  void row(int channel, const char* tx, const char* rx, const char* tx_tone = "",
           const char* rx_tone = "", const char* cct = "0", const char* ste = "Y") {
    const int r = channel + 5;
    screen::scr_put_string(scr, r, 8, tx);
    screen::scr_put_string(scr, r, 22, rx);
    screen::scr_put_string(scr, r, 36, tx_tone);
    screen::scr_put_string(scr, r, 49, rx_tone);
    screen::scr_put_string(scr, r, 62, cct);
    screen::scr_put_string(scr, r, 70, ste);
  }
  std::string record(int page, int channel) const {
    return harness::page_record(img, page, channel);
  }
};

TEST(Commit, AnEmptyGridStoresEmptyRecords) {
  struct Case {
    const char* deliverable;
    const char* empty;
  };
  const Case cases[] = {
      {"edit990-vestas-wb", "00000F0000000F00"}, {"edit990-trekr", "0FFFFB0008FFFB00"},
      {"edit990-vestas", "00000F0000000F00"},    {"edit990-trekr800", "0FFFFB000CFFFB00"},
      {"edit990-vestasx", "00000F0000000F00"},
  };
  for (const Case& c : cases) {
    CommitRig rig(c.deliverable);
    rig.img.channel_counts[3] = 9;
    EXPECT_EQ(page_commit(rig.ctx, rig.codec, rig.img, 3), 0) << c.deliverable;
    for (int ch = 1; ch <= 16; ++ch) EXPECT_EQ(rig.record(3, ch), c.empty) << c.deliverable << ch;
    EXPECT_EQ(rig.img.channel_counts[3], 0) << c.deliverable;
    EXPECT_EQ(rig.record(2, 1), "5555555555555555");  // other pages untouched
    // Parked at the start, the cursor ends on the last cell read (the
    // receive field of row 21); parked after the last row, at (25, 0).
    EXPECT_EQ(rig.pc.cursor_row(), rig.codec.commit.parks_first ? 21 : 25) << c.deliverable;
    EXPECT_EQ(rig.pc.cursor_col(), rig.codec.commit.parks_first ? 29 : 0) << c.deliverable;
  }
}

TEST(Commit, AFailedCommitKeepsTheRowsBeforeTheFault) {
  CommitRig rig("edit990-trekr");
  rig.row(1, "146.5200", "146.5200");
  rig.row(2, "146.5200", "146.5200");
  rig.row(3, "146.5200", "146.5200", "050.0");
  rig.row(4, "146.5200", "146.5200");
  EXPECT_EQ(page_commit(rig.ctx, rig.codec, rig.img, 0), 1);
  EXPECT_EQ(rig.record(0, 1), "4A560300404E8B00");
  EXPECT_EQ(rig.record(0, 2), "4A560300404E8B00");
  // The faulty row and the rest hold the clearing pattern; the row whose
  // tone failed is already counted.
  for (int ch = 3; ch <= 16; ++ch) EXPECT_EQ(rig.record(0, ch), "00000F0000000F00") << ch;
  EXPECT_EQ(rig.img.channel_counts[0], 3);
  EXPECT_EQ(rig.ctx.grid_cursor.row, 8);
  EXPECT_EQ(rig.ctx.grid_cursor.col, 36);
  // The grid is not changed by the commit.
  EXPECT_EQ(rig.pc.text_at(8, 36, 5), "050.0");
}

TEST(Commit, AReceiveOnlyChannelTakesItsOwnReceiveStep) {
  // Row 1 at 5 kHz; row 2 receives only at 146.5125 MHz: its transmit
  // StepFlags are its receive ones (6), so the step is 6.25 kHz, code 3.
  CommitRig rig("edit990-vestas-wb");
  rig.row(1, "150.0000", "150.0000");
  rig.row(2, "", "146.5125");
  ASSERT_EQ(page_commit(rig.ctx, rig.codec, rig.img, 0), 0);
  EXPECT_EQ(rig.record(0, 1), "629D490060AE0300");
  EXPECT_EQ(rig.record(0, 2), "639A2A0060000F00");
  EXPECT_EQ(rig.img.channel_counts[0], 2);
}

TEST(Commit, VestaSFlagNibble) {
  // Transmit DCG 023 (index 31H), receive 67 Hz (table code 10H), STE Y:
  // flag nibble 4.
  CommitRig rig("edit990-vestas");
  rig.row(1, "150.0000", "150.0000", "023.D", "067.0", "3", "Y");
  ASSERT_EQ(page_commit(rig.ctx, rig.codec, rig.img, 0), 0);
  EXPECT_EQ(rig.record(0, 1), "429D4910B0AE0331");
}

TEST(Commit, VestaSxClearsTheIfAnswerAndAsksOnce) {
  CommitRig rig("edit990-vestasx");
  int asks = 0;
  rig.ctx.if_choice = 2;
  rig.ctx.hooks.ask_radio_if = [&] {
    if (rig.ctx.if_choice == 0) {
      ++asks;
      rig.ctx.if_choice = 1;
    }
  };
  rig.row(1, "150.0000", "150.0000");
  rig.row(2, "150.0000", "150.0000");
  ASSERT_EQ(page_commit(rig.ctx, rig.codec, rig.img, 0), 0);
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(rig.record(0, 2), "0A44C10000AE0300");  // 57.5 MHz IF
  ASSERT_EQ(page_commit(rig.ctx, rig.codec, rig.img, 0), 0);
  EXPECT_EQ(asks, 2);
}

TEST(Commit, TrekrAsksAtTheFirstLowBandReceiveFrequency) {
  CommitRig rig("edit990-trekr");
  int asks = 0;
  rig.ctx.hooks.ask_bandsplit = [&] {
    ++asks;
    rig.ctx.bandsplit_choice = 1;
  };
  // Row 1 empty, row 2 low band: the question comes at row 2, which is then
  // refused because a channel behind an empty row would be hidden.
  rig.row(2, "033.0000", "033.0000");
  EXPECT_EQ(page_commit(rig.ctx, rig.codec, rig.img, 0), 1);
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(rig.ctx.grid_cursor.row, 7);
  EXPECT_EQ(rig.ctx.grid_cursor.col, 22);
  EXPECT_EQ(rig.pc.screen_line(24).substr(0, 40), " Channel 2 is Invalid                   ");
  // Row 1 VHF, row 2 low band: the question comes at row 2, then row 2 is
  // out of the page's band.
  CommitRig mixed("edit990-trekr");
  mixed.ctx.hooks.ask_bandsplit = [&] {
    ++asks;
    mixed.ctx.bandsplit_choice = 2;
  };
  mixed.row(1, "155.0000", "155.0000");
  mixed.row(2, "", "033.0000");
  EXPECT_EQ(page_commit(mixed.ctx, mixed.codec, mixed.img, 0), 1);
  EXPECT_EQ(asks, 2);
  EXPECT_EQ(mixed.ctx.grid_cursor.row, 7);
  EXPECT_EQ(mixed.ctx.grid_cursor.col, 22);
  EXPECT_EQ(mixed.pc.screen_line(24).substr(0, 40), "  Channel 2 is Out of Band              ");
  // A commit with no low-band receive frequency asks nothing and keeps the
  // last answer.
  CommitRig vhf("edit990-trekr");
  vhf.ctx.bandsplit_choice = 2;
  vhf.ctx.hooks.ask_bandsplit = [&] { ++asks; };
  vhf.row(1, "146.5200", "146.5200");
  ASSERT_EQ(page_commit(vhf.ctx, vhf.codec, vhf.img, 0), 0);
  EXPECT_EQ(asks, 2);
  EXPECT_EQ(vhf.ctx.bandsplit_choice, 2);
}

}  // namespace
