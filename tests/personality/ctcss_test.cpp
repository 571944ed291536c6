#include "personality/ctcss.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "codec_fixture.h"

namespace {

using personality::CODEC_ERROR;
using personality::CTCSS_TRANSMIT;
using personality::ToneValue;

constexpr int RX = 1;

std::uint16_t encode(int kind, ToneValue tone, std::uint16_t* half_out = nullptr) {
  codec_test::Rig rig;
  std::uint16_t half = 99;
  const auto code = personality::ctcss_encode(rig.ctx, kind, tone, 1, 36, half);
  if (half_out) *half_out = half;
  EXPECT_TRUE(rig.row24_blank()) << tone;
  return code;
}

// The tone list with the codes the radios expect (receive, transmit, half step).
struct ListTone {
  ToneValue tone;
  std::uint16_t rx, tx;
  bool half;
  int typed;
  std::uint8_t table_code;
};
const ListTone kList[] = {
    {670, 0x071, 0x071, false, 67, 0x10},   {719, 0x0E3, 0x0D3, true, 71, 0x20},
    {744, 0x023, 0x023, false, 74, 0x30},   {770, 0x074, 0x064, true, 77, 0x40},
    {797, 0x0C5, 0x0B5, true, 79, 0x50},    {825, 0x015, 0x015, false, 82, 0x60},
    {854, 0x076, 0x066, true, 85, 0x70},    {885, 0x0C7, 0x0C7, true, 88, 0x80},
    {915, 0x037, 0x037, false, 91, 0x90},   {948, 0x0A8, 0x098, true, 94, 0xA0},
    {1000, 0x0C9, 0x0C9, false, 100, 0xB0}, {1035, 0x049, 0x039, true, 103, 0xC0},
    {1072, 0x0BA, 0x0BA, false, 107, 0xD0}, {1109, 0x03A, 0x03A, true, 110, 0xE0},
    {1148, 0x0CB, 0x0CB, false, 114, 0xF0}, {1188, 0x04B, 0x04B, true, 118, 0x01},
    {1230, 0x0DC, 0x0DC, true, 123, 0x11},  {1273, 0x06C, 0x06C, true, 127, 0x21},
    {1318, 0x00C, 0x0FD, true, 131, 0x31},  {1365, 0x09D, 0x09D, false, 136, 0x41},
    {1413, 0x03D, 0x03D, false, 141, 0x51}, {1462, 0x0DE, 0x0DE, false, 146, 0x61},
    {1514, 0x07E, 0x07E, false, 151, 0x71}, {1567, 0x02E, 0x01E, true, 156, 0x81},
    {1622, 0x0CF, 0x0CF, false, 162, 0x91}, {1679, 0x07F, 0x07F, false, 167, 0xA1},
    {1738, 0x02F, 0x02F, false, 173, 0xB1}, {1799, 0x1D0, 0x1D0, false, 179, 0xC1},
    {1862, 0x180, 0x180, true, 186, 0xD1},  {1928, 0x140, 0x130, true, 192, 0xE1},
    {2035, 0x1D1, 0x1D1, false, 203, 0xF1}, {2107, 0x191, 0x181, true, 210, 0x02},
    {974, 0x038, 0x028, true, 97, 0x12},
};

TEST(CtcssComputed, TheToneListGivesTheRadiosCodesAndReadsBackExactly) {
  for (const ListTone& t : kList) {
    std::uint16_t half = 0;
    EXPECT_EQ(encode(RX, t.tone, &half), t.rx) << t.tone;
    EXPECT_EQ(half, 0) << t.tone;  // never on receive
    EXPECT_EQ(encode(CTCSS_TRANSMIT, t.tone, &half), t.tx) << t.tone;
    EXPECT_EQ(half, t.half ? personality::CTCSS_HALF_STEP : 0) << t.tone;
    EXPECT_EQ(personality::ctcss_decode(t.rx), t.tone) << t.tone;
    EXPECT_EQ(personality::ctcss_decode(t.tx), t.tone) << t.tone;
  }
}

TEST(CtcssComputed, RangeEdgesAndThresholdTones) {
  struct Case {
    int kind;
    ToneValue tone;
    std::uint16_t code;
    bool half;
  };
  const Case cases[] = {
      {RX, 670, 0x071, false},
      {CTCSS_TRANSMIT, 670, 0x071, false},
      // 230.0: q = 543, e = 5, r = 18; f - base = 73.478
      {RX, 2300, 0x1F2, false},             // s = int(14.70 + 0.5) = 15
      {CTCSS_TRANSMIT, 2300, 0x1E2, true},  // x = 29.39, i = 29, s = 14
      {RX, 735, 0x063, false},              // 73.5: r = 3, f - base = 30.68, s = 6
      {CTCSS_TRANSMIT, 735, 0x063, false},  // x = 12.27, i = 12
      {RX, 800, 0x0B5, false},              // exactly 11.0
      {CTCSS_TRANSMIT, 1600, 0x0EF, true},  // x exactly 28.5, i = 29
      // A divider at the top of its band takes the base of the band below:
      // 71.5 Hz: r = 3, f - base = 78.25, s would be 16 -> r = 2, s = 0
      {RX, 715, 0x002, false},
      // 176.1 Hz: q = 709, r = 16, f - base = 79.82 -> r = 15, s = 0
      {RX, 1761, 0x00F, false},
      {RX, 1766, 0x00F, false},              // f - base = 77.81, s would be 16
      {RX, 1767, 0x1F0, false},              // f - base = 77.41, s = 15
      {CTCSS_TRANSMIT, 1761, 0x00F, false},  // x = 31.93, i = 32 -> no half step
  };
  for (const Case& c : cases) {
    std::uint16_t half = 0;
    EXPECT_EQ(encode(c.kind, c.tone, &half), c.code) << c.kind << " " << c.tone;
    EXPECT_EQ(half, c.half ? 4 : 0) << c.kind << " " << c.tone;
  }
}

TEST(CtcssComputed, EveryAcceptedToneReadsBackNearWhatWasTyped) {
  // A code names a divider within 2.5 units (receive) or 3.75 units
  // (transmit, half step not counted) of the tone's own; at the highest tone
  // (divider 543) that is under 0.7 %.
  for (int kind : {RX, CTCSS_TRANSMIT}) {
    for (ToneValue t = 670; t <= 2300; ++t) {
      codec_test::Rig rig;
      std::uint16_t half = 0;
      const auto code = personality::ctcss_encode(rig.ctx, kind, t, 1, 36, half);
      ASSERT_LT(code, 0x200) << kind << " " << t;
      const int back = personality::ctcss_decode(code);
      EXPECT_LE(std::abs(back - t) * 100, t) << kind << " " << t << " -> " << back;
    }
  }
}

TEST(CtcssComputed, DecoderFormulaAndNoTone) {
  EXPECT_EQ(personality::ctcss_decode(0), 0);
  EXPECT_EQ(personality::ctcss_decode(0x200), 0);  // only bits 0-8 count
  EXPECT_EQ(personality::ctcss_decode(0x0BB), 1148);
  // 063H: n = 54, m = 57, d = -885 + 10000 = 9115, 67,020,000 / 9115 = 7352
  EXPECT_EQ(personality::ctcss_decode(0x063), 735);
  EXPECT_EQ(personality::ctcss_decode(0x263), 735);
  // 00FH: n = 240, m = 255, d = 3805, 17,613 -> 176.1 Hz
  EXPECT_EQ(personality::ctcss_decode(0x00F), 1761);
  // 002H: n = 32, m = 47, d = 9384, 7142 -> 71.4 Hz
  EXPECT_EQ(personality::ctcss_decode(0x002), 714);
  // No 9-bit code divides by zero.
  for (unsigned c = 0; c < 0x200; ++c)
    (void)personality::ctcss_decode(static_cast<std::uint16_t>(c));
}

TEST(CtcssComputed, ToneOutsideTheRangeShowsTheMessageOnItsField) {
  struct Case {
    int kind;
    ToneValue tone;
    int channel, column;
  };
  for (Case c : {Case{CTCSS_TRANSMIT, 669, 7, 36}, Case{RX, 2301, 16, 49}, Case{RX, 1, 1, 49},
                 Case{CTCSS_TRANSMIT, 9999, 3, 36}}) {
    codec_test::Rig rig;
    std::uint16_t half = 4;
    EXPECT_EQ(personality::ctcss_encode(rig.ctx, c.kind, c.tone, c.channel, c.column, half),
              CODEC_ERROR);
    EXPECT_EQ(half, 0);
    const std::string text = "  CTCSS tone on " + std::to_string(c.channel) + " is Invalid";
    EXPECT_EQ(rig.row24().substr(0, text.size()), text);
    EXPECT_EQ(rig.ctx.grid_cursor.row, c.channel + 5);
    EXPECT_EQ(rig.ctx.grid_cursor.col, c.column);
  }
}

TEST(CtcssTable, TypedWholeHertzGivesTheListCode) {
  constexpr personality::CtcssTable form{0x98};
  for (const ListTone& t : kList) {
    codec_test::Rig rig;
    const std::uint8_t expected = t.typed == 118 ? 0x98 : t.table_code;
    EXPECT_EQ(personality::ctcss_encode(rig.ctx, form, t.typed, 2, 36), expected) << t.typed;
    EXPECT_TRUE(rig.row24_blank());
  }
  codec_test::Rig rig;
  EXPECT_EQ(personality::ctcss_encode(rig.ctx, form, 0, 2, 36), 0);
  EXPECT_TRUE(rig.row24_blank());
}

TEST(CtcssTable, Only118DependsOnTheTable) {
  // The programs' tables differ in the code of 118 Hz alone (98H, or 01H).
  for (std::uint8_t code_118 : {0x98, 0x01}) {
    const personality::CtcssTable table{code_118};
    codec_test::Rig rig;
    EXPECT_EQ(personality::ctcss_encode(rig.ctx, table, 118, 1, 36), code_118);
    EXPECT_EQ(personality::ctcss_encode(rig.ctx, table, 114, 1, 36), 0xF0);
    EXPECT_EQ(personality::ctcss_encode(rig.ctx, table, 97, 1, 36), 0x12);
  }
}

TEST(CtcssTable, ValuesOffTheListAreRefusedWithTheMessage) {
  constexpr personality::CtcssTable form{0x01};
  for (std::uint16_t hz : {115, 211, 66, 68, 999, 1443}) {
    codec_test::Rig rig(codec_test::kRowLayoutMessages);
    EXPECT_EQ(personality::ctcss_encode(rig.ctx, form, hz, 9, 49), CODEC_ERROR) << hz;
    EXPECT_EQ(rig.row24().substr(0, 19), " CTCSS tone on 9 is") << hz;
    EXPECT_EQ(rig.ctx.grid_cursor.row, 14);
    EXPECT_EQ(rig.ctx.grid_cursor.col, 49);
  }
}

TEST(CtcssTable, DecoderReadsThePosition) {
  for (int p = 1; p <= personality::kCtcssListSize; ++p)
    EXPECT_EQ(personality::ctcss_list_tone(p), kList[p - 1].tone) << p;
  EXPECT_EQ(personality::ctcss_list_tone(16), 1188);
  EXPECT_EQ(personality::ctcss_list_tone(33), 974);
  EXPECT_EQ(personality::ctcss_list_tone(3), 744);
  EXPECT_EQ(personality::ctcss_list_tone(0), 0);
  // Positions off the list come only from foreign files: no tone.
  EXPECT_EQ(personality::ctcss_list_tone(34), 0);
  EXPECT_EQ(personality::ctcss_list_tone(255), 0);
}

}  // namespace
