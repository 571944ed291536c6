// Halcyon SX: VHF 136-174 MHz and UHF 403.025-512 MHz, both with a 45.0 MHz
// IF; the 16-channel and the 128-channel editors of the radio share its band
// classifier.  The 16-channel editor keeps the bank layout with table CTCSS
// codes and inverted DCG.
#include "personality/models/models.h"

namespace personality::models {
namespace {

constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {3, 40'302'500, 51'200'000},
};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 0, 0, nullptr};

// Receive mode codes: 5 kHz 10 (every receive number reaches bit 15); 6.25
// kHz 3, or 11 once the number reaches bit 15; UHF 9.  The transmit
// extension of a UHF channel marks 409.600 MHz and up.
constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     +kIf45M0,
     false,
     {kStep5k, STEP_5KHZ, 10, 10, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 3, 11, false}},
    {3, BandKind::Uhf, +kIf45M0, false, {kStep12k5, STEP_12_5KHZ, 9, 9, true}, std::nullopt},
};

// A code the encoder never writes leaves the numbers unscaled, the receive
// one still less the IF.
constexpr DecodeStep kDecode[] = {
    {10, kStep5k, RxExt::Always, -kIf45M0, false, kStep5k, true, 0, 0, 0},
    {3, kStep6k25, RxExt::None, -kIf45M0, false, kStep6k25, false, 0, 0, 0},
    {11, kStep6k25, RxExt::Always, -kIf45M0, false, kStep6k25, false, 0, 0, 0},
    {9, kStep12k5, RxExt::Always, -kIf45M0, false, kStep12k5, true, 0, 0, 0},
    {kAnyStepCode, 1, RxExt::None, -kIf45M0, false, 1, false, 0, 0, 0},
};

constexpr BankForm kBank{true, DcgTable::Inverted, DcgTable::Inverted, 0, false, {0, 0, 0, 0}};

constexpr Model kModel{"Halcyon SX", WordForm::Gap, RecordLayout::VestaS, ToneMethod::Table,
                       kBands,       std::nullopt,  kDecode,              &kBank};

}  // namespace

const BandForm& halcyon_sx_bands() {
  return kBandForm;
}
const Model& halcyon_sx() {
  return kModel;
}

}  // namespace personality::models
