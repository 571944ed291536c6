/*
 * Checks the text form of a personality image by exact line number and exact spacing. Each test
 * fills a few fields of an image, renders it with hexdump_text, cuts the text with lines_of and
 * compares single lines fetched by line. The expected line numbers are absolute, so one line added
 * to or dropped from the dump shifts the expectations after it. Fields a test leaves alone are
 * expected to print as 0.
 */
#include "personality/hexdump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using personality::PersonalityImage;

// The dump split at its CR LF line ends; a bare LF would show as part of a
// line and fail the comparisons.
std::vector<std::string> lines_of(const std::string& text) {
  // The search resumes two characters past each CR LF, so at ends up just behind the last one. It
  // equals the text size only when the dump finishes with a line end; an unfinished last line is
  // not added to the result and fails the check below.
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  EXPECT_EQ(at, text.size()) << "text after the last line end";
  return lines;
}

// Line n of the dump, counted from 1 as in the layout table.
std::string line(const std::vector<std::string>& lines, std::size_t n) {
  // A number past the end gives a placeholder instead of an out-of-range read, so a short dump
  // fails with the line named. Numbers must start at 1.
  return n <= lines.size() ? lines[n - 1] : "<missing line " + std::to_string(n) + ">";
}

TEST(HexDump, TitlesStandOnTheirLines) {
  const auto lines = lines_of(personality::hexdump_text(PersonalityImage{}));
  // 194 is the last title's line, 193, plus the value line under it.
  ASSERT_EQ(lines.size(), 194u);
  const std::pair<int, const char*> titles[] = {
      {1, "Personality Prom Data"},
      {3, ""},
      {4, ""},
      {5, "CHANNEL DATA 000H-3FFH"},
      {134, "TONE DATA 400H-5FFH"},
      {167, "NUMBER CHANNELS PER MODE 600H-607H"},
      {169, "SCAN SELECTIONS PER MODE 608H-60FH"},
      {171, "PRIORITY 1 CHANNEL BY MODE 610H-617H"},
      {173, "CONTROL FLAG 1 BY MODE 618H-61FH"},
      {175, "RADIO FLAG REGISTER 620H"},
      {177, "NUMBER MODES REGISTER 621H"},
      {179, "DURATION FIRST 622H"},
      {181, "INTERVAL 623H"},
      {183, "DURATION SECOND 624H"},
      {185, "EMERGENCY FIRST CODE 625H-626H"},
      {187, "EMERGENCY SECOND CODE 627H-628H"},
      {189, "DATAID DELAY 629H"},
      {191, "HOME CHANNEL BY MODE 630H-637H"},
      {193, "CONTROL FLAG 2 BY MODE 638H-63FH"},
  };
  for (auto [n, title] : titles) EXPECT_EQ(line(lines, n), title) << "line " << n;
  EXPECT_FALSE(line(lines, 2).empty());  // the maker's notice
}

TEST(HexDump, ChannelLinesShowTheNibblesOfMemoryInRecordOrder) {
  PersonalityImage img;
  // Sixteen different nibbles make a swapped or reversed order visible.
  for (int k = 0; k < 16; ++k) img.record(0, 0)[k] = static_cast<std::uint8_t>(k);
  // A record's line is 6 + 16 x page + record: page 7 record 15 gives 6 + 112 + 15 = 133.
  img.record(0, 15)[0] = 0xA;  // page 0 record 15: line 21
  img.record(1, 0)[15] = 0xB;  // page 1 record 0: line 22
  img.record(7, 15)[7] = 0xC;  // the last record: line 133
  const auto lines = lines_of(personality::hexdump_text(img));
  EXPECT_EQ(line(lines, 6), " 0  1  2  3  4  5  6  7  8  9  a  b  c  d  e  f ");
  EXPECT_EQ(line(lines, 7), " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
  EXPECT_EQ(line(lines, 21), " a  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
  EXPECT_EQ(line(lines, 22), " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  b ");
  EXPECT_EQ(line(lines, 133), " 0  0  0  0  0  0  0  c  0  0  0  0  0  0  0  0 ");
}

TEST(HexDump, ToneDataSixteenBytesALineInAddressOrder) {
  PersonalityImage img;
  img.tone_data[0x000] = 0x8A;  // 400H
  img.tone_data[0x00F] = 0xFF;  // 40FH
  img.tone_data[0x010] = 0x01;  // 410H: the next line
  // Offset 1FFH is in row 31 of the tone data, and 135 + 31 = 166.
  img.tone_data[0x1FF] = 0x10;  // 5FFH: the last line
  const auto lines = lines_of(personality::hexdump_text(img));
  EXPECT_EQ(line(lines, 135), "8a  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ff ");
  EXPECT_EQ(line(lines, 136), " 1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
  EXPECT_EQ(line(lines, 166), " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 10 ");
}

TEST(HexDump, RegistersUnderTheirTitles) {
  PersonalityImage img;
  // Counts are set in decimal but print in hex, so 16 appears as 10.
  img.channel_counts = {3, 5, 0, 0, 0, 0, 0, 16};
  img.scan_selection = {8, 8, 1, 2, 4, 0, 8, 8};
  img.priority1_channel = {1, 0, 0, 0, 0, 0, 0, 32};
  img.mode_control1 = {0x80, 0x51, 0, 0, 0, 0, 0, 0x24};
  img.radio_flags = 0x1E;
  img.number_modes = 0;
  img.duration_first = 0x8A;
  img.tone_interval = 1;
  img.duration_second = 0x0C;
  img.emergency_first = {0xA5, 0x01};  // code 1A5H: divider byte, then range byte
  img.emergency_second = {0x00, 0x03};
  img.data_id_delay = 2;
  img.home_channel = {0, 12, 0, 0, 0, 0, 0, 0};
  img.mode_control2 = {2, 2, 2, 2, 3, 2, 2, 0xFF};
  const auto lines = lines_of(personality::hexdump_text(img));
  // Each value stands one line below its title. The rows of several bytes end in a blank, while
  // the single registers are two characters with nothing after them.
  const std::pair<int, const char*> values[] = {
      {168, " 3  5  0  0  0  0  0 10 "},
      {170, " 8  8  1  2  4  0  8  8 "},
      {172, " 1  0  0  0  0  0  0 20 "},
      {174, "80 51  0  0  0  0  0 24 "},
      {176, "1e"},
      {178, " 0"},
      {180, "8a"},
      {182, " 1"},
      {184, " c"},
      {186, "a5  1 "},
      {188, " 0  3 "},
      {190, " 2"},
      {192, " 0  c  0  0  0  0  0  0 "},
      {194, " 2  2  2  2  3  2  2 ff "},
  };
  for (auto [n, text] : values) EXPECT_EQ(line(lines, n), text) << "line " << n;
}

TEST(HexDump, ReservedAreasAreNotDumped) {
  PersonalityImage img;
  // The filler must differ from zero, because the comparison is with the dump of an untouched
  // image: a single reserved byte printed would make the texts differ.
  img.reserved62a.fill(0x77);
  img.reserved640.fill(0x77);
  img.reserved700.fill(0x77);
  const auto text = personality::hexdump_text(img);
  EXPECT_EQ(text, personality::hexdump_text(PersonalityImage{}));
}

}  // namespace
