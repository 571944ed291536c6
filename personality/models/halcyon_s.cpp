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
constexpr StepEntry kVhf5k{
    .step = kStep5k, .needs = STEP_5KHZ, .code = 2, .code_rx_ext = 10, .tx_ext = true};
constexpr StepEntry kVhf6k25{.step = kStep6k25, .needs = STEP_6_25KHZ, .code = 3, .code_rx_ext = 3};
constexpr StepEntry kUhf{
    .step = kStep12k5, .needs = STEP_12_5KHZ, .code = 9, .code_rx_ext = 9, .tx_ext = true};
constexpr BandRow kBands[] = {
    {.cls = 1, .kind = BandKind::Vhf, .rx_offset = +kIf10M7, .step = kVhf5k, .alt_step = kVhf6k25},
    {.cls = 2, .kind = BandKind::Vhf, .rx_offset = -kIf10M7, .step = kVhf5k, .alt_step = kVhf6k25},
    {.cls = 3, .kind = BandKind::Uhf, .rx_offset = +kIf21M4, .step = kUhf},
};

constexpr BandLimit kLimits[] = {
    {1, 13'600'000, 17'400'000},  // class 1 or 2 by the answer
    {3, 40'302'500, 46'997'500},
};
constexpr BandForm kBandForm{.limits = kLimits,
                             .if_question_low = 13'600'000,
                             .if_question_high = 17'400'000,
                             .answer_is_class = true};

// The VHF codes take their IF from the bandsplit answer (the decode asks
// at the first channel it shows).
constexpr DecodeStep kDecode[] = {
    {.code = 2, .step = kStep5k, .takes_answer = true, .tx_ext = true},
    {.code = 10, .step = kStep5k, .rx_ext = RxExt::Always, .takes_answer = true, .tx_ext = true},
    {.code = 3, .step = kStep6k25, .takes_answer = true},
    {.code = 9, .step = kStep12k5, .rx_ext = RxExt::Always, .rx_add = -kIf21M4, .tx_ext = true},
};

constexpr BankForm kBank{.ste_flag_on = false,
                         .tx_dcg = DcgTable::Normal,
                         .rx_dcg = DcgTable::Normal,
                         .rx_inverted_class = 2,
                         .tx_ext_exact = true};

constexpr Model kModel{.name = "Halcyon S",
                       .layout = &kBankHalves,
                       .bands = kBands,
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
