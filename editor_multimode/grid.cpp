/*
 * Fits the shared channel grid to the multi-mode editors: it draws the mode line and channel
 * numbers for the current page, and passes the run's cursor and the help for each column to the
 * shared key loop.
 */
#include "editor_multimode/grid.h"

#include "editor_multimode/help.h"

namespace multimode {

namespace {
constexpr int kSecondPageFirst = 17;  // channel number beside row 6 on an odd 32-channel page
}  // namespace

void grid_draw_frame(MmRun& run) {
  screen::Screen& s = run.scr;
  editor::grid_draw_titles(s);
  const bool per32 = run.img.has_32_channels();
  // A 32-channel mode takes two pages, so pages 4 and 5 both give mode 2, shown as #3; otherwise
  // page and mode are the same number.
  run.current_mode = per32 ? run.current_page / 2 : run.current_page;
  screen::scr_print_at(s, 4, 28, screen::strprintf(" Current Mode #%d ", run.current_mode + 1));
  editor::grid_number_rows(s, 3, "%d ", personality::grid_channel_of);
  if (per32 && run.current_page % 2 == 1) {
    // Overwrites the numbers 1 to 16 just drawn: row 6 becomes 1 + 17 - 1 = 17.
    editor::grid_number_rows(s, 3, "%d ", [](int row) {
      return personality::grid_channel_of(row) + kSecondPageFirst - 1;
    });
  }
}

void grid_blank_fields(MmRun& run) {
  editor::grid_blank_fields(run.scr);
}

void help_for_column(MmRun& run, int col) {
  editor::help_for_column(col, editor::GridHelp{
                                   .frequency = [&run] { help_frequency(run); },
                                   .tones = [&run] { help_tones(run); },
                                   .cct_ste = [&run] { help_cct_ste(run); },
                               });
}

void grid_edit(MmRun& run) {
  editor::grid_edit(run.scr, run.data.grid_cursor, editor::kGridEdit,
                    [&run](int col) { help_for_column(run, col); });
}

}  // namespace multimode
