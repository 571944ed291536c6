// One channel as a page decode hands it to the row display: the values a
// record layout's decoder reads from its record, and where they go.
#pragma once

#include <cstdint>

#include "personality/freq.h"

namespace personality {

constexpr int OUTPUT_GRID = 1;
constexpr int OUTPUT_REPORT = 3;

// ToneKind, display side.
constexpr std::uint16_t SHOW_TX_DCG = 1;
constexpr std::uint16_t SHOW_RX_DCG = 2;

struct DecodedChannel {
  FreqValue tx = 0;  // 0: none
  FreqValue rx = 0;
  ToneValue tx_tone = 0;  // a DCG code as its number times 10
  ToneValue rx_tone = 0;
  std::uint8_t cct = 0;  // the value shown
  char cct_letter = 0;   // shown instead of the value where the form shows a letter
  char ste = 'Y';
  std::uint16_t tone_kind = 0;  // SHOW_TX_DCG, SHOW_RX_DCG
  int channel = 1;              // 1-16; grid row channel + 5
  int output = OUTPUT_GRID;
};

}  // namespace personality
