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
constexpr BandForm kBandForm{.limits = kLimits};

// Receive mode codes: 5 kHz 10 (every VHF receive frequency plus 45.0 MHz
// lies above 163.84 MHz, so every receive number reaches bit 15); 6.25 kHz
// 3, or 11 once the number reaches bit 15; UHF 9 (every UHF receive number
// reaches it too).  The transmit word carries its bit 15 in the flag nibble
// at 5 kHz and at 12.5 kHz, where transmit frequencies reach 163.84 and
// 409.6 MHz: the transmit extension of a UHF channel marks 409.600 MHz and
// up.
constexpr StepEntry kVhf5k{
    .step = kStep5k, .needs = STEP_5KHZ, .code = 10, .code_rx_ext = 10, .tx_ext = true};
constexpr StepEntry kVhf6k25{
    .step = kStep6k25, .needs = STEP_6_25KHZ, .code = 3, .code_rx_ext = 11};
constexpr StepEntry kUhf{
    .step = kStep12k5, .needs = STEP_12_5KHZ, .code = 9, .code_rx_ext = 9, .tx_ext = true};
constexpr BandRow kBands[] = {
    {.cls = 1, .kind = BandKind::Vhf, .rx_offset = +kIf45M0, .step = kVhf5k, .alt_step = kVhf6k25},
    {.cls = 3, .kind = BandKind::Uhf, .rx_offset = +kIf45M0, .step = kUhf},
};

// The codes the encoders write, then, for the 16-channel decode, any other
// code: it leaves the numbers unscaled, the receive one still less the IF.
// The 128-channel decode reads the written codes only.
constexpr DecodeStep kDecode[] = {
    {.code = 10, .step = kStep5k, .rx_ext = RxExt::Always, .rx_add = -kIf45M0, .tx_ext = true},
    {.code = 3, .step = kStep6k25, .rx_add = -kIf45M0},
    {.code = 11, .step = kStep6k25, .rx_ext = RxExt::Always, .rx_add = -kIf45M0},
    {.code = 9, .step = kStep12k5, .rx_ext = RxExt::Always, .rx_add = -kIf45M0, .tx_ext = true},
    {.code = kAnyStepCode, .step = 1, .rx_add = -kIf45M0},
};
constexpr std::span<const DecodeStep> kDecodeWritten{kDecode, 4};

constexpr BankForm kBank{.ste_flag_on = true,
                         .tx_dcg = DcgTable::Inverted,
                         .rx_dcg = DcgTable::Inverted,
                         .rx_inverted_class = 0,
                         .tx_ext_exact = false};

constexpr Model kModel{.name = "Halcyon SX",
                       .layout = &kBankHalves,
                       .bands = kBands,
                       .decode = kDecode,
                       .bank = &kBank};
constexpr Model kModel128{.name = "Halcyon SX 128",
                          .layout = &kLegacy128Record,
                          .bands = kBands,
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
