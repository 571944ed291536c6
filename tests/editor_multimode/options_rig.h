// A multi-mode run on the scripted machine for testing one screen in
// process: the test sets the image, pushes keys, calls the screen, and gets
// a picture of the screen and the image each time the screen waits for a key.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor_multimode/context.h"
#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "platform/scripted.h"
#include "tests/harness/run.h"

namespace options_rig {

using Cells = std::array<platform::Cell, platform::kRows * platform::kCols>;

// What the screen showed, and what the image held, when a key was asked for.
struct Picture {
  Cells cells{};
  int cursor_row = 0, cursor_col = 0;
  personality::PersonalityImage img;
  int bells = 0;

  platform::Cell cell(int row, int col) const { return cells[row * platform::kCols + col]; }
  std::uint8_t attr(int row, int col) const { return platform::cell_attr(cell(row, col)); }
  std::string text(int row, int col, int width) const {
    std::string s;
    for (int c = col; c < col + width; ++c) {
      std::uint8_t ch = platform::cell_char(cell(row, c));
      s.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
    }
    return s;
  }
};

class WatchedMachine : public platform::ScriptedMachine {
 public:
  std::function<void()> on_wait;
  bool key_waiting() override {
    if (on_wait) on_wait();
    return ScriptedMachine::key_waiting();
  }
};

inline Cells cells_of(const platform::Machine& pc) {
  Cells c{};
  for (int i = 0; i < platform::kRows * platform::kCols; ++i) c[i] = pc.cell_at(i);
  return c;
}

// The screen, cursor and bells of the machine now (the image is the caller's).
inline Picture picture_of(const platform::ScriptedMachine& pc) {
  Picture p;
  p.cells = cells_of(pc);
  p.cursor_row = pc.cursor_row();
  p.cursor_col = pc.cursor_col();
  p.bells = pc.bells;
  return p;
}

struct Rig {
  explicit Rig(char display_kind = 'C', const multimode::Deliverable& d = multimode::kTrekr) {
    run = std::make_unique<multimode::MmRun>(pc, d);
    run->scr.display_kind = display_kind;
    run->scr.colours = {0x1F, 0x17, 0x30, 0x4E};
    pc.on_wait = [this] {
      Picture p = picture_of(pc);
      p.img = run->img;
      // The key reader asks again while Alt is held; one picture per ask.
      pictures.push_back(std::move(p));
    };
  }

  // Fills the whole screen with a pattern of characters and attributes, so
  // that a restore that misses a cell shows.
  void paint_background() {
    for (int i = 0; i < platform::kRows * platform::kCols; ++i) {
      pc.set_cell_at(i, platform::make_cell(static_cast<std::uint8_t>('!' + i % 90),
                                            static_cast<std::uint8_t>(0x10 + i % 0x60)));
    }
  }

  // Runs the screen with the keys of the script; every key must be used.
  void operator()(void (*screen_fn)(multimode::MmRun&), const std::string& script) {
    pc.push_keys(platform::keys(script));
    screen_fn(*run);
  }

  WatchedMachine pc;
  std::unique_ptr<multimode::MmRun> run;
  std::vector<Picture> pictures;
};

// A whole editor run through the real menu, with a picture of the screen
// each time the program asks for a key (the image is not reachable from
// outside a run, so the pictures hold the screen only).  The harness gives
// the working directory, PRG2.DEF, the exit status and the files.
struct ProgramRun {
  harness::RunResult result;
  std::vector<Picture> pictures;

  std::string temp() const { return result.file("TEMP.PRG"); }
  std::uint8_t temp_byte(int address) const {
    std::string t = temp();
    return address < static_cast<int>(t.size()) ? static_cast<std::uint8_t>(t[address]) : 0;
  }
};

inline ProgramRun run_program(const multimode::Deliverable& d,
                              const std::vector<std::string>& args, const std::string& script,
                              const harness::RunOptions& options = {}) {
  ProgramRun out;
  WatchedMachine pc;
  pc.push_keys(platform::keys(script));
  pc.on_wait = [&] { out.pictures.push_back(picture_of(pc)); };
  out.result = harness::run(
      [&](platform::Machine&, const std::vector<std::string>& a) {
        multimode::editor_main(pc, d, a);
      },
      args, "", options);
  out.pictures.push_back(picture_of(pc));  // the screen as the program left it
  return out;
}

}  // namespace options_rig
