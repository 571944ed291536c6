// The legacy editor's commit and channel codec: one mode of the image
// between the channel grid and its 16 records.  The commit reads the rows
// back with the shared frequency readers and band classifier, checks the
// steps, adds the 45.0 MHz IF to the receive frequency and packs each
// channel; the decoder reads the records of a mode back into the grid or
// into report lines.
#pragma once

#include <cstdint>
#include <string>

#include "legacy128/image.h"
#include "personality/codec.h"
#include "personality/context.h"
#include "personality/freq.h"
#include "personality/page_decode.h"

namespace legacy {

// The validation messages on row 2, 72 characters each, after the speaker
// beep; the CTCSS message opens the list of valid tones.
extern const personality::MessageForm kMessages128;
// The codec row: the 128-channel Halcyon SX, the Halcyon SX band
// classifier, table CTCSS tones, the cursor parked before the first row.
extern const personality::Codec kCodec128;

// Record nibble 9: bit 3 transmit N bit 15, bit 2 CCT on.
constexpr std::uint8_t FLAG_TX_EXT = 8;
constexpr std::uint8_t FLAG_CCT = 4;
// Added to both tone codes of a channel whose STE is on (bit 7 of the
// position byte as the decoder reads it back).
constexpr std::uint16_t TONE_STE = 0x08;

// What the commit hands the record encoder for one channel with a receive
// frequency.
struct Fields128 {
  std::uint32_t rx_word = 0;  // gap-form words; tx 0: no transmit frequency
  std::uint32_t tx_word = 0;
  std::uint16_t tx_code = 0;  // CtcssTableCode, 0: no tone
  std::uint16_t rx_code = 0;
  const personality::StepEntry* step = nullptr;  // the band's step the row uses
  std::uint16_t cct = 0;                         // 0 or FLAG_CCT
  std::uint16_t ste = 0;                         // 0 or TONE_STE
};
[[nodiscard]] ChannelRecord chan_encode_record(const Fields128& ch);

// One channel as the decoder gives it: frequencies (0: none) and tones (0:
// none) and the CCT and STE letters.
struct Channel128 {
  personality::FreqValue tx = 0, rx = 0;
  personality::ToneValue tx_tone = 0, rx_tone = 0;
  char cct = 'N', ste = 'N';
  int channel = 1;
};
// The channel of a record, or false for an empty record (no receive
// frequency, or a step code the radio does not have).
[[nodiscard]] bool chan_decode_record(const ChannelRecord& rec, Channel128& ch);

// Commits the grid into the 16 records of `mode`: 0 when every row was
// stored (and the mode's last channel noted), 1 after a validation message,
// with the grid cursor on the failing field; the rows before it are stored,
// it and the rows after it empty.
[[nodiscard]] int page_commit(personality::DataContext& ctx, HexImage128& img,
                              ModeSettings128& settings, int mode);

// Decodes the 16 records of `mode`, skipping empty ones: OUTPUT_GRID shows
// each channel in its grid row, OUTPUT_REPORT hands its report line on.
void page_decode(personality::DataContext& ctx, const HexImage128& img, int mode, int output,
                 const personality::ReportSink& report = {});
void grid_show_row(personality::DataContext& ctx, const Channel128& ch, int output,
                   const personality::ReportSink& report = {});
[[nodiscard]] std::string report_line_text(const Channel128& ch);

}  // namespace legacy
