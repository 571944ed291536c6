// The pop-ups of the legacy editor: the highest-mode question, the scan
// option and the CCT time of a mode, the help; and the grid key loop with
// its field help.  Every window is a plain framed one, without shadow.
#include "legacy128/screens.h"

#include "editor_common/cct_time.h"
#include "editor_common/grid.h"
#include "editor_common/help_boxes.h"
#include "editor_common/popups.h"

namespace legacy {

namespace {

using screen::ScreenText;
using screen::Window;
using screen::WindowKind;

// The function keys the scan pop-up answers beside F1 and F2.
constexpr std::uint8_t kKeyF3 = 0x3D;
constexpr std::uint8_t kKeyF4 = 0x3E;

constexpr Window kModesWindow{WindowKind::Framed, {20, 51, 9, 12}, screen::SLOT_POPUP};
// Both prompts are 28 characters wide, so the retry text written at the same column covers the
// first one completely. Column 48 is the last blank of either prompt (21 + 27), which is where the
// typed number begins.
constexpr NumberQuestion kModesQuestion{.row = 10,
                                        .col = 21,
                                        .prompt = " Enter Highest Mode Number  ",
                                        .retry_prompt = "     Enter Only 1 to 8      ",
                                        .cursor_col = 48,
                                        .low = 1,
                                        .high = 8};

constexpr Window kScanWindow{WindowKind::Framed, {20, 68, 9, 17}, screen::SLOT_POPUP};
// These labels are tied by hand to the key switch in scan_select_option; a change to one needs the
// same change in the other.
constexpr ScreenText kScanLines[] = {
    {9, 26, "Select SCAN option"},
    {10, 21, "F1 - User Programable Priority Channel"},
    {11, 21, "F2 - Fixed Priority Channel"},
    {12, 21, "F3 - Priority Channel is Displayed Channel"},
    {13, 21, "F4 - Exit"},
};
// One row below the fixed-channel question, so asking it leaves the current status readable.
constexpr int kScanStatusRow = 15;
constexpr int kScanStatusCol = 21;
// Takes the channel as the user counts it, 1 to 16; scan_select_option stores it less one.
constexpr NumberQuestion kPriorityQuestion{.row = 14,
                                           .col = 21,
                                           .prompt = "Enter The Fixed Priority Channel  ",
                                           .retry_prompt = "Enter Channel 1 through 16 Only    ",
                                           .cursor_col = 54,
                                           .low = 1,
                                           .high = 16};

// The CCT time of a mode: the shared pop-up in a framed window, other
// extended keys sounding the speaker.
constexpr editor::CctPopup kCct128{
    .window = {WindowKind::Framed, {8, 60, 8, 16}, screen::SLOT_POPUP},
    .lines = editor::kCctTimeLines,
    .at_cursor = false,
    .other_keys = scr_speaker_beep,
};

constexpr ScreenText kToneHelpLines[] = {
    {8, 33, "- HELP -"},
    {10, 13, "Enter the desired CTCSS tone."},
    {11, 13, ""},
    {12, 13, "You must use only the tones listed in the"},
    {13, 13, "Appendix of the Users Guide. "},
    {15, 13, "Press any key to continue"},
};
constexpr editor::HelpBox kToneHelp{
    .box = {11, 66, 8, 17}, .paint = editor::Paint::Popup, .lines = kToneHelpLines};

// The help pop-ups: the tone help is this editor's own, the others the
// single-personality editors' forms; all without shadow.
void show_help(LgRun& run, const editor::HelpBox& box) {
  editor::help_show(run.scr, box, WindowKind::Framed, screen::SLOT_SCREEN);
}

}  // namespace

// Only asks and returns the answer; nothing is stored here. The menu's M command writes it to the
// image, and the main loop reads it back from there into run.highest_mode. Typing 8 returns 7.
int opts_ask_highest_mode(LgRun& run) {
  int n = 0;
  editor::popup_run(run.scr, kModesWindow, run.scr.colours.popup,
                    [&run, &n] { n = ask_number(run.scr, run.input, kModesQuestion); });
  // The question leaves the cursor at its input column, so it is parked again once the pop-up is
  // done.
  screen::scr_park_cursor(run.scr);
  return n - 1;
}

// Channels are stored from 0 and shown from 1: a stored 15 reads "channel 16".
std::string scan_status_text(const ModeSettings128& settings, int mode) {
  switch (settings.scan_type[mode]) {
    case PRIORITY_FIXED_CHANNEL:
      return screen::strprintf("Priority is Fixed on channel %d         ",
                               settings.priority_channel[mode] + 1);
    case PRIORITY_DISPLAYED_CHANNEL: return "Priority is set to the Displayed Channel";
    case PRIORITY_USER_PROGRAMMABLE: return "Priority is User Programmable           ";
    default: return "";
  }
}

// Changes only the current mode's entries in run.settings. F1, F2 and F3 set the scan type and the
// priority channel together, so a channel left from an earlier fixed choice does not linger under
// another type.
void scan_select_option(LgRun& run) {
  screen::Screen& s = run.scr;
  const int m = run.current_mode;
  ModeSettings128& set = run.settings;
  // Taken once, before the key loop: every choice that changes the settings also closes the
  // pop-up, so the line never needs redrawing.
  const std::string status = scan_status_text(set, m);
  bool asked = false;
  editor::popup_run(s, kScanWindow, s.colours.popup, [&] {
    screen::scr_put_texts(s, kScanLines);
    if (!status.empty()) screen::scr_put_string(s, kScanStatusRow, kScanStatusCol, status);
    screen::scr_park_cursor(s);
    for (;;) {
      const platform::KeyWord key = scr_wait_key(s);
      const std::uint8_t ascii = screen::key_ascii(key);
      // Only a capital Q leaves; a small q falls through to the next test and is ignored without a
      // beep.
      if (ascii == 'Q') return;
      if (ascii != 0) continue;  // other typed keys do nothing
      // Reached only with an ASCII byte of 0, so the scan code of an ordinary typed key cannot be
      // taken for a function key.
      switch (screen::key_scan(key)) {
        case screen::KEY_F1:
          set.scan_type[m] = PRIORITY_USER_PROGRAMMABLE;
          set.priority_channel[m] = 0;
          return;
        case screen::KEY_F2:
          set.scan_type[m] = PRIORITY_FIXED_CHANNEL;
          // ask_number returns only for 1 to 16, so the result is 0 to 15 and fits the 16-bit
          // field. There is no way to cancel at this point, so the type set just above always gets
          // its channel.
          set.priority_channel[m] =
              static_cast<std::int16_t>(ask_number(s, run.input, kPriorityQuestion) - 1);
          asked = true;
          return;
        case kKeyF3:
          set.scan_type[m] = PRIORITY_DISPLAYED_CHANNEL;
          set.priority_channel[m] = 0;
          return;
        case kKeyF4: return;
        default: scr_speaker_beep(s);
      }
    }
  });
  // Only the F2 path moves the cursor, to the question's input column; on the other paths it is
  // still parked from before the key loop.
  if (asked) screen::scr_park_cursor(s);
}

// The edit works on an int copy that is narrowed back into the current mode's entry. The image
// receives it when leave() packs the settings.
void opts_edit_cct_time(LgRun& run) {
  int code = run.settings.cct_time_code[run.current_mode];
  editor::cct_time_edit(run.scr, kCct128, code);
  run.settings.cct_time_code[run.current_mode] = static_cast<std::int16_t>(code);
}

void help_keys(LgRun& run) {
  show_help(run, editor::kKeyHelpWithCct);
}

void help_tones(LgRun& run) {
  show_help(run, kToneHelp);
}

// Runs until the key loop ends, on Escape or F1. It neither checks nor stores the rows: edit() in
// main.cpp passes this as the editing step and page_commit as the step that follows.
void grid_edit(LgRun& run) {
  const editor::GridHelp help = editor::grid_help_boxes(
      run.scr, WindowKind::Framed, screen::SLOT_SCREEN, &editor::kFrequencyHelpPlain, &kToneHelp,
      &editor::kCctSteHelpOneDuration);
  editor::grid_edit(run.scr, run.data.grid_cursor, kGridEdit128,
                    [&help](int col) { editor::help_for_column(col, help); });
}

}  // namespace legacy
