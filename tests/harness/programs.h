// What each program of programs/ binds, read from its source: the tests of
// the families check it against their deliverable rows.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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

// The name (letters, digits, "_" and "::") that ends, or starts, at `at`.
inline std::string identifier_before(const std::string& text, std::size_t at) {
  std::size_t from = at;
  while (from > 0 && (std::isalnum(static_cast<unsigned char>(text[from - 1])) ||
                      text[from - 1] == '_' || text[from - 1] == ':'))
    --from;
  return text.substr(from, at - from);
}
inline std::string identifier_after(const std::string& text, std::size_t at) {
  std::size_t to = at;
  while (to < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[to])) || text[to] == '_' || text[to] == ':'))
    ++to;
  return text.substr(at, to - at);
}

// Every program of programs/ by name (its file name without .cpp).
inline std::map<std::string, ProgramBinding> program_bindings() {
  std::map<std::string, ProgramBinding> programs;
  for (const auto& entry : std::filesystem::directory_iterator(source_dir() / "programs")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    ProgramBinding b;
    const std::string call = "::editor_main(pc";
    if (const std::size_t at = source.find(call); at != std::string::npos) {
      b.family = identifier_before(source, at);
      std::size_t arg = at + call.size();
      if (arg < source.size() && source[arg] == ',') {
        arg = source.find_first_not_of(" \n", arg + 1);
        // A row is named with its family; the arguments alone are not.
        const std::string row = identifier_after(source, arg);
        if (row.find("::") != std::string::npos) b.row = row;
      }
    }
    const std::string main_h = "/main.h";
    if (const std::size_t at = source.find(main_h + '"'); at != std::string::npos) {
      const std::size_t open = source.rfind('"', at) + 1;
      b.include = source.substr(open, at + main_h.size() - open);
    }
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
