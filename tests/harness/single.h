// The seven single-personality programs for whole-program tests.
#pragma once

#include <string>
#include <vector>

#include "editor_single/deliverables.h"
#include "editor_single/main.h"
#include "platform/terminal.h"

namespace harness {

inline const single::Deliverable* const kSingle[] = {
    &single::kHalcyonS, &single::kTrekr,   &single::kVestasWb, &single::kHalcyonSX,
    &single::kVestas,   &single::kVestasX, &single::kTrekr800};

// The program body of one single-personality deliverable, for harness::run.
inline platform::ProgramBody body(const single::Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    single::editor_main(pc, d, args);
  };
}

}  // namespace harness
