// What each program of programs/ binds, read from its source: the tests of
// the families check it against their deliverable rows.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "tests/harness/run.h"

namespace harness {

struct ProgramBinding {
  std::string family;   // the namespace whose editor_main the program calls
  std::string row;      // the deliverable row it hands over, "multimode::kTrekr"; "" where none
  std::string include;  // the family header it includes, e.g. "editor_single/main.h"
};

// Every program of programs/ by name (its file name without .cpp).
inline std::map<std::string, ProgramBinding> program_bindings() {
  static const std::regex kCall(R"((\w+)::editor_main\(pc(?:,\s*(\w+)::(\w+))?)");
  static const std::regex kInclude(R"re(#include "((?:editor_\w+|legacy128)/main\.h)")re");
  std::map<std::string, ProgramBinding> programs;
  for (const auto& entry : std::filesystem::directory_iterator(source_dir() / "programs")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    ProgramBinding b;
    std::smatch m;
    if (std::regex_search(source, m, kCall)) {
      b.family = m[1];
      if (m[2].matched) b.row = m[2].str() + "::" + m[3].str();
    }
    if (std::regex_search(source, m, kInclude)) b.include = m[1];
    programs[entry.path().stem().string()] = b;
  }
  return programs;
}

}  // namespace harness
