// Page decode: the 16 channel records of a page turned back into
// frequencies, tones, CCT and STE through the model's record layout, and
// shown in the grid or formatted as report lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/decoded_channel.h"
#include "personality/record_source.h"

namespace personality {

// Where the report lines go: the channel and the line text of report_line.
using ReportSink = std::function<void(int channel, std::string_view line_text)>;

// The channel of one record decoded as the first of a page, or false for a
// record that marks an empty channel (or that the layout reads as one).  A
// record whose step code takes its IF from the radio-IF (bandsplit) answer
// asks for it first, which may end the program.
[[nodiscard]] bool chan_decode_record(DataContext& ctx, const Codec& c, const ChannelRecord& rec,
                                      DecodedChannel& ch);

// The one page decoder: decodes the channels in order through the model's
// record layout and shows each, OUTPUT_GRID in its grid row, OUTPUT_REPORT
// as the report line it hands to `report`.  An empty record ends the decode
// or is skipped, as the layout says.  Where a record's step code takes its
// IF from the radio-IF (bandsplit) answer the decoder asks for it, at every
// such record or once at the first channel shown as the layout says; the
// question may end the program.  A record that selects no tones shows those
// of the channel shown before it.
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
