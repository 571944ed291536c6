// The bank layout of the Halcyon radios' hex image: two banks of eight
// channels, A (grid channels 1-8) and B (9-16), each channel kept as two
// halves of eight nibbles, one for receive and one for transmit.  Bank
// channel n (1-7) has its receive half in row 2n and its transmit half in
// row 2n + 1, channel 8 in rows 0 and 1; bank A uses nibbles 0-7 of those
// rows, bank B nibbles 8-15.  Receive half then transmit half is the
// channel's record in the flag-nibble layout (flags, mode code, word, tone;
// CCT, transmit extension, word, tone).
//
// Three transmit halves carry more in the three low bits of their second
// nibble: character 17 (channel A8) the carrier-control time, characters
// 241 (A7) and 25 (B8) the number of channels of bank A and of bank B that
// have a receive frequency, less one (an empty bank counts as one).
#pragma once

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/hex_image.h"
#include "personality/page_decode.h"

namespace personality::bank {

constexpr int kHalfNibbles = 8;
constexpr int kBankCountAChar = 241;
constexpr int kBankCountBChar = 25;

// The first image character of the receive or the transmit half of channel
// c (1-16).
constexpr int half_start(int channel, bool transmit) {
  const int n = (channel - 1) % 8 + 1;
  const int row = (n == 8 ? 0 : 2 * n) + (transmit ? 1 : 0);
  return kNibblesPerRecord * row + (channel > 8 ? kHalfNibbles : 0);
}

// The record of channel c as its two halves hold it; the counts and the
// time in the special characters are not part of it (only their bit 3, the
// channel's transmit extension, is).
[[nodiscard]] ChannelRecord bank_record(const HexImage& img, int channel);

// The records of the image by channel, for page_decode.
[[nodiscard]] RecordSource bank_records(const HexImage& img);

// Shows the channels that have a receive frequency (OUTPUT_GRID) or hands
// their report lines to `report` (OUTPUT_REPORT); empty channels are
// skipped.  Takes the CCT time out of character 17 into ctx.cct_time_code;
// the image is not changed.  Where the first channel shown takes its IF from
// the IF/bandsplit answer, it asks for it (which may end the program), and
// every such channel is decoded with that answer.
void page_decode(DataContext& ctx, const Codec& c, const HexImage& img, int output,
                 const ReportSink& report);

// Rebuilds the image from the 16 grid rows, the bank counts included; the
// CCT time bits of character 17 are left 0 for the save to fill.  0 when
// every row was stored; 1 after a validation message, with the grid cursor
// on the failing field.  A question may end the program.
[[nodiscard]] int page_commit(DataContext& ctx, const Codec& c, HexImage& img);

}  // namespace personality::bank
