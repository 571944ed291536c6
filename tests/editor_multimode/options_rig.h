// A multi-mode run on the scripted machine for testing one screen in
// process: the test sets the image, pushes keys, calls the screen, and gets
// a picture of the screen and the image each time the screen waits for a key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor_multimode/context.h"
#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "tests/harness/picture.h"
#include "tests/harness/run.h"

namespace options_rig {

using harness::cells_of;

// What the screen showed, and what the image held, when a key was asked for.
struct Picture : harness::Picture {
  personality::PersonalityImage img;
};

struct Rig {
  explicit Rig(char display_kind = 'C', const multimode::Deliverable& d = multimode::kTrekr) {
    run = std::make_unique<multimode::MmRun>(pc, d);
    run->scr.display_kind = display_kind;
    run->scr.colours = {0x1F, 0x17, 0x30, 0x4E};
    // The key reader asks again while Alt is held; one picture per ask.
    pc.on_picture = [this] {
      Picture p;
      static_cast<harness::Picture&>(p) = pc.pictures.back();
      p.img = run->img;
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

  harness::PictureMachine pc;
  std::unique_ptr<multimode::MmRun> run;
  std::vector<Picture> pictures;
};

// A whole editor run through the real menu, with a picture of the screen
// each time the program asks for a key (the image is not reachable from
// outside a run, so the pictures hold the screen only).  The harness gives
// the working directory, PRG2.DEF, the exit status and the files.
struct ProgramRun : harness::PictureRun {
  std::string temp() const { return result.file("TEMP.PRG"); }
  std::uint8_t temp_byte(int address) const {
    std::string t = temp();
    return address < static_cast<int>(t.size()) ? static_cast<std::uint8_t>(t[address]) : 0;
  }
};

inline ProgramRun run_program(const multimode::Deliverable& d, const std::vector<std::string>& args,
                              const std::string& script, const harness::RunOptions& options = {}) {
  ProgramRun out;
  static_cast<harness::PictureRun&>(out) = harness::run_with_pictures(
      [&d](platform::Machine& pc, const std::vector<std::string>& a) {
        multimode::editor_main(pc, d, a);
      },
      args, script, options);
  return out;
}

}  // namespace options_rig
