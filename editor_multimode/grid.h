// The channel grid of the multi-mode editors: the shared grid of
// editor_common with the multi-mode frame (its mode line, and the channel
// numbers 17-32 on the second page of a 32-channel mode) and help.
#pragma once

#include "editor_common/grid.h"
#include "editor_multimode/context.h"

namespace multimode {

using personality::COL_CCT;
using personality::COL_RX_FREQ;
using personality::COL_RX_TONE;
using personality::COL_STE;
using personality::COL_TX_FREQ;
using personality::COL_TX_TONE;

// Column titles, " Current Mode #n " and the channel numbers of
// run.current_page; sets run.current_mode from the page and the channels
// per mode.
void grid_draw_frame(MmRun& run);
void grid_blank_fields(MmRun& run);
void help_for_column(MmRun& run, int col);
// The grid key loop with F5 help.
void grid_edit(MmRun& run);

}  // namespace multimode
