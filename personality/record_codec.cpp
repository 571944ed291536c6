#include "personality/record_codec.h"

#include <cassert>

#include "personality/band.h"

namespace personality {
namespace {

// A band the model does not have cannot come from a validated row; such a
// record gets step code 0 and no extension rather than reading past a table.
constexpr StepEntry kNoStep{.step = 0, .needs = 0, .code = 0, .code_rx_ext = 0};

FreqValue scaled(std::uint32_t n, std::uint32_t step, std::int32_t add) {
  return static_cast<FreqValue>(static_cast<std::int64_t>(n) * step + add);
}

}  // namespace

ChannelRecord chan_encode_record(const Codec& c, const ChannelFields& f) {
  const Model& m = c.model;
  if (f.rx_word == 0) return c.record.empty;
  // A model of one band takes no band argument.
  const BandRow* band = m.bands.size() == 1 ? &m.bands[0] : m.band(f.band);
  assert(band && "the commit passes one of the model's bands");
  ChannelRecord rec = m.layout->encode(c, f, band ? step_of(*band, f.step_flags) : kNoStep);
  if (f.tx_word == 0) record_mark_no_tx(c.record, rec);
  return rec;
}

const DecodeStep* decode_step(const Model& m, int code) {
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
  if (s->low_below != 0 && n.rx * s->step < s->low_below) add = s->low_add;
  ch.rx = scaled(n.rx, s->step, add);
  if (s->tx_ext && tx_extended) n.tx += kNumberBit15;
  ch.tx = scaled(n.tx, s->step, 0);
}

}  // namespace personality
