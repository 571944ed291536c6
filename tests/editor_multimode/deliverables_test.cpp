// What the five multi-mode programs choose: the message texts and how they
// are shown, the table CTCSS code of 118 Hz, and how each row agrees with
// the facts of its program (its model, its records, its texts, its
// differences, its entry in programs/).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "personality/models/models.h"
#include "personality/page_commit.h"
#include "personality/page_decode.h"
#include "tests/harness/band_edges.h"
#include "tests/harness/multimode.h"
#include "tests/harness/programs.h"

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

namespace {

using multimode::Deliverable;
namespace m = personality::models;

std::string nibbles(const personality::ChannelRecord& r) {
  std::string s;
  for (std::uint8_t n : r) s += "0123456789ABCDEF"[n & 0xF];
  return s;
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The five programs in the order of their table, each with its radio model,
// the model's empty record and the record a new personality is filled with.
struct RowFacts {
  const char* name;
  const personality::Model& (*model)();
  const char* empty_record;
  const char* new_record;
};
const RowFacts kFacts[] = {
    {"edit990-vestas-wb", m::vestas_wb, "00000F0000000F00", "00000F0000000F00"},
    {"edit990-trekr", m::trekr, "0FFFFB0008FFFB00", "0FFFFB0008FFFB00"},
    {"edit990-vestas", m::vestas, "00000F0000000F00", "00000F0000000F00"},
    {"edit990-trekr800", m::trekr800, "0FFFFB000CFFFB00", "0FFFFB0008FFFB00"},
    {"edit990-vestasx", m::vestasx, "00000F0000000F00", "00000F0000000F00"},
};

TEST(MultimodeRows, EachRowHoldsTheModelAndTheEmptyRecordsOfItsName) {
  ASSERT_EQ(std::size(multimode::kAll), std::size(kFacts));
  for (std::size_t i = 0; i < std::size(kFacts); ++i) {
    const Deliverable& d = *multimode::kAll[i];
    const RowFacts& f = kFacts[i];
    EXPECT_STREQ(d.name, f.name);
    EXPECT_EQ(&d.codec.model, &f.model()) << d.name;
    EXPECT_EQ(nibbles(d.codec.record.empty), f.empty_record) << d.name;
    EXPECT_EQ(nibbles(d.new_record), f.new_record) << d.name;
    // A new personality reads as empty: nibbles 2-5 are what marks it.
    EXPECT_EQ(nibbles(d.new_record).substr(2, 4), nibbles(d.codec.record.empty).substr(2, 4))
        << d.name;
  }
}

// The banner names the row's radio model, and so does the report, in the
// same revision; edit990-trekr800 has the texts of edit990-trekr.
TEST(MultimodeRows, BannerAndReportNameTheRowsModel) {
  for (const Deliverable* d : multimode::kAll) {
    const Deliverable& texts = d == &multimode::kTrekr800 ? multimode::kTrekr : *d;
    const std::string model = texts.codec.model.name;
    const std::string title = d->usage_title;
    const std::string report = d->report_model_line;
    EXPECT_TRUE(title == "950 / 990 Control / " + model + " Personality Code Editor Revision 5.2" ||
                title == "950/990 Control / " + model + " Personality Code Editor Revision 5.2" ||
                title == "950 / 990 Control / " + model + " Personality Code Editor Revision 5.1")
        << d->name << ": " << title;
    const std::size_t text = report.find_first_not_of(' ');
    ASSERT_NE(text, std::string::npos) << d->name;
    EXPECT_EQ(report.substr(text, 14 + model.size()), "990 Control / " + model) << d->name;
    // The report of a revision 5.2 program is of version 5.2.
    EXPECT_EQ(ends_with(title, "Revision 5.2"), ends_with(report, "Version 5.2")) << d->name;
  }
  EXPECT_STREQ(multimode::kTrekr800.report_model_line, multimode::kTrekr.report_model_line);
}

// Everything that sets edit990-vestasx apart goes with its revision: the
// four revision 5.2 programs keep NumberModes when no page holds channels,
// have Global Signalling Defaults, beep once after "X" and dump the image
// as it is; edit990-vestasx clears NumberModes, has no global screen, beeps
// three times and recounts before the dump, and asks its radio-IF question
// again in every commit, through the classifier's question band.
TEST(MultimodeRows, TheRevision51RowDiffersInEveryVestaSXPoint) {
  for (const Deliverable* d : multimode::kAll) {
    const bool r52 = ends_with(d->usage_title, "Revision 5.2");
    EXPECT_EQ(d->number_modes_zero_first, !r52) << d->name;
    EXPECT_EQ(d->has_global_signalling, r52) << d->name;
    EXPECT_EQ(d->hexdump_beeps, r52 ? 1 : 3) << d->name;
    EXPECT_EQ(d->hexdump_recounts, !r52) << d->name;
    EXPECT_EQ(d->codec.commit.clears_if_choice, !r52) << d->name;
    EXPECT_EQ(d->codec.bands.if_question_low != 0, d->codec.commit.clears_if_choice) << d->name;
  }
}

// The commits of the two Trekr programs park the cursor after the last row;
// only edit990-trekr asks the bandsplit, through its low-band range codes.
TEST(MultimodeRows, TheTrekrCommitsParkLastAndOnlyEdit990TrekrAsksTheBandsplit) {
  for (const Deliverable* d : multimode::kAll) {
    const std::string n = d->name;
    EXPECT_EQ(d->codec.commit.parks_first, n != "edit990-trekr" && n != "edit990-trekr800") << n;
    EXPECT_EQ(d->codec.commit.asks_bandsplit, n == "edit990-trekr") << n;
    EXPECT_EQ(d->codec.commit.tones, personality::TonesRead::ReceiveRows) << n;
  }
}

// edit990-trekr800 runs the flow, menu and texts of edit990-trekr; the two
// differ only in their model data.
TEST(MultimodeRows, Trekr800IsTrekrButForTheModelData) {
  const Deliverable& a = multimode::kTrekr;
  const Deliverable& b = multimode::kTrekr800;
  EXPECT_STREQ(a.usage_title, b.usage_title);
  EXPECT_STREQ(a.report_model_line, b.report_model_line);
  EXPECT_EQ(nibbles(a.new_record), nibbles(b.new_record));
  EXPECT_EQ(a.number_modes_zero_first, b.number_modes_zero_first);
  EXPECT_EQ(a.has_global_signalling, b.has_global_signalling);
  EXPECT_EQ(a.hexdump_beeps, b.hexdump_beeps);
  EXPECT_EQ(a.hexdump_recounts, b.hexdump_recounts);
  EXPECT_EQ(std::memcmp(&a.frame, &b.frame, sizeof a.frame), 0);
  EXPECT_EQ(&a.codec.messages, &b.codec.messages);
  EXPECT_NE(&a.codec.model, &b.codec.model);
}

// Each edit990 program of programs/ runs the multi-mode editor on the row of
// its own name, and every row has its program.
TEST(MultimodeRows, EachProgramBindsTheRowOfItsName) {
  const std::map<std::string, const Deliverable*> rows = {
      {"multimode::kVestasWb", &multimode::kVestasWb},
      {"multimode::kTrekr", &multimode::kTrekr},
      {"multimode::kVestas", &multimode::kVestas},
      {"multimode::kTrekr800", &multimode::kTrekr800},
      {"multimode::kVestasX", &multimode::kVestasX},
  };
  harness::expect_programs_bind_their_rows<Deliverable>(
      "multimode", "editor_multimode/main.h",
      [](const std::string& name) { return name.rfind("edit990-", 0) == 0; }, rows,
      multimode::kAll);
}

}  // namespace
