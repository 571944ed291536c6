// What the data layer needs of a run: the screen it reads the grid from and
// prints its messages on, the grid cursor its messages move, the answers of
// the IF and bandsplit questions, and the hooks through which it calls up
// into the editor family (questions, valid-code lists).
#pragma once

#include <functional>

#include "personality/grid_layout.h"
#include "screen/screen.h"

namespace personality {

struct GridCursor {
  int row = GRID_FIRST_ROW;
  int col = COL_TX_FREQ;
};

// The deliverable families whose validation messages differ in text, width,
// bell and valid-code lists.
enum class MessageFamily { MultiMode, HalcyonS, RowLayout, HalcyonSX };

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
  explicit DataContext(screen::Screen& screen, MessageFamily f = MessageFamily::MultiMode)
      : scr(screen), family(f) {}

  screen::Screen& scr;
  MessageFamily family;
  GridCursor grid_cursor;
  int if_choice = 0;         // radio_if_choice: 0 until answered
  int bandsplit_choice = 0;  // 0 until answered; never saved
  Hooks hooks;
};

}  // namespace personality
