// The five multi-mode programs for whole-program tests.
#pragma once

#include <string>
#include <vector>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "platform/terminal.h"

namespace harness {

inline const multimode::Deliverable* const kMultimode[] = {
    &multimode::kVestasWb, &multimode::kTrekr, &multimode::kVestas, &multimode::kTrekr800,
    &multimode::kVestasX};

// The program body of one multi-mode deliverable, for harness::run.
inline platform::ProgramBody body(const multimode::Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    multimode::editor_main(pc, d, args);
  };
}

}  // namespace harness
