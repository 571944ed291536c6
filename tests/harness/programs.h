// What each program of programs/ binds, read from its source: the tests of
// the families check it against their deliverable rows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <span>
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

// The programs of one family: those named as `of_family` says, and only
// they, run the family's editor_main; each includes the family's main.h and
// hands over the row of its own name (found in `rows` by the name its
// source writes, e.g. "single::kTrekr"); every row of `all` has exactly one
// program.
template <typename Row>
void expect_programs_bind_their_rows(const std::string& family, const std::string& include,
                                     const std::function<bool(const std::string&)>& of_family,
                                     const std::map<std::string, const Row*>& rows,
                                     std::span<const Row* const> all) {
  std::map<const Row*, int> bound;
  for (const auto& [name, b] : program_bindings()) {
    EXPECT_EQ(b.family == family, of_family(name)) << name;
    if (!of_family(name)) continue;
    EXPECT_EQ(b.include, include) << name;
    const auto row = rows.find(b.row);
    if (row == rows.end()) {
      ADD_FAILURE() << name << " binds " << b.row << ", no row of " << family;
      continue;
    }
    EXPECT_EQ(std::string(row->second->name), name);
    ++bound[row->second];
  }
  for (const Row* r : all) EXPECT_EQ(bound[r], 1) << r->name;
}

}  // namespace harness
