// Halcyon SX: VHF 136-174 MHz and UHF 403.025-512 MHz, both with a 45.0 MHz
// IF; the 16-channel and the 128-channel editors of the radio share its band
// classifier, its bands and its step codes.  The 16-channel editor keeps the
// bank layout with table CTCSS codes and inverted DCG; the 128-channel one
// keeps one record per channel in its 2048-character image, with table CTCSS
// tones and no DCG.
#include "personality/models/models.h"
#include "personality/record_legacy128.h"
#include "personality/record_vestas.h"

namespace personality::models {
namespace {

constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},
    {3, 40'302'500, 51'200'000},
};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 0, 0, nullptr};

// Receive mode codes: 5 kHz 10 (every VHF receive frequency plus 45.0 MHz
// lies above 163.84 MHz, so every receive number reaches bit 15); 6.25 kHz
// 3, or 11 once the number reaches bit 15; UHF 9 (every UHF receive number
// reaches it too).  The transmit word carries its bit 15 in the flag nibble
// at 5 kHz and at 12.5 kHz, where transmit frequencies reach 163.84 and
// 409.6 MHz: the transmit extension of a UHF channel marks 409.600 MHz and
// up.
constexpr BandRow kBands[] = {
    {1,
     BandKind::Vhf,
     +kIf45M0,
     false,
     {kStep5k, STEP_5KHZ, 10, 10, true},
     StepEntry{kStep6k25, STEP_6_25KHZ, 3, 11, false}},
    {3, BandKind::Uhf, +kIf45M0, false, {kStep12k5, STEP_12_5KHZ, 9, 9, true}, std::nullopt},
};

// The codes the encoders write, then, for the 16-channel decode, any other
// code: it leaves the numbers unscaled, the receive one still less the IF.
// The 128-channel decode reads the written codes only.
constexpr DecodeStep kDecode[] = {
    {10, kStep5k, RxExt::Always, -kIf45M0, false, kStep5k, true, 0, 0, 0},
    {3, kStep6k25, RxExt::None, -kIf45M0, false, kStep6k25, false, 0, 0, 0},
    {11, kStep6k25, RxExt::Always, -kIf45M0, false, kStep6k25, false, 0, 0, 0},
    {9, kStep12k5, RxExt::Always, -kIf45M0, false, kStep12k5, true, 0, 0, 0},
    {kAnyStepCode, 1, RxExt::None, -kIf45M0, false, 1, false, 0, 0, 0},
};
constexpr std::span<const DecodeStep> kDecodeWritten{kDecode, 4};

constexpr BankForm kBank{.ste_flag_on = true,
                         .tx_dcg = DcgTable::Inverted,
                         .rx_dcg = DcgTable::Inverted,
                         .rx_inverted_class = 0,
                         .tx_ext_exact = false};

constexpr Model kModel{.name = "Halcyon SX",
                       .layout = &kBankHalves,
                       .tone_method = ToneMethod::Table,
                       .bands = kBands,
                       .fixed_range = std::nullopt,
                       .decode = kDecode,
                       .bank = &kBank};
constexpr Model kModel128{.name = "Halcyon SX 128",
                          .layout = &kLegacy128Record,
                          .tone_method = ToneMethod::Table,
                          .dcg = false,
                          .bands = kBands,
                          .fixed_range = std::nullopt,
                          .decode = kDecodeWritten};

}  // namespace

const BandForm& halcyon_sx_bands() {
  return kBandForm;
}
const Model& halcyon_sx() {
  return kModel;
}
const Model& halcyon_sx128() {
  return kModel128;
}

}  // namespace personality::models
