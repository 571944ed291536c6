// Halcyon S: VHF 136-174 MHz in one of two bandsplits, whose answer is the
// class of every VHF frequency (1: 150.0-162.4 MHz, receive IF + 10.7 MHz;
// 2: 162.4-174.0 MHz, - 10.7 MHz and inverted receive DCG), and UHF
// 403.025-469.975 MHz with a 21.4 MHz IF.  Bank layout, table CTCSS codes.
#include "personality/models/models.h"
#include "personality/record_vestas.h"

namespace personality::models {
namespace {

constexpr std::int32_t kIf21M4 = 2'140'000;

// Receive mode codes: 5 kHz 2, or 10 once the receive number reaches bit 15;
// 6.25 kHz 3 (its numbers stay below); UHF 9 (its numbers always reach it).
constexpr StepEntry kVhf5k{kStep5k, STEP_5KHZ, 2, 10, true};
constexpr StepEntry kVhf6k25{kStep6k25, STEP_6_25KHZ, 3, 3, false};
constexpr BandRow kBands[] = {
    {1, BandKind::Vhf, +kIf10M7, false, kVhf5k, kVhf6k25},
    {2, BandKind::Vhf, -kIf10M7, false, kVhf5k, kVhf6k25},
    {3, BandKind::Uhf, +kIf21M4, false, {kStep12k5, STEP_12_5KHZ, 9, 9, true}, std::nullopt},
};

constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},  // class 1 or 2 by the answer
    {3, 40'302'500, 46'997'500},
};
constexpr BandForm kBandForm{kLimits, BAND_INVALID, 13'600'000, 17'400'000, nullptr, true};

// The VHF codes take their IF from the bandsplit answer (the decode asks
// at the first channel it shows).
constexpr DecodeStep kDecode[] = {
    {2, kStep5k, RxExt::None, 0, true, kStep5k, true, 0, 0, 0},
    {10, kStep5k, RxExt::Always, 0, true, kStep5k, true, 0, 0, 0},
    {3, kStep6k25, RxExt::None, 0, true, kStep6k25, false, 0, 0, 0},
    {9, kStep12k5, RxExt::Always, -kIf21M4, false, kStep12k5, true, 0, 0, 0},
};

constexpr BankForm kBank{.ste_flag_on = false,
                         .tx_dcg = DcgTable::Normal,
                         .rx_dcg = DcgTable::Normal,
                         .rx_inverted_class = 2,
                         .tx_ext_exact = true};

constexpr Model kModel{.name = "Halcyon S",
                       .layout = &kBankHalves,
                       .tone_method = ToneMethod::Table,
                       .bands = kBands,
                       .fixed_range = std::nullopt,
                       .decode = kDecode,
                       // Bandsplit 1 takes 10.7 MHz off, bandsplit 2 adds it; a
                       // decode that did not ask (its first channel UHF) or got
                       // no answer leaves the frequency as it is.
                       .answer_add = {0, -kIf10M7, +kIf10M7, 0},
                       .bank = &kBank};

}  // namespace

const Model& halcyon_s() {
  return kModel;
}
const BandForm& halcyon_s_bands() {
  return kBandForm;
}

}  // namespace personality::models
