// Vesta S: low band, VHF and UHF with a 10.7 MHz IF; table CTCSS codes and
// its own record layout (flag nibble first, CCT code in nibble 8).
#include "personality/models/models.h"
#include "personality/models/vesta_s_family.h"
#include "personality/record_vestas.h"

namespace personality::models {
namespace {

using vesta_s::kLow;
using vesta_s::kVhf5k;
using vesta_s::kVhf6k25;

constexpr BandRow kBands[] = {
    {.cls = 1, .kind = BandKind::Low, .rx_offset = +kIf10M7, .step = kLow},
    {.cls = 2, .kind = BandKind::Vhf, .rx_offset = -kIf10M7, .step = kVhf5k, .alt_step = kVhf6k25},
    {.cls = 3, .kind = BandKind::Uhf, .rx_offset = -kIf10M7, .step = vesta_s::uhf_step(1)},
};

constexpr BandLimit kLimits[] = {
    {1, 2'696'500, 7'500'000},
    {2, 13'600'000, 17'400'000},
    {3, 40'302'500, 47'000'000},
};
constexpr BandForm kBandForm{.limits = kLimits};

constexpr auto kDecode = vesta_s::decode_steps(1);

constexpr Model kModel{
    .name = "Vesta S", .layout = &kVestaSRecord, .bands = kBands, .decode = kDecode};

}  // namespace

const Model& vestas() {
  return kModel;
}
const BandForm& vestas_bands() {
  return kBandForm;
}

}  // namespace personality::models
