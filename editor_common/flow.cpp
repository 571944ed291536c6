#include "editor_common/flow.h"

#include <cstdio>
#include <string>

#include "personality/outfile.h"
#include "platform/exit.h"

namespace editor {

void usage_banner(const char* title, const char* extra) {
  std::puts(personality::MAKER_LINE);
  std::puts(title);
  std::puts("Copyright Orvane Radio Communications");
  std::puts("For service contact your Orvane Radio Communications dealer");
  if (extra) std::puts(extra);
  std::fflush(stdout);
}

CommandLine command_line(const std::vector<std::string>& args, const char* title,
                         const char* extra) {
  if (args.size() != 2) {
    if (title) usage_banner(title, extra);
    platform::program_exit(platform::EXIT_ERROR);
  }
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
  screen::scr_put_string(s, screen::PROMPT_ROW, 0, text);
  screen::scr_park_cursor(s);
}

void edit_until_commit(personality::GridCursor& cursor, const std::function<void()>& edit,
                       const std::function<int()>& commit) {
  cursor = personality::GridCursor{personality::GRID_FIRST_ROW, personality::COL_TX_FREQ};
  do {
    edit();
  } while (commit() != 0);
}

namespace {

// What the user may do after a failed save, behind the reason.
constexpr std::string_view kSaveChoices = " - Esc to retry, Q to quit";

}  // namespace

void save_temp(screen::Screen& s, std::string_view image, const SaveFailure& failure) {
  for (;;) {
    const personality::OutfileOutcome outcome =
        personality::outfile_save(personality::TEMP_FILE, image);
    if (outcome.written()) platform::program_exit(platform::EXIT_SAVED);

    const std::string why =
        "  " + personality::outfile_failure_text(personality::TEMP_FILE, outcome);
    failure.beep(s);
    if (failure.also) failure.also(s);
    std::string line = why + std::string(kSaveChoices);
    line.resize(static_cast<std::size_t>(platform::kCols - failure.col), ' ');
    screen::scr_put_string(s, failure.row, failure.col, line);
    screen::scr_park_cursor(s);
    for (;;) {
      const std::uint8_t ascii = screen::key_ascii(screen::scr_get_key(s));
      if (ascii == 'Q') platform::program_exit(platform::EXIT_ERROR, why.substr(2));
      if (ascii == screen::KEY_ESC || ascii == screen::KEY_ENTER) break;
    }
  }
}

void report_close_and_print(platform::Machine& pc, personality::Report& report) {
  const personality::OutfileOutcome outcome = personality::report_close(report);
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
