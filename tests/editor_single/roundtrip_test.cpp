// Whole edits of the five row-layout programs: a row typed into the grid,
// the 16 characters the commit writes for it into TEMP.PRG, and the grid
// that the saved file shows when it is opened again.  Expected rows are
// worked out by hand from the record layout, the models' offsets, steps and
// range codes, and the programs' own CCT forms and empty marks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/harness/grid_text.h"
#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using harness::answering_body;
using harness::grid_fields;
using harness::image_row;
using harness::kBlankFields;
using harness::RunOptions;
using single::Deliverable;

// A new personality, the grid rows typed from (6, 8), the grid left with
// Escape and the image saved.  `answers` are the keys that the questions of
// the commit read.
harness::RunResult edit_new(const Deliverable& d, const std::string& rows,
                            const std::string& answers = "") {
  return harness::run(answering_body(d), {"new.hex", "2"},
                      "E " + rows + " Esc " + answers + " Esc");
}

// The saved file opened again; `answers` for the questions of the decode,
// then Escape at the menu, which saves the image as read.
harness::RunResult reopen(const Deliverable& d, const std::string& file,
                          const std::string& answers = "") {
  RunOptions o;
  o.files["p.hex"] = file;
  return harness::run(answering_body(d), {"p.hex", "1"}, answers + " Esc", o);
}

std::string empty_row(const Deliverable& d) {
  return &d == &single::kTrekr800 ? "0FFFFB000CFFFB00" : "00000F0000000F00";
}

struct Trip {
  const Deliverable* d;
  const char* what;
  const char* row;             // keys of grid row 1
  const char* answers;         // the commit's questions
  const char* record;          // image row 14, channel 1
  const char* reopen_answers;  // the decode's questions
  const char* shown;           // grid row 1 after the reopen
};

// Offsets and steps in 10 Hz units: receive N = (Rx +- IF) / step, transmit
// N = Tx / step; the gap-form word V = N + (N AND NOT 3FH) in nibble order
// bits 11-8, 15-12, 3-0, 7-4.
const Trip kTrips[] = {
    // Vesta S Wideband: RangeCode 6 in both flag nibbles, 10.7 MHz IF.
    {&single::kVestasWb, "VHF 5 kHz, the worked example", "1500000 1500000 Tab Tab 0 Y", "",
     "629D490060AE0300", "", "150.0000|150.0000|   . |   . |0|Y"},
    // Rx N = 13,581,250 / 625 = 21730 (V A9A2H), code 3.
    {&single::kVestasWb, "VHF 6.25 kHz", "1465125 1465125 Tab Tab 0 Y", "", "639A2A00607B2100", "",
     "146.5125|146.5125|   . |   . |0|Y"},
    {&single::kVestasWb, "VHF lower edge", "1360000 1360000 Tab Tab 0 Y", "", "623C4A00604D0800",
     "", "136.0000|136.0000|   . |   . |0|Y"},
    // Tx N = 34800: V 10F00H, its bit 16 in nibble 9.
    {&single::kVestasWb, "VHF upper edge, transmit extension", "1740000 1740000 Tab Tab 0 Y", "",
     "62FF410068F00B00", "", "174.0000|174.0000|   . |   . |0|Y"},
    // Tx N = 32768: V 10000H, nibbles 10-13 all 0.
    {&single::kVestasWb, "transmit N 8000H", "1638400 1638400 Tab Tab 0 Y", "", "62FE420068000000",
     "", "163.8400|163.8400|   . |   . |0|Y"},
    {&single::kVestasWb, "UHF lower edge", "4030250 4030250 Tab Tab 0 Y", "", "605FA10060BF2B00",
     "", "403.0250|403.0250|   . |   . |0|Y"},
    // Rx N = 41,960,000 / 1250 = 32768: step code 9.
    {&single::kVestasWb, "UHF receive N 8000H", "4203000 4203000 Tab Tab 0 Y", "",
     "6900000068608900", "", "420.3000|420.3000|   . |   . |0|Y"},
    // Rx N = 32767 (V FFBFH): code 0, and FFFB is no mark here.
    {&single::kVestasWb, "UHF receive N 7FFFH", "4202875 4202875 Tab Tab 0 Y", "",
     "60FFFB0068607900", "", "420.2875|420.2875|   . |   . |0|Y"},
    {&single::kVestasWb, "UHF upper edge", "5120000 5120000 Tab Tab 0 Y", "", "6993820068040000",
     "", "512.0000|512.0000|   . |   . |0|Y"},
    // Rx N = (2,696,500 + 1,070,000) / 500 = 7533 (V 3AADH), Tx N = 5393 (V 2A11H).
    {&single::kVestasWb, "low band lower edge", "0269650 0269650 Tab Tab 0 Y", "",
     "62A3DA0060A21100", "", " 26.9650| 26.9650|   . |   . |0|Y"},
    // R = 17139 x 500 = 85.695 MHz, below the 125 MHz split: low band.
    {&single::kVestasWb, "low band upper edge", "0750000 0749950 Tab Tab 0 Y", "",
     "62583B0060578100", "", " 75.0000| 74.9950|   . |   . |0|Y"},
    // 71.9 Hz transmit: 0D3H with the half step in nibble 13; 754 is E3H;
    // CCT 1 is code 2; STE N sets bit 2 of nibble 5.
    {&single::kVestasWb, "half step, receive DCG, CCT 1, STE N", "1500000 1500000 0719 754D 1 N",
     "", "E29D4DE362AE07D3", "", "150.0000|150.0000| 71.9|754.D|1|N"},
    // 179.9 Hz is 1D0H: bit 8 in nibble 8; 100.0 Hz receive 0C9H; CCT 7 is kept.
    {&single::kVestasWb, "tone code bit 8, CCT 7", "1500000 1500000 1799 1000 7 Y", "",
     "629D49C977AE03D0", "", "150.0000|150.0000|179.9|100.0|7|Y"},
    // Rx N = 32880 (V 100B0H): STE Y leaves nibble 5 at B, no empty mark.
    {&single::kVestasWb, "receive word 00B0H with STE Y", "4217000 4217000 Tab Tab 0 Y", "",
     "69000B0068708800", "", "421.7000|421.7000|   . |   . |0|Y"},

    // Trekr: 82.2 MHz IF, range codes from the classifier, the CCT as read.
    {&single::kTrekr, "VHF 5 kHz, CCT 1 as read", "1465200 1465200 Tab Tab 1 Y", "",
     "4A560300414E8B00", "", "146.5200|146.5200|   . |   . |1|Y"},
    {&single::kTrekr, "CCT Y is 3", "1465200 1465200 Tab Tab Y Y", "", "4A560300434E8B00", "",
     "146.5200|146.5200|   . |   . |3|Y"},
    // D is 13: its three low bits 5 are kept, and code 5 shows as 2.
    {&single::kTrekr, "CCT D keeps three bits, STE N", "1465200 1465200 Tab Tab D N", "",
     "4A560700454E8B00", "", "146.5200|146.5200|   . |   . |2|N"},
    // Rx N = 228,712.5 kHz / 6.25 = 36594, code 11; CCT 4 shows as 1.
    {&single::kTrekr, "VHF 6.25 kHz, CCT 4", "1465125 1465125 Tab Tab 4 Y", "", "4BD12B00447B2100",
     "", "146.5125|146.5125|   . |   . |1|Y"},
    {&single::kTrekr, "VHF lower edge", "1360000 1360000 Tab Tab 0 Y", "", "0A458B00004D0800", "",
     "136.0000|136.0000|   . |   . |0|Y"},
    {&single::kTrekr, "VHF upper edge, transmit extension, CCT 6", "1740000 1740000 Tab Tab 6 Y",
     "", "6A0982006EF00B00", "", "174.0000|174.0000|   . |   . |3|Y"},
    {&single::kTrekr, "UHF lower edge", "4030250 4030250 Tab Tab 0 Y", "", "018C280000BF2B00", "",
     "403.0250|403.0250|   . |   . |0|Y"},
    {&single::kTrekr, "UHF upper edge, receive step code 9", "5120000 5120000 Tab Tab 0 Y", "",
     "69C0090068040000", "", "512.0000|512.0000|   . |   . |0|Y"},
    {&single::kTrekr, "DCG both ways, range code 6", "4625625 4625625 023D 754D 0 Y", "",
     "E1DED9E3E812D031", "", "462.5625|462.5625| 23.D|754.D|0|Y"},
    // Tx N = 32767 (V FFBFH): FFFB in nibbles 10-13 marks nothing here.
    {&single::kTrekr, "transmit word FFBFH", "4095875 4095875 Tab Tab 0 Y", "", "01CCF80000FFFB00",
     "", "409.5875|409.5875|   . |   . |0|Y"},
    // Rx N = (3,300,000 + 2,080,000) / 500 = 10760; range code 2 or 0.
    {&single::kTrekr, "low band, bandsplit 1", "0330000 0330000 Tab Tab 0 Y", "F1",
     "2245800020338800", "", " 33.0000| 33.0000|   . |   . |0|Y"},
    {&single::kTrekr, "low band, bandsplit 2", "0330000 0330000 Tab Tab 0 Y", "F2",
     "0245800000338800", "", " 33.0000| 33.0000|   . |   . |0|Y"},
    {&single::kTrekr, "low band lower edge", "0269650 0269650 Tab Tab 0 Y", "F1",
     "02A4190000A21100", "", " 26.9650| 26.9650|   . |   . |0|Y"},
    {&single::kTrekr, "low band upper edge", "0750000 0750000 Tab Tab 0 Y", "F2",
     "6259890060578100", "", " 75.0000| 75.0000|   . |   . |0|Y"},
    {&single::kTrekr, "half step, receive tone bit 8", "1465200 1465200 0719 1799 0 Y", "",
     "5A5603D0404E8FD3", "", "146.5200|146.5200| 71.9|179.9|0|Y"},
    {&single::kTrekr, "receive word 00B0H with STE Y", "4932000 4932000 Tab Tab 0 Y", "",
     "49000B0048430200", "", "493.2000|493.2000|   . |   . |0|Y"},

    // Vesta S: flag nibble first, table tones, CCT in nibble 8.
    {&single::kVestas, "6.25 kHz, STE N, table tones, CCT Y", "1465125 1465125 1000 0670 Y N", "",
     "239A2A10B07B21B0", "", "146.5125|146.5125|100.0| 67.0|3|N"},
    {&single::kVestas, "118 Hz is stored as 01H", "1500000 1500000 1180 1180 0 Y", "",
     "029D490100AE0301", "", "150.0000|150.0000|118.8|118.8|0|Y"},
    {&single::kVestas, "CCT 4 is code 15", "1500000 1500000 Tab Tab 4 Y", "", "029D4900F0AE0300",
     "", "150.0000|150.0000|   . |   . |4|Y"},
    {&single::kVestas, "DCG both ways, STE N: flag nibble 14", "1500000 1500000 023D 754D 0 N", "",
     "E29D49E300AE0331", "", "150.0000|150.0000| 23.D|754.D|0|N"},
    {&single::kVestas, "low band lower edge, CCT 1", "0269650 0269650 Tab Tab 1 Y", "",
     "02A3DA0030A21100", "", " 26.9650| 26.9650|   . |   . |1|Y"},
    {&single::kVestas, "low band upper edge, CCT 2", "0750000 0750000 Tab Tab 2 Y", "",
     "02584B0070578100", "", " 75.0000| 75.0000|   . |   . |2|Y"},
    {&single::kVestas, "VHF lower edge", "1360000 1360000 Tab Tab 0 Y", "", "023C4A00004D0800", "",
     "136.0000|136.0000|   . |   . |0|Y"},
    {&single::kVestas, "VHF upper edge", "1740000 1740000 Tab Tab 0 Y", "", "02FF410008F00B00", "",
     "174.0000|174.0000|   . |   . |0|Y"},
    {&single::kVestas, "VHF 5 kHz, transmit extension", "1700000 1700000 Tab Tab 0 Y", "",
     "028F4B0008900900", "", "170.0000|170.0000|   . |   . |0|Y"},
    {&single::kVestas, "UHF lower edge, step code 1", "4030250 4030250 Tab Tab 0 Y", "",
     "015FA10000BF2B00", "", "403.0250|403.0250|   . |   . |0|Y"},
    {&single::kVestas, "UHF receive N over 8000H, step code 9", "4500000 4500000 Tab Tab 0 Y", "",
     "0921880008910200", "", "450.0000|450.0000|   . |   . |0|Y"},
    {&single::kVestas, "UHF upper edge", "4700000 4700000 Tab Tab 0 Y", "", "09F1800008520A00", "",
     "470.0000|470.0000|   . |   . |0|Y"},

    // Vesta SX: the radio-IF question in the commit and again in the decode;
    // VHF from 135 MHz with its own range codes.
    {&single::kVestasX, "VHF 5 kHz, 57.5 MHz IF", "1500000 1500000 Tab Tab 0 Y", "F1",
     "0A44C10000AE0300", "F1", "150.0000|150.0000|   . |   . |0|Y"},
    // Rx N = 19,151,250 / 625 = 30642, bit 15 clear and above the 135 MHz
    // edge's 28800: read as stored.
    {&single::kVestasX, "6.25 kHz, 45.0 MHz IF", "1465125 1465125 Tab Tab 0 Y", "F2",
     "4BFE2300407B2100", "F2", "146.5125|146.5125|   . |   . |0|Y"},
    // Rx N = 32642, above the edge's 30800.
    {&single::kVestasX, "6.25 kHz, 57.5 MHz IF", "1465125 1465125 Tab Tab 0 Y", "F1",
     "4BFF2000407B2100", "F1", "146.5125|146.5125|   . |   . |0|Y"},
    // Rx N = 37500 and 36000; range code 0 from 135 MHz.
    {&single::kVestasX, "135 MHz, 57.5 MHz IF", "1350000 1350000 Tab Tab 0 Y", "F1",
     "0AC24A00002D8B00", "F1", "135.0000|135.0000|   . |   . |0|Y"},
    {&single::kVestasX, "135 MHz, 45.0 MHz IF", "1350000 1350000 Tab Tab 0 Y", "F2",
     "0A910200002D8B00", "F2", "135.0000|135.0000|   . |   . |0|Y"},
    // Rx N = 28802 and 30802: just above each edge, read as stored.
    {&single::kVestasX, "135.0125 MHz at 6.25 kHz, 45.0 MHz IF", "1350125 1350125 Tab Tab 0 Y",
     "F2", "0B1E2000008A2A00", "F2", "135.0125|135.0125|   . |   . |0|Y"},
    {&single::kVestasX, "135.0125 MHz at 6.25 kHz, 57.5 MHz IF", "1350125 1350125 Tab Tab 0 Y",
     "F1", "0B0F2900008A2A00", "F1", "135.0125|135.0125|   . |   . |0|Y"},
    // Rx N = 35038, stored 2270: below the edge, so bit 15 comes back.
    {&single::kVestasX, "173.9875 MHz at 6.25 kHz, 45.0 MHz IF", "1739875 1739875 Tab Tab 0 Y",
     "F2", "6B11E900609DE300", "F2", "173.9875|173.9875|   . |   . |0|Y"},
    {&single::kVestasX, "170.0125 MHz at 6.25 kHz, 57.5 MHz IF", "1700125 1700125 Tab Tab 0 Y",
     "F1", "6BC12300604D2800", "F1", "170.0125|170.0125|   . |   . |0|Y"},
    {&single::kVestasX, "174 MHz, 45.0 MHz IF", "1740000 1740000 Tab Tab 0 Y", "F2",
     "6A65810068F00B00", "F2", "174.0000|174.0000|   . |   . |0|Y"},
    // Choice 1: 136.5 MHz has range code 0, 138 MHz code 2.
    {&single::kVestasX, "range codes from 135 MHz", "1365000 1380000 Tab Tab 0 Y", "F1",
     "2A13C300005D4200", "F1", "136.5000|138.0000|   . |   . |0|Y"},
    {&single::kVestasX, "UHF lower edge asks nothing", "4030250 4030250 Tab Tab 0 Y", "",
     "007DAB0000BF2B00", "", "403.0250|403.0250|   . |   . |0|Y"},
    {&single::kVestasX, "UHF upper edge, receive step code 8", "4700000 4700000 Tab Tab 0 Y", "",
     "68108A0068520A00", "", "470.0000|470.0000|   . |   . |0|Y"},
    {&single::kVestasX, "half step, receive DCG, CCT Y, STE N", "1500000 1500000 0719 754D Y N",
     "F1", "8A44C5E306AE07D3", "F1", "150.0000|150.0000| 71.9|754.D|3|N"},

    // Trekr 800 MHz: no gap, bits 6 and 16 in flag nibbles, the CCT's two low bits.
    // Rx N = 61505 (F041H), Tx N = 68081 (109F1H: bits 16 and 6).
    {&single::kTrekr800, "851.0125 MHz", "8510125 8510125 Tab Tab 0 Y", "", "650F10006C901B00", "",
     "851.0125|851.0125|   . |   . |0|Y"},
    // Rx N = 58960 (E650H, bit 6: step code 5); Tx N = 65536.
    {&single::kTrekr800, "transmit N 10000H, CCT Y", "8192000 8192000 Tab Tab Y Y", "",
     "056E01000B000000", "", "819.2000|819.2000|   . |   . |3|Y"},
    // Tx N = 64480 (FBE0H, bit 6 set): nibble 9 = 4 + CCT 1.
    {&single::kTrekr800, "lower edge, CCT 1", "8060000 8060000 Tab Tab 1 Y", "", "012E030005BF0A00",
     "", "806.0000|806.0000|   . |   . |1|Y"},
    {&single::kTrekr800, "upper edge, CCT 2, STE N", "8700000 8700000 Tab Tab 2 N", "",
     "616F07006EF00A00", "", "870.0000|870.0000|   . |   . |2|N"},
    {&single::kTrekr800, "CTCSS and DCG", "8510125 8510125 1000 023D 0 Y", "", "E50F10316C901BC9",
     "", "851.0125|851.0125|100.0| 23.D|0|Y"},
};

TEST(SingleRoundTrip, TypedRowToImageRowToGrid) {
  for (const Trip& t : kTrips) {
    SCOPED_TRACE(std::string(t.d->name) + ": " + t.what);
    auto saved = edit_new(*t.d, t.row, t.answers);
    ASSERT_EQ(saved.status, 0);
    const std::string file = saved.file("TEMP.PRG");
    ASSERT_EQ(file.size(), 256u);
    EXPECT_EQ(image_row(file, 1), t.record);
    // Every other row holds the program's empty record.
    for (int c = 2; c <= 16; ++c) EXPECT_EQ(image_row(file, c), empty_row(*t.d)) << c;

    auto shown = reopen(*t.d, file, t.reopen_answers);
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(grid_fields(shown, 1), t.shown);
    EXPECT_EQ(grid_fields(shown, 2), kBlankFields);
    EXPECT_EQ(shown.file("TEMP.PRG"), file);  // saved again as read
  }
}

TEST(SingleRoundTrip, ReceiveOnlyChannels) {
  // Row 1 fixes the band; row 2 receives only.  Its tones, CCT and STE are
  // stored, its transmit word carries the program's no-transmit mark (000F,
  // FFFB in edit-trekr800), its transmit range code is the one of row 1.
  struct Case {
    const Deliverable* d;
    const char* rows;
    const char* record;  // channel 2
    const char* shown;   // grid row 2 after the reopen
  };
  const Case cases[] = {
      // 6.25 kHz: Rx N = 21730, code 3; CCT 2 is code 4; the half step is
      // no longer in nibble 13, which holds the mark.
      {&single::kVestasWb, "1500000 1500000 Tab Tab 0 Y Tab 1465125 0719 754D 2 N",
       "E39A2EE364000FD3", "   .    |146.5125| 71.9|754.D|2|N"},
      // Where edit990-trekr writes FFFB; CCT 1 as read; Tx range 4 of row 1.
      {&single::kTrekr, "1465200 1465200 Tab Tab 0 Y Tab 1465200 0719 Tab 1 N", "4A56070041000FD3",
       "   .    |146.5200| 71.9|   . |1|N"},
      // Flag nibble 8: receive DCG, STE Y; CCT 2 is code 7.
      {&single::kVestas, "1500000 1500000 Tab Tab 0 Y Tab 1465200 0670 754D 2 Y",
       "824DC1E370000F10", "   .    |146.5200| 67.0|754.D|2|Y"},
      // UHF: Rx N = 32201; range codes 2 (450 MHz, row 1) and 6; 1D0H puts
      // bit 8 in nibble 0.
      {&single::kVestasX, "4500000 4500000 Tab Tab 0 Y Tab 4600125 023D 1799 0 Y",
       "70BF98D0A0000F31", "   .    |460.0125| 23.D|179.9|0|Y"},
      // Rx N = 61506 (F042H): bit 6 gives step code 5.
      {&single::kTrekr800, "8510125 8510125 Tab Tab 0 Y Tab 8510250 1000 023D 1 N",
       "E50F243161FFFBC9", "   .    |851.0250|100.0| 23.D|1|N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.d->name) + " " + c.rows);
    auto saved = edit_new(*c.d, c.rows);
    ASSERT_EQ(saved.status, 0);
    const std::string file = saved.file("TEMP.PRG");
    EXPECT_EQ(image_row(file, 2), c.record);
    EXPECT_EQ(image_row(file, 3), empty_row(*c.d));
    auto shown = reopen(*c.d, file);
    EXPECT_EQ(grid_fields(shown, 2), c.shown);
  }
}

TEST(SingleRoundTrip, SixteenChannelsFillTheImageInItsRowOrder) {
  // Channel c is row 15 - c, channel 16 row 15: 146.5200 + c x 0.0200 MHz,
  // each row its own record.  Tx = Rx, 5 kHz, range code 4 all through.
  std::string rows;
  for (int c = 1; c <= 16; ++c)
    rows += std::to_string(1465200 + 200 * c) + " " + std::to_string(1465200 + 200 * c) +
            " Tab Tab 0 Y ";
  auto saved = edit_new(single::kTrekr, rows);
  ASSERT_EQ(saved.status, 0);
  const std::string file = saved.file("TEMP.PRG");
  // Channel 1, 146.5400 MHz: Rx N = 22,874,000 / 500 = 45748 (V 16534H),
  // Tx N = 29308 (V E4BCH).  Channel 15, 146.8200 MHz: Rx N = 45804
  // (V 165ACH), Tx N = 29364 (V E534H).  Channel 16, 146.8400 MHz: Rx N =
  // 45808 (V 165B0H), Tx N = 29368 (V E538H).
  EXPECT_EQ(file.substr(16 * 14, 16), "4A564300404ECB00");
  EXPECT_EQ(file.substr(0, 16), "4A56CA00405E4300");
  EXPECT_EQ(file.substr(16 * 15, 16), "4A560B00405E8300");
  auto shown = reopen(single::kTrekr, file);
  for (int c = 1; c <= 16; ++c) {
    char f[9];
    std::snprintf(f, sizeof f, "%8.4f", (1465200 + 200 * c) / 10000.0);
    EXPECT_EQ(grid_fields(shown, c), std::string(f) + "|" + f + "|   . |   . |0|Y") << c;
  }
}

}  // namespace

namespace {

// The row-layout programs' messages: one line on row 24, 40 or 41
// characters with a one-digit channel.
constexpr const char* kInvalid1 = " Channel 1 is Invalid                  ";
constexpr const char* kInvalid2 = " Channel 2 is Invalid                  ";
constexpr const char* kInvalid16 = " Channel 16 is Invalid                  ";
constexpr const char* kOutOfBand1 = " Channel 1 is Out of Band              ";
constexpr const char* kOutOfBand2 = " Channel 2 is Out of Band              ";
constexpr const char* kCtcss1 = " CTCSS tone on 1 is Invalid             ";
constexpr const char* kDcg1 = " DCG Code on 1 is Invalid               ";

struct Refusal {
  const Deliverable* d;
  const char* what;
  const char* rows;
  const char* answers;  // the questions of each commit
  const char* message;
  int row, col;  // where the grid cursor is left
  bool list;     // a tone message opens the valid-code list, which a key closes
};

const Refusal kRefusals[] = {
    // Faults the fields and bands show.
    {&single::kVestasWb, "no step fits", "1465210 1465200 Tab Tab 0 Y", "", kInvalid1, 6, 8, false},
    {&single::kVestasWb, "receive fits no step", "1465200 1465210 Tab Tab 0 Y", "", kInvalid1, 6,
     22, false},
    {&single::kVestasWb, "no common step", "1465200 1465125 Tab Tab 0 Y", "", kInvalid1, 6, 8,
     false},
    {&single::kTrekr, "UHF off the 12.5 kHz raster", "4500050 4500050 Tab Tab 0 Y", "", kInvalid1,
     6, 8, false},
    {&single::kVestas, "UHF off the 12.5 kHz raster", "4500050 4500050 Tab Tab 0 Y", "", kInvalid1,
     6, 8, false},
    {&single::kTrekr, "outside every band", "1359950 1359950 Tab Tab 0 Y", "", kInvalid1, 6, 8,
     false},
    {&single::kTrekr800, "not a multiple of 6.25 kHz", "8510060 8510125 Tab Tab 0 Y", "", kInvalid1,
     6, 8, false},
    {&single::kTrekr800, "below 806 MHz", "8059875 8059875 Tab Tab 0 Y", "", kInvalid1, 6, 8,
     false},
    // A receive-only first channel has no band to be in yet.
    {&single::kTrekr, "a receive-only first channel", "Tab 1500000 Tab Tab 0 Y", "", kOutOfBand1, 6,
     22, false},
    {&single::kTrekr, "transmit and receive in two bands", "1500000 4500000 Tab Tab 0 Y", "",
     kOutOfBand1, 6, 22, false},
    {&single::kVestas, "row 2 in another band", "1500000 1500000 Tab Tab 0 Y 4500000 4500000", "",
     kOutOfBand2, 7, 8, false},
    {&single::kTrekr, "transmit tone off the range", "1500000 1500000 0500 Tab 0 Y", "", kCtcss1, 6,
     36, true},
    {&single::kTrekr, "receive DCG code off the table", "1500000 1500000 Tab 999D 0 Y", "", kDcg1,
     6, 49, true},
    {&single::kVestas, "tone off the list", "1500000 1500000 1010 Tab 0 Y", "", kCtcss1, 6, 36,
     true},
    {&single::kVestas, "DCG 000", "1500000 1500000 000D Tab 0 Y", "", kDcg1, 6, 36, true},
    // The tones of a row without frequencies are read and checked too.
    {&single::kVestasWb, "a tone off the range in an empty row", "Tab Tab 0450 Tab 0 Y", "",
     kCtcss1, 6, 36, true},
    {&single::kTrekr800, "a DCG code off the table in an empty row", "Tab Tab Tab 055D 0 Y", "",
     kDcg1, 6, 49, true},
    // Channel 16: the number makes the line one character longer.
    {&single::kTrekr, "channel 16 outside every band",
     "Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down 1359950", "",
     kInvalid16, 21, 8, false},

    // Records that would carry the empty mark (000F, in edit-trekr800 FFFB)
    // in nibbles 2-5 or the no-transmit mark in nibbles 10-13.
    // Rx N = 41,100,000 / 1250 = 32880: word 00B0H, with STE off 00F0H.
    {&single::kVestasWb, "receive 421.7 MHz with STE N", "4217000 4217000 Tab Tab 0 N", "",
     kInvalid1, 6, 22, false},
    // Tx N = 32880 at 5 kHz and at 12.5 kHz; the half step sets bit 6.
    {&single::kVestasWb, "transmit 164.4 MHz with a half-step tone", "1644000 1644000 0719 Tab 0 Y",
     "", kInvalid1, 6, 8, false},
    {&single::kVestasWb, "transmit 411.0 MHz with a half-step tone", "4110000 4110000 0719 Tab 0 Y",
     "", kInvalid1, 6, 8, false},
    // Rx N = (49,320,000 - 8,220,000) / 1250 = 32880.
    {&single::kTrekr, "receive 493.2 MHz with STE N", "4932000 4932000 Tab Tab 0 N", "", kInvalid1,
     6, 22, false},
    {&single::kTrekr, "transmit 164.4 MHz with a half-step tone", "1644000 1644000 0719 Tab 0 Y",
     "", kInvalid1, 6, 8, false},
    // Rx N = (46,850,000 - 5,750,000) / 1250 = 32880.
    {&single::kVestasX, "receive 468.5 MHz with STE N", "4685000 4685000 Tab Tab 0 N", "",
     kInvalid1, 6, 22, false},
    {&single::kVestasX, "transmit 411.0 MHz with a half-step tone", "4110000 4110000 0719 Tab 0 Y",
     "", kInvalid1, 6, 8, false},
    // 6.25 kHz: Rx N = (16,050,000 + 4,500,000) / 625 = 32880 at 45.0 MHz,
    // (14,800,000 + 5,750,000) / 625 = 32880 at 57.5 MHz.
    {&single::kVestasX, "receive 160.5 MHz, STE N, 45.0 MHz IF", "1605125 1605000 Tab Tab 0 N",
     "F2", kInvalid1, 6, 22, false},
    {&single::kVestasX, "receive 148.0 MHz, STE N, 57.5 MHz IF", "1480125 1480000 Tab Tab 0 N",
     "F1", kInvalid1, 6, 22, false},
    // Tx N = 65471 (FFBFH) and 65535: FFFB in nibbles 10-13.
    {&single::kTrekr800, "transmit 818.3875 MHz", "8183875 8183875 Tab Tab 0 Y", "", kInvalid1, 6,
     8, false},
    {&single::kTrekr800, "transmit 819.1875 MHz", "8191875 8191875 Tab Tab 0 Y", "", kInvalid1, 6,
     8, false},

    // Rows the decoder would hide or drop.
    {&single::kVestasWb, "a channel after an empty row", "Enter 1500000 1500000 Tab Tab 0 Y", "",
     kInvalid2, 7, 22, false},
    {&single::kTrekr800, "a channel after an empty row", "Enter 8510125 8510125 Tab Tab 0 Y", "",
     kInvalid2, 7, 22, false},
    {&single::kTrekr, "transmit without receive", "1500000 Tab Tab Tab 0 Y", "", kInvalid1, 6, 22,
     false},
    {&single::kVestasX, "transmit without receive", "1500000 Tab Tab Tab 0 Y", "F1", kInvalid1, 6,
     22, false},
    {&single::kVestas, "a second channel transmitting only",
     "1500000 1500000 Tab Tab 0 Y 1500000 Tab Tab Tab 0 Y", "", kInvalid2, 7, 22, false},

    // Computed CCT codes 8, 9 and 13 would spill into the extension bit.
    {&single::kVestasWb, "computed CCT 8", "1500000 1500000 Tab Tab 8 Y", "", kInvalid1, 6, 62,
     false},
    {&single::kVestasX, "computed CCT 9", "1500000 1500000 Tab Tab 9 Y", "F1", kInvalid1, 6, 62,
     false},
    {&single::kVestasX, "computed CCT D", "4500000 4500000 Tab Tab D Y", "", kInvalid1, 6, 62,
     false},
    // Vesta S and the 800 MHz model take only the answers they store, as the
    // 950/990 programs of the same radios do.
    {&single::kVestas, "Vesta S CCT 7", "1500000 1500000 Tab Tab 7 Y", "", kInvalid1, 6, 62, false},
    {&single::kTrekr800, "800 MHz CCT 4", "8510125 8510125 Tab Tab 4 Y", "", kInvalid1, 6, 62,
     false},

    // Vesta SX VHF-class frequencies outside 135-174 MHz would read back as
    // others; they ask no question.
    {&single::kVestasX, "134.995 MHz", "1349950 1349950 Tab Tab 0 Y", "", kInvalid1, 6, 8, false},
    {&single::kVestasX, "174.005 MHz", "1740050 1740050 Tab Tab 0 Y", "", kInvalid1, 6, 8, false},
    {&single::kVestasX, "100 MHz", "1000000 1000000 Tab Tab 0 Y", "", kInvalid1, 6, 8, false},
    {&single::kVestasX, "480 MHz receive", "1500000 4800000 Tab Tab 0 Y", "F1", kInvalid1, 6, 22,
     false},
};

TEST(SingleRoundTrip, RefusedRowsKeepEditingOnTheFailingField) {
  for (const Refusal& t : kRefusals) {
    SCOPED_TRACE(std::string(t.d->name) + ": " + t.what);
    // The first Escape commits and fails; editing resumes on the field, a
    // second Escape fails again the same way, and only Q leaves (status 2).
    const std::string after = std::string(" ") + t.answers + (t.list ? " x" : "");
    auto r = harness::run(answering_body(*t.d), {"new.hex", "2"},
                          std::string("E ") + t.rows + " Esc" + after + " Esc" + after + " Q");
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.exists("TEMP.PRG"));
    // The message and its padding over the editing prompt.
    std::string message = t.message;
    message.resize(80, ' ');
    EXPECT_EQ(r.line(24), message);
    EXPECT_EQ(r.pc->cursor_row(), t.row);
    EXPECT_EQ(r.pc->cursor_col(), t.col);
    EXPECT_EQ(r.pc->bells, 2);  // one before each message
    EXPECT_EQ(r.pc->keys_left(), 0u);
  }
}

TEST(SingleRoundTrip, AcceptedNearTheRefusals) {
  // The neighbours of the refused entries are stored as the rules give them.
  struct Case {
    const Deliverable* d;
    const char* what;
    const char* rows;
    const char* answers;
    const char* record;  // channel 1
  };
  const Case cases[] = {
      // edit-trekr keeps the three low bits of any CCT: 9 is stored as 1.
      {&single::kTrekr, "CCT 9 as read", "1465200 1465200 Tab Tab 9 Y", "", "4A560300414E8B00"},
      // Tx 164.4 MHz without the half step (67.0 Hz is 071H): word 100B0H,
      // nibble 13 B; Rx N = 30740 (V F014H).
      {&single::kVestasWb, "transmit 164.4 MHz, whole-step tone", "1644000 1644000 0670 Tab 0 Y",
       "", "620F410068000B71"},
      // Tx N = 65472 (FFC0H): bit 6 in nibble 9, word nibbles FF08.
      {&single::kTrekr800, "transmit 818.4 MHz", "8184000 8184000 Tab Tab 0 Y", "",
       "016E010004FF0800"},
      // An empty row at the end hides nothing; empty rows hold 000F.
      {&single::kVestasX, "empty rows after the last channel", "4500000 4500000 Tab Tab 0 Y Enter",
       "", "205F820028910200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.d->name) + ": " + c.what);
    auto r = edit_new(*c.d, c.rows, c.answers);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(image_row(r.file("TEMP.PRG"), 1), c.record);
  }
}

TEST(SingleRoundTrip, AnAllEmptyGridWritesSixteenEmptyRecords) {
  for (const Deliverable* d : harness::kRowLayout) {
    SCOPED_TRACE(d->name);
    // An operation other than 1-3 starts on 256 zero bytes; the commit
    // rewrites every row.
    auto r = harness::run(answering_body(*d), {"new.hex", "9"}, "E Esc Esc");
    ASSERT_EQ(r.status, 0);
    std::string expected;
    for (int c = 0; c < 16; ++c) expected += empty_row(*d);
    EXPECT_EQ(r.file("TEMP.PRG"), expected);
  }
}

}  // namespace
