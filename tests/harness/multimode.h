// The five multi-mode programs for whole-program tests.
#pragma once

#include <string>
#include <vector>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "platform/terminal.h"

namespace harness {

inline constexpr const auto& kMultimode = multimode::kAll;

// The program body of one multi-mode deliverable, for harness::run.
inline platform::ProgramBody body(const multimode::Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    multimode::editor_main(pc, d, args);
  };
}

}  // namespace harness
