// What the seven programs choose: message texts and how they are shown,
// report lines and titles, the grid loop, the CCT time and the kept IF
// answer; and how each row agrees with the facts of its program (its model,
// its texts, the differences of its table, its entry in programs/).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor_single/questions.h"
#include "personality/bank.h"
#include "personality/models/models.h"
#include "personality/row_layout.h"
#include "tests/harness/band_edges.h"
#include "tests/harness/programs.h"
#include "tests/harness/single.h"

namespace {

using single::Deliverable;

// Checks the constant settings of each program's Deliverable against literals, without running any
// editor. The first test passes every program through one shared check of its message form, the
// two Halcyon programs with texts of their own and the other five with a common set. The second
// goes through a table of report headings, and the third walks harness::kSingle and works out what
// to expect from the program's name. The tests share no state and may run in any order.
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
  // These differ from the edit-halcyon-s texts only in their trailing blanks, which count in the
  // comparison.
  const char* const kRowTexts[4] = {
      " Channel %d is Invalid                  ", " Channel %d is Out of Band              ",
      " CTCSS tone on %d is Invalid             ", " DCG Code on %d is Invalid               "};
  auto check = [](const Deliverable* d, const char* const* texts, const std::size_t* widths,
                  bool park_ctcss) {
    const personality::MessageForm& m = d->codec->codec.messages;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(std::string(m.text[i]), texts[i]) << d->name;
      // The size includes the two characters of %d, so a width of 40 prints as 40 columns for
      // channel 16 but 39 for channel 1. As the text has just been compared, this mainly guards
      // the blanks typed into the tables above.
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
    // A null title ends the whole test here, before the next line dereferences it; the programs
    // after it then go unchecked.
    ASSERT_NE(c.d->report.title, nullptr);
    // Receive starts at column 21 in both titles; with banks, Transmit (7 against 6) and
    // everything from Tx Tone on (34 against 33) start one column further right.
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
    // A name not singled out here is expected to use kGridEdit.
    const editor::GridLoop* loop = n == "edit-halcyon-sx" ? &editor::kGridEditNineBit
                                   : (n == "edit-trekr" || n == "edit-trekr800")
                                       ? &editor::kGridEditWithoutHelp
                                       : &editor::kGridEdit;
    // Compares addresses, so a separate loop with equal contents would fail.
    EXPECT_EQ(&d->loop, loop) << n;
    EXPECT_EQ(d->cct != nullptr, halcyon) << n;
    EXPECT_EQ(d->frame == single::GridFrame::Banks, halcyon) << n;
    // This flag goes with the 257th character of TEMP.PRG.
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

namespace {

namespace m = personality::models;

bool is_trekr(const Deliverable* d) {
  const std::string n = d->name;
  return n == "edit-trekr" || n == "edit-trekr800";
}
bool is_halcyon(const Deliverable* d) {
  return std::string(d->name).rfind("edit-halcyon", 0) == 0;
}

// The seven programs in the order of their table, each with its radio model
// and band classifier (edit-vestasx classifies VHF from 135 MHz).
struct RowFacts {
  const char* name;
  const personality::Model& (*model)();
  const personality::BandForm& (*bands)();
};
const RowFacts kFacts[] = {
    {"edit-halcyon-s", m::halcyon_s, m::halcyon_s_bands},
    {"edit-trekr", m::trekr, m::trekr_bands},
    {"edit-vestas-wb", m::vestas_wb, m::vestas_wb_bands},
    {"edit-halcyon-sx", m::halcyon_sx, m::halcyon_sx_bands},
    {"edit-vestas", m::vestas, m::vestas_bands},
    {"edit-vestasx", m::vestasx, m::vestasx_135_bands},
    {"edit-trekr800", m::trekr800, m::trekr800_bands},
};

TEST(SingleRows, EachRowHoldsTheModelOfItsName) {
  ASSERT_EQ(std::size(single::kAll), std::size(kFacts));
  for (std::size_t i = 0; i < std::size(kFacts); ++i) {
    const Deliverable& d = *single::kAll[i];
    EXPECT_STREQ(d.name, kFacts[i].name);
    EXPECT_EQ(&d.codec->codec.model, &kFacts[i].model()) << d.name;
    EXPECT_EQ(&d.codec->codec.bands, &kFacts[i].bands()) << d.name;
  }
}

// The banner names the row's radio model (edit-trekr800 has the texts of
// edit-trekr); only edit-vestasx adds its fifth line.  Every report is of
// version 5.2, as every program is of revision 5.2.
TEST(SingleRows, TheBannerNamesTheRowsModel) {
  for (const Deliverable* d : single::kAll) {
    const Deliverable& texts = d == &single::kTrekr800 ? single::kTrekr : *d;
    const std::string model = texts.codec->codec.model.name;
    const std::string title = d->usage_title;
    // edit-halcyon-sx names its model with the variant "-HSX".
    const std::string variant = d == &single::kHalcyonSX ? "-HSX" : "";
    EXPECT_EQ(title, model + variant + " Personality Code Editor Revision 5.2") << d->name;
    if (d == &single::kVestasX) {
      EXPECT_STREQ(d->usage_extra, "***Not for use with 45Mhz IF 136 to 153 Mhz Radios***");
    } else {
      EXPECT_EQ(d->usage_extra, nullptr) << d->name;
    }
    const std::string report = d->report.model_line;
    EXPECT_EQ(report.substr(report.size() - std::string(" Version 5.2").size()), " Version 5.2")
        << d->name;
  }
}

// The Trekr programs and only they have a grid without F5, and so no field
// help, do not park the cursor before saving and say "FAILED TO OPEN
// OUTFILE"; the others show one help of each kind.
TEST(SingleRows, TheTrekrProgramsAndOnlyTheyLackFieldHelp) {
  for (const Deliverable* d : single::kAll) {
    const bool trekr = is_trekr(d);
    const single::FieldHelpForms& h = d->field_help;
    EXPECT_EQ(&d->loop == &editor::kGridEditWithoutHelp, trekr) << d->name;
    EXPECT_EQ(h.frequency == nullptr, trekr) << d->name;
    EXPECT_EQ(h.tones == nullptr, trekr) << d->name;
    EXPECT_EQ(h.cct_ste == nullptr, trekr) << d->name;
    EXPECT_EQ(d->parks_before_saving, !trekr) << d->name;
    EXPECT_EQ(d->says_failed_outfile, trekr) << d->name;
  }
}

// The Halcyon programs and only they keep their channels in banks: the bank
// frame, the bank decode and commit of a model with a bank form, the report
// by bank, and the CCT time with its key help line.
TEST(SingleRows, TheHalcyonProgramsAndOnlyTheyKeepBanks) {
  for (const Deliverable* d : single::kAll) {
    const bool halcyon = is_halcyon(d);
    const single::ImageCodec& c = *d->codec;
    const decltype(c.decode) bank_decode = personality::bank::page_decode;
    const decltype(c.commit) bank_commit = personality::bank::page_commit;
    const decltype(c.decode) row_decode = personality::page_decode;
    const decltype(c.commit) row_commit = personality::page_commit;
    EXPECT_EQ(d->frame == single::GridFrame::Banks, halcyon) << d->name;
    EXPECT_EQ(c.codec.model.bank != nullptr, halcyon) << d->name;
    EXPECT_EQ(c.decode == bank_decode, halcyon) << d->name;
    EXPECT_EQ(c.commit == bank_commit, halcyon) << d->name;
    EXPECT_EQ(c.decode == row_decode, !halcyon) << d->name;
    EXPECT_EQ(c.commit == row_commit, !halcyon) << d->name;
    EXPECT_EQ(d->report.title == &personality::kBankColumns, halcyon) << d->name;
    EXPECT_EQ(d->report.title == &personality::kRowLayoutColumns, !halcyon) << d->name;
    EXPECT_EQ(d->report.label == personality::ChannelLabel::Bank, halcyon) << d->name;
    EXPECT_EQ(d->cct != nullptr, halcyon) << d->name;
  }
}

// A question belongs to the program whose codec asks it: the radio-IF (or
// IF/bandsplit) question to the classifiers with a question band, whose
// commits ask it again each time (edit-halcyon-s, edit-vestasx); the
// bandsplit question to the commit that asks it (edit-trekr alone).
TEST(SingleRows, EachQuestionGoesWithTheCodecThatAsksIt) {
  for (const Deliverable* d : single::kAll) {
    const std::string n = d->name;
    const personality::Codec& c = d->codec->codec;
    EXPECT_EQ(d->if_question != nullptr, c.bands.if_question_low != 0) << n;
    EXPECT_EQ(d->if_question != nullptr, c.commit.clears_if_choice) << n;
    EXPECT_EQ(d->if_question != nullptr, n == "edit-halcyon-s" || n == "edit-vestasx") << n;
    EXPECT_EQ(d->bandsplit_question != nullptr, c.commit.asks_bandsplit) << n;
    EXPECT_EQ(d->bandsplit_question != nullptr, n == "edit-trekr") << n;
    EXPECT_TRUE(c.commit.parks_first) << n;
    EXPECT_NE(c.commit.tones, personality::TonesRead::ReceiveRows) << n;  // every row
  }
  EXPECT_EQ(single::kHalcyonS.if_question, &single::kIfBandsplitQuestion);
  EXPECT_EQ(single::kVestasX.if_question, &single::kRadioIfQuestion);
  EXPECT_EQ(single::kTrekr.bandsplit_question, &single::kBandsplitQuestion);
}

// edit-trekr800 runs the flow, menu and texts of edit-trekr; the two differ
// in their model codecs only (the 800 MHz commit asks no bandsplit).
TEST(SingleRows, Trekr800IsTrekrButForTheModelCodecs) {
  const Deliverable& a = single::kTrekr;
  const Deliverable& b = single::kTrekr800;
  EXPECT_STREQ(a.usage_title, b.usage_title);
  EXPECT_EQ(a.usage_extra, b.usage_extra);
  EXPECT_EQ(a.frame, b.frame);
  EXPECT_EQ(&a.loop, &b.loop);
  EXPECT_EQ(a.cct, b.cct);
  EXPECT_EQ(a.parks_before_saving, b.parks_before_saving);
  EXPECT_EQ(a.says_failed_outfile, b.says_failed_outfile);
  EXPECT_EQ(a.keeps_if_choice, b.keeps_if_choice);
  EXPECT_STREQ(a.report.model_line, b.report.model_line);
  EXPECT_EQ(a.report.title, b.report.title);
  EXPECT_EQ(a.report.label, b.report.label);
  EXPECT_EQ(a.report.notice_indent, b.report.notice_indent);
  EXPECT_EQ(a.if_question, b.if_question);
  EXPECT_EQ(&a.codec->codec.messages, &b.codec->codec.messages);
  EXPECT_NE(&a.codec->codec.model, &b.codec->codec.model);
}

// Each edit- program of programs/ but the legacy editor runs the
// single-personality editor on the row of its own name, and every row has
// its program.
TEST(SingleRows, EachProgramBindsTheRowOfItsName) {
  const std::map<std::string, const Deliverable*> rows = {
      {"single::kHalcyonS", &single::kHalcyonS}, {"single::kTrekr", &single::kTrekr},
      {"single::kVestasWb", &single::kVestasWb}, {"single::kHalcyonSX", &single::kHalcyonSX},
      {"single::kVestas", &single::kVestas},     {"single::kVestasX", &single::kVestasX},
      {"single::kTrekr800", &single::kTrekr800},
  };
  harness::expect_programs_bind_their_rows<Deliverable>(
      "single", "editor_single/main.h",
      [](const std::string& name) {
        return name.rfind("edit-", 0) == 0 && name != "edit-halcyon-sx128";
      },
      rows, single::kAll);
}

}  // namespace
