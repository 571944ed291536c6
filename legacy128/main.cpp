// Start-up, the main loop, leaving with TEMP.PRG and the print path of the
// legacy editor.
#include "legacy128/main.h"

#include <memory>

#include "editor_common/flow.h"
#include "legacy128/codec.h"
#include "legacy128/context.h"
#include "legacy128/menu.h"
#include "legacy128/screens.h"
#include "personality/colours.h"
#include "personality/report.h"
#include "platform/exit.h"

namespace legacy {

namespace {

const personality::ReportStyle kReportStyle{
    .model_line = "                  128 Channel Halcyon SX Version 4.0",
    .title = nullptr,
    .label = personality::ChannelLabel::Number,
    .notice_indent = 17,
};

constexpr screen::Window kWaitBox{screen::WindowKind::Framed, {33, 45, 11, 14}, screen::SLOT_MAIN};
constexpr std::uint16_t kWaitColour = 0xCF;

// The report of every mode, whatever the highest mode is, built in memory
// and written whole.
[[noreturn]] void print_personality(LgRun& run) {
  editor::print_refuse_temp_prg(run.personality_path);
  img_read_file(run.img, run.personality_path);
  personality::Report report;
  personality::report_open(report, kReportStyle, run.personality_path, run.pc.now());
  for (int mode = 0; mode < kModes; ++mode) {
    run.current_mode = mode;
    personality::report_mode_header(report, mode + 1);
    page_decode(run.data, run.img, mode, personality::OUTPUT_REPORT,
                [&report](int channel, std::string_view text) {
                  personality::report_line(report, channel, text);
                });
    screen::scr_set_cursor(run.scr, 13, 24);
  }
  editor::report_close_and_print(run.pc, report);
}

// Editing ends only when the mode commits; the commit of mode 0 rewrites
// the record that holds the highest mode, so it is written again after it.
void edit(LgRun& run) {
  menu_draw_edit_hint(run);
  editor::edit_until_commit(
      run.data.grid_cursor,
      [&run] {
        grid_edit(run);
        if (run.highest_mode < run.current_mode) run.highest_mode = run.current_mode;
        img_set_highest_mode(run.img, run.highest_mode);
      },
      [&run] {
        const int r = page_commit(run.data, run.img, run.settings, run.current_mode);
        img_set_highest_mode(run.img, run.highest_mode);
        return r;
      });
}

[[noreturn]] void leave(LgRun& run) {
  img_pack_mode_settings(run.img, run.settings);
  img_set_highest_mode(run.img, run.highest_mode);
  screen::scr_open(run.scr, kWaitBox, kWaitColour);
  screen::scr_print_at(run.scr, 12, 37, "WAIT");
  screen::scr_park_cursor(run.scr);
  // A TEMP.PRG that cannot be written says why on row 2, with this
  // editor's beep.
  editor::save_temp(
      run.scr, img_bytes(run.img),
      editor::SaveFailure{.row = 2, .col = 2, .beep = scr_speaker_beep, .also = nullptr});
}

[[noreturn]] void main_loop(LgRun& run) {
  for (;;) {
    print_mode_line(run, run.highest_mode + 1);
    const MenuResult r = menu_select_command(run, run.current_mode);
    run.highest_mode = img_highest_mode(run.img);
    switch (r) {
      case MENU_EDIT: edit(run); break;
      case MENU_PAGE_CHANGED:
        editor::grid_blank_fields(run.scr);
        page_decode(run.data, run.img, run.current_mode, personality::OUTPUT_GRID);
        break;
      case MENU_LEAVE: leave(run);
    }
  }
}

}  // namespace

void editor_main(platform::Machine& pc, const std::vector<std::string>& args) {
  // A wrong count of arguments ends with EXIT_ERROR and prints nothing.
  const editor::CommandLine line = editor::command_line(args, nullptr);
  auto owned = std::make_unique<LgRun>(pc);
  LgRun& run = *owned;
  personality::defaults_read_colours(run.scr);
  run.personality_path = line.path;
  // Any operation but "1", "2" and "3" starts on the all-NUL image.
  const char op = line.op;
  if (op == '3') print_personality(run);

  screen::scr_open(run.scr, editor::kMainWindow, run.scr.colours.main_window);
  if (op == '1') {
    img_read_file(run.img, run.personality_path);
    img_unpack_mode_settings(run.img, run.settings);
  }
  scr_set_cursor_shape(run.scr);
  editor::grid_draw_channel_frame(run.scr);
  run.current_mode = 0;
  editor::grid_blank_fields(run.scr);
  if (op == '1') page_decode(run.data, run.img, 0, personality::OUTPUT_GRID);
  if (op == '2') defaults_new_personality(run.img, run.settings);
  run.highest_mode = img_highest_mode(run.img);
  main_loop(run);
}

}  // namespace legacy
