// Page commit of the row-per-channel models, and its multi-mode driver.
#include "personality/page_commit.h"

#include "personality/band.h"
#include "personality/chan_record.h"
#include "personality/messages.h"
#include "personality/page_decode.h"
#include "screen/screen.h"

namespace personality {
namespace {

constexpr BandClass kLowBand = 3;  // the class that asks the bandsplit question
// Every commit clears all 16 records to 00000F0000000F00 first, whatever the
// model's empty record; each row is rewritten after.
constexpr const ChannelRecord& kClearedRecord = kRecordEmpty000F.empty;

// The record flags of a row's ToneKind, computed form: Tx 1 (CTCSS or none)
// or 4 (DCG), plus Rx 3 or 2.
struct ToneFlags {
  std::uint16_t kind, rx_dcg, tx_dcg;
};
constexpr ToneFlags kComputedToneFlags[] = {{3, 8, 0}, {4, 0, 0}, {6, 8, 8}, {7, 0, 8}};

ToneFlags computed_tone_flags(std::uint16_t kind) {
  for (const ToneFlags& f : kComputedToneFlags)
    if (f.kind == kind) return f;
  return {kind, 0, 0};
}

// Vesta S form: Tx 1 or 4, Rx + 0 or 2, STE Y + 8 give the flag nibble: 8
// for an Rx DCG, 4 for a Tx DCG, and 2 for STE off (for STE on where the
// model's bank form says so).
std::uint16_t vestas_flag_nibble(const Model& m, std::uint16_t kind) {
  const bool ste_on = kind & KIND_STE_ON_VESTAS;
  return static_cast<std::uint16_t>(((kind & KIND_RX_DCG) ? 8 : 0) +
                                    ((kind & KIND_TX_DCG) ? 4 : 0) +
                                    (ste_on == ste_flag_marks_on(m) ? 2 : 0));
}

// Unsigned 32-bit sum of a frequency and a signed offset.
FreqValue offset_by(FreqValue f, std::int32_t offset) {
  return static_cast<FreqValue>(f + static_cast<std::uint32_t>(offset));
}

int refuse(DataContext& ctx, int row, int col) {
  msg_channel_invalid(ctx, row, col);
  return 1;
}

// A frequency of class b must lie in a band the radio has and in the row's
// class; an empty one takes the row's class.  1 after a message.
int check_class(DataContext& ctx, const Codec& c, FreqValue f, BandClass b, BandClass row_class,
                int row, int col) {
  if (b == BAND_EMPTY) b = row_class;
  if (b == BAND_INVALID || (f != 0 && !freq_in_model_band(c.bands, f)))
    return refuse(ctx, row, col);
  if (b != row_class) {
    msg_out_of_band(ctx, row, col);
    return 1;
  }
  return 0;
}

}  // namespace

void commit_start(DataContext& ctx, const Codec& c) {
  if (c.commit.clears_if_choice) ctx.if_choice = 0;
  if (c.commit.parks_first) screen::scr_park_cursor(ctx.scr);
}

void commit_finish(DataContext& ctx, const Codec& c) {
  if (!c.commit.parks_first) screen::scr_park_cursor(ctx.scr);
}

int commit_read_frequencies(DataContext& ctx, const Codec& c, CommitState& state, int row,
                            CommitRow& r) {
  for (;;) {
    r = CommitRow{};
    if (grid_read_tx_freq(ctx, c, r.tx, state.tx_flags, row)) return 1;
    const BandClass bT = freq_band_class(ctx, c.bands, r.tx, state.tx_range);
    r.cls = state.page_class != 0 ? state.page_class : bT;
    if (check_class(ctx, c, r.tx, bT, r.cls, row, COL_TX_FREQ)) return 1;
    if (grid_read_rx_freq(ctx, c, r.rx, state.rx_flags, row)) return 1;
    if (r.tx == 0) state.tx_flags = state.rx_flags;
    const BandClass bR = freq_band_class(ctx, c.bands, r.rx, state.rx_range);
    if (c.commit.asks_bandsplit && !state.asked && bR == kLowBand) {
      // The answer changes the row's range codes: read it again.
      if (ctx.hooks.ask_bandsplit) ctx.hooks.ask_bandsplit();
      state.asked = true;
      continue;
    }
    return check_class(ctx, c, r.rx, bR, r.cls, row, COL_RX_FREQ);
  }
}

int commit_read_tones(DataContext& ctx, const Codec& c, int row, CommitRow& r) {
  if (grid_read_tx_tone(ctx, c, r.tx_code, r.kind, row, r.half)) return 1;
  if (grid_read_rx_tone(ctx, c, r.rx_code, r.kind, row, r.cls)) return 1;
  grid_read_ste(ctx, c, r.ste, r.kind, row);
  grid_read_cct(ctx, c, r.cct, row);
  if (!grid_cct_storable(ctx, c, row)) return refuse(ctx, row, COL_CCT);
  return 0;
}

const StepEntry* commit_row_step(const BandRow& band, StepFlags tx, StepFlags rx) {
  if (band.step.needs == 0 || (tx & rx & band.step.needs)) return &band.step;
  if (band.alt_step && (tx & rx & band.alt_step->needs)) return &*band.alt_step;
  return nullptr;
}

int commit_encode_row(DataContext& ctx, const Codec& c, CommitState& k, int row, const CommitRow& r,
                      ChannelRecord& rec) {
  const Model& m = c.model;
  const BandRow* band = m.band(r.cls);
  if (!band) return refuse(ctx, row, COL_TX_FREQ);
  const StepEntry* step = commit_row_step(*band, k.tx_flags, k.rx_flags);
  if (!step) return refuse(ctx, row, COL_TX_FREQ);
  if (step->needs != 0 && band->alt_step) k.tx_flags = k.rx_flags = step->needs;

  const FreqValue rx_if = offset_by(r.rx, rx_if_offset(*band, ctx.if_choice));
  ChannelFields f;
  if (m.word_form == WordForm::Wide800) {
    f.rx_word = (rx_if >> 1) / (step->step / 2);
    f.tx_word = (r.tx >> 1) / (step->step / 2);
  } else {
    f.rx_word = synth_word(rx_if / step->step);
    f.tx_word = synth_word(r.tx / step->step);
  }
  f.tx_code = r.tx_code;
  f.rx_code = r.rx_code;
  f.step_flags = k.tx_flags;
  f.band = r.cls;
  f.cct_code = r.cct;
  if (m.layout == RecordLayout::VestaS) {
    f.flag_nibble = vestas_flag_nibble(m, r.kind);
  } else {
    const ToneFlags t = computed_tone_flags(r.kind);
    f.rx_dcg = t.rx_dcg;
    f.tx_dcg = t.tx_dcg;
    f.ste_off = r.ste;
    f.tx_range = k.tx_range;
    f.rx_range = k.rx_range;
    f.tx_half_step = r.half;
  }
  rec = chan_encode_record(c, f);
  // Words that carry the empty-channel or the no-transmit marks would read
  // back as nothing.
  if (record_marks_empty(c.record, rec)) return refuse(ctx, row, COL_RX_FREQ);
  if (r.tx != 0 && record_marks_no_tx(c.record, rec)) return refuse(ctx, row, COL_TX_FREQ);
  return 0;
}

int commit_rows(DataContext& ctx, const Codec& c, const CommitSink& sink) {
  commit_start(ctx, c);
  for (int channel = 1; channel <= kGridChannels; ++channel) sink.store(channel, kClearedRecord);

  CommitState state;
  bool empty_row_seen = false;
  for (int channel = 1; channel <= kGridChannels; ++channel) {
    const int row = grid_row_of(channel);
    CommitRow r;
    if (commit_read_frequencies(ctx, c, state, row, r)) return 1;
    if (c.commit.reads_every_row && commit_read_tones(ctx, c, row, r)) return 1;
    if (r.rx == 0) {
      // A transmit frequency alone would be dropped.
      if (r.tx != 0) return refuse(ctx, row, COL_RX_FREQ);
      empty_row_seen = true;
      sink.store(channel, chan_encode_record(c, ChannelFields{}));
      state.page_class = r.cls;
      continue;
    }
    // The decoder stops at the first empty record: a channel behind one
    // would be hidden, and lost at the next commit.
    if (empty_row_seen) return refuse(ctx, row, COL_RX_FREQ);
    if (sink.count_channel) sink.count_channel();
    if (!c.commit.reads_every_row && commit_read_tones(ctx, c, row, r)) return 1;
    ChannelRecord rec;
    if (commit_encode_row(ctx, c, state, row, r, rec)) return 1;
    sink.store(channel, rec);
    state.page_class = r.cls;
  }
  commit_finish(ctx, c);
  return 0;
}

int page_commit(DataContext& ctx, const Codec& c, PersonalityImage& img, int page) {
  img.channel_counts[page] = 0;
  return commit_rows(ctx, c,
                     {[&img, page](int channel, const ChannelRecord& rec) {
                        chan_store_record(img, page, channel, rec);
                      },
                      [&img, page] { ++img.channel_counts[page]; }});
}

}  // namespace personality
