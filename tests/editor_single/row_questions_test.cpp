// When the row-layout programs ask their questions: edit-vestasx the radio
// IF at the first VHF frequency of every commit and at the first VHF record
// of a decode while no answer is held, edit-trekr the bandsplit at the first
// low-band receive frequency of every commit.  The questions are driven by
// their keys through a question of the tests' own (harness::answering).
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/picture.h"
#include "tests/harness/single.h"

namespace {

using harness::answering_body;
using harness::image_row;

// The number of key waits at which the question stands open (the last
// picture is the screen as the program left it, not a wait).
int waits_in_question(const harness::PictureRun& r) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < r.pictures.size(); ++i)
    if (r.pictures[i].text(12, 22, 15) == "answer F1 or F2") ++n;
  return n;
}

// Rows of edit-vestasx by their records: 150.0000 MHz at 5 kHz under the
// 45.0 MHz IF (Rx N = 39000, V 13098H; range code 6), and 450.0000 MHz UHF.
constexpr const char* kVhf45 = "6A03890060AE0300";
constexpr const char* kUhf = "205F820028910200";

std::string image_of(std::initializer_list<const char*> channels, const char* empty) {
  std::string rows[16];
  for (auto& r : rows) r = empty;
  int c = 1;
  for (const char* rec : channels) rows[c == 16 ? 15 : 15 - c] = rec, ++c;
  std::string out;
  for (const auto& r : rows) out += r;
  return out;
}

TEST(RowQuestions, VestaSxAsksAgainInEveryCommitWithAVhfFrequency) {
  // Two commits of a VHF row: each asks once (the second answer, 45.0 MHz,
  // is the one stored); a UHF row asks nothing.
  auto r = harness::run_with_pictures(answering_body(single::kVestasX), {"n.hex", "2"},
                                      "E 1500000 1500000 Tab Tab 0 Y Esc F1 E Esc F2 Esc");
  EXPECT_EQ(r.result.status, 0);
  EXPECT_EQ(waits_in_question(r), 2);
  EXPECT_EQ(image_row(r.result.file("TEMP.PRG"), 1), kVhf45);
  auto uhf = harness::run_with_pictures(answering_body(single::kVestasX), {"n.hex", "2"},
                                        "E 4500000 4500000 Tab Tab 0 Y Esc Esc");
  EXPECT_EQ(uhf.result.status, 0);
  EXPECT_EQ(waits_in_question(uhf), 0);
  EXPECT_EQ(image_row(uhf.result.file("TEMP.PRG"), 1), kUhf);
}

TEST(RowQuestions, VestaSxDecodeAsksAtTheFirstVhfRecordWhileNoAnswerIsHeld) {
  struct Case {
    std::string file;
    const char* keys;
    int asks;
    const char* rx;  // channel 1's receive field
  };
  const Case cases[] = {
      // UHF only: no question.
      {image_of({kUhf, kUhf}, "00000F0000000F00"), "Esc", 0, "450.0000"},
      // Two VHF records: one question, whose answer both use.
      {image_of({kVhf45, kVhf45}, "00000F0000000F00"), "F2 Esc", 1, "150.0000"},
      // The other answer reads the same record under 57.5 MHz: 39000 x 500
      // - 5,750,000 = 13,750,000.
      {image_of({kVhf45}, "00000F0000000F00"), "F1 Esc", 1, "137.5000"},
  };
  for (const Case& c : cases) {
    harness::RunOptions o;
    o.files["p.hex"] = c.file;
    auto r =
        harness::run_with_pictures(answering_body(single::kVestasX), {"p.hex", "1"}, c.keys, o);
    EXPECT_EQ(r.result.status, 0) << c.keys;
    EXPECT_EQ(waits_in_question(r), c.asks) << c.keys;
    EXPECT_EQ(r.pictures.back().text(6, 22, 8), c.rx) << c.keys;
    EXPECT_EQ(r.result.file("TEMP.PRG"), c.file);  // leaving without an edit saves it as read
  }
}

TEST(RowQuestions, VestaSxPrintingAsksAndQEndsWithNothingWritten) {
  harness::RunOptions o;
  o.files["p.hex"] = image_of({kVhf45}, "00000F0000000F00");
  auto answered = harness::run(answering_body(single::kVestasX), {"p.hex", "3"}, "F2", o);
  EXPECT_EQ(answered.status, 1);
  EXPECT_NE(answered.file("TEMP.PRG").find("\r\n 1    150.0000      150.0000"), std::string::npos);
  EXPECT_EQ(answered.pc->printed.size(), 1u);
  auto quit = harness::run(answering_body(single::kVestasX), {"p.hex", "3"}, "Q", o);
  EXPECT_EQ(quit.status, 0);
  EXPECT_FALSE(quit.exists("TEMP.PRG"));
  EXPECT_TRUE(quit.pc->printed.empty());
}

TEST(RowQuestions, TrekrAsksTheBandsplitAtTheFirstLowBandReceiveFrequency) {
  struct Case {
    const char* what;
    const char* keys;
    int asks;
    int status;
    bool saved;
  };
  const Case cases[] = {
      {"VHF asks nothing", "E 1550000 1550000 Tab Tab 0 Y Esc Esc", 0, 0, true},
      {"low band asks once per commit, however many rows",
       "E 0330000 0330000 Tab Tab 0 Y 0340000 0340000 Tab Tab 0 Y Esc F1 E Esc F2 Esc", 2, 0, true},
      // Channel 1 empty: the question comes at channel 2, which is then
      // refused as a channel behind an empty row.
      {"after an empty first row", "E Enter 0330000 0330000 Tab Tab 0 Y Esc F1 Q", 1, 2, false},
      {"Q in the question ends with 0 and saves nothing", "E 0330000 0330000 Tab Tab 0 Y Esc Q", 1,
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = harness::run_with_pictures(answering_body(single::kTrekr), {"n.hex", "2"}, c.keys);
    EXPECT_EQ(r.result.status, c.status);
    EXPECT_EQ(waits_in_question(r), c.asks);
    EXPECT_EQ(r.result.exists("TEMP.PRG"), c.saved);
  }
  // The second answer (35-50 MHz) gives 33 and 34 MHz range code 0: nibble 0 0.
  auto r = harness::run(answering_body(single::kTrekr), {"n.hex", "2"},
                        "E 0330000 0330000 Tab Tab 0 Y Esc F1 E Esc F2 Esc");
  EXPECT_EQ(image_row(r.file("TEMP.PRG"), 1), "0245800000338800");
}

TEST(RowQuestions, ToneMessagesRingFirstAndOpenTheValidCodeList) {
  // CTCSS: the list waits with the cursor behind the message text; DCG: the
  // cursor parked first.  The list closes on any key and editing resumes on
  // the field.
  struct Case {
    const char* rows;
    const char* list_title;
    int cursor_row, cursor_col;
  };
  const Case cases[] = {
      {"1500000 1500000 0500 Tab 0 Y", " Valid CTCSS codes are:", 24, 40},
      {"1500000 1500000 Tab 999D 0 Y", " Valid DCG codes are:", 25, 0},
  };
  for (const Case& c : cases) {
    auto r = harness::run_with_pictures(answering_body(single::kTrekr), {"n.hex", "2"},
                                        std::string("E ") + c.rows + " Esc x Q");
    EXPECT_EQ(r.result.status, 2);
    const harness::Picture* in_list = nullptr;
    for (const harness::Picture& p : r.pictures)
      if (p.text(6, 6, 23).starts_with(c.list_title)) in_list = &p;
    ASSERT_NE(in_list, nullptr) << c.rows;
    EXPECT_EQ(in_list->bells, 1);
    EXPECT_EQ(in_list->cursor_row, c.cursor_row) << c.rows;
    EXPECT_EQ(in_list->cursor_col, c.cursor_col) << c.rows;
    // After the key the list is gone and the grid is edited again.
    const harness::Picture& back = r.pictures.back();
    EXPECT_NE(back.text(6, 6, 23).substr(0, 10), std::string(c.list_title).substr(0, 10));
  }
}

}  // namespace
