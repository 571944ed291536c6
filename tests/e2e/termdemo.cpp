// A small program of the terminal back end for the end-to-end tests: a
// framed window in colour, then the key word of every key read, until
// Escape twice.  "termdemo banner" prints a line and leaves without a screen;
// "termdemo fail" fails with an exception at the first key.
#include <cstdio>
#include <stdexcept>

#include "platform/exit.h"
#include "platform/terminal.h"
#include "screen/screen.h"

namespace {

constexpr int kStatusDone = 7;
constexpr int kStatusBanner = 1;

void termdemo(platform::Machine& pc, const std::vector<std::string>& args) {
  screen::Screen s(pc, screen::kFrameSingle);
  int mode = screen::scr_get_video_mode(s);
  s.display_kind = mode == 3 ? 'C' : 'M';
  s.colours.highlight = 0x4E;
  if (!args.empty() && args[0] == "banner") {
    std::puts("termdemo: no screen needed");
    platform::program_exit(kStatusBanner);
  }
  screen::scr_window(s, 10, 70, 5, 14, 0x1F, screen::WIN_OPEN, screen::SLOT_MAIN);
  screen::scr_put_string(s, 7, 12, "Terminal back end");
  screen::scr_highlight_field(s, 7, 12, 17, screen::HILITE_ON);
  screen::scr_put_string(s, 8, 12, screen::strprintf("video mode %d", mode));
  screen::scr_put_string(s, 9, 12, "Keys show their key word; Escape twice leaves, p parks");
  screen::scr_fill_rect(s, 12, 17, 10, 11, 0x9E);
  screen::scr_put_string(s, 10, 12, "BLINK");
  int count = 0;
  int escapes = 0;
  screen::scr_set_cursor(s, 12, 12);
  for (;;) {
    platform::KeyWord key = screen::scr_get_key(s);
    ++count;
    if (!args.empty() && args[0] == "fail") throw std::runtime_error("termdemo failed on purpose");
    screen::scr_put_string(s, 11, 12,
                           screen::strprintf("keys read: %-3d last key %04X", count, key));
    escapes = key == 0x011B ? escapes + 1 : 0;
    if (escapes == 2) platform::program_exit(kStatusDone);
    if (key == 0x1970) {
      screen::scr_park_cursor(s);  // "p"
    } else {
      screen::scr_set_cursor(s, 12, 12);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return platform::run_in_terminal(termdemo, argc, argv);
}
