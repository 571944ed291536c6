// Vesta S Wideband: VHF, UHF and low band with a 10.7 MHz IF; no range
// classifier, every record holds RangeCode 6.
#include "personality/models/models.h"

namespace personality::models {
namespace {

constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     -kIf10M7,
     false,
     {kStep5k, STEP_5KHZ, 2, 2, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 3, 3, false}},
    {2, BandKind::Uhf, -kIf10M7, false, {kStep12k5, STEP_12_5KHZ, 0, 9, true}, std::nullopt},
    {3, BandKind::Low, +kIf10M7, false, {kStep5k, STEP_5KHZ, 2, 2, false}, std::nullopt},
};

constexpr Model kModel{"Vesta S Wideband",   WordForm::Gap, RecordLayout::Common,
                       ToneMethod::Computed, kBands,        &kRecordEmpty000F,
                       &kCctComputed,        RangeCode{6}};

}  // namespace

const Model& vestas_wb() {
  return kModel;
}

}  // namespace personality::models
