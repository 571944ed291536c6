// The six fields of a grid row as the screen shows them, for tests that
// compare whole rows: "Tx|Rx|Tx tone|Rx tone|CCT|STE".
#pragma once

#include <string>

#include "personality/grid_layout.h"
#include "platform/scripted.h"
#include "tests/harness/run.h"

namespace harness {

inline std::string grid_fields(const platform::ScriptedMachine& pc, int channel) {
  const int row = personality::grid_row_of(channel);
  std::string out;
  for (const personality::GridField& f : personality::kGridFields) {
    if (!out.empty()) out += "|";
    out += pc.text_at(row, f.first, f.last - f.first + 1);
  }
  return out;
}
inline std::string grid_fields(const RunResult& r, int channel) {
  return grid_fields(*r.pc, channel);
}

// A row whose fields are blank.
inline constexpr const char* kBlankFields = "   .    |   .    |   . |   . | | ";

}  // namespace harness
