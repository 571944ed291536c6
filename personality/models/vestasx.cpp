// Vesta SX: VHF with a 57.5 or 45.0 MHz IF by the radio-IF answer, UHF with
// 57.5 MHz below; the range classifier gives the RangeCodes.
#include "personality/models/models.h"
#include "personality/record_common.h"

namespace personality::models {
namespace {

// VHF 5 kHz receive numbers always reach bit 15; step code 10 implies it.
constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     +kIf45M0,
     true,
     {kStep5k, STEP_5KHZ, 10, 10, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 11, 11, false}},
    {2, BandKind::Uhf, -kIf57M5, false, {kStep12k5, STEP_12_5KHZ, 0, 8, true}, std::nullopt},
};

// Every non-empty frequency that is not UHF is VHF-class; only 136-174 MHz
// is a band the radio has, and it asks the radio-IF question first.
constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {2, 40'302'500, 47'000'000},
};
// The 45.0 MHz radio (answer 2) has its own VHF table and nothing above it.
constexpr RangeStep kIf45[] = {{13'600'000, 0}, {13'800'000, 2}, {14'200'000, 4}, {14'700'000, 6}};
constexpr RangeStep kIf57[] = {
    {13'600'000, 2}, {14'200'000, 4}, {14'700'000, 6}, {15'000'000, 0}, {15'500'000, 2},
    {15'900'000, 4}, {16'600'000, 6}, {40'300'000, 0}, {40'800'000, 2}, {41'700'000, 4},
    {42'600'000, 6}, {44'000'000, 0}, {44'600'000, 2}, {45'200'000, 4}, {46'000'000, 6},
};
constexpr RangeForm kRange{RangeChoice::RadioIf, {{kIf57, kIf57, kIf45}}, {}};
constexpr BandForm kBandForm{kLimits, 1, 13'600'000, 17'400'000, &kRange};

// The 16-channel program's classifier: VHF from 135 MHz, and a range table
// of its own that starts there under either answer.
constexpr BandLimit kLimits135[] = {
    {1, 13'500'000, 17'400'000},
    {2, 40'302'500, 47'000'000},
};
constexpr RangeStep kIf45From135[] = {
    {13'500'000, 0}, {13'800'000, 2}, {14'200'000, 4}, {14'700'000, 6}};
constexpr RangeStep kIf57From135[] = {
    {13'500'000, 0}, {13'800'000, 2}, {14'200'000, 4}, {14'700'000, 6},
    {15'000'000, 0}, {15'500'000, 2}, {15'900'000, 4}, {16'600'000, 6},
    {40'300'000, 0}, {40'800'000, 2}, {41'700'000, 4}, {42'600'000, 6},
    {44'000'000, 0}, {44'600'000, 2}, {45'200'000, 4}, {46'000'000, 6},
};
constexpr RangeForm kRange135{
    RangeChoice::RadioIf, {{kIf57From135, kIf57From135, kIf45From135}}, {}};
constexpr BandForm kBandForm135{kLimits135, 1, 13'500'000, 17'400'000, &kRange135};

// Code 11 keeps no bit 15 of the receive number: the numbers of a VHF
// channel at either IF wrap below the number of the band's low edge only
// when the bit was set.
constexpr DecodeStep kDecode[] = {
    {10, kStep5k, RxExt::Always, 0, true, kStep5k, true, 0, 0, 0},
    {11, kStep6k25, RxExt::BelowBandEdge, 0, true, kStep6k25, false, 1, 0, 0},
    {0, kStep12k5, RxExt::None, +kIf57M5, false, kStep12k5, true, 0, 0, 0},
    {8, kStep12k5, RxExt::Always, +kIf57M5, false, kStep12k5, true, 0, 0, 0},
};

constexpr Model kModel{.name = "Vesta SX",
                       .layout = &kCommonRecord,
                       .tone_method = ToneMethod::Computed,
                       .bands = kBands,
                       .fixed_range = std::nullopt,
                       .decode = kDecode,
                       // The VHF IF is taken off again: 57.5 MHz for answer 1,
                       // else 45.0 MHz.
                       .answer_add = {-kIf45M0, -kIf57M5, -kIf45M0, -kIf45M0}};

}  // namespace

const Model& vestasx() {
  return kModel;
}
const BandForm& vestasx_bands() {
  return kBandForm;
}
const BandForm& vestasx_135_bands() {
  return kBandForm135;
}

}  // namespace personality::models
