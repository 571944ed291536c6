// Vesta S: low band, VHF and UHF with a 10.7 MHz IF; table CTCSS codes and
// its own record layout (flag nibble first, CCT code in nibble 8).
#include "personality/models/models.h"
#include "personality/record_vestas.h"

namespace personality::models {
namespace {

constexpr StepEntry kLow{.step = kStep5k, .needs = STEP_5KHZ, .code = 2, .code_rx_ext = 2};
constexpr StepEntry kVhf5k{
    .step = kStep5k, .needs = STEP_5KHZ, .code = 2, .code_rx_ext = 2, .tx_ext = true};
constexpr StepEntry kVhf6k25{.step = kStep6k25, .needs = STEP_6_25KHZ, .code = 3, .code_rx_ext = 3};
constexpr StepEntry kUhf{
    .step = kStep12k5, .needs = STEP_12_5KHZ, .code = 1, .code_rx_ext = 9, .tx_ext = true};
constexpr BandRow kBands[] = {
    {.cls = 1, .kind = BandKind::Low, .rx_offset = +kIf10M7, .step = kLow},
    {.cls = 2, .kind = BandKind::Vhf, .rx_offset = -kIf10M7, .step = kVhf5k, .alt_step = kVhf6k25},
    {.cls = 3, .kind = BandKind::Uhf, .rx_offset = -kIf10M7, .step = kUhf},
};

constexpr BandLimit kLimits[] = {
    {1, 2'696'500, 7'500'000},
    {2, 13'600'000, 17'400'000},
    {3, 40'302'500, 47'000'000},
};
constexpr BandForm kBandForm{.limits = kLimits};

// Code 2 serves low band and VHF at 5 kHz: the number's value tells them apart.
constexpr DecodeStep kDecode[] = {
    {.code = 1, .step = kStep12k5, .rx_add = +kIf10M7, .tx_ext = true},
    {.code = 9, .step = kStep12k5, .rx_ext = RxExt::Always, .rx_add = +kIf10M7, .tx_ext = true},
    {.code = 3, .step = kStep6k25, .rx_add = +kIf10M7},
    {.code = 2,
     .step = kStep5k,
     .rx_add = +kIf10M7,
     .tx_ext = true,
     .low_below = 12'500'000,
     .low_add = -kIf10M7},
};

constexpr Model kModel{.name = "Vesta S",
                       .layout = &kVestaSRecord,
                       .tone_method = ToneMethod::Table,
                       .bands = kBands,
                       .decode = kDecode};

}  // namespace

const Model& vestas() {
  return kModel;
}
const BandForm& vestas_bands() {
  return kBandForm;
}

}  // namespace personality::models
