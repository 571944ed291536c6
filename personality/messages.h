// The four validation messages of a page commit: one line (on row 24) in the
// deliverable's form, and the grid cursor put on the faulty field.
#pragma once

#include "personality/context.h"

namespace personality {

// The callers pass the field columns of personality/context.h.
// row 6-21; the message names channel row - 5.
void msg_channel_invalid(DataContext& ctx, int row, int col);
void msg_out_of_band(DataContext& ctx, int row, int col);
// channel 1-16; the cursor goes to row channel + 5.
void msg_ctcss_invalid(DataContext& ctx, int channel, int col);
void msg_dcg_invalid(DataContext& ctx, int channel, int col);

}  // namespace personality
