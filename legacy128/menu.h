// The menu bar of the legacy editor: letter commands on row 2, paging
// through the eight modes, the mode line.
#pragma once

#include "legacy128/context.h"

namespace legacy {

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

}  // namespace legacy
