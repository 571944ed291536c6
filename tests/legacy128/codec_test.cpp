// The commit and the channel codec: typed rows to records, TEMP.PRG and
// back to the grid per band and step, at the band edges, the bit-15
// boundaries and with receive-only channels; what the decoder makes of
// records no commit writes; every validation message; the report.
#include "legacy128/codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/scripted.h"
#include "screen/screen.h"
#include "tests/harness/band_edges.h"
#include "tests/harness/legacy.h"
#include "tests/harness/picture.h"
#include "tests/harness/records.h"
#include "tests/harness/run.h"

namespace {

using harness::legacy_body;
using harness::operator+;
using harness::Picture;
using harness::PictureRun;
using harness::RunOptions;

constexpr const char* kEmpty = harness::kLegacyEmptyRecord;

std::string empty_image() {
  return harness::legacy_empty_image();
}
RunOptions with_file(const std::string& data) {
  return harness::with_personality(data);
}

PictureRun pictures(const std::vector<std::string>& args, const std::vector<unsigned>& keys,
                    const RunOptions& o = {}) {
  return harness::legacy_pictures(args, keys, o);
}

// Up from mode 1 to mode m.
std::vector<unsigned> to_mode(int m) {
  std::string keys;
  for (int i = 1; i < m; ++i) keys += "U ";
  return platform::keys(keys);
}

// Character k of record r (channel r, channel 16 in record 0) of mode m.
int record_at(int mode, int channel) {
  // The offset of the record's first character, at 256 characters a mode and 16 a record. The
  // remainder sends channel 16 to record 0: in mode 2 channel 1 starts at 256 + 16 = 272 and
  // channel 16 at 256.
  return 256 * (mode - 1) + 16 * (channel % 16);
}

// --- round trips -----------------------------------------------------------

// One grid row: what is typed into its fields (blanks leave a field empty),
// the record it gives, and the tones the grid shows when the file is
// opened again.
struct Row {
  const char* tx;  // "150.0000" or ""
  const char* rx;
  const char* tx_tone;  // typed, four cells: "0670", or ""
  const char* rx_tone;
  char cct, ste;
  // Sixteen hexadecimal digits, nibble 0 first: nibble 1 is the step code, 2 to 5 the receive
  // number, 6 and 7 the receive tone position, 9 the flags, 10 to 13 the transmit number, 14 and
  // 15 the transmit tone position. A tone position stands low digit first, with STE as the 8 bit
  // of its second digit: 91.5 with STE is "98", position 9.
  const char* record;
  const char* tx_tone_shown;  // five cells
  const char* rx_tone_shown;
};

struct RoundTrip {
  const char* what;
  int mode;
  std::vector<Row> rows;  // channels 1, 2, ...
};

// Drops the decimal point, which is not typed, and pads with blanks to the field's width:
// "150.0000" becomes the seven cells "1500000", and "" becomes all blanks. Longer text would be
// cut off by the resize.
std::string field(const char* typed, std::size_t width) {
  std::string s;
  for (const char* p = typed; *p; ++p)
    if (*p != '.') s += *p;
  s.resize(width, ' ');
  return s;
}

std::string typed_row(const Row& r) {
  // The widths must add up to 24 cells (7 + 7 + 4 + 4 + 1 + 1). Rows are joined with nothing
  // between them, so one cell too few would shift every field typed after it.
  return field(r.tx, 7) + field(r.rx, 7) + field(r.tx_tone, 4) + field(r.rx_tone, 4) + r.cct +
         r.ste;
}

std::string shown_freq(const char* f) {
  return *f ? f : "   .    ";
}

constexpr const char* kNoTone = "   . ";

// The boundary rows follow from number = frequency / step. At 5 kHz 163.8350 MHz is 32767 and
// 163.8400 is 32768, whose bit 15 moves to the 8 bit of nibble 9 and leaves nibbles 10 to 13 zero;
// at 12.5 kHz the same turn comes at 409.6 MHz. The receive number has 45 MHz added first, so at
// 6.25 kHz it reaches 32768 at 204.8 - 45 = 159.8 MHz, where the step code goes from 3 to B.
const RoundTrip kRoundTrips[] = {
    {"VHF at 5 kHz, with a transmit number of 32768 and more",
     1,
     {{"150.0000", "150.0000", "0670", "0670", 'N', 'N', "0A03891000AE0310", " 67.0", " 67.0"},
      {"170.0000", "160.0000", "0670", "1188", 'Y', 'Y', "0A0482090C900918", " 67.0", "118.8"}}},
    {"VHF band edges and the transmit bit-15 boundary",
     3,
     {{"136.0000", "136.0000", "", "", 'N', 'N', "0AA18A00004D0800", kNoTone, kNoTone},
      {"174.0000", "174.0000", "", "", 'N', 'N', "0A65810008F00B00", kNoTone, kNoTone},
      {"163.8350", "150.0000", "", "", 'N', 'N', "0A03890000FFFB00", kNoTone, kNoTone},
      {"163.8400", "150.0000", "", "", 'N', 'N', "0A03890008000000", kNoTone, kNoTone}}},
    {"VHF at 6.25 kHz below and from receive 159.8 MHz, beside 5 kHz",
     2,
     {{"150.0125", "150.0125", "", "", 'N', 'N', "033F2A0000BB2800", kNoTone, kNoTone},
      {"150.0125", "159.7875", "", "", 'N', 'N', "03FFEB0000BB2800", kNoTone, kNoTone},
      {"150.0125", "159.8000", "", "", 'N', 'N', "0B00000000BB2800", kNoTone, kNoTone},
      {"146.5200", "146.5200", "0915", "1188", 'N', 'Y', "0AB20209004E8B98", " 91.5", "118.8"}}},
    {"UHF band edges and the transmit bit-15 boundary",
     8,
     {{"450.0125", "455.0125", "", "", 'N', 'N', "0983180008911200", kNoTone, kNoTone},
      {"403.0250", "403.0250", "", "", 'N', 'N', "0981200000BF2B00", kNoTone, kNoTone},
      {"512.0000", "512.0000", "", "", 'N', 'N', "09C5010008040000", kNoTone, kNoTone},
      {"409.5875", "450.0000", "", "", 'N', 'N', "0953030000FFFB00", kNoTone, kNoTone},
      {"409.6000", "450.0000", "", "", 'N', 'N', "0953030008000000", kNoTone, kNoTone}}},
    {"VHF receive-only channel and an empty channel between",
     5,
     {{"150.0000", "150.0000", "0670", "0670", 'N', 'N', "0A03891000AE0310", " 67.0", " 67.0"},
      {"", "151.0000", "", "1000", 'N', 'Y', "0A2302B800000F08", kNoTone, "100.0"},
      {"", "", "", "", ' ', ' ', kEmpty, kNoTone, kNoTone},
      {"151.0000", "151.0000", "1148", "", 'N', 'N', "0A23020000BE8BF0", "114.8", kNoTone}}},
    {"UHF receive-only channel with CCT",
     7,
     {{"450.0000", "450.0000", "", "", 'N', 'N', "0953030008910200", kNoTone, kNoTone},
      {"", "460.0000", "", "", 'Y', 'N', "09B3090004000F00", kNoTone, kNoTone}}},
    {"the last tones of the list, CCT on",
     4,
     {{"174.0000", "174.0000", "2107", "0974", 'Y', 'N', "0A6581120CF00B02", "210.7", " 97.4"}}},
};

TEST(LegacyRoundTrip, TypedRowToRecordToTempPrgAndBackToTheGrid) {
  for (const RoundTrip& t : kRoundTrips) {
    std::string row_text;
    for (const Row& r : t.rows) row_text += typed_row(r);
    // new.hex is not among the files of this run, so the grid starts empty. The first Escape
    // commits the mode, the second leaves the program with TEMP.PRG written.
    auto saved = harness::run(legacy_body(), {"new.hex", "2"},
                              to_mode(t.mode) + platform::keys("E") + harness::typed(row_text) +
                                  platform::keys("Esc Esc"));
    ASSERT_EQ(saved.status, 0) << t.what << ": " << saved.line(2);
    const std::string image = saved.file("TEMP.PRG");
    // 8 modes of 16 records of 16 characters. Asserted, since substr below throws when its offset
    // lies past the end of a short image.
    ASSERT_EQ(image.size(), 2048u) << t.what;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      const int channel = static_cast<int>(i) + 1;
      std::string rec = image.substr(record_at(t.mode, channel), 16);
      // Nibbles 0 and 8 of some records carry settings.
      if (t.mode == 1) rec[0] = rec[8] = '0';
      if (channel == 15) rec[8] = '0';
      EXPECT_EQ(rec, t.rows[i].record) << t.what << ", channel " << channel;
    }
    // The other channels of the mode are empty; the other modes untouched.
    for (int channel = static_cast<int>(t.rows.size()) + 1; channel <= 14; ++channel)
      EXPECT_EQ(image.substr(record_at(t.mode, channel), 16).substr(1, 7), "0000F00") << t.what;

    // The second half feeds the saved image to a fresh run, so the grid can only show what the
    // records themselves carry.
    auto p = pictures({"p.hex", "1"}, to_mode(t.mode) + platform::keys("Esc"), with_file(image));
    ASSERT_EQ(p.result.status, 0) << t.what;
    // A picture is taken at each key wait, so picture 0 precedes the first U and picture mode - 1
    // shows the screen after the last one, when the wanted mode is up.
    const Picture& grid = p.pictures[t.mode - 1];
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      const Row& r = t.rows[i];
      // Channel 1 stands on screen row 6 and channel 16 on row 21.
      const int row = 6 + static_cast<int>(i);
      const std::string what = std::string(t.what) + ", channel " + std::to_string(i + 1);
      if (std::string(r.record) == kEmpty) {
        // Row 21 belongs to channel 16, which no round trip here fills, so it serves as the
        // pattern of a blank row.
        EXPECT_EQ(grid.text(row, 8, 63), grid.text(21, 8, 63)) << what;  // left blank
        continue;
      }
      EXPECT_EQ(grid.text(row, 8, 8), shown_freq(r.tx)) << what;
      EXPECT_EQ(grid.text(row, 22, 8), shown_freq(r.rx)) << what;
      EXPECT_EQ(grid.text(row, 36, 5), r.tx_tone_shown) << what;
      EXPECT_EQ(grid.text(row, 49, 5), r.rx_tone_shown) << what;
      EXPECT_EQ(grid.chr(row, 62), r.cct) << what;
      EXPECT_EQ(grid.chr(row, 70), r.ste) << what;
    }
    // Saved again unchanged.
    EXPECT_EQ(p.result.file("TEMP.PRG"), image) << t.what;
  }
}

TEST(LegacyRoundTrip, ChannelSixteenIsRecordZeroAndTheLastChannelIsNoted) {
  // Fifteen empty rows, then 150 MHz on channel 16 of mode 2.
  const std::string rows = std::string(15 * 24, ' ') + "15000001500000        NN";
  // The blank rows carry the typing down to channel 16: 15 rows of 24 cells come before its first
  // digit.
  auto r = harness::run(
      legacy_body(), {"new.hex", "2"},
      to_mode(2) + platform::keys("E") + harness::typed(rows) + platform::keys("Esc Esc"));
  ASSERT_EQ(r.status, 0) << r.line(2);
  const std::string image = r.file("TEMP.PRG");
  // Mode 2 begins at 256, and its first record is that of channel 16. The last-channel digits
  // checked next lie elsewhere, inside record 8 of mode 1: mode 1's at 128 and mode 2's eight
  // characters on.
  EXPECT_EQ(image.substr(256, 16), "0A03890000AE0300");
  EXPECT_EQ(image[128 + 8], 'F');  // mode 2's last channel, 16 - 1
  EXPECT_EQ(image[128], '0');      // mode 1 has none: "0"
}

// --- decoding what no commit writes ----------------------------------------

TEST(LegacyDecode, RecordsNoCommitWritesStayInTheirFields) {
  struct Case {
    const char* what;
    const char* record;  // channel 1 of mode 1
    const char* tx;      // eight cells, as the grid then shows them
    const char* rx;
    const char* tx_tone;
    const char* rx_tone;
    char cct, ste;
  };
  // Some expected values are worked out from the digits. Receive digits 8302 at 6.25 kHz give 7200
  // steps, which is 45 MHz and so exactly the offset, leaving nothing to show; digits 0010 give
  // one step, far below it. In the old UHF record the extension bit adds 32768 steps of 12.5 kHz,
  // or 409.6 MHz, to 403.0250, hence 812.6250.
  const Case cases[] = {
      {"step code 0 reads as an empty record", "0003891000AE0310", "   .    ", "   .    ", kNoTone,
       kNoTone, ' ', ' '},
      {"step code 5 as well", "0503891000AE0310", "   .    ", "   .    ", kNoTone, kNoTone, ' ',
       ' '},
      {"step code F as well", "0F03891000AE0310", "   .    ", "   .    ", kNoTone, kNoTone, ' ',
       ' '},
      {"tone positions 34 and 7FH are no tone", "0A03892200AE03FF", "150.0000", "150.0000", kNoTone,
       kNoTone, 'N', 'Y'},
      {"a receive number below the IF offset leaves the field empty", "0300100000BB2800",
       "150.0125", "   .    ", kNoTone, kNoTone, 'N', 'N'},
      {"a receive frequency of exactly the offset, too", "0383020000BB2800", "150.0125", "   .    ",
       kNoTone, kNoTone, 'N', 'N'},
      {"an old UHF record below 409.6 MHz with the extension bit", "0981200008BF2B00", "812.6250",
       "403.0250", kNoTone, kNoTone, 'N', 'N'},
      {"flag bits 0 and 1 hide the transmit extension", "0A03891009000000", "   .    ", "150.0000",
       kNoTone, " 67.0", 'N', 'N'},
      {"the CCT bit alone", "0A03890004AE0300", "150.0000", "150.0000", kNoTone, kNoTone, 'Y', 'N'},
  };
  for (const Case& c : cases) {
    // Offset 16 is record 1 of mode 1, channel 1; the next record, at 32, is channel 2.
    std::string file = empty_image();
    file.replace(16, 16, c.record);
    // Channel 2 behind it is shown whatever channel 1 is.
    file.replace(32, 16, "0A23020000BE8B00");
    auto p = pictures({"p.hex", "1"}, platform::keys("Esc"), with_file(file));
    ASSERT_EQ(p.result.status, 0) << c.what;
    const Picture& g = p.pictures[0];
    EXPECT_EQ(g.text(6, 8, 8), c.tx) << c.what;
    EXPECT_EQ(g.text(6, 22, 8), c.rx) << c.what;
    EXPECT_EQ(g.text(6, 36, 5), c.tx_tone) << c.what;
    EXPECT_EQ(g.text(6, 49, 5), c.rx_tone) << c.what;
    // Read through text() and not chr(), because a cell holding character 0 then counts as the
    // blank that the empty records expect.
    EXPECT_EQ(g.text(6, 62, 1)[0], c.cct) << c.what;
    EXPECT_EQ(g.text(6, 70, 1)[0], c.ste) << c.what;
    EXPECT_EQ(g.text(7, 8, 8), "151.0000") << c.what;
    // Nothing is written past a field.
    EXPECT_EQ(g.text(6, 16, 6), g.text(21, 16, 6)) << c.what;
    // The gap between the receive field, columns 22 to 29, and the transmit tone at 36; the line
    // above does the same for the gap behind the transmit field.
    EXPECT_EQ(g.text(6, 30, 6), g.text(21, 30, 6)) << c.what;
  }
}

TEST(LegacyDecode, TheTransmitExtensionOfStepCodes10And9IsTheFlagNibbleWithoutItsCctBit) {
  struct Case {
    int flags;
    bool extended;
  };
  const Case cases[] = {{0x0, false}, {0x4, false}, {0x8, true},  {0xC, true},
                        {0x9, false}, {0xA, false}, {0xB, false}, {0xF, false}};
  // The codec is called directly here, with no program run around it. The screen is built on the
  // machine and the context on the screen, so the three must be declared in this order.
  platform::ScriptedMachine pc;
  screen::Screen scr(pc);
  personality::DataContext ctx(scr, legacy::kMessages128);
  for (const char* code : {"A", "9"}) {
    for (const Case& c : cases) {
      // The receive digits are filled so that the record does not count as empty, and the transmit
      // digits are zero, so a transmit frequency can come from the extension bit alone.
      std::string rec = std::string("0") + code + "03890000000000";
      rec[9] = "0123456789ABCDEF"[c.flags];
      personality::DecodedChannel ch;
      ASSERT_TRUE(
          personality::chan_decode_record(ctx, legacy::kCodec128, harness::record_of(rec), ch))
          << rec;
      // Frequencies count in units of 10 Hz, so 500 is 5 kHz and 1250 is 12.5 kHz. An extended
      // record with zero digits thus reads 32768 * 500 = 16384000, or 163.84 MHz, and 409.6 MHz
      // for step code 9.
      const personality::FreqValue step = *code == 'A' ? 500 : 1250;
      EXPECT_EQ(ch.tx, c.extended ? 0x8000 * step : 0) << rec;
      // CCT is the 4 bit whatever the other flags say: nibble F hides the extension but still
      // gives Y.
      EXPECT_EQ(ch.cct_letter, (c.flags & 4) ? 'Y' : 'N') << rec;
    }
  }
}

// --- validation messages ---------------------------------------------------

struct MessageCase {
  const char* what;
  int mode;
  std::vector<std::string> rows;  // typed from channel 1 on, 24 cells each
  const char* text;               // row 2 from column 2, 72 characters
  // The row is the refused channel plus 5; the column names the field at fault: 8 transmit, 22
  // receive, 36 transmit tone, 49 receive tone.
  int row, col;                   // the grid cursor when editing resumes
  bool list;                      // the valid-tone list comes first
};

// One typed row of 24 cells. The tones are given as one string, transmit in the first four cells
// and receive in the last four, so "    2110" sets the receive tone only. Flags default to NN even
// on a row without frequencies, which alone does not get a row refused: the first case passes such
// a row on its way to channel 3.
std::string r24(const std::string& tx, const std::string& rx, const std::string& tones = "",
                const std::string& flags = "NN") {
  std::string s = field(tx.c_str(), 7) + field(rx.c_str(), 7);
  std::string t = tones;
  t.resize(8, ' ');
  return s + t + flags;
}

// The step cases turn on divisibility. 150.0125 fits 6.25 kHz but not 5 kHz, and 150.0050 fits 5
// kHz but not 6.25 kHz, so each is valid alone while the pair has no common step. 450.0050 would
// fit 5 kHz, yet a UHF channel must fall on 12.5 kHz. The texts are padded to 72 characters, so
// leftovers of a longer text on the row would show up as a difference.
const MessageCase kMessageCases[] = {
    {"a transmit frequency that fits no step",
     1,
     {r24("150.0000", "150.0000"), r24("", ""), r24("150.0010", "150.0000")},
     "  Channel 3 is Invalid - Press F1 when corrected                        ",
     8,
     8,
     false},
    {"a receive frequency that fits no step",
     1,
     {r24("150.0000", "150.0010")},
     "  Channel 1 is Invalid - Press F1 when corrected                        ",
     6,
     22,
     false},
    {"a transmit frequency outside both bands",
     2,
     {r24("200.0000", "150.0000")},
     "  Channel 1 is Invalid - Press F1 when corrected                        ",
     6,
     8,
     false},
    {"a receive frequency outside both bands",
     2,
     {r24("150.0000", "300.0000")},
     "  Channel 1 is Invalid - Press F1 when corrected                        ",
     6,
     22,
     false},
    {"a transmit frequency in the other band",
     3,
     {r24("150.0000", "150.0000"), r24("450.0000", "450.0000")},
     "  Channel 2 is Out of Band - Press F1 when corrected                    ",
     7,
     8,
     false},
    {"a receive frequency in the other band",
     3,
     {r24("150.0000", "450.0000")},
     "  Channel 1 is Out of Band - Press F1 when corrected                    ",
     6,
     22,
     false},
    {"a receive frequency before any transmit one",
     4,
     {r24("", "150.0000")},
     "  Channel 1 is Out of Band - Press F1 when corrected                    ",
     6,
     22,
     false},
    {"no common step",
     4,
     {r24("150.0125", "150.0050")},
     "  Channel 1 is Invalid - Press F1 when corrected                        ",
     6,
     8,
     false},
    {"a UHF channel off 12.5 kHz",
     5,
     {r24("450.0050", "450.0050")},
     "  Channel 1 is Invalid - Press F1 when corrected                        ",
     6,
     8,
     false},
    {"a transmit frequency without a receive one",
     6,
     {r24("150.0000", "150.0000"), r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""),
      r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("151.0000", "")},
     "  Channel 12 is Invalid - Press F1 when corrected                       ",
     17,
     22,
     false},
    {"a tone off the list on a row without frequencies",
     7,
     {r24("", "", "1240")},
     "  CTCSS tone on 1 is Invalid - Press F1 when Corrected                  ",
     6,
     36,
     true},
    {"a receive tone off the list",
     8,
     {r24("150.0000", "150.0000"), r24("", ""), r24("", ""), r24("", ""),
      r24("150.0000", "150.0000", "0670105")},
     "  CTCSS tone on 5 is Invalid - Press F1 when Corrected                  ",
     10,
     49,
     true},
    {"a receive tone off the list on channel 16",
     8,
     {r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""),
      r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""), r24("", ""),
      r24("", ""), r24("", "", "    2110")},
     "  CTCSS tone on 16 is Invalid - Press F1 when Corrected                 ",
     21,
     49,
     true},
};

TEST(LegacyMessages, TextOnRow2AndTheCursorOnTheField) {
  for (const MessageCase& c : kMessageCases) {
    std::string typed;
    for (const std::string& row : c.rows) typed += row;
    // Escape commits and fails; a key closes the list; Q ends the run.
    const std::vector<unsigned> keys =
        to_mode(c.mode) + platform::keys("E") + harness::typed(typed) + platform::keys("Esc x Q");
    auto p = pictures({"new.hex", "2"}, keys);
    // The mode was never committed, so the run must end with status 2 and write no TEMP.PRG.
    ASSERT_EQ(p.result.status, 2) << c.what;
    EXPECT_FALSE(p.result.exists("TEMP.PRG")) << c.what;
    // Index of the Escape among the keys; the last three are Esc, x and Q. Picture n is the screen
    // as key n is awaited, so p.pictures[esc] is the fully typed grid before the commit.
    const std::size_t esc = keys.size() - 3;
    // At the next key the message stands on row 2 and, for a tone, the list
    // is open; at the key after it, editing has resumed on the field.
    const Picture& message = p.pictures[esc + 1];
    EXPECT_EQ(message.text(2, 2, 72), c.text) << c.what;
    // A refusal sounds the speaker once and leaves the terminal bell alone.
    EXPECT_EQ(message.beeps, 1) << c.what;
    EXPECT_EQ(message.bells, 0) << c.what;
    // With a list open the cursor is back on the field only after x has closed it. Without one it
    // is there at once, and must be read before x reaches the grid.
    const Picture& resumed = c.list ? p.pictures[esc + 2] : message;
    // Row and column are packed into one number, so that a failure prints both: row 8, column 22
    // is 822. Columns stay below 100, so no two positions share a value.
    EXPECT_EQ(resumed.cursor_row * 100 + resumed.cursor_col, c.row * 100 + c.col) << c.what;
    EXPECT_EQ(resumed.text(2, 2, 72), c.text) << c.what;
    // Comparing with c.list checks both ways: the heading must be there for a refused tone and
    // must be absent for a refused frequency.
    EXPECT_EQ(message.text(6, 6, 23) == " Valid CTCSS codes are:", c.list) << c.what;
    if (c.list) {
      // The list without a shadow, in 4Fh, and gone again after the key.
      EXPECT_EQ(message.attr(7, 10), 0x4F) << c.what;
      EXPECT_EQ(message.text(12, 6, 29), " Press any Key to Continue...") << c.what;
      // Behind the printed text: 70 characters and the channel's digits.
      const int digits = c.row - 5 >= 10 ? 2 : 1;
      EXPECT_EQ(message.cursor_row * 100 + message.cursor_col, 2 * 100 + 2 + 70 + digits) << c.what;
      // The box covers rows 5 to 13 and columns 5 to 54. A shadow would recolour the cells just
      // below it and just right of it, so one of each is compared with the screen before the list.
      EXPECT_EQ(message.attr(14, 20), p.pictures[esc].attr(14, 20)) << c.what;
      EXPECT_EQ(message.attr(10, 55), p.pictures[esc].attr(10, 55)) << c.what;
      // Every cell under the box must be back as it was before the Escape. ASSERT stops at the
      // first wrong cell instead of reporting up to 450 of them.
      for (int row = 5; row <= 13; ++row)
        for (int col = 5; col < 55; ++col)
          ASSERT_EQ(resumed.cell(row, col), p.pictures[esc].cell(row, col)) << c.what;
    }
  }
}

// A refused row leaves it and the rows behind it empty in the image, and
// the rows before it stored; once mended, the whole mode is stored.
TEST(LegacyMessages, EditingResumesUntilTheModeIsMended) {
  const std::string rows = r24("150.0000", "150.0000") + r24("150.0000", "450.0000");
  // After the refusal the cursor stands on the receive field of channel 2, so the seven digits
  // typed next overwrite 450.0000 with 150.0000. Of the last two Escapes, the first commits the
  // mended mode and the second leaves.
  const std::vector<unsigned> keys = to_mode(2) + platform::keys("E") + harness::typed(rows) +
                                     platform::keys("Esc") + harness::typed("1500000") +
                                     platform::keys("Esc Esc");
  auto r = harness::run(legacy_body(), {"new.hex", "2"}, keys);
  ASSERT_EQ(r.status, 0) << r.line(2);
  const std::string image = r.file("TEMP.PRG");
  EXPECT_EQ(image.substr(record_at(2, 1), 16), "0A03890000AE0300");
  EXPECT_EQ(image.substr(record_at(2, 2), 16), "0A03890000AE0300");
  // The message stays until the bar comes back.
  EXPECT_EQ(r.text(2, 2, 72),
            "     Edit    Scan(by mode)     CCT(by mode)   Modes   Help     Back     ");
}

// --- the report ------------------------------------------------------------

TEST(LegacyReport, EightModeBlocksWithTheirChannels) {
  // The records are put straight into the image, so the report is tested without the editor. They
  // cover a plain channel, one with both flags on, channel 16 (record 0 of mode 3, offset 512) and
  // a receive-only channel; the modes between them stay empty.
  std::string file = empty_image();
  file.replace(record_at(1, 1), 16, "0A03891000AE0310");   // 150/150, 67 Hz both
  file.replace(record_at(1, 2), 16, "0A0482090C900918");   // 170/160, CCT and STE
  file.replace(record_at(3, 16), 16, "0983180008911200");  // 450.0125/455.0125
  file.replace(record_at(8, 4), 16, "0A2302B800000F08");   // receive only
  file[224] = '1';  // two modes in use; every block is printed all the same
  RunOptions o = with_file(file);
  o.files["TEMP.PRG"] = "an earlier TEMP.PRG";
  auto r = harness::run(legacy_body(), {"p.hex", "3"}, "", o);
  ASSERT_EQ(r.status, 1);
  ASSERT_EQ(r.pc->printed, std::vector<std::string>{"TEMP.PRG"});

  const std::string title =
      "Ch    Transmit      Receive      Tx Tone      Rx Tone      CCT     STE";
  std::string expected =
      "          Orvane Radio Communications : V.E. Zavozi Ruzidorave\r\n"
      "                  128 Channel Halcyon SX Version 4.0\r\n"
      "                 Check every channel against the licence before programming a radio\r\n"
      "\r\n";
  std::string date = platform::ctime_text(harness::RunOptions{}.clock);
  // The line end is taken off here because the report's own, a carriage return and a line feed, is
  // added below.
  date.pop_back();  // its line end
  // The name in 25 characters, ten blanks, the date right-aligned in 26
  // with its line end; the format's own line end leaves an empty line.
  expected += "Personality file p.hex" + std::string(20 + 10 + 1, ' ') + date + "\r\n\r\n";
  // Indexed by mode - 1. An empty mode still gets its heading and column titles, with no lines
  // under them. A receive-only channel prints 0.0000 as its transmit frequency, where the grid
  // leaves the field blank, while a missing tone is blank here too.
  const char* lines[8] = {
      " 1    150.0000      150.0000       67.0         67.0        N       N\r\n"
      " 2    170.0000      160.0000       67.0        118.8        Y       Y\r\n",
      "",
      "16    450.0125      455.0125                                N       N\r\n",
      "",
      "",
      "",
      "",
      " 4      0.0000      151.0000                   100.0        N       Y\r\n",
  };
  for (int mode = 1; mode <= 8; ++mode) {
    expected += "\r\n                         MODE NUMBER " + std::to_string(mode) + "\r\n";
    expected += title + "\r\n";
    expected += lines[mode - 1];
  }
  EXPECT_EQ(r.file("TEMP.PRG"), expected);
  // Nothing is drawn.
  EXPECT_EQ(r.line(4), std::string(80, ' '));
}

TEST(LegacyReport, ThePersonalityIsReadFirstAndTheReportWrittenWhole) {
  // A missing personality file leaves an earlier TEMP.PRG as it was.
  RunOptions o;
  // Something must be there already, so that a report begun before the personality was read would
  // be noticed.
  o.files["TEMP.PRG"] = "an earlier TEMP.PRG";
  auto r = harness::run(legacy_body(), {"missing.hex", "3"}, "", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.file("TEMP.PRG"), "an earlier TEMP.PRG");
  EXPECT_TRUE(r.pc->printed.empty());
  // TEMP.PRG itself is not printed: the report would replace it.
  std::string file = empty_image();
  file.replace(record_at(1, 1), 16, "0A03891000AE0310");
  // From here on the file called TEMP.PRG is itself a valid personality, so the refusal below
  // comes from its name and not from its contents.
  o.files["TEMP.PRG"] = file;
  r = harness::run(legacy_body(), {"TEMP.PRG", "3"}, "", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.file("TEMP.PRG"), file);
  EXPECT_TRUE(r.pc->printed.empty());
  // The same image under another name is accepted. TEMP.PRG is still among the option files, so
  // finding a report line in it afterwards shows that it was replaced.
  o.files["p.hex"] = file;
  r = harness::run(legacy_body(), {"p.hex", "3"}, "", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.file("TEMP.PRG").find(" 1    150.0000      150.0000"), std::string::npos);
  // A long file name pushes the date to the right.
  const std::string name = "a-personality-file-name-of-30.hex";
  // The name has 33 characters and overruns its 25, so no padding is left: the ten blanks and the
  // one that aligns the date make the 11 expected before the weekday.
  o.files[name] = file;
  r = harness::run(legacy_body(), {name, "3"}, "", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.file("TEMP.PRG").find("Personality file " + name + std::string(11, ' ') + "Thu"),
            std::string::npos);
}

TEST(LegacyCommit, EveryBandEdgeComesBackThroughTheCodec) {
  harness::expect_band_edges_come_back(
      "edit-halcyon-sx128", legacy::kCodec128,
      [](personality::DataContext& ctx, const std::function<void()>& blank) {
        // Image and settings are new on each call, so a record from one band edge cannot pass for
        // the result of the next.
        legacy::HexImage128 img;
        legacy::ModeSettings128 settings;
        // A refused commit hands its non-zero code back at once, and nothing is decoded.
        if (const int r = legacy::page_commit(ctx, img, settings, 0)) return r;
        blank();
        // The grid has just been blanked, so whatever stands in it after this decode came out of
        // the image and is not left over from the typing.
        legacy::page_decode(ctx, img, 0, personality::OUTPUT_GRID);
        return 0;
      });
}

}  // namespace
