/*
 * Checks the printed report as exact text, from its header through its titles and channel lines to
 * the file it is written to. The calls append to the text of one Report: report_open comes first
 * with a style, then report_mode_header where the style leaves the titles to it, then report_line.
 * Tests of the later calls note the text length beforehand and compare only what was added. The
 * closing tests share a namespace-scope report with a program body that the harness runs, since
 * report_close writes into the current directory.
 */
#include "personality/report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/exit.h"
#include "tests/harness/run.h"

namespace {

using personality::ChannelLabel;
using personality::Report;
using personality::ReportStyle;

// 2026-01-01 00:00:00 UTC, a Thursday.
constexpr std::time_t kNewYear = 1767225600;

class ReportTest : public testing::Test {
 protected:
  // Runs before each test, so a zone set by one test does not reach the next. The header date is
  // local time and would otherwise depend on the machine.
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

// With null columns report_open stops after the empty line under the date; the titles come with
// each mode header.
const ReportStyle kMultiMode{"                  990 Control / Trekr Series Version 5.2", nullptr,
                             ChannelLabel::Number};
const ReportStyle kRowLayout{"                       TREKR Series Version 5.2",
                             &personality::kRowLayoutColumns, ChannelLabel::Number};
const ReportStyle kBanks{"                  Halcyon S Programmer Version 5.2",
                         &personality::kBankColumns, ChannelLabel::Bank};

// The report's first four lines; line 3 is the maker's notice, whatever its
// wording, so it is checked for its indent only.
void expect_head(const std::string& text, const std::string& model_line) {
  const std::string banner =
      "          Orvane Radio Communications : V.E. Zavozi Ruzidorave\r\n" + model_line + "\r\n";
  // A text shorter than the banner fails here, so the index below stays in range. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  ASSERT_EQ(text.substr(0, banner.size()), banner);
  const auto notice_end = text.find("\r\n", banner.size());
  ASSERT_NE(notice_end, std::string::npos);
  EXPECT_EQ(text[banner.size()], ' ');
  EXPECT_EQ(text.substr(notice_end, 4), "\r\n\r\n");  // line 4 is empty
}

std::string after_head(const std::string& text) {
  auto notice_end = text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2);
  return text.substr(notice_end + 4);
}

TEST_F(ReportTest, HeaderPadsShortPathsTo25AndPutsOneBlankBeforeTheDate) {
  // A.BIN has 5 characters and so gets 20 blanks of padding before the fixed gap.
  struct Case {
    std::string path;
    std::string line5;
  } cases[] = {
      {"A.BIN", "Personality file A.BIN                               Thu Jan  1 00:00:00 2026"},
      {"C:\\PRG\\RADIOS\\TREKR01.BIN",  // 25 characters: no padding
       "Personality file C:\\PRG\\RADIOS\\TREKR01.BIN           Thu Jan  1 00:00:00 2026"},
      {"C:\\PRG\\RADIOS\\TREKR001.BIN",  // 26: pushes the blanks and the date right
       "Personality file C:\\PRG\\RADIOS\\TREKR001.BIN           Thu Jan  1 00:00:00 2026"},
  };
  for (const auto& c : cases) {
    Report r;
    personality::report_open(r, kMultiMode, c.path, kNewYear);
    expect_head(r.text, kMultiMode.model_line);
    // Line 5, then the empty line that the date's own line end makes.
    EXPECT_EQ(after_head(r.text), c.line5 + "\r\n\r\n") << c.path;
  }
}

TEST_F(ReportTest, DateIsTheLocalTimeWithTwoCharacterDay) {
  // EST5 names no summer time, so the offset stays five hours in March too.
  setenv("TZ", "EST5", 1);
  tzset();
  Report r;
  // 2026-03-15 04:05:06 UTC is 23:05:06 on the 14th, five hours behind.
  personality::report_open(r, kMultiMode, "X", 1773547506);
  EXPECT_NE(r.text.find(" Sat Mar 14 23:05:06 2026\r\n\r\n"), std::string::npos) << r.text;
}

TEST_F(ReportTest, TitleLinesPlaceTheLabelsAtTheirColumns) {
  EXPECT_EQ(personality::report_title_line(personality::kModeBlockColumns),
            "Ch    Transmit      Receive      Tx Tone      Rx Tone      CCT     STE");
  // Only Receive moves, one column right of its place in the mode block.
  EXPECT_EQ(personality::report_title_line(personality::kRowLayoutColumns),
            "Ch    Transmit       Receive     Tx Tone      Rx Tone      CCT     STE");
  // Every label after Ch moves one column right, matching the bank label, which is three
  // characters wide instead of two.
  EXPECT_EQ(personality::report_title_line(personality::kBankColumns),
            "Ch     Transmit      Receive      Tx Tone      Rx Tone      CCT     STE");
}

TEST_F(ReportTest, SinglePersonalityHeaderEndsWithItsTitleLine) {
  Report r;
  personality::report_open(r, kRowLayout, "P.HEX", kNewYear);
  expect_head(r.text, kRowLayout.model_line);
  EXPECT_EQ(after_head(r.text),
            "Personality file P.HEX                               Thu Jan  1 00:00:00 2026\r\n"
            "\r\n"
            "Ch    Transmit       Receive     Tx Tone      Rx Tone      CCT     STE\r\n");
}

TEST_F(ReportTest, ModeHeaderPrintsTheNumberItIsGiven) {
  Report r;
  personality::report_open(r, kMultiMode, "P", kNewYear);
  const auto head = r.text.size();
  // The first header asked for is number 3, so the number cannot come from a count of earlier
  // headers.
  personality::report_mode_header(r, 3);
  EXPECT_EQ(r.text.substr(head),
            "\r\n"
            "                         MODE NUMBER 3\r\n"
            "Ch    Transmit      Receive      Tx Tone      Rx Tone      CCT     STE\r\n");
}

TEST_F(ReportTest, ChannelLinesLabelByNumberOrByBank) {
  struct Case {
    const ReportStyle* style;
    int channel;
    const char* line;
  } cases[] = {
      {&kMultiMode, 1, " 1    TEXT\r\n"},  {&kMultiMode, 10, "10    TEXT\r\n"},
      {&kMultiMode, 16, "16    TEXT\r\n"}, {&kRowLayout, 9, " 9    TEXT\r\n"},
      {&kBanks, 1, "A 1    TEXT\r\n"},     {&kBanks, 8, "A 8    TEXT\r\n"},
      {&kBanks, 9, "B 1    TEXT\r\n"},     {&kBanks, 16, "B 8    TEXT\r\n"},
  };
  // Banks hold eight channels: channel 9 gives (9 - 1) / 8 = 1, bank B, and (9 - 1) % 8 + 1 = 1,
  // hence "B 1".
  for (const auto& c : cases) {
    Report r;
    personality::report_open(r, *c.style, "P", kNewYear);
    const auto head = r.text.size();
    personality::report_line(r, c.channel, "TEXT");
    EXPECT_EQ(r.text.substr(head), c.line) << c.channel;
  }
}

// report_close runs in a scratch directory of the harness.
Report closing;
personality::OutfileResult closed;
void close_body(platform::Machine&, const std::vector<std::string>& args) {
  // An argument names a directory to put in the way before the report is closed.
  if (!args.empty()) std::filesystem::create_directory(args[0]);
  // Kept outside the body so that the test can read it once the run has ended.
  closed = personality::report_close(closing).result;
  platform::program_exit(0);
}

TEST_F(ReportTest, CloseWritesTheReportWholeToTempPrg) {
  closing = {};
  personality::report_open(closing, kMultiMode, "P", kNewYear);
  personality::report_mode_header(closing, 1);
  personality::report_line(closing, 1, "TEXT");
  harness::RunOptions o;
  // Being longer than the report, it would leave a tail of x behind if it were overwritten in
  // place.
  o.files["TEMP.PRG"] = std::string(5000, 'x');  // a longer earlier file is replaced
  auto r = harness::run(close_body, {}, "", o);
  EXPECT_EQ(closed, personality::OutfileResult::Written);
  EXPECT_EQ(r.file("TEMP.PRG"), closing.text);
}

TEST_F(ReportTest, CloseThatCannotWriteSaysSo) {
  closing = {};
  personality::report_open(closing, kMultiMode, "P", kNewYear);
  // A directory in the way of TEMP.PRG cannot be replaced by the report.
  auto r = harness::run(close_body, {"TEMP.PRG"}, "");
  EXPECT_EQ(closed, personality::OutfileResult::NotCreated);
  // The failed close must also leave the obstacle where it was.
  EXPECT_TRUE(std::filesystem::is_directory(r.dir / "TEMP.PRG"));
}

}  // namespace
