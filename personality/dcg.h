// DCG codecs: the typed three-digit code to the radio's index and back, in
// the normal table and in the inverted one (the index of the complement code).
#pragma once

#include <cstdint>

#include "personality/context.h"
#include "personality/freq.h"

namespace personality {

// A code off the table shows msg_dcg_invalid (channel, column) and gives
// CODEC_ERROR.
[[nodiscard]] DcgIndex dcg_encode(DataContext& ctx, DcgCode code, int channel, int column);
[[nodiscard]] DcgIndex dcg_inverted_encode(DataContext& ctx, DcgCode code, int channel, int column);
// Ten times the code that has the index, or 0 when none has it.
[[nodiscard]] ToneValue dcg_decode(unsigned index);
[[nodiscard]] ToneValue dcg_inverted_decode(unsigned index);

}  // namespace personality
