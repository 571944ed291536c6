// The bandsplit and radio-IF questions inside whole runs: the pop-ups, the
// keys that answer them, beep or are ignored, Q, and when they come.
#include "editor_multimode/questions.h"

#include <gtest/gtest.h>

#include <string>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "platform/scripted.h"
#include "tests/harness/multimode.h"
#include "tests/harness/picture.h"
#include "tests/harness/run.h"

namespace {

using harness::body;
using harness::RunOptions;
using multimode::Deliverable;

// The attribute of every cell, row by row.
std::vector<std::uint8_t> attrs(const platform::ScriptedMachine& pc) {
  std::vector<std::uint8_t> out;
  for (int r = 0; r < platform::kRows; ++r)
    for (int c = 0; c < platform::kCols; ++c) out.push_back(pc.attr_at(r, c));
  return out;
}

void fill_screen(platform::Machine& pc) {
  for (int r = 0; r < platform::kRows; ++r)
    for (int c = 0; c < platform::kCols; ++c) pc.set_cell(r, c, platform::make_cell('x', 0x07));
}

harness::RunResult run(const Deliverable& d, const std::string& keys, const RunOptions& o = {}) {
  return harness::run(body(d), {"p.bin", o.files.empty() ? "9" : "1"}, keys, o);
}

// Nibbles 0 and 8 of the record of channel c of page 0: the range codes.
std::string flags_of(const std::string& file, int channel) {
  const int r = channel == 16 ? 15 : 15 - channel;
  std::string out;
  for (int k : {0, 8})
    out += "0123456789ABCDEF"[static_cast<unsigned char>(file.at(16 * r + k)) & 0xF];
  return out;
}

constexpr const char* kLowRow = "0330000 0330000 Tab Tab 0 Y";
constexpr const char* kVhfRow = "1465125 1465125 Tab Tab 0 Y";

TEST(BandsplitQuestion, PopUpAndTheScreenRestoredAfterIt) {
  harness::PictureMachine pc{harness::PictureMachine::When::KeyRead};
  multimode::MmRun run(pc, multimode::kTrekr);
  run.scr.display_kind = 'C';
  fill_screen(pc);
  const auto before = pc.screen_lines();
  pc.push_keys(platform::keys("F2"));
  multimode::opts_ask_bandsplit(run, 3);
  EXPECT_EQ(run.data.bandsplit_choice, 2);
  ASSERT_EQ(pc.pictures.size(), 1u);
  const auto& shown = pc.pictures[0];
  EXPECT_EQ(shown.text(12, 12, 28), "      Select Radio Bandsplit");
  EXPECT_EQ(shown.text(15, 12, 45), "Press F1 if this is a 29.7 to 42.0 Mhz Radio ");
  EXPECT_EQ(shown.text(17, 12, 37), "or Press F2 if 35.0 to 50.0 Mhz Radio");
  // A plain window in the prompt colour over columns 10-57, rows 10-18:
  // no frame, no shadow.
  EXPECT_EQ(shown.text(10, 10, 48), std::string(48, ' '));
  EXPECT_EQ(shown.text(18, 10, 48), std::string(48, ' '));
  EXPECT_EQ(shown.text(19, 10, 48), before[19].substr(10, 48));
  EXPECT_EQ(shown.text(10, 58, 2), "xx");
  EXPECT_EQ(shown.attr(10, 10), 0x1F);
  EXPECT_EQ(shown.cursor_row, 25);
  EXPECT_EQ(shown.cursor_col, 0);
  EXPECT_EQ(pc.screen_lines(), before);
  EXPECT_EQ(attrs(pc), std::vector<std::uint8_t>(platform::kRows * platform::kCols, 0x07));
  // Any other class returns at once, without a key.
  multimode::opts_ask_bandsplit(run, 1);
  EXPECT_EQ(pc.pictures.size(), 1u);
  EXPECT_EQ(run.data.bandsplit_choice, 2);
}

TEST(BandsplitQuestion, KeysThatAnswerAndKeysThatDoNot) {
  struct Case {
    const char* keys;
    const char* flags;  // range code of 33 MHz under the answer
  };
  // Typed ";" and "<" (the ASCII bytes of F1 and F2), "q", Left and Escape
  // change nothing, silently.
  const Case cases[] = {
      {"F1", "22"}, {"F2", "00"}, {"; < q Left Esc F2", "00"}, {"Enter PgDn F1", "22"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = run(multimode::kTrekr, std::string("E ") + kLowRow + " Esc " + c.keys + " Esc");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(flags_of(r.file("TEMP.PRG"), 1), c.flags);
    EXPECT_EQ(r.pc->bells, 0);
    EXPECT_EQ(r.pc->beeps, 0);
  }
}

TEST(BandsplitQuestion, CapitalQEndsTheProgramWith0AndWritesNothing) {
  auto r = run(multimode::kTrekr, std::string("E ") + kLowRow + " Esc Q");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.exists("TEMP.PRG"));
}

TEST(BandsplitQuestion, CellsUnderThePopUpAreBackBeforeTheyAreRead) {
  // Channels 5-13 sit under the pop-up (rows 10-18) while it asks at row 1;
  // after the answer the commit reads them from the restored grid.
  std::string rows;
  for (int i = 0; i < 8; ++i) rows += std::string(kLowRow) + " ";
  auto r = run(multimode::kTrekr, "E " + rows + "Esc F1 Esc");
  ASSERT_EQ(r.status, 0);
  const std::string file = r.file("TEMP.PRG");
  EXPECT_EQ(static_cast<unsigned char>(file[0x600]), 8u);
  for (int ch = 1; ch <= 8; ++ch) EXPECT_EQ(flags_of(file, ch), "22") << ch;
  EXPECT_EQ(r.text(10, 8, 8), "033.0000");
  EXPECT_EQ(r.text(18, 22, 8), "   .    ");
}

TEST(BandsplitQuestion, OncePerCommitAtTheFirstLowBandReceiveFrequency) {
  // Row 1 empty, rows 2 and 3 low band: an empty row before channels is
  // refused, so the rows start at 1 here; the question comes once for both
  // rows (a second question would take the last Escape).
  auto r = run(multimode::kTrekr, std::string("E ") + kLowRow + " " + kLowRow + " Esc F2 Esc");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(flags_of(r.file("TEMP.PRG"), 2), "00");
  // The next commit asks again, and its answer holds.
  auto again = run(multimode::kTrekr, std::string("E ") + kLowRow + " Esc F2 E Esc F1 Esc");
  ASSERT_EQ(again.status, 0);
  EXPECT_EQ(flags_of(again.file("TEMP.PRG"), 1), "22");
  // No low-band receive frequency: no question.
  auto vhf = run(multimode::kTrekr, std::string("E ") + kVhfRow + " Esc Esc");
  EXPECT_EQ(vhf.status, 0);
}

TEST(BandsplitQuestion, ReadsTheRowAgainWithTheAnswer) {
  // The transmit frequency is classified before the question; its range
  // code (nibble 8) is the one of the answer all the same.
  auto r = run(multimode::kTrekr, "E 0400000 0330000 Tab Tab 0 Y Esc F1 Esc");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(flags_of(r.file("TEMP.PRG"), 1), "26");  // 33 MHz: 2, 40 MHz: 6
}

TEST(RadioIfQuestion, PopUpAndTheScreenRestoredAfterIt) {
  harness::PictureMachine pc{harness::PictureMachine::When::KeyRead};
  multimode::MmRun run(pc, multimode::kVestasX);
  run.scr.display_kind = 'C';
  fill_screen(pc);
  const auto before = pc.screen_lines();
  pc.push_keys(platform::keys("F1"));
  multimode::opts_ask_radio_if(run);
  EXPECT_EQ(run.data.if_choice, 1);
  ASSERT_EQ(pc.pictures.size(), 1u);
  const auto& shown = pc.pictures[0];
  EXPECT_EQ(shown.text(12, 28, 16), "Select Radio IF ");
  EXPECT_EQ(shown.text(14, 22, 34), "F1 for a 57.5 Mhz IF ,150 - 174Mhz");
  EXPECT_EQ(shown.text(16, 22, 34), "F2 for a 45.0 Mhz IF ,136 - 153Mhz");
  // Single-line frame over columns 15-62, rows 11-17.
  EXPECT_EQ(shown.chr(11, 15), 218);
  EXPECT_EQ(shown.chr(17, 62), 217);
  EXPECT_EQ(shown.cursor_row, 25);
  // The shadow on a colour display: two columns right of the window from
  // its second row, and the row below it from its second column; the cells
  // keep their characters.
  const auto at = [&](int row, int col) { return shown.attr(row, col); };
  EXPECT_EQ(shown.text(12, 63, 2), "xx");
  EXPECT_NE(at(12, 63), 0x07);
  EXPECT_NE(at(18, 64), 0x07);
  EXPECT_NE(at(18, 16), 0x07);
  EXPECT_EQ(at(11, 63), 0x07);
  EXPECT_EQ(at(18, 15), 0x07);
  EXPECT_EQ(at(12, 65), 0x07);
  EXPECT_EQ(at(19, 20), 0x07);
  EXPECT_EQ(pc.screen_lines(), before);
  EXPECT_EQ(attrs(pc), std::vector<std::uint8_t>(platform::kRows * platform::kCols, 0x07));
  // While the choice is set it asks nothing.
  multimode::opts_ask_radio_if(run);
  EXPECT_EQ(pc.pictures.size(), 1u);
}

TEST(RadioIfQuestion, CellsUnderThePopUpAreBackBeforeTheyAreRead) {
  // The question comes at row 1's transmit frequency; channels 6-13 (rows
  // 11-18) lie under the pop-up and its shadow, CCT column 62 inside the
  // window.  After F1 the commit reads them all from the restored grid:
  // 150 MHz at 5 kHz with a 57.5 MHz IF, N = 207.5 MHz / 5 kHz = 41500.
  std::string rows;
  for (int ch = 1; ch <= 13; ++ch)
    rows += std::string("1500000 1500000 Tab Tab ") + (ch == 9 ? "2" : "0") +
            (ch == 13 ? " N " : " Y ");
  auto r = run(multimode::kVestasX, "E " + rows + "Esc F1 Esc");
  ASSERT_EQ(r.status, 0);
  const std::string file = r.file("TEMP.PRG");
  EXPECT_EQ(static_cast<unsigned char>(file[0x600]), 13u);
  auto record = [&](int ch) {
    const int rec = ch == 16 ? 15 : 15 - ch;
    std::string out;
    for (int k = 0; k < 16; ++k)
      out += "0123456789ABCDEF"[static_cast<unsigned char>(file.at(16 * rec + k)) & 0xF];
    return out;
  };
  for (int ch = 1; ch <= 13; ++ch) {
    // CCT 2 is code 4 (nibble 9); STE N sets bit 2 of nibble 5.
    const char* expected = ch == 9    ? "0A44C10004AE0300"
                           : ch == 13 ? "0A44C50000AE0300"
                                      : "0A44C10000AE0300";
    EXPECT_EQ(record(ch), expected) << ch;
  }
  EXPECT_EQ(r.text(14, 8, 8), "150.0000");
  EXPECT_EQ(r.text(14, 62, 1), "2");
}

TEST(RadioIfQuestion, OtherExtendedKeysBeep) {
  auto r =
      run(multimode::kVestasX, std::string("E ") + kVhfRow + " Esc Left PgDn ; < q Esc F1 Esc");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.pc->bells, 2);
}

TEST(RadioIfQuestion, CapitalQEndsTheProgramWith0) {
  auto r = run(multimode::kVestasX, std::string("E ") + kVhfRow + " Esc Q");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.exists("TEMP.PRG"));
}

TEST(RadioIfQuestion, OncePerCommitAndAgainInTheNext) {
  // Two VHF rows, one answer; the second commit asks again and its answer
  // (45.0 MHz) is the IF that the stored receive words use.
  auto r = run(multimode::kVestasX,
               std::string("E ") + kVhfRow + " " + kVhfRow + " Esc F1 E Esc F2 Esc");
  ASSERT_EQ(r.status, 0);
  const std::string file = r.file("TEMP.PRG");
  // 146.5125 MHz at 45.0 MHz: N = 30642, V = EF32H: nibbles 2-5 F, E, 2, 3.
  const int r14 = 16 * 14;
  EXPECT_EQ(file[r14 + 2] & 0xF, 0xF);
  EXPECT_EQ(file[r14 + 3] & 0xF, 0xE);
  EXPECT_EQ(file[r14 + 4] & 0xF, 0x2);
  EXPECT_EQ(file[r14 + 5] & 0xF, 0x3);
  // UHF never asks.
  auto uhf = run(multimode::kVestasX, "E 4500000 4500000 Tab Tab 0 Y Esc Esc");
  EXPECT_EQ(uhf.status, 0);
}

TEST(RadioIfQuestion, ADecodeAfterACommitThatAskedAsksNothing) {
  // Page up and back down decodes page 0 again with the commit's answer.
  auto r = run(multimode::kVestasX, std::string("E ") + kVhfRow + " Esc F2 U D Esc");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.text(6, 22, 8), "146.5125");
}

TEST(RadioIfQuestion, AgainWhenTheFileIsOpened) {
  auto saved = run(multimode::kVestasX, std::string("E ") + kVhfRow + " Esc F2 Esc");
  ASSERT_EQ(saved.status, 0);
  RunOptions o;
  o.files["p.bin"] = saved.file("TEMP.PRG");
  // The answer of the commit reads the channel back.
  auto r = run(multimode::kVestasX, "F2 Q", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.text(6, 8, 8), "146.5125");
  EXPECT_EQ(r.text(6, 22, 8), "146.5125");
  // Q at the menu would end with 1: this Q answers the question.
  auto quit = run(multimode::kVestasX, "Q", o);
  EXPECT_EQ(quit.status, 0);
  EXPECT_FALSE(quit.exists("TEMP.PRG"));
}

}  // namespace
