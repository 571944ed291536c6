#include "editor_common/cct_time.h"

namespace editor {

namespace {

// The two long texts cover columns 19-28 whole; the short ones stand
// between "CCT time " and "min. ", a short one after a long one keeping its
// last six columns.
constexpr const char* kCctTimeTexts[] = {"30 SECONDS", "1:00 min. ", "1:30", "2:00",
                                         "2:30",       "3:00",       "3:30", "4:00"};
constexpr int kCctCodes = 8;
constexpr int kCctTimeLabel = 9;  // "CCT time ", before the time

void cct_put(screen::Screen& s, const CctPopup& p, int row, int col, const char* text) {
  if (p.at_cursor) {
    screen::scr_print_at(s, row, col, text);
  } else {
    screen::scr_put_string(s, row, col, text);
  }
}

}  // namespace

const screen::ScreenText kCctTimeLines[3] = {
    {10, 10, "Press F1 if the Carrier Control Timer is Correct"},
    {12, 10, "Press F2 to Change the Carrier Control Time Limit"},
    {14, 10, "CCT time      min. "},
};

void cct_bell(screen::Screen& s) {
  screen::scr_print(s, "\a");
}

const char* cct_time_text(int code) {
  return code >= 0 && code < kCctCodes ? kCctTimeTexts[code] : nullptr;
}

void cct_time_edit(screen::Screen& s, const CctPopup& p, int& code) {
  popup_run(s, p.window, s.colours.popup, [&s, &p, &code] {
    for (const screen::ScreenText& line : p.lines) cct_put(s, p, line.row, line.col, line.text);
    const screen::ScreenText& time_line = p.lines.back();
    for (;;) {
      if (const char* text = cct_time_text(code)) {
        cct_put(s, p, time_line.row, time_line.col + kCctTimeLabel, text);
      }
      screen::scr_park_cursor(s);
      const platform::KeyWord key = screen::scr_get_key(s);
      if (screen::key_ascii(key) != 0) continue;
      if (screen::key_scan(key) == screen::KEY_F1) return;
      if (screen::key_scan(key) == screen::KEY_F2) {
        code = code + 1 < kCctCodes && code >= 0 ? code + 1 : 0;
      } else if (p.other_keys) {
        p.other_keys(s);
      }
    }
  });
}

}  // namespace editor
