// The 128-channel Halcyon SX: the radio's VHF and UHF bands (the classifier
// of the Halcyon SX) with a 45.0 MHz IF on both, and the step codes of its
// 2048-character image: 10 VHF at 5 kHz, 3 and 11 VHF at 6.25 kHz (below
// and from receive word 10000H), 9 UHF at 12.5 kHz.  Table CTCSS tones, no
// DCG.
#include "personality/models/models.h"

namespace personality::models {
namespace {

// Every VHF receive frequency plus 45.0 MHz lies above 163.84 MHz at 5 kHz,
// and every UHF one at 12.5 kHz, so codes 10 and 9 stand for receive N bit
// 15.  The transmit word carries its bit 15 in the flag nibble at 5 kHz and
// at 12.5 kHz, where transmit frequencies reach 163.84 and 409.6 MHz.
constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     +kIf45M0,
     false,
     {kStep5k, STEP_5KHZ, 10, 10, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 3, 11, false}},
    {3, BandKind::Uhf, +kIf45M0, false, {kStep12k5, STEP_12_5KHZ, 9, 9, true}, std::nullopt},
};

constexpr DecodeStep kDecode[] = {
    {10, kStep5k, RxExt::Always, -kIf45M0, false, kStep5k, true, 0, 0, 0},
    {3, kStep6k25, RxExt::None, -kIf45M0, false, kStep6k25, false, 0, 0, 0},
    {11, kStep6k25, RxExt::Always, -kIf45M0, false, kStep6k25, false, 0, 0, 0},
    {9, kStep12k5, RxExt::Always, -kIf45M0, false, kStep12k5, true, 0, 0, 0},
};

constexpr Model kModel{
    "Halcyon SX 128", WordForm::Gap, RecordLayout::Common, ToneMethod::Table, kBands,
    std::nullopt,     kDecode};

}  // namespace

const Model& halcyon_sx128() {
  return kModel;
}

}  // namespace personality::models
