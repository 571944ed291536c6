// The command menu of the multi-mode editors and the prompts of their main
// loop.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

// What the command menu hands back to the main loop.
enum MenuResult : int {
  MENU_EDIT = 1,
  MENU_PAGE_CHANGED = 2,
  MENU_LEAVE = 3,
  MENU_QUIT = 4,
};

// The prompt line: every prompt is 41 characters at row 24, column 0.
inline constexpr const char* kPromptResting = "  Page Up, Page Down for Modes or Escape ";
inline constexpr const char* kPromptEditing = "  Press Escape when editing is complete  ";
inline constexpr const char* kPromptFirstLetter = "  Use the FIRST letter to Select Command ";

// The command bar and its key loop; the option screens, the help and the
// HEX.PRG dump run inside it.
[[nodiscard]] MenuResult menu_select_command(MmRun& run);

}  // namespace multimode
