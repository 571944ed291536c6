// Band classes and range codes of the radio models, at the band
// edges and the range thresholds.
#include "personality/band.h"

#include <gtest/gtest.h>

#include "personality/models/models.h"
#include "tests/personality/codec_fixture.h"

namespace {

using namespace personality;
namespace m = personality::models;

// Lies outside the codes 0, 2, 4 and 6 that the cases expect, so a range still holding 99 after a
// call shows that nothing was written to it.
constexpr RangeCode kUntouched = 99;

// One call of the classifier and its expected results. The model is held as a function and called
// while the test runs, so building the table needs no band form yet.
struct Case {
  const BandForm& (*bands)();
  // Counted in steps of 10 Hz: 13'600'000 is 136 MHz, and 13'599'500 lies 5 kHz below it.
  FreqValue f;
  // Matters where one frequency has two range tables: Trekr at 33 MHz gives code 2 under answer 1
  // but 0 under answer 2. The Vesta SX rows with 0 all lie outside 136-174 MHz, where the radio IF
  // would be asked for.
  int answer;  // bandsplit (Trekr) or radio-IF (Vesta SX) answer held before the call
  // The numbering belongs to the model: UHF is 2 for the Trekr but 3 for the Vesta S. A zero
  // frequency gives 0, and 4 marks one outside the bands, except on the Vesta SX, where it falls
  // into class 1.
  BandClass cls;
  // Independent of the class: the Trekr at 174.005 MHz is class 4 and still gets code 6, while its
  // zero frequency writes no code at all.
  RangeCode range;  // kUntouched: the classifier writes none
};

// Edges come in pairs, the last value inside a band and a near one outside, such as 403.025 and
// 403.020 MHz, so a comparison that wrongly includes or excludes its limit fails one of the two.
const Case kCases[] = {
    // Vesta S Wideband: no range classifier.
    {m::vestas_wb_bands, 13'600'000, 0, 1, kUntouched},
    {m::vestas_wb_bands, 17'400'000, 0, 1, kUntouched},
    {m::vestas_wb_bands, 13'599'500, 0, 4, kUntouched},
    {m::vestas_wb_bands, 17'400'500, 0, 4, kUntouched},
    {m::vestas_wb_bands, 40'302'500, 0, 2, kUntouched},
    {m::vestas_wb_bands, 40'302'000, 0, 4, kUntouched},
    {m::vestas_wb_bands, 47'001'250, 0, 2, kUntouched},
    {m::vestas_wb_bands, 51'200'000, 0, 2, kUntouched},
    {m::vestas_wb_bands, 51'201'250, 0, 4, kUntouched},
    {m::vestas_wb_bands, 2'696'500, 0, 3, kUntouched},
    {m::vestas_wb_bands, 7'500'000, 0, 3, kUntouched},
    {m::vestas_wb_bands, 7'600'000, 0, 4, kUntouched},
    {m::vestas_wb_bands, 0, 0, 0, kUntouched},
    // Trekr: range codes, the low band by the bandsplit answer.
    {m::trekr_bands, 13'600'000, 0, 1, 0},
    {m::trekr_bands, 13'599'500, 0, 4, 0},
    {m::trekr_bands, 14'000'000, 0, 1, 2},
    {m::trekr_bands, 14'652'000, 0, 1, 4},
    {m::trekr_bands, 15'550'000, 0, 1, 2},
    {m::trekr_bands, 17'400'000, 0, 1, 6},
    {m::trekr_bands, 46'256'250, 0, 2, 6},
    {m::trekr_bands, 47'000'000, 0, 2, 0},
    {m::trekr_bands, 50'100'000, 0, 2, 6},
    {m::trekr_bands, 3'300'000, 1, 3, 2},
    {m::trekr_bands, 3'300'000, 2, 3, 0},
    {m::trekr_bands, 3'300'000, 0, 3, 0},
    {m::trekr_bands, 3'850'000, 1, 3, 6},
    {m::trekr_bands, 4'600'000, 2, 3, 6},
    {m::trekr_bands, 0, 1, 0, kUntouched},
    {m::trekr_bands, 17'400'500, 0, 4, 6},
    {m::trekr_bands, 40'302'500, 0, 2, 0},
    {m::trekr_bands, 40'302'000, 0, 4, 0},
    {m::trekr_bands, 47'001'250, 0, 2, 0},
    {m::trekr_bands, 51'200'000, 0, 2, 6},
    {m::trekr_bands, 51'201'250, 0, 4, 6},
    {m::trekr_bands, 15'299'500, 0, 1, 6},
    {m::trekr_bands, 2'696'500, 1, 3, 0},
    {m::trekr_bands, 2'696'500, 2, 3, 0},
    {m::trekr_bands, 4'200'000, 2, 3, 4},
    {m::trekr_bands, 7'500'000, 1, 3, 6},
    {m::trekr_bands, 7'500'000, 2, 3, 6},
    {m::trekr_bands, 7'600'000, 1, 4, 6},
    {m::trekr_bands, 2'696'000, 1, 4, 0},
    // Vesta S: low band first, UHF to 470 MHz.
    {m::vestas_bands, 2'696'500, 0, 1, kUntouched},
    {m::vestas_bands, 7'500'000, 0, 1, kUntouched},
    {m::vestas_bands, 13'600'000, 0, 2, kUntouched},
    {m::vestas_bands, 40'302'500, 0, 3, kUntouched},
    {m::vestas_bands, 47'000'000, 0, 3, kUntouched},
    {m::vestas_bands, 47'001'250, 0, 4, kUntouched},
    {m::vestas_bands, 7'600'000, 0, 4, kUntouched},
    {m::vestas_bands, 13'599'500, 0, 4, kUntouched},
    {m::vestas_bands, 17'400'000, 0, 2, kUntouched},
    {m::vestas_bands, 17'400'500, 0, 4, kUntouched},
    {m::vestas_bands, 40'302'000, 0, 4, kUntouched},
    // Halcyon SX: VHF 1 and UHF 3, no range classifier.
    {m::halcyon_sx_bands, 13'600'000, 0, 1, kUntouched},
    {m::halcyon_sx_bands, 17'400'000, 0, 1, kUntouched},
    {m::halcyon_sx_bands, 13'599'500, 0, 4, kUntouched},
    {m::halcyon_sx_bands, 17'400'500, 0, 4, kUntouched},
    {m::halcyon_sx_bands, 40'302'500, 0, 3, kUntouched},
    {m::halcyon_sx_bands, 40'302'000, 0, 4, kUntouched},
    {m::halcyon_sx_bands, 47'001'250, 0, 3, kUntouched},
    {m::halcyon_sx_bands, 51'200'000, 0, 3, kUntouched},
    {m::halcyon_sx_bands, 51'201'250, 0, 4, kUntouched},
    {m::halcyon_sx_bands, 7'500'000, 0, 4, kUntouched},
    // Trekr 800 MHz.
    {m::trekr800_bands, 85'098'750, 0, 1, 0},
    {m::trekr800_bands, 85'100'000, 0, 1, 6},
    {m::trekr800_bands, 87'000'000, 0, 1, 6},
    {m::trekr800_bands, 80'598'750, 0, 4, 0},
    {m::trekr800_bands, 80'600'000, 0, 1, 0},
    {m::trekr800_bands, 87'001'250, 0, 4, 6},
    // Vesta SX: anything not UHF is class 1.
    {m::vestasx_bands, 10'000'000, 0, 1, 0},
    {m::vestasx_bands, 48'000'000, 0, 1, 6},
    {m::vestasx_bands, 47'001'250, 0, 1, 6},
    {m::vestasx_bands, 47'000'000, 0, 2, 6},
    {m::vestasx_bands, 45'000'000, 0, 2, 2},
    {m::vestasx_bands, 13'650'000, 1, 1, 2},
    {m::vestasx_bands, 15'000'000, 1, 1, 0},
    {m::vestasx_bands, 13'650'000, 2, 1, 0},
    {m::vestasx_bands, 15'000'000, 2, 1, 6},
    {m::vestasx_bands, 45'000'000, 2, 2, 6},
    // Both tables at their first thresholds and past the VHF band.
    {m::vestasx_bands, 13'600'000, 1, 1, 2},
    {m::vestasx_bands, 13'600'000, 2, 1, 0},
    {m::vestasx_bands, 13'800'000, 1, 1, 2},
    {m::vestasx_bands, 13'800'000, 2, 1, 2},
    {m::vestasx_bands, 14'700'000, 2, 1, 6},
    {m::vestasx_bands, 16'600'000, 1, 1, 6},
    {m::vestasx_bands, 15'900'000, 1, 1, 4},
    {m::vestasx_bands, 17'400'000, 2, 1, 6},
    {m::vestasx_bands, 40'302'500, 1, 2, 0},
    {m::vestasx_bands, 40'302'000, 1, 1, 0},
    {m::vestasx_bands, 42'600'000, 1, 2, 6},
    {m::vestasx_bands, 13'599'500, 0, 1, 0},
};

TEST(Band, ClassesAndRangeCodes) {
  for (const Case& c : kCases) {
    // The index, counted from 0, is the distance of c from the start of the table, which works
    // because c is a reference into kCases; a copy would have an unrelated address.
    SCOPED_TRACE("case " + std::to_string(&c - kCases) + ": " + std::to_string(c.f));
    codec_test::Rig rig;
    // A row has a single answer column, so it goes into both choices and the model's classifier
    // finds it in whichever one it reads.
    rig.ctx.bandsplit_choice = c.answer;
    rig.ctx.if_choice = c.answer;
    RangeCode range = kUntouched;
    // This call also fills range, so the check of the code has to come after it.
    EXPECT_EQ(freq_band_class(rig.ctx, c.bands(), c.f, range), c.cls);
    EXPECT_EQ(range, c.range);
  }
}

// Both edges of the question band, 136 and 174 MHz, ask once; 5 kHz beyond either edge, in UHF and
// at zero nothing is asked.
TEST(Band, VestaSxAsksTheRadioIfInItsQuestionBandOnly) {
  struct Ask {
    FreqValue f;
    int asks;
  };
  const Ask asks[] = {{13'600'000, 1}, {17'400'000, 1}, {13'599'500, 0}, {17'400'500, 0},
                      {10'000'000, 0}, {45'000'000, 0}, {0, 0}};
  for (const Ask& a : asks) {
    // A new rig for each frequency keeps the answer stored by one hook call from reaching the next
    // frequency.
    codec_test::Rig rig;
    int calls = 0;
    // The hook returns nothing; it answers by storing the choice in the context. It captures by
    // reference, so calls and rig must outlive the classification.
    rig.ctx.hooks.ask_radio_if = [&] {
      ++calls;
      rig.ctx.if_choice = 2;
    };
    RangeCode range = 0;
    (void)freq_band_class(rig.ctx, m::vestasx_bands(), a.f, range);
    EXPECT_EQ(calls, a.asks) << a.f;
  }
  // The answer picks the range table of the same call: 150 MHz under 2.
  codec_test::Rig rig;
  rig.ctx.hooks.ask_radio_if = [&] { rig.ctx.if_choice = 2; };
  // Starts at 0, which is also what answer 1 gives for 150 MHz, so the 6 expected below proves
  // that the table for answer 2 was used.
  RangeCode range = 0;
  EXPECT_EQ(freq_band_class(rig.ctx, m::vestasx_bands(), 15'000'000, range), 1);
  EXPECT_EQ(range, 6);
}

TEST(Band, NoOtherModelAsks) {
  // The list holds functions of one type; each is called inside the loop, with a new rig and
  // counter per model.
  for (auto bands : {m::vestas_wb_bands, m::trekr_bands, m::vestas_bands, m::trekr800_bands}) {
    codec_test::Rig rig;
    int calls = 0;
    rig.ctx.hooks.ask_radio_if = [&] { ++calls; };
    // Both questions share one counter, and neither hook stores an answer. The Trekr must
    // therefore classify even its low band, where the bandsplit matters, without asking.
    rig.ctx.hooks.ask_bandsplit = [&] { ++calls; };
    RangeCode range = 0;
    // 33, 150, 450 and 851 MHz: low band, VHF, UHF and the 800 MHz range, so every model meets
    // frequencies inside and outside its own bands.
    for (FreqValue f : {3'300'000u, 15'000'000u, 45'000'000u, 85'100'000u})
      (void)freq_band_class(rig.ctx, bands(), f, range);
    EXPECT_EQ(calls, 0);
  }
}

// The band check takes no context, so it depends on no answer. It is stricter than the class: 100
// MHz is class 1 on the Vesta SX, yet the radio does not have it.
TEST(Band, FrequenciesTheRadioHas) {
  // Vesta SX VHF-class frequencies outside 136-174 MHz are not in a band.
  EXPECT_TRUE(freq_in_model_band(m::vestasx_bands(), 13'600'000));
  EXPECT_TRUE(freq_in_model_band(m::vestasx_bands(), 17'400'000));
  EXPECT_FALSE(freq_in_model_band(m::vestasx_bands(), 17'400'500));
  EXPECT_FALSE(freq_in_model_band(m::vestasx_bands(), 10'000'000));
  EXPECT_TRUE(freq_in_model_band(m::vestasx_bands(), 47'000'000));
  // 470.0125 MHz, just past the UHF edge, also drops to class 1 in the case table, so the class
  // alone could not reject it.
  EXPECT_FALSE(freq_in_model_band(m::vestasx_bands(), 47'001'250));
  EXPECT_TRUE(freq_in_model_band(m::trekr_bands(), 2'696'500));
  EXPECT_FALSE(freq_in_model_band(m::trekr_bands(), 7'600'000));
}

}  // namespace
