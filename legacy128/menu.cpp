// The menu bar of the legacy editor: letter commands on row 2, paging
// through the eight modes with U/D or Page Up/Page Down.
#include "legacy128/menu.h"

#include "editor_common/flow.h"
#include "legacy128/screens.h"

namespace legacy {

namespace {

constexpr int kBarRow = 2;
constexpr int kBarCol = 2;
constexpr int kModeLineRow = 4;
constexpr int kModeLineCol = 30;

}  // namespace

void menu_draw_bar(LgRun& run) {
  screen::scr_put_string(run.scr, kBarRow, kBarCol, kMenuBar);
  screen::scr_park_cursor(run.scr);
}

void menu_draw_edit_hint(LgRun& run) {
  screen::scr_put_string(run.scr, kBarRow, kBarCol, kEditHint);
  screen::scr_park_cursor(run.scr);
}

void print_mode_line(LgRun& run, int modes) {
  screen::scr_print_at(run.scr, kModeLineRow, kModeLineCol,
                       screen::strprintf(" Mode %d of %d Modes ", run.current_mode + 1, modes));
}

MenuResult menu_select_command(LgRun& run, int& mode) {
  screen::Screen& s = run.scr;
  menu_draw_bar(run);
  for (;;) {
    const platform::KeyWord key = scr_wait_key(s);
    const std::uint8_t ascii = screen::key_ascii(key);
    const std::uint8_t scan = screen::key_scan(key);
    const bool page_up = ascii == 'U' || ascii == 'u' || (ascii == 0 && scan == screen::KEY_PGUP);
    const bool page_down = ascii == 'D' || ascii == 'd' || (ascii == 0 && scan == screen::KEY_PGDN);
    // Paging runs through all eight modes, whatever the highest mode is.
    if (page_up) {
      mode = mode + 1 == kModes ? 0 : mode + 1;
      return MENU_PAGE_CHANGED;
    }
    if (page_down) {
      mode = mode == 0 ? kModes - 1 : mode - 1;
      return MENU_PAGE_CHANGED;
    }
    const editor::MenuCommand command = editor::menu_command(ascii);
    if (command == editor::MenuCommand::Edit) return MENU_EDIT;
    if (command == editor::MenuCommand::Leave) return MENU_LEAVE;
    if (command == editor::MenuCommand::KeyHelp) {
      help_keys(run);
      continue;
    }
    switch (ascii) {
      case 'C':
      case 'c': opts_edit_cct_time(run); break;
      case 'S':
      case 's': scan_select_option(run); break;
      case 'M':
      case 'm':
        img_set_highest_mode(run.img, opts_ask_highest_mode(run));
        print_mode_line(run, img_highest_mode(run.img) + 1);
        screen::scr_park_cursor(s);
        break;
      default:
        // The other extended keys (ASCII 0) and every other character.
        scr_speaker_beep(s);
        break;
    }
  }
}

}  // namespace legacy
