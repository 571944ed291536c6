// Vesta S Wideband: VHF, UHF and low band with a 10.7 MHz IF; no range
// classifier, every record holds RangeCode 6.
#include "personality/models/models.h"
#include "personality/record_common.h"

namespace personality::models {
namespace {

constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     -kIf10M7,
     false,
     {kStep5k, STEP_5KHZ, 2, 2, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 3, 3, false}},
    {2, BandKind::Uhf, -kIf10M7, false, {kStep12k5, STEP_12_5KHZ, 0, 9, true}, std::nullopt},
    {3, BandKind::Low, +kIf10M7, false, {kStep5k, STEP_5KHZ, 2, 2, false}, std::nullopt},
};

// Classes as the bands above; outside them class 4.  No range classifier.
constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {2, 40'302'500, 51'200'000},
    {3, 2'696'500, 7'500'000},
};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 0, 0, nullptr};

// Code 2 serves low band and VHF at 5 kHz: the number's value tells them apart.
constexpr DecodeStep kDecode[] = {
    {0, kStep12k5, RxExt::None, +kIf10M7, false, kStep12k5, true, 0, 0, 0},
    {9, kStep12k5, RxExt::Always, +kIf10M7, false, kStep12k5, true, 0, 0, 0},
    {3, kStep6k25, RxExt::None, +kIf10M7, false, kStep6k25, false, 0, 0, 0},
    {2, kStep5k, RxExt::None, +kIf10M7, false, kStep5k, true, 0, 12'500'000, -kIf10M7},
};

constexpr Model kModel{.name = "Vesta S Wideband",
                       .layout = &kCommonRecord,
                       .tone_method = ToneMethod::Computed,
                       .bands = kBands,
                       .fixed_range = RangeCode{6},
                       .decode = kDecode};

}  // namespace

const Model& vestas_wb() {
  return kModel;
}
const BandForm& vestas_wb_bands() {
  return kBandForm;
}

}  // namespace personality::models
