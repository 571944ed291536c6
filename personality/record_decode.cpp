/*
 * Turns synthesizer numbers back into frequencies. The step code selects a decode row, which
 * supplies the step size, the receive offset and the rules for restoring bit 15. Each frequency is
 * then number times step, plus the offset on receive.
 */
#include "personality/record_decode.h"

#include "personality/band.h"

namespace personality {
namespace {

FreqValue scaled(std::uint32_t n, std::uint32_t step, std::int32_t add) {
  return static_cast<FreqValue>(static_cast<std::int64_t>(n) * step + add);
}

}  // namespace

const DecodeStep* decode_step(const Model& m, int code) {
  // The first match wins, so a kAnyStepCode row hides the rows after it.
  for (const DecodeStep& s : m.decode)
    if (s.code == code || s.code == kAnyStepCode) return &s;
  return nullptr;
}

bool decode_step_takes_answer(const Model& m, int code) {
  const DecodeStep* s = decode_step(m, code);
  return s && s->takes_answer;
}

void decode_frequencies(const Codec& c, const DecodeStep* s, Numbers n, bool tx_extended,
                        std::int32_t answer_add, DecodedChannel& ch) {
  if (!s) {
    ch.rx = n.rx;
    ch.tx = n.tx;
    return;
  }
  std::int32_t add = s->takes_answer ? answer_add : s->rx_add;
  if (s->rx_ext == RxExt::Always) n.rx += kNumberBit15;
  if (s->rx_ext == RxExt::BelowBandEdge &&
      n.rx < static_cast<std::uint32_t>((band_low_edge(c.bands, s->edge_band) - add) / s->step))
    n.rx += kNumberBit15;
  // Tested on the extended number before any offset; low_add then replaces even the answer's
  // offset.
  if (s->low_below != 0 && n.rx * s->step < s->low_below) add = s->low_add;
  ch.rx = scaled(n.rx, s->step, add);
  if (s->tx_ext && tx_extended) n.tx += kNumberBit15;
  ch.tx = scaled(n.tx, s->step, 0);
}

}  // namespace personality
