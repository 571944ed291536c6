// The legacy 128-channel editor for whole-program tests.
#pragma once

#include <string>
#include <vector>

#include "legacy128/main.h"
#include "platform/terminal.h"
#include "platform/us_keyboard.h"

namespace harness {

// The program body of edit-halcyon-sx128, for harness::run.
inline platform::ProgramBody legacy_body() {
  return [](platform::Machine& pc, const std::vector<std::string>& args) {
    legacy::editor_main(pc, args);
  };
}

// Characters typed one by one, blanks included.
inline std::vector<unsigned> typed(const std::string& text) {
  std::vector<unsigned> keys;
  for (char c : text) keys.push_back(platform::key_for_char(c));
  return keys;
}

inline std::vector<unsigned> operator+(std::vector<unsigned> a, const std::vector<unsigned>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace harness
