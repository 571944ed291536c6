#include "legacy128/codec.h"

#include "legacy128/toolkit.h"
#include "personality/chan_record.h"
#include "personality/ctcss.h"
#include "personality/grid_readers.h"
#include "personality/messages.h"
#include "personality/models/models.h"
#include "personality/page_commit.h"
#include "screen/screen.h"

namespace legacy {

namespace {

using personality::CODEC_ERROR;
using personality::COL_CCT;
using personality::COL_RX_FREQ;
using personality::COL_RX_TONE;
using personality::COL_STE;
using personality::COL_TX_FREQ;
using personality::COL_TX_TONE;
using personality::DataContext;
using personality::FreqValue;
using personality::GridFieldId;

constexpr std::uint32_t kWordExt = 0x10000;     // word bit 16: beyond the four nibbles
constexpr std::uint32_t kNumberBit15 = 0x8000;  // restored by the step code or the flag
constexpr std::uint32_t kNoFrequency = 0x00F0;  // the word of a missing frequency
constexpr std::uint8_t kFlagsKept = 0x0B;       // the flag nibble without the CCT bit
constexpr std::uint8_t kSteBit = 0x80;          // of a position byte read back
constexpr std::uint8_t kPositionBits = 0x7F;
constexpr std::uint16_t kCellY = 3;  // "Y", "y", "3"

// The CCT cell: "Y" (or "3") sets the CCT bit of the flag nibble; the
// decoder shows the letter of that bit.
constexpr personality::CctForm kCct128{
    {0, 0, 0, FLAG_CCT, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    FLAG_CCT,
    {'N', 'N', 'N', 'N', 'Y', 'Y', 'Y', 'Y', 'N', 'N', 'N', 'N', 'Y', 'Y', 'Y', 'Y'},
    "NY3"};

// The number in a stored word, as this radio reads it back (bit 15 comes
// from the step code or the flag nibble).
constexpr std::uint32_t word_number(std::uint32_t v) {
  return ((v + (v & 0x3F)) >> 1) & 0x7FFF;
}

std::string freq_text(FreqValue f) {
  return screen::strprintf("%8.4f", static_cast<float>(f) / 100'000.0);
}

// A decoded frequency whose text would run past its eight cells (a receive
// number below the IF offset wraps round) is shown as an empty field.
FreqValue in_field(FreqValue f) {
  return freq_text(f).size() <= 8 ? f : 0;
}

std::uint16_t stored_tone(std::uint16_t code, std::uint16_t ste) {
  return static_cast<std::uint16_t>(personality::ctcss_stored_code(code) + ste);
}

// A tone field in whole hertz; 0 is no tone.  1 after the encoder's message.
int read_tone(DataContext& ctx, GridFieldId field, int row, std::uint16_t& code) {
  const std::uint16_t hz = personality::grid_read_tone_hz(ctx, field, row);
  const std::uint16_t c =
      personality::ctcss_encode(ctx, kCodec128.ctcss, hz, personality::grid_channel_of(row),
                                personality::kGridFields[field].first);
  if (c == CODEC_ERROR) return 1;
  code = c;
  return 0;
}

}  // namespace

const personality::MessageForm kMessages128{
    {"  Channel %d is Invalid - Press F1 when corrected                       ",
     "  Channel %d is Out of Band - Press F1 when corrected                   ",
     "  CTCSS tone on %d is Invalid - Press F1 when Corrected                 ",
     // The radio has no DCG: its readers never refuse a DCG code.
     "  Channel %d is Invalid - Press F1 when corrected                       "},
    2,
    2,
    true,
    true,
    false,
    false,
    scr_speaker_beep};

const personality::Codec kCodec128{personality::models::halcyon_sx128(),
                                   personality::kRecordEmpty000F,
                                   kCct128,
                                   personality::models::halcyon_sx_bands(),
                                   {personality::kTableCode118},
                                   {.clears_if_choice = false,
                                    .parks_first = true,
                                    .asks_bandsplit = false,
                                    .reads_every_row = true},
                                   kMessages128};

ChannelRecord chan_encode_record(const Fields128& ch) {
  ChannelRecord rec = kEmptyRecord128;
  if (ch.rx_word == 0 || !ch.step) return rec;
  const personality::StepEntry& step = *ch.step;
  rec[1] = ch.rx_word >= kWordExt ? step.code_rx_ext : step.code;
  personality::put_record_word(rec, personality::RX_WORD_NIBBLE, ch.rx_word);
  personality::put_tone(rec, 6, stored_tone(ch.rx_code, ch.ste));
  // Transmit N bit 15 only where the transmit word reaches it: a UHF
  // transmit frequency below 409.6 MHz reads back as itself.
  rec[9] = static_cast<std::uint8_t>((step.tx_ext && ch.tx_word >= kWordExt ? FLAG_TX_EXT : 0) +
                                     (ch.cct & FLAG_CCT));
  personality::put_record_word(rec, personality::TX_WORD_NIBBLE, ch.tx_word);
  if (ch.tx_word == 0) rec[13] = 0xF;
  personality::put_tone(rec, 14, stored_tone(ch.tx_code, ch.ste));
  return rec;
}

bool chan_decode_record(const ChannelRecord& rec, Channel128& ch) {
  const std::uint32_t rx_word = personality::record_word(rec, personality::RX_WORD_NIBBLE);
  if (rx_word == kNoFrequency) return false;
  // A step code that no commit writes would scale the numbers by no known
  // step: such a record counts as empty.
  const personality::DecodeStep* s =
      personality::decode_step(personality::models::halcyon_sx128(), rec[1]);
  if (!s) return false;

  const std::uint32_t tx_word = personality::record_word(rec, personality::TX_WORD_NIBBLE);
  std::uint32_t tx_n = tx_word == kNoFrequency ? 0 : word_number(tx_word);
  std::uint32_t rx_n = word_number(rx_word);
  ch.cct = static_cast<char>(personality::cct_decode(kCct128, rec[9]));
  if (s->rx_ext == personality::RxExt::Always) rx_n += kNumberBit15;
  if (s->tx_ext && (rec[9] & kFlagsKept) == FLAG_TX_EXT) tx_n += kNumberBit15;
  ch.rx = in_field(rx_n * s->rx_step + static_cast<std::uint32_t>(s->rx_add));
  ch.tx = in_field(tx_n * s->tx_step);
  if (rec[13] == 0xF) ch.tx = 0;

  const unsigned rx_byte = rec[6] + 16u * rec[7];
  const unsigned tx_byte = rec[14] + 16u * rec[15];
  ch.ste = ((rx_byte | tx_byte) & kSteBit) ? 'Y' : 'N';
  ch.rx_tone = personality::ctcss_list_tone(static_cast<int>(rx_byte & kPositionBits));
  ch.tx_tone = personality::ctcss_list_tone(static_cast<int>(tx_byte & kPositionBits));
  return true;
}

int page_commit(DataContext& ctx, HexImage128& img, ModeSettings128& settings, int mode) {
  const personality::Codec& c = kCodec128;
  personality::commit_start(ctx, c);
  for (int channel = 1; channel <= personality::kGridChannels; ++channel)
    img_put_record(img, mode, channel, kEmptyRecord128);

  personality::CommitState state;
  int last = 0;
  for (int channel = 1; channel <= personality::kGridChannels; ++channel) {
    const int row = personality::grid_row_of(channel);
    personality::CommitRow r;
    if (personality::commit_read_frequencies(ctx, c, state, row, r)) return 1;
    state.page_class = r.cls;
    // Tones are checked on every row, also on one without frequencies.
    Fields128 f;
    if (read_tone(ctx, personality::FIELD_TX_TONE, row, f.tx_code)) return 1;
    if (read_tone(ctx, personality::FIELD_RX_TONE, row, f.rx_code)) return 1;
    f.ste = personality::grid_read_cell(ctx, row, COL_STE) == kCellY ? TONE_STE : 0;
    personality::grid_read_cct(ctx, c, f.cct, row);
    // A transmit frequency alone would not be stored.  Empty rows between
    // channels are fine: the decoder skips empty records.
    if (r.rx == 0 && r.tx != 0) {
      personality::msg_channel_invalid(ctx, row, COL_RX_FREQ);
      return 1;
    }
    if (r.rx == 0) continue;
    last = channel;

    const personality::BandRow* band = c.model.band(r.cls);
    f.step = band ? personality::commit_row_step(*band, state.tx_flags, state.rx_flags) : nullptr;
    if (!f.step) {
      personality::msg_channel_invalid(ctx, row, COL_TX_FREQ);
      return 1;
    }
    const FreqValue rx_if = r.rx + static_cast<std::uint32_t>(band->rx_offset);
    f.rx_word = personality::synth_word(rx_if / f.step->step);
    f.tx_word = r.tx == 0 ? 0 : personality::synth_word(r.tx / f.step->step);
    img_put_record(img, mode, channel, chan_encode_record(f));
  }
  settings.last_channel[mode] = static_cast<std::int16_t>(last - 1);
  personality::commit_finish(ctx, c);
  return 0;
}

void page_decode(DataContext& ctx, const HexImage128& img, int mode, int output,
                 const personality::ReportSink& report) {
  for (int channel = 1; channel <= personality::kGridChannels; ++channel) {
    Channel128 ch;
    ch.channel = channel;
    if (!chan_decode_record(img_record(img, mode, channel), ch)) continue;
    grid_show_row(ctx, ch, output, report);
  }
}

void grid_show_row(DataContext& ctx, const Channel128& ch, int output,
                   const personality::ReportSink& report) {
  if (output == personality::OUTPUT_REPORT) {
    if (report) report(ch.channel, report_line_text(ch));
    return;
  }
  screen::Screen& s = ctx.scr;
  const int row = personality::grid_row_of(ch.channel);
  if (ch.tx != 0) screen::scr_print_at(s, row, COL_TX_FREQ, freq_text(ch.tx));
  if (ch.rx != 0) screen::scr_print_at(s, row, COL_RX_FREQ, freq_text(ch.rx));
  if (ch.tx_tone > 0)
    screen::scr_print_at(s, row, COL_TX_TONE, screen::strprintf("%5.1f", ch.tx_tone / 10.0));
  if (ch.rx_tone > 0)
    screen::scr_print_at(s, row, COL_RX_TONE, screen::strprintf("%5.1f", ch.rx_tone / 10.0));
  screen::scr_print_at(s, row, COL_CCT, std::string(1, ch.cct));
  screen::scr_print_at(s, row, COL_STE, std::string(1, ch.ste));
}

std::string report_line_text(const Channel128& ch) {
  return screen::strprintf("%s      %s      %s        %s        %c       %c",
                           freq_text(ch.tx).c_str(), freq_text(ch.rx).c_str(),
                           personality::tone_text(ch.tx_tone, false).c_str(),
                           personality::tone_text(ch.rx_tone, false).c_str(), ch.cct, ch.ste);
}

}  // namespace legacy
