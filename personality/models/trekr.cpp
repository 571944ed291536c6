// Trekr: VHF and UHF with an 82.2 MHz IF (VHF high-side), low band with
// 20.8 MHz; the range classifier gives the RangeCodes.
#include "personality/models/models.h"
#include "personality/record_common.h"

namespace personality::models {
namespace {

// VHF receive numbers always reach bit 15; step codes 10 and 11 imply it.
constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     +kIf82M2,
     false,
     {kStep5k, STEP_5KHZ, 10, 10, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 11, 11, false}},
    {2, BandKind::Uhf, -kIf82M2, false, {kStep12k5, STEP_12_5KHZ, 1, 9, true}, std::nullopt},
    {3, BandKind::Low, +kIf20M8, false, {kStep5k, STEP_5KHZ, 2, 2, false}, std::nullopt},
};

constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {2, 40'302'500, 51'200'000},
    {3, 2'696'500, 7'500'000},
};
// Low band by the bandsplit answer (none before it is given), then the rest.
constexpr RangeStep kLowSplit1[] = {
    {2'696'500, 0}, {2'900'000, 0}, {3'200'000, 2}, {3'500'000, 4}, {3'850'000, 6}};
constexpr RangeStep kLowSplit2[] = {{3'500'000, 0}, {3'850'000, 2}, {4'200'000, 4}, {4'600'000, 6}};
constexpr RangeStep kVhfUhf[] = {
    {13'600'000, 0}, {14'000'000, 2}, {14'400'000, 4}, {14'850'000, 6}, {15'300'000, 0},
    {15'550'000, 2}, {16'150'000, 4}, {16'750'000, 6}, {40'300'000, 0}, {41'200'000, 2},
    {42'100'000, 4}, {43'000'000, 6}, {44'000'000, 0}, {44'700'000, 2}, {45'500'000, 4},
    {46'200'000, 6}, {47'000'000, 0}, {48'000'000, 2}, {49'050'000, 4}, {50'100'000, 6},
};
constexpr RangeForm kRange{RangeChoice::Bandsplit, {{{}, kLowSplit1, kLowSplit2}}, kVhfUhf};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 0, 0, &kRange};

constexpr DecodeStep kDecode[] = {
    {10, kStep5k, RxExt::Always, -kIf82M2, false, kStep5k, true, 0, 0, 0},
    {11, kStep6k25, RxExt::Always, -kIf82M2, false, kStep6k25, false, 0, 0, 0},
    {1, kStep12k5, RxExt::None, +kIf82M2, false, kStep12k5, true, 0, 0, 0},
    {9, kStep12k5, RxExt::Always, +kIf82M2, false, kStep12k5, true, 0, 0, 0},
    {2, kStep5k, RxExt::None, -kIf20M8, false, kStep5k, false, 0, 0, 0},
};

constexpr Model kModel{.name = "Trekr",
                       .layout = &kCommonRecord,
                       .tone_method = ToneMethod::Computed,
                       .bands = kBands,
                       .fixed_range = std::nullopt,
                       .decode = kDecode};

}  // namespace

const Model& trekr() {
  return kModel;
}
const BandForm& trekr_bands() {
  return kBandForm;
}

}  // namespace personality::models
