/*
 * Runs one editor from command line to exit. Operation 3 prints a report and ends; the others open
 * the screen, prepare image and grid, and enter a loop that alternates between menu and grid until
 * the user leaves and the image is saved. The data layer reaches back to the screen through hooks,
 * which must be installed before the first decode or commit.
 */
#include "editor_single/main.h"

#include <memory>

#include "editor_common/flow.h"
#include "editor_single/grid.h"
#include "editor_single/menu.h"
#include "personality/colours.h"
#include "personality/report.h"
#include "platform/exit.h"

namespace single {

namespace {

// The prompt line: 41 characters at row 24, column 0.
constexpr const char* kPromptResting = "  Press Return to Edit, Escape to Leave  ";
// As long as the resting prompt, so either one fully overwrites the other.
constexpr const char* kPromptEditing = "  Press Escape when editing is complete  ";

constexpr const char* kFailedOutfile = "FAILED TO OPEN OUTFILE";

// The data layer calls up through these: the questions of the deliverable
// (each shown only while its answer is not held) and the code lists that
// its tone messages open.
void install_hooks(SgRun& run) {
  personality::Hooks& h = run.data.hooks;
  if (const editor::Question* q = run.d.if_question) {
    // A non-zero choice, from the file or an earlier question, suppresses the question.
    h.ask_radio_if = [&run, q] {
      if (run.data.if_choice == 0) run.data.if_choice = editor::ask(run.scr, *q);
    };
  }
  if (const editor::Question* q = run.d.bandsplit_question) {
    h.ask_bandsplit = [&run, q] { run.data.bandsplit_choice = editor::ask(run.scr, *q); };
  }
  h.show_ctcss_list = [&run] { editor::help_ctcss_list(run.scr, screen::WindowKind::Shadowed); };
  h.show_dcg_list = [&run] { editor::help_dcg_list(run.scr, screen::WindowKind::Shadowed); };
}

void decode(SgRun& run, int output, const personality::ReportSink& report = {}) {
  const ImageCodec& c = *run.d.codec;
  c.decode(run.data, c.codec, run.img, output, report);
}

[[noreturn]] void print_personality(SgRun& run) {
  editor::print_refuse_temp_prg(run.personality_path);
  // Also fills if_choice when the row keeps it, so this must come before decoding.
  personality::img_read_file(run.img, run.personality_path, run.d.keeps_if_choice,
                             run.data.if_choice);
  personality::Report report;
  personality::report_open(report, run.d.report, run.personality_path, run.pc.now());
  // A question answered with Q ends the run here, before anything is written.
  decode(run, personality::OUTPUT_REPORT, [&report](int channel, std::string_view text) {
    personality::report_line(report, channel, text);
  });
  screen::scr_set_cursor(run.scr, 13, 24);
  editor::report_close_and_print(run.pc, report);
}

void edit(SgRun& run) {
  editor::prompt_show(run.scr, kPromptEditing);
  const ImageCodec& c = *run.d.codec;
  // A commit that returns 1 has shown a message, and the user goes back to the grid; 0 ends the
  // editing.
  editor::edit_until_commit(
      run.data.grid_cursor, [&run] { grid_edit(run); },
      [&run, &c] { return c.commit(run.data, c.codec, run.img); });
}

// The Trekr programs' own notice of a TEMP.PRG that cannot be written.
void say_failed_outfile(screen::Screen& s) {
  screen::scr_print_at(s, 13, 24, kFailedOutfile);
  screen::scr_print(s, "\n");
}

[[noreturn]] void leave(SgRun& run) {
  if (run.d.parks_before_saving) screen::scr_park_cursor(run.scr);
  // Must precede img_pack, or the saved image would lack the chosen time.
  if (run.d.cct) personality::img_merge_cct_time(run.img, run.data.cct_time_code);
  editor::SaveFailure failure;
  if (run.d.says_failed_outfile) failure.also = say_failed_outfile;
  editor::save_temp(
      run.scr, personality::img_pack(run.img, run.d.keeps_if_choice, run.data.if_choice), failure);
}

[[noreturn]] void main_loop(SgRun& run) {
  for (;;) {
    editor::prompt_show(run.scr, kPromptResting);
    if (menu_select_command(run) != MENU_EDIT) leave(run);
    edit(run);
  }
}

}  // namespace

void editor_main(platform::Machine& pc, const Deliverable& d,
                 const std::vector<std::string>& args) {
  const editor::CommandLine line = editor::command_line(args, d.usage_title, d.usage_extra);
  // The hooks capture this object by reference, so it has to stay at one address for the whole
  // run.
  auto owned = std::make_unique<SgRun>(pc, d);
  SgRun& run = *owned;
  install_hooks(run);
  personality::defaults_read_colours(run.scr);
  run.personality_path = line.path;
  // Any operation but "1", "2" and "3" starts on the untouched image.
  const char op = line.op;

  // Comes before scr_open, so printing never draws the editor window.
  if (op == '3') print_personality(run);
  screen::scr_open(run.scr, editor::kMainWindow, run.scr.colours.main_window);
  if (op == '1') {
    personality::img_read_file(run.img, run.personality_path, d.keeps_if_choice,
                               run.data.if_choice);
  }
  grid_draw_frame(run);
  editor::grid_blank_fields(run.scr);
  // Has to follow the blanking, which would otherwise wipe the decoded channels.
  if (op == '1') decode(run, personality::OUTPUT_GRID);
  if (op == '2') {
    // Fills only the image; the grid is already blank and needs no decode.
    personality::img_new_personality(run.img, d.codec->codec.record.empty);
    if (d.cct) run.data.cct_time_code = 5;  // 3:00 minutes
  }
  main_loop(run);
}

}  // namespace single
