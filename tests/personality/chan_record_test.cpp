#include <gtest/gtest.h>

#include <string>

#include "personality/mm_image.h"
#include "personality/models/models.h"
#include "personality/record_codec.h"
#include "personality/record_wide800.h"
#include "tests/harness/records.h"
#include "tests/personality/codec_fixture.h"

namespace {

using personality::ChannelFields;
using personality::ChannelRecord;
using personality::KIND_RX_CTCSS_COMPUTED;
using personality::KIND_RX_DCG;
using personality::KIND_STE_ON;
using personality::KIND_TX_CTCSS;
using personality::KIND_TX_DCG;
using personality::Model;
namespace models = personality::models;

using harness::hex_of;
using harness::record_of;

TEST(SynthWord, GapFormInsertsAZeroBitAtBitSixAndComesBack) {
  struct Case {
    std::uint32_t n, v;
  };
  const Case cases[] = {
      {0, 0},
      {0x3F, 0x3F},       // bits 0-5 stay
      {0x40, 0x80},       // bit 6 moves to bit 7
      {27'860, 55'700},   // 27,860 + 27,840
      {30'000, 59'952},   // 30,000 + 29,952
      {0x7FFF, 0xFFBF},   // 7FFFH + 7FC0H: bit 6 of V clear
      {0x8000, 0x10000},  // bit 15 of N lands in bit 16 of V
      {43'640, 87'224},   // 43,640 + 43,584 (Trekr VHF 136 MHz)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(personality::synth_word(c.n), c.v) << c.n;
    EXPECT_EQ(personality::synth_number(c.v), c.n & 0x7FFF) << c.n;
    // The flag in bit 6 does not disturb the number.
    EXPECT_EQ(personality::synth_number(c.v | 0x40), c.n & 0x7FFF) << c.n;
  }
}

TEST(SynthWord, WordNibblesHoldBits11To8Then15To12Then3To0Then7To4) {
  ChannelRecord r{};
  personality::put_record_word(r, personality::RX_WORD_NIBBLE, 0xD994);
  personality::put_record_word(r, personality::TX_WORD_NIBBLE, 0x1EA30);  // bit 16 dropped
  EXPECT_EQ(r[2], 0x9);
  EXPECT_EQ(r[3], 0xD);
  EXPECT_EQ(r[4], 0x4);
  EXPECT_EQ(r[5], 0x9);
  EXPECT_EQ((std::array<int, 4>{r[10], r[11], r[12], r[13]}),
            (std::array<int, 4>{0xA, 0xE, 0x0, 0x3}));
  EXPECT_EQ(personality::record_word(r, personality::RX_WORD_NIBBLE), 0xD994u);
  EXPECT_EQ(personality::record_word(r, personality::TX_WORD_NIBBLE), 0xEA30u);
}

struct EncodeCase {
  const char* what;
  const Model& (*model)();
  std::uint32_t rx_n, tx_n;  // synthesizer numbers; the gap-form word is made from them
  ChannelFields f;           // everything but the words: the row as its readers give it
  const char* expected;      // nibble 0 first
};

// Synthesizer numbers by hand: N = (Rx +- IF) / step, N_tx = Tx / step, in
// 10 Hz units.
const EncodeCase kCases[] = {
    // --- Vesta S Wideband: VHF 1, UHF 2, low 3; IF 10.7 MHz; range 6 always ---
    // (15,000,000 - 1,070,000) / 500 = 27,860; 15,000,000 / 500 = 30,000
    {"WB VHF 150 MHz, 5 kHz",
     models::vestas_wb,
     27'860,
     30'000,
     {.step_flags = 7, .band = 1},
     "629D490060AE0300"},
    // (13,600,000 - 1,070,000) / 500 = 25,060; 13,600,000 / 500 = 27,200; CCT Y = 6
    {"WB VHF 136 MHz edge, CCT 6",
     models::vestas_wb,
     25'060,
     27'200,
     {.step_flags = 1, .band = 1, .cct_code = 6},
     "623C4A00664D0800"},
    // (17,400,000 - 1,070,000) / 500 = 32,660; 17,400,000 / 500 = 34,800 >= 8000H: ext
    {"WB VHF 174 MHz edge, Tx extension",
     models::vestas_wb,
     32'660,
     34'800,
     {.step_flags = 1, .band = 1},
     "62FF410068F00B00"},
    // Tx 163.840 MHz: 16,384,000 / 500 = 8000H, word 10000H; Rx (16,384,000 - 1,070,000) / 500
    {"WB VHF Tx N 8000H",
     models::vestas_wb,
     30'628,
     32'768,
     {.step_flags = 1, .band = 1},
     "62FE420068000000"},
    // 146.5125 MHz: (14,651,250 - 1,070,000) / 625 = 21,730; 14,651,250 / 625 = 23,442
    {"WB VHF 6.25 kHz",
     models::vestas_wb,
     21'730,
     23'442,
     {.step_flags = 6, .band = 1},
     "639A2A00607B2100"},
    // 420.3000 MHz: (42,030,000 - 1,070,000) / 1250 = 32,768 -> code 9; Tx 33,624
    {"WB UHF Rx N 8000H",
     models::vestas_wb,
     32'768,
     33'624,
     {.step_flags = 7, .band = 2},
     "6900000068608900"},
    // 420.2875 MHz: 32,767 -> code 0; Tx 42,028,750 / 1250 = 33,623
    {"WB UHF Rx N 7FFFH",
     models::vestas_wb,
     32'767,
     33'623,
     {.step_flags = 7, .band = 2},
     "60FFFB0068607900"},
    // 403.025 MHz: (40,302,500 - 1,070,000) / 1250 = 31,386; 40,302,500 / 1250 = 32,242
    {"WB UHF 403.025 edge",
     models::vestas_wb,
     31'386,
     32'242,
     {.step_flags = 7, .band = 2},
     "605FA10060BF2B00"},
    // 512 MHz: (51,200,000 - 1,070,000) / 1250 = 40,104; 51,200,000 / 1250 = 40,960
    {"WB UHF 512 edge",
     models::vestas_wb,
     40'104,
     40'960,
     {.step_flags = 7, .band = 2},
     "6993820068040000"},
    // 26.965 MHz: (2,696,500 + 1,070,000) / 500 = 7,533; 2,696,500 / 500 = 5,393
    {"WB low 26.965 edge",
     models::vestas_wb,
     7'533,
     5'393,
     {.step_flags = 1, .band = 3},
     "62A3DA0060A21100"},
    // 75 MHz: (7,500,000 + 1,070,000) / 500 = 17,140; 15,000; no Tx extension in low band
    {"WB low 75 edge",
     models::vestas_wb,
     17'140,
     15'000,
     {.step_flags = 1, .band = 3},
     "62584B0060578100"},
    // Receive-only: Tx tone 1D0H (bit 8 to nibble 8), Rx DCG 31H, CCT 4, STE off;
    // the half step has no transmit word to sit in.
    {"WB receive-only keeps tones",
     models::vestas_wb,
     27'860,
     0,
     {.tx_code = 0x1D0,
      .rx_code = 0x31,
      .step_flags = 1,
      .band = 1,
      .cct_code = 4,
      .kind = KIND_TX_CTCSS + KIND_RX_DCG,
      .ste = 4,
      .half = 4},
     "E29D4D3174000FD0"},
    // Tx 1E2H with half step (nibble 13 bit 2), Rx 1F2H, STE off (nibble 5 bit 2)
    {"WB tone bit 8, half step, STE off",
     models::vestas_wb,
     27'860,
     30'000,
     {.tx_code = 0x1E2, .rx_code = 0x1F2, .step_flags = 1, .band = 1, .ste = 4, .half = 4},
     "729D4DF270AE07E2"},

    // --- Trekr: VHF 1 (+82.2), UHF 2 (-82.2), low 3 (+20.8) ---
    // (13,600,000 + 8,220,000) / 500 = 43,640 (bit 15 implied by code 10)
    {"Trekr VHF 136 edge",
     models::trekr,
     43'640,
     27'200,
     {.step_flags = 1, .band = 1},
     "0A458B00004D0800"},
    // (17,400,000 + 8,220,000) / 500 = 51,240; Tx 34,800 ext; range 6
    {"Trekr VHF 174 edge",
     models::trekr,
     51'240,
     34'800,
     {.step_flags = 1, .band = 1, .tx_range = 6, .rx_range = 6},
     "6A09820068F00B00"},
    // 146.5125: (14,651,250 + 8,220,000) / 625 = 36,594; Tx 23,442; range 4
    {"Trekr VHF 6.25 kHz",
     models::trekr,
     36'594,
     23'442,
     {.step_flags = 6, .band = 1, .tx_range = 4, .rx_range = 4},
     "4BD12B00407B2100"},
    // (40,302,500 - 8,220,000) / 1250 = 25,666; Tx 32,242
    {"Trekr UHF 403.025 edge",
     models::trekr,
     25'666,
     32'242,
     {.step_flags = 7, .band = 2},
     "018C280000BF2B00"},
    // (51,200,000 - 8,220,000) / 1250 = 34,384 -> code 9; Tx 40,960 ext
    {"Trekr UHF 512 edge",
     models::trekr,
     34'384,
     40'960,
     {.step_flags = 7, .band = 2, .tx_range = 6, .rx_range = 6},
     "69C0090068040000"},
    // 491.8000 MHz: (49,180,000 - 8,220,000) / 1250 = 8000H -> code 9, word 10000H;
    // Tx 39,344 -> word 13330H (ext); range 4
    {"Trekr UHF Rx N 8000H",
     models::trekr,
     32'768,
     39'344,
     {.step_flags = 7, .band = 2, .tx_range = 4, .rx_range = 4},
     "4900000048330300"},
    // 491.7875 MHz: 7FFFH -> code 1, word FFBFH; Tx 39,343 -> word 1332FH
    {"Trekr UHF Rx N 7FFFH",
     models::trekr,
     32'767,
     39'343,
     {.step_flags = 7, .band = 2, .tx_range = 4, .rx_range = 4},
     "41FFFB004833F200"},
    // Tx 409.6 MHz: 40,960,000 / 1250 = 8000H; Rx (40,960,000 - 8,220,000) / 1250 = 26,192
    {"Trekr UHF Tx N 8000H",
     models::trekr,
     26'192,
     32'768,
     {.step_flags = 7, .band = 2},
     "01CC090008000000"},
    // (2,696,500 + 2,080,000) / 500 = 9,553; Tx 5,393
    {"Trekr low 26.965 edge",
     models::trekr,
     9'553,
     5'393,
     {.step_flags = 1, .band = 3},
     "02A4190000A21100"},
    // (7,500,000 + 2,080,000) / 500 = 19,160; Tx 15,000
    {"Trekr low 75 edge",
     models::trekr,
     19'160,
     15'000,
     {.step_flags = 1, .band = 3, .tx_range = 6, .rx_range = 6},
     "6259890060578100"},
    // 33 MHz receive-only: (3,300,000 + 2,080,000) / 500 = 10,760; FFFB marks no Tx
    {"Trekr receive-only",
     models::trekr,
     10'760,
     0,
     {.tx_code = 0x71, .step_flags = 1, .band = 3, .cct_code = 4, .tx_range = 2, .rx_range = 2},
     "2245800024FFFB71"},

    // --- Vesta S: low 1, VHF 2, UHF 3; flag nibble; CCT in nibble 8 ---
    {"VS low 26.965 edge, STE off, CCT 3",
     models::vestas,
     7'533,
     5'393,
     {.step_flags = 1, .band = 1, .cct_code = 3, .kind = KIND_TX_CTCSS},
     "22A3DA0030A21100"},
    {"VS low 75 edge",
     models::vestas,
     17'140,
     15'000,
     {.step_flags = 1, .band = 1, .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "02584B0000578100"},
    // Tx table code 98H is stored as 01H; Rx 10H (67.0 Hz)
    {"VS VHF 136 edge, 98H stored as 01H",
     models::vestas,
     25'060,
     27'200,
     {.tx_code = 0x98,
      .rx_code = 0x10,
      .step_flags = 1,
      .band = 2,
      .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "023C4A10004D0801"},
    {"VS VHF 174 edge, Tx extension",
     models::vestas,
     32'660,
     34'800,
     {.step_flags = 1, .band = 2, .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "02FF410008F00B00"},
    {"VS VHF 6.25 kHz",
     models::vestas,
     21'730,
     23'442,
     {.step_flags = 2, .band = 2, .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "039A2A00007B2100"},
    {"VS UHF 403.025 edge",
     models::vestas,
     31'386,
     32'242,
     {.step_flags = 7, .band = 3, .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "015FA10000BF2B00"},
    // (47,000,000 - 1,070,000) / 1250 = 36,744 -> code 9; Tx 37,600 ext
    {"VS UHF 470 edge",
     models::vestas,
     36'744,
     37'600,
     {.step_flags = 7, .band = 3, .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "09F1800008520A00"},
    // 420.3000 MHz: 8000H -> code 9; Tx 33,624 -> word 10698H (ext)
    {"VS UHF Rx N 8000H",
     models::vestas,
     32'768,
     33'624,
     {.step_flags = 7, .band = 3, .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "0900000008608900"},
    {"VS UHF Rx N 7FFFH",
     models::vestas,
     32'767,
     33'623,
     {.step_flags = 7, .band = 3, .kind = KIND_TX_CTCSS + KIND_STE_ON},
     "01FFFB0008607900"},
    // Both DCG (023 = 31H, 754 = E3H), CCT code 15
    {"VS DCG both, CCT 15",
     models::vestas,
     25'060,
     27'200,
     {.tx_code = 0xE3,
      .rx_code = 0x31,
      .step_flags = 1,
      .band = 2,
      .cct_code = 15,
      .kind = KIND_TX_DCG + KIND_RX_DCG + KIND_STE_ON},
     "C23C4A31F04D08E3"},
    {"VS receive-only, Rx 98H",
     models::vestas,
     25'060,
     0,
     {.rx_code = 0x98, .step_flags = 1, .band = 2, .cct_code = 7, .kind = KIND_TX_CTCSS},
     "223C4A0170000F00"},

    // --- Trekr 800 MHz: N without gap; IF 82.2 MHz ---
    // 851.0125: (85,101,250 - 8,220,000) / 1250 = 61,505 = F041H (bit 6: code 5);
    // Tx 68,081 = 109F1H (bits 16 and 6: nibble 9 = 8 + 4 + CCT 3)
    {"800 851.0125, STE off",
     models::trekr800,
     61'505,
     68'081,
     {.band = 1, .cct_code = 3, .ste = 4, .tx_range = 6, .rx_range = 6},
     "650F14006F901B00"},
    // 806: (80,600,000 - 8,220,000) / 1250 = 57,904 = E230H; Tx 64,480 = FBE0H (bit 6)
    {"800 806 edge", models::trekr800, 57'904, 64'480, {.band = 1}, "012E030004BF0A00"},
    // 870: (87,000,000 - 8,220,000) / 1250 = 63,024 = F630H; Tx 69,600 = 10FE0H
    {"800 870 edge",
     models::trekr800,
     63'024,
     69'600,
     {.band = 1, .tx_range = 6, .rx_range = 6},
     "616F03006CF00A00"},
    // Tx 819.2 MHz: 81,920,000 / 1250 = 10000H; Rx 58,960 = E650H (bit 6)
    {"800 Tx N 10000H", models::trekr800, 58'960, 65'536, {.band = 1}, "056E010008000000"},
    // 850.9875: Rx 61,503 = F03FH, Tx 68,079 = 109EFH; the half step has no
    // place, CCT 7 keeps its two low bits
    {"800 half step ignored, CCT two bits",
     models::trekr800,
     61'503,
     68'079,
     {.band = 1, .cct_code = 7, .half = 4},
     "010FF3000F90FA00"},
    {"800 receive-only with tone bit 8",
     models::trekr800,
     61'503,
     0,
     {.tx_code = 0x1D1, .rx_code = 0x1D0, .band = 1, .cct_code = 2},
     "110FF3D012FFFBD1"},

    // --- Vesta SX: VHF 1 (+57.5 or +45.0), UHF 2 (-57.5) ---
    // IF 57.5: (15,000,000 + 5,750,000) / 500 = 41,500
    {"SX VHF 150, IF 57.5",
     models::vestasx,
     41'500,
     30'000,
     {.step_flags = 1, .band = 1},
     "0A44C10000AE0300"},
    // IF 45.0: (13,600,000 + 4,500,000) / 500 = 36,200
    {"SX VHF 136, IF 45.0",
     models::vestasx,
     36'200,
     27'200,
     {.step_flags = 1, .band = 1},
     "0AA18A00004D0800"},
    // (17,400,000 + 5,750,000) / 500 = 46,300; Tx ext
    {"SX VHF 174 edge",
     models::vestasx,
     46'300,
     34'800,
     {.step_flags = 1, .band = 1, .tx_range = 6, .rx_range = 6},
     "6A96C90068F00B00"},
    // 162.5125: (16,251,250 + 5,750,000) / 625 = 35,202; 16,251,250 / 625 = 26,002
    {"SX VHF 6.25 kHz",
     models::vestasx,
     35'202,
     26'002,
     {.step_flags = 6, .band = 1, .tx_range = 4, .rx_range = 4},
     "4B31200040BC2100"},
    // (40,302,500 - 5,750,000) / 1250 = 27,642
    {"SX UHF 403.025 edge",
     models::vestasx,
     27'642,
     32'242,
     {.step_flags = 7, .band = 2},
     "007DAB0000BF2B00"},
    // (47,000,000 - 5,750,000) / 1250 = 33,000 -> code 8; typed CCT D (13)
    // keeps three bits under the extension bit: 8 + 5
    {"SX UHF 470 edge, CCT 13",
     models::vestasx,
     33'000,
     37'600,
     {.step_flags = 7, .band = 2, .cct_code = 13, .tx_range = 6, .rx_range = 6},
     "68108A006D520A00"},
    // 467.1000 MHz: (46,710,000 - 5,750,000) / 1250 = 8000H -> code 8; Tx 37,368
    // -> word 123B8H (ext); range 6
    {"SX UHF Rx N 8000H",
     models::vestasx,
     32'768,
     37'368,
     {.step_flags = 7, .band = 2, .tx_range = 6, .rx_range = 6},
     "6800000068328B00"},
    // 467.0875 MHz: 7FFFH -> code 0; Tx 37,367 -> word 123B7H
    {"SX UHF Rx N 7FFFH",
     models::vestasx,
     32'767,
     37'367,
     {.step_flags = 7, .band = 2, .tx_range = 6, .rx_range = 6},
     "60FFFB0068327B00"},
    // 450 MHz: (45,000,000 - 5,750,000) / 1250 = 31,400; Tx 36,000; Tx DCG 63H
    {"SX UHF Tx DCG",
     models::vestasx,
     31'400,
     36'000,
     {.tx_code = 0x63,
      .step_flags = 7,
      .band = 2,
      .kind = KIND_TX_DCG + KIND_RX_CTCSS_COMPUTED,
      .tx_range = 2,
      .rx_range = 2},
     "205F8200A8910263"},
    {"SX receive-only",
     models::vestasx,
     31'400,
     0,
     {.rx_code = 0x1D0, .step_flags = 7, .band = 2, .tx_range = 2, .rx_range = 2},
     "305F82D020000F00"},
};

TEST(ChanEncodeRecord, EveryModelAtBandEdgesAndStepBoundaries) {
  for (const EncodeCase& c : kCases) {
    const Model& m = c.model();
    ChannelFields f = c.f;
    // The 800 MHz word is N itself, every other word the gap form of N.
    const bool gap = m.layout != &personality::kWide800Record;
    f.rx_word = gap ? personality::synth_word(c.rx_n) : c.rx_n;
    f.tx_word = gap ? personality::synth_word(c.tx_n) : c.tx_n;
    EXPECT_EQ(hex_of(personality::chan_encode_record(codec_test::codec_of(m), f)), c.expected)
        << c.what;
  }
}

TEST(ChanEncodeRecord, EmptyChannelIsTheModelsPatternWhateverElseIsPassed) {
  const ChannelFields junk{.rx_word = 0,
                           .tx_word = 0x1234,
                           .tx_code = 0x1FF,
                           .rx_code = 0x1FF,
                           .step_flags = 7,
                           .band = 1,
                           .cct_code = 6,
                           .kind = KIND_TX_DCG + KIND_RX_DCG,
                           .ste = 4,
                           .half = 4,
                           .tx_range = 6,
                           .rx_range = 6};
  const std::pair<const Model& (*)(), const char*> cases[] = {
      {models::vestas_wb, "00000F0000000F00"}, {models::vestas, "00000F0000000F00"},
      {models::vestasx, "00000F0000000F00"},   {models::trekr, "0FFFFB0008FFFB00"},
      {models::trekr800, "0FFFFB000CFFFB00"},
  };
  for (auto [model, pattern] : cases)
    EXPECT_EQ(hex_of(personality::chan_encode_record(codec_test::codec_of(model()), junk)), pattern)
        << model().name;
}

TEST(ChanEncodeRecord, Trekr800IgnoresTheBandArgument) {
  // 851.0125 MHz: Rx N 61,505, Tx N 68,081 (see the table above).
  for (personality::BandClass band : {0, 1, 2, 4}) {
    const ChannelFields f{.rx_word = 61'505,
                          .tx_word = 68'081,
                          .band = band,
                          .cct_code = 3,
                          .ste = 4,
                          .tx_range = 6,
                          .rx_range = 6};
    EXPECT_EQ(hex_of(personality::chan_encode_record(codec_test::codec_of(models::trekr800()), f)),
              "650F14006F901B00")
        << band;
  }
}

TEST(ChanEncodeRecord, StoredAtTheRecordOfItsScreenChannel) {
  personality::PersonalityImage img;
  const auto rec = record_of("629D490060AE0300");
  struct Case {
    int page, channel, record;
  };
  for (Case c : {Case{0, 1, 14}, Case{0, 15, 0}, Case{0, 16, 15}, Case{3, 16, 15}, Case{7, 8, 7}}) {
    img.nibbles.fill(0);
    personality::chan_store_record(img, c.page, c.channel, rec);
    const int at = 256 * c.page + 16 * c.record;
    for (int k = 0; k < 16; ++k) EXPECT_EQ(img.nibbles[at + k], rec[k]) << c.channel;
    int others = 0;
    for (int i = 0; i < personality::kImageSize; ++i)
      if ((i < at || i >= at + 16) && img.nibbles[i]) ++others;
    EXPECT_EQ(others, 0) << c.channel;
  }
}

}  // namespace
