// edit-trekr800: the single-personality editor with its deliverable row.
#include "editor_single/main.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  return platform::run_in_terminal(
      [](auto& pc, const auto& a) { single::editor_main(pc, single::kTrekr800, a); }, argc, argv);
}
