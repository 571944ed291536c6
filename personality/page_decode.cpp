// Page decode and the grid row display of the row-per-channel models.
#include "personality/page_decode.h"

#include <algorithm>

#include "personality/band.h"
#include "personality/chan_record.h"
#include "personality/dcg.h"
#include "screen/screen.h"

namespace personality {
namespace {

constexpr std::uint32_t kNumberBit15 = 0x8000;
constexpr std::uint32_t kNumberBit16 = 0x10000;
constexpr std::uint8_t kRx800Bit6Code = 5;  // step code of a receive number with bit 6
constexpr std::uint8_t kDcgFlag = 8;        // bit 3 of a flag nibble
constexpr std::uint8_t kSteOffBit = 4;      // bit 2 of nibble 5
// Vesta S flag nibble.
constexpr std::uint8_t kVestaSRxDcg = 8;
constexpr std::uint8_t kVestaSTxDcg = 4;
constexpr std::uint8_t kVestaSSteOff = 2;
constexpr std::uint8_t kVestaSOdd = 1;  // never written: such a nibble selects no tones
// A DCG code shows a "D" over the tenths digit of its tone field.
constexpr int kTxToneTenths = kGridFields[FIELD_TX_TONE].last;
constexpr int kRxToneTenths = kGridFields[FIELD_RX_TONE].last;

bool nibbles_equal(const ChannelRecord& rec, int first, const std::uint8_t* pattern) {
  return std::equal(pattern, pattern + 4, rec.begin() + first);
}

FreqValue scaled(std::uint32_t n, std::uint32_t step, std::int32_t add) {
  return static_cast<FreqValue>(static_cast<std::int64_t>(n) * step + add);
}

// Receive and transmit numbers as the words and flag nibbles hold them.
struct Numbers {
  std::uint32_t rx, tx;
};

Numbers record_numbers(const Model& m, const ChannelRecord& rec) {
  const std::uint32_t rx_word = record_word(rec, RX_WORD_NIBBLE) & ~WORD_BIT6;
  const std::uint32_t tx_word = record_word(rec, TX_WORD_NIBBLE) & ~WORD_BIT6;
  if (m.word_form == WordForm::Wide800) {
    Numbers n{rx_word, tx_word};
    if (rec[1] == kRx800Bit6Code) n.rx += WORD_BIT6;
    if (rec[9] & TX800_BIT6_FLAG) n.tx += WORD_BIT6;
    if (rec[9] & TX_EXT_FLAG) n.tx += kNumberBit16;
    return n;
  }
  return {synth_number(rx_word), synth_number(tx_word)};
}

void decode_frequencies(DataContext& ctx, const Codec& c, const ChannelRecord& rec,
                        DecodedChannel& ch) {
  std::int32_t answer_add = 0;
  if (decode_step_takes_answer(c.model, rec[1])) {
    if (ctx.hooks.ask_radio_if) ctx.hooks.ask_radio_if();
    answer_add = -radio_if_offset(ctx.if_choice);
  }
  chan_decode_frequencies(c, rec, answer_add, ch);
}

ToneValue tone_of(bool dcg, unsigned code) {
  return dcg ? dcg_decode(code & 0xFF) : ctcss_decode(static_cast<std::uint16_t>(code));
}

ToneValue dcg_of(DcgTable table, unsigned index) {
  return table == DcgTable::Inverted ? dcg_inverted_decode(index) : dcg_decode(index);
}

// The CCT as shown: the value ("%d"), or the letter of a form that shows one.
std::string cct_text(const DecodedChannel& ch) {
  return ch.cct_letter ? std::string(1, ch.cct_letter) : screen::strprintf("%d", ch.cct);
}

// The STE letter of the flag nibble's STE bit, set or clear.
char ste_letter(const Model& m, bool flag_set) {
  return flag_set == ste_flag_marks_on(m) ? 'Y' : 'N';
}

}  // namespace

const DecodeStep* decode_step(const Model& m, int code) {
  for (const DecodeStep& s : m.decode)
    if (s.code == code || s.code == kAnyStepCode) return &s;
  return nullptr;
}

std::string tone_text(ToneValue tone, bool dcg, const Precision& precision) {
  if (tone < 230) return "     ";
  std::string t = screen::strprintf("%5.1f", precision.hertz(tone));
  if (dcg && t.size() >= 5) t[4] = 'D';
  return t;
}

void chan_decode_tones(const Codec& c, const ChannelRecord& rec, BandClass cls,
                       const DecodedChannel* before, DecodedChannel& ch) {
  const unsigned rx_byte = rec[6] * 16u + rec[7];
  const unsigned tx_byte = rec[14] * 16u + rec[15];
  bool rx_dcg, tx_dcg;
  if (c.model.layout == RecordLayout::VestaS) {
    if (rec[0] & kVestaSOdd) {
      // No tones of its own: the channel shows those of the channel before.
      // A bank-layout channel reads no STE bit from such a nibble either.
      ch.tx_tone = before ? before->tx_tone : 0;
      ch.rx_tone = before ? before->rx_tone : 0;
      ch.tone_kind = 0;
      ch.ste = ste_letter(c.model, !c.model.bank && (rec[0] & kVestaSSteOff));
      return;
    }
    rx_dcg = rec[0] & kVestaSRxDcg;
    tx_dcg = rec[0] & kVestaSTxDcg;
    // A CTCSS tone is kept by its list position with the nibbles swapped.
    ch.rx_tone = rx_dcg ? dcg_of(dcg_table(c.model, false, cls), rx_byte)
                        : ctcss_list_tone(rec[7] * 16 + rec[6]);
    ch.tx_tone = tx_dcg ? dcg_of(dcg_table(c.model, true, cls), tx_byte)
                        : ctcss_list_tone(rec[15] * 16 + rec[14]);
    ch.ste = ste_letter(c.model, rec[0] & kVestaSSteOff);
  } else {
    rx_dcg = rec[0] & kDcgFlag;
    tx_dcg = rec[8] & kDcgFlag;
    ch.rx_tone = tone_of(rx_dcg, (rec[0] & 1u) * 256 + rx_byte);
    ch.tx_tone = tone_of(tx_dcg, (rec[8] & 1u) * 256 + tx_byte);
    ch.ste = (rec[5] & kSteOffBit) ? 'N' : 'Y';
  }
  ch.tone_kind =
      static_cast<std::uint16_t>((tx_dcg ? SHOW_TX_DCG : 0) | (rx_dcg ? SHOW_RX_DCG : 0));
}

bool decode_step_takes_answer(const Model& m, int code) {
  const DecodeStep* s = decode_step(m, code);
  return s && s->rx_add_by_if_choice;
}

void chan_decode_frequencies(const Codec& c, const ChannelRecord& rec, std::int32_t answer_add,
                             DecodedChannel& ch) {
  const Model& m = c.model;
  Numbers n = record_numbers(m, rec);
  const DecodeStep* s = decode_step(m, rec[1]);
  if (!s) {
    // A step code the model never writes: the bare numbers.
    ch.rx = n.rx;
    ch.tx = n.tx;
    return;
  }
  std::int32_t add = s->rx_add_by_if_choice ? answer_add : s->rx_add;
  if (s->rx_ext == RxExt::Always) n.rx += kNumberBit15;
  if (s->rx_ext == RxExt::BelowBandEdge &&
      n.rx < static_cast<std::uint32_t>((band_low_edge(c.bands, s->edge_band) - add) / s->rx_step))
    n.rx += kNumberBit15;
  if (s->low_below != 0 && n.rx * s->rx_step < s->low_below) add = s->low_add;
  ch.rx = scaled(n.rx, s->rx_step, add);
  if (m.word_form == WordForm::Gap && s->tx_ext && (rec[9] & TX_EXT_FLAG)) n.tx += kNumberBit15;
  ch.tx = scaled(n.tx, s->tx_step, 0);
}

bool record_marks_empty(const RecordForm& form, const ChannelRecord& rec) {
  return nibbles_equal(rec, RX_WORD_NIBBLE, form.empty.data() + RX_WORD_NIBBLE) &&
         (!form.marks_mode_nibble || rec[1] == form.empty[1]);
}

bool record_marks_no_tx(const RecordForm& form, const ChannelRecord& rec) {
  return nibbles_equal(rec, TX_WORD_NIBBLE, form.no_tx.data()) &&
         (!form.marks_mode_nibble || rec[9] == form.empty[9]);
}

bool chan_decode_record(DataContext& ctx, const Codec& c, const ChannelRecord& rec,
                        DecodedChannel& ch, const DecodedChannel* before) {
  if (record_marks_empty(c.record, rec)) return false;
  decode_frequencies(ctx, c, rec, ch);
  chan_decode_tones(c, rec, BAND_EMPTY, before, ch);
  if (record_marks_no_tx(c.record, rec)) ch.tx = 0;
  const unsigned cct_code = c.model.layout == RecordLayout::VestaS ? rec[8] : rec[9];
  ch.cct = cct_decode(c.cct, cct_code);
  return true;
}

RecordSource page_records(const PersonalityImage& img, int page) {
  return [&img, page](int channel) {
    ChannelRecord rec;
    const std::uint8_t* p = img.record(page, record_of_channel(channel));
    std::copy(p, p + kNibblesPerRecord, rec.begin());
    return rec;
  };
}

void page_decode(DataContext& ctx, const Codec& c, const RecordSource& records, int output,
                 const ReportSink& report) {
  DecodedChannel before;
  for (int channel = 1; channel <= kGridChannels; ++channel) {
    const ChannelRecord rec = records(channel);
    DecodedChannel ch;
    ch.channel = channel;
    ch.output = output;
    if (!chan_decode_record(ctx, c, rec, ch, channel > 1 ? &before : nullptr)) return;
    grid_show_row(ctx, ch, report);
    before = ch;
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
