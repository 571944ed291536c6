// Vesta SX: VHF with a 57.5 or 45.0 MHz IF by the radio-IF answer, UHF with
// 57.5 MHz below; the range classifier gives the RangeCodes.
#include "personality/models/models.h"
#include "personality/record_common.h"

namespace personality::models {
namespace {

// VHF 5 kHz receive numbers always reach bit 15; step code 10 implies it.
constexpr StepEntry kVhf5k{
    .step = kStep5k, .needs = STEP_5KHZ, .code = 10, .code_rx_ext = 10, .tx_ext = true};
constexpr StepEntry kVhf6k25{
    .step = kStep6k25, .needs = STEP_6_25KHZ, .code = 11, .code_rx_ext = 11};
constexpr StepEntry kUhf{
    .step = kStep12k5, .needs = STEP_12_5KHZ, .code = 0, .code_rx_ext = 8, .tx_ext = true};
constexpr BandRow kBands[] = {
    {.cls = 1,
     .kind = BandKind::Vhf,
     .rx_offset = +kIf45M0,
     .offset_by_if_choice = true,
     .step = kVhf5k,
     .alt_step = kVhf6k25},
    {.cls = 2, .kind = BandKind::Uhf, .rx_offset = -kIf57M5, .step = kUhf},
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
constexpr RangeForm kRange{.choice = RangeChoice::RadioIf, .by_answer = {{kIf57, kIf57, kIf45}}};
constexpr BandForm kBandForm{.limits = kLimits,
                             .outside = 1,
                             .if_question_low = 13'600'000,
                             .if_question_high = 17'400'000,
                             .range = &kRange};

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
constexpr RangeForm kRange135{.choice = RangeChoice::RadioIf,
                              .by_answer = {{kIf57From135, kIf57From135, kIf45From135}}};
constexpr BandForm kBandForm135{.limits = kLimits135,
                                .outside = 1,
                                .if_question_low = 13'500'000,
                                .if_question_high = 17'400'000,
                                .range = &kRange135};

// Code 11 keeps no bit 15 of the receive number: the numbers of a VHF
// channel at either IF wrap below the number of the band's low edge only
// when the bit was set.
constexpr DecodeStep kDecode[] = {
    {.code = 10, .step = kStep5k, .rx_ext = RxExt::Always, .takes_answer = true, .tx_ext = true},
    {.code = 11,
     .step = kStep6k25,
     .rx_ext = RxExt::BelowBandEdge,
     .takes_answer = true,
     .edge_band = 1},
    {.code = 0, .step = kStep12k5, .rx_add = +kIf57M5, .tx_ext = true},
    {.code = 8, .step = kStep12k5, .rx_ext = RxExt::Always, .rx_add = +kIf57M5, .tx_ext = true},
};

constexpr Model kModel{.name = "Vesta SX",
                       .layout = &kCommonRecord,
                       .bands = kBands,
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
