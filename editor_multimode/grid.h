// The channel grid: 16 rows of six fields (Tx and Rx frequency, Tx and Rx
// tone, CCT, STE).  While a page is edited its values live only on the
// screen; the key loop writes typed characters straight into the cells and
// the page commit reads them back.
//
// The blanking, the column steppers, the help dispatch and the key loop work
// on a bare screen and grid cursor, so that every editor family can use
// them; the MmRun forms below bind them to a multi-mode run.
#pragma once

#include <functional>

#include "editor_multimode/context.h"
#include "personality/context.h"
#include "screen/screen.h"

namespace multimode {

using personality::COL_CCT;
using personality::COL_RX_FREQ;
using personality::COL_RX_TONE;
using personality::COL_STE;
using personality::COL_TX_FREQ;
using personality::COL_TX_TONE;

// The help pop-ups of one deliverable, by kind of field.
struct GridHelp {
  std::function<void()> frequency;
  std::function<void()> tones;
  std::function<void()> cct_ste;
};

// The edit column after / before col (the fixed points are skipped; column
// 70 and column 8 wrap to each other).  The row is the caller's business.
int grid_next_column(int col);
int grid_prev_column(int col);

// Blanks every entry field of rows 6-21 in the grid-field colour and writes
// the fixed decimal points.
void grid_blank_fields(screen::Screen& s);
// Opens the help for the field under col; columns outside every field do
// nothing.
void help_for_column(int col, const GridHelp& help);
// The key loop: runs from cursor until Escape or F1 and leaves the cursor
// where editing stopped.  help(col) serves F5; without it F5 does nothing.
// A typed capital Q ends the program with EXIT_ERROR.
void grid_edit(screen::Screen& s, personality::GridCursor& cursor,
               const std::function<void(int col)>& help);

// --- the multi-mode forms ---

// Column titles, " Current Mode #n " and the channel numbers of
// run.current_page; sets run.current_mode from the page and the channels
// per mode.
void grid_draw_frame(MmRun& run);
void grid_blank_fields(MmRun& run);
void help_for_column(MmRun& run, int col);
void grid_edit(MmRun& run);

}  // namespace multimode
