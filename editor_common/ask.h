// The question pop-ups that the codecs open when the channel data cannot
// tell them how the radio is built: each is a window, a colour, fixed lines
// and a key rule; one routine asks any of them.
#pragma once

#include <span>

#include "editor_common/popups.h"
#include "screen/screen.h"

namespace editor {

struct Question {
  screen::Window window;
  Paint paint;
  std::span<const screen::ScreenText> lines;  // written in order
  bool lines_at_cursor;  // each line printed at the BIOS cursor with a line end, not into video
                         // memory
  bool beep_other_keys;  // extended keys other than F1 and F2 beep
};

// Opens the question, parks the cursor and reads keys: F1 answers 1, F2
// answers 2; a typed capital Q ends the program with EXIT_SAVED, writing
// nothing; every other key is ignored (extended ones beep where the question
// says so).  Closes the window and returns the answer.
[[nodiscard]] int ask(screen::Screen& s, const Question& q);

}  // namespace editor
