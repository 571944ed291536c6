// Trekr 800 MHz: one band, 806-870 MHz, 82.2 MHz IF below the receive
// frequency, 12.5 kHz channel numbers kept without the gap bit.
#include "personality/models/models.h"
#include "personality/record_wide800.h"

namespace personality::models {
namespace {

// The readers accept only multiples of 625, so there is no step test; the
// step code becomes 5 when receive N has bit 6 set.
constexpr BandRow kBands[] = {
    {1, BandKind::Band800, -kIf82M2, false, {kStep12k5, 0, 1, 1, true}, std::nullopt},
};

constexpr BandLimit kLimits[] = {{1, 80'600'000, 87'000'000}};
constexpr RangeStep kThresholds[] = {{80'600'000, 0}, {85'100'000, 6}};
constexpr RangeForm kRange{RangeChoice::None, {}, kThresholds};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 0, 0, &kRange};

// Every step code reads back the same way; bit 6 and bit 16 of the numbers
// come from the flag nibbles.
constexpr DecodeStep kDecode[] = {
    {kAnyStepCode, kStep12k5, RxExt::None, +kIf82M2, false, kStep12k5, false, 0, 0, 0},
};

constexpr Model kModel{.name = "Trekr 800 MHz",
                       .layout = &kWide800Record,
                       .tone_method = ToneMethod::Computed,
                       .bands = kBands,
                       .fixed_range = std::nullopt,
                       .decode = kDecode};

}  // namespace

const Model& trekr800() {
  return kModel;
}
const BandForm& trekr800_bands() {
  return kBandForm;
}

}  // namespace personality::models
