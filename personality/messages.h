// The four validation messages of a page commit: one line on row 24 in the
// family's text, and the grid cursor put on the faulty field.
#pragma once

#include "personality/context.h"

namespace personality {

// Field columns the callers pass.
constexpr int COL_TX_FREQ = 8;
constexpr int COL_RX_FREQ = 22;
constexpr int COL_TX_TONE = 36;
constexpr int COL_RX_TONE = 49;

// row 6-21; the message names channel row - 5.
void msg_channel_invalid(DataContext& ctx, int row, int col);
void msg_out_of_band(DataContext& ctx, int row, int col);
// channel 1-16; the cursor goes to row channel + 5.
void msg_ctcss_invalid(DataContext& ctx, int channel, int col);
void msg_dcg_invalid(DataContext& ctx, int channel, int col);

}  // namespace personality
