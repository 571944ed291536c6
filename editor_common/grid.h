// The channel grid that every editor family edits on: 16 rows of six fields
// (Tx and Rx frequency, Tx and Rx tone, CCT, STE) at the columns of the grid
// layout table.  While a page is edited its values live only on the screen;
// the key loop writes typed characters straight into the cells and the page
// commit reads them back.
//
// The key loop is one routine driven by a loop row: which action each key
// word stands for and how the loop beeps.  The families' loops are such
// rows; another loop is a short function from key words to actions.
#pragma once

#include <functional>

#include "editor_common/popups.h"
#include "personality/context.h"
#include "personality/grid_layout.h"
#include "platform/machine.h"
#include "screen/screen.h"

namespace editor {

using personality::GridCursor;

// The edit column after / before col: the fixed points are skipped, the last
// column of a field steps to the first of the next one, and column 70 and
// column 8 wrap to each other; any other column moves by one.  The row is
// the caller's business.
int grid_next_column(int col);
int grid_prev_column(int col);

// Blanks every entry field of rows 6-21 in the grid-field colour and writes
// the fixed decimal points.
void grid_blank_fields(screen::Screen& s);

// The help pop-ups of one deliverable, by kind of field; an empty one shows
// nothing.
struct GridHelp {
  std::function<void()> frequency;
  std::function<void()> tones;
  std::function<void()> cct_ste;
};
// Opens the help of the field under col; columns outside every field's help
// columns do nothing.
void help_for_column(int col, const GridHelp& help);
// The grid help of three help boxes (nullptr: none for that kind of field),
// each shown by help_show in the editor's window kind and slot.
GridHelp grid_help_boxes(screen::Screen& s, screen::WindowKind kind, int slot,
                         const HelpBox* frequency, const HelpBox* tones, const HelpBox* cct_ste);

// --- frames ---

// The column titles on row 5.
void grid_draw_titles(screen::Screen& s);
// Prints number_of(row) with `format` at (row, col) of every grid row, at the
// BIOS cursor, so the numbers take the attributes already there.
void grid_number_rows(screen::Screen& s, int col, const char* format,
                      const std::function<int(int row)>& number_of);
// The channel form: titles and the channel numbers 1-16 in column 3.
void grid_draw_channel_frame(screen::Screen& s);
// The bank form: titles, "A" beside channel 1 and "B" beside channel 9, and
// each bank numbered 1-8 in column 5.
void grid_draw_bank_frame(screen::Screen& s);

// --- the key loop ---

// What a key does in the grid.
enum class GridAction {
  None,   // nothing
  Beep,   // the loop's beep, nothing else
  End,    // the loop returns at once
  Type,   // the key's ASCII byte goes into the cell; the cursor advances
  Left,   // previous column
  Right,  // next column; stops at the last row
  Up,
  Down,
  Home,      // row 6, column 8
  Tab,       // first column of the next field; from STE to the next row
  NewRow,    // column 8 of the next row
  CopyDown,  // the character above fills the column down to row 21
  Help,      // the help of the cursor's field
};

struct GridLoop {
  GridAction (*action)(platform::KeyWord key);
  void (*beep)(screen::Screen& s);
  // How the loop waits for a key: the toolkit's read (which also reports a
  // held Alt), or a family's own.
  platform::KeyWord (*read_key)(screen::Screen& s) = screen::scr_get_key;
};

// The KeyCode loop, extended keys sharing codes with characters (typed "H"
// is Up, Insert writes character 0), keys without a meaning ignored: with F5
// help, and without it.
extern const GridLoop kGridEdit;
extern const GridLoop kGridEditWithoutHelp;
// The loop on 9-bit codes (ASCII byte, else 100H + scan code), which tells
// extended keys from letters, opens the help with "?", "H" or "h", has no
// copy-down and beeps at every key it does not use.
extern const GridLoop kGridEditNineBit;

// The 9-bit key code of a key word.
constexpr unsigned key_code9(platform::KeyWord key) {
  return (key & 0xFF) != 0 ? (key & 0xFFu) : 0x100u + (key >> 8);
}

// Carries out one action at the cursor; help(col) serves Help.
void grid_act(screen::Screen& s, GridCursor& c, GridAction action, std::uint8_t ascii,
              const std::function<void(int col)>& help, const GridLoop& loop);
// The key loop: runs from the cursor until a key ends it and leaves the
// cursor where editing stopped.  After every other key a row above 21 or
// below 6 becomes 6, and a typed capital Q ends the program with EXIT_ERROR.
void grid_edit(screen::Screen& s, GridCursor& c, const GridLoop& loop,
               const std::function<void(int col)>& help);

}  // namespace editor
