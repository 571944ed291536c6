/*
 * Checks the normal and inverted DCG encoders and decoders against one table of 104 codes. The
 * table drives full round trips in both directions, and its complement column ties the two index
 * sets together: a code's inverted index is, with one exception, the normal index of its
 * complement. Further tests pin single entries, indexes without a code, and refused codes.
 * Encoders take a rig's context because a refusal writes on row 24 and sets the grid cursor;
 * decoders take only an index.
 */
#include "personality/dcg.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "codec_fixture.h"

namespace {

using personality::CODEC_ERROR;

// The DCG table: code, index, complement code, inverted index.
struct Row {
  // Codes are plain decimal numbers made of the displayed digits, so 023 is written 23; a leading
  // zero would make the C++ literal octal.
  int code, index, complement, inverted;
};
// Every complement must itself have a row here, because the inverted test looks it up and row_of
// throws when it finds none.
const Row kTable[] = {
    {23, 0x31, 47, 0x72},   {25, 0x51, 244, 0xE7},  {26, 0x61, 464, 0xF9},  {31, 0x91, 627, 0xF1},
    {32, 0xA1, 51, 0x92},   {36, 0xE1, 172, 0xA7},  {43, 0x32, 445, 0x29},  {47, 0x72, 23, 0x31},
    {51, 0x92, 32, 0xA1},   {53, 0xB2, 452, 0x50},  {54, 0xC2, 413, 0xB5},  {65, 0x53, 271, 0x9B},
    {71, 0x93, 306, 0x76},  {72, 0xA3, 245, 0x5A},  {73, 0xB3, 506, 0x49},  {74, 0xC3, 174, 0x26},
    {114, 0xC4, 712, 0xE5}, {115, 0xD4, 152, 0xA6}, {116, 0x03, 754, 0xE3}, {122, 0x25, 225, 0x59},
    {125, 0x55, 365, 0x74}, {131, 0x95, 364, 0x85}, {132, 0xA5, 546, 0xFC}, {134, 0xC5, 223, 0x39},
    {143, 0x36, 412, 0x75}, {145, 0x56, 274, 0xCB}, {152, 0xA6, 115, 0xD4}, {155, 0xD6, 731, 0x40},
    {156, 0xE6, 265, 0x97}, {162, 0x27, 503, 0xF6}, {165, 0x57, 251, 0xE9}, {172, 0xA7, 36, 0xE1},
    {174, 0x26, 74, 0xC3},  {205, 0xD5, 263, 0xB8}, {212, 0xA8, 356, 0xEE}, {223, 0x39, 134, 0xC5},
    {225, 0x59, 122, 0x25}, {226, 0x44, 411, 0xF4}, {243, 0x3A, 351, 0x9E}, {244, 0xE7, 25, 0x51},
    {245, 0x5A, 72, 0xA3},  {246, 0x6A, 523, 0x90}, {251, 0xE9, 165, 0x57}, {252, 0xAA, 462, 0x80},
    {255, 0xDA, 446, 0x30}, {261, 0x79, 732, 0x47}, {263, 0xB8, 205, 0xD5}, {265, 0x97, 156, 0xE6},
    {266, 0x6B, 454, 0x60}, {271, 0x9B, 65, 0x53},  {274, 0xCB, 145, 0x56}, {306, 0x76, 71, 0x93},
    {311, 0x9C, 664, 0x4E}, {315, 0xDC, 423, 0xC9}, {325, 0x5D, 526, 0xA0}, {331, 0x9D, 465, 0xE2},
    {332, 0xAD, 455, 0x70}, {343, 0x4D, 532, 0x17}, {346, 0x6E, 612, 0xCA}, {351, 0x9E, 243, 0x3A},
    {356, 0xEE, 212, 0xA8}, {364, 0x85, 131, 0x95}, {365, 0x74, 125, 0x55}, {371, 0xF8, 734, 0x63},
    {411, 0xF4, 226, 0x44}, {412, 0x75, 143, 0x36}, {413, 0xB5, 54, 0xC2},  {423, 0xC9, 315, 0xDC},
    {431, 0x2B, 723, 0xD9}, {432, 0xEB, 516, 0x73}, {445, 0x29, 43, 0x32},  {446, 0x30, 255, 0xDA},
    {452, 0x50, 53, 0xB2},  {454, 0x60, 266, 0x6B}, {455, 0x70, 332, 0xAD}, {462, 0x80, 252, 0xAA},
    {464, 0xF9, 26, 0x61},  {465, 0xE2, 331, 0x9D}, {466, 0x46, 662, 0x3F}, {503, 0xF6, 162, 0x27},
    {506, 0x49, 73, 0xB3},  {516, 0x37, 432, 0xEB}, {523, 0x90, 246, 0x6A}, {526, 0xA0, 325, 0x5D},
    {532, 0x17, 343, 0x4D}, {546, 0xFC, 132, 0xA5}, {565, 0x7C, 703, 0x86}, {606, 0xB6, 631, 0x99},
    {612, 0xCA, 346, 0x6E}, {624, 0xD3, 632, 0x35}, {627, 0xF1, 31, 0x91},  {631, 0x99, 606, 0xB6},
    {632, 0x35, 624, 0xD3}, {654, 0x37, 743, 0xAC}, {662, 0x3F, 466, 0x46}, {664, 0x4E, 311, 0x9C},
    {703, 0x86, 565, 0x7C}, {712, 0xE5, 114, 0xC4}, {723, 0xD9, 431, 0x2B}, {731, 0x40, 155, 0xD6},
    {732, 0x47, 261, 0x79}, {734, 0x63, 371, 0xF8}, {743, 0xAC, 654, 0x37}, {754, 0xE3, 116, 0x03},
};

// A linear search that returns the first match, so codes must be unique. It throws on an unknown
// code instead of returning a reference to nothing.
const Row& row_of(int code) {
  for (const Row& r : kTable)
    if (r.code == code) return r;
  throw std::logic_error("no such code");
}

TEST(Dcg, EveryCodeEncodesToItsIndexAndBack) {
  ASSERT_EQ(std::size(kTable), 104u);
  for (const Row& r : kTable) {
    codec_test::Rig rig;
    // Channel 1 and column 36 only place a refusal; a valid code must leave row 24 blank.
    EXPECT_EQ(personality::dcg_encode(rig.ctx, r.code, 1, 36), r.index) << r.code;
    EXPECT_TRUE(rig.row24_blank());
    // 516 and 654 share 37H, which reads as 516.
    const int back = r.code == 654 ? 516 : r.code;
    // Decoders return ten times the code, the same scale as CTCSS tones in tenths of a hertz: 31H
    // gives 230 for DCG 023.
    EXPECT_EQ(personality::dcg_decode(r.index), back * 10) << r.code;
  }
  EXPECT_EQ(personality::dcg_decode(0x37), 5160);
}

TEST(DcgInverted, EveryCodeEncodesToItsInvertedIndexAndBack) {
  // Collects the inverted indexes to prove that they are all different. Each one can therefore
  // read back as its own code, with no shared value like 37H on the normal side.
  std::set<int> used;
  for (const Row& r : kTable) {
    codec_test::Rig rig;
    EXPECT_EQ(personality::dcg_inverted_encode(rig.ctx, r.code, 1, 49), r.inverted) << r.code;
    EXPECT_TRUE(rig.row24_blank());
    EXPECT_EQ(personality::dcg_inverted_decode(r.inverted), r.code * 10) << r.code;
    used.insert(r.inverted);
    // The inverted index is the normal index of the complement code, but for
    // 432, whose complement 516 shares its index with 654.
    if (r.code != 432) {
      // For example, 023 has complement 047, whose normal index 72H is the inverted index of 023.
      EXPECT_EQ(r.inverted, row_of(r.complement).index) << r.code;
    }
    // Complements pair up both ways: 023 leads to 047 and 047 leads back to 023.
    EXPECT_EQ(row_of(r.complement).complement, r.code);
  }
  EXPECT_EQ(used.size(), 104u);
}

// Spot checks with literal values, independent of the table above, so a wrong edit to a table row
// cannot hide a change in these codes.
TEST(Dcg, TableEdgeCases) {
  codec_test::Rig rig;
  auto& ctx = rig.ctx;
  EXPECT_EQ(personality::dcg_encode(ctx, 23, 1, 36), 0x31);
  EXPECT_EQ(personality::dcg_decode(0x31), 230);
  EXPECT_EQ(personality::dcg_encode(ctx, 754, 1, 36), 0xE3);
  EXPECT_EQ(personality::dcg_encode(ctx, 116, 1, 36), 0x03);
  EXPECT_EQ(personality::dcg_encode(ctx, 734, 1, 36), 0x63);
  EXPECT_EQ(personality::dcg_encode(ctx, 654, 1, 36), 0x37);
  EXPECT_EQ(personality::dcg_encode(ctx, 516, 1, 36), 0x37);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 371, 1, 49), 0x63);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 23, 1, 49), 0x72);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 53, 1, 49), 0x50);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 74, 1, 49), 0x26);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 26, 1, 49), 0xF9);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 452, 1, 49), 0xB2);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 432, 1, 49), 0x73);
  // The table gives 431 and 465 the normal indexes of their complements 723
  // and 331 (D9H, 9DH); 2BH and E2H are their own normal indexes.
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 431, 1, 49), 0xD9);
  EXPECT_EQ(personality::dcg_inverted_encode(ctx, 465, 1, 49), 0x9D);
  EXPECT_EQ(personality::dcg_inverted_decode(0xD9), 4310);
  EXPECT_EQ(personality::dcg_inverted_decode(0x9D), 4650);
  // The same index means different codes on the two sides: 37H reads as 516 when normal but as 743
  // when inverted, since 743 is the complement of 654.
  EXPECT_EQ(personality::dcg_inverted_decode(0x37), 7430);
  EXPECT_EQ(personality::dcg_inverted_decode(0x73), 4320);
  EXPECT_EQ(personality::dcg_inverted_decode(0xAC), 6540);
  EXPECT_TRUE(rig.row24_blank());
}

// 73H appears only in the first list because it is a valid inverted index, that of 432. The other
// values belong to neither side, and the result 0 means no tone.
TEST(Dcg, IndexesNoCodeHasDecodeToNoTone) {
  for (unsigned i : {0x73u, 0xFFu, 0x00u, 0xFDu, 0x38u})
    EXPECT_EQ(personality::dcg_decode(i), 0) << i;
  for (unsigned i : {0x38u, 0xFFu, 0x00u, 0xFDu})
    EXPECT_EQ(personality::dcg_inverted_decode(i), 0) << i;
}

// The values include both neighbours of the lowest code, 22 and 24, one past the highest, 755, and
// the four-digit 1443. Zero is refused like the others, not encoded as no tone.
TEST(Dcg, CodesOffTheTableAreRefusedByBothEncoders) {
  for (int code : {0, 55, 75, 999, 755, 1443, 22, 24}) {
    for (bool inverted : {false, true}) {
      // A fresh rig for each call ensures that the message and cursor come from this encoder and
      // not from the one before.
      codec_test::Rig rig;
      const auto index = inverted ? personality::dcg_inverted_encode(rig.ctx, code, 12, 49)
                                  : personality::dcg_encode(rig.ctx, code, 12, 49);
      EXPECT_EQ(index, CODEC_ERROR) << code;
      EXPECT_EQ(rig.row24().substr(0, 29), "  DCG Code on 12 is Invalid  ") << code;
      // Grid rows start at screen row 6, so channel 12 is on row 12 + 5 = 17; the column is the
      // one passed in.
      EXPECT_EQ(rig.ctx.grid_cursor.row, 17);
      EXPECT_EQ(rig.ctx.grid_cursor.col, 49);
    }
  }
}

}  // namespace
