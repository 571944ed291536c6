// Leaving the program from deep inside a screen: thrown, caught in main.
#pragma once

#include <string>
#include <utility>

namespace platform {

enum ExitStatus : int {
  EXIT_SAVED = 0,      // TEMP.PRG written, or one of the contract's silent ends
  EXIT_NOT_SAVED = 1,  // printed, or quit from the menu
  EXIT_ERROR = 2,      // usage, unreadable input, failed write, Q in the grid
};

struct ProgramExit {
  int status;
  // One line for standard error, written once the terminal is given back;
  // empty when the way out says nothing.
  std::string message;
};

[[noreturn]] inline void program_exit(int status) {
  throw ProgramExit{status, {}};
}
[[noreturn]] inline void program_exit(int status, std::string message) {
  throw ProgramExit{status, std::move(message)};
}

}  // namespace platform
