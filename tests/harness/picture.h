// Pictures of the scripted screen: every cell, the cursor and the bells at
// one moment, and a scripted machine that takes one each time the program
// waits for a key or reads one, so that a test sees what a person sees
// between keys.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scripted.h"
#include "tests/harness/run.h"

namespace harness {

using Cells = std::array<platform::Cell, platform::kRows * platform::kCols>;

inline Cells cells_of(const platform::Machine& pc) {
  Cells c{};
  for (int i = 0; i < platform::kRows * platform::kCols; ++i) c[i] = pc.cell_at(i);
  return c;
}

struct Picture {
  Cells cells{};
  int cursor_row = 0, cursor_col = 0;
  int bells = 0;
  int beeps = 0;  // the speaker's

  platform::Cell cell(int row, int col) const { return cells[row * platform::kCols + col]; }
  std::uint8_t attr(int row, int col) const { return platform::cell_attr(cell(row, col)); }
  std::uint8_t chr(int row, int col) const { return platform::cell_char(cell(row, col)); }
  // The text of a stretch of a row; character 0 reads as a blank.
  std::string text(int row, int col, int width) const {
    std::string s;
    for (int c = col; c < col + width; ++c) {
      std::uint8_t ch = chr(row, c);
      s.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
    }
    return s;
  }
  std::string line(int row) const { return text(row, 0, platform::kCols); }
};

inline Picture picture_of(const platform::ScriptedMachine& pc) {
  Picture p;
  p.cells = cells_of(pc);
  p.cursor_row = pc.cursor_row();
  p.cursor_col = pc.cursor_col();
  p.bells = pc.bells;
  p.beeps = pc.beeps;
  return p;
}

// Takes a picture each time the program asks whether a key is waiting (once
// per ask, so also while Alt is held) or, with KeyRead, each time it reads a
// key.  on_picture runs after each one, for a test that notes more.
class PictureMachine : public platform::ScriptedMachine {
 public:
  enum class When { KeyWaiting, KeyRead };
  explicit PictureMachine(When when = When::KeyWaiting) : when_(when) {}

  bool key_waiting() override {
    if (when_ == When::KeyWaiting) take();
    return ScriptedMachine::key_waiting();
  }
  platform::KeyWord read_key() override {
    if (when_ == When::KeyRead) take();
    return ScriptedMachine::read_key();
  }

  std::vector<Picture> pictures;
  std::function<void()> on_picture;

 private:
  void take() {
    pictures.push_back(picture_of(*this));
    if (on_picture) on_picture();
  }
  When when_;
};

// A whole program run (as harness::run) on a picture machine, with the video
// mode and clock of the options: the pictures at every key wait, and last
// the screen as the program left it.
struct PictureRun {
  RunResult result;  // status, files and standard output (its machine is not the one run)
  std::vector<Picture> pictures;
  std::size_t keys_left = 0;  // of the script, when the run ended
};

inline PictureRun run_with_pictures(const platform::ProgramBody& body,
                                    const std::vector<std::string>& args,
                                    const std::vector<unsigned>& keys,
                                    const RunOptions& options = {},
                                    PictureMachine::When when = PictureMachine::When::KeyWaiting) {
  PictureRun out;
  PictureMachine pc(when);
  pc.set_video_mode(options.video_mode);
  pc.set_clock(options.clock);
  pc.push_keys(keys);
  out.result = run([&](platform::Machine&, const std::vector<std::string>& a) { body(pc, a); },
                   args, "", options);
  out.pictures = std::move(pc.pictures);
  out.pictures.push_back(picture_of(pc));
  out.keys_left = pc.keys_left();
  return out;
}
inline PictureRun run_with_pictures(const platform::ProgramBody& body,
                                    const std::vector<std::string>& args, const std::string& script,
                                    const RunOptions& options = {},
                                    PictureMachine::When when = PictureMachine::When::KeyWaiting) {
  return run_with_pictures(body, args, platform::keys(script), options, when);
}

}  // namespace harness
