#include "legacy128/codec.h"

#include "legacy128/toolkit.h"
#include "personality/ctcss.h"
#include "personality/grid_readers.h"
#include "personality/messages.h"
#include "personality/models/models.h"
#include "personality/page_commit.h"
#include "personality/record_legacy128.h"

namespace legacy {

namespace {

using personality::CODEC_ERROR;
using personality::COL_RX_FREQ;
using personality::COL_STE;
using personality::COL_TX_FREQ;
using personality::DataContext;
using personality::FreqValue;
using personality::GridFieldId;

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
                                   personality::kCct128,
                                   personality::models::halcyon_sx_bands(),
                                   {personality::kTableCode118},
                                   {.clears_if_choice = false,
                                    .parks_first = true,
                                    .asks_bandsplit = false,
                                    .reads_every_row = true},
                                   kMessages128};

int page_commit(DataContext& ctx, HexImage128& img, ModeSettings128& settings, int mode) {
  const personality::Codec& c = kCodec128;
  personality::commit_start(ctx, c);
  for (int channel = 1; channel <= personality::kGridChannels; ++channel)
    img_put_record(img, mode, channel, c.record.empty);

  personality::CommitState state;
  int last = 0;
  for (int channel = 1; channel <= personality::kGridChannels; ++channel) {
    const int row = personality::grid_row_of(channel);
    personality::CommitRow r;
    if (personality::commit_read_frequencies(ctx, c, state, row, r)) return 1;
    state.page_class = r.cls;
    // Tones are checked on every row, also on one without frequencies.
    personality::ChannelFields f;
    if (read_tone(ctx, personality::FIELD_TX_TONE, row, f.tx_code)) return 1;
    if (read_tone(ctx, personality::FIELD_RX_TONE, row, f.rx_code)) return 1;
    std::uint16_t kind = 0;
    personality::grid_read_ste(ctx, c, f.ste, kind, row);
    personality::grid_read_cct(ctx, c, f.cct_code, row);
    // A transmit frequency alone would not be stored.  Empty rows between
    // channels are fine: the decoder skips empty records.
    if (r.rx == 0 && r.tx != 0) {
      personality::msg_channel_invalid(ctx, row, COL_RX_FREQ);
      return 1;
    }
    if (r.rx == 0) continue;
    last = channel;

    const personality::BandRow* band = c.model.band(r.cls);
    const personality::StepEntry* step =
        band ? personality::commit_row_step(*band, state.tx_flags, state.rx_flags) : nullptr;
    if (!step) {
      personality::msg_channel_invalid(ctx, row, COL_TX_FREQ);
      return 1;
    }
    const FreqValue rx_if = r.rx + static_cast<std::uint32_t>(band->rx_offset);
    f.rx_word = c.model.layout->word(rx_if, step->step);
    f.tx_word = c.model.layout->word(r.tx, step->step);
    f.band = r.cls;
    f.step_flags = step->needs;
    img_put_record(img, mode, channel, personality::chan_encode_record(c, f));
  }
  settings.last_channel[mode] = static_cast<std::int16_t>(last - 1);
  personality::commit_finish(ctx, c);
  return 0;
}

void page_decode(DataContext& ctx, const HexImage128& img, int mode, int output,
                 const personality::ReportSink& report) {
  const personality::Codec& c = kCodec128;
  for (int channel = 1; channel <= personality::kGridChannels; ++channel) {
    const ChannelRecord rec = img_record(img, mode, channel);
    personality::DecodedChannel ch;
    ch.channel = channel;
    ch.output = output;
    if (personality::record_marks_empty(c.record, rec) || !c.model.layout->decode(c, rec, {}, ch))
      continue;
    personality::grid_show_row(ctx, ch, report, c.model.layout->precision);
  }
}

}  // namespace legacy
