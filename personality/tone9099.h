// Type 90/99 sequential tones: hertz to the 12-bit divider-and-range code.
#pragma once

#include "personality/freq.h"

namespace personality {

// 250-500, 501-976 and 977-3000 Hz; anything else gives 0.
[[nodiscard]] Tone9099Code tone9099_encode(float hz);
// The tone of a code (divider byte low, range nibble above); 0.0 for code 0
// and for codes that name no tone.
[[nodiscard]] float tone9099_decode(unsigned code);

}  // namespace personality
