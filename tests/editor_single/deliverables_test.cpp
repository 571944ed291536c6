// What the seven programs choose: message texts and how they are shown,
// report lines and titles, the grid loop, the CCT time and the kept IF
// answer.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/band_edges.h"
#include "tests/harness/single.h"

namespace {

using single::Deliverable;

TEST(SingleRows, MessageTextsWidthsBellListsAndParking) {
  struct Case {
    const Deliverable* d;
    const char* texts[4];  // with %d
    std::size_t widths[4];
    bool park_ctcss;  // the cursor is parked before the CTCSS list too (else DCG only)
  };
  const Case cases[] = {
      {&single::kHalcyonS,
       {" Channel %d is Invalid                 ", " Channel %d is Out of Band             ",
        " CTCSS tone on %d is Invalid           ", " DCG Code on %d is Invalid             "},
       {39, 39, 39, 39},
       true},
      {&single::kHalcyonSX,
       {"  Channel %d is Invalid                ", "  Channel %d is Out of Band            ",
        "  CTCSS tone on %d is Invalid          ", "  DCG Code on %d is Invalid            "},
       {39, 39, 39, 39},
       false},
  };
  const char* const kRowTexts[4] = {
      " Channel %d is Invalid                  ", " Channel %d is Out of Band              ",
      " CTCSS tone on %d is Invalid             ", " DCG Code on %d is Invalid               "};
  auto check = [](const Deliverable* d, const char* const* texts, const std::size_t* widths,
                  bool park_ctcss) {
    const personality::MessageForm& m = d->codec->codec.messages;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(std::string(m.text[i]), texts[i]) << d->name;
      EXPECT_EQ(std::string(m.text[i]).size(), widths[i]) << d->name << " " << i;
    }
    EXPECT_EQ(m.row, 24) << d->name;
    EXPECT_TRUE(m.bell_first) << d->name;
    EXPECT_TRUE(m.lists) << d->name;
    EXPECT_EQ(m.park_before_ctcss_list, park_ctcss) << d->name;
    EXPECT_TRUE(m.park_before_dcg_list) << d->name;
  };
  for (const Case& c : cases) check(c.d, c.texts, c.widths, c.park_ctcss);
  const std::size_t kRowWidths[4] = {40, 40, 41, 41};
  for (const Deliverable* d : {&single::kTrekr, &single::kVestasWb, &single::kVestas,
                               &single::kVestasX, &single::kTrekr800})
    check(d, kRowTexts, kRowWidths, false);
}

TEST(SingleRows, ReportLinesTitlesAndLabels) {
  struct Case {
    const Deliverable* d;
    const char* model_line;
    bool banks;
  };
  const Case cases[] = {
      {&single::kHalcyonS, "                  Halcyon S Programmer Version 5.2", true},
      {&single::kTrekr, "                       TREKR Series Version 5.2", false},
      {&single::kVestasWb, "              Vesta S with Wideband Software Version 5.2", false},
      {&single::kHalcyonSX, "                  Halcyon SX Programmer Version 5.2", true},
      {&single::kVestas, "                       Vesta S Version 5.2", false},
      {&single::kVestasX, "                       Vesta SX Version 5.2", false},
      {&single::kTrekr800, "                       TREKR Series Version 5.2", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.d->report.model_line), c.model_line) << c.d->name;
    ASSERT_NE(c.d->report.title, nullptr);
    EXPECT_EQ(personality::report_title_line(*c.d->report.title),
              c.banks ? "Ch     Transmit      Receive      Tx Tone      Rx Tone      CCT     STE"
                      : "Ch    Transmit       Receive     Tx Tone      Rx Tone      CCT     STE")
        << c.d->name;
    EXPECT_EQ(c.d->report.label == personality::ChannelLabel::Bank, c.banks) << c.d->name;
  }
}

TEST(SingleRows, LoopsCctTimeAndTheKeptAnswer) {
  for (const Deliverable* d : harness::kSingle) {
    const std::string n = d->name;
    const bool halcyon = n == "edit-halcyon-s" || n == "edit-halcyon-sx";
    const editor::GridLoop* loop = n == "edit-halcyon-sx" ? &editor::kGridEditNineBit
                                   : (n == "edit-trekr" || n == "edit-trekr800")
                                       ? &editor::kGridEditWithoutHelp
                                       : &editor::kGridEdit;
    EXPECT_EQ(&d->loop, loop) << n;
    EXPECT_EQ(d->cct != nullptr, halcyon) << n;
    EXPECT_EQ(d->frame == single::GridFrame::Banks, halcyon) << n;
    EXPECT_EQ(d->keeps_if_choice, n == "edit-halcyon-s") << n;
    EXPECT_EQ(d->says_failed_outfile, n == "edit-trekr" || n == "edit-trekr800") << n;
  }
}

TEST(SingleRows, EveryBandEdgeComesBackThroughItsCodec) {
  for (const Deliverable* d : harness::kSingle) {
    const single::ImageCodec& codec = *d->codec;
    harness::expect_band_edges_come_back(
        d->name, codec.codec,
        [&codec](personality::DataContext& ctx, const std::function<void()>& blank) {
          personality::HexImage img;
          if (const int r = codec.commit(ctx, codec.codec, img)) return r;
          blank();
          codec.decode(ctx, codec.codec, img, personality::OUTPUT_GRID, {});
          return 0;
        });
  }
}

}  // namespace
