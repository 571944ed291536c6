#include "editor_common/flow.h"

#include <cstdio>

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

void temp_write_or_exit(std::string_view image_bytes, const std::function<void()>& failed) {
  if (personality::outfile_write(personality::TEMP_FILE, image_bytes) ==
      personality::OutfileResult::Written)
    return;
  if (failed) failed();
  platform::program_exit(platform::EXIT_ERROR);
}

void report_close_and_print(platform::Machine& pc, personality::Report& report) {
  switch (personality::report_close(report)) {
    case personality::OutfileResult::Written:
      break;
    case personality::OutfileResult::NotCreated:
      platform::program_exit(platform::EXIT_SAVED);
    case personality::OutfileResult::WriteFailed:
      platform::program_exit(platform::EXIT_ERROR);
  }
  pc.print_file(personality::TEMP_FILE);
  platform::program_exit(platform::EXIT_NOT_SAVED);
}

}  // namespace editor
