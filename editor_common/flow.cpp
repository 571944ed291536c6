/*
 * Carries an editor run from its arguments to its exit code. command_line takes the path and
 * operation, edit_until_commit repeats editing until the commit accepts the values, and save_temp
 * or report_close_and_print writes TEMP.PRG and ends the program through platform::program_exit.
 * Failure texts that share a row with a way out go through fitted_line, which shortens the reason
 * first. print_refuse_temp_prg has to run before the report is closed, since closing replaces
 * TEMP.PRG.
 */
#include "editor_common/flow.h"

#include <cstdio>
#include <string>

#include "personality/outfile.h"
#include "platform/exit.h"
#include "platform/files.h"

namespace editor {

void usage_banner(const char* title, const char* extra) {
  std::puts(personality::MAKER_LINE);
  std::puts(title);
  std::puts("Copyright Orvane Radio Communications");
  std::puts("For service contact your Orvane Radio Communications dealer");
  if (extra) std::puts(extra);
  // Flushed here so that the banner is out before command_line ends the program.
  std::fflush(stdout);
}

CommandLine command_line(const std::vector<std::string>& args, const char* title,
                         const char* extra) {
  if (args.size() != 2) {
    if (title) usage_banner(title, extra);
    platform::program_exit(platform::EXIT_ERROR);
  }
  // An empty operation becomes '\0', which equals no letter, so a caller can compare op without a
  // separate test for empty.
  return {args[0], args[1].empty() ? '\0' : args[1][0]};
}

MenuCommand menu_command(std::uint8_t ascii) {
  switch (ascii) {
    case screen::KEY_ENTER:
    case 'E':
    case 'e': return MenuCommand::Edit;
    case screen::KEY_ESC:
    case 'B':
    case 'b':
    case 'Q':
    case 'q':
    case 'X':
    case 'x': return MenuCommand::Leave;
    case '?':
    case 'H':
    case 'h': return MenuCommand::KeyHelp;
    default: return MenuCommand::Other;
  }
}

void prompt_show(screen::Screen& s, const char* text) {
  // A failure line that said why may have run past the prompt's 41 columns,
  // where nothing else on this row writes: the rest of the row is blanked,
  // so that nothing of it stays behind the prompt.
  show_fitted(s, screen::PROMPT_ROW, 0, text, {});
}

void edit_until_commit(personality::GridCursor& cursor, const std::function<void()>& edit,
                       const std::function<int()>& commit) {
  // Set once, before the loop: inside it, the reset would undo the move to the faulty field that a
  // failed commit has made.
  cursor = personality::GridCursor{personality::GRID_FIRST_ROW, personality::COL_TX_FREQ};
  do {
    edit();
  } while (commit() != 0);
}

namespace {

// What the user may do after a failed save, behind the reason.
constexpr std::string_view kSaveChoices = " - Esc to retry, Q to quit";
// Where a reason was shortened to fit its row.
constexpr std::string_view kCutMark = "...";

}  // namespace

std::string fitted_line(std::string_view lead, std::string_view reason, std::string_view tail,
                        int col) {
  const std::size_t width = static_cast<std::size_t>(platform::kCols - col);
  const std::size_t fixed = lead.size() + tail.size();
  // The sizes are unsigned, so a plain subtraction would wrap to a huge room when the lead and
  // tail alone exceed the width.
  const std::size_t room = width > fixed ? width - fixed : 0;
  std::string line(lead);
  // Example: width 80, lead 34 and tail 26 leave room for 20, so a 25-character reason keeps its
  // first 17 characters plus the mark. With room for fewer than 3 characters, a reason that does
  // not fit is dropped whole, mark included.
  if (reason.size() <= room) {
    line += reason;
  } else if (room >= kCutMark.size()) {
    std::string_view kept = reason.substr(0, room - kCutMark.size());
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
    line += kept;
    line += kCutMark;
  }
  line += tail;
  // Pads a short line, which wipes older text from the row, and cuts one that is still too long,
  // so nothing runs past the row's end.
  line.resize(width, ' ');
  return line;
}

void show_fitted(screen::Screen& s, int row, int col, std::string_view lead,
                 std::string_view reason, std::string_view tail) {
  screen::scr_put_string(s, row, col, fitted_line(lead, reason, tail, col));
  screen::scr_park_cursor(s);
}

void show_write_failure(screen::Screen& s, int row, int col, const char* name,
                        std::string_view reason, std::string_view tail) {
  // The failure text is asked for with an empty reason to serve as the lead; the reason travels
  // separately so that fitted_line can shorten it alone.
  show_fitted(s, row, col, "  " + personality::outfile_failure_text(name, ""), reason, tail);
}

void save_temp(screen::Screen& s, std::string_view image, const SaveFailure& failure) {
  for (;;) {
    const personality::OutfileOutcome outcome =
        personality::outfile_save(personality::TEMP_FILE, image);
    if (outcome.written()) platform::program_exit(platform::EXIT_SAVED);

    failure.beep(s);
    if (failure.also) failure.also(s);
    // Kept whole for the exit message below; only the copy shown on the row is shortened.
    const std::string reason = outcome.reason();
    show_write_failure(s, failure.row, failure.col, personality::TEMP_FILE, reason, kSaveChoices);
    for (;;) {
      const std::uint8_t ascii = screen::key_ascii(screen::scr_get_key(s));
      if (ascii == 'Q' || ascii == 'q') {
        platform::program_exit(platform::EXIT_ERROR,
                               personality::outfile_failure_text(personality::TEMP_FILE, reason));
      }
      // Leaves the inner loop only, so the outer one writes the file again. Other keys, extended
      // ones with ASCII 0 included, keep waiting without a new beep.
      if (ascii == screen::KEY_ESC || ascii == screen::KEY_ENTER) break;
    }
  }
}

void print_refuse_temp_prg(const std::string& personality_path) {
  if (!platform::entry_is_file(personality::TEMP_FILE, personality_path)) return;
  platform::program_exit(platform::EXIT_ERROR,
                         personality_path + " could not be printed: it is " +
                             personality::TEMP_FILE +
                             ", where the report goes (copy it to another name first)");
}

void report_close_and_print(platform::Machine& pc, personality::Report& report) {
  const personality::OutfileOutcome outcome = personality::report_close(report);
  // Only Written gets past this switch. The other two cases need no break because program_exit
  // does not return, so nothing is printed from an incomplete report.
  switch (outcome.result) {
    case personality::OutfileResult::Written: break;
    case personality::OutfileResult::NotCreated:
      platform::program_exit(
          platform::EXIT_SAVED,
          std::string(personality::TEMP_FILE) + " could not be created: " + outcome.reason());
    case personality::OutfileResult::WriteFailed:
      platform::program_exit(platform::EXIT_ERROR,
                             personality::outfile_failure_text(personality::TEMP_FILE, outcome));
  }
  // A print that failed is no print: the front-end must not take it for one.
  const platform::PrintOutcome printed = pc.print_file(personality::TEMP_FILE);
  if (!printed.printed()) platform::program_exit(platform::EXIT_ERROR, printed.failure_text());
  platform::program_exit(platform::EXIT_NOT_SAVED);
}

}  // namespace editor
