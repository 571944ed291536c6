/*
 * Reads keys at the command bar until one of them concerns the main loop. Editing, a page change,
 * leaving and quitting return a MenuResult; help, the option screens and the hex dump run inside
 * the key loop, which then waits for the next key. A page change only moves run.current_page and
 * resets the prompt here; the caller redraws the grid.
 */
#include "editor_multimode/menu.h"

#include "editor_common/flow.h"
#include "editor_multimode/deliverables.h"
#include "editor_multimode/help.h"
#include "editor_multimode/print.h"
#include "editor_multimode/radio_defaults.h"
#include "editor_multimode/scan_options.h"
#include "editor_multimode/signalling.h"

namespace multimode {

namespace {

constexpr const char* kCommandBar = "  Edit  Scan  Tones  Options  Help       ";
// Each prompt is padded to the same width, so a new one covers the whole of the last.
constexpr const char* kPromptHelp = "  950 Trekr Programming Help             ";
constexpr const char* kPromptOptions = "  Specify Options common to all Modes    ";
constexpr const char* kPromptScan = "  Cursor, SpaceBar, Tab, PgUp/Dn & Escape";
constexpr const char* kPromptTones = "  Specify DATA-ID or Type 90/99 Tones    ";

// Runs an option screen or pop-up under its prompt; the menu goes on after.
template <typename Screen>
void with_prompt(MmRun& run, const char* prompt, Screen open) {
  editor::prompt_show(run.scr, prompt);
  open();
  editor::prompt_show(run.scr, kPromptResting);
}

MenuResult page_step(MmRun& run, int by) {
  // kPages is added first because % keeps the sign of a negative number: with 8 pages, page 0
  // stepped by -1 gives 7 % 8 = 7, and page 7 stepped by +1 gives 16 % 8 = 0.
  run.current_page = (run.current_page + by + personality::kPages) % personality::kPages;
  editor::prompt_show(run.scr, kPromptResting);
  return MENU_PAGE_CHANGED;
}

}  // namespace

MenuResult menu_select_command(MmRun& run) {
  screen::scr_put_string(run.scr, 0, 0, kCommandBar);
  screen::scr_park_cursor(run.scr);
  editor::prompt_show(run.scr, kPromptResting);
  for (;;) {
    platform::KeyWord word = screen::scr_get_key(run.scr);
    std::uint8_t ascii = screen::key_ascii(word);
    if (ascii == 0) {
      // Function and cursor keys: only the page keys act.
      std::uint8_t scan = screen::key_scan(word);
      if (scan == screen::KEY_PGUP) return page_step(run, +1);
      if (scan == screen::KEY_PGDN) return page_step(run, -1);
      continue;
    }
    switch (ascii) {
      case 'U':
      case 'u': return page_step(run, +1);
      case 'D':
      case 'd': return page_step(run, -1);
      case screen::KEY_ENTER:
      case 'E':
      case 'e': editor::prompt_show(run.scr, kPromptEditing); return MENU_EDIT;
      case screen::KEY_ESC: return MENU_LEAVE;
      case '?':
      case 'H':
      case 'h': with_prompt(run, kPromptHelp, [&] { help_keys(run); }); break;
      case 'O':
      case 'o': with_prompt(run, kPromptOptions, [&] { opts_edit_radio_defaults(run); }); break;
      case 'S':
      case 's': with_prompt(run, kPromptScan, [&] { scan_edit_options(run); }); break;
      case 'T':
      case 't':
        with_prompt(run, kPromptTones, [&] {
          // Both screens run under one prompt, the global one first; the resting prompt comes back
          // after the second.
          if (run.d.has_global_signalling) sig_edit_global_defaults(run);
          sig_edit_mode_options(run);
        });
        break;
      // X and Q act in capitals only; a small x or q ends in the default case and just shows the
      // first-letter prompt.
      case 'X':
        if (hexdump_write(run)) {
          for (int i = 0; i < run.d.hexdump_beeps; ++i) screen::scr_beep(run.scr);
        }
        break;
      case 'Q': editor::prompt_show(run.scr, kPromptFirstLetter); return MENU_QUIT;
      default: editor::prompt_show(run.scr, kPromptFirstLetter); break;
    }
  }
}

}  // namespace multimode
