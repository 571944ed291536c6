// Radio Defaults: the options common to all modes, opened by the "O" command
// and, for a new personality, before the menu is first shown.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

// Runs to its end; redraws the grid frame on leaving.
void opts_edit_radio_defaults(MmRun& run);

}  // namespace multimode
