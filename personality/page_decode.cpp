// Page decode and the grid row display.
#include "personality/page_decode.h"

#include "personality/record_codec.h"
#include "screen/screen.h"

namespace personality {
namespace {

// A DCG code shows a "D" over the tenths digit of its tone field.
constexpr int kTxToneTenths = kGridFields[FIELD_TX_TONE].last;
constexpr int kRxToneTenths = kGridFields[FIELD_RX_TONE].last;

// The CCT as shown: the value ("%d"), or the letter of a form that shows one.
std::string cct_text(const DecodedChannel& ch) {
  return ch.cct_letter ? std::string(1, ch.cct_letter) : screen::strprintf("%d", ch.cct);
}

// What a decode carries from one channel to the next.
struct DecodeState {
  int choice = -1;        // the IF/bandsplit choice once fixed at the first channel
  DecodedChannel before;  // the channel shown last
  bool shown = false;
};

// An answer the question can give (1 or 2), else 0.
BandClass held_answer(const DataContext& ctx) {
  return ctx.if_choice == 1 || ctx.if_choice == 2 ? static_cast<BandClass>(ctx.if_choice) : 0;
}

// The IF/bandsplit choice for a record that is not empty: asked for where its
// step code takes the answer, at every such record or only at the first
// channel as the layout says.
BandClass decode_choice(DataContext& ctx, const Model& m, const ChannelRecord& rec,
                        DecodeState& st) {
  const bool at_first = m.layout->answer_at_first_channel;
  if (at_first && st.choice >= 0) return static_cast<BandClass>(st.choice);
  const bool takes = decode_step_takes_answer(m, rec[STEP_CODE_NIBBLE]);
  if (takes && ctx.hooks.ask_radio_if) ctx.hooks.ask_radio_if();
  st.choice = at_first && !takes ? CHOICE_NOT_ASKED : held_answer(ctx);
  return static_cast<BandClass>(st.choice);
}

bool decode_channel(DataContext& ctx, const Codec& c, const ChannelRecord& rec, DecodeState& st,
                    DecodedChannel& ch) {
  if (record_marks_empty(c.record, rec)) return false;
  const BandClass choice = decode_choice(ctx, c.model, rec, st);
  const DecodeIn in{.choice = choice,
                    .answer_add = c.model.answer_add[choice],
                    .before = st.shown ? &st.before : nullptr};
  if (!c.model.layout->decode(c, rec, in, ch)) return false;
  // Every layout keeps the program's no-transmit mark in its transmit word
  // and a CCT code in a nibble of its own.
  if (record_marks_no_tx(c.record, rec)) ch.tx = 0;
  const std::uint8_t cct = cct_decode(c.cct, rec[c.model.layout->cct_nibble]);
  if (c.cct.shows_letter)
    ch.cct_letter = static_cast<char>(cct);
  else
    ch.cct = cct;
  return true;
}

}  // namespace

std::string tone_text(ToneValue tone, bool dcg, const Precision& precision) {
  if (tone < 230) return "     ";
  std::string t = screen::strprintf("%5.1f", precision.hertz(tone));
  if (dcg && t.size() >= 5) t[4] = 'D';
  return t;
}

bool chan_decode_record(DataContext& ctx, const Codec& c, const ChannelRecord& rec,
                        DecodedChannel& ch) {
  DecodeState st;
  return decode_channel(ctx, c, rec, st, ch);
}

void page_decode(DataContext& ctx, const Codec& c, const RecordSource& records, int output,
                 const ReportSink& report) {
  const RecordLayout& layout = *c.model.layout;
  DecodeState st;
  for (int channel = 1; channel <= kGridChannels; ++channel) {
    DecodedChannel ch;
    ch.channel = channel;
    ch.output = output;
    if (!decode_channel(ctx, c, records(channel), st, ch)) {
      if (layout.empty_ends) return;
      continue;
    }
    grid_show_row(ctx, ch, report, layout.precision);
    st.before = ch;
    st.shown = true;
  }
}

void grid_show_row(DataContext& ctx, const DecodedChannel& ch, const ReportSink& report,
                   const Precision& precision) {
  if (ch.output == OUTPUT_REPORT) {
    if (report) report(ch.channel, report_line_text(ch, precision));
    return;
  }
  const int row = grid_row_of(ch.channel);
  const auto freq = [&](FreqValue f) { return screen::strprintf("%8.4f", precision.mhz(f)); };
  const auto tone = [&](ToneValue t) { return screen::strprintf("%5.1f", precision.hertz(t)); };
  if (ch.tx != 0) screen::scr_print_at(ctx.scr, row, COL_TX_FREQ, freq(ch.tx));
  if (ch.rx != 0) screen::scr_print_at(ctx.scr, row, COL_RX_FREQ, freq(ch.rx));
  if (ch.tx_tone > 0) {
    screen::scr_print_at(ctx.scr, row, COL_TX_TONE, tone(ch.tx_tone));
    if (ch.tone_kind & SHOW_TX_DCG) screen::scr_print_at(ctx.scr, row, kTxToneTenths, "D");
  }
  if (ch.rx_tone > 0) {
    screen::scr_print_at(ctx.scr, row, COL_RX_TONE, tone(ch.rx_tone));
    if (ch.tone_kind & SHOW_RX_DCG) screen::scr_print_at(ctx.scr, row, kRxToneTenths, "D");
  }
  screen::scr_print_at(ctx.scr, row, COL_CCT, cct_text(ch));
  screen::scr_print_at(ctx.scr, row, COL_STE, std::string(1, ch.ste));
}

std::string report_line_text(const DecodedChannel& ch, const Precision& precision) {
  return screen::strprintf("%8.4f      %8.4f      %s        %s        %s       %c",
                           precision.mhz(ch.tx), precision.mhz(ch.rx),
                           tone_text(ch.tx_tone, ch.tone_kind & SHOW_TX_DCG, precision).c_str(),
                           tone_text(ch.rx_tone, ch.tone_kind & SHOW_RX_DCG, precision).c_str(),
                           cct_text(ch).c_str(), ch.ste);
}

}  // namespace personality
