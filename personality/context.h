// What the data layer needs of a run: the screen it reads the grid from and
// prints its messages on, the form of those messages, the grid cursor they
// move, the answers of the IF and bandsplit questions, and the hooks through
// which it calls up into the editor family (questions, valid-code lists).
#pragma once

#include <functional>

#include "personality/grid_layout.h"
#include "screen/screen.h"

namespace personality {

struct GridCursor {
  int row = GRID_FIRST_ROW;
  int col = COL_TX_FREQ;
};

// How one deliverable shows the four validation messages: its texts (each
// with one %d, padded to the deliverable's width), where they go, whether a
// bell comes first and whether a tone message opens the list of valid codes,
// with the cursor parked first or left behind the text.
struct MessageForm {
  const char* text[4];  // channel invalid, out of band, CTCSS invalid, DCG invalid
  int row, col;
  bool bell_first;
  bool lists;
  bool park_before_ctcss_list;
  bool park_before_dcg_list;
  // What sounds first where bell_first says so: the bell, or the
  // deliverable's own beep.
  void (*beep)(screen::Screen& s) = screen::scr_beep;
};

struct Hooks {
  // The radio-IF question: returns at once while if_choice is set, else asks
  // and stores 1 or 2 in if_choice.  May end the program.
  std::function<void()> ask_radio_if;
  // The low-band bandsplit question: asks and stores 1 or 2 in
  // bandsplit_choice.  May end the program.
  std::function<void()> ask_bandsplit;
  // The valid-code lists that the single-personality tone messages open.
  std::function<void()> show_ctcss_list;
  std::function<void()> show_dcg_list;
};

struct DataContext {
  DataContext(screen::Screen& screen, const MessageForm& message_form)
      : scr(screen), messages(message_form) {}

  screen::Screen& scr;
  const MessageForm& messages;
  GridCursor grid_cursor;
  int if_choice = 0;         // radio_if_choice: 0 until answered
  int bandsplit_choice = 0;  // 0 until answered; never saved
  // The carrier-control time of the Halcyon editors, 0-7 ((code + 1) x 30 s):
  // held apart from the image while the program runs, merged into it before
  // saving.
  int cct_time_code = 0;
  Hooks hooks;
};

}  // namespace personality
