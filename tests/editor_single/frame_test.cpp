// The grid frame each program draws once, inside its main window: channels
// 1-16 or banks A and B, the double-horizontal window frame, no mode line.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/picture.h"
#include "tests/harness/single.h"

namespace {

using harness::body;
using harness::kSingle;

TEST(SingleFrames, ChannelOrBankFormInTheMainWindow) {
  for (const single::Deliverable* d : kSingle) {
    SCOPED_TRACE(d->name);
    auto r = harness::run_with_pictures(body(*d), {"new.hex", "2"}, "Esc");
    const harness::Picture& p = r.pictures.at(0);
    // The main window (1, 78, 4, 23) in the double-horizontal set.
    EXPECT_EQ(p.chr(4, 1), 213);
    EXPECT_EQ(p.chr(4, 77), 184);
    EXPECT_EQ(p.chr(22, 1), 212);
    EXPECT_EQ(p.chr(22, 77), 190);
    EXPECT_EQ(p.chr(4, 28), 205);  // no mode line on the top frame line
    EXPECT_EQ(p.chr(9, 1), 179);
    EXPECT_EQ(p.attr(9, 2), 0x17);
    EXPECT_EQ(p.text(5, 8, 64), "Tx Freq.      Rx Freq.     Tx Tone      Rx Tone      cct     ste");
    if (d->frame == single::GridFrame::Banks) {
      EXPECT_EQ(p.text(6, 3, 3), "A 1");
      EXPECT_EQ(p.text(13, 3, 3), "  8");
      EXPECT_EQ(p.text(14, 3, 3), "B 1");
      EXPECT_EQ(p.text(21, 3, 3), "  8");
    } else {
      EXPECT_EQ(p.text(6, 3, 3), "1  ");
      EXPECT_EQ(p.text(14, 3, 3), "9  ");
      EXPECT_EQ(p.text(15, 3, 3), "10 ");
      EXPECT_EQ(p.text(21, 3, 3), "16 ");
    }
    // The grid fields are blanked in the grid colour with their points.
    EXPECT_EQ(p.cell(6, 8), platform::make_cell(0, 0x1F));
    EXPECT_EQ(p.text(21, 52, 1), ".");
  }
}

}  // namespace
