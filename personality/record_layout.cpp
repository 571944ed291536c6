#include "personality/record_layout.h"

#include <cassert>

#include "personality/codec.h"

namespace personality {
namespace {

// A band the model does not have cannot come from a validated row; such a
// record gets step code 0 and no extension rather than reading past a table.
constexpr StepEntry kNoStep{.step = 0, .needs = 0, .code = 0, .code_rx_ext = 0, .tx_ext = false};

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

}  // namespace personality
