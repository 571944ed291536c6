// The one page commit driver, and its multi-mode sink.
#include "personality/page_commit.h"

#include "personality/band.h"
#include "personality/grid_readers.h"
#include "personality/messages.h"
#include "personality/record_codec.h"
#include "screen/screen.h"

namespace personality {
namespace {

// A commit clears all 16 records to 00000F0000000F00 first, whatever the
// model's empty record, unless its form clears them to the empty record;
// each row is rewritten after.
constexpr const ChannelRecord& kClearedRecord = kRecordEmpty000F.empty;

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

// One grid row as a commit reads it.
struct CommitRow {
  FreqValue tx = 0, rx = 0;
  std::uint16_t tx_code = 0, rx_code = 0, kind = 0, half = 0, cct = 0, ste = 0;
  BandClass cls = 0;  // the row's class: the page's once it has one, else its own
};

// What carries over from one row of a commit to the next.  A field left
// empty does not overwrite the step flags and range codes.
struct CommitState {
  BandClass page_class = 0;  // 0 until a row with a transmit frequency has been read
  bool asked = false;        // the bandsplit question has been put in this commit
  StepFlags tx_flags = 0, rx_flags = 0;
  RangeCode tx_range = 0, rx_range = 0;
};

// The start of every commit: clears the radio-IF answer where the commit
// form says so (the question then comes again), and parks the cursor where
// the form parks first.
void commit_start(DataContext& ctx, const Codec& c) {
  if (c.commit.clears_if_choice) ctx.if_choice = 0;
  if (c.commit.parks_first) screen::scr_park_cursor(ctx.scr);
}

// The end of a commit that stored every row: parks the cursor where the
// form parks last.
void commit_finish(DataContext& ctx, const Codec& c) {
  if (!c.commit.parks_first) screen::scr_park_cursor(ctx.scr);
}

// Reads the frequencies of a row, classifies them and checks them against
// the page's class; the first low-band receive frequency of a commit asks the
// bandsplit question where the form says so, and the row is read again with
// the answer.  1 after a validation message, else 0.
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
    const BandRow* rx_band = c.model.band(bR);
    if (c.commit.asks_bandsplit && !state.asked && rx_band && rx_band->kind == BandKind::Low) {
      // The answer changes the row's range codes: read it again.
      if (ctx.hooks.ask_bandsplit) ctx.hooks.ask_bandsplit();
      state.asked = true;
      continue;
    }
    return check_class(ctx, c, r.rx, bR, r.cls, row, COL_RX_FREQ);
  }
}

// Reads and validates the tone, STE and CCT fields of a row.  1 after a
// message.
int commit_read_tones(DataContext& ctx, const Codec& c, int row, CommitRow& r) {
  if (grid_read_tx_tone(ctx, c, r.tx_code, r.kind, row, r.half)) return 1;
  if (grid_read_rx_tone(ctx, c, r.rx_code, r.kind, row, r.cls)) return 1;
  grid_read_ste(ctx, c, r.ste, r.kind, row);
  grid_read_cct(ctx, c, r.cct, row);
  if (!grid_cct_storable(ctx, c, row)) return refuse(ctx, row, COL_CCT);
  return 0;
}

// The step of a row of `band` whose frequencies fit tx and rx: the band's
// step when both fit it (or it asks no fit), else its alternative step when
// both fit that; nullptr when neither fits.
const StepEntry* commit_row_step(const BandRow& band, StepFlags tx, StepFlags rx) {
  if (band.step.needs == 0 || (tx & rx & band.step.needs)) return &band.step;
  if (band.alt_step && (tx & rx & band.alt_step->needs)) return &*band.alt_step;
  return nullptr;
}

// Encodes a row that has a receive frequency: the model's step rule, the IF
// offset, the layout's words and record.  A record that would carry the
// empty or the no-transmit mark is refused.  1 after a message.
int commit_encode_row(DataContext& ctx, const Codec& c, CommitState& k, int row, const CommitRow& r,
                      ChannelRecord& rec) {
  const Model& m = c.model;
  const BandRow* band = m.band(r.cls);
  if (!band) return refuse(ctx, row, COL_TX_FREQ);
  const StepEntry* step = commit_row_step(*band, k.tx_flags, k.rx_flags);
  if (!step) return refuse(ctx, row, COL_TX_FREQ);
  if (step->needs != 0 && band->alt_step) k.tx_flags = k.rx_flags = step->needs;

  const FreqValue rx_if = offset_by(r.rx, rx_if_offset(*band, ctx.if_choice));
  const ChannelFields f{.rx_word = m.layout->word(rx_if, step->step),
                        .tx_word = m.layout->word(r.tx, step->step),
                        .tx_code = r.tx_code,
                        .rx_code = r.rx_code,
                        .step_flags = k.tx_flags,
                        .band = r.cls,
                        .cct_code = r.cct,
                        .kind = r.kind,
                        .ste = r.ste,
                        .half = r.half,
                        .tx_range = k.tx_range,
                        .rx_range = k.rx_range};
  rec = chan_encode_record(c, f);
  // Words that carry the empty-channel or the no-transmit marks would read
  // back as nothing.
  if (record_marks_empty(c.record, rec)) return refuse(ctx, row, COL_RX_FREQ);
  if (r.tx != 0 && record_marks_no_tx(c.record, rec)) return refuse(ctx, row, COL_TX_FREQ);
  return 0;
}

}  // namespace

int commit_rows(DataContext& ctx, const Codec& c, const CommitSink& sink) {
  const TonesRead tones = c.commit.tones;
  commit_start(ctx, c);
  const ChannelRecord& cleared = c.commit.clears_to_empty ? c.record.empty : kClearedRecord;
  for (int channel = 1; channel <= kGridChannels; ++channel) sink.store(channel, cleared);

  CommitState state;
  bool empty_row_seen = false;
  for (int channel = 1; channel <= kGridChannels; ++channel) {
    const int row = grid_row_of(channel);
    CommitRow r;
    if (commit_read_frequencies(ctx, c, state, row, r)) return 1;
    if (tones == TonesRead::EveryRow && commit_read_tones(ctx, c, row, r)) return 1;
    // A transmit frequency alone would be dropped.
    if (r.rx == 0 && r.tx != 0) return refuse(ctx, row, COL_RX_FREQ);
    if (tones == TonesRead::EveryRowAfterTxCheck && commit_read_tones(ctx, c, row, r)) return 1;
    if (r.rx == 0) {
      empty_row_seen = true;
      sink.store(channel, c.record.empty);
      state.page_class = r.cls;
      continue;
    }
    // A decoder that ends at the first empty record would hide a channel
    // behind one, and lose it at the next commit.
    if (empty_row_seen && c.model.layout->empty_ends) return refuse(ctx, row, COL_RX_FREQ);
    if (sink.count) sink.count(channel);
    if (tones == TonesRead::ReceiveRows && commit_read_tones(ctx, c, row, r)) return 1;
    ChannelRecord rec;
    if (commit_encode_row(ctx, c, state, row, r, rec)) return 1;
    sink.store(channel, rec);
    state.page_class = r.cls;
  }
  if (sink.finish) sink.finish();
  commit_finish(ctx, c);
  return 0;
}

int page_commit(DataContext& ctx, const Codec& c, PersonalityImage& img, int page) {
  img.channel_counts[page] = 0;
  return commit_rows(ctx, c,
                     {.store =
                          [&img, page](int channel, const ChannelRecord& rec) {
                            chan_store_record(img, page, channel, rec);
                          },
                      .count = [&img, page](int) { ++img.channel_counts[page]; }});
}

}  // namespace personality
