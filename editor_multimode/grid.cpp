#include "editor_multimode/grid.h"

#include <string>

#include "editor_multimode/screens.h"
#include "platform/exit.h"

namespace multimode {

namespace {

using personality::GRID_FIRST_ROW;
using personality::GRID_LAST_ROW;

struct Field {
  int first, last;  // screen columns, both inclusive
  int point;        // column of the fixed decimal point, or 0
};
constexpr Field kFields[] = {
    {COL_TX_FREQ, 15, 11}, {COL_RX_FREQ, 29, 25}, {COL_TX_TONE, 40, 39},
    {COL_RX_TONE, 53, 52}, {COL_CCT, 62, 0},      {COL_STE, 70, 0},
};

// Column steps that do not move by one.
struct Step {
  int from, to;
};
constexpr Step kNextSteps[] = {{10, 12}, {15, 22}, {24, 26}, {29, 36}, {38, 40},
                               {40, 49}, {51, 53}, {53, 62}, {62, 70}, {70, 8}};
constexpr Step kPrevSteps[] = {{12, 10}, {22, 15}, {26, 24}, {36, 29}, {40, 38},
                               {49, 40}, {53, 51}, {62, 53}, {70, 62}, {8, 70}};

int step(const Step (&table)[10], int col, int by_one) {
  for (const Step& s : table) {
    if (s.from == col) return s.to;
  }
  return col + by_one;
}

// Tab goes to the first column of the next field; from STE to the next row.
void tab(personality::GridCursor& c) {
  constexpr int kCount = sizeof kFields / sizeof kFields[0];
  for (int i = 0; i < kCount; ++i) {
    if (c.col < kFields[i].first || c.col > kFields[i].last) continue;
    if (i + 1 < kCount) {
      c.col = kFields[i + 1].first;
    } else {
      c.col = COL_TX_FREQ;
      ++c.row;
    }
    return;
  }
}

bool typed_character(std::uint8_t code) {
  if (code == ' ' || (code >= '0' && code <= '9')) return true;
  switch (code) {
    case 'D': case 'N': case 'R': case 'T': case 'Y':
    case 'd': case 'n': case 'r': case 't': case 'y':
      return true;
    default:
      return false;
  }
}

void advance(personality::GridCursor& c) {
  c.col = grid_next_column(c.col);
  if (c.col == COL_TX_FREQ) ++c.row;
}

// F2: the character above the cursor fills its column down to row 21.
void copy_down(screen::Screen& s, personality::GridCursor& c) {
  if (c.row == GRID_FIRST_ROW) return;
  for (int r = c.row; r <= GRID_LAST_ROW; ++r) {
    char ch = static_cast<char>(screen::scr_read_char_above(s, r, c.col));
    screen::scr_put_string(s, r, c.col, std::string_view(&ch, 1));
  }
  c.col = grid_next_column(c.col);
}

}  // namespace

int grid_next_column(int col) { return step(kNextSteps, col, +1); }
int grid_prev_column(int col) { return step(kPrevSteps, col, -1); }

void grid_blank_fields(screen::Screen& s) {
  for (const Field& f : kFields) {
    screen::scr_fill_rect(s, f.first, f.last + 1, GRID_FIRST_ROW, GRID_LAST_ROW + 1,
                          s.colours.grid_field);
  }
  for (int row = GRID_FIRST_ROW; row <= GRID_LAST_ROW; ++row) {
    for (const Field& f : kFields) {
      if (f.point) screen::scr_put_string(s, row, f.point, ".");
    }
  }
}

void help_for_column(int col, const GridHelp& help) {
  const std::function<void()>* pop_up = nullptr;
  if (col >= 8 && col <= 30) pop_up = &help.frequency;
  else if (col >= 36 && col <= 53) pop_up = &help.tones;
  else if (col >= 62 && col <= 79) pop_up = &help.cct_ste;
  if (pop_up && *pop_up) (*pop_up)();
}

void grid_edit(screen::Screen& s, personality::GridCursor& c,
               const std::function<void(int col)>& help) {
  screen::scr_set_cursor(s, c.row, c.col);
  for (;;) {
    platform::KeyWord word = screen::scr_get_key(s);
    screen::KeyCode code = screen::key_code(word);
    std::uint8_t ascii = screen::key_ascii(word);

    if (typed_character(code)) {
      char ch = static_cast<char>(ascii);
      screen::scr_put_string(s, c.row, c.col, std::string_view(&ch, 1));
      advance(c);
    } else {
      switch (code) {
        case screen::KEY_BACKSPACE:
        case screen::KEY_LEFT: c.col = grid_prev_column(c.col); break;
        case screen::KEY_TAB: tab(c); break;
        case screen::KEY_ENTER: c.col = COL_TX_FREQ; ++c.row; break;
        case screen::KEY_ESC:
        case screen::KEY_F1: return;
        case screen::KEY_F2: copy_down(s, c); break;
        case screen::KEY_F5: if (help) help(c.col); break;
        case screen::KEY_HOME: c.row = GRID_FIRST_ROW; c.col = COL_TX_FREQ; break;
        case screen::KEY_UP: --c.row; break;
        case screen::KEY_RIGHT:
          advance(c);
          if (c.row > GRID_LAST_ROW) c.row = GRID_LAST_ROW;
          break;
        case screen::KEY_DOWN: ++c.row; break;
        default: break;
      }
    }
    // Down, Enter, Tab and typing wrap from the last row to the first; Up
    // stops at the first.
    if (c.row < GRID_FIRST_ROW || c.row > GRID_LAST_ROW) c.row = GRID_FIRST_ROW;
    screen::scr_set_cursor(s, c.row, c.col);
    if (ascii == 'Q') platform::program_exit(platform::EXIT_ERROR);
  }
}

void grid_draw_frame(MmRun& run) {
  screen::Screen& s = run.scr;
  screen::scr_put_string(s, 5, 8,
                         "Tx Freq.      Rx Freq.     Tx Tone      Rx Tone      cct     ste");
  bool per32 = run.img.has_32_channels();
  run.current_mode = per32 ? run.current_page / 2 : run.current_page;
  screen::scr_print_at(s, 4, 28, screen::strprintf(" Current Mode #%d ", run.current_mode + 1));
  for (int row = GRID_FIRST_ROW; row <= GRID_LAST_ROW; ++row) {
    screen::scr_print_at(s, row, 3, screen::strprintf("%d ", row - 5));
  }
  if (per32 && run.current_page % 2 == 1) {
    for (int row = GRID_FIRST_ROW; row <= GRID_LAST_ROW; ++row) {
      screen::scr_print_at(s, row, 3, screen::strprintf("%d ", row + 11));
    }
  }
}

void grid_blank_fields(MmRun& run) { grid_blank_fields(run.scr); }

void help_for_column(MmRun& run, int col) {
  help_for_column(col, GridHelp{
                           .frequency = [&run] { help_frequency(run); },
                           .tones = [&run] { help_tones(run); },
                           .cct_ste = [&run] { help_cct_ste(run); },
                       });
}

void grid_edit(MmRun& run) {
  grid_edit(run.scr, run.data.grid_cursor, [&run](int col) { help_for_column(run, col); });
}

}  // namespace multimode
