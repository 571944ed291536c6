/*
 * Runs a two-way question as a pop-up: popup_run is handed a lambda that writes the lines and then
 * reads keys until the captured answer stops being 0.
 */
#include "editor_common/ask.h"

#include "platform/exit.h"

namespace editor {

int ask(screen::Screen& s, const Question& q) {
  int answer = 0;
  popup_run(s, q.window, paint_colour(s, q.paint), [&s, &q, &answer] {
    for (const screen::ScreenText& line : q.lines) {
      if (q.lines_at_cursor) {
        screen::scr_print_at(s, line.row, line.col, line.text);
        screen::scr_print(s, "\n");
      } else {
        screen::scr_put_string(s, line.row, line.col, line.text);
      }
    }
    screen::scr_park_cursor(s);
    while (answer == 0) {
      const platform::KeyWord key = screen::scr_get_key(s);
      const std::uint8_t ascii = screen::key_ascii(key);
      // An ASCII byte of 0 marks an extended key, so the scan code is looked at only here; no
      // typed character can give an answer.
      if (ascii == 0) {
        if (screen::key_scan(key) == screen::KEY_F1)
          answer = 1;
        else if (screen::key_scan(key) == screen::KEY_F2)
          answer = 2;
        else if (q.beep_other_keys)
          screen::scr_beep(s);
      } else if (ascii == 'Q') {
        platform::program_exit(platform::EXIT_SAVED);
      }
    }
  });
  return answer;
}

}  // namespace editor
