// Vesta S: low band, VHF and UHF with a 10.7 MHz IF; table CTCSS codes and
// its own record layout (flag nibble first, CCT code in nibble 8).
#include "personality/models/models.h"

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

constexpr Model kModel{"Vesta S", WordForm::Gap,     RecordLayout::VestaS, ToneMethod::Table,
                       kBands,    &kRecordEmpty000F, &kCctVestaS,          std::nullopt};

}  // namespace

const Model& vestas() {
  return kModel;
}

}  // namespace personality::models
