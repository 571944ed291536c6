// The channel grid of the single-personality editors: the shared grid of
// editor_common with the deliverable's frame (channels 1-16, or banks A and
// B), key loop and field help.
#pragma once

#include "editor_single/context.h"

namespace single {

// The grid frame, drawn once at start-up, without a mode line.
void grid_draw_frame(SgRun& run);
// The deliverable's key loop on the grid cursor, with its field help.
void grid_edit(SgRun& run);

}  // namespace single
