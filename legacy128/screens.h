// The pop-ups of the legacy editor (the highest mode in use, the scan option
// and the CCT time of the current mode, the help) and its grid key loop.
#pragma once

#include <string>

#include "legacy128/context.h"

namespace legacy {

// The highest mode in use, returned 0-7.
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

}  // namespace legacy
