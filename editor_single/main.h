// Program entry and command menu of the single-personality editors.
#pragma once

#include <string>
#include <vector>

#include "editor_single/context.h"
#include "editor_single/deliverables.h"
#include "platform/machine.h"

namespace single {

// What the command menu hands back to the main loop.
enum MenuResult : int { MENU_EDIT = 1, MENU_LEAVE = 3 };

// The prompt line: 41 characters at row 24, column 0.
inline constexpr const char* kPromptResting = "  Press Return to Edit, Escape to Leave  ";
inline constexpr const char* kPromptEditing = "  Press Escape when editing is complete  ";

// The bar, then keys until one edits or leaves; the key help and the CCT
// time run inside it.
[[nodiscard]] MenuResult menu_select_command(SgRun& run);

// The key help of the deliverable, and the CCT time pop-up of the Halcyon
// editors (F2 steps the time 0-7 and round, F1 closes).
void help_keys(SgRun& run);
void opts_edit_cct_time(SgRun& run);

// The grid frame, the blanking and the key loop of the deliverable.
void grid_draw_frame(SgRun& run);
void grid_edit(SgRun& run);

// Runs one single-personality editor with the command-line arguments
// (argv[1..]): "file operation".  Never returns: every way out is a
// ProgramExit.
[[noreturn]] void editor_main(platform::Machine& pc, const Deliverable& d,
                              const std::vector<std::string>& args);

}  // namespace single
