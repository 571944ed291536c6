// The bank layout's image: a channel's two halves are a record of the
// flag-nibble layout, so the record codec, the commit driver and the page
// decoder are the shared ones; this file places the halves, counts the
// banks and keeps the time.
#include "personality/bank.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "personality/page_commit.h"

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

RecordSource bank_records(const HexImage& img) {
  return [&img](int channel) { return bank_record(img, channel); };
}

void page_decode(DataContext& ctx, const Codec& c, const HexImage& img, int output,
                 const ReportSink& report) {
  assert(c.model.bank && "a bank-layout model");
  ctx.cct_time_code = static_cast<int>(img_low_bits(img, kCctTimeChar));
  personality::page_decode(ctx, c, bank_records(img), output, report);
}

int page_commit(DataContext& ctx, const Codec& c, HexImage& img) {
  // The image is rebuilt from the grid alone, the special characters too;
  // the bank counts go in only once every row is stored.
  int count[2] = {0, 0};  // channels with a receive frequency in banks A and B
  return commit_rows(
      ctx, c,
      {.store = [&img](int channel, const ChannelRecord& rec) { put_halves(img, channel, rec); },
       .count = [&count](int channel) { ++count[channel <= 8 ? 0 : 1]; },
       .finish =
           [&img, &count] {
             put_count(img, kBankCountAChar, count[0]);
             put_count(img, kBankCountBChar, count[1]);
           }});
}

}  // namespace personality::bank
