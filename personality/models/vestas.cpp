// Vesta S: low band, VHF and UHF with a 10.7 MHz IF; table CTCSS codes and
// its own record layout (flag nibble first, CCT code in nibble 8).
#include "personality/models/models.h"
#include "personality/record_vestas.h"

namespace personality::models {
namespace {

constexpr BandRow kBands[] = {
    {1, BandKind::Low, +kIf10M7, false, {kStep5k, STEP_5KHZ, 2, 2, false}, std::nullopt},
    {2,
     BandKind::Vhf,
     -kIf10M7,
     false,
     {kStep5k, STEP_5KHZ, 2, 2, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 3, 3, false}},
    {3, BandKind::Uhf, -kIf10M7, false, {kStep12k5, STEP_12_5KHZ, 1, 9, true}, std::nullopt},
};

constexpr BandLimit kLimits[] = {
    {1, 2'696'500, 7'500'000},
    {2, 13'600'000, 17'400'000},
    {3, 40'302'500, 47'000'000},
};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 0, 0, nullptr};

// Code 2 serves low band and VHF at 5 kHz: the number's value tells them apart.
constexpr DecodeStep kDecode[] = {
    {1, kStep12k5, RxExt::None, +kIf10M7, false, kStep12k5, true, 0, 0, 0},
    {9, kStep12k5, RxExt::Always, +kIf10M7, false, kStep12k5, true, 0, 0, 0},
    {3, kStep6k25, RxExt::None, +kIf10M7, false, kStep6k25, false, 0, 0, 0},
    {2, kStep5k, RxExt::None, +kIf10M7, false, kStep5k, true, 0, 12'500'000, -kIf10M7},
};

constexpr Model kModel{.name = "Vesta S",
                       .layout = &kVestaSRecord,
                       .tone_method = ToneMethod::Table,
                       .bands = kBands,
                       .fixed_range = std::nullopt,
                       .decode = kDecode};

}  // namespace

const Model& vestas() {
  return kModel;
}
const BandForm& vestas_bands() {
  return kBandForm;
}

}  // namespace personality::models
