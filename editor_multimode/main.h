// Program entry of the multi-mode editors.
#pragma once

#include <string>
#include <vector>

#include "editor_multimode/deliverables.h"
#include "platform/machine.h"

namespace multimode {

// Runs one multi-mode editor with the command-line arguments (argv[1..]):
// "file operation".  Never returns: every way out is a ProgramExit.
[[noreturn]] void editor_main(platform::Machine& pc, const Deliverable& d,
                              const std::vector<std::string>& args);

}  // namespace multimode
