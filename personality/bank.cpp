// Decode and commit of the bank layout.  A channel's two halves are a record
// of the flag-nibble layout, so the record encoder, the frequency and tone
// decoders and the commit's row steps are the shared ones; this file places
// the halves, skips empty channels, counts the banks and keeps the time.
#include "personality/bank.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "personality/messages.h"
#include "personality/page_commit.h"
#include "personality/record_decode.h"

namespace personality::bank {
namespace {

constexpr int kSpecialChars[] = {kCctTimeChar, kBankCountAChar, kBankCountBChar};
constexpr unsigned kTxExtBit = TX_EXT_FLAG;  // bit 3 of a special character

void put_halves(HexImage& img, int channel, const ChannelRecord& rec) {
  for (int half = 0; half < 2; ++half)
    img_put_nibbles(img, half_start(channel, half == 1),
                    std::span(rec).subspan(kHalfNibbles * half, kHalfNibbles));
}

// A bank's count goes into the low bits of its character beside the
// transmit extension that the channel there left in bit 3.
void put_count(HexImage& img, int k, int count) {
  const unsigned n = static_cast<unsigned>(std::max(count, 1) - 1);
  img_put_low_bits(img, k, n);
}

// The decode's IF/bandsplit choice, fixed at the first channel shown: the
// answer (asked for if need be) when that channel's mode code takes it, else
// 3.
int decode_choice(DataContext& ctx, const Model& m, const ChannelRecord& first) {
  if (!decode_step_takes_answer(m, first[1])) return 3;
  if (ctx.hooks.ask_radio_if) ctx.hooks.ask_radio_if();
  return ctx.if_choice == 1 || ctx.if_choice == 2 ? ctx.if_choice : 0;
}

}  // namespace

ChannelRecord bank_record(const HexImage& img, int channel) {
  ChannelRecord rec{};
  for (int half = 0; half < 2; ++half) {
    const int first = half_start(channel, half == 1);
    const std::span<std::uint8_t> nibbles =
        std::span(rec).subspan(kHalfNibbles * half, kHalfNibbles);
    img_get_nibbles(img, first, nibbles);
    // Of a special character only bit 3 belongs to the channel.
    for (const int k : kSpecialChars)
      if (k >= first && k < first + kHalfNibbles) nibbles[k - first] &= kTxExtBit;
  }
  return rec;
}

void page_decode(DataContext& ctx, const Codec& c, const HexImage& img, int output,
                 const ReportSink& report) {
  const Model& m = c.model;
  assert(m.bank && "a bank-layout model");
  ctx.cct_time_code = static_cast<int>(img_low_bits(img, kCctTimeChar));
  int choice = -1;
  DecodedChannel before;  // the channel shown last
  bool shown = false;
  for (int channel = 1; channel <= kGridChannels; ++channel) {
    const ChannelRecord rec = bank_record(img, channel);
    if (record_marks_empty(c.record, rec)) continue;
    if (choice < 0) choice = decode_choice(ctx, m, rec);
    DecodedChannel ch;
    ch.channel = channel;
    ch.output = output;
    // The decode's choice is the class whose receive DCG table it takes; an
    // odd flag nibble shows the tones of the channel shown before.
    const DecodeIn in{.choice = static_cast<BandClass>(choice),
                      .answer_add = m.bank->answer_add[choice],
                      .before = shown ? &before : nullptr};
    if (!m.layout->decode(c, rec, in, ch)) continue;
    grid_show_row(ctx, ch, report, m.layout->precision);
    before = ch;
    shown = true;
  }
}

int page_commit(DataContext& ctx, const Codec& c, HexImage& img) {
  commit_start(ctx, c);
  // The image is rebuilt from the grid alone, the special characters too;
  // a row without a receive frequency keeps the empty halves put here.
  for (int channel = 1; channel <= kGridChannels; ++channel)
    put_halves(img, channel, c.record.empty);

  CommitState state;
  int count[2] = {0, 0};  // channels with a receive frequency in banks A and B
  for (int channel = 1; channel <= kGridChannels; ++channel) {
    const int row = grid_row_of(channel);
    CommitRow r;
    if (commit_read_frequencies(ctx, c, state, row, r)) return 1;
    if (r.rx == 0 && r.tx != 0) {
      // A transmit frequency alone would be dropped.
      msg_channel_invalid(ctx, row, COL_RX_FREQ);
      return 1;
    }
    // Every row is read whole, an empty one too.
    if (commit_read_tones(ctx, c, row, r)) return 1;
    if (r.rx != 0) {
      ChannelRecord rec;
      if (commit_encode_row(ctx, c, state, row, r, rec)) return 1;
      put_halves(img, channel, rec);
      ++count[channel <= 8 ? 0 : 1];
    }
    state.page_class = r.cls;
  }
  // The counts go in only once every row is stored.
  put_count(img, kBankCountAChar, count[0]);
  put_count(img, kBankCountBChar, count[1]);
  commit_finish(ctx, c);
  return 0;
}

}  // namespace personality::bank
