// The single-personality hex image: nibble characters, the file form with
// and without the 257th character, short and long files, the row of each
// channel, a new personality and the merge of the CCT time.
#include "personality/hex_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/exit.h"
#include "tests/harness/records.h"

namespace {

using personality::HexImage;

std::string text_of(const HexImage& img) {
  return std::string(img.chars.begin(), img.chars.end());
}

TEST(HexImage, NibbleDigits) {
  EXPECT_EQ(personality::img_hex_digit(0), '0');
  EXPECT_EQ(personality::img_hex_digit(9), '9');
  EXPECT_EQ(personality::img_hex_digit(10), 'A');
  EXPECT_EQ(personality::img_hex_digit(15), 'F');
}

TEST(HexImage, StartsAsZeroBytesAndPacksWithTheChoiceCharacterWhereKept) {
  HexImage img;
  EXPECT_EQ(text_of(img), std::string(256, '\0'));
  EXPECT_EQ(personality::img_pack(img, false, 2), std::string(256, '\0'));
  EXPECT_EQ(personality::img_pack(img, true, 0), std::string(256, '\0') + "0");
  EXPECT_EQ(personality::img_pack(img, true, 1), std::string(256, '\0') + "1");
  EXPECT_EQ(personality::img_pack(img, true, 2), std::string(256, '\0') + "2");
}

TEST(HexImage, FileBytesShortLongAndTheChoice) {
  const std::string full(256, 'A');
  struct Case {
    std::string bytes;
    bool keeps;
    std::string image;  // the 256 characters afterwards
    int choice;         // the answer afterwards (starts at 9)
  };
  const Case cases[] = {
      {"0123", false, "0123" + std::string(252, '\0'), 9},  // the rest stays as it was
      {full + "2xyz", false, full, 9},                      // only 256 count, no choice kept
      {full, true, full, 0},                                // no 257th character
      {full + "1", true, full, 1},
      {full + "2", true, full, 2},
      {full + "7", true, full, 0},
      {full + "2tail", true, full, 2},
      {"", true, std::string(256, '\0'), 0},
  };
  for (const Case& c : cases) {
    HexImage img;
    int choice = 9;
    personality::img_unpack(img, c.bytes, c.keeps, choice);
    EXPECT_EQ(text_of(img), c.image) << c.bytes.size();
    EXPECT_EQ(choice, c.choice) << c.bytes.size();
  }
}

TEST(HexImage, ReadsAFileOfAnyPathAndEndsWith2WhenItCannot) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("prgedit-hex-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // A name longer than the 63 characters an old path buffer held.
  const auto path = dir / (std::string(90, 'n') + ".hex");
  std::ofstream(path, std::ios::binary) << std::string(256, 'F') << "1";
  HexImage img;
  int choice = 0;
  personality::img_read_file(img, path.string(), true, choice);
  EXPECT_EQ(text_of(img), std::string(256, 'F'));
  EXPECT_EQ(choice, 1);
  try {
    personality::img_read_file(img, (dir / "missing").string(), false, choice);
    ADD_FAILURE() << "a missing file was read";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.status, platform::EXIT_ERROR);
  }
  std::filesystem::remove_all(dir);
}

TEST(HexImage, EachChannelHasItsRow) {
  // Channel c is row 15 - c, channel 16 row 15: characters 16 x row to +15.
  struct Case {
    int channel, first;
  };
  for (Case c : {Case{1, 224}, Case{2, 208}, Case{14, 16}, Case{15, 0}, Case{16, 240}}) {
    HexImage img;
    personality::img_put_record(img, c.channel, harness::record_of("0123456789ABCDEF"));
    EXPECT_EQ(text_of(img).substr(c.first, 16), "0123456789ABCDEF") << c.channel;
    EXPECT_EQ(std::count(img.chars.begin(), img.chars.end(), '\0'), 240) << c.channel;
    EXPECT_EQ(harness::hex_of(personality::img_record(img, c.channel)), "0123456789ABCDEF");
    EXPECT_EQ(harness::hex_of(personality::img_records(img)(c.channel)), "0123456789ABCDEF");
  }
  // Lower-case digits read like upper-case ones; other characters as the
  // grid reads them (0 for most).
  HexImage img;
  const std::string row = "0a0bcdEf 9G.Nyrt";
  std::copy(row.begin(), row.end(), img.chars.begin() + 224);
  EXPECT_EQ(harness::hex_of(personality::img_record(img, 1)), "0A0BCDEF09000312");
}

TEST(HexImage, NewPersonalityFillsEveryRowWithTheEmptyRow) {
  for (const char* row : {"00000F0000000F00", "0FFFFB000CFFFB00", "08FFFF0008FFFF00"}) {
    HexImage img;
    personality::img_new_personality(img, harness::record_of(row));
    std::string expected;
    for (int r = 0; r < 16; ++r) expected += row;
    EXPECT_EQ(text_of(img), expected);
  }
}

TEST(HexImage, TheCctTimeReplacesTheLowBitsOfCharacter17) {
  struct Case {
    char before;
    int code;
    char after;
  };
  for (Case c : {Case{'0', 5, '5'}, Case{'8', 5, 'D'}, Case{'\0', 0, '0'}, Case{'D', 2, 'A'},
                 Case{'5', 0, '0'}, Case{'F', 7, 'F'}, Case{'f', 0, '8'}}) {
    HexImage img;
    img.chars.fill('3');
    img.chars[17] = c.before;
    personality::img_merge_cct_time(img, c.code);
    EXPECT_EQ(img.chars[17], c.after) << c.before << " " << c.code;
    EXPECT_EQ(std::count(img.chars.begin(), img.chars.end(), '3'), 255);
  }
}

}  // namespace
