// Vesta SX: VHF with a 57.5 or 45.0 MHz IF by the radio-IF answer, UHF with
// 57.5 MHz below; the range classifier gives the RangeCodes.
#include "personality/models/models.h"

namespace personality::models {
namespace {

// VHF 5 kHz receive numbers always reach bit 15; step code 10 implies it.
constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     +kIf45M0,
     true,
     {kStep5k, STEP_5KHZ, 10, 10, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 11, 11, false}},
    {2, BandKind::Uhf, -kIf57M5, false, {kStep12k5, STEP_12_5KHZ, 0, 8, true}, std::nullopt},
};

constexpr Model kModel{"Vesta SX", WordForm::Gap,     RecordLayout::Common, ToneMethod::Computed,
                       kBands,     &kRecordEmpty000F, &kCctComputed,        std::nullopt};

}  // namespace

const Model& vestasx() {
  return kModel;
}

}  // namespace personality::models
