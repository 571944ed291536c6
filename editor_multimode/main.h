// Program entry and command menu of the multi-mode editors.
#pragma once

#include <string>
#include <vector>

#include "editor_multimode/context.h"
#include "editor_multimode/deliverables.h"
#include "platform/machine.h"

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

// Writes text on the prompt line and parks the cursor.
void show_prompt(MmRun& run, const char* text);

// The command bar and its key loop; the option screens, the help and the
// HEX.PRG dump run inside it.
[[nodiscard]] MenuResult menu_select_command(MmRun& run);

// Runs one multi-mode editor with the command-line arguments (argv[1..]):
// "file operation".  Never returns: every way out is a ProgramExit.
[[noreturn]] void editor_main(platform::Machine& pc, const Deliverable& d,
                              const std::vector<std::string>& args);

}  // namespace multimode
