// edit990-vestas-wb: the multi-mode editor with its deliverable row.
#include "editor_multimode/main.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  return platform::run_in_terminal(
      [](auto& pc, const auto& a) { multimode::editor_main(pc, multimode::kVestasWb, a); }, argc,
      argv);
}
