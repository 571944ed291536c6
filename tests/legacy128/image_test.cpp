// The legacy image: the new personality, a file opened and saved with every
// mode and settings slot in use, short, long and odd files, and the moving
// of the settings between their slots and the arrays.
#include "legacy128/image.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/harness/legacy.h"
#include "tests/harness/records.h"
#include "tests/harness/run.h"

namespace {

using harness::legacy_body;
using harness::RunOptions;

constexpr int kSize = 2048;
constexpr const char* kEmpty = "00000F0000000F00";

RunOptions with_file(const std::string& data) {
  return harness::with_personality(data);
}

// The slots: scan type of mode m at 8m, priority channel at 64 + 8m, last
// channel at 128 + 8m, the highest mode at 224, the CCT time of mode m at
// 256m + 248.
int scan_at(int m) {
  return 8 * m;
}
int priority_at(int m) {
  return 64 + 8 * m;
}
int last_at(int m) {
  return 128 + 8 * m;
}
int cct_at(int m) {
  return 256 * m + 248;
}

TEST(LegacyImage, NewPersonalityAsSavedWithoutAnEdit) {
  // Every record empty; the pack puts scan type F (user programmable) into
  // offsets 0, 8, ..., 56 and time code 5 (3:00) into 248 of every mode;
  // priority, last channel and highest mode stay "0".
  std::string expected;
  for (int mode = 0; mode < 8; ++mode) {
    for (int r = 0; r < 16; ++r) {
      std::string rec = kEmpty;
      if (mode == 0 && r < 4) rec[0] = rec[8] = 'F';
      if (r == 15) rec[8] = '5';
      expected += rec;
    }
  }
  auto r = harness::run(legacy_body(), {"new.hex", "2"}, "Esc");
  ASSERT_EQ(r.status, 0);
  const std::string saved = r.file("TEMP.PRG");
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(saved.substr(0, 16), "F0000F00F0000F00");
  EXPECT_EQ(saved.substr(240, 16), "00000F0050000F00");
  EXPECT_EQ(saved.substr(7 * 256 + 240, 16), "00000F0050000F00");
  EXPECT_FALSE(r.exists("new.hex"));
}

// A personality with channels in every mode and a distinct value in every
// settings slot.
std::string full_file() {
  std::string f;
  for (int mode = 0; mode < 8; ++mode) {
    for (int r = 0; r < 16; ++r) {
      // A VHF channel (150.0000 MHz both ways) in every record, with the
      // record number in its tone nibbles so that no two are alike.
      std::string rec = "0A03891000AE0310";
      rec[7] = "0123456789ABCDEF"[r];
      rec[6] = "0123456789ABCDEF"[mode];
      f += rec;
    }
  }
  const char scan[] = "01F701F0";
  const char priority[] = "3AF01295";
  const char last[] = "FE012345";
  for (int m = 0; m < 8; ++m) {
    f[scan_at(m)] = scan[m];
    f[priority_at(m)] = priority[m];
    f[last_at(m)] = last[m];
    f[cct_at(m)] = static_cast<char>('0' + m);
  }
  f[224] = '3';
  return f;
}

TEST(LegacyImage, EveryModeAndSettingsSlotSavedAsRead) {
  const std::string file = full_file();
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kSize));
  // Paging through every mode shows each and changes nothing.
  auto r = harness::run(legacy_body(), {"p.hex", "1"}, "U U U U U U U U D Esc", with_file(file));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.file("TEMP.PRG"), file);
  EXPECT_EQ(r.file("p.hex"), file);
}

TEST(LegacyImage, SettingsSlotsAreWrittenAsTheirValues) {
  struct Case {
    char in, out;
  };
  const Case cases[] = {{'a', 'A'}, {'f', 'F'},  {'R', '1'}, {'y', '3'},
                        {'Z', '0'}, {'\0', '0'}, {'7', '7'}};
  for (const Case& c : cases) {
    std::string file = full_file();
    // One slot of each kind, and a character of a record that no setting
    // uses, which is carried through as it stands.
    for (int at : {scan_at(3), priority_at(5), last_at(7), cct_at(6), 300}) file[at] = c.in;
    auto r = harness::run(legacy_body(), {"p.hex", "1"}, "Esc", with_file(file));
    ASSERT_EQ(r.status, 0) << c.in;
    const std::string saved = r.file("TEMP.PRG");
    for (int at : {scan_at(3), priority_at(5), last_at(7), cct_at(6)})
      EXPECT_EQ(saved[at], c.out) << c.in << " at " << at;
    EXPECT_EQ(saved[300], c.in);
  }
}

TEST(LegacyImage, ShortAndLongFiles) {
  // A 1000-byte file: the rest of the image stays NUL and is saved so, but
  // for the CCT slots of modes 3-7, which the pack fills with "0".
  std::string file = full_file().substr(0, 1000);
  auto r = harness::run(legacy_body(), {"p.hex", "1"}, "Esc", with_file(file));
  ASSERT_EQ(r.status, 0);
  std::string expected = file + std::string(kSize - 1000, '\0');
  for (int m = 3; m < 8; ++m) expected[cct_at(m)] = '0';
  EXPECT_EQ(harness::hex(r.file("TEMP.PRG")), harness::hex(expected));

  // A longer file counts to its 2048th byte.
  file = full_file() + std::string(952, 'E');
  r = harness::run(legacy_body(), {"p.hex", "1"}, "Esc", with_file(file));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.file("TEMP.PRG"), full_file());

  // An empty file: every setting 0, the highest mode 0.
  r = harness::run(legacy_body(), {"p.hex", "1"}, "Esc", with_file(""));
  ASSERT_EQ(r.status, 0);
  expected = std::string(kSize, '\0');
  for (int m = 0; m < 8; ++m)
    for (int at : {scan_at(m), priority_at(m), last_at(m), cct_at(m)}) expected[at] = '0';
  expected[224] = '0';
  EXPECT_EQ(harness::hex(r.file("TEMP.PRG")), harness::hex(expected));
}

TEST(LegacyImage, AnyOtherOperationStartsOnTheAllNulImage) {
  auto r = harness::run(legacy_body(), {"p.hex", "9"}, "Esc", with_file(full_file()));
  ASSERT_EQ(r.status, 0);
  std::string expected(kSize, '\0');
  for (int m = 0; m < 8; ++m)
    for (int at : {scan_at(m), priority_at(m), last_at(m), cct_at(m)}) expected[at] = '0';
  expected[224] = '0';
  EXPECT_EQ(harness::hex(r.file("TEMP.PRG")), harness::hex(expected));
  EXPECT_NE(r.line(4).find(" Mode 1 of 1 Modes "), std::string::npos);
}

TEST(LegacyImage, PackAndUnpack) {
  legacy::HexImage128 img;
  legacy::ModeSettings128 in;
  for (int m = 0; m < 8; ++m) {
    in.scan_type[m] = static_cast<std::int16_t>(m == 0 ? 15 : m);
    in.priority_channel[m] = static_cast<std::int16_t>(15 - m);
    in.last_channel[m] = static_cast<std::int16_t>(m == 4 ? -1 : m + 8);
    in.cct_time_code[m] = static_cast<std::int16_t>(7 - m);
  }
  legacy::img_pack_mode_settings(img, in);
  EXPECT_EQ(img.chars[0], 'F');
  EXPECT_EQ(img.chars[56], '7');
  EXPECT_EQ(img.chars[64], 'F');
  EXPECT_EQ(img.chars[120], '8');
  EXPECT_EQ(img.chars[128], '8');
  EXPECT_EQ(img.chars[160], '0');  // no channel in mode 4: "0"
  EXPECT_EQ(img.chars[184], 'F');
  EXPECT_EQ(img.chars[248], '7');
  EXPECT_EQ(img.chars[7 * 256 + 248], '0');
  EXPECT_EQ(img.chars[1], '\0');  // nothing else is touched
  legacy::ModeSettings128 out;
  legacy::img_unpack_mode_settings(img, out);
  in.last_channel[4] = 0;
  EXPECT_EQ(out.scan_type, in.scan_type);
  EXPECT_EQ(out.priority_channel, in.priority_channel);
  EXPECT_EQ(out.last_channel, in.last_channel);
  EXPECT_EQ(out.cct_time_code, in.cct_time_code);
}

TEST(LegacyImage, RecordsByChannel) {
  legacy::HexImage128 img;
  legacy::img_put_record(img, 3, 16, harness::record_of("0123456789ABCDEF"));
  legacy::img_put_record(img, 3, 1, harness::record_of("FEDCBA9876543210"));
  EXPECT_EQ(std::string(&img.chars[3 * 256], 16), "0123456789ABCDEF");  // record 0
  EXPECT_EQ(std::string(&img.chars[3 * 256 + 16], 16), "FEDCBA9876543210");
  img.chars[3 * 256 + 2] = 'c';  // read as hexadecimal in either case
  EXPECT_EQ(harness::hex_of(legacy::img_record(img, 3, 16)), "01C3456789ABCDEF");
}

}  // namespace
