// The legacy editor's own forms of a few toolkit pieces: a key read that
// waits for a key and nothing else, the two-tone speaker beep, the cursor
// shape, the grid key loop, and number entry on the console.
#pragma once

#include <string>

#include "editor_common/grid.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace legacy {

// This editor's forms of scr_get_key and scr_beep: waits for a key and
// gives its BIOS word (scan code high, ASCII low), not looking at a held
// Alt; and the two-tone beep of the PC speaker.
platform::KeyWord scr_wait_key(screen::Screen& s);
void scr_speaker_beep(screen::Screen& s);
// The block cursor (start line 0, end line 10), set once at start-up.
void scr_set_cursor_shape(screen::Screen& s);

// The grid key loop on legacy key codes: the ASCII byte, else 100H plus the
// scan code, so extended keys never match letters; bytes 80H-FFH match
// nothing.  "?", "H", "h" open the field's help, F2 copies the character
// above down the column, Escape and F1 end editing; every key without a
// meaning, Tab and the other extended keys included, beeps.
extern const editor::GridLoop kGridEdit128;

// The console's input as formatted input reads it: the rest of the line
// typed last, which the next reads take their numbers and words from.
struct ConsoleInput {
  std::string pending;
};

// A number question: the prompt written at (row, col), the first time and
// after a refused answer, and the cursor at (row, cursor_col) where the
// console echoes what is typed.
struct NumberQuestion {
  int row, col;
  const char* prompt;
  const char* retry_prompt;
  int cursor_col;
  int low, high;  // the numbers taken
};

// Asks until a number from low to high is typed and gives it; the rest of
// its line is dropped.  Text that is no number has its word dropped, and it,
// a number out of range (also one too large for an int), an empty line or
// the end of the input (Ctrl-Z or Ctrl-D) brings the retry prompt.  The
// console echoes what is typed, also past the pop-up's frame: the pop-up
// that asks puts those cells back when it closes.
[[nodiscard]] int ask_number(screen::Screen& s, ConsoleInput& in, const NumberQuestion& q);

}  // namespace legacy
