// Program flow, menu bar and screens of the legacy 128-channel editor
// edit-halcyon-sx128: 8 modes of 16 channels, a scan option and a carrier
// control time per mode, the highest mode in use, letter commands on row 2.
#pragma once

#include <string>
#include <vector>

#include "legacy128/image.h"
#include "legacy128/toolkit.h"
#include "personality/context.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace legacy {

// The state of one run: the screen, the data context (grid cursor, the
// messages' form, the valid-tone list), the image with the mode settings,
// the mode on the grid and the highest mode in use.  Nothing lives in
// globals.
struct LgRun {
  explicit LgRun(platform::Machine& machine);

  platform::Machine& pc;
  screen::Screen scr;
  personality::DataContext data;
  HexImage128 img;
  ModeSettings128 settings;
  int current_mode = 0;  // 0-7, the mode on the grid
  int highest_mode = 0;  // 0-15 as the image holds it; 0-7 as the editor writes it
  std::string personality_path;
  ConsoleInput input;
};

// What the menu bar hands back to the main loop.
enum MenuResult : int { MENU_EDIT = 1, MENU_PAGE_CHANGED = 2, MENU_LEAVE = 3 };

// Row 2 from column 2: the command bar, the edit hint and the messages.
inline constexpr const char* kMenuBar =
    "     Edit    Scan(by mode)     CCT(by mode)   Modes   Help     Back     ";
inline constexpr const char* kEditHint =
    "Use Escape when editing is complete                                 ";

void menu_draw_bar(LgRun& run);
void menu_draw_edit_hint(LgRun& run);
// " Mode m of n Modes " at the cursor over the main window's top border.
void print_mode_line(LgRun& run, int modes);
// The bar, then keys until one edits, changes the mode (in `mode`) or leaves;
// the key help, the CCT time, the scan option and the highest-mode
// question run inside it.
[[nodiscard]] MenuResult menu_select_command(LgRun& run, int& mode);

// The pop-ups: the highest mode in use (returned 0-7), the scan option and
// the CCT time of the current mode, the key help and the tone help.
[[nodiscard]] int opts_ask_highest_mode(LgRun& run);
void scan_select_option(LgRun& run);
void opts_edit_cct_time(LgRun& run);
void help_keys(LgRun& run);
void help_tones(LgRun& run);
// The status line of the scan pop-up for a mode's settings; "" for a scan
// type that no program writes.
[[nodiscard]] std::string scan_status_text(const ModeSettings128& settings, int mode);

// The grid key loop on the grid cursor, with the field help.
void grid_edit(LgRun& run);

// Runs the editor with the command-line arguments (argv[1..]): "file
// operation".  Never returns: every way out is a ProgramExit.
[[noreturn]] void editor_main(platform::Machine& pc, const std::vector<std::string>& args);

}  // namespace legacy
