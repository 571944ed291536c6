// What the two Vesta S radios (Vesta S and Vesta S Wideband) share: the
// 10.7 MHz IF, taken off VHF and UHF receive frequencies and added to
// low-band ones; VHF at 5 kHz (step code 2) or 6.25 kHz (code 3); low band
// at 5 kHz, sharing code 2, whose decoded value tells the two apart; and UHF
// at 12.5 kHz with code 9 for a receive number of bit 15.  Their UHF code
// below bit 15, their band numbering and their UHF band edge differ.
#pragma once

#include <array>

#include "personality/model.h"

namespace personality::models::vesta_s {

inline constexpr StepEntry kVhf5k{
    .step = kStep5k, .needs = STEP_5KHZ, .code = 2, .code_rx_ext = 2, .tx_ext = true};
inline constexpr StepEntry kVhf6k25{
    .step = kStep6k25, .needs = STEP_6_25KHZ, .code = 3, .code_rx_ext = 3};
inline constexpr StepEntry kLow{.step = kStep5k, .needs = STEP_5KHZ, .code = 2, .code_rx_ext = 2};
// The UHF step, whose code below bit 15 is the radio's own.
constexpr StepEntry uhf_step(std::uint8_t code) {
  return {.step = kStep12k5, .needs = STEP_12_5KHZ, .code = code, .code_rx_ext = 9, .tx_ext = true};
}

// How the codes read back: the radio's UHF code, 9, 3, and 2, whose numbers
// from low band lie below 125.0 MHz and from VHF at or above it.
constexpr std::array<DecodeStep, 4> decode_steps(int uhf_code) {
  return {{
      {.code = uhf_code, .step = kStep12k5, .rx_add = +kIf10M7, .tx_ext = true},
      {.code = 9, .step = kStep12k5, .rx_ext = RxExt::Always, .rx_add = +kIf10M7, .tx_ext = true},
      {.code = 3, .step = kStep6k25, .rx_add = +kIf10M7},
      {.code = 2,
       .step = kStep5k,
       .rx_add = +kIf10M7,
       .tx_ext = true,
       .low_below = 12'500'000,
       .low_add = -kIf10M7},
  }};
}

}  // namespace personality::models::vesta_s
