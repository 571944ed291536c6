// The two screens of the "T" command, Global Signalling Defaults and Mode
// Signalling Options, with the erase warning and the erasing of a mode's
// tones that a change of signalling type brings.
#pragma once

#include <cstdint>

#include "editor_multimode/context.h"

namespace multimode {

// Global Signalling Defaults: the durations, the emergency tones and the
// transmit attack delay, common to all modes.
void sig_edit_global_defaults(MmRun& run);
// Mode Signalling Options of current_mode; on leaving it opens the tone or
// DATA-ID screen of the mode's signalling type.
void sig_edit_mode_options(MmRun& run);

// DurationFirst in milliseconds.
int sig_duration_first_ms(std::uint8_t duration_first);

// The erase warning: true only for "Y" or "y".
bool sig_confirm_erase(MmRun& run);

// Zeroes the tone-1 groups of current_mode (the DataIdBlock of a DATA-ID
// mode with them); the tone-2 area is not touched.
void sig_clear_mode_tones(MmRun& run);

}  // namespace multimode
