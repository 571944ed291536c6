// The personality files of the two Halcyon programs: opened and saved they
// come back byte for byte, whatever their special characters hold; a new
// CCT time changes character 17 alone; their report lines; the IF/bandsplit
// question of edit-halcyon-s at opening, printing and committing, and Q in
// it; a refusal in the running program, with its valid-code list and the
// grid cursor on the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_single/bank_rig.h"
#include "tests/harness/picture.h"

namespace {

using bank_test::image;
using harness::answering_body;
using single::Deliverable;

harness::RunOptions with_file(const std::string& data) {
  harness::RunOptions o;
  o.files["p.hex"] = data;
  return o;
}

// kRows with the three special characters replaced: 17 (A8 transmit: time
// and extension), 241 (A7 transmit: count A and extension), 25 (B8 transmit:
// count B and extension).
std::string with_specials(const std::vector<std::string>& rows, char c17, char c241, char c25,
                          const std::string& tail) {
  std::string img = image(rows, tail);
  img[17] = c17;
  img[241] = c241;
  img[25] = c25;
  return img;
}

struct Saved {
  const char* what;
  const Deliverable* d;
  std::string file;
};

std::vector<Saved> saved_files() {
  using bank_test::kRowsS;
  using bank_test::kRowsSX;
  return {
      {"as saved", &single::kHalcyonS, image(kRowsS, "1")},
      {"time 0, counts 7 and 0", &single::kHalcyonS, with_specials(kRowsS, '8', '7', '0', "2")},
      {"time 7, counts 3 and 6", &single::kHalcyonS, with_specials(kRowsS, 'F', '3', '6', "1")},
      {"extension bits in all three", &single::kHalcyonS,
       with_specials(kRowsS, 'A', 'C', 'E', "1")},
      {"as saved", &single::kHalcyonSX, image(kRowsSX)},
      {"time 0, counts 7 and 2", &single::kHalcyonSX, with_specials(kRowsSX, '8', 'F', 'A', "")},
      {"time 6, counts 0 and 5", &single::kHalcyonSX, with_specials(kRowsSX, 'E', '8', 'D', "")},
      {"no extension bits", &single::kHalcyonSX, with_specials(kRowsSX, '3', '4', '1', "")},
  };
}

TEST(BankFiles, OpenedAndSavedComeBackByteForByte) {
  for (const Saved& f : saved_files()) {
    for (const char* leave : {"Esc", "Q", "x"}) {
      auto r = harness::run(answering_body(*f.d), {"p.hex", "1"}, leave, with_file(f.file));
      ASSERT_EQ(r.status, 0) << f.d->name << ", " << f.what;
      EXPECT_EQ(harness::hex(r.file("TEMP.PRG")), harness::hex(f.file))
          << f.d->name << ", " << f.what << ", " << leave;
    }
  }
}

TEST(BankFiles, ACommitOfTheGridAsShownSavesTheFileItWasReadFrom) {
  // F1 answers the question of the edit-halcyon-s commit as the file was
  // saved; the counts are rebuilt from the channels and the time is the one
  // read.
  for (const Deliverable* d : bank_test::kHalcyons) {
    const std::string file =
        d == &single::kHalcyonS ? image(bank_test::kRowsS, "1") : image(bank_test::kRowsSX);
    auto r = harness::run(answering_body(*d), {"p.hex", "1"}, "E Esc F1 Esc", with_file(file));
    ASSERT_EQ(r.status, 0) << d->name;
    EXPECT_EQ(harness::hex(r.file("TEMP.PRG")), harness::hex(file)) << d->name;
  }
}

TEST(BankFiles, ANewPersonalitySavedAndOpenedShowsAnEmptyGrid) {
  for (const Deliverable* d : bank_test::kHalcyons) {
    auto made = harness::run(answering_body(*d), {"new.hex", "2"}, "Esc");
    ASSERT_EQ(made.status, 0) << d->name;
    auto r =
        harness::run(answering_body(*d), {"p.hex", "1"}, "Esc", with_file(made.file("TEMP.PRG")));
    ASSERT_EQ(r.status, 0) << d->name;
    for (int channel = 1; channel <= 16; ++channel)
      EXPECT_EQ(harness::grid_fields(r, channel), harness::kBlankFields) << d->name << channel;
    EXPECT_EQ(r.file("TEMP.PRG"), made.file("TEMP.PRG")) << d->name;
  }
}

TEST(BankFiles, ANewCctTimeChangesCharacter17Alone) {
  for (const Saved& f : saved_files()) {
    const unsigned value = static_cast<unsigned>(std::stoi(f.file.substr(17, 1), nullptr, 16));
    // F2 steps the time once; F1 closes the pop-up; Escape saves.
    auto r = harness::run(answering_body(*f.d), {"p.hex", "1"}, "C F2 F1 Esc", with_file(f.file));
    ASSERT_EQ(r.status, 0) << f.d->name << ", " << f.what;
    std::string expected = f.file;
    expected[17] = "0123456789ABCDEF"[(value & 8) | ((value + 1) & 7)];
    EXPECT_EQ(harness::hex(r.file("TEMP.PRG")), harness::hex(expected))
        << f.d->name << ", " << f.what;
  }
}

// The report: the channels that are not empty, bank A then bank B.
std::vector<std::string> report_channel_lines(const std::string& report) {
  const std::string title =
      "Ch     Transmit      Receive      Tx Tone      Rx Tone      CCT     STE\r\n";
  std::vector<std::string> lines;
  std::size_t at = report.find(title);
  if (at == std::string::npos) return lines;
  at += title.size();
  for (std::size_t end; (end = report.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(report.substr(at, end - at));
  return lines;
}

TEST(BankFiles, ReportLinesOfBothPrograms) {
  struct Case {
    const Deliverable* d;
    std::string file;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {&single::kHalcyonS,
       image(bank_test::kRowsS, "1"),
       {"A 1    146.5200      146.5200      118.8        100.0        Y       Y",
        "A 8    165.0000      170.0000       23.D        754.D        N       N",
        "B 1    150.0000      150.0000                                Y       N",
        "B 8      0.0000      155.0000                                Y       Y"}},
      {&single::kHalcyonSX,
       image(bank_test::kRowsSX),
       {"A 1    146.5200      146.5200       23.D        431.D        Y       Y",
        "A 2    146.5125      146.5125      118.8         97.4        N       N",
        "B 1    173.9875      173.9875                                Y       Y",
        "B 8      0.0000      155.0000      146.2        151.4        N       N"}},
      // Only empty channels: the header and the titles.
      {&single::kHalcyonS, image(std::vector<std::string>(16, "00000F0000000F00"), "0"), {}},
  };
  for (const Case& c : cases) {
    auto r = harness::run(answering_body(*c.d), {"p.hex", "3"}, "", with_file(c.file));
    ASSERT_EQ(r.status, 1) << c.d->name;
    const std::string report = r.file("TEMP.PRG");
    EXPECT_EQ(report_channel_lines(report), c.lines) << c.d->name;
    EXPECT_NE(report.find(c.d == &single::kHalcyonS ? "Halcyon S Programmer Version 5.2\r\n"
                                                    : "Halcyon SX Programmer Version 5.2\r\n"),
              std::string::npos);
    EXPECT_EQ(r.pc->printed.size(), 1u) << c.d->name;
  }
}

// edit-halcyon-s without a kept answer (a file of 256 characters) whose first
// channel is VHF: the question comes at opening and at printing.
const std::string kWithoutAnswer = image(bank_test::kRowsS);

TEST(BankFiles, TheQuestionAtOpeningAndPrintingAndItsAnswerKept) {
  auto opened = harness::run(answering_body(single::kHalcyonS), {"p.hex", "1"}, "F2 Esc",
                             with_file(kWithoutAnswer));
  ASSERT_EQ(opened.status, 0);
  // Read with bandsplit 2: 10.7 MHz added where bandsplit 1 took it off.
  EXPECT_EQ(harness::grid_fields(opened, 1), "146.5200|167.9200|118.8|100.0|Y|Y");
  EXPECT_EQ(harness::hex(opened.file("TEMP.PRG")), harness::hex(kWithoutAnswer + "2"));

  auto printed = harness::run(answering_body(single::kHalcyonS), {"p.hex", "3"}, "F1",
                              with_file(kWithoutAnswer));
  ASSERT_EQ(printed.status, 1);
  EXPECT_EQ(report_channel_lines(printed.file("TEMP.PRG")).at(0),
            "A 1    146.5200      146.5200      118.8        100.0        Y       Y");
}

TEST(BankFiles, QAtTheQuestionEndsWith0AndLeavesNothing) {
  struct Case {
    const char* what;
    const char* op;
    const char* keys;
  };
  const Case cases[] = {
      {"printing", "3", "Q"},
      {"opening", "1", "Q"},
      {"committing", "1", "F1 E Esc Q"},
      {"committing a new personality", "2", "E 1465200 1465200 Esc Q"},
  };
  for (const Case& c : cases) {
    auto r = harness::run(answering_body(single::kHalcyonS), {"p.hex", c.op}, c.keys,
                          with_file(kWithoutAnswer));
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_EQ(r.pc->keys_left(), 0u) << c.what;
    EXPECT_FALSE(r.exists("TEMP.PRG")) << c.what;
    EXPECT_TRUE(r.pc->printed.empty()) << c.what;
  }
}

TEST(BankFiles, ARefusalInTheProgramShowsTheListAndPutsTheCursorOnTheField) {
  struct Case {
    const Deliverable* d;
    const char* keys;  // up to the list's closing key
    const char* message;
    const char* list;  // a line of the list that opened
  };
  const Case cases[] = {
      {&single::kHalcyonS, "E 1465200 1465200 1150 Esc F1 x", " CTCSS tone on 1 is Invalid",
       "118.8"},
      {&single::kHalcyonSX, "E 1465200 1465200 Tab 055D Esc x", "  DCG Code on 1 is Invalid",
       "023"},
  };
  for (const Case& c : cases) {
    auto r = harness::run_with_pictures(answering_body(*c.d), {"n.hex", "2"},
                                        std::string(c.keys) + " Q");
    ASSERT_EQ(r.result.status, 2) << c.d->name;  // Q in the grid
    EXPECT_FALSE(r.result.exists("TEMP.PRG")) << c.d->name;
    // The wait for the key that closes the list, then the wait for Q in the
    // grid, with the cursor on the refused tone field.
    const harness::Picture& list = r.pictures.at(r.pictures.size() - 3);
    const harness::Picture& grid = r.pictures.at(r.pictures.size() - 2);
    bool shown = false;
    for (int row = 0; row < 25; ++row) shown |= list.line(row).find(c.list) != std::string::npos;
    EXPECT_TRUE(shown) << c.d->name;
    EXPECT_EQ(grid.text(24, 0, static_cast<int>(std::string(c.message).size())), c.message)
        << c.d->name;
    EXPECT_EQ(grid.cursor_row, 6) << c.d->name;
    EXPECT_EQ(grid.cursor_col, c.d == &single::kHalcyonS ? 36 : 49) << c.d->name;
    EXPECT_GE(grid.bells, 1) << c.d->name;
  }
}

}  // namespace
