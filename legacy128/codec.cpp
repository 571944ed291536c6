/*
 * Binds the shared commit and decoder to the 2048-character image through one constant codec row
 * and small callbacks that place a channel's record. Grid rows go through page_commit into the
 * image and the mode settings; records come back through mode_records and page_decode. Both
 * directions use kCodec128, so a record is packed and read by the same rules.
 */
#include "legacy128/codec.h"

#include "legacy128/toolkit.h"
#include "personality/models/models.h"
#include "personality/page_commit.h"
#include "personality/record_legacy128.h"

namespace legacy {

using personality::DataContext;

const personality::MessageForm kMessages128{
    .text = {"  Channel %d is Invalid - Press F1 when corrected                       ",
             "  Channel %d is Out of Band - Press F1 when corrected                   ",
             "  CTCSS tone on %d is Invalid - Press F1 when Corrected                 ",
             // The radio has no DCG: its readers never refuse a DCG code.
             "  Channel %d is Invalid - Press F1 when corrected                       "},
    .row = 2,
    .col = 2,
    .bell_first = true,
    .lists = true,
    .park_before_ctcss_list = false,
    .park_before_dcg_list = false,
    .beep = scr_speaker_beep};

// Stays below kMessages128, which its initialiser uses: objects in one file are initialised in the
// order they are defined.
const personality::Codec kCodec128{.model = personality::models::halcyon_sx128(),
                                   .record = personality::kRecordEmpty000F,
                                   .cct = personality::kCct128,
                                   .bands = personality::models::halcyon_sx_bands(),
                                   .ctcss = {personality::kTableCode118},
                                   .commit = {.clears_if_choice = false,
                                              .parks_first = true,
                                              .asks_bandsplit = false,
                                              .tones = personality::TonesRead::EveryRow},
                                   .messages = kMessages128};

// Each counted channel overwrites `last`, so the final call decides: channel 5 counted last stores
// 4, and no counted channel stores -1. The result goes to `settings` alone; img_pack_mode_settings
// carries it into the image later. `mode` indexes last_channel unchecked and must be 0-7.
int page_commit(DataContext& ctx, HexImage128& img, ModeSettings128& settings, int mode) {
  int last = 0;  // the last channel with a receive frequency
  return personality::commit_rows(
      ctx, kCodec128,
      {.store = [&img, mode](int channel,
                             const ChannelRecord& rec) { img_put_record(img, mode, channel, rec); },
       .count = [&last](int channel) { last = channel; },
       .finish = [&] { settings.last_channel[mode] = static_cast<std::int16_t>(last - 1); }});
}

// The source holds a reference to `img`, not a copy: the image must outlive it, and each call
// reads the characters as they are then.
personality::RecordSource mode_records(const HexImage128& img, int mode) {
  return [&img, mode](int channel) { return img_record(img, mode, channel); };
}

void page_decode(DataContext& ctx, const HexImage128& img, int mode, int output,
                 const personality::ReportSink& report) {
  personality::page_decode(ctx, kCodec128, mode_records(img, mode), output, report);
}

}  // namespace legacy
