// What the data layer needs of a run: the screen it reads the grid from and
// prints its messages on, the grid cursor its messages move, the answers of
// the IF and bandsplit questions, and the hooks through which it calls up
// into the editor family (questions, valid-code lists).
#pragma once

#include <functional>

#include "screen/screen.h"

namespace personality {

constexpr int GRID_FIRST_ROW = 6;
constexpr int GRID_LAST_ROW = 21;

// First screen column of each field of a grid row.
constexpr int COL_TX_FREQ = 8;
constexpr int COL_RX_FREQ = 22;
constexpr int COL_TX_TONE = 36;
constexpr int COL_RX_TONE = 49;
constexpr int COL_CCT = 62;
constexpr int COL_STE = 70;

struct GridCursor {
  int row = GRID_FIRST_ROW;
  int col = 8;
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
