// The printed report of the five row-layout programs (operation "3"): the
// header, one column-title line, one line per channel up to the first empty
// record, channel numbers in two places; values worked out by hand from the
// records and the line layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using single::Deliverable;

constexpr const char* kTitles =
    "Ch    Transmit       Receive     Tx Tone      Rx Tone      CCT     STE\r\n";

// An image of the given channel rows from channel 1 on, the rest `empty`.
std::string image_of(const std::vector<std::string>& channels, const std::string& empty) {
  std::string rows[16];
  for (auto& r : rows) r = empty;
  for (std::size_t i = 0; i < channels.size(); ++i) rows[i + 1 == 16 ? 15 : 14 - i] = channels[i];
  std::string out;
  for (const auto& r : rows) out += r;
  return out;
}

harness::RunResult print(const Deliverable& d, const std::string& image,
                         const std::string& answers = "") {
  harness::RunOptions o;
  o.files["p.hex"] = image;
  return harness::run(harness::answering_body(d), {"p.hex", "3"}, answers, o);
}

TEST(SingleReport, TrekrWholeReport) {
  const std::string c1 = "4A560300414E8B00";  // 146.52 MHz both ways, CCT 1
  auto r =
      print(single::kTrekr, image_of({c1, "5A5603D0404E8FD3",  // 71.9 Hz out, 179.9 Hz in
                                      "4A56070041000FD3",      // receive only, 71.9 Hz out, STE N
                                      "E1DED9E3E812D031",      // 462.5625 MHz, DCG 023 and 754
                                      c1, c1, c1, c1, c1, c1,
                                      "00000F0000000F00",  // channel 11 empty: the report ends here
                                      c1},
                                     "00000F0000000F00"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.pc->printed, std::vector<std::string>{"TEMP.PRG"});
  EXPECT_EQ(r.file("TEMP.PRG"),
            "          Orvane Radio Communications : V.E. Zavozi Ruzidorave\r\n"
            "                       TREKR Series Version 5.2\r\n"
            "             Check every channel against the licence before programming a radio\r\n"
            "\r\n"
            // The path in 25 characters, ten blanks, and the 25 characters of
            // the date and its line end right-aligned in 26.
            "Personality file p.hex" +
                std::string(20 + 10 + 1, ' ') + "Thu Jan  1 00:00:00 2026\r\n\r\n" + kTitles +
                " 1    146.5200      146.5200                                1       Y\r\n"
                " 2    146.5200      146.5200       71.9        179.9        0       Y\r\n"
                " 3      0.0000      146.5200       71.9                     1       N\r\n"
                " 4    462.5625      462.5625       23.D        754.D        0       Y\r\n"
                " 5    146.5200      146.5200                                1       Y\r\n"
                " 6    146.5200      146.5200                                1       Y\r\n"
                " 7    146.5200      146.5200                                1       Y\r\n"
                " 8    146.5200      146.5200                                1       Y\r\n"
                " 9    146.5200      146.5200                                1       Y\r\n"
                "10    146.5200      146.5200                                1       Y\r\n");
}

TEST(SingleReport, ModelLinesAndChannelLinesOfEachProgram) {
  struct Case {
    const Deliverable* d;
    std::vector<std::string> channels;
    const char* answers;
    const char* model_line;
    std::string lines;  // after the title line
  };
  const std::string ch800 = "650F10006C901B00";  // 851.0125 MHz both ways
  std::vector<std::string> all16(16, ch800);
  all16[1] = "E50F243161FFFBC9";  // receive 851.025 MHz only, 100.0 Hz out, DCG 023 in, CCT 1
  std::string lines800 =
      " 1    851.0125      851.0125                                0       Y\r\n"
      " 2      0.0000      851.0250      100.0         23.D        1       N\r\n";
  for (int c = 3; c <= 16; ++c) {
    char label[3];
    std::snprintf(label, sizeof label, "%2d", c);
    lines800 += std::string(label) +
                "    851.0125      851.0125                                0       Y\r\n";
  }
  const Case cases[] = {
      {&single::kVestasWb,
       {"E29D4DE362AE07D3", "E39A2EE364000FD3"},
       "",
       "              Vesta S with Wideband Software Version 5.2",
       " 1    150.0000      150.0000       71.9        754.D        1       N\r\n"
       " 2      0.0000      146.5125       71.9        754.D        2       N\r\n"},
      {&single::kVestas,
       {"239A2A10B07B21B0", "E29D49E300AE0331"},
       "",
       "                       Vesta S Version 5.2",
       " 1    146.5125      146.5125      100.0         67.0        3       N\r\n"
       " 2    150.0000      150.0000       23.D        754.D        0       N\r\n"},
      // The 45.0 MHz answer to the radio-IF question reads both records.
      {&single::kVestasX,
       {"6A03890060AE0300", "4BFE2300407B2100"},
       "F2",
       "                       Vesta SX Version 5.2",
       " 1    150.0000      150.0000                                0       Y\r\n"
       " 2    146.5125      146.5125                                0       Y\r\n"},
      {&single::kTrekr800, all16, "", "                       TREKR Series Version 5.2", lines800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d->name);
    const std::string empty = c.d == &single::kTrekr800 ? "0FFFFB000CFFFB00" : "00000F0000000F00";
    auto r = print(*c.d, image_of(c.channels, empty), c.answers);
    EXPECT_EQ(r.status, 1);
    const std::string report = r.file("TEMP.PRG");
    EXPECT_EQ(report.substr(0, 64),
              "          Orvane Radio Communications : V.E. Zavozi Ruzidorave\r\n");
    EXPECT_NE(report.find("\r\n" + std::string(c.model_line) + "\r\n"), std::string::npos);
    const std::size_t titles = report.find(kTitles);
    ASSERT_NE(titles, std::string::npos);
    EXPECT_EQ(report.substr(titles + std::string(kTitles).size()), c.lines);
  }
}

TEST(SingleReport, AnImageWithoutChannelsPrintsTheHeaderAndTitlesOnly) {
  for (const Deliverable* d : harness::kRowLayout) {
    SCOPED_TRACE(d->name);
    // The new personality the program writes.
    auto made = harness::run(harness::answering_body(*d), {"n.hex", "2"}, "Esc");
    auto r = print(*d, made.file("TEMP.PRG"));
    EXPECT_EQ(r.status, 1);
    const std::string report = r.file("TEMP.PRG");
    ASSERT_GE(report.size(), std::string(kTitles).size());
    EXPECT_EQ(report.substr(report.size() - std::string(kTitles).size()), kTitles);
    EXPECT_EQ(r.pc->printed.size(), 1u);
  }
}

}  // namespace
