#include "personality/tone9099.h"

#include <gtest/gtest.h>

namespace {

using personality::tone9099_decode;
using personality::tone9099_encode;

TEST(Tone9099, EncodesEachRangeAndReadsBackThroughTheTruncatedQuotient) {
  struct Case {
    float hz;
    unsigned code;
    float back;
  };
  const Case cases[] = {
      // 250-500 Hz: d = 500,000 / (8 hz); tone = (500,000 div d) / 8
      {250.0f, 0x0FA, 250.0f},    // d = 250, 2000 / 8
      {500.0f, 0x07D, 500.0f},    // d = 125, 4000 / 8
      {300.0f, 0x0D0, 300.375f},  // 208.33 -> 208, 2403 / 8
      // 501-976 Hz: d = 500,000 / (4 hz); range 3
      {501.0f, 0x3FA, 500.0f},  // 249.5 rounds up to 250, 2000 / 4
      {976.0f, 0x380, 976.5f},  // 128.07 -> 128, 3906 / 4
      {750.0f, 0x3A7, 748.5f},  // 166.67 -> 167, 2994 / 4
      // 977-3000 Hz: d = 500,000 / (2 hz); range 1
      {978.5f, 0x1FF, 980.0f},    // 255.49 -> 255, 1960 / 2
      {979.0f, 0x1FF, 980.0f},    // 255.36 -> 255
      {1000.0f, 0x1FA, 1000.0f},  // 250, 2000 / 2
      {3000.0f, 0x153, 3012.0f},  // 83.33 -> 83, 6024 / 2
      // The lowest tones of the top range would round to 256: 255 instead.
      {977.0f, 0x1FF, 980.0f},  // 255.89
      {978.4f, 0x1FF, 980.0f},  // 255.52
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tone9099_encode(c.hz), c.code) << c.hz;
    EXPECT_FLOAT_EQ(tone9099_decode(c.code), c.back) << c.hz;
  }
}

TEST(Tone9099, FrequenciesOutsideEveryRangeGiveNoTone) {
  for (float hz : {0.0f, 249.9f, 500.5f, 500.9f, 976.5f, 976.9f, 3000.5f, 10000.0f, -300.0f})
    EXPECT_EQ(tone9099_encode(hz), 0u) << hz;
  EXPECT_EQ(tone9099_decode(0), 0.0f);
}

TEST(Tone9099, StoredCodesThatNameNoToneReadAsZero) {
  // Divider 0 in any range, and range nibbles other than 0, 1 and 3.
  for (unsigned code : {0x100u, 0x300u, 0x200u, 0x2A5u, 0x4FFu, 0xF01u, 0x500u})
    EXPECT_EQ(tone9099_decode(code), 0.0f) << code;
  // The emergency-code example: divider A5H in range 1 is 500,000 div 165 / 2.
  EXPECT_FLOAT_EQ(tone9099_decode(0x1A5), 1515.0f);
  EXPECT_FLOAT_EQ(tone9099_decode(0x0A5), 378.75f);  // 3030 / 8
  EXPECT_FLOAT_EQ(tone9099_decode(0x3A5), 757.5f);   // 3030 / 4
}

}  // namespace
