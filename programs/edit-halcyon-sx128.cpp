// edit-halcyon-sx128: the legacy 128-channel Halcyon SX editor.
#include "legacy128/main.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  return platform::run_in_terminal([](auto& pc, const auto& a) { legacy::editor_main(pc, a); },
                                   argc, argv);
}
