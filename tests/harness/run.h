// Runs a whole program in process on the scripted back end, in a fresh
// temporary working directory: keys in; exit status, files, screen, bells,
// beeps, print runs and standard output out.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/scripted.h"
#include "platform/terminal.h"

namespace harness {

// The names in a directory, sorted, as "a b c".
inline std::string names_in(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename());
  std::string all;
  for (auto& n : names) all += (all.empty() ? "" : " ") + n;
  return all;
}

// Colours of the default PRG2.DEF: grid 1Fh, main 17h, pop-up 30h, highlight 4Eh.
std::string default_prg2def();

struct RunOptions {
  int video_mode = 3;
  std::time_t clock = 1767225600;  // fixed clock for reports
  bool prg2def = true;             // write PRG2.DEF (default_prg2def unless prg2def_bytes)
  std::string prg2def_bytes;
  std::map<std::string, std::string> files;  // written before the run
  platform::PrintOutcome print_outcome;      // what becomes of the print command
  // Runs each time the program reads a key, before it gets it: the machine
  // as it is then and the number of keys read before.
  std::function<void(const platform::ScriptedMachine& pc, int keys_read)> on_key_read;
};

struct RunResult {
  RunResult() = default;
  RunResult(RunResult&&) = default;
  RunResult& operator=(RunResult&&) = default;
  ~RunResult();

  int status = -1;  // -1: the program returned without an exit, or the script ran out
  std::string out;  // standard output
  std::string err;  // the line the way out gives for standard error
  std::unique_ptr<platform::ScriptedMachine> pc;
  std::filesystem::path dir;

  bool exists(const std::string& name) const;
  std::string file(const std::string& name) const;  // whole file, "" when missing
  std::string line(int row) const { return pc->screen_line(row); }
  std::string text(int row, int col, int width) const { return pc->text_at(row, col, width); }
};

RunResult run(const platform::ProgramBody& body, const std::vector<std::string>& args,
              const std::vector<unsigned>& keys, const RunOptions& options = {});
inline RunResult run(const platform::ProgramBody& body, const std::vector<std::string>& args,
                     const std::string& key_script, const RunOptions& options = {}) {
  return run(body, args, platform::keys(key_script), options);
}

// Two key lists, one after the other.
inline std::vector<unsigned> operator+(std::vector<unsigned> a, const std::vector<unsigned>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The whole of a file, "" when it is missing.
std::string slurp(const std::filesystem::path& path);
// The root of the source tree, and its samples/ folder.
std::filesystem::path source_dir();
std::filesystem::path samples_dir();

// "02 F2 F4" -> the bytes 02h F2h F4h.
std::string bytes(const std::string& hex);
// A file's bytes as "02 F2 F4 ..." for readable failures.
std::string hex(const std::string& data);

}  // namespace harness
