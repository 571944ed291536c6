// The multi-mode image file: packing, reading, writing, the counts of a
// 32-channel file, the new-personality defaults and the number of modes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "personality/mm_image.h"
#include "personality/outfile.h"
#include "platform/exit.h"
#include "tests/harness/run.h"

namespace {

using harness::bytes;
using harness::hex;
using personality::PersonalityImage;

// An unopenable file inserts nothing into the stream, so the result is an empty string and the
// comparison in the test fails instead of an exception ending it.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A scratch working directory for the file tests.
class InTempDir : public testing::Test {
 protected:
  // The tests use bare names such as TEMP.PRG, so the working directory itself is moved. It
  // belongs to the whole process, which is why the old one is kept for TearDown.
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X characters, so this must be a writable array
    // and not a pointer to a literal.
    char templ[] = "/tmp/prgedit-image-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  // The process leaves the directory before it is deleted, so that later tests start from a
  // directory that still exists.
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_, old_;
};

// A file in which every byte differs from its neighbours, with the given
// RadioFlags and ChannelCounts bytes.
std::string varied_file(std::uint8_t radio_flags, const std::string& counts) {
  std::string f(2048, '\0');
  // The step 37 is odd, so 256 successive offsets give 256 different values (11, 48, 85 and so on)
  // and a byte moved by less than 256 places shows up in a comparison.
  for (int i = 0; i < 2048; ++i) f[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  // counts must be exactly 8 bytes long: replace with another length would shift all that follows
  // and change the file size.
  f.replace(0x600, 8, counts);
  f[0x620] = static_cast<char>(radio_flags);
  return f;
}

// Each 256-byte block serves a pair of pages: the low nibble goes to the even page, the high
// nibble to the odd page after it. 5A at offset 0 thus puts A at nibble 0 and 5 at nibble 256.
TEST(ImageFile, ChannelBytesFeedTwoPagesEach) {
  PersonalityImage img;
  std::string f(2048, '\0');
  f[0x000] = '\x5A';
  f[0x100] = '\x3C';
  f[0x3FF] = '\x71';
  personality::img_unpack(img, f);
  EXPECT_EQ(img.nibbles[0], 0xA);           // page 0, record 0, nibble 0
  EXPECT_EQ(img.nibbles[256], 0x5);         // page 1, record 0, nibble 0
  EXPECT_EQ(img.nibbles[512], 0xC);         // page 2
  EXPECT_EQ(img.nibbles[768], 0x3);         // page 3
  EXPECT_EQ(img.nibbles[1536 + 255], 0x1);  // page 6, record 15, nibble 15
  EXPECT_EQ(img.nibbles[1792 + 255], 0x7);  // page 7, record 15, nibble 15
  // A page is 16 records of 16 nibbles, so record 15 of page 3 starts at 3 * 256 + 15 * 16 = 1008.
  EXPECT_EQ(img.record(3, 15), &img.nibbles[1008]);
  // Records do not follow channel order: channel 16 has the last record, while channel 1 has
  // record 14 and channel 15 record 0.
  EXPECT_EQ(personality::record_of_channel(16), 15);
  EXPECT_EQ(personality::record_of_channel(1), 14);
  EXPECT_EQ(personality::record_of_channel(15), 0);
}

// Markers sit in the first or last element of the arrays, so a register block that starts or ends
// at the wrong address is caught. Flags 1E leave the 32-channel bit clear, which makes the eight
// counts go out page by page as they are.
TEST(ImageFile, RegistersSitAtTheirAddresses) {
  PersonalityImage img;
  img.tone_data[0] = 0x11;
  img.tone_data[511] = 0x12;
  img.channel_counts = {1, 2, 3, 4, 5, 6, 7, 8};
  img.scan_selection[0] = 0x21;
  img.priority1_channel[7] = 0x22;
  img.mode_control1[0] = 0x23;
  img.radio_flags = 0x1E;
  img.number_modes = 0x24;
  img.duration_first = 0x8A;
  img.tone_interval = 0x01;
  img.duration_second = 0x0C;
  // The two-byte values are stored low byte first: A5 01 is 1A5h.
  img.emergency_first = {0xA5, 0x01};
  img.emergency_second = {0x5A, 0x03};
  img.data_id_delay = 0x02;
  img.reserved62a[5] = 0x25;
  img.home_channel[0] = 0x26;
  img.mode_control2[7] = 0x27;
  img.reserved640[0] = 0x28;
  img.reserved700[255] = 0x29;
  std::string f = personality::img_pack(img);
  ASSERT_EQ(f.size(), 2048u);
  EXPECT_EQ(hex(f.substr(0x400, 1)), "11");
  EXPECT_EQ(hex(f.substr(0x5FF, 1)), "12");
  EXPECT_EQ(hex(f.substr(0x600, 8)), "01 02 03 04 05 06 07 08");
  EXPECT_EQ(hex(f.substr(0x608, 1)), "21");
  EXPECT_EQ(hex(f.substr(0x617, 1)), "22");
  EXPECT_EQ(hex(f.substr(0x618, 1)), "23");
  EXPECT_EQ(hex(f.substr(0x620, 10)), "1E 24 8A 01 0C A5 01 5A 03 02");
  EXPECT_EQ(hex(f.substr(0x62F, 2)), "25 26");
  EXPECT_EQ(hex(f.substr(0x63F, 2)), "27 28");
  EXPECT_EQ(hex(f.substr(0x7FF, 1)), "29");

  // Unpacking and packing again must give the same 2048 bytes, so no register may be lost or
  // swapped on the way in.
  PersonalityImage back;
  personality::img_unpack(back, f);
  EXPECT_EQ(back.emergency_first[1] * 256 + back.emergency_first[0], 0x1A5);
  EXPECT_EQ(personality::img_pack(back), f);
}

// The three given bytes are followed by 2045 zeros, since packing yields 2048 bytes however short
// the input was.
TEST(ImageFile, ShortFileReadsMissingBytesAsZero) {
  PersonalityImage img;
  personality::img_unpack(img, bytes("5A 12 34"));
  std::string expected = bytes("5A 12 34") + std::string(2045, '\0');
  EXPECT_EQ(personality::img_pack(img), expected);
}

// The varied bytes make the comparison cover the whole image; the 14 trailing characters must
// leave no trace in it.
TEST(ImageFile, LongerFileCountsToByte2048) {
  std::string f = varied_file(0x1E, bytes("01 00 00 00 00 00 00 00"));
  PersonalityImage img;
  personality::img_unpack(img, f + "trailing bytes");
  EXPECT_EQ(personality::img_pack(img), f);
}

// 32 channels per mode: 600H-603H hold per-mode sums.
TEST(ImageFile, ThirtyTwoChannelCountsAreKeptAsReadUntilCommitted) {
  // Flags 1F set the 32-channel bit, so the first four count bytes are sums for modes of two
  // pages. AA to DD are not sums, and they are there to show that they survive packing.
  std::string f = varied_file(0x1F, bytes("14 05 00 20 AA BB CC DD"));
  PersonalityImage img;
  personality::img_unpack(img, f);
  // Channels 1-16 of a mode are on its first page: 20 = 16 + 4, 32 = 16 + 16.
  EXPECT_EQ(hex(std::string(img.channel_counts.begin(), img.channel_counts.end())),
            "10 04 05 00 00 00 10 10");
  // With no page committed, the count bytes come back as read and are not rebuilt from the split
  // counts.
  EXPECT_EQ(personality::img_pack(img), f);

  // A commit of page 0 finding 3 channels: mode 0 is 3 + 4; the others keep
  // their bytes.
  img.channel_counts[0] = 3;
  // Changing the count alone is not enough: the mark is what lets packing replace the sum of the
  // mode that holds page 0. Pages 0 and 1 now give 3 + 4 = 7.
  personality::img_mark_committed(img, 0);
  EXPECT_EQ(hex(personality::img_pack(img).substr(0x600, 8)), "07 05 00 20 AA BB CC DD");

  // Switched to 16 channels per mode: the per-page counts.
  img.radio_flags &= ~personality::RADIO_32_CHANNELS;
  // The sums and the bytes kept from the file no longer apply here, so AA to DD give way to the
  // counts of pages 4 to 7.
  EXPECT_EQ(hex(personality::img_pack(img).substr(0x600, 8)), "03 04 05 00 00 00 10 10");
}

// This image was never read from a file, so there are no bytes to keep: all four sums are computed
// and the last four bytes are zero. For example 16 + 16 is 20h and 7 + 9 is 10h.
TEST(ImageFile, ThirtyTwoChannelsSumsPerPageCounts) {
  PersonalityImage img;
  img.radio_flags = personality::RADIO_32_CHANNELS;
  img.channel_counts = {3, 5, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(hex(personality::img_pack(img).substr(0x600, 8)), "08 00 00 00 00 00 00 00");
  img.channel_counts = {16, 16, 1, 0, 0, 2, 7, 9};
  EXPECT_EQ(hex(personality::img_pack(img).substr(0x600, 8)), "20 01 02 10 00 00 00 00");
}

// The result is the highest used page counted from 1, not the number of used pages: channels on
// pages 0 and 5 give 6, not 2. zero_first matters only when all counts are zero.
TEST(NumberModes, IsTheHighestPageWithChannels) {
  struct Case {
    std::array<std::uint8_t, 8> counts;
    std::uint8_t before;
    bool zero_first;
    std::uint8_t after;
  };
  const Case cases[] = {
      {{5, 0, 0, 0, 0, 2, 0, 0}, 0x00, false, 6},  // pages 0 and 5
      {{0, 1, 0, 0, 0, 0, 3, 0}, 0x09, false, 7},  // pages 1 and 6
      {{0, 0, 0, 0, 0, 0, 0, 16}, 0x00, true, 8},
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0x33, false, 0x33},  // none: unchanged
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0x33, true, 0},      // none: edit990-vestasx
      {{4, 0, 0, 0, 0, 0, 0, 0}, 0x33, true, 1},
  };
  for (const Case& c : cases) {
    PersonalityImage img;
    img.channel_counts = c.counts;
    img.number_modes = c.before;
    personality::number_modes_recount(img, c.zero_first);
    EXPECT_EQ(img.number_modes, c.after) << "before " << int(c.before);
  }
}

TEST(NewPersonality, DefaultsAndPatternOnEveryPage) {
  PersonalityImage img;
  const personality::ChannelRecord pattern{0, 0xF, 0xF, 0xF, 0xF, 0xB, 0, 0,
                                           0, 8,   0xF, 0xF, 0xF, 0xB, 0, 0};
  std::vector<int> pages;
  // The callback must run once for each page, in rising order.
  personality::defaults_new_personality(img, pattern, [&](int page) {
    pages.push_back(page);
    return page;
  });
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  std::string f = personality::img_pack(img);
  std::string block;
  // Both pages of a pair hold the same pattern, so each nibble appears twice in its byte: F
  // becomes FF and 8 becomes 88. 64 records of 16 bytes fill the 1024 channel bytes.
  for (int i = 0; i < 64; ++i) block += bytes("00 FF FF FF FF BB 00 00 00 88 FF FF FF BB 00 00");
  EXPECT_EQ(f.substr(0, 1024), block);
  std::string expected(1024, '\0');
  // Offsets here count from 400h, where the second half of the file starts: 208h is scan_selection
  // at 608h, 220h is radio_flags at 620h and 238h is mode_control2 at 638h. The rest, channel
  // counts included, stays zero.
  expected.replace(0x208, 8, std::string(8, '\x08'));
  expected.replace(0x220, 10, bytes("1E 00 8A 01 0C 00 00 00 00 02"));
  expected.replace(0x238, 8, std::string(8, '\x02'));
  EXPECT_EQ(hex(f.substr(1024)), hex(expected));
}

// The defaults are merged into these registers bit by bit. E1 keeps its top three bits, gains 1E
// and loses bit 0, giving FE. In mode_control1 only bit 7 survives; in mode_control2 bit 1 is set,
// bit 0 cleared and the rest kept, so FD becomes FE.
TEST(NewPersonality, KeepsRadioFlagBits5To7AndClears32Channels) {
  PersonalityImage img;
  img.radio_flags = 0xE1;
  img.mode_control1 = {0xFF, 0x7F, 0x80, 0, 0, 0, 0, 0};
  img.mode_control2 = {0xFD, 0x01, 0, 0, 0, 0, 0, 0};
  personality::defaults_new_personality(img, {}, [](int page) { return page; });
  EXPECT_EQ(img.radio_flags, 0xFE);
  EXPECT_EQ(img.mode_control1[0], 0x80);
  EXPECT_EQ(img.mode_control1[1], 0x00);
  EXPECT_EQ(img.mode_control1[2], 0x80);
  EXPECT_EQ(img.mode_control2[0], 0xFE);
  EXPECT_EQ(img.mode_control2[1], 0x02);
}

// A directory can be opened for reading but not read, so "." reaches the second message while the
// missing name stops at the first.
TEST_F(InTempDir, ReadFileThatCannotBeOpenedEndsWithStatus2) {
  PersonalityImage img;
  for (const char* path : {"missing.bin", "."}) {
    try {
      personality::img_read_file(img, path);
      // Reached only if nothing was thrown. ADD_FAILURE does not leave the loop, so the other path
      // is still tried.
      ADD_FAILURE() << path << " was read";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.status, platform::EXIT_ERROR) << path;
      EXPECT_EQ(e.message, std::string(path) == "."
                               ? ". could not be read: Is a directory"
                               : "missing.bin could not be opened: No such file or directory");
    }
  }
}

constexpr auto kWritten = personality::OutfileResult::Written;
constexpr auto kNotCreated = personality::OutfileResult::NotCreated;

TEST_F(InTempDir, OutfileReplacesTheTargetWhole) {
  ASSERT_EQ(personality::outfile_write("TEMP.PRG", "first"), kWritten);
  ASSERT_EQ(personality::outfile_write("TEMP.PRG", "second"), kWritten);
  EXPECT_EQ(slurp("TEMP.PRG"), "second");
  // Nothing but the target is left beside it.
  int entries = 0;
  // A leftover scratch file would be counted here as a second regular file.
  for (auto& e : std::filesystem::directory_iterator(".")) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
}

TEST_F(InTempDir, FailedWriteLeavesTheEarlierFile) {
  ASSERT_EQ(personality::outfile_write("TEMP.PRG", "earlier"), kWritten);
  // A directory in the target's place cannot be replaced by a file.
  std::filesystem::create_directory("HEX.PRG");
  // The directory HEX.PRG is not a regular file, so the count below stays at 1 unless a failed
  // write leaves its scratch file behind.
  EXPECT_EQ(personality::outfile_write("HEX.PRG", "data"), kNotCreated);
  EXPECT_EQ(personality::outfile_write("no/such/dir/TEMP.PRG", "data"), kNotCreated);
  EXPECT_EQ(slurp("TEMP.PRG"), "earlier");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(".")) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
}

TEST_F(InTempDir, LinkAtTheScratchNameIsNotWrittenThrough) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // A link planted where the scratch file would go is passed over: the
  // file is written under a fresh name, not through the link.
  std::filesystem::create_symlink("/dev/full", "TEMP.PRG.tmp" + std::to_string(getpid()));
  // Writes to /dev/full fail for lack of space, so Written together with the full 4096 bytes shows
  // that the data did not go through the link.
  EXPECT_EQ(personality::outfile_write("TEMP.PRG", std::string(4096, 'x')), kWritten);
  EXPECT_EQ(slurp("TEMP.PRG"), std::string(4096, 'x'));
}

}  // namespace
