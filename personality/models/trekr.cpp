// Trekr: VHF and UHF with an 82.2 MHz IF (VHF high-side), low band with
// 20.8 MHz; the range classifier gives the RangeCodes.
#include "personality/models/models.h"

namespace personality::models {
namespace {

// VHF receive numbers always reach bit 15; step codes 10 and 11 imply it.
constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     +kIf82M2,
     false,
     {kStep5k, STEP_5KHZ, 10, 10, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 11, 11, false}},
    {2, BandKind::Uhf, -kIf82M2, false, {kStep12k5, STEP_12_5KHZ, 1, 9, true}, std::nullopt},
    {3, BandKind::Low, +kIf20M8, false, {kStep5k, STEP_5KHZ, 2, 2, false}, std::nullopt},
};

constexpr Model kModel{"Trekr", WordForm::Gap,      RecordLayout::Common, ToneMethod::Computed,
                       kBands,  &kRecordEmptyTrekr, &kCctComputed,        std::nullopt};

}  // namespace

const Model& trekr() {
  return kModel;
}

}  // namespace personality::models
