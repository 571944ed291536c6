// Tone slots, the entry reader and its conversions, the DATA-ID message
// fields, and the Type 90/99 Tones and DATAID Signalling Codes screens.
#include <gtest/gtest.h>

#include "editor_multimode/dataid_fields.h"
#include "editor_multimode/tone_entry.h"
#include "editor_multimode/tone_screens.h"
#include "tests/editor_multimode/sig_fixture.h"

using namespace multimode;
using sigtest::kHighlight;
using sigtest::kPopup;
using sigtest::SigRun;

namespace {

// The empty braces set all 512 bytes to zero, which is the state the expected tone areas are built
// on.
std::array<std::uint8_t, 512> zero_tones() {
  return {};
}

}  // namespace

// --- tone slots -------------------------------------------------------------

TEST(ToneSlot, GroupsAndOffsetsInBothLayouts) {
  struct Case {
    bool ch32;
    int mode, channel, group, offset, tone1, tone2;
  };
  // The group is the mode times 2 (or 4 with 32 channels) plus (channel - 1) / 8, and the offset
  // is twice the channel's place among its eight. For mode 2, channel 11 with 32 channels: 2 x 4 +
  // 1 = 9 and 2 x 2 = 4, so tone 1 is at 0x494. Tone 2 is always 0x100 higher.
  const Case cases[] = {
      {false, 0, 1, 0, 0, 0x400, 0x500},    {false, 0, 8, 0, 14, 0x40E, 0x50E},
      {false, 0, 9, 1, 0, 0x410, 0x510},    {false, 3, 9, 7, 0, 0x470, 0x570},
      {false, 7, 16, 15, 14, 0x4FE, 0x5FE}, {true, 0, 17, 2, 0, 0x420, 0x520},
      {true, 1, 1, 4, 0, 0x440, 0x540},     {true, 3, 32, 15, 14, 0x4FE, 0x5FE},
      {true, 2, 11, 9, 4, 0x494, 0x594},
  };
  for (const Case& c : cases) {
    SigRun s(c.ch32, c.mode);
    ToneSlot slot = sig_tone_slot(*s.run, c.channel);
    SCOPED_TRACE(testing::Message()
                 << "32=" << c.ch32 << " mode " << c.mode << " ch " << c.channel);
    EXPECT_EQ(slot.group, c.group);
    EXPECT_EQ(slot.offset, c.offset);
    // The index counts from the start of the tone area, so 0x400 is added to compare it with the
    // addresses in the table.
    EXPECT_EQ(0x400 + sig_tone_index(*s.run, c.channel, 1), c.tone1);
    EXPECT_EQ(0x400 + sig_tone_index(*s.run, c.channel, 2), c.tone2);
  }
}

// --- the entry reader -------------------------------------------------------

TEST(EntryReader, StopsAtLengthEnterOrEscapeAndKeepsTheStopCharacter) {
  struct Case {
    const char* keys;
    int length;
    std::string text;
    // Counts the keys the reader must leave for its caller. Reading one key too many would swallow
    // the next command of the screen.
    std::size_t keys_left;
  };
  // The text includes the stop character, so the caller can tell Enter from Escape. An arrow key
  // counts as two characters: "1 Left 2 Enter" gives 1, 0, K, 2 and Enter. That string needs an
  // explicit length, since the 0 would otherwise end it.
  const Case cases[] = {
      {"12 Enter x", 5, "12\r", 1},
      {"12345 6", 5, "12345", 1},  // the length ends the entry without Enter
      {"Esc x", 5, "\x1b", 1},     // Escape is kept like Enter
      {"1 Esc 2", 7, "1\x1b", 1},
      {"BS 5 Enter", 5, "\b5\r", 0},                        // no line editing
      {"1 Left 2 Enter", 5, std::string("1\0K2\r", 5), 0},  // 0 then the scan code
      {"Enter", 1, "\r", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SigRun s;
    s.keys(c.keys);
    EXPECT_EQ(sig_read_entry(*s.run, 10, 45, c.length), c.text);
    EXPECT_EQ(s.pc.keys_left(), c.keys_left);
  }
}

TEST(EntryReader, BlanksItsLengthAndEchoesWithTheCellsAttributes) {
  SigRun s;
  // The row is filled with highlighted X beyond both ends of the field, so the test shows that
  // exactly columns 45 to 49 are blanked and that the colours stay.
  for (int col = 40; col < 55; ++col) s.pc.set_cell(10, col, platform::make_cell('X', kHighlight));
  s.keys("Enter");
  (void)sig_read_entry(*s.run, 10, 45, 5);
  EXPECT_EQ(s.pc.text_at(10, 40, 15), "XXXXX     XXXXX");
  // The second entry starts from a blank field even though the first was left blank by Enter; the
  // third then has to wipe the 42 before it echoes the 7.
  s.keys("4 2 Enter");
  (void)sig_read_entry(*s.run, 10, 45, 5);
  EXPECT_EQ(s.pc.text_at(10, 40, 15), "XXXXX42   XXXXX");
  s.keys("7 Esc");  // Escape echoes as a blank
  (void)sig_read_entry(*s.run, 10, 45, 5);
  EXPECT_EQ(s.pc.text_at(10, 40, 15), "XXXXX7    XXXXX");
  for (int col = 40; col < 55; ++col) EXPECT_EQ(s.pc.attr_at(10, col), kHighlight);
}

TEST(EntryReader, AScanCodeHalfBeyondTheLengthIsNotCarriedIntoTheNextEntry) {
  SigRun s;
  // Four digits and the 0 of Left fill the five places, which leaves the scan code K over. It has
  // to be dropped: if it stayed pending, the next entry would read "K7" and convert to 0.
  s.keys("1234 Left 7 Enter");
  EXPECT_EQ(sig_read_entry(*s.run, 10, 45, 5), std::string("1234\0", 5));
  EXPECT_EQ(sig_read_entry(*s.run, 10, 45, 5), "7\r");
  EXPECT_EQ(s.pc.keys_left(), 0u);
}

TEST(EntryConversion, IntegersAsTheDecimalConversionReadsThemWithNegativesAtZero) {
  // Conversion stops at the first character that cannot belong to the number, so the stop
  // character kept by the reader does no harm and an entry without digits gives 0. Negative
  // numbers also become 0, so a caller cannot tell "-50" from an empty entry.
  const std::pair<std::string, long> cases[] = {
      {"1000\r", 1000}, {"  42", 42},
      {"\t5", 5},       {"+7\r", 7},
      {"\r", 0},                                         // Enter at once
      {"\x1b", 0},                                       // Escape at once
      {"abc", 0},       {"99999", 99999},                // full width, not 16 bits
      {"1 2", 1},       {std::string("12\0K3", 5), 12},  // an extended key ends the conversion
      {"12\x1b", 12},   {"-50\r", 0},
      {"-", 0},         {"", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(sig_entry_integer(text), value) << text;
}

TEST(EntryConversion, TonesAsTheDecimalRealConversionReadsThem) {
  // The result is the stored code, not a frequency. 250, 1000 and 501 share the low byte 0xFA and
  // differ only in the bits above it, so both bytes matter. Entries outside the accepted ranges,
  // such as 200 or 4000, give code 0.
  const std::pair<std::string, unsigned> cases[] = {
      {"1000\r", 0x1FA},
      {"  +1000", 0x1FA},
      {"300", 0x0D0},
      {"250", 0x0FA},
      {"501\r", 0x3FA},
      {"1e3", 0x1FA},
      {"1E3\r", 0x1FA},
      {".5e3", 0x07D},
      {"2.5e+2", 0x0FA},
      {"10000e-1", 0x1FA},
      {"1000e", 0x1FA},  // no exponent digits: the e is not part of the number
      {"1000e+\r", 0x1FA},
      {"1000.\r", 0x1FA},
      {std::string("1000\0K", 6), 0x1FA},
      {"1000\x1b", 0x1FA},
      {"200", 0},
      {"4000", 0},
      {"976.5", 0},
      {"-1000", 0},
      {"1e39", 0},     // beyond a float
      {"1e99999", 0},  // beyond a double
      {"1e-99", 0},
      {"0x3E8", 0},  // no hex: reads 0
      {"inf", 0},
      {"nan", 0},
      {".", 0},
      {"\r", 0},
      {"", 0},
  };
  // Code 0 stands for text that is no number as well as for a tone that cannot be stored, so
  // callers get no separate error.
  for (const auto& [text, code] : cases) EXPECT_EQ(sig_entry_tone_code(text), code) << text;
}

// --- DATA-ID message fields ---------------------------------------------------

TEST(DataIdMessage, FieldsPackHighBitsFirst) {
  // The three bytes hold, from the top bit down, 11 bits of ID, 2 of Tag, 4 of Status, 4 of
  // Message and 3 spare bits. ID and Status each cross a byte boundary.
  std::uint8_t m[3] = {0, 0, 0};
  // 1234 is 10011010 010 in binary: the first eight bits give 0x9A and the last three start the
  // second byte. Tag 10 and the top of Status 1001 complete it as 010 10 100 = 0x54. The last
  // Status bit, Message 0101 and three zeros make 0xA8.
  dataid_write_field(m, DataIdField::Id, 1234);
  dataid_write_field(m, DataIdField::Tag, 2);
  dataid_write_field(m, DataIdField::Status, 9);
  dataid_write_field(m, DataIdField::Message, 5);
  EXPECT_EQ(m[0], 0x9A);
  EXPECT_EQ(m[1], 0x54);
  EXPECT_EQ(m[2], 0xA8);
  EXPECT_EQ(dataid_read_field(m, DataIdField::Id), 1234);
  EXPECT_EQ(dataid_read_field(m, DataIdField::Tag), 2);
  EXPECT_EQ(dataid_read_field(m, DataIdField::Status), 9);
  EXPECT_EQ(dataid_read_field(m, DataIdField::Message), 5);
}

TEST(DataIdMessage, WritingAFieldLeavesItsNeighboursAndTheMessageClearsTheSpareBits) {
  struct Case {
    DataIdField field;
    long value;
    // The start value fills all three bytes before the write: 0xFF shows which bits a field clears
    // and 0x00 which ones it sets.
    std::uint8_t start, b0, b1, b2;
  };
  const Case cases[] = {
      {DataIdField::Id, 0, 0xFF, 0x00, 0x1F, 0xFF},
      {DataIdField::Tag, 0, 0xFF, 0xFF, 0xE7, 0xFF},
      {DataIdField::Status, 0, 0xFF, 0xFF, 0xF8, 0x7F},
      {DataIdField::Message, 0, 0xFF, 0xFF, 0xFF, 0x80},
      {DataIdField::Id, 2047, 0x00, 0xFF, 0xE0, 0x00},
      {DataIdField::Tag, 3, 0x00, 0x00, 0x18, 0x00},
      {DataIdField::Status, 15, 0x00, 0x00, 0x07, 0x80},
      {DataIdField::Message, 15, 0x00, 0x00, 0x00, 0x78},
  };
  for (const Case& c : cases) {
    // With 0xFF everywhere, a Tag of 0 clears only bits 4 and 3 of the second byte, giving 0xE7.
    // Writing Message is the exception to the rule that other bits stay: it also zeroes the three
    // spare bits, so the last byte becomes 0x80 and not 0x87.
    std::uint8_t m[3] = {c.start, c.start, c.start};
    dataid_write_field(m, c.field, c.value);
    EXPECT_EQ(m[0], c.b0);
    EXPECT_EQ(m[1], c.b1);
    EXPECT_EQ(m[2], c.b2);
  }
}

// --- Type 90/99 Tones -------------------------------------------------------

TEST(Tone9099Screen, DrawsTheBoxWithChannelOneAndHighlightsToneOne) {
  SigRun s;
  s.img().tone_data[0x000] = 0xD0;  // channel 1 tone 1: 300 Hz
  // Tone 2 of a channel lies 0x100 above its tone 1, with the low byte first, so these two lines
  // store code 0x1FA.
  s.img().tone_data[0x100] = 0xFA;  // tone 2: 1000 Hz
  s.img().tone_data[0x101] = 0x01;
  int open = s.keys("");
  s.keys("Esc");
  sig_edit_tone9099(*s.run);
  const harness::Picture& v = s.seen(open);
  EXPECT_EQ(v.text(24, 0, 41), "  Use Cursor to Select to to edit        ");
  EXPECT_EQ(v.text(8, 34, 20), " Type 90 / 99 Tones ");
  EXPECT_EQ(v.text(10, 22, 47), "Channel  1  Tone 1  300.4 Hz  Tone 2 1000.0 Hz ");
  // Six cells are lit, the width of "1000.0", so the blank in front of 300.4 belongs to the
  // highlight too.
  for (int col = 41; col < 47; ++col) EXPECT_EQ(v.attr(10, col), kHighlight);
  EXPECT_EQ(v.attr(10, 47), kPopup);
  EXPECT_EQ(v.attr(10, 59), kPopup);
  EXPECT_EQ(s.pc.cursor_row(), 25);
  // Closing restores what was under the box and its shadow.
  EXPECT_EQ(s.pc.text_at(10, 22, 47), std::string(47, ' '));
  EXPECT_EQ(s.pc.attr_at(10, 41), 0x07);
}

TEST(Tone9099Screen, EntriesGoToTheChannelsSlotOfTheFieldsArea) {
  struct Case {
    bool ch32;
    int mode;
    const char* keys;
    std::vector<std::pair<int, int>> bytes;
  };
  // Up raises the channel, so eight presses lead from 1 to 9, the first channel of the mode's
  // second group. Down from channel 1 wraps to the last, which is the short way to channel 32. Tab
  // and Right both move from tone 1 to tone 2.
  const Case cases[] = {
      // channel 9 of mode 0, tone 1
      {false, 0, "Up Up Up Up Up Up Up Up Enter 1000 Enter", {{0x410, 0xFA}, {0x411, 0x01}}},
      // channel 1, tone 2
      {false, 0, "Tab Enter 1000 Enter", {{0x500, 0xFA}, {0x501, 0x01}}},
      {false, 3, "Up Up Up Up Up Up Up Up Enter 300 Enter", {{0x470, 0xD0}}},
      // channel 32 of mode 3 in the 32-channel layout, both tones
      {true,
       3,
       "Down Enter 1000 Enter Right Enter 501 Enter",
       {{0x4FE, 0xFA}, {0x4FF, 0x01}, {0x5FE, 0xFA}, {0x5FF, 0x03}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SigRun s(c.ch32, c.mode);
    s.keys(c.keys);
    s.keys("Esc");
    sig_edit_tone9099(*s.run);
    // The expected area is zero apart from the listed addresses. For 300 only one byte is listed,
    // because the high byte of code 0x0D0 is zero.
    EXPECT_EQ(s.img().tone_data, sigtest::tones_with(zero_tones(), c.bytes));
  }
}

TEST(Tone9099Screen, AnEntryShowsTheStoredToneInTheHighlightedField) {
  SigRun s;
  s.img().tone_data[0x000] = 0xFA;
  s.img().tone_data[0x001] = 0x01;
  // The field starts with code 0x1FA, so storing 0x0D0 must also clear the old high byte. The
  // later steps then work on what this one left behind.
  int after_300 = s.keys("Enter 300 Enter");
  // The screen shows the tone that the stored code stands for, not the text typed: 978.5 is stored
  // as 0x1FF and appears as 980.0.
  int after_978 = s.keys("Tab Enter 978.5 Enter");
  // Left returns to tone 1, where an entry that cannot be stored replaces the 300 Hz tone with
  // code 0. A rejected entry thus erases the old tone, and the final area holds tone 2 alone.
  int after_1e39 = s.keys("Left Enter 1e39 Enter");
  s.keys("Esc");
  sig_edit_tone9099(*s.run);
  EXPECT_EQ(s.seen(after_300).text(10, 41, 7), " 300.4 ");
  for (int col = 41; col < 47; ++col) EXPECT_EQ(s.seen(after_300).attr(10, col), kHighlight);
  EXPECT_EQ(s.seen(after_978).text(10, 59, 6), " 980.0");
  EXPECT_EQ(s.seen(after_978).attr(10, 59), kHighlight);
  EXPECT_EQ(s.seen(after_978).attr(10, 41), kPopup);
  EXPECT_EQ(s.seen(after_1e39).text(10, 41, 6), "   0.0");
  EXPECT_EQ(s.img().tone_data, sigtest::tones_with(zero_tones(), {{0x500, 0xFF}, {0x501, 0x01}}));
}

TEST(Tone9099Screen, ChannelsWrapAtTheLayoutsLastChannel) {
  struct Case {
    bool ch32;
    const char* keys;
    const char* shown;
  };
  // Up and Page Up raise the channel, Down and Page Down lower it. Sixteen presses of Up come back
  // to channel 1 with 16 channels but reach 17 with 32, which shows that the wrap depends on the
  // layout.
  const Case cases[] = {
      {false, "Down", "16"},
      {false, "PgDn", "16"},
      {false, "Up", " 2"},
      {false, "PgUp", " 2"},
      {false, "P", "16"},
      {false, "I", " 2"},  // the letters share the codes
      {false, "Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up", " 1"},
      {true, "Down", "32"},
      {true, "Down Up", " 1"},
      {true, "Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up", "17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SigRun s(c.ch32, 0);
    int seen = s.keys(c.keys);
    s.keys("Esc");
    sig_edit_tone9099(*s.run);
    EXPECT_EQ(s.seen(seen).text(10, 30, 2), c.shown);
  }
}

TEST(Tone9099Screen, ChangingChannelShowsItsTonesAndKeepsTheField) {
  SigRun s(true, 1);
  // mode 1, 32-channel layout: channel 32 is group 7, offset 14
  s.img().tone_data[0x07E] = 0x7D;
  // Code 0x380 is shown as 976.5, yet the conversion test above expects a typed 976.5 to give code
  // 0. A displayed tone can therefore not always be typed back in.
  s.img().tone_data[0x17E] = 0x80;
  s.img().tone_data[0x17F] = 0x03;
  // Tab comes first so that the channel changes while tone 2 is lit; the highlight must stay there
  // and not jump back to tone 1.
  int seen = s.keys("Tab Down");
  s.keys("Esc");
  sig_edit_tone9099(*s.run);
  EXPECT_EQ(s.seen(seen).text(10, 22, 47), "Channel 32  Tone 1  500.0 Hz  Tone 2  976.5 Hz ");
  EXPECT_EQ(s.seen(seen).attr(10, 59), kHighlight);
  EXPECT_EQ(s.seen(seen).attr(10, 41), kPopup);
}

TEST(Tone9099Screen, KeysWithoutAMeaningChangeNothing) {
  SigRun s;
  s.img().tone_data[0x000] = 0xD0;
  int open = s.keys("");
  // The digit counts as a key without meaning because an entry begins only with Enter. Text typed
  // straight onto a field is dropped.
  int after = s.keys("x Space Home End F1 BS 5 Ins");
  s.keys("Esc");
  sig_edit_tone9099(*s.run);
  EXPECT_EQ(s.seen(after).cells, s.seen(open).cells);
  EXPECT_EQ(s.img().tone_data, sigtest::tones_with(zero_tones(), {{0x400, 0xD0}}));
}

// --- DATAID Signalling Codes --------------------------------------------------

namespace {

// Rows 10-20 of the box, columns 17-55, with every field of an all-zero block.
const std::vector<std::pair<int, std::string>> kZeroDataIdScreen = {
    {10, "      Emergency Message Parameters     "},
    {12, " ID    0  Tag 0  Status  0  Message  0 "},
    {14, " Repeat   0 Times Interval   0 seconds "},
    {16, "       P.T.T. Message Parameters       "},
    {18, " ID    0  Tag 0  Status  0  Message  0 "},
    {20, "      Channel  1      Enabled  No      "},
};

// Copies one group out of the tone area. The DATAID screen uses the first group of a mode, so
// callers pass mode x 2, or mode x 4 in the 32-channel layout.
std::array<std::uint8_t, 16> block_of(const SigRun& s, int group) {
  std::array<std::uint8_t, 16> b{};
  for (int i = 0; i < 16; ++i) b[i] = s.run->img.tone_data[16 * group + i];
  return b;
}

std::string repeat(const std::string& key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key + " ";
  return out;
}

// The highlight starts on field 1, so n moves lead to field n + 1. Fields 1 to 4 are the emergency
// message, 5 and 6 repeat and interval, 7 to 10 the P.T.T. message and 11 the Enabled cell.
std::string moves(int n) {
  return repeat("Right", n);
}

}  // namespace

TEST(DataIdScreen, DrawsEveryFieldOfTheBlockAndHighlightsTheEmergencyId) {
  SigRun s;
  int open = s.keys("");
  s.keys("Esc");
  sig_edit_dataid(*s.run);
  const harness::Picture& v = s.seen(open);
  EXPECT_EQ(v.text(8, 25, 25), " DATAID Signalling Codes ");
  for (const auto& [row, text] : kZeroDataIdScreen) EXPECT_EQ(v.text(row, 17, 39), text) << row;
  // The ID field is four cells wide, enough for its largest value, 2047.
  for (int col = 21; col < 25; ++col) EXPECT_EQ(v.attr(12, col), kHighlight);
  EXPECT_EQ(v.attr(12, 25), kPopup);
  EXPECT_EQ(s.pc.text_at(12, 17, 39), std::string(39, ' '));  // closed
}

TEST(DataIdScreen, ShowsTheBlockOfTheCurrentMode) {
  SigRun s(true, 3);  // group 12
  // The P.T.T. message is stored first, in bytes 0 to 2, but drawn below the emergency message of
  // bytes 3 to 5. In 0x2F the bits 001 01 111 are the end of ID 1, Tag 1 and the top of Status 15;
  // 0xF8 holds the rest of Status and Message 15.
  const std::uint8_t block[12] = {0x9A, 0x54, 0xA8, 0x00, 0x2F, 0xF8,
                                  0x00, 0x00, 0x00, 0x00, 7,    200};
  for (int i = 0; i < 12; ++i) s.img().tone_data[0xC0 + i] = block[i];
  int open = s.keys("");
  s.keys("Esc");
  sig_edit_dataid(*s.run);
  const harness::Picture& v = s.seen(open);
  // emergency: ID 1, Tag 1, Status 15, Message 15; PTT: 1234, 2, 9, 5
  EXPECT_EQ(v.text(12, 17, 39), " ID    1  Tag 1  Status 15  Message 15 ");
  EXPECT_EQ(v.text(14, 17, 39), " Repeat   7 Times Interval 200 seconds ");
  EXPECT_EQ(v.text(18, 17, 39), " ID 1234  Tag 2  Status  9  Message  5 ");
}

TEST(DataIdScreen, EachFieldWritesItsBitsAndLeavesTheRestOfTheBlock) {
  struct Case {
    int field;  // 1-10
    const char* entry;
    std::vector<std::pair<int, int>> changed;  // block offset, value
    int row, col;
    const char* shown;
  };
  // From a block of FFH bytes: entries of 0 clear only the field's bits.
  const Case clears[] = {
      {1, "0 Enter", {{3, 0x00}, {4, 0x1F}}, 12, 21, "   0 "},
      {2, "0 Enter", {{4, 0xE7}}, 12, 31, "0 "},
      {3, "0 Enter", {{4, 0xF8}, {5, 0x7F}}, 12, 41, " 0 "},
      {4, "0 Enter", {{5, 0x80}}, 12, 53, " 0 "},
      {5, "0 Enter", {{10, 0x00}}, 14, 25, "  0 "},
      {6, "0 Enter", {{11, 0x00}}, 14, 44, "  0 "},
      {7, "0 Enter", {{0, 0x00}, {1, 0x1F}}, 18, 21, "   0 "},
      {8, "0 Enter", {{1, 0xE7}}, 18, 31, "0 "},
      {9, "0 Enter", {{1, 0xF8}, {2, 0x7F}}, 18, 41, " 0 "},
      {10, "0 Enter", {{2, 0x80}}, 18, 53, " 0 "},
  };
  for (const Case& c : clears) {
    SCOPED_TRACE(c.field);
    SigRun s(false, 2);  // group 4
    // Only the mode's own group is filled, so the loop at the end can demand zeros everywhere
    // else.
    for (int i = 0x40; i < 0x50; ++i) s.img().tone_data[i] = 0xFF;
    s.keys(moves(c.field - 1));
    int shown = s.keys(std::string("Enter ") + c.entry);
    s.keys("Esc");
    sig_edit_dataid(*s.run);
    std::array<std::uint8_t, 16> expected;
    expected.fill(0xFF);
    for (auto [offset, value] : c.changed) expected[offset] = static_cast<std::uint8_t>(value);
    EXPECT_EQ(block_of(s, 4), expected);
    EXPECT_EQ(s.seen(shown).text(c.row, c.col, static_cast<int>(std::string(c.shown).size())),
              c.shown);
    EXPECT_EQ(s.seen(shown).attr(c.row, c.col), kHighlight);
    for (int i = 0; i < 512; ++i) {
      // No entry may reach outside the 16 bytes of the block, not even into the mode's second
      // group at 0x50.
      if (i < 0x40 || i >= 0x50) {
        ASSERT_EQ(s.img().tone_data[i], 0) << i;
      }
    }
  }
}

TEST(DataIdScreen, EntriesAboveALimitStoreTheLimit) {
  struct Case {
    int field;
    const char* entry;
    std::vector<std::pair<int, int>> block;
    const char* shown;
  };
  // The limits are those of the bits behind each field: 2047, 3, 15 and 255. Capping differs from
  // simply cutting off the high bits, which would turn an ID of 2048 into 0 and a repeat count of
  // 300 into 44. Negative entries and text without digits store 0.
  const Case cases[] = {
      {1, "2048 Enter", {{3, 0xFF}, {4, 0xE0}}, "2047 "},
      {1, "5000 Enter", {{3, 0xFF}, {4, 0xE0}}, "2047 "},
      {1, "99999", {{3, 0xFF}, {4, 0xE0}}, "2047 "},  // five digits end the entry
      {1, "2047 Enter", {{3, 0xFF}, {4, 0xE0}}, "2047 "},
      {2, "7 Enter", {{4, 0x18}}, "3 "},
      {3, "20 Enter", {{4, 0x07}, {5, 0x80}}, "15 "},
      {4, "20 Enter", {{5, 0x78}}, "15 "},
      {5, "300 Enter", {{10, 0xFF}}, "255 "},
      {6, "999 Enter", {{11, 0xFF}}, "255 "},
      {7, "1234 Enter", {{0, 0x9A}, {1, 0x40}}, "1234 "},
      {9, "9 Enter", {{1, 0x04}, {2, 0x80}}, " 9 "},
      {10, "-5 Enter", {}, " 0 "},  // a negative entry is taken as 0
      {1, "-1 Enter", {}, "   0 "},
      {5, "-1 Enter", {}, "  0 "},
      {2, "x Enter", {}, "0 "},
  };
  // Position of each value by field - 1. The two message groups share their columns and differ
  // only in the row, 12 or 18.
  const int rows[] = {12, 12, 12, 12, 14, 14, 18, 18, 18, 18};
  const int cols[] = {21, 31, 41, 53, 25, 44, 21, 31, 41, 53};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.entry);
    SigRun s;
    s.keys(moves(c.field - 1));
    int shown = s.keys(std::string("Enter ") + c.entry);
    s.keys("Esc");
    sig_edit_dataid(*s.run);
    std::array<std::uint8_t, 16> expected{};
    // The block starts as zeros, so any byte not listed must still be zero after the entry.
    for (auto [offset, value] : c.block) expected[offset] = static_cast<std::uint8_t>(value);
    EXPECT_EQ(block_of(s, 0), expected);
    std::string text = c.shown;
    EXPECT_EQ(
        s.seen(shown).text(rows[c.field - 1], cols[c.field - 1], static_cast<int>(text.size())),
        text);
  }
}

TEST(DataIdScreen, TheEmergencyExampleAndFieldsLeftAsTheyWere) {
  SigRun s;
  s.keys("Enter 1234 Enter Right Enter 2 Enter Right Enter 9 Enter Right Enter 5 Enter");
  // A new ID keeps Tag and Status; a new Status keeps ID and Tag.
  s.keys("Left Left Left Enter 77 Enter Right Right Enter 4 Enter");
  int seen = s.keys("Esc");
  (void)seen;
  sig_edit_dataid(*s.run);
  std::array<std::uint8_t, 16> expected{};
  // ID 77 (0x04D): b0 09H, b1 101 10 010; Status 4: b1 low 010, b2 bit 7 0; Message 5
  expected[3] = 0x09;
  expected[4] = 0xB2;
  expected[5] = 0x28;
  EXPECT_EQ(block_of(s, 0), expected);
}

TEST(DataIdScreen, FieldStopsWrapAndNeverChangeTheChannel) {
  SigRun s;
  // Ten moves reach stop 11, the Enabled cell, and the next Right wraps to stop 1. Down and Up
  // walk the same ring as Right and Left here, unlike the tones screen, where they change the
  // channel.
  int at11 = s.keys(moves(10));
  int at1 = s.keys("Right");
  int back11 = s.keys("Left");
  int down1 = s.keys("Down");
  int up11 = s.keys("Up");
  int at10 = s.keys("Up");
  s.keys("Esc");
  sig_edit_dataid(*s.run);
  // The cell just after the field must have the popup colour, so a highlight that is too wide
  // fails as well as one that is too narrow.
  auto highlighted = [&](int snap, int row, int col, int width) {
    for (int c = col; c < col + width; ++c) EXPECT_EQ(s.seen(snap).attr(row, c), kHighlight) << c;
    EXPECT_EQ(s.seen(snap).attr(row, col + width), kPopup);
  };
  highlighted(at11, 20, 47, 3);
  EXPECT_EQ(s.seen(at11).attr(18, 53), kPopup);
  highlighted(at1, 12, 21, 4);
  EXPECT_EQ(s.seen(at1).attr(20, 47), kPopup);
  highlighted(back11, 20, 47, 3);
  highlighted(down1, 12, 21, 4);
  highlighted(up11, 20, 47, 3);
  highlighted(at10, 18, 53, 2);
  for (int snap : {at11, at1, back11, down1, up11, at10})
    EXPECT_EQ(s.seen(snap).text(20, 31, 2), " 1");
}

TEST(DataIdScreen, KeysWithoutAMeaningChangeNothing) {
  SigRun s;
  // Channel 1 starts enabled, so an ignored key that flipped the channel bit or cleared the block
  // would show in both comparisons.
  s.img().tone_data[6] = 0x01;
  int open = s.keys("");
  int after = s.keys("x Space Home End F1 BS 5 Ins");
  s.keys("Esc");
  sig_edit_dataid(*s.run);
  EXPECT_EQ(s.seen(after).cells, s.seen(open).cells);
  std::array<std::uint8_t, 16> expected{};
  expected[6] = 0x01;
  EXPECT_EQ(block_of(s, 0), expected);
}

TEST(DataIdScreen, EnterOnTheEnabledCellChangesNothing) {
  SigRun s;
  // Left from the first field wraps to the Enabled cell. Enter opens no entry there, so the 5 and
  // the second Enter arrive as ordinary keys and are ignored; only Tab changes this cell.
  int seen = s.keys("Left Enter 5 Enter");
  s.keys("Esc");
  sig_edit_dataid(*s.run);
  EXPECT_EQ(block_of(s, 0), (std::array<std::uint8_t, 16>{}));
  EXPECT_EQ(s.seen(seen).text(20, 17, 39), "      Channel  1      Enabled  No      ");
}

TEST(DataIdScreen, TabFlipsTheChannelsBitOfTheMapInBitOrder) {
  struct Case {
    bool ch32;
    std::string keys;
    int map_byte;
    int bit;
  };
  // The map starts at byte 6 of the block and counts from the lowest bit: channel c is bit (c - 1)
  // % 8 of byte 6 + (c - 1) / 8. Channel 17 gives 16 / 8 = 2 and remainder 0, so byte 8, bit 0.
  const Case cases[] = {
      {false, "Tab", 6, 0},                      // channel 1
      {false, "PgDn Tab", 7, 7},                 // channel 16
      {false, "PgUp PgUp Tab", 6, 2},            // channel 3
      {true, "PgDn Tab", 9, 7},                  // channel 32
      {true, repeat("PgUp", 16) + "Tab", 8, 0},  // channel 17
      {true, repeat("PgUp", 15) + "Tab", 7, 7},  // channel 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SigRun s(c.ch32, 1);
    const int group = c.ch32 ? 4 : 2;
    s.img().tone_data[16 * group + 12] = 0x5A;  // unused bytes stay
    int flipped = s.keys(c.keys);
    // Tab flips the bit rather than setting it, so this second press must restore the block, with
    // the marker in byte 12 still in place.
    int back = s.keys("Tab");
    s.keys("Esc");
    sig_edit_dataid(*s.run);
    EXPECT_EQ(s.seen(flipped).text(20, 47, 3), "Yes");
    EXPECT_EQ(s.seen(back).text(20, 47, 3), " No");
    std::array<std::uint8_t, 16> expected{};
    expected[12] = 0x5A;
    EXPECT_EQ(block_of(s, group), expected);  // the second Tab flipped it back
    // Run again without the second Tab to see the single bit.
    SigRun t(c.ch32, 1);
    t.keys(c.keys);
    t.keys("Esc");
    sig_edit_dataid(*t.run);
    std::array<std::uint8_t, 16> one{};
    one[c.map_byte] = static_cast<std::uint8_t>(1 << c.bit);
    EXPECT_EQ(block_of(t, group), one);
  }
}

TEST(DataIdScreen, EveryChannelShowsItsBitOfTheMap) {
  SigRun s(true, 0);
  // The set bits sit at byte edges: channels 16 and 17 are neighbours but lie in bit 7 of byte 7
  // and bit 0 of byte 8. An error in bit order or byte step would light other channels.
  s.img().tone_data[6] = 0x01;
  s.img().tone_data[7] = 0x80;
  s.img().tone_data[8] = 0x01;
  s.img().tone_data[9] = 0x80;
  std::vector<int> seen;
  seen.push_back(s.keys(""));
  // Thirty-two presses after the opening picture give 33 pictures, the last of them back on
  // channel 1.
  for (int i = 0; i < 32; ++i) seen.push_back(s.keys("PgUp"));
  s.keys("Esc");
  sig_edit_dataid(*s.run);
  for (int i = 0; i <= 32; ++i) {
    // Index 31 is channel 32 and index 32 wraps to channel 1, following the screen's own wrap.
    int channel = i % 32 + 1;
    bool yes = channel == 1 || channel == 16 || channel == 17 || channel == 32;
    std::string number = (channel < 10 ? " " : "") + std::to_string(channel);
    EXPECT_EQ(s.seen(seen[i]).text(20, 31, 19), number + "      Enabled " + (yes ? "Yes" : " No"))
        << channel;
  }
}
