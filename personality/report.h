// The printed report: header, per-page blocks of the multi-mode editors,
// the column-title line of the single-personality editors, and the channel
// lines.  The report is built in memory and reaches TEMP.PRG only when it is
// closed, whole or not at all, so a run that stops half-way (a question
// answered with Q, an unreadable file) leaves no partial report behind.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "personality/outfile.h"

namespace personality {

// The first column of each of the seven labels of a column-title line.
struct ReportColumns {
  int ch, tx, rx, tx_tone, rx_tone, cct, ste;
};

// The title line of each multi-mode page block.
inline constexpr ReportColumns kModeBlockColumns{
    .ch = 0, .tx = 6, .rx = 20, .tx_tone = 33, .rx_tone = 46, .cct = 59, .ste = 67};
// The single title line of the row-layout and of the Halcyon editors.
inline constexpr ReportColumns kRowLayoutColumns{
    .ch = 0, .tx = 6, .rx = 21, .tx_tone = 33, .rx_tone = 46, .cct = 59, .ste = 67};
inline constexpr ReportColumns kBankColumns{
    .ch = 0, .tx = 7, .rx = 21, .tx_tone = 34, .rx_tone = 47, .cct = 60, .ste = 68};

// How a channel line names its channel: "%2d", or the Halcyon banks "A%2d"
// for channels 1-8 and "B%2d" for 9-16.
enum class ChannelLabel { Number, Bank };

// What differs in the report from one deliverable to the next.
struct ReportStyle {
  const char* model_line;      // header line 2, leading blanks included
  const ReportColumns* title;  // written once after the header; nullptr in
                               // the multi-mode editors, which title each page
  ChannelLabel label;
  int notice_indent = 13;  // blanks before the maker's notice on header line 3
};

struct Report {
  const ReportStyle* style = nullptr;
  std::string text;  // the report so far, CR LF line ends
};

// The maker's line that the usage banner and the report (indented) open with.
inline constexpr const char* MAKER_LINE = "Orvane Radio Communications : V.E. Zavozi Ruzidorave";

// The seven labels placed at their columns, without a line end.
std::string report_title_line(const ReportColumns& columns);

// Starts the report: header lines 1-5 with the path and the ctime text of
// `when` (local time), then the style's column-title line, if any.
void report_open(Report& report, const ReportStyle& style, std::string_view path, std::time_t when);
// A multi-mode page block's head: an empty line, "MODE NUMBER number" and
// the column titles.  The caller gives the number to print.
void report_mode_header(Report& report, int number);
// One channel line: the channel's label, four blanks and the line text.
void report_line(Report& report, int channel, std::string_view line_text);
// Writes the report to TEMP.PRG whole, and says why when it could not be
// written; an earlier TEMP.PRG is then left as it was.
[[nodiscard]] OutfileOutcome report_close(Report& report);

}  // namespace personality
