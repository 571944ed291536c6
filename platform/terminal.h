// Terminal back end on ncursesw and the program entry that uses it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace platform {

using ProgramBody = std::function<void(Machine&, const std::vector<std::string>& args)>;

// Runs one editor in the user's terminal: builds the terminal machine (which
// sets the terminal up only at the first draw or key read), installs the
// signal handlers, runs the body with the command-line arguments (argv[1..]),
// and returns the exit status that its ProgramExit carries.  The terminal is
// restored on every way out.
int run_in_terminal(const ProgramBody& body, int argc, char** argv);

}  // namespace platform
