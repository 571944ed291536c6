// Scripted back end for tests: keys come from a queue, the screen can be read
// back as text and attributes, bells, beeps and print runs are recorded, and
// a test chooses what becomes of the print command.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/us_keyboard.h"

namespace platform {

// Thrown when a run reads a key after the script has run out: the test fails
// with this message instead of waiting for a key that never comes.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A queue entry that stands for "Alt held, no key waiting": key_waiting()
// says no and the shift flags carry the Alt bit, once.
constexpr unsigned kAltHeldEntry = 0x10000;

class ScriptedMachine : public Machine {
 public:
  explicit ScriptedMachine(int video_mode = 3, std::time_t clock = 0)
      : mode_(video_mode), clock_(clock) {}

  void push_key(KeyWord key) { keys_.push_back(key); }
  void push_alt_held() { keys_.push_back(kAltHeldEntry); }
  void push_keys(const std::vector<unsigned>& keys) {
    for (unsigned k : keys) keys_.push_back(k);
  }
  std::size_t keys_left() const { return keys_.size(); }
  void set_video_mode(int mode) { mode_ = mode; }
  void set_clock(std::time_t t) { clock_ = t; }

  int video_mode() override { return mode_; }
  bool key_waiting() override;
  KeyWord read_key() override;
  std::uint8_t shift_flags() override;
  void bell() override { ++bells; }
  void speaker_beep() override { ++beeps; }
  std::time_t now() override { return clock_; }
  // Records the file and gives the outcome the test chose.
  PrintOutcome print_file(const std::string& path) override {
    printed.push_back(path);
    return print_outcome;
  }

  // The screen as 25 lines of 80 characters; character 0 reads as a blank.
  std::vector<std::string> screen_lines() const;
  std::string screen_line(int row) const;
  std::string text_at(int row, int col, int width) const;
  std::uint8_t attr_at(int row, int col) const { return cell_attr(cell(row, col)); }
  std::uint8_t char_at(int row, int col) const { return cell_char(cell(row, col)); }

  int bells = 0;
  int beeps = 0;
  std::vector<std::string> printed;
  PrintOutcome print_outcome;  // what each print run gives: printed, unless a test says

 private:
  int mode_;
  std::time_t clock_;
  std::deque<unsigned> keys_;
  bool alt_now_ = false;
};

// Key words by name for scripts: "Esc", "Enter", "F1", "PgDn", "Up", ...,
// single characters, and "Alt" for the held-Alt entry.  Unknown names throw.
unsigned key_by_name(const std::string& name);
// A blank-separated list of key names; a word of several characters that is
// not a key name is typed character by character ("0330000").
std::vector<unsigned> keys(const std::string& script);

}  // namespace platform
