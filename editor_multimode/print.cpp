// Operation "3" (the printed report) and the capital X of the command menu
// (the HEX.PRG dump).
#include "editor_multimode/print.h"

#include "editor_common/flow.h"
#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "editor_multimode/page.h"
#include "personality/hexdump.h"
#include "personality/outfile.h"
#include "personality/report.h"
#include "platform/exit.h"
#include "platform/files.h"

namespace multimode {

namespace {

constexpr const char* kPromptHexIsPersonality = "  HEX.PRG is the personality file: not written";

}  // namespace

void print_personality(MmRun& run) {
  editor::print_refuse_temp_prg(run.personality_path);
  personality::img_read_file(run.img, run.personality_path);

  const personality::ReportStyle style{run.d.report_model_line, nullptr,
                                       personality::ChannelLabel::Number};
  personality::Report report;
  personality::report_open(report, style, run.personality_path, run.pc.now());
  const personality::ReportSink to_report = [&report](int channel, std::string_view text) {
    personality::report_line(report, channel, text);
  };
  // Every page gets its block, also pages without channels.  A radio-IF
  // question answered with Q ends the run here, before anything is written.
  for (run.current_page = 0; run.current_page < personality::kPages; ++run.current_page) {
    personality::report_mode_header(report, run.current_page + 1);
    page_decode(run, OUTPUT_REPORT, to_report);
    screen::scr_set_cursor(run.scr, 13, 24);
  }
  editor::report_close_and_print(run.pc, report);
}

bool hexdump_write(MmRun& run) {
  // The dump would replace the file being edited.
  // A dump that is not written beeps and says why on the prompt row; the
  // menu goes on.
  if (platform::entry_is_file(personality::HEX_FILE, run.personality_path)) {
    screen::scr_beep(run.scr);
    editor::prompt_show(run.scr, kPromptHexIsPersonality);
    return false;
  }
  personality::PersonalityImage& img = run.img;
  const std::uint8_t number_modes = img.number_modes;
  if (run.d.hexdump_recounts) {
    personality::number_modes_recount(img, run.d.number_modes_zero_first);
  }
  const personality::OutfileOutcome outcome =
      personality::outfile_save(personality::HEX_FILE, personality::hexdump_text(img));
  if (outcome.written()) return true;
  // Nothing of the run is lost: the image stays as it was and the menu goes on.
  img.number_modes = number_modes;
  screen::scr_beep(run.scr);
  editor::show_write_failure(run.scr, screen::PROMPT_ROW, 0, personality::HEX_FILE,
                             outcome.reason());
  return false;
}

}  // namespace multimode
