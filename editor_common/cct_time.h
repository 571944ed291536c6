// The carrier-control time pop-up of the editors that keep one CCT time for
// all channels: the time (code + 1) x 30 seconds written over the blanks of
// "CCT time      min. ", F2 stepping it 0-7 and round, F1 closing.  Each
// editor gives its window, its lines and what its other keys do.
#pragma once

#include <span>

#include "editor_common/popups.h"
#include "screen/screen.h"

namespace editor {

struct CctPopup {
  screen::Window window;
  // The pop-up's lines; the last is "CCT time      min. ", whose blanks
  // the time text is written over.
  std::span<const screen::ScreenText> lines;
  bool at_cursor;  // lines and time printed at the BIOS cursor, not into video memory
  // What an extended key other than F1 and F2 sounds (cct_bell, or an
  // editor's own beep); nullptr: nothing.
  void (*other_keys)(screen::Screen& s);
};

// The DOS bell, written at the cursor.
void cct_bell(screen::Screen& s);

// The three lines at rows 10, 12 and 14, the time on row 14.
extern const screen::ScreenText kCctTimeLines[3];

// The text of a time code as the pop-up shows it, or nullptr for a code
// above 7, which shows nothing.
[[nodiscard]] const char* cct_time_text(int code);

// Shows the pop-up over the screen in the pop-up colour and changes code:
// F2 steps it (7, or a code above, becomes 0), F1 closes with the code as
// shown; typed keys, Alt held included, do nothing.  The change takes effect
// at once.
void cct_time_edit(screen::Screen& s, const CctPopup& p, int& code);

}  // namespace editor
