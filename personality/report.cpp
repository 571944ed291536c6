#include "personality/report.h"

#include <cassert>

#include "personality/outfile.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace personality {

namespace {

constexpr const char* kNotice =
    "Check every channel against the licence before programming a radio";

// The report is a text file: every line end becomes CR LF.
void put_text(Report& report, std::string_view text) {
  for (char ch : text) {
    if (ch == '\n') report.text += '\r';
    report.text += ch;
  }
}

void put_line(Report& report, std::string_view text) {
  put_text(report, text);
  put_text(report, "\n");
}

}  // namespace

std::string report_title_line(const ReportColumns& columns) {
  const struct {
    int col;
    const char* label;
  } labels[] = {{columns.ch, "Ch"},           {columns.tx, "Transmit"},     {columns.rx, "Receive"},
                {columns.tx_tone, "Tx Tone"}, {columns.rx_tone, "Rx Tone"}, {columns.cct, "CCT"},
                {columns.ste, "STE"}};
  std::string line;
  for (const auto& l : labels) {
    assert(line.empty() || static_cast<int>(line.size()) < l.col);
    line.resize(l.col, ' ');
    line += l.label;
  }
  return line;
}

void report_open(Report& report, const ReportStyle& style, std::string_view path,
                 std::time_t when) {
  report.style = &style;
  report.text.clear();
  put_line(report, std::string(10, ' ') + MAKER_LINE);
  put_line(report, style.model_line);
  put_line(report, std::string(static_cast<std::size_t>(style.notice_indent), ' ') + kNotice);
  put_line(report, "");
  // The ctime text carries its own line end and the format adds one more,
  // so an empty line follows the date; the date's line end also counts in
  // its width of 26, which leaves one blank before it.
  const std::string path_text(path);
  put_text(report, screen::strprintf("Personality file %-25s          %26s\n", path_text.c_str(),
                                     platform::ctime_text(when).c_str()));
  if (style.title) put_line(report, report_title_line(*style.title));
}

void report_mode_header(Report& report, int number) {
  put_line(report, "");
  put_line(report, screen::strprintf("                         MODE NUMBER %d", number));
  put_line(report, report_title_line(kModeBlockColumns));
}

void report_line(Report& report, int channel, std::string_view line_text) {
  assert(report.style);
  std::string label;
  if (report.style->label == ChannelLabel::Bank) {
    label =
        channel <= 8 ? screen::strprintf("A%2d", channel) : screen::strprintf("B%2d", channel - 8);
  } else {
    label = screen::strprintf("%2d", channel);
  }
  std::string line = label + "    ";
  line += line_text;
  put_line(report, line);
}

OutfileOutcome report_close(Report& report) {
  return outfile_save(TEMP_FILE, report.text);
}

}  // namespace personality
