// Vesta S Wideband: VHF, UHF and low band with a 10.7 MHz IF; no range
// classifier, every record holds RangeCode 6.
#include "personality/models/models.h"
#include "personality/models/vesta_s_family.h"
#include "personality/record_common.h"

namespace personality::models {
namespace {

using vesta_s::kLow;
using vesta_s::kVhf5k;
using vesta_s::kVhf6k25;

constexpr BandRow kBands[] = {
    {.cls = 1, .kind = BandKind::Vhf, .rx_offset = -kIf10M7, .step = kVhf5k, .alt_step = kVhf6k25},
    {.cls = 2, .kind = BandKind::Uhf, .rx_offset = -kIf10M7, .step = vesta_s::uhf_step(0)},
    {.cls = 3, .kind = BandKind::Low, .rx_offset = +kIf10M7, .step = kLow},
};

// Classes as the bands above; outside them class 4.  No range classifier.
constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {2, 40'302'500, 51'200'000},
    {3, 2'696'500, 7'500'000},
};
constexpr BandForm kBandForm{.limits = kLimits};

constexpr auto kDecode = vesta_s::decode_steps(0);

constexpr Model kModel{.name = "Vesta S Wideband",
                       .layout = &kCommonRecord,
                       .bands = kBands,
                       .fixed_range = RangeCode{6},
                       .decode = kDecode};

}  // namespace

const Model& vestas_wb() {
  return kModel;
}
const BandForm& vestas_wb_bands() {
  return kBandForm;
}

}  // namespace personality::models
