/*
 * Runs a program body inside the test process and gathers what it leaves behind in a RunResult.
 * Each run gets a temporary directory filled with the option files and a scripted machine loaded
 * with the keys; the body then runs with that directory current and standard output captured. The
 * body is expected to leave by a ProgramExit exception, and the old directory and standard output
 * come back whichever way it ends. The result owns machine and directory, so screen and files can
 * be read until it is destroyed.
 */
#include "tests/harness/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "platform/exit.h"

namespace harness {

namespace {

// The scripted machine with the run's key-read hook.
class KeyHookMachine : public platform::ScriptedMachine {
 public:
  using ScriptedMachine::ScriptedMachine;
  platform::KeyWord read_key() override {
    // The hook sees 0 at the first key, because the count goes up after its value is passed. It
    // must be set before a key is read: calling an empty std::function throws.
    hook(*this, keys_read_++);
    return ScriptedMachine::read_key();
  }
  std::function<void(const platform::ScriptedMachine&, int)> hook;

 private:
  int keys_read_ = 0;
};

}  // namespace

std::string default_prg2def() {
  return bytes("00 1F 00 17 00 30 00 4E 00");
}

RunResult::~RunResult() {
  if (!dir.empty()) {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir, ec);
  }
}

bool RunResult::exists(const std::string& name) const {
  return std::filesystem::exists(dir / name);
}

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::filesystem::path source_dir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

std::filesystem::path samples_dir() {
  return source_dir() / "samples";
}

std::string RunResult::file(const std::string& name) const {
  return slurp(dir / name);
}

RunResult run(const platform::ProgramBody& body, const std::vector<std::string>& args,
              const std::vector<unsigned>& keys, const RunOptions& options) {
  RunResult r;
  char templ[] = "/tmp/prgedit-run-XXXXXX";
  if (!mkdtemp(templ)) {
    ADD_FAILURE() << "cannot make a working directory";
    return r;
  }
  r.dir = templ;
  auto put = [&](const std::string& name, const std::string& data) {
    std::ofstream out(r.dir / name, std::ios::binary);
    out << data;
  };
  if (options.prg2def) {
    put("PRG2.DEF", options.prg2def_bytes.empty() ? default_prg2def() : options.prg2def_bytes);
  }
  // Written after PRG2.DEF, so an entry of that name replaces the default one.
  for (const auto& [name, data] : options.files) put(name, data);

  if (options.on_key_read) {
    auto pc = std::make_unique<KeyHookMachine>(options.video_mode, options.clock);
    pc->hook = options.on_key_read;
    r.pc = std::move(pc);
  } else {
    r.pc = std::make_unique<platform::ScriptedMachine>(options.video_mode, options.clock);
  }
  r.pc->push_keys(keys);
  r.pc->print_outcome = options.print_outcome;

  auto old_dir = std::filesystem::current_path();
  std::filesystem::current_path(r.dir);
  // Text still buffered from before the run would otherwise end up in its captured output.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  try {
    body(*r.pc, args);
    ADD_FAILURE() << "the program returned without leaving through an exit status";
  } catch (const platform::ProgramExit& e) {
    r.status = e.status;
    r.err = e.message;
  } catch (const platform::ScriptExhausted& e) {
    ADD_FAILURE() << e.what();
  } catch (const std::exception& e) {
    // Caught here so that the working directory and standard output are
    // given back before the next run.
    ADD_FAILURE() << "the program failed: " << e.what();
  } catch (...) {
    ADD_FAILURE() << "the program failed with an unknown exception";
  }
  std::fflush(stdout);
  r.out = testing::internal::GetCapturedStdout();
  std::filesystem::current_path(old_dir);
  return r;
}

std::string bytes(const std::string& hex_text) {
  std::string out;
  std::istringstream in(hex_text);
  for (std::string w; in >> w;) out.push_back(static_cast<char>(std::stoi(w, nullptr, 16)));
  return out;
}

std::string hex(const std::string& data) {
  std::string out;
  char buf[4];
  // Unsigned, so that F2h prints as two digits; a negative char would widen to FFFFFFF2 and be cut
  // to fit buf.
  for (unsigned char c : data) {
    std::snprintf(buf, sizeof buf, "%02X", c);
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

}  // namespace harness
