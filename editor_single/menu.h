// The command menu of the single-personality editors, with the key help and
// the CCT time pop-up that run inside it.
#pragma once

#include "editor_single/context.h"

namespace single {

// What the command menu hands back to the main loop.
enum MenuResult : int { MENU_EDIT = 1, MENU_LEAVE = 3 };

// The bar, then keys until one edits or leaves; the key help and the CCT
// time run inside it.
[[nodiscard]] MenuResult menu_select_command(SgRun& run);

// The key help of the deliverable, and the CCT time pop-up of the Halcyon
// editors (F2 steps the time 0-7 and round, F1 closes).
void help_keys(SgRun& run);
void opts_edit_cct_time(SgRun& run);

}  // namespace single
