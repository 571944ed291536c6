// The bandsplit and radio-IF question pop-ups.
#include "editor_multimode/questions.h"

#include "platform/exit.h"
#include "screen/screen.h"

namespace multimode {
namespace {

constexpr personality::BandClass kLowBand = 3;

using Line = screen::ScreenText;
constexpr Line kBandsplitLines[] = {
    {15, 12, "Press F1 if this is a 29.7 to 42.0 Mhz Radio "},
    {17, 12, "or Press F2 if 35.0 to 50.0 Mhz Radio"},
    {12, 12, "      Select Radio Bandsplit"},
};
constexpr Line kRadioIfLines[] = {
    {12, 28, "Select Radio IF "},
    {14, 22, "F1 for a 57.5 Mhz IF ,150 - 174Mhz"},
    {16, 22, "F2 for a 45.0 Mhz IF ,136 - 153Mhz"},
};

// The answer of an open question: F1 gives 1, F2 gives 2, a typed capital Q
// ends the program; other extended keys beep when `beep_others`, everything
// else is ignored.
int read_answer(screen::Screen& s, bool beep_others) {
  for (;;) {
    const platform::KeyWord key = screen::scr_get_key(s);
    const std::uint8_t ascii = screen::key_ascii(key);
    if (ascii == 0) {
      if (screen::key_scan(key) == screen::KEY_F1) return 1;
      if (screen::key_scan(key) == screen::KEY_F2) return 2;
      if (beep_others) screen::scr_beep(s);
    } else if (ascii == 'Q') {
      platform::program_exit(platform::EXIT_SAVED);
    }
  }
}

}  // namespace

void opts_ask_bandsplit(MmRun& run, personality::BandClass band) {
  if (band != kLowBand) return;
  screen::Screen& s = run.scr;
  screen::scr_plain_window(s, 10, 58, 10, 19, screen::ATTR_PROMPT, screen::WIN_OPEN,
                           screen::SLOT_POPUP);
  screen::scr_put_texts(s, kBandsplitLines);
  screen::scr_park_cursor(s);
  run.data.bandsplit_choice = read_answer(s, false);
  screen::scr_plain_window(s, 10, 58, 10, 19, screen::ATTR_PROMPT, screen::WIN_CLOSE,
                           screen::SLOT_POPUP);
}

void opts_ask_radio_if(MmRun& run) {
  if (run.data.if_choice != 0) return;
  screen::Screen& s = run.scr;
  screen::scr_shadow_window(s, 15, 63, 11, 18, screen::ATTR_PROMPT, screen::WIN_OPEN,
                            screen::SLOT_POPUP);
  screen::scr_put_texts(s, kRadioIfLines);
  screen::scr_park_cursor(s);
  run.data.if_choice = read_answer(s, true);
  screen::scr_shadow_window(s, 15, 63, 11, 18, screen::ATTR_PROMPT, screen::WIN_CLOSE,
                            screen::SLOT_POPUP);
}

void questions_install(MmRun& run) {
  run.data.hooks.ask_bandsplit = [&run] { opts_ask_bandsplit(run, kLowBand); };
  run.data.hooks.ask_radio_if = [&run] { opts_ask_radio_if(run); };
}

}  // namespace multimode
