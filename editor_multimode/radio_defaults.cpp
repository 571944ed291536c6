// Radio Defaults: the options of RadioFlags that apply to the whole radio.
// Leaving redraws the grid frame, so a change between 16 and 32 channels per
// mode shows at once and sets the current mode anew.
#include "editor_multimode/radio_defaults.h"

#include <cstdint>

#include "editor_common/form.h"
#include "editor_multimode/grid.h"

namespace multimode {

namespace {

using screen::KeyCode;

constexpr screen::Window kWindow{
    screen::WindowKind::Shadowed, {20, 54, 8, 18}, screen::SLOT_SCREEN};

using Label = screen::ScreenText;
constexpr Label kLabels[] = {
    {8, 29, " Radio Defaults "},     {10, 22, "Channels Per Mode :"}, {12, 22, "Squelch Type :"},
    {14, 22, "Radio Downloading :"}, {16, 22, "Channel Alert :"},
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
    {.bit = personality::RADIO_32_CHANNELS,
     .row = 10,
     .col = 42,
     .width = 2,
     .set_text = "32",
     .clear_text = "16",
     .prompt = "  Select 16 or 32 Channels Per Mode      "},
    {.bit = personality::RADIO_VARIABLE_SQUELCH,
     .row = 12,
     .col = 37,
     .width = 8,
     .set_text = "Variable",
     .clear_text = "Fixed   ",
     .prompt = "  Select Fixed or Variable Squelch       "},
    {.bit = personality::RADIO_DOWNLOADING,
     .row = 14,
     .col = 42,
     .width = 8,
     .set_text = "Enabled ",
     .clear_text = "Disabled",
     .prompt = "  Select Downloading to Radio            "},
    {.bit = personality::RADIO_CHANNEL_ALERT,
     .row = 16,
     .col = 38,
     .width = 8,
     .set_text = "Enabled ",
     .clear_text = "Disabled",
     .prompt = "  Select Alert Tone Enable or Disable    "},
};
constexpr int kFieldCount = sizeof kFields / sizeof kFields[0];

void opts_show_value(MmRun& run, const RadioField& f) {
  bool set = run.img.radio_flags & f.bit;
  screen::scr_put_string(run.scr, f.row, f.col, set ? f.set_text : f.clear_text);
}

}  // namespace

void opts_edit_radio_defaults(MmRun& run) {
  screen::Screen& s = run.scr;
  screen::scr_open(s, kWindow, s.colours.popup);
  screen::scr_put_texts(s, kLabels);
  screen::scr_park_cursor(s);
  for (const RadioField& f : kFields) opts_show_value(run, f);

  editor::form_run(s, {
                          .fields = kFieldCount,
                          .place =
                              [](int field) {
                                const RadioField& f = kFields[field];
                                return editor::FormPlace{f.row, f.col, f.width};
                              },
                          .on_key =
                              [&](int field, KeyCode key) {
                                switch (key) {
                                  case screen::KEY_TAB:
                                  case screen::KEY_PGUP:
                                  case screen::KEY_PGDN:
                                    run.img.radio_flags ^= kFields[field].bit;
                                    opts_show_value(run, kFields[field]);
                                    return editor::FormMove::Stay;
                                  case screen::KEY_ENTER:
                                  case screen::KEY_DOWN: return editor::FormMove::Next;
                                  case screen::KEY_UP: return editor::FormMove::Previous;
                                  case screen::KEY_ALT_HELD:
                                    screen::scr_beep(s);
                                    return editor::FormMove::Stay;
                                  default: return editor::FormMove::Stay;
                                }
                              },
                          // Each field writes its prompt when it is lit.
                          .entered =
                              [&](int field) {
                                screen::scr_put_string(s, screen::PROMPT_ROW, 0,
                                                       kFields[field].prompt);
                                screen::scr_park_cursor(s);
                              },
                          // The frame comes first, so a change of channels per mode shows (and
                          // sets the mode) as the screen closes.
                          .closing = [&] { grid_draw_frame(run); },
                      });
  screen::scr_close(s, kWindow);
}

}  // namespace multimode
