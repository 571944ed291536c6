// The Type 90/99 tone codec.
#include "personality/tone9099.h"

namespace personality {
namespace {

constexpr double kClock = 500'000.0;

// Integer part plus one when the fraction is one half or more.
unsigned rounded(double x) {
  unsigned i = static_cast<unsigned>(x);
  if (x - i >= 0.5) ++i;
  return i;
}

struct Range {
  float low, high;  // hertz, both inclusive
  unsigned nibble;  // bits 8-11 of the code
  double divisor;
};
constexpr Range kRanges[] = {
    {.low = 250.0f, .high = 500.0f, .nibble = 0, .divisor = 8.0},
    {.low = 501.0f, .high = 976.0f, .nibble = 3, .divisor = 4.0},
    {.low = 977.0f, .high = 3000.0f, .nibble = 1, .divisor = 2.0},
};

}  // namespace

Tone9099Code tone9099_encode(float hz) {
  for (const Range& r : kRanges) {
    if (hz < r.low || hz > r.high) continue;
    unsigned d = rounded(kClock / (r.divisor * hz));
    // The lowest tones of the top range round to 256, which the divider
    // byte cannot hold; the nearest divider that fits is 255.
    if (d > 0xFF) d = 0xFF;
    return static_cast<Tone9099Code>((r.nibble << 8) + d);
  }
  return 0;
}

float tone9099_decode(unsigned code) {
  const unsigned divider = code & 0xFF;
  const unsigned nibble = (code >> 8) & 0xF;
  if (divider == 0) return 0.0f;
  for (const Range& r : kRanges)
    if (r.nibble == nibble)
      return static_cast<float>(static_cast<double>(500'000u / divider) / r.divisor);
  return 0.0f;
}

}  // namespace personality
