// Trekr: VHF and UHF with an 82.2 MHz IF (VHF high-side), low band with
// 20.8 MHz; the range classifier gives the RangeCodes.
#include "personality/models/models.h"
#include "personality/record_common.h"

namespace personality::models {
namespace {

// VHF receive numbers always reach bit 15; step codes 10 and 11 imply it.
constexpr StepEntry kVhf5k{
    .step = kStep5k, .needs = STEP_5KHZ, .code = 10, .code_rx_ext = 10, .tx_ext = true};
// At 136 MHz the receive number is already (136 + 82.2) / 0.00625 = 34912, past 32768, so both
// codes are 11. Transmit tops out at 174 / 0.00625 = 27840 and needs no extension.
constexpr StepEntry kVhf6k25{
    .step = kStep6k25, .needs = STEP_6_25KHZ, .code = 11, .code_rx_ext = 11};
constexpr StepEntry kUhf{
    .step = kStep12k5, .needs = STEP_12_5KHZ, .code = 1, .code_rx_ext = 9, .tx_ext = true};
// Even 75 MHz gives (75 + 20.8) / 0.005 = 19160, below bit 15, so one code serves the whole band.
constexpr StepEntry kLow{.step = kStep5k, .needs = STEP_5KHZ, .code = 2, .code_rx_ext = 2};
constexpr BandRow kBands[] = {
    {.cls = 1, .kind = BandKind::Vhf, .rx_offset = +kIf82M2, .step = kVhf5k, .alt_step = kVhf6k25},
    {.cls = 2, .kind = BandKind::Uhf, .rx_offset = -kIf82M2, .step = kUhf},
    {.cls = 3, .kind = BandKind::Low, .rx_offset = +kIf20M8, .step = kLow},
};

constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {2, 40'302'500, 51'200'000},
    {3, 2'696'500, 7'500'000},
};
// Low band by the bandsplit answer (none before it is given), then the rest.
constexpr RangeStep kLowSplit1[] = {
    {2'696'500, 0}, {2'900'000, 0}, {3'200'000, 2}, {3'500'000, 4}, {3'850'000, 6}};
// 35.0 and 38.5 MHz stand in both split tables with different codes (4 and 6 above, 0 and 2 here),
// so the two cannot be merged.
constexpr RangeStep kLowSplit2[] = {{3'500'000, 0}, {3'850'000, 2}, {4'200'000, 4}, {4'600'000, 6}};
constexpr RangeStep kVhfUhf[] = {
    {13'600'000, 0}, {14'000'000, 2}, {14'400'000, 4}, {14'850'000, 6}, {15'300'000, 0},
    {15'550'000, 2}, {16'150'000, 4}, {16'750'000, 6}, {40'300'000, 0}, {41'200'000, 2},
    {42'100'000, 4}, {43'000'000, 6}, {44'000'000, 0}, {44'700'000, 2}, {45'500'000, 4},
    {46'200'000, 6}, {47'000'000, 0}, {48'000'000, 2}, {49'050'000, 4}, {50'100'000, 6},
};
constexpr RangeForm kRange{.choice = RangeChoice::Bandsplit,
                           .by_answer = {{{}, kLowSplit1, kLowSplit2}},
                           .common = kVhfUhf};
constexpr BandForm kBandForm{.limits = kLimits, .range = &kRange};

// Each rx_add undoes the rx_offset of its band, so a changed IF must change in both tables. 150
// MHz at 5 kHz is receive number 46440; code 10 stands for its 32768, and 232.2 - 82.2 gives 150
// again.
constexpr DecodeStep kDecode[] = {
    {.code = 10, .step = kStep5k, .rx_ext = RxExt::Always, .rx_add = -kIf82M2, .tx_ext = true},
    {.code = 11, .step = kStep6k25, .rx_ext = RxExt::Always, .rx_add = -kIf82M2},
    {.code = 1, .step = kStep12k5, .rx_add = +kIf82M2, .tx_ext = true},
    {.code = 9, .step = kStep12k5, .rx_ext = RxExt::Always, .rx_add = +kIf82M2, .tx_ext = true},
    {.code = 2, .step = kStep5k, .rx_add = -kIf20M8},
};

constexpr Model kModel{
    .name = "Trekr", .layout = &kCommonRecord, .bands = kBands, .decode = kDecode};

}  // namespace

const Model& trekr() {
  return kModel;
}
const BandForm& trekr_bands() {
  return kBandForm;
}

}  // namespace personality::models
