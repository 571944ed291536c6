/*
 * Starts an editor run from its command line and then turns between the menu and the grid until
 * the program ends. Operation 1 reads a file and shows its first page, 2 fills a new personality
 * and asks for the radio defaults, and 3 prints without opening the main window. main_loop redraws
 * the frame before each menu call and acts on the result: edit, change page, quit or leave. All of
 * it works on one MmRun.
 */
#include "editor_multimode/main.h"

#include <memory>

#include "editor_common/flow.h"
#include "editor_multimode/grid.h"
#include "editor_multimode/menu.h"
#include "editor_multimode/page.h"
#include "editor_multimode/print.h"
#include "editor_multimode/questions.h"
#include "editor_multimode/radio_defaults.h"
#include "personality/colours.h"
#include "personality/report.h"
#include "platform/exit.h"

namespace multimode {

namespace {

// Edits the page until its commit succeeds; only Q in the grid ends editing
// otherwise (and the program with it).
void edit_page(MmRun& run) {
  editor::prompt_show(run.scr, kPromptEditing);
  editor::edit_until_commit(
      run.data.grid_cursor, [&run] { grid_edit(run); }, [&run] { return page_commit(run); });
  // Reached only after page_commit has succeeded, so a page whose fields were refused is not
  // marked.
  personality::img_mark_committed(run.img, run.current_page);
}

[[noreturn]] void leave(MmRun& run) {
  screen::scr_park_cursor(run.scr);
  // The recount comes before img_pack so that the packed image carries the new NumberModes.
  personality::number_modes_recount(run.img, run.d.number_modes_zero_first);
  editor::save_temp(run.scr, personality::img_pack(run.img));
}

[[noreturn]] void main_loop(MmRun& run) {
  for (;;) {
    editor::prompt_show(run.scr, kPromptResting);
    MenuResult result;
    // A successful edit goes back to the frame and the menu; the grid keeps
    // what was typed.
    do {
      grid_draw_frame(run);
      result = menu_select_command(run);
      if (result == MENU_EDIT) edit_page(run);
    } while (result == MENU_EDIT);

    switch (result) {
      case MENU_PAGE_CHANGED:
        grid_blank_fields(run);
        page_decode(run, OUTPUT_GRID);
        break;
      // Does not return; if it did, control would fall through to leave and save what the user
      // chose to drop.
      case MENU_QUIT: platform::program_exit(platform::EXIT_NOT_SAVED);
      default: leave(run);
    }
  }
}

}  // namespace

void editor_main(platform::Machine& pc, const Deliverable& d,
                 const std::vector<std::string>& args) {
  const editor::CommandLine line = editor::command_line(args, d.usage_title);
  auto owned = std::make_unique<MmRun>(pc, d);
  MmRun& run = *owned;
  questions_install(run);
  personality::defaults_read_colours(run.scr);
  run.personality_path = line.path;
  const char op = line.op;

  if (op != '3') {
    screen::scr_open(run.scr, editor::kMainWindow, run.scr.colours.main_window);
  }
  if (op == '1') {
    personality::img_read_file(run.img, run.personality_path);
    personality::img_count_pages(run.img, d.codec.record);
  }
  if (op != '3') {
    grid_draw_frame(run);
    run.current_page = 0;
    grid_blank_fields(run);
  }
  if (op == '1') page_decode(run, OUTPUT_GRID);
  if (op == '3') print_personality(run);
  if (op == '2') {
    // The callback runs grid_draw_frame before it returns current_mode, because that call works
    // the mode out from the page. current_page ends on the last page visited, hence the reset to 0
    // below.
    personality::defaults_new_personality(run.img, d.new_record, [&run](int page) {
      run.current_page = page;
      grid_draw_frame(run);
      return run.current_mode;
    });
    run.current_page = 0;
    opts_edit_radio_defaults(run);
  }
  main_loop(run);
}

}  // namespace multimode
