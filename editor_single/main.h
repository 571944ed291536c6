// Program entry of the single-personality editors.
#pragma once

#include <string>
#include <vector>

#include "editor_single/deliverables.h"
#include "platform/machine.h"

namespace single {

// Runs one single-personality editor with the command-line arguments
// (argv[1..]): "file operation".  Never returns: every way out is a
// ProgramExit.
[[noreturn]] void editor_main(platform::Machine& pc, const Deliverable& d,
                              const std::vector<std::string>& args);

}  // namespace single
