// Program entry of the legacy 128-channel editor edit-halcyon-sx128.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace legacy {

// Runs the editor with the command-line arguments (argv[1..]): "file
// operation".  Never returns: every way out is a ProgramExit.
[[noreturn]] void editor_main(platform::Machine& pc, const std::vector<std::string>& args);

}  // namespace legacy
