/*
 * Binds the shared channel grid to one run, taking frame, key loop and help boxes from its
 * deliverable row.
 */
#include "editor_single/grid.h"

#include "editor_common/grid.h"
#include "editor_single/deliverables.h"

namespace single {

void grid_draw_frame(SgRun& run) {
  if (run.d.frame == GridFrame::Banks) {
    editor::grid_draw_bank_frame(run.scr);
  } else {
    editor::grid_draw_channel_frame(run.scr);
  }
}

void grid_edit(SgRun& run) {
  const FieldHelpForms& forms = run.d.field_help;
  const editor::GridHelp help =
      editor::grid_help_boxes(run.scr, screen::WindowKind::Shadowed, screen::SLOT_SCREEN,
                              forms.frequency, forms.tones, forms.cct_ste);
  // The callback refers to the local help, so it is valid only until this call returns.
  editor::grid_edit(run.scr, run.data.grid_cursor, run.d.loop,
                    [&help](int col) { editor::help_for_column(col, help); });
}

}  // namespace single
