// Whole edits of the multi-mode editors: a row typed into the grid, the
// record the commit stores for it in TEMP.PRG, and the grid that the saved
// file shows when it is opened again.  Expected records are worked out by
// hand from the record layout and the models' offsets, steps and range codes.
#include <gtest/gtest.h>

#include <string>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "tests/harness/grid_text.h"
#include "tests/harness/multimode.h"
#include "tests/harness/run.h"

namespace {

using harness::body;
using harness::grid_fields;
using harness::RunOptions;
using multimode::Deliverable;

// The 16 nibbles of the record of screen channel `channel` of `page` in a
// saved file, nibble 0 first: file byte k of block b holds page 2b in its
// low nibble and page 2b + 1 in its high one.
std::string record_nibbles(const std::string& file, int page, int channel) {
  const int r = channel == 16 ? 15 : 15 - channel;
  std::string out;
  for (int k = 0; k < 16; ++k) {
    const unsigned char byte = static_cast<unsigned char>(file.at(256 * (page / 2) + 16 * r + k));
    out += "0123456789ABCDEF"[page % 2 ? byte >> 4 : byte & 0xF];
  }
  return out;
}

// An all-zero image (an operation other than 1-3), the grid rows typed from
// (6, 8), the grid left with Escape and the image saved.  `answers` are the
// keys that the questions of the commit read.
harness::RunResult edit_new(const Deliverable& d, const std::string& rows,
                            const std::string& answers = "") {
  return harness::run(body(d), {"new.bin", "9"}, "E " + rows + " Esc " + answers + " Esc");
}

// The saved file opened again; `answers` for the questions of the decode,
// then Q at the command menu.
harness::RunResult reopen(const Deliverable& d, const std::string& file,
                          const std::string& answers = "") {
  RunOptions o;
  o.files["p.bin"] = file;
  return harness::run(body(d), {"p.bin", "1"}, answers + " Q", o);
}

// The record that the commit stores for an empty row.
std::string empty_record(const Deliverable& d) {
  if (&d == &multimode::kTrekr) return "0FFFFB0008FFFB00";
  if (&d == &multimode::kTrekr800) return "0FFFFB000CFFFB00";
  return "00000F0000000F00";
}

struct Trip {
  const Deliverable* d;
  const char* what;
  const char* row;             // keys of grid row 1
  const char* answers;         // the commit's questions
  const char* record;          // page 0, channel 1
  const char* reopen_answers;  // the decode's questions
  const char* shown;           // grid row 1 after the reopen
};

const Trip kTrips[] = {
    // Vesta S Wideband: RangeCode 6 in both flag nibbles.
    {&multimode::kVestasWb, "VHF 5 kHz, the worked example", "1500000 1500000 Tab Tab 0 Y", "",
     "629D490060AE0300", "", "150.0000|150.0000|   . |   . |0|Y"},
    {&multimode::kVestasWb, "VHF 6.25 kHz", "1465125 1465125 Tab Tab 0 Y", "", "639A2A00607B2100",
     "", "146.5125|146.5125|   . |   . |0|Y"},
    // The transmit frequency fits every step, the receive one only 6.25 kHz:
    // the step code must follow the step chosen, not the transmit StepFlags.
    {&multimode::kVestasWb, "6.25 kHz chosen by the receive side", "1465000 1465125 Tab Tab 0 Y",
     "", "639A2A00607B0100", "", "146.5000|146.5125|   . |   . |0|Y"},
    {&multimode::kVestasWb, "low band", "0300000 0300000 Tab Tab 0 Y", "", "62F3C80060E20B00", "",
     " 30.0000| 30.0000|   . |   . |0|Y"},
    {&multimode::kVestasWb, "low band edge", "0750000 0750000 Tab Tab 0 Y", "",
     // N_rx = 8,570,000 / 500 = 17140, N_tx = 15000.
     "62584B0060578100", "", " 75.0000| 75.0000|   . |   . |0|Y"},
    {&multimode::kVestasWb, "UHF receive N 8000H: step code 9, transmit extension",
     "4203000 4203000 Tab Tab 0 Y", "", "6900000068608900", "",
     "420.3000|420.3000|   . |   . |0|Y"},
    {&multimode::kVestasWb, "STE N sets bit 2 of nibble 5", "1500000 1500000 Tab Tab 0 N", "",
     "629D4D0060AE0300", "", "150.0000|150.0000|   . |   . |0|N"},
    {&multimode::kVestasWb, "VHF lower edge", "1360000 1360000 Tab Tab 0 Y", "", "623C4A00604D0800",
     "", "136.0000|136.0000|   . |   . |0|Y"},
    {&multimode::kVestasWb, "VHF upper edge, transmit extension", "1740000 1740000 Tab Tab 0 Y", "",
     "62FF410068F00B00", "", "174.0000|174.0000|   . |   . |0|Y"},
    // Transmit N = 32768: word 10000H, nibbles 10-13 all 0 and the extension bit.
    {&multimode::kVestasWb, "transmit N 8000H", "1638400 1638400 Tab Tab 0 Y", "",
     "62FE420068000000", "", "163.8400|163.8400|   . |   . |0|Y"},
    {&multimode::kVestasWb, "UHF lower edge", "4030250 4030250 Tab Tab 0 Y", "", "605FA10060BF2B00",
     "", "403.0250|403.0250|   . |   . |0|Y"},
    {&multimode::kVestasWb, "UHF upper edge", "5120000 5120000 Tab Tab 0 Y", "", "6993820068040000",
     "", "512.0000|512.0000|   . |   . |0|Y"},
    {&multimode::kVestasWb, "low band lower edge", "0269650 0269650 Tab Tab 0 Y", "",
     "62A3DA0060A21100", "", " 26.9650| 26.9650|   . |   . |0|Y"},
    // Trekr: RangeCodes from the classifier, 82.2 MHz IF.
    {&multimode::kTrekr, "VHF 5 kHz, range code 4", "1465200 1465200 Tab Tab 0 Y", "",
     "4A560300404E8B00", "", "146.5200|146.5200|   . |   . |0|Y"},
    {&multimode::kTrekr, "VHF 6.25 kHz, step code 11", "1465125 1465125 Tab Tab 0 Y", "",
     "4BD12B00407B2100", "", "146.5125|146.5125|   . |   . |0|Y"},
    {&multimode::kTrekr, "DCG both ways", "1465200 1465200 023D 754D 0 Y", "", "CA5603E3C04E8B31",
     "", "146.5200|146.5200| 23.D|754.D|0|Y"},
    {&multimode::kTrekr, "transmit half step", "1465200 1465200 0719 0719 0 Y", "",
     "4A5603E3404E8FD3", "", "146.5200|146.5200| 71.9| 71.9|0|Y"},
    {&multimode::kTrekr, "tone code bit 8", "1465200 1465200 1799 1799 0 Y", "", "5A5603D0504E8BD0",
     "", "146.5200|146.5200|179.9|179.9|0|Y"},
    {&multimode::kTrekr, "UHF, range code 6, transmit extension", "4625625 4625625 Tab Tab 0 Y", "",
     "61DED9006812D000", "", "462.5625|462.5625|   . |   . |0|Y"},
    {&multimode::kTrekr, "low band, bandsplit 1", "0330000 0330000 Tab Tab 0 Y", "F1",
     "2245800020338800", "", " 33.0000| 33.0000|   . |   . |0|Y"},
    {&multimode::kTrekr, "low band, bandsplit 2", "0330000 0330000 Tab Tab 0 Y", "F2",
     "0245800000338800", "", " 33.0000| 33.0000|   . |   . |0|Y"},
    {&multimode::kTrekr, "CCT Y is code 6", "1465200 1465200 Tab Tab Y Y", "", "4A560300464E8B00",
     "", "146.5200|146.5200|   . |   . |3|Y"},
    // Typed 5 is code 5, which shows as 3 again.
    {&multimode::kTrekr, "CCT 5 shows as 3", "1465200 1465200 Tab Tab 5 Y", "", "4A560300454E8B00",
     "", "146.5200|146.5200|   . |   . |3|Y"},
    {&multimode::kTrekr, "VHF lower edge", "1360000 1360000 Tab Tab 0 Y", "", "0A458B00004D0800",
     "", "136.0000|136.0000|   . |   . |0|Y"},
    {&multimode::kTrekr, "VHF upper edge, transmit extension", "1740000 1740000 Tab Tab 0 Y", "",
     "6A09820068F00B00", "", "174.0000|174.0000|   . |   . |0|Y"},
    {&multimode::kTrekr, "UHF lower edge", "4030250 4030250 Tab Tab 0 Y", "", "018C280000BF2B00",
     "", "403.0250|403.0250|   . |   . |0|Y"},
    {&multimode::kTrekr, "UHF upper edge, receive step code 9", "5120000 5120000 Tab Tab 0 Y", "",
     "69C0090068040000", "", "512.0000|512.0000|   . |   . |0|Y"},
    {&multimode::kTrekr, "low band lower edge", "0269650 0269650 Tab Tab 0 Y", "F1",
     "02A4190000A21100", "", " 26.9650| 26.9650|   . |   . |0|Y"},
    // Trekr 800 MHz: no gap, bits 6 and 16 in flag nibbles.
    {&multimode::kTrekr800, "851.0125 MHz", "8510125 8510125 Tab Tab 0 Y", "", "650F10006C901B00",
     "", "851.0125|851.0125|   . |   . |0|Y"},
    {&multimode::kTrekr800, "transmit N 10000H at 819.2 MHz", "8192000 8192000 Tab Tab 3 Y", "",
     // N_rx = 73,700,000 / 1250 = 58960 = E650H (bit 6 set); N_tx = 65536.
     "056E01000B000000", "", "819.2000|819.2000|   . |   . |3|Y"},
    {&multimode::kTrekr800, "lower edge", "8060000 8060000 Tab Tab 0 Y", "", "012E030004BF0A00", "",
     "806.0000|806.0000|   . |   . |0|Y"},
    {&multimode::kTrekr800, "upper edge", "8700000 8700000 Tab Tab 0 Y", "", "616F03006CF00A00", "",
     "870.0000|870.0000|   . |   . |0|Y"},
    {&multimode::kTrekr800, "CTCSS and DCG", "8510125 8510125 1000 023D 0 Y", "",
     "E50F10316C901BC9", "", "851.0125|851.0125|100.0| 23.D|0|Y"},
    // Vesta S: flag nibble first, table tones, CCT in nibble 8.
    {&multimode::kVestas, "6.25 kHz, STE N, table tones, CCT Y", "1465125 1465125 1000 0670 Y N",
     "", "239A2A10B07B21B0", "", "146.5125|146.5125|100.0| 67.0|3|N"},
    {&multimode::kVestas, "6.25 kHz chosen by the receive side", "1465000 1465125 Tab Tab 0 Y", "",
     "039A2A00007B0100", "", "146.5000|146.5125|   . |   . |0|Y"},
    {&multimode::kVestas, "118 Hz is stored as 01H", "1500000 1500000 1180 1180 0 Y", "",
     "029D490100AE0301", "", "150.0000|150.0000|118.8|118.8|0|Y"},
    {&multimode::kVestas, "CCT 4 is code 15", "1500000 1500000 Tab Tab 4 Y", "", "029D4900F0AE0300",
     "", "150.0000|150.0000|   . |   . |4|Y"},
    {&multimode::kVestas, "DCG both ways, STE N: flag nibble 14", "1500000 1500000 023D 754D 0 N",
     "", "E29D49E300AE0331", "", "150.0000|150.0000| 23.D|754.D|0|N"},
    {&multimode::kVestas, "VHF lower edge", "1360000 1360000 Tab Tab 0 Y", "", "023C4A00004D0800",
     "", "136.0000|136.0000|   . |   . |0|Y"},
    {&multimode::kVestas, "VHF 5 kHz, transmit extension", "1700000 1700000 Tab Tab 0 Y", "",
     "028F4B0008900900", "", "170.0000|170.0000|   . |   . |0|Y"},
    {&multimode::kVestas, "VHF upper edge", "1740000 1740000 Tab Tab 0 Y", "", "02FF410008F00B00",
     "", "174.0000|174.0000|   . |   . |0|Y"},
    {&multimode::kVestas, "UHF lower edge, step code 1", "4030250 4030250 Tab Tab 0 Y", "",
     "015FA10000BF2B00", "", "403.0250|403.0250|   . |   . |0|Y"},
    {&multimode::kVestas, "UHF receive N over 8000H, step code 9", "4500000 4500000 Tab Tab 0 Y",
     "", "0921880008910200", "", "450.0000|450.0000|   . |   . |0|Y"},
    {&multimode::kVestas, "low band upper edge", "0750000 0750000 Tab Tab 0 Y", "",
     "02584B0000578100", "", " 75.0000| 75.0000|   . |   . |0|Y"},
    {&multimode::kVestas, "UHF upper edge", "4700000 4700000 Tab Tab 0 Y", "", "09F1800008520A00",
     "", "470.0000|470.0000|   . |   . |0|Y"},
    {&multimode::kVestas, "low band lower edge", "0269650 0269650 Tab Tab 0 Y", "",
     "02A3DA0000A21100", "", " 26.9650| 26.9650|   . |   . |0|Y"},
    // Vesta SX: the radio-IF question in the commit and again in the decode.
    {&multimode::kVestasX, "VHF 5 kHz, 57.5 MHz IF", "1500000 1500000 Tab Tab 0 Y", "F1",
     "0A44C10000AE0300", "F1", "150.0000|150.0000|   . |   . |0|Y"},
    {&multimode::kVestasX, "6.25 kHz, 45.0 MHz IF: bit 15 clear", "1465125 1465125 Tab Tab 0 Y",
     "F2", "4BFE2300407B2100", "F2", "146.5125|146.5125|   . |   . |0|Y"},
    {&multimode::kVestasX, "6.25 kHz, 57.5 MHz IF: bit 15 clear", "1465125 1465125 Tab Tab 0 Y",
     "F1", "4BFF2000407B2100", "F1", "146.5125|146.5125|   . |   . |0|Y"},
    {&multimode::kVestasX, "6.25 kHz, 57.5 MHz IF: bit 15 restored", "1700125 1700125 Tab Tab 0 Y",
     "F1", "6BC12300604D2800", "F1", "170.0125|170.0125|   . |   . |0|Y"},
    {&multimode::kVestasX, "136 MHz, 57.5 MHz IF", "1360000 1360000 Tab Tab 0 Y", "F1",
     "2AE2C200204D0800", "F1", "136.0000|136.0000|   . |   . |0|Y"},
    {&multimode::kVestasX, "136 MHz, 45.0 MHz IF", "1360000 1360000 Tab Tab 0 Y", "F2",
     "0AA18A00004D0800", "F2", "136.0000|136.0000|   . |   . |0|Y"},
    {&multimode::kVestasX, "174 MHz, 57.5 MHz IF", "1740000 1740000 Tab Tab 0 Y", "F1",
     "6A96C90068F00B00", "F1", "174.0000|174.0000|   . |   . |0|Y"},
    {&multimode::kVestasX, "174 MHz, 45.0 MHz IF", "1740000 1740000 Tab Tab 0 Y", "F2",
     "6A65810068F00B00", "F2", "174.0000|174.0000|   . |   . |0|Y"},
    {&multimode::kVestasX, "UHF asks nothing", "4500000 4500000 Tab Tab 0 Y", "",
     "205F820028910200", "", "450.0000|450.0000|   . |   . |0|Y"},
    {&multimode::kVestasX, "UHF lower edge", "4030250 4030250 Tab Tab 0 Y", "", "007DAB0000BF2B00",
     "", "403.0250|403.0250|   . |   . |0|Y"},
    {&multimode::kVestasX, "UHF upper edge, receive step code 8", "4700000 4700000 Tab Tab 0 Y", "",
     "68108A0068520A00", "", "470.0000|470.0000|   . |   . |0|Y"},
    {&multimode::kVestasX, "half step and receive DCG", "1500000 1500000 0719 754D 0 Y", "F1",
     "8A44C1E300AE07D3", "F1", "150.0000|150.0000| 71.9|754.D|0|Y"},
};

TEST(RoundTrip, TypedRowToRecordToGrid) {
  for (const Trip& t : kTrips) {
    SCOPED_TRACE(std::string(t.d->name) + ": " + t.what);
    auto saved = edit_new(*t.d, t.row, t.answers);
    ASSERT_EQ(saved.status, 0);
    const std::string file = saved.file("TEMP.PRG");
    ASSERT_EQ(file.size(), 2048u);
    EXPECT_EQ(record_nibbles(file, 0, 1), t.record);
    EXPECT_EQ(static_cast<unsigned char>(file[0x600]), 1u);  // the page's channel count
    // The rest of the page holds the model's empty record.
    EXPECT_EQ(record_nibbles(file, 0, 2), empty_record(*t.d));
    EXPECT_EQ(record_nibbles(file, 1, 1), "0000000000000000");  // other pages untouched
    EXPECT_EQ(record_nibbles(file, 0, 16), empty_record(*t.d));

    auto shown = reopen(*t.d, file, t.reopen_answers);
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(grid_fields(shown, 1), t.shown);
    EXPECT_EQ(grid_fields(shown, 2), "   .    |   .    |   . |   . | | ");
  }
}

TEST(RoundTrip, ReceiveOnlyChannelsOfEveryModel) {
  // Row 1 fixes the page's band; row 2 receives only.  Its tones, CCT and
  // STE are stored, its transmit word carries the no-transmit mark, and its
  // transmit range code is the one of row 1.
  struct Case {
    const Deliverable* d;
    const char* rows;
    const char* record;  // channel 2
    const char* shown;   // grid row 2 after the reopen
  };
  const Case cases[] = {
      // 6.25 kHz: N = 13,581,250 / 625 = 21730, code 3; CCT 2 is code 4.
      {&multimode::kVestasWb, "1500000 1500000 Tab Tab 0 Y Tab 1465125 0719 754D 2 N",
       "E39A2EE364000FD3", "   .    |146.5125| 71.9|754.D|2|N"},
      // N = 76,882,500 / 1250 = 61506 = F042H: bit 6 gives step code 5.
      {&multimode::kTrekr800, "8510125 8510125 Tab Tab 0 Y Tab 8510250 1000 023D 1 N",
       "E50F243161FFFBC9", "   .    |851.0250|100.0| 23.D|1|N"},
      // Flag nibble 8: receive DCG, STE Y; CCT 2 is code 7.
      {&multimode::kVestas, "1500000 1500000 Tab Tab 0 Y Tab 1465200 0670 754D 2 Y",
       "824DC1E370000F10", "   .    |146.5200| 67.0|754.D|2|Y"},
      // UHF N = 40,251,250 / 1250 = 32201, code 0; range codes 6 and, from
      // 450 MHz, 2; tone code 1D0H puts bit 8 in nibble 0.
      {&multimode::kVestasX, "4500000 4500000 Tab Tab 0 Y Tab 4600125 023D 1799 0 Y",
       "70BF98D0A0000F31", "   .    |460.0125| 23.D|179.9|0|Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.d->name) + " " + c.rows);
    auto saved = edit_new(*c.d, c.rows);
    ASSERT_EQ(saved.status, 0);
    const std::string file = saved.file("TEMP.PRG");
    EXPECT_EQ(record_nibbles(file, 0, 2), c.record);
    EXPECT_EQ(static_cast<unsigned char>(file[0x600]), 2u);
    auto shown = reopen(*c.d, file);
    EXPECT_EQ(grid_fields(shown, 2), c.shown);
  }
}

TEST(RoundTrip, ReceiveOnlyChannelMarksItsTransmitWord) {
  // Row 2 receives only: the transmit word takes the no-transmit pattern,
  // the range code of the transmit side is the one of row 1.
  auto saved = edit_new(multimode::kTrekr, "1465200 1465200 Tab Tab 0 Y Tab 1465200 0719 Tab 1 N");
  ASSERT_EQ(saved.status, 0);
  const std::string file = saved.file("TEMP.PRG");
  EXPECT_EQ(record_nibbles(file, 0, 2), "4A56070042FFFBD3");
  EXPECT_EQ(static_cast<unsigned char>(file[0x600]), 2u);
  auto shown = reopen(multimode::kTrekr, file);
  EXPECT_EQ(grid_fields(shown, 2), "   .    |146.5200| 71.9|   . |1|N");
}

}  // namespace

namespace {

constexpr const char* kInvalid1 = " Channel 1 is Invalid                   ";
constexpr const char* kInvalid2 = " Channel 2 is Invalid                   ";
constexpr const char* kOutOfBand1 = "  Channel 1 is Out of Band              ";
constexpr const char* kOutOfBand2 = "  Channel 2 is Out of Band              ";
constexpr const char* kCtcss1 = "  CTCSS tone on 1 is Invalid            ";
constexpr const char* kDcg1 = "  DCG Code on 1 is Invalid              ";

struct Refusal {
  const Deliverable* d;
  const char* what;
  const char* rows;
  const char* answers;
  const char* message;
  int row, col;  // where the grid cursor is left
};

const Refusal kRefusals[] = {
    // Faults the fields and bands show.
    {&multimode::kVestasWb, "no step fits", "1465210 1465200 Tab Tab 0 Y", "", kInvalid1, 6, 8},
    {&multimode::kVestasWb, "receive fits no step", "1465200 1465210 Tab Tab 0 Y", "", kInvalid1, 6,
     22},
    {&multimode::kVestasWb, "no common step", "1465200 1465125 Tab Tab 0 Y", "", kInvalid1, 6, 8},
    {&multimode::kTrekr, "UHF off the 12.5 kHz raster", "4500050 4500050 Tab Tab 0 Y", "",
     kInvalid1, 6, 8},
    {&multimode::kVestasWb, "UHF off the 12.5 kHz raster", "4500050 4500050 Tab Tab 0 Y", "",
     kInvalid1, 6, 8},
    {&multimode::kVestas, "UHF off the 12.5 kHz raster", "4500050 4500050 Tab Tab 0 Y", "",
     kInvalid1, 6, 8},
    {&multimode::kVestasX, "UHF off the 12.5 kHz raster", "4500050 4500050 Tab Tab 0 Y", "",
     kInvalid1, 6, 8},
    {&multimode::kTrekr, "receive-only row 2 in another band",
     "1500000 1500000 Tab Tab 0 Y Tab 4500000", "", kOutOfBand2, 7, 22},
    {&multimode::kTrekr, "outside every band", "1359950 1359950 Tab Tab 0 Y", "", kInvalid1, 6, 8},
    {&multimode::kTrekr, "receive outside every band", "1500000 1740050 Tab Tab 0 Y", "", kInvalid1,
     6, 22},
    {&multimode::kTrekr, "transmit and receive in two bands", "1500000 4500000 Tab Tab 0 Y", "",
     kOutOfBand1, 6, 22},
    {&multimode::kTrekr, "row 2 in another band", "1500000 1500000 Tab Tab 0 Y 4500000 4500000", "",
     kOutOfBand2, 7, 8},
    {&multimode::kTrekr, "a receive-only first channel", "Tab 1500000 Tab Tab 0 Y", "", kOutOfBand1,
     6, 22},
    {&multimode::kTrekr, "transmit tone off the range", "1500000 1500000 0500 Tab 0 Y", "", kCtcss1,
     6, 36},
    {&multimode::kTrekr, "receive DCG code off the table", "1500000 1500000 Tab 999D 0 Y", "",
     kDcg1, 6, 49},
    {&multimode::kVestas, "tone off the list", "1500000 1500000 1010 Tab 0 Y", "", kCtcss1, 6, 36},
    {&multimode::kVestas, "DCG 000", "1500000 1500000 000D Tab 0 Y", "", kDcg1, 6, 36},
    {&multimode::kTrekr800, "not a multiple of 6.25 kHz", "8510060 8510125 Tab Tab 0 Y", "",
     kInvalid1, 6, 8},
    // Records that would carry the empty or the no-transmit marks.
    {&multimode::kVestasWb, "receive word 000F", "4217000 4217000 Tab Tab 0 N", "", kInvalid1, 6,
     22},
    {&multimode::kTrekr, "transmit word FFFB", "4095875 4095875 Tab Tab 0 Y", "", kInvalid1, 6, 8},
    {&multimode::kTrekr800, "transmit word FFFB", "8183875 8183875 Tab Tab 0 Y", "", kInvalid1, 6,
     8},
    // Vesta SX frequencies the synthesizer word would hold as another one.
    {&multimode::kVestasX, "100 MHz", "1000000 1000000 Tab Tab 0 Y", "", kInvalid1, 6, 8},
    {&multimode::kVestasX, "480 MHz receive", "1500000 4800000 Tab Tab 0 Y", "F1", kInvalid1, 6,
     22},
    // Rows the decoder would hide or drop.
    {&multimode::kTrekr, "a channel after an empty row", "Enter 1500000 1500000 Tab Tab 0 Y", "",
     kInvalid2, 7, 22},
    {&multimode::kTrekr, "transmit without receive", "1500000 Tab Tab Tab 0 Y", "", kInvalid1, 6,
     22},
    // CCT entries the record cannot keep as typed.
    {&multimode::kTrekr, "computed CCT 8", "1500000 1500000 Tab Tab 8 Y", "", kInvalid1, 6, 62},
    {&multimode::kVestasWb, "computed CCT 9", "1500000 1500000 Tab Tab 9 Y", "", kInvalid1, 6, 62},
    {&multimode::kVestasX, "computed CCT D", "1500000 1500000 Tab Tab D Y", "F1", kInvalid1, 6, 62},
    {&multimode::kVestas, "Vesta S CCT 7", "1500000 1500000 Tab Tab 7 Y", "", kInvalid1, 6, 62},
    {&multimode::kVestas, "Vesta S CCT 5", "1500000 1500000 Tab Tab 5 Y", "", kInvalid1, 6, 62},
    {&multimode::kTrekr800, "800 MHz CCT 4", "8510125 8510125 Tab Tab 4 Y", "", kInvalid1, 6, 62},
    // Vesta S and the 800 MHz model keep only a blank, N, Y and the digits
    // they store: the letter answers R and T are refused there.
    {&multimode::kVestas, "Vesta S CCT R", "1500000 1500000 Tab Tab R Y", "", kInvalid1, 6, 62},
    {&multimode::kTrekr800, "800 MHz CCT T", "8510125 8510125 Tab Tab T Y", "", kInvalid1, 6, 62},
};

TEST(RoundTrip, RefusedRowsKeepEditingOnTheFailingField) {
  for (const Refusal& t : kRefusals) {
    SCOPED_TRACE(std::string(t.d->name) + ": " + t.what);
    // The first Escape commits and fails; editing resumes on the field, a
    // second Escape fails again the same way, and only Q leaves (status 2).
    auto r =
        harness::run(body(*t.d), {"new.bin", "9"},
                     std::string("E ") + t.rows + " Esc " + t.answers + " Esc " + t.answers + " Q");
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.exists("TEMP.PRG"));
    EXPECT_EQ(r.line(24).substr(0, std::string(t.message).size()), t.message);
    EXPECT_EQ(r.pc->cursor_row(), t.row);
    EXPECT_EQ(r.pc->cursor_col(), t.col);
    EXPECT_EQ(r.pc->keys_left(), 0u);
  }
}

TEST(RoundTrip, AcceptedNearTheRefusals) {
  // The neighbours of the refused entries are stored: STE Y keeps nibble 5
  // off the empty mark, 1 and 2 are CCT answers of Vesta S and the 800 MHz
  // model, a computed 7 is kept, an empty row at the end of the page hides
  // nothing.
  struct Case {
    const Deliverable* d;
    const char* rows;
    const char* answers;
    int channel;
    const char* record;
  };
  const Case cases[] = {
      {&multimode::kVestasWb, "4217000 4217000 Tab Tab 0 Y", "", 1, "69000B0068708800"},
      {&multimode::kVestas, "1500000 1500000 Tab Tab 1 Y", "", 1, "029D490030AE0300"},
      {&multimode::kTrekr800, "8510125 8510125 Tab Tab 2 Y", "", 1, "650F10006E901B00"},
      {&multimode::kTrekr, "1500000 1500000 Tab Tab 7 Y Enter", "", 1, "6AA68A0067AE0300"},
      // The computed form takes the letter answers: T is 2, code 4.
      {&multimode::kTrekr, "1500000 1500000 Tab Tab T Y", "", 1, "6AA68A0064AE0300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.d->name) + " " + c.rows);
    auto r = edit_new(*c.d, c.rows, c.answers);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(record_nibbles(r.file("TEMP.PRG"), 0, c.channel), c.record);
  }
}

}  // namespace
