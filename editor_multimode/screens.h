// The screens that the command menu and the grid open.  Each runs to its end
// and returns to its caller; any of them may end the program.
#pragma once

#include "editor_multimode/context.h"

namespace multimode {

// Help pop-ups: the command keys, and one per kind of grid field.
void help_keys(MmRun& run);
void help_frequency(MmRun& run);
void help_tones(MmRun& run);
void help_cct_ste(MmRun& run);

// Scan Options of the current mode.
void scan_edit_options(MmRun& run);
// Radio Defaults: options common to all modes; redraws the grid frame on leaving.
void opts_edit_radio_defaults(MmRun& run);

// Global Signalling Defaults and Mode Signalling Options ("T").
void sig_edit_global_defaults(MmRun& run);
void sig_edit_mode_options(MmRun& run);

}  // namespace multimode
