// The bank-layout codec of the two Halcyon programs, through their own codec
// rows, on a grid typed straight into the screen and on images made by
// hand: where each channel's halves lie, the bank counts, the Halcyon S
// classifier, every refusal of the commit with its message and cursor, and
// the decoder's choice of the IF/bandsplit answer, its special characters
// and the records the encoder never writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor_common/grid.h"
#include "personality/band.h"
#include "personality/bank.h"
#include "tests/editor_single/bank_rig.h"

namespace {

using namespace personality;
using bank::half_start;
using single::Deliverable;

struct Row {
  int channel;
  const char* tx;
  const char* rx;
  const char* tx_tone = "";
  const char* rx_tone = "";
  const char* cct = "N";
  const char* ste = "Y";
};

// A program's codec row on a scripted screen with blanked grid fields; its
// IF/bandsplit question is answered with `answer` and counted.
struct BankRig {
  explicit BankRig(const Deliverable& row)
      : d(row), codec(row.codec->codec), scr(pc), ctx(scr, row.codec->codec.messages) {
    editor::grid_blank_fields(scr);
    ctx.hooks.ask_radio_if = [this] {
      if (ctx.if_choice != 0) return;
      ++asked;
      ctx.if_choice = answer;
    };
  }
  const Deliverable& d;
  const Codec& codec;
  platform::ScriptedMachine pc;
  screen::Screen scr;
  DataContext ctx;
  HexImage img;
  int answer = 1;
  int asked = 0;

  void type(const Row& r) {
    const int row = r.channel + 5;
    screen::scr_put_string(scr, row, 8, r.tx);
    screen::scr_put_string(scr, row, 22, r.rx);
    screen::scr_put_string(scr, row, 36, r.tx_tone);
    screen::scr_put_string(scr, row, 49, r.rx_tone);
    screen::scr_put_string(scr, row, 62, r.cct);
    screen::scr_put_string(scr, row, 70, r.ste);
  }
  int commit(const std::vector<Row>& rows) {
    for (const Row& r : rows) type(r);
    return d.codec->commit(ctx, codec, img);
  }
  void decode(const std::vector<std::string>& rows) {
    img.chars = {};
    for (int r = 0; r < 16; ++r)
      for (int k = 0; k < 16; ++k) img.chars[16 * r + k] = rows[r][k];
    d.codec->decode(ctx, codec, img, OUTPUT_GRID, {});
  }
  std::string half(int channel, bool tx) const {
    const int at = half_start(channel, tx);
    return std::string(img.chars.begin() + at, img.chars.begin() + at + 8);
  }
  unsigned value(int k) const { return img_nibble(img, k); }
};

TEST(BankLayout, EveryChannelHasItsTwoHalvesInItsBanksRows) {
  struct Case {
    int channel, rx, tx;  // first characters of the receive and transmit halves
  };
  const Case cases[] = {{1, 32, 48}, {2, 64, 80},    {7, 224, 240}, {8, 0, 16},
                        {9, 40, 56}, {15, 232, 248}, {16, 8, 24}};
  for (const Case& c : cases) {
    EXPECT_EQ(half_start(c.channel, false), c.rx) << c.channel;
    EXPECT_EQ(half_start(c.channel, true), c.tx) << c.channel;
  }
  // The time and the two counts are the second nibble of the transmit
  // halves of A8, A7 and B8.
  EXPECT_EQ(half_start(8, true) + 1, kCctTimeChar);
  EXPECT_EQ(half_start(7, true) + 1, bank::kBankCountAChar);
  EXPECT_EQ(half_start(16, true) + 1, bank::kBankCountBChar);
}

TEST(BankCommit, CountsTheChannelsOfEachBankLessOne) {
  struct Case {
    std::vector<int> channels;  // each 450.0000 MHz, transmit extended
    unsigned count_a, count_b;  // bits 0-2 of characters 241 and 25
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{2, 5, 8}, 2, 0},
      {{16}, 0, 0},
      {{9, 10, 11, 12, 13, 14, 15, 16}, 0, 7},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}, 7, 1},
  };
  for (const Deliverable* d : bank_test::kHalcyons) {
    for (const Case& c : cases) {
      BankRig rig(*d);
      std::vector<Row> rows;
      for (int ch : c.channels) rows.push_back({ch, "450.0000", "450.0000"});
      ASSERT_EQ(rig.commit(rows), 0) << d->name;
      EXPECT_EQ(rig.value(bank::kBankCountAChar) & 7, c.count_a) << d->name << " " << c.count_a;
      EXPECT_EQ(rig.value(bank::kBankCountBChar) & 7, c.count_b) << d->name << " " << c.count_b;
      // Bit 3 is the channel's own: the transmit extension of A7 (B8), or
      // the 8 of an empty edit-halcyon-sx half.
      const auto has = [&](int ch) {
        for (int x : c.channels)
          if (x == ch) return true;
        return false;
      };
      const bool sx = d == &single::kHalcyonSX;
      EXPECT_EQ(rig.value(bank::kBankCountAChar) & 8, has(7) || sx ? 8u : 0u) << d->name;
      EXPECT_EQ(rig.value(bank::kBankCountBChar) & 8, has(16) || sx ? 8u : 0u) << d->name;
      EXPECT_EQ(rig.value(kCctTimeChar) & 7, 0u) << d->name;  // the time is merged at saving
      EXPECT_EQ(rig.asked, 0) << d->name;                     // UHF asks nothing
    }
  }
}

TEST(BankCommit, ThreeZeroDigitsAreNoToneWhateverTheTenthsCell) {
  for (const Deliverable* d : bank_test::kHalcyons) {
    BankRig rig(*d);
    ASSERT_EQ(rig.commit({{1, "450.0000", "450.0000", "000.D", "000.D"}}), 0) << d->name;
    // No DCG flag, tone bytes 00.
    EXPECT_EQ(rig.half(1, false).substr(0, 1), d == &single::kHalcyonS ? "0" : "2") << d->name;
    EXPECT_EQ(rig.half(1, false).substr(6), "00") << d->name;
    EXPECT_EQ(rig.half(1, true).substr(6), "00") << d->name;
  }
}

TEST(BankClassifier, HalcyonSTakesTheBandsplitAnswerAsTheClassOfVhf) {
  struct Case {
    FreqValue f;
    int answer;
    BandClass cls;
    bool asks;
  };
  const Case cases[] = {
      {0, 1, BAND_EMPTY, false},
      {13'600'000, 1, 1, true},
      {17'400'000, 2, 2, true},
      {14'652'000, 2, 2, true},
      {13'599'500, 1, BAND_INVALID, false},
      {17'400'500, 1, BAND_INVALID, false},
      {40'302'500, 1, 3, false},
      {40'302'000, 1, BAND_INVALID, false},
      {46'997'500, 1, 3, false},
      {47'000'000, 1, BAND_INVALID, false},
      {14'652'000, 0, BAND_INVALID, true},  // no answer could be had
  };
  for (const Case& c : cases) {
    BankRig rig(single::kHalcyonS);
    rig.answer = c.answer;
    RangeCode range = 0;
    EXPECT_EQ(freq_band_class(rig.ctx, rig.codec.bands, c.f, range), c.cls) << c.f;
    EXPECT_EQ(rig.asked, c.asks ? 1 : 0) << c.f;
  }
}

// The refusals of the commit, typed into a new grid: the message with the
// channel number, the cursor on the failing field, the bell first.
struct Refusal {
  const char* what;
  std::vector<Row> rows;
  int message;  // 0 channel invalid, 1 out of band, 2 CTCSS invalid, 3 DCG invalid
  int channel, row, col;
  const Deliverable* only = nullptr;
};
const Refusal kRefusals[] = {
    {"Tx fits no step", {{1, "146.5210", "146.5200"}}, 0, 1, 6, 8},
    {"Rx fits no step", {{1, "146.5200", "146.5210"}}, 0, 1, 6, 22},
    {"Tx below VHF", {{1, "135.9950", "146.5200"}}, 0, 1, 6, 8},
    {"Rx above the S UHF band", {{1, "403.0250", "470.0000"}}, 0, 1, 6, 22, &single::kHalcyonS},
    {"Rx above the SX UHF band", {{1, "403.0250", "512.0050"}}, 0, 1, 6, 22, &single::kHalcyonSX},
    {"Tx in another band than the page",
     {{1, "146.5200", "146.5200"}, {2, "403.0250", "403.0250"}},
     1,
     2,
     7,
     8},
    {"Rx in another band than its Tx", {{1, "146.5200", "403.0250"}}, 1, 1, 6, 22},
    {"receive only before the page has a class", {{1, "", "146.5200"}}, 1, 1, 6, 22},
    {"transmit without receive", {{1, "146.5200", ""}}, 0, 1, 6, 22},
    {"transmit without receive in bank B",
     {{1, "146.5200", "146.5200"}, {10, "146.5200", ""}},
     0,
     10,
     15,
     22},
    {"no common step", {{1, "146.5200", "146.5125"}}, 0, 1, 6, 8},
    {"UHF off the 12.5 kHz step", {{1, "450.0050", "450.0050"}}, 0, 1, 6, 8},
    {"Tx CTCSS off the list", {{1, "146.5200", "146.5200", "115.0"}}, 2, 1, 6, 36},
    {"Rx CTCSS above 210", {{1, "146.5200", "146.5200", "", "211.0"}}, 2, 1, 6, 49},
    {"Tx DCG off the table", {{1, "146.5200", "146.5200", "055.D"}}, 3, 1, 6, 36},
    {"Rx DCG off the table", {{1, "146.5200", "146.5200", "", "075.D"}}, 3, 1, 6, 49},
    {"an empty row is read whole",
     {{1, "146.5200", "146.5200"}, {3, "", "", "115.0"}},
     2,
     3,
     8,
     36},
};

// The texts of each program's four messages, for channel 1 and 10 (one
// character longer).
std::string message_text(const Deliverable& d, int message, int channel) {
  const bool s = &d == &single::kHalcyonS;
  const char* const texts_s[] = {
      " Channel %d is Invalid                 ", " Channel %d is Out of Band             ",
      " CTCSS tone on %d is Invalid           ", " DCG Code on %d is Invalid             "};
  const char* const texts_sx[] = {
      "  Channel %d is Invalid                ", "  Channel %d is Out of Band            ",
      "  CTCSS tone on %d is Invalid          ", "  DCG Code on %d is Invalid            "};
  std::string t = (s ? texts_s : texts_sx)[message];
  t.replace(t.find("%d"), 2, std::to_string(channel));
  return t;
}

TEST(BankCommit, EveryRefusalWithItsMessageAndCursor) {
  for (const Deliverable* d : bank_test::kHalcyons) {
    for (const Refusal& f : kRefusals) {
      if (f.only && f.only != d) continue;
      BankRig rig(*d);
      EXPECT_EQ(rig.commit(f.rows), 1) << d->name << ", " << f.what;
      const std::string text = message_text(*d, f.message, f.channel);
      EXPECT_EQ(rig.pc.text_at(24, 0, static_cast<int>(text.size())), text)
          << d->name << ", " << f.what;
      EXPECT_EQ(rig.ctx.grid_cursor.row, f.row) << d->name << ", " << f.what;
      EXPECT_EQ(rig.ctx.grid_cursor.col, f.col) << d->name << ", " << f.what;
      EXPECT_EQ(rig.pc.bells, 1) << d->name << ", " << f.what;
    }
  }
}

TEST(BankCommit, HalcyonSAsksItsQuestionAgainInEveryCommit) {
  BankRig rig(single::kHalcyonS);
  rig.ctx.if_choice = 1;  // as read from the file
  rig.answer = 2;
  ASSERT_EQ(rig.commit({{1, "146.5200", "146.5200"}}), 0);
  EXPECT_EQ(rig.asked, 1);
  EXPECT_EQ(rig.ctx.if_choice, 2);
  EXPECT_EQ(rig.half(1, false), "024DC100");  // 146.52 - 10.7 MHz
  ASSERT_EQ(rig.commit({}), 0);
  EXPECT_EQ(rig.asked, 2);
  // edit-halcyon-sx has no question.
  BankRig sx(single::kHalcyonSX);
  ASSERT_EQ(sx.commit({{1, "146.5200", "146.5200"}}), 0);
  EXPECT_EQ(sx.asked, 0);
}

// --- decode ----------------------------------------------------------------

constexpr const char* kE = "00000F0000000F00";  // a row of empty edit-halcyon-s halves

TEST(BankDecode, TheFirstChannelShownFixesTheAnswerForEveryChannel) {
  // A1 empty; A2 146.52 MHz at bandsplit 2 (N 27,164); B1 170.00 MHz at
  // bandsplit 2 (N 31,860, Tx N 34,000 extended).
  const std::vector<std::string> rows = {kE,
                                         kE,
                                         "00000F00028F4B00",
                                         "00000F0008900900",
                                         "024DC10000000F00",
                                         "004E8B0000000F00",
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE};
  BankRig rig(single::kHalcyonS);
  rig.answer = 2;
  std::string shown_when_asked;
  rig.ctx.hooks.ask_radio_if = [&] {
    if (rig.ctx.if_choice != 0) return;
    ++rig.asked;
    shown_when_asked = rig.pc.text_at(7, 22, 8);
    rig.ctx.if_choice = rig.answer;
  };
  rig.decode(rows);
  EXPECT_EQ(rig.asked, 1);
  EXPECT_EQ(shown_when_asked, "   .    ");  // asked at A2, before it is shown
  EXPECT_EQ(harness::grid_fields(rig.pc, 2), "146.5200|146.5200|   . |   . |N|Y");
  EXPECT_EQ(harness::grid_fields(rig.pc, 9), "170.0000|170.0000|   . |   . |N|Y");
  // A held answer asks nothing; bandsplit 1 reads the same numbers 21.4 MHz
  // lower.
  BankRig held(single::kHalcyonS);
  held.ctx.if_choice = 1;
  held.decode(rows);
  EXPECT_EQ(held.asked, 0);
  EXPECT_EQ(harness::grid_fields(held.pc, 2), "146.5200|125.1200|   . |   . |N|Y");
}

TEST(BankDecode, AFirstChannelThatTakesNoAnswerAsksNothing) {
  // A1 UHF 403.0250 MHz; A2 a code-2 channel, which is then read without
  // any IF correction (N 31,444 x 5 kHz).
  const std::vector<std::string> rows = {kE,
                                         kE,
                                         "0990220000000F00",
                                         "80BF2BF100000F00",
                                         "025F49B000000F00",
                                         "804E8B0100000F00",
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE,
                                         kE};
  BankRig rig(single::kHalcyonS);
  rig.decode(rows);
  EXPECT_EQ(rig.asked, 0);
  EXPECT_EQ(harness::grid_fields(rig.pc, 1), "403.0250|403.0250|203.5|   . |Y|Y");
  EXPECT_EQ(harness::grid_fields(rig.pc, 2), "146.5200|157.2200|118.8|100.0|Y|Y");
}

TEST(BankDecode, CountsAndTimeAreReadWithoutChangingTheImage) {
  // Character 17 "B": A8 extended, time 3; 241 "E": A7 extended, bank A
  // count 6; 25 "6": B8 not extended, bank B count 6.  Every channel reads
  // its extension from bit 3 alone.
  const std::vector<std::string> rows = {
      "EAA1C2E30A214800", "0B108A31064E8B00", kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE,
      "0A21480000000F00", "0E108A0000000F00"};
  BankRig rig(single::kHalcyonS);
  rig.ctx.if_choice = 1;
  rig.decode(rows);
  EXPECT_EQ(std::string(rig.img.chars.begin(), rig.img.chars.end()), bank_test::image(rows));
  EXPECT_EQ(rig.ctx.cct_time_code, 3);
  EXPECT_EQ(harness::grid_fields(rig.pc, 7), "165.0000|165.0000|   . |   . |N|Y");
  EXPECT_EQ(harness::grid_fields(rig.pc, 8), "165.0000|170.0000| 23.D|754.D|N|N");
  EXPECT_EQ(harness::grid_fields(rig.pc, 16), "146.5200|165.0000|   . |   . |N|Y");
}

TEST(BankDecode, RecordsTheEncoderNeverWrites) {
  // A2 has an odd flag nibble: it shows the tones of A1 as CTCSS values and
  // the STE letter of a clear STE bit.  A3 has receive code 5: edit-halcyon-s
  // shows the bare channel numbers.
  BankRig s(single::kHalcyonS);
  s.ctx.if_choice = 1;
  s.decode({kE, kE, "EAA1C2E300000F00", "08108A3100000F00", "1AA1C2E300000F00", "08108A3100000F00",
            "055F49B000000F00", "804E8B0100000F00", kE, kE, kE, kE, kE, kE, kE, kE});
  EXPECT_EQ(harness::grid_fields(s.pc, 1), "165.0000|170.0000| 23.D|754.D|N|N");
  EXPECT_EQ(harness::grid_fields(s.pc, 2), "165.0000|170.0000| 23.0|754.0|N|Y");
  EXPECT_EQ(harness::grid_fields(s.pc, 3), "  0.2930|  0.3144|118.8|100.0|Y|Y");
  BankRig sx(single::kHalcyonSX);
  constexpr const char* kX = "08FFFF0008FFFF00";
  sx.decode({kX, kX, "EAB202D908FFFF00", "804E8B7208FFFF00", "1AB202D908FFFF00", "804E8B7208FFFF00",
             kX, kX, kX, kX, kX, kX, kX, kX, kX, kX});
  EXPECT_EQ(harness::grid_fields(sx.pc, 1), "146.5200|146.5200| 23.D|431.D|Y|Y");
  EXPECT_EQ(harness::grid_fields(sx.pc, 2), "146.5200|146.5200| 23.0|431.0|Y|N");
}

TEST(BankDecode, NumbersAreWorkedOutInSinglePrecision) {
  // The value is taken in single precision and multiplied by the
  // single-precision 0.00001.  edit-halcyon-s A1 with mode code 0 (no commit
  // writes it) shows the bare channel number of 2F7B (word F2B7, number
  // 31095) on both sides: 31095 x 0.00001f is 0.3109499 in single
  // precision, where the double value 0.31095 would show 0.3110.
  // edit-halcyon-sx A1 with code 3 and number 0 receives 0 x 625 -
  // 4,500,000, which wraps to 4,290,467,296 and is 4,290,467,328 in single
  // precision; times 0.00001f that is 42904.671875, where the double value
  // would show 42904.6730.  Neither has a tone or a transmit extension.
  struct Case {
    const Deliverable& d;
    std::vector<std::string> rows;
    const char* tx;  // the frequency texts, transmit blank where the grid has none
    const char* rx;
    const char* ste;
  };
  constexpr const char* kX = "08FFFF0008FFFF00";
  const Case cases[] = {
      {single::kHalcyonS,
       {kE, kE, "002F7B0000000F00", "002F7B0000000F00", kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE,
        kE},
       "  0.3109",
       "  0.3109",
       "Y"},
      {single::kHalcyonSX,
       {kX, kX, "0300000008FFFF00", "08FFFF0008FFFF00", kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, kX,
        kX},
       "",
       "42904.6719",
       "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d.name);
    BankRig rig(c.d);
    rig.decode(c.rows);
    EXPECT_EQ(rig.asked, 0);
    const std::string tx = *c.tx ? c.tx : "   .    ";
    EXPECT_EQ(rig.pc.text_at(6, 8, 8), tx);
    EXPECT_EQ(rig.pc.text_at(6, 22, 10), std::string(c.rx) + (std::strlen(c.rx) == 8 ? "  " : ""));
    EXPECT_EQ(rig.pc.text_at(6, 70, 1), c.ste);
    // "%8.4f      %8.4f      %s        %s        %c       %c", no tones, CCT N.
    const std::string report = std::string(*c.tx ? c.tx : "  0.0000") + "      " + c.rx + "      " +
                               "     " + "        " + "     " + "        N       " + c.ste;
    std::vector<std::string> lines;
    c.d.codec->decode(rig.ctx, rig.codec, rig.img, OUTPUT_REPORT,
                      [&](int channel, std::string_view line) {
                        EXPECT_EQ(channel, 1);
                        lines.emplace_back(line);
                      });
    EXPECT_EQ(lines, std::vector<std::string>{report});
  }
}

}  // namespace
