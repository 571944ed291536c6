// Trekr 800 MHz: one band, 806-870 MHz, 82.2 MHz IF below the receive
// frequency, 12.5 kHz channel numbers kept without the gap bit.
#include "personality/models/models.h"
#include "personality/record_wide800.h"

namespace personality::models {
namespace {

// The readers accept only multiples of 625, so there is no step test; the
// record keeps receive N bit 6 in the step code.
constexpr StepEntry k12k5{
    .step = kStep12k5, .needs = 0, .code = 1, .code_rx_ext = 1, .tx_ext = true};
constexpr BandRow kBands[] = {
    {.cls = 1, .kind = BandKind::Band800, .rx_offset = -kIf82M2, .step = k12k5},
};

constexpr BandLimit kLimits[] = {{1, 80'600'000, 87'000'000}};
constexpr RangeStep kThresholds[] = {{80'600'000, 0}, {85'100'000, 6}};
constexpr RangeForm kRange{.common = kThresholds};
constexpr BandForm kBandForm{.limits = kLimits, .range = &kRange};

// Every step code reads back the same way; bit 6 and bit 16 of the numbers
// come from the flag nibbles.
constexpr DecodeStep kDecode[] = {
    {.code = kAnyStepCode, .step = kStep12k5, .rx_add = +kIf82M2},
};

constexpr Model kModel{
    .name = "Trekr 800 MHz", .layout = &kWide800Record, .bands = kBands, .decode = kDecode};

}  // namespace

const Model& trekr800() {
  return kModel;
}
const BandForm& trekr800_bands() {
  return kBandForm;
}

}  // namespace personality::models
