// Halcyon SX: VHF 136-174 MHz and UHF 403.025-512 MHz, both with a 45.0 MHz
// IF; the 16-channel and the 128-channel editors of the radio share its band
// classifier.
#include "personality/models/models.h"

namespace personality::models {
namespace {

constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {3, 40'302'500, 51'200'000},
};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 0, 0, nullptr};

}  // namespace

const BandForm& halcyon_sx_bands() {
  return kBandForm;
}

}  // namespace personality::models
