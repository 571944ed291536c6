// CTCSS tone codecs: the computed 9-bit divider code with its transmit half
// step, and the table code of the 33-tone list typed as whole hertz.
#pragma once

#include <cstdint>

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/freq.h"

namespace personality {

constexpr int CTCSS_TRANSMIT = 2;  // kind of a transmit tone; others are receive
constexpr std::uint16_t CTCSS_HALF_STEP = 4;

// Computed encoder: tone 67.0-230.0 Hz (670-2300).  Writes the half-step flag
// (0 or CTCSS_HALF_STEP, transmit only) on every call.  A refused tone shows
// msg_ctcss_invalid (channel, column) and gives CODEC_ERROR.
[[nodiscard]] CtcssCode ctcss_encode(DataContext& ctx, int kind, ToneValue tone, int channel,
                                     int column, std::uint16_t& half);
// Computed decoder: only bits 0-8 count; code 0 gives 0.
[[nodiscard]] ToneValue ctcss_decode(std::uint16_t code);

// Table encoder: tone in whole hertz, 0 gives 0; a value off the list shows
// msg_ctcss_invalid (channel, column) and gives CODEC_ERROR.
[[nodiscard]] CtcssTableCode ctcss_encode(DataContext& ctx, const CtcssTable& table,
                                          std::uint16_t tone_hz, int channel, int column);

// The number of tones in the list, and the table decoder: the tone at a
// list position 1-33; 0 and positions off the list give 0.
constexpr int kCtcssListSize = 33;
[[nodiscard]] ToneValue ctcss_list_tone(int position);

}  // namespace personality
