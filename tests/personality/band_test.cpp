// Band classes and range codes of the five multi-mode models, at the band
// edges and the range thresholds.
#include <gtest/gtest.h>

#include "personality/band.h"
#include "personality/models/models.h"
#include "tests/personality/codec_fixture.h"

namespace {

using namespace personality;
namespace m = personality::models;

constexpr RangeCode kUntouched = 99;

struct Case {
  const Model& (*model)();
  FreqValue f;
  int answer;  // bandsplit (Trekr) or radio-IF (Vesta SX) answer held before the call
  BandClass cls;
  RangeCode range;  // kUntouched: the classifier writes none
};

const Case kCases[] = {
    // Vesta S Wideband: no range classifier.
    {m::vestas_wb, 13'600'000, 0, 1, kUntouched},
    {m::vestas_wb, 17'400'000, 0, 1, kUntouched},
    {m::vestas_wb, 13'599'500, 0, 4, kUntouched},
    {m::vestas_wb, 17'400'500, 0, 4, kUntouched},
    {m::vestas_wb, 40'302'500, 0, 2, kUntouched},
    {m::vestas_wb, 40'302'000, 0, 4, kUntouched},
    {m::vestas_wb, 47'001'250, 0, 2, kUntouched},
    {m::vestas_wb, 51'200'000, 0, 2, kUntouched},
    {m::vestas_wb, 51'201'250, 0, 4, kUntouched},
    {m::vestas_wb, 2'696'500, 0, 3, kUntouched},
    {m::vestas_wb, 7'500'000, 0, 3, kUntouched},
    {m::vestas_wb, 7'600'000, 0, 4, kUntouched},
    {m::vestas_wb, 0, 0, 0, kUntouched},
    // Trekr: range codes, the low band by the bandsplit answer.
    {m::trekr, 13'600'000, 0, 1, 0},
    {m::trekr, 13'599'500, 0, 4, 0},
    {m::trekr, 14'000'000, 0, 1, 2},
    {m::trekr, 14'652'000, 0, 1, 4},
    {m::trekr, 15'550'000, 0, 1, 2},
    {m::trekr, 17'400'000, 0, 1, 6},
    {m::trekr, 46'256'250, 0, 2, 6},
    {m::trekr, 47'000'000, 0, 2, 0},
    {m::trekr, 50'100'000, 0, 2, 6},
    {m::trekr, 3'300'000, 1, 3, 2},
    {m::trekr, 3'300'000, 2, 3, 0},
    {m::trekr, 3'300'000, 0, 3, 0},
    {m::trekr, 3'850'000, 1, 3, 6},
    {m::trekr, 4'600'000, 2, 3, 6},
    {m::trekr, 0, 1, 0, kUntouched},
    {m::trekr, 17'400'500, 0, 4, 6},
    {m::trekr, 40'302'500, 0, 2, 0},
    {m::trekr, 40'302'000, 0, 4, 0},
    {m::trekr, 47'001'250, 0, 2, 0},
    {m::trekr, 51'200'000, 0, 2, 6},
    {m::trekr, 51'201'250, 0, 4, 6},
    {m::trekr, 15'299'500, 0, 1, 6},
    {m::trekr, 2'696'500, 1, 3, 0},
    {m::trekr, 2'696'500, 2, 3, 0},
    {m::trekr, 4'200'000, 2, 3, 4},
    {m::trekr, 7'500'000, 1, 3, 6},
    {m::trekr, 7'500'000, 2, 3, 6},
    {m::trekr, 7'600'000, 1, 4, 6},
    {m::trekr, 2'696'000, 1, 4, 0},
    // Vesta S: low band first, UHF to 470 MHz.
    {m::vestas, 2'696'500, 0, 1, kUntouched},
    {m::vestas, 7'500'000, 0, 1, kUntouched},
    {m::vestas, 13'600'000, 0, 2, kUntouched},
    {m::vestas, 40'302'500, 0, 3, kUntouched},
    {m::vestas, 47'000'000, 0, 3, kUntouched},
    {m::vestas, 47'001'250, 0, 4, kUntouched},
    {m::vestas, 7'600'000, 0, 4, kUntouched},
    {m::vestas, 13'599'500, 0, 4, kUntouched},
    {m::vestas, 17'400'000, 0, 2, kUntouched},
    {m::vestas, 17'400'500, 0, 4, kUntouched},
    {m::vestas, 40'302'000, 0, 4, kUntouched},
    // Trekr 800 MHz.
    {m::trekr800, 85'098'750, 0, 1, 0},
    {m::trekr800, 85'100'000, 0, 1, 6},
    {m::trekr800, 87'000'000, 0, 1, 6},
    {m::trekr800, 80'598'750, 0, 4, 0},
    {m::trekr800, 80'600'000, 0, 1, 0},
    {m::trekr800, 87'001'250, 0, 4, 6},
    // Vesta SX: anything not UHF is class 1.
    {m::vestasx, 10'000'000, 0, 1, 0},
    {m::vestasx, 48'000'000, 0, 1, 6},
    {m::vestasx, 47'001'250, 0, 1, 6},
    {m::vestasx, 47'000'000, 0, 2, 6},
    {m::vestasx, 45'000'000, 0, 2, 2},
    {m::vestasx, 13'650'000, 1, 1, 2},
    {m::vestasx, 15'000'000, 1, 1, 0},
    {m::vestasx, 13'650'000, 2, 1, 0},
    {m::vestasx, 15'000'000, 2, 1, 6},
    {m::vestasx, 45'000'000, 2, 2, 6},
    // Both tables at their first thresholds and past the VHF band.
    {m::vestasx, 13'600'000, 1, 1, 2},
    {m::vestasx, 13'600'000, 2, 1, 0},
    {m::vestasx, 13'800'000, 1, 1, 2},
    {m::vestasx, 13'800'000, 2, 1, 2},
    {m::vestasx, 14'700'000, 2, 1, 6},
    {m::vestasx, 16'600'000, 1, 1, 6},
    {m::vestasx, 15'900'000, 1, 1, 4},
    {m::vestasx, 17'400'000, 2, 1, 6},
    {m::vestasx, 40'302'500, 1, 2, 0},
    {m::vestasx, 40'302'000, 1, 1, 0},
    {m::vestasx, 42'600'000, 1, 2, 6},
    {m::vestasx, 13'599'500, 0, 1, 0},
};

TEST(Band, ClassesAndRangeCodes) {
  for (const Case& c : kCases) {
    const Model& model = c.model();
    SCOPED_TRACE(std::string(model.name) + " " + std::to_string(c.f));
    codec_test::Rig rig;
    rig.ctx.bandsplit_choice = c.answer;
    rig.ctx.if_choice = c.answer;
    RangeCode range = kUntouched;
    EXPECT_EQ(freq_band_class(rig.ctx, model, c.f, range), c.cls);
    EXPECT_EQ(range, c.range);
  }
}

TEST(Band, VestaSxAsksTheRadioIfInItsQuestionBandOnly) {
  struct Ask {
    FreqValue f;
    int asks;
  };
  const Ask asks[] = {{13'600'000, 1}, {17'400'000, 1}, {13'599'500, 0}, {17'400'500, 0},
                      {10'000'000, 0}, {45'000'000, 0}, {0, 0}};
  for (const Ask& a : asks) {
    codec_test::Rig rig;
    int calls = 0;
    rig.ctx.hooks.ask_radio_if = [&] {
      ++calls;
      rig.ctx.if_choice = 2;
    };
    RangeCode range = 0;
    (void)freq_band_class(rig.ctx, m::vestasx(), a.f, range);
    EXPECT_EQ(calls, a.asks) << a.f;
  }
  // The answer picks the range table of the same call: 150 MHz under 2.
  codec_test::Rig rig;
  rig.ctx.hooks.ask_radio_if = [&] { rig.ctx.if_choice = 2; };
  RangeCode range = 0;
  EXPECT_EQ(freq_band_class(rig.ctx, m::vestasx(), 15'000'000, range), 1);
  EXPECT_EQ(range, 6);
}

TEST(Band, NoOtherModelAsks) {
  for (auto model : {m::vestas_wb, m::trekr, m::vestas, m::trekr800}) {
    codec_test::Rig rig;
    int calls = 0;
    rig.ctx.hooks.ask_radio_if = [&] { ++calls; };
    rig.ctx.hooks.ask_bandsplit = [&] { ++calls; };
    RangeCode range = 0;
    for (FreqValue f : {3'300'000u, 15'000'000u, 45'000'000u, 85'100'000u})
      (void)freq_band_class(rig.ctx, model(), f, range);
    EXPECT_EQ(calls, 0) << model().name;
  }
}

TEST(Band, FrequenciesTheRadioHas) {
  // Vesta SX VHF-class frequencies outside 136-174 MHz are not in a band.
  EXPECT_TRUE(freq_in_model_band(m::vestasx(), 13'600'000));
  EXPECT_TRUE(freq_in_model_band(m::vestasx(), 17'400'000));
  EXPECT_FALSE(freq_in_model_band(m::vestasx(), 17'400'500));
  EXPECT_FALSE(freq_in_model_band(m::vestasx(), 10'000'000));
  EXPECT_TRUE(freq_in_model_band(m::vestasx(), 47'000'000));
  EXPECT_FALSE(freq_in_model_band(m::vestasx(), 47'001'250));
  EXPECT_TRUE(freq_in_model_band(m::trekr(), 2'696'500));
  EXPECT_FALSE(freq_in_model_band(m::trekr(), 7'600'000));
}

}  // namespace
