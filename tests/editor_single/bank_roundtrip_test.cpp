// Whole edits of the two Halcyon editors: rows typed into both banks of a
// new personality, the two halves the commit stores for each channel (rows
// and nibbles of TEMP.PRG), and the grid that the saved file shows when it
// is opened again.  The halves are worked out by hand: N = (f + IF) / step,
// V = N + (N AND NOT 3FH), nibbles q2-q5 = V bits 11-8, 15-12, 3-0, 7-4;
// flags 8 Rx DCG + 4 Tx DCG + 2 STE (off in edit-halcyon-s, on in
// edit-halcyon-sx); table CTCSS codes with their nibbles swapped, 118 Hz
// stored as 01H; a new personality's CCT time 5 in character 17.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/editor_single/bank_rig.h"

namespace {

using bank_test::image;
using harness::answering_body;
using harness::grid_fields;
using single::Deliverable;

constexpr const char* kEmptyS = "00000F0000000F00";
constexpr const char* kEmptySX = "08FFFF0008FFFF00";

struct Trip {
  const char* what;
  const Deliverable* d;
  const char* keys;               // at the menu of a new personality, up to the menu again
  std::vector<std::string> rows;  // the 16 rows of TEMP.PRG
  const char* tail;               // the 257th character of edit-halcyon-s
  std::vector<std::pair<int, const char*>> shown;  // grid rows after the reopen; others blank
};

const Trip kTrips[] = {
    {"VHF 5 kHz, bandsplit 1: A1, A8, B1 and a receive-only B8",
     &single::kHalcyonS,
     // A1: CTCSS 118.8 / 100.0; A8: DCG both ways, Tx extended, Rx code 10;
     // B1: STE off; B8: receive only.  F1 answers the question of the commit.
     "E 1465200 1465200 1188 1000 Y Y Down Down Down Down Down Down "
     "1650000 1700000 023D 754D N N 1500000 1500000 Tab Tab Y N "
     "Down Down Down Down Down Down Tab 1550000 Tab Tab Y Y Esc F1",
     bank_test::kRowsS,
     "1",
     {{1, "146.5200|146.5200|118.8|100.0|Y|Y"},
      {8, "165.0000|170.0000| 23.D|754.D|N|N"},
      {9, "150.0000|150.0000|   . |   . |Y|N"},
      {16, "   .    |155.0000|   . |   . |Y|Y"}}},
    {"VHF 6.25 kHz, bandsplit 1; a receive-only channel takes its own step",
     &single::kHalcyonS,
     "E 1465200 1465200 Tab Tab N Y Down 1550125 1550125 1148 1109 Y Y "
     "Down Down Down Down Down Down Down Down Down Tab 1465125 Tab Tab N N Esc F1",
     {kEmptyS, "05000F0000000F00", "025F490000000F00", "004E8B0000000F00", kEmptyS, kEmptyS,
      "03FC21E000000F00", "801C2AF000000F00", kEmptyS, kEmptyS, "00000F00234C2800", kEmptyS,
      kEmptyS, kEmptyS, kEmptyS, "01000F0000000F00"},
     "1",
     {{1, "146.5200|146.5200|   . |   . |N|Y"},
      {3, "155.0125|155.0125|114.8|110.9|Y|Y"},
      {13, "   .    |146.5125|   . |   . |N|N"}}},
    {"VHF 5 and 6.25 kHz, bandsplit 2: inverted receive DCG from the first row on",
     &single::kHalcyonS,
     "E 1465200 1465200 754D 023D N Y 1465125 1465125 Tab Tab Y N "
     "Down Down Down Down Down Down Down Down 1700000 1700000 0670 452D N Y Esc F2",
     {kEmptyS, "05000F0000000F00", "C24DC17200000F00", "004E8BE300000F00", "239A2A0000000F00",
      "807B210000000F00", "00000F00828F4BB2", "00000F0008900910", kEmptyS, kEmptyS, kEmptyS,
      kEmptyS, kEmptyS, kEmptyS, kEmptyS, "01000F0000000F00"},
     "2",
     {{1, "146.5200|146.5200|754.D| 23.D|N|Y"},
      {2, "146.5125|146.5125|   . |   . |Y|N"},
      {11, "170.0000|170.0000| 67.0|452.D|N|Y"}}},
    {"UHF 403.0250, 409.5875 and 409.6000 MHz, a receive-only 469.9750: no question",
     &single::kHalcyonS,
     "E 4030250 4030250 2035 Tab Y Y 4095875 4095875 Tab Tab N N "
     "Down Down Down Down Down Down 4096000 4096000 Tab Tab N Y Tab 4699750 Tab Tab N Y Esc",
     {kEmptyS, "05000F0001000F00", "0990220009D00300", "80BF2BF108000000", "29D0F2000933E000",
      "00FFFB0000000F00", kEmptyS, kEmptyS, kEmptyS, kEmptyS, kEmptyS, kEmptyS, kEmptyS, kEmptyS,
      kEmptyS, "01000F0000000F00"},
     "0",
     {{1, "403.0250|403.0250|203.5|   . |Y|Y"},
      {2, "409.5875|409.5875|   . |   . |N|N"},
      {9, "409.6000|409.6000|   . |   . |N|Y"},
      {10, "   .    |469.9750|   . |   . |N|Y"}}},
    {"bank A full, every transmit extended: count 7 beside A7's extension, time 5 beside A8's",
     &single::kHalcyonS,
     "E 1650000 1650000 Tab Tab N Y 1650000 1650000 Tab Tab N Y 1650000 1650000 Tab Tab N Y "
     "1650000 1650000 Tab Tab N Y 1650000 1650000 Tab Tab N Y 1650000 1650000 Tab Tab N Y "
     "1650000 1650000 Tab Tab N Y 1650000 1650000 Tab Tab N Y Esc F1",
     {"0A21480000000F00", "0D108A0000000F00", "0A21480000000F00", "08108A0000000F00",
      "0A21480000000F00", "08108A0000000F00", "0A21480000000F00", "08108A0000000F00",
      "0A21480000000F00", "08108A0000000F00", "0A21480000000F00", "08108A0000000F00",
      "0A21480000000F00", "08108A0000000F00", "0A21480000000F00", "0F108A0000000F00"},
     "1",
     {{1, "165.0000|165.0000|   . |   . |N|Y"},
      {2, "165.0000|165.0000|   . |   . |N|Y"},
      {3, "165.0000|165.0000|   . |   . |N|Y"},
      {4, "165.0000|165.0000|   . |   . |N|Y"},
      {5, "165.0000|165.0000|   . |   . |N|Y"},
      {6, "165.0000|165.0000|   . |   . |N|Y"},
      {7, "165.0000|165.0000|   . |   . |N|Y"},
      {8, "165.0000|165.0000|   . |   . |N|Y"}}},
    {"VHF 5 and 6.25 kHz, codes 10, 3 and 11, inverted DCG, a receive-only B8 with tones",
     &single::kHalcyonSX,
     "E 1465200 1465200 023D 431D Y Y 1465125 1465125 1188 0974 N N "
     "Down Down Down Down Down Down 1739875 1739875 Tab Tab Y Y "
     "Down Down Down Down Down Down Tab 1550000 1462 1514 N N Esc",
     bank_test::kRowsSX,
     "",
     {{1, "146.5200|146.5200| 23.D|431.D|Y|Y"},
      {2, "146.5125|146.5125|118.8| 97.4|N|N"},
      {9, "173.9875|173.9875|   . |   . |Y|Y"},
      {16, "   .    |155.0000|146.2|151.4|N|N"}}},
    {"UHF 403.0250, 409.5875, 409.6000 and 512.0000 MHz: the transmit extension",
     &single::kHalcyonSX,
     "E 4030250 4030250 754D Tab N Y 4095875 4095875 Tab 023D Y N "
     "Down Down Down Down Down Down 4096000 4096000 Tab Tab N Y 5120000 5120000 Tab Tab N N Esc",
     {kEmptySX, "0DFFFF0009FFFF00", "6981200029C10100", "00BF2B0308000000", "89C1F07209C50100",
      "80FFFB0008040000", kEmptySX, kEmptySX, kEmptySX, kEmptySX, kEmptySX, kEmptySX, kEmptySX,
      kEmptySX, kEmptySX, "09FFFF0008FFFF00"},
     "",
     {{1, "403.0250|403.0250|754.D|   . |N|Y"},
      {2, "409.5875|409.5875|   . | 23.D|Y|N"},
      {9, "409.6000|409.6000|   . |   . |N|Y"},
      {10, "512.0000|512.0000|   . |   . |N|N"}}},
};

TEST(BankRoundTrip, TypedRowsAreStoredAsTheirHalvesAndShownAgainAsTyped) {
  for (const Trip& t : kTrips) {
    auto edited =
        harness::run(answering_body(*t.d), {"new.hex", "2"}, std::string(t.keys) + " Esc");
    ASSERT_EQ(edited.status, 0) << t.what;
    EXPECT_EQ(edited.text(24, 0, 41), "  Press Return to Edit, Escape to Leave  ") << t.what;
    const std::string saved = edited.file("TEMP.PRG");
    const std::string expected = image(t.rows, t.tail);
    ASSERT_EQ(saved.size(), t.d->keeps_if_choice ? 257u : 256u) << t.what;
    for (int row = 0; row < 16; ++row)
      EXPECT_EQ(saved.substr(16 * row, 16), t.rows[row]) << t.what << ", row " << row;
    EXPECT_EQ(saved.substr(256), t.tail) << t.what;

    // Opened again: the answer is the file's, so the decode asks nothing;
    // Q at the menu leaves and saves the image as read.
    harness::RunOptions o;
    o.files["p.hex"] = saved;
    auto reopened = harness::run(answering_body(*t.d), {"p.hex", "1"}, "Q", o);
    ASSERT_EQ(reopened.status, 0) << t.what;
    EXPECT_EQ(reopened.pc->keys_left(), 0u) << t.what;
    for (int channel = 1; channel <= 16; ++channel) {
      std::string want = harness::kBlankFields;
      for (const auto& [c, text] : t.shown)
        if (c == channel) want = text;
      EXPECT_EQ(grid_fields(reopened, channel), want) << t.what << ", channel " << channel;
    }
    EXPECT_EQ(harness::hex(reopened.file("TEMP.PRG")), harness::hex(expected)) << t.what;
  }
}

}  // namespace
