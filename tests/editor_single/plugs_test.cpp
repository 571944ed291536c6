// The plug points of the single-personality flow, driven through a row with
// a codec made for the test: the decode at opening and printing, the edit
// and commit loop, the IF answer of the 257th character and its question,
// the field help.  The real model codecs plug in the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/picture.h"
#include "tests/harness/single.h"

namespace {

using personality::DataContext;
using personality::HexImage;

// What the test codec saw, shared with the test.
struct Seen {
  std::vector<int> outputs;  // of every decode
  std::vector<int> if_choices;
  int commits = 0;
  int fail_commits = 0;  // the first so many commits report a fault
};
Seen seen;

// Decode: the row of channel 1 as text on grid row 6, or as the report line
// of channel 1; asks the IF question first, as a VHF decode would.
void test_decode(DataContext& ctx, const personality::Codec&, const HexImage& img, int output,
                 const personality::ReportSink& report) {
  if (ctx.hooks.ask_radio_if) ctx.hooks.ask_radio_if();
  seen.outputs.push_back(output);
  seen.if_choices.push_back(ctx.if_choice);
  const std::string row(img.chars.begin() + 224, img.chars.begin() + 240);
  if (output == personality::OUTPUT_REPORT) {
    report(1, row);
  } else {
    screen::scr_put_string(ctx.scr, 6, 8, row);
  }
}

// Commit: the first characters typed at row 6 go into channel 1's row.
int test_commit(DataContext& ctx, const personality::Codec&, HexImage& img) {
  ++seen.commits;
  if (seen.commits <= seen.fail_commits) {
    ctx.grid_cursor = {9, 22};  // as a message would
    return 1;
  }
  for (int k = 0; k < 4; ++k)
    img.chars[224 + k] = static_cast<char>(ctx.scr.pc.cell(6, 8 + k) & 0xFF);
  return 0;
}

constexpr screen::ScreenText kQuestionLines[] = {{12, 22, "F1 or F2"}};
const editor::Question kQuestion{
    .window = {screen::WindowKind::Shadowed, {15, 63, 11, 18}, screen::SLOT_POPUP},
    .paint = editor::Paint::Popup,
    .lines = kQuestionLines,
    .lines_at_cursor = false,
    .beep_other_keys = true,
};
constexpr screen::ScreenText kHelpLines[] = {{10, 10, "frequency help"}};
const editor::HelpBox kHelp{
    .box = {8, 73, 8, 18}, .paint = editor::Paint::Popup, .lines = kHelpLines};

single::Deliverable with_test_codec(const single::Deliverable& base) {
  return harness::with_codec(base, test_decode, test_commit);
}
// The program of a row with the test codec plugged in.
platform::ProgramBody program(const single::Deliverable& base) {
  return harness::body_of_copy(with_test_codec(base));
}

class Plugs : public testing::Test {
 protected:
  void SetUp() override { seen = Seen{}; }
};

TEST_F(Plugs, OpeningDecodesIntoTheGridAndLeavingSavesTheImageAsRead) {
  const std::string file = std::string(224, '0') + "0123456789ABCDEF" + std::string(16, '0');
  harness::RunOptions o;
  o.files["p.hex"] = file;
  auto r = harness::run(program(single::kVestas), {"p.hex", "1"}, "Esc", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(seen.outputs, std::vector<int>{personality::OUTPUT_GRID});
  EXPECT_EQ(r.text(6, 8, 16), "0123456789ABCDEF");
  EXPECT_EQ(r.text(5, 8, 8), "Tx Freq.");  // the frame came first
  EXPECT_EQ(r.file("TEMP.PRG"), file);
  EXPECT_EQ(r.file("p.hex"), file);
}

TEST_F(Plugs, EditingRepeatsTheCommitUntilItSucceedsThenTheImageIsSaved) {
  seen.fail_commits = 1;
  // The first commit fails and puts the cursor on (9, 22); editing goes on
  // there; the second commit stores what was typed.
  auto r =
      harness::run_with_pictures(program(single::kTrekr), {"n.hex", "2"}, "E 1465 Esc Esc Esc");
  EXPECT_EQ(r.result.status, 0);
  EXPECT_EQ(seen.commits, 2);
  EXPECT_EQ(r.pictures.at(1).text(24, 0, 41), "  Press Escape when editing is complete  ");
  const harness::Picture& second = r.pictures.at(6);  // the wait after the failed commit
  EXPECT_EQ(second.cursor_row * 100 + second.cursor_col, 922);
  EXPECT_EQ(r.pictures.at(7).text(24, 0, 41), "  Press Return to Edit, Escape to Leave  ");
  // Cells 8-11 of row 6: the three digits and the fixed point.
  EXPECT_EQ(r.result.file("TEMP.PRG").substr(224, 16), "146.0F0000000F00");
}

TEST_F(Plugs, PrintingReadsFirstThenWritesTheReportWholeAndPrints) {
  // An earlier TEMP.PRG is replaced by the report.
  const std::string file = std::string(224, '0') + "00000F0000000F00" + std::string(16, '0') + "2";
  harness::RunOptions o;
  o.files["p.hex"] = file;
  o.files["TEMP.PRG"] = file;
  auto r = harness::run(program(single::kHalcyonS), {"p.hex", "3"}, "", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(seen.outputs, std::vector<int>{personality::OUTPUT_REPORT});
  EXPECT_EQ(seen.if_choices, std::vector<int>{2});  // from the 257th character
  const std::string report = r.file("TEMP.PRG");
  EXPECT_EQ(report.substr(0, 62), "          Orvane Radio Communications : V.E. Zavozi Ruzidorave");
  EXPECT_NE(report.find("\r\n                  Halcyon S Programmer Version 5.2\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("Personality file p.hex"), std::string::npos);
  EXPECT_NE(
      report.find("\r\nCh     Transmit      Receive      Tx Tone      Rx Tone      CCT     STE\r\n"
                  "A 1    00000F0000000F00\r\n"),
      std::string::npos);
  EXPECT_EQ(r.pc->printed, std::vector<std::string>{"TEMP.PRG"});
  EXPECT_EQ(r.line(4), std::string(80, ' '));  // no editor screen is drawn
}

TEST_F(Plugs, TheIfQuestionComesWhileNoAnswerIsHeldAndItsAnswerIsKept) {
  single::Deliverable row = with_test_codec(single::kHalcyonS);
  row.if_question = &kQuestion;
  // No 257th character: the decode asks; F2 answers; saving keeps "2".
  harness::RunOptions o;
  o.files["p.hex"] = std::string(256, '0');
  auto r = harness::run(harness::body_of_copy(row), {"p.hex", "1"}, "Left F2 Esc", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.pc->bells, 1);  // the Left arrow in the question
  EXPECT_EQ(seen.if_choices, std::vector<int>{2});
  EXPECT_EQ(r.file("TEMP.PRG").substr(256), "2");
  // A held answer asks nothing; Q in the question while printing ends with 0
  // and leaves no report.
  seen = Seen{};
  o.files["p.hex"] = std::string(256, '0') + "1";
  auto held = harness::run(harness::body_of_copy(row), {"p.hex", "1"}, "Esc", o);
  EXPECT_EQ(seen.if_choices, std::vector<int>{1});
  EXPECT_EQ(held.file("TEMP.PRG").substr(256), "1");
  o.files["p.hex"] = std::string(256, '0');
  auto quit = harness::run(harness::body_of_copy(row), {"p.hex", "3"}, "Q", o);
  EXPECT_EQ(quit.status, 0);
  EXPECT_FALSE(quit.exists("TEMP.PRG"));
  EXPECT_TRUE(quit.pc->printed.empty());
}

TEST_F(Plugs, FieldHelpOfTheRowOpensOverItsColumns) {
  single::Deliverable row = with_test_codec(single::kVestasWb);
  row.field_help = {.frequency = &kHelp, .tones = nullptr, .cct_ste = nullptr};
  auto r = harness::run_with_pictures(harness::body_of_copy(row), {"n.hex", "2"},
                                      "E F5 x Tab Tab F5 Esc Esc");
  EXPECT_EQ(r.result.status, 0);
  EXPECT_EQ(r.pictures.at(2).text(10, 10, 14), "frequency help");
  EXPECT_EQ(r.pictures.at(3).cells, r.pictures.at(1).cells);  // the grid is back
  // No tone help in this row: F5 on a tone column opens nothing.
  EXPECT_EQ(r.pictures.at(6).cells, r.pictures.at(5).cells);
}

}  // namespace
