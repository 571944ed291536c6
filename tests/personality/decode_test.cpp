// Page decode: records set by hand, the grid text and the report lines they
// give, the stop at the first empty record and the radio-IF question.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "personality/ctcss.h"
#include "personality/dcg.h"
#include "personality/models/models.h"
#include "personality/page_decode.h"
#include "tests/harness/grid_text.h"
#include "tests/harness/records.h"
#include "tests/personality/codec_fixture.h"

namespace {

using namespace personality;
namespace m = personality::models;

struct DecodeRig : codec_test::Rig {
  explicit DecodeRig(const char* deliverable) : codec(codec_test::codec_of(deliverable)) {
    for (int p = 0; p < kPages; ++p)
      for (int c = 1; c <= 16; ++c) put(p, c, "00000F0000000F00");
  }
  Codec codec;
  PersonalityImage img;
  void put(int page, int channel, const char* hex) {
    harness::put_page_record(img, page, channel, hex);
  }
  std::string row(int channel) const { return harness::grid_fields(pc, channel); }
};

TEST(Decode, GridRows) {
  struct Case {
    const char* deliverable;
    const char* record;
    const char* shown;
  };
  const Case cases[] = {
      // Vesta S Wideband low band 74.995 MHz: N = 17139, R = 85.695 MHz.
      {"edit990-vestas-wb", "62583B0060578100", " 75.0000| 74.9950|     |     |0|Y"},
      // VHF 136.000 MHz: N = 25060, R = 125.3 MHz.
      {"edit990-vestas-wb", "623C4A0060578100", " 75.0000|136.0000|     |     |0|Y"},
      // Transmit DCG 023 with receive CTCSS 100.0 (0C9H): D only on the left.
      {"edit990-trekr", "4A5603C9C04E8B31", "146.5200|146.5200| 23.D|100.0|0|Y"},
      // Receive DCG 754 with transmit CTCSS 67.0 (071H), STE off, CCT code 5.
      {"edit990-trekr", "CA5607E3454E8B71", "146.5200|146.5200| 67.0|754.D|3|N"},
      // Receive only: the transmit field stays blank.
      {"edit990-trekr", "4A56030040FFFB00", "        |146.5200|     |     |0|Y"},
      // Trekr 800 MHz 851.0125 MHz both ways: N 61505 and 68081.
      {"edit990-trekr800", "650F10006C901B00", "851.0125|851.0125|     |     |0|Y"},
      // Vesta S: STE off in the flag nibble, CCT code 11 shows 3, table tones.
      {"edit990-vestas", "239A2A10B07B21B0", "146.5125|146.5125|100.0| 67.0|3|N"},
      // Vesta S DCG both ways: flag nibble 12.
      {"edit990-vestas", "C29D493100AE0331", "150.0000|150.0000| 23.D| 23.D|0|Y"},
      // Vesta S Wideband UHF 403.025 MHz, step code 0: N = 392.325 MHz /
      // 12.5 kHz = 31386 (7A9AH, V F51AH), transmit 32242 (V FBB2H).
      {"edit990-vestas-wb", "605FA10060BF2B00", "403.0250|403.0250|     |     |0|Y"},
      // Trekr VHF 146.5125 MHz at 6.25 kHz, step code 11: receive N =
      // 228.7125 MHz / 6.25 kHz = 36594 (bit 15 implied, V 1DB2H), transmit
      // 23442 (V B712H).
      {"edit990-trekr", "4BD12B00407B2100", "146.5125|146.5125|     |     |0|Y"},
      // Vesta S UHF 403.025 MHz, step code 1: the numbers of the Wideband row.
      {"edit990-vestas", "015FA10000BF2B00", "403.0250|403.0250|     |     |0|Y"},
      // Vesta SX UHF 470.000 MHz, step code 8: receive N = 412.5 MHz /
      // 12.5 kHz = 33000 (V 01A8H), transmit 37600 with its bit 15 in
      // nibble 9 (V 25A0H).
      {"edit990-vestasx", "68108A0068520A00", "470.0000|470.0000|     |     |0|Y"},
      // A step code the model never writes: the bare numbers.
      {"edit990-vestas-wb", "65708A0060708A00", "  0.0100|  0.0100|     |     |0|Y"},
  };
  for (const Case& c : cases) {
    DecodeRig rig(c.deliverable);
    rig.put(0, 1, c.record);
    page_decode(rig.ctx, rig.codec, page_records(rig.img, 0), OUTPUT_GRID);
    EXPECT_EQ(rig.row(1), c.shown) << c.deliverable << " " << c.record;
  }
}

TEST(Decode, StopsAtTheFirstEmptyRecord) {
  DecodeRig rig("edit990-trekr");
  for (int c = 1; c <= 16; ++c) rig.put(0, c, "4A560300404E8B00");
  rig.put(0, 5, "0FFFFB0000000000");  // nibbles 2-5 alone mark it empty
  page_decode(rig.ctx, rig.codec, page_records(rig.img, 0), OUTPUT_GRID);
  EXPECT_EQ(rig.row(4), "146.5200|146.5200|     |     |0|Y");
  for (int c = 5; c <= 16; ++c) EXPECT_EQ(rig.row(c), "        |        |     |     | | ") << c;
  // A page whose first record is empty shows nothing and prints nothing.
  rig.put(1, 1, "0FFFFB0008FFFB00");
  int lines = 0;
  page_decode(rig.ctx, rig.codec, page_records(rig.img, 1), OUTPUT_REPORT,
              [&](int, std::string_view) { ++lines; });
  EXPECT_EQ(lines, 0);
}

TEST(Decode, ReportLines) {
  DecodedChannel ch;
  ch.tx = 14'652'000;
  ch.rx = 14'651'250;
  ch.tx_tone = 670;
  ch.rx_tone = 7540;
  ch.tone_kind = SHOW_RX_DCG;
  ch.cct = 1;
  ch.ste = 'N';
  EXPECT_EQ(report_line_text(ch),
            "146.5200      146.5125       67.0        754.D        1       N");
  // No transmit frequency, no tones.
  DecodedChannel rx_only;
  rx_only.rx = 3'300'000;
  // Blank tone texts: 6 + 5 + 8 + 5 + 8 blanks between the receive
  // frequency and the CCT.
  EXPECT_EQ(report_line_text(rx_only),
            "  0.0000       33.0000" + std::string(32, ' ') + "0       Y");
  // A tone below 23.0 prints as blanks too; DCG 023 prints.
  DecodedChannel dcg;
  dcg.tx = dcg.rx = 15'000'000;
  dcg.tx_tone = 230;
  dcg.tone_kind = SHOW_TX_DCG;
  dcg.rx_tone = 229;
  EXPECT_EQ(report_line_text(dcg),
            "150.0000      150.0000       23.D" + std::string(8 + 5 + 8, ' ') + "0       Y");
}

TEST(Decode, ReportOutputGoesToTheSinkNotTheScreen) {
  DecodeRig rig("edit990-trekr");
  rig.put(0, 1, "4A56030040FFFB00");
  rig.put(0, 2, "4A560300404E8B00");
  rig.put(0, 3, "0FFFFB0008FFFB00");
  std::vector<std::pair<int, std::string>> lines;
  page_decode(rig.ctx, rig.codec, page_records(rig.img, 0), OUTPUT_REPORT,
              [&](int c, std::string_view t) { lines.emplace_back(c, std::string(t)); });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, 1);
  EXPECT_EQ(lines[0].second, "  0.0000      146.5200" + std::string(32, ' ') + "0       Y");
  EXPECT_EQ(lines[1].first, 2);
  EXPECT_EQ(rig.row(1), "        |        |     |     | | ");
}

TEST(Decode, VestaSxAsksTheRadioIfAtTheFirstVhfRecordOnly) {
  struct Case {
    std::vector<const char*> records;
    int asks;
  };
  const Case cases[] = {
      {{"205F820028910200", "205F820028910200"}, 0},                      // UHF only
      {{"68108A0068520A00"}, 0},                                          // UHF, step code 8
      {{"205F820028910200", "0A44C10000AE0300", "4BFE2300407B2100"}, 1},  // codes 10 and 11
      {{"4BFE2300407B2100"}, 1},
  };
  for (const Case& c : cases) {
    DecodeRig rig("edit990-vestasx");
    int ch = 1;
    for (const char* r : c.records) rig.put(0, ch++, r);
    int asks = 0;
    rig.ctx.hooks.ask_radio_if = [&] {
      if (rig.ctx.if_choice == 0) {
        ++asks;
        rig.ctx.if_choice = 2;
      }
    };
    page_decode(rig.ctx, rig.codec, page_records(rig.img, 0), OUTPUT_GRID);
    EXPECT_EQ(asks, c.asks);
  }
}

TEST(Decode, VestaSxRestoresBit15OfStepCode11BelowTheBandEdge) {
  // 170.0125 MHz at 57.5 MHz: N = 36402, stored 3634; 146.5125 MHz: 32642
  // stored as is.  At 45.0 MHz: 146.5125 is 30642, 153.0000 is 31680.
  struct Case {
    int answer;
    const char* record;
    const char* rx;
  };
  const Case cases[] = {
      {1, "6BC12300604D2800", "170.0125"},
      {1, "4BFF2000407B2100", "146.5125"},
      {2, "4BFE2300407B2100", "146.5125"},
      {2, "6B7F080060FB0200", "153.0000"},
  };
  for (const Case& c : cases) {
    DecodeRig rig("edit990-vestasx");
    rig.ctx.if_choice = c.answer;
    rig.put(0, 1, c.record);
    page_decode(rig.ctx, rig.codec, page_records(rig.img, 0), OUTPUT_GRID);
    EXPECT_EQ(rig.pc.text_at(6, 22, 8), c.rx) << c.record;
  }
}

}  // namespace

namespace {

// Any source can feed the decode: it asks for the channels in order and no
// further than the first empty record.
TEST(Decode, EveryToneADecoderGivesShowsItsTenthsInEitherPrecision) {
  // A tone in tenths t shows as t / 10, a point and t mod 10, in five cells,
  // whether its value is divided in double precision or taken in single
  // precision and multiplied by the single-precision 0.1: every tone that
  // the CTCSS list and the two DCG tables give, from any stored byte.
  std::vector<ToneValue> tones;
  for (unsigned b = 0; b < 256; ++b) {
    tones.push_back(ctcss_list_tone(static_cast<int>(b)));
    tones.push_back(dcg_decode(b));
    tones.push_back(dcg_inverted_decode(b));
  }
  for (const ToneValue t : tones) {
    char tenths[16];
    std::snprintf(tenths, sizeof tenths, "%3u.%u", t / 10u, t % 10u);
    EXPECT_EQ(tone_text(t, false, kSinglePrecision), t < 230 ? "     " : tenths) << t;
    EXPECT_EQ(tone_text(t, false, kDoublePrecision), t < 230 ? "     " : tenths) << t;
    EXPECT_EQ(screen::strprintf("%5.1f", kSinglePrecision.hertz(t)), tenths) << t;
  }
}

TEST(Decode, FetchesChannelsInOrderFromAnySource) {
  DecodeRig rig("edit990-trekr");
  std::vector<int> asked;
  const RecordSource source = [&](int channel) {
    asked.push_back(channel);
    return harness::record_of(channel <= 2 ? "4A560300404E8B00" : "0FFFFB0008FFFB00");
  };
  page_decode(rig.ctx, rig.codec, source, OUTPUT_GRID);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rig.row(2), "146.5200|146.5200|     |     |0|Y");
  EXPECT_EQ(rig.row(3), "        |        |     |     | | ");
}

}  // namespace
