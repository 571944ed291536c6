// What the five multi-mode programs choose for their codecs: the message
// texts and how they are shown, and the table CTCSS code of 118 Hz.
#include <gtest/gtest.h>

#include <string>

#include "personality/page_commit.h"
#include "personality/page_decode.h"
#include "tests/harness/band_edges.h"
#include "tests/harness/multimode.h"

namespace {

TEST(MultimodeRows, MessagesAre41CharactersOnRow24WithoutBellOrLists) {
  const char* const kTexts[] = {
      " Channel %d is Invalid                   ", "  Channel %d is Out of Band              ",
      "  CTCSS tone on %d is Invalid            ", "  DCG Code on %d is Invalid              "};
  for (const multimode::Deliverable* d : harness::kMultimode) {
    const personality::MessageForm& m = d->codec.messages;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(std::string(m.text[i]), kTexts[i]) << d->name;
      EXPECT_EQ(std::string(m.text[i]).size(), 41u) << d->name;
    }
    EXPECT_EQ(m.row, 24) << d->name;
    EXPECT_EQ(m.col, 0) << d->name;
    EXPECT_FALSE(m.bell_first) << d->name;
    EXPECT_FALSE(m.lists) << d->name;
    EXPECT_EQ(d->codec.ctcss.code_118, 0x98) << d->name;
  }
}

TEST(MultimodeRows, EveryBandEdgeComesBackThroughItsCodec) {
  for (const multimode::Deliverable* d : harness::kMultimode) {
    harness::expect_band_edges_come_back(
        d->name, d->codec, [d](personality::DataContext& ctx, const std::function<void()>& blank) {
          personality::PersonalityImage img;
          if (const int r = personality::page_commit(ctx, d->codec, img, 0)) return r;
          blank();
          personality::page_decode(ctx, d->codec, personality::page_records(img, 0),
                                   personality::OUTPUT_GRID);
          return 0;
        });
  }
}

}  // namespace
