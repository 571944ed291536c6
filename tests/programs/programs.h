// The thirteen programs as their entry points bind them (a family's editor
// with one deliverable row), for whole-program tests of what all of them
// share.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/harness/legacy.h"
#include "tests/harness/multimode.h"
#include "tests/harness/single.h"

namespace harness {

struct Program {
  std::string name;
  platform::ProgramBody body;
  // The keys that leave, and so save, a new personality (operation "2") and
  // one opened with operation "1".
  std::string leave_new;
  std::string leave_opened;
  int fail_row;  // where a failed save says why
  int fail_col;
};

inline std::vector<Program> all_programs() {
  std::vector<Program> all;
  // A new multi-mode personality starts in Radio Defaults.
  for (const multimode::Deliverable* d : kMultimode)
    all.push_back({d->name, body(*d), "Esc Esc", "Esc", screen::PROMPT_ROW, 0});
  for (const single::Deliverable* d : kSingle)
    all.push_back({d->name, body(*d), "Esc", "Esc", screen::PROMPT_ROW, 0});
  all.push_back({"edit-halcyon-sx128", legacy_body(), "Esc", "Esc", 2, 2});
  return all;
}

}  // namespace harness
