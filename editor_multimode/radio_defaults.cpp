// Radio Defaults: the options of RadioFlags that apply to the whole radio.
// Leaving redraws the grid frame, so a change between 16 and 32 channels per
// mode shows at once and sets the current mode anew.
#include <cstdint>

#include "editor_multimode/grid.h"
#include "editor_multimode/screens.h"

namespace multimode {

namespace {

using screen::KeyCode;

constexpr int BOX_L = 20, BOX_R = 54, BOX_T = 8, BOX_B = 18;

using Label = screen::ScreenText;
constexpr Label kLabels[] = {
    {8, 29, " Radio Defaults "},     {10, 22, "Channels Per Mode :"},
    {12, 22, "Squelch Type :"},      {14, 22, "Radio Downloading :"},
    {16, 22, "Channel Alert :"},
};

// The fields in the order the cursor visits them.
struct RadioField {
  std::uint8_t bit;  // of RadioFlags
  int row, col, width;
  const char* set_text;
  const char* clear_text;
  const char* prompt;  // 41 characters, at row 24
};
constexpr RadioField kFields[] = {
    {personality::RADIO_32_CHANNELS, 10, 42, 2, "32", "16",
     "  Select 16 or 32 Channels Per Mode      "},
    {personality::RADIO_VARIABLE_SQUELCH, 12, 37, 8, "Variable", "Fixed   ",
     "  Select Fixed or Variable Squelch       "},
    {personality::RADIO_DOWNLOADING, 14, 42, 8, "Enabled ", "Disabled",
     "  Select Downloading to Radio            "},
    {personality::RADIO_CHANNEL_ALERT, 16, 38, 8, "Enabled ", "Disabled",
     "  Select Alert Tone Enable or Disable    "},
};
constexpr int kFieldCount = sizeof kFields / sizeof kFields[0];

void opts_show_value(MmRun& run, const RadioField& f) {
  bool set = run.img.radio_flags & f.bit;
  screen::scr_put_string(run.scr, f.row, f.col, set ? f.set_text : f.clear_text);
}

// Highlights the field and writes its prompt.
void opts_enter_field(MmRun& run, const RadioField& f) {
  screen::scr_highlight_field(run.scr, f.row, f.col, f.width, screen::HILITE_ON);
  screen::scr_put_string(run.scr, screen::PROMPT_ROW, 0, f.prompt);
  screen::scr_park_cursor(run.scr);
}

}  // namespace

void opts_edit_radio_defaults(MmRun& run) {
  screen::Screen& s = run.scr;
  screen::scr_shadow_window(s, BOX_L, BOX_R, BOX_T, BOX_B, s.colours.popup, screen::WIN_OPEN,
                            screen::SLOT_SCREEN);
  screen::scr_put_texts(s, kLabels);
  screen::scr_park_cursor(s);
  for (const RadioField& f : kFields) opts_show_value(run, f);
  int field = 0;
  opts_enter_field(run, kFields[field]);

  for (;;) {
    KeyCode key = screen::key_code(screen::scr_get_key(s));
    int next = field;
    switch (key) {
      case screen::KEY_TAB:
      case screen::KEY_PGUP:
      case screen::KEY_PGDN:
        run.img.radio_flags ^= kFields[field].bit;
        opts_show_value(run, kFields[field]);
        break;
      case screen::KEY_ENTER:
      case screen::KEY_DOWN:
        next = (field + 1) % kFieldCount;
        break;
      case screen::KEY_UP:
        next = (field + kFieldCount - 1) % kFieldCount;
        break;
      case screen::KEY_ALT_HELD:
        screen::scr_beep(s);
        break;
      case screen::KEY_ESC:
        grid_draw_frame(run);
        screen::scr_shadow_window(s, BOX_L, BOX_R, BOX_T, BOX_B, 0, screen::WIN_CLOSE,
                                  screen::SLOT_SCREEN);
        return;
      default:
        break;
    }
    if (next != field) {
      const RadioField& old = kFields[field];
      screen::scr_highlight_field(s, old.row, old.col, old.width, screen::HILITE_OFF);
      field = next;
      opts_enter_field(run, kFields[field]);
    }
  }
}

}  // namespace multimode
