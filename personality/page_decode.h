// Page decode: the 16 channel records of a page turned back into
// frequencies, tones, CCT and STE, and shown in the grid or formatted as
// report lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "personality/context.h"
#include "personality/freq.h"
#include "personality/grid_readers.h"
#include "personality/mm_image.h"

namespace personality {

constexpr int OUTPUT_GRID = 1;
constexpr int OUTPUT_REPORT = 3;

// ToneKind, display side.
constexpr std::uint16_t SHOW_TX_DCG = 1;
constexpr std::uint16_t SHOW_RX_DCG = 2;

struct DecodedChannel {
  FreqValue tx = 0;  // 0: none
  FreqValue rx = 0;
  ToneValue tx_tone = 0;  // a DCG code as its number times 10
  ToneValue rx_tone = 0;
  std::uint8_t cct = 0;  // the value shown
  char cct_letter = 0;   // shown instead of the value where the form shows a letter
  char ste = 'Y';
  std::uint16_t tone_kind = 0;  // SHOW_TX_DCG, SHOW_RX_DCG
  int channel = 1;              // 1-16; grid row channel + 5
  int output = OUTPUT_GRID;
};

// Where the report lines go: the channel and the line text of report_line.
using ReportSink = std::function<void(int channel, std::string_view line_text)>;

// The marks of a record form: nibbles 2-5 of an empty channel's record,
// nibbles 10-13 of a channel without transmit frequency.
[[nodiscard]] bool record_marks_empty(const RecordForm& form, const ChannelRecord& rec);
[[nodiscard]] bool record_marks_no_tx(const RecordForm& form, const ChannelRecord& rec);

// The decode row of a record's step code: the model's row of that code, or
// its row for any other code (kAnyStepCode) where it has one; nullptr when
// the model reads no such code.
[[nodiscard]] const DecodeStep* decode_step(const Model& m, int code);
// Whether a record of this step code takes the IF of its receive frequency
// from the radio-IF (bandsplit) answer.
[[nodiscard]] bool decode_step_takes_answer(const Model& m, int code);
// The two frequencies of a record by its step code; a step code that takes
// its IF from the answer adds `answer_add` to the receive frequency.  The
// step-11 band edge is the low edge of the codec's classifier.
void chan_decode_frequencies(const Codec& c, const ChannelRecord& rec, std::int32_t answer_add,
                             DecodedChannel& ch);
// The tones, tone kind and STE letter of a record; cls chooses the DCG table
// where the model's bank form says so.  A flag nibble with bit 0 set (the
// Vesta S layout; no commit writes one) selects no tones: the channel shows
// the tones of `before`, the channel decoded before it (none when nullptr),
// and no DCG; a bank-layout channel then shows the STE letter of a clear STE
// bit.
void chan_decode_tones(const Codec& c, const ChannelRecord& rec, BandClass cls,
                       const DecodedChannel* before, DecodedChannel& ch);

// The channel of one record, or false for a record that marks an empty
// channel.  A Vesta SX VHF record asks the radio-IF question first (which
// may end the program).  The tones of an odd Vesta S flag nibble are those of
// `before` (see chan_decode_tones).
[[nodiscard]] bool chan_decode_record(DataContext& ctx, const Codec& c, const ChannelRecord& rec,
                                      DecodedChannel& ch, const DecodedChannel* before = nullptr);

// Where a decode takes the record of channel c (1-16) from.
using RecordSource = std::function<ChannelRecord(int channel)>;
// The records of one page of the multi-mode image.
[[nodiscard]] RecordSource page_records(const PersonalityImage& img, int page);

// Decodes the channels in order up to the first empty record and shows each:
// OUTPUT_GRID writes the grid row, OUTPUT_REPORT hands the report line to
// `report`.
void page_decode(DataContext& ctx, const Codec& c, const RecordSource& records, int output,
                 const ReportSink& report = {});

// Writes one channel into its grid row (grid output) or hands its report line
// to `report` (report output), its numbers worked out in `precision`.
void grid_show_row(DataContext& ctx, const DecodedChannel& ch, const ReportSink& report = {},
                   const Precision& precision = kDoublePrecision);

// A tone field of a report line, five cells: blank for no tone (below
// 23.0 Hz), else the tone in tenths; a DCG code shows a "D" over the tenths
// digit.
[[nodiscard]] std::string tone_text(ToneValue tone, bool dcg,
                                    const Precision& precision = kDoublePrecision);

// The report form of a channel: the text that report_line writes behind the
// channel number.
[[nodiscard]] std::string report_line_text(const DecodedChannel& ch,
                                           const Precision& precision = kDoublePrecision);

}  // namespace personality
