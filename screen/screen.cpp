/*
 * Draws text, fills, windows and highlights by writing character-and-attribute cells through the
 * machine that a Screen refers to. Windows share one path: opening copies the covered cells into a
 * save slot and then draws, and closing copies them back. A close therefore has to name the same
 * box, style and slot as its open. Each window style has its own set of slots in the Screen, so
 * equal slot numbers in different styles normally do not collide.
 */
#include "screen/screen.h"

#include <cstdarg>
#include <cstdio>

namespace screen {

namespace {

using platform::Cell;
using platform::cell_attr;
using platform::cell_char;
using platform::kCols;
using platform::kRows;
using platform::make_cell;

// Monochrome displays (and an unset kind) draw every window and fill in 07h.
std::uint8_t window_attr(const Screen& s, std::uint16_t colour) {
  return s.colour() ? static_cast<std::uint8_t>(colour & 0xFF) : ATTR_MONO;
}

void put_cell(Screen& s, int row, int col, std::uint8_t ch, std::uint8_t attr) {
  s.pc.set_cell(row, col, make_cell(ch, attr));
}

// A rectangle's exclusive far bound: equal bounds count as one column or row.
int far_bound(int first, int bound) {
  return bound == first ? first + 1 : bound;
}

// Entries count from the rectangle's own corner, not the screen's: the cell two rows down and four
// columns in goes to 2 * 80 + 4 = 164. The slot does not record where the rectangle was, so
// restore_rect must be given the same bounds.
void save_rect(Screen& s, ScreenSaveSlot& slot, int col_l, int col_r, int row_t, int row_b) {
  col_r = far_bound(col_l, col_r);
  row_b = far_bound(row_t, row_b);
  for (int i = 0; row_t + i < row_b; ++i) {
    for (int j = 0; col_l + j < col_r; ++j) {
      int entry = i * kCols + j;
      if (entry < 0 || entry >= static_cast<int>(slot.size())) continue;
      slot[entry] = s.pc.cell(row_t + i, col_l + j);
    }
  }
}

void restore_rect(Screen& s, const ScreenSaveSlot& slot, int col_l, int col_r, int row_t,
                  int row_b) {
  col_r = far_bound(col_l, col_r);
  row_b = far_bound(row_t, row_b);
  for (int i = 0; row_t + i < row_b; ++i) {
    for (int j = 0; col_l + j < col_r; ++j) {
      int entry = i * kCols + j;
      if (entry < 0 || entry >= static_cast<int>(slot.size())) continue;
      s.pc.set_cell(row_t + i, col_l + j, static_cast<Cell>(slot[entry] & 0xFFFF));
    }
  }
}

bool valid_slot(int slot) {
  return slot >= 0 && slot < SCREEN_SAVE_SLOTS;
}

// Writes character 0 rather than a space. Both far bounds are exclusive and taken as they are, so
// equal bounds paint nothing here; scr_fill_rect widens them first.
void fill(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint8_t attr) {
  for (int col = col_l; col < col_r; ++col) {
    for (int row = row_t; row < row_b; ++row) put_cell(s, row, col, 0, attr);
  }
}

// The frame and interior of a framed window, in one attribute.
void draw_frame(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint8_t attr) {
  const FrameChars& f = s.frame;
  // The far bounds are exclusive, so the border lies one inside them. For columns 10 to 70 and
  // rows 5 to 14 the corners are at columns 10 and 69, rows 5 and 13, and the interior is columns
  // 11 to 68, rows 6 to 12.
  fill(s, col_l + 1, col_r - 1, row_t + 1, row_b - 1, attr);
  put_cell(s, row_t, col_l, f.top_left, attr);
  put_cell(s, row_b - 1, col_l, f.bottom_left, attr);
  put_cell(s, row_t, col_r - 1, f.top_right, attr);
  put_cell(s, row_b - 1, col_r - 1, f.bottom_right, attr);
  if (col_l + 1 < col_r - 1) {
    for (int col = col_l + 1; col <= col_r - 2; ++col) {
      put_cell(s, row_t, col, f.horizontal, attr);
      put_cell(s, row_b - 1, col, f.horizontal, attr);
    }
  }
  if (row_t + 1 < row_b - 1) {
    for (int row = row_t + 1; row <= row_b - 2; ++row) {
      put_cell(s, row, col_l, f.vertical, attr);
      put_cell(s, row, col_r - 1, f.vertical, attr);
    }
  }
}

// Keeps the character and replaces only the attribute, so text under the shadow stays readable.
// Shading a cell twice gives the same result.
void shade(Screen& s, int row, int col) {
  Cell c = s.pc.cell(row, col);
  put_cell(s, row, col, cell_char(c), ATTR_SHADOW);
}

}  // namespace

void scr_set_cursor(Screen& s, int row, int col) {
  s.pc.set_cursor(row, col);
}

KeyWord scr_get_key(Screen& s) {
  return s.pc.key_or_alt();
}

int scr_get_video_mode(Screen& s) {
  return s.pc.video_mode() & 0xFF;
}

// Moves the BIOS cursor to the row above and leaves it there; a caller that needs the old position
// must set it again.
std::uint8_t scr_read_char_above(Screen& s, int row, int col) {
  s.pc.set_cursor(row - 1, col);
  return cell_char(s.pc.read_at_cursor());
}

void scr_beep(Screen& s) {
  s.pc.bell();
}

void scr_print(Screen& s, std::string_view text) {
  for (char ch : text) s.pc.console_putc(ch);
}

void scr_print_at(Screen& s, int row, int col, std::string_view text) {
  scr_set_cursor(s, row, col);
  scr_print(s, text);
}

std::string strprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first pass only measures, and it uses up its argument list, hence the copy. The length
  // excludes the terminator, so the second pass is given one byte more. An empty result or a
  // formatting error returns an empty string.
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
  va_end(args);
  return out;
}

void scr_put_string(Screen& s, int row, int col, std::string_view text) {
  int index = row * kCols + col;
  if (index < 0 || index >= kRows * kCols) return;
  // The attribute of the starting cell is used for the whole text, even where later cells have
  // another one. The index is linear, so long text runs on into the next row and stops at the end
  // of the screen.
  std::uint8_t attr = cell_attr(s.pc.cell_at(index));
  // The first character goes out before the terminator is looked at, so an
  // empty text writes one cell holding character 0.
  std::size_t i = 0;
  do {
    std::uint8_t ch = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
    s.pc.set_cell_at(index, make_cell(ch, attr));
    ++i;
    ++index;
  } while (i < text.size() && text[i] != '\0' && index < kRows * kCols);
}

void scr_fill_rect(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour) {
  fill(s, col_l, far_bound(col_l, col_r), row_t, far_bound(row_t, row_b), window_attr(s, colour));
}

namespace {

// The part every window routine shares: WIN_CLOSE restores the saved area
// of the slot; WIN_OPEN saves it, then draws; WIN_DRAW only draws.  The
// saved area is the box, widened by what the routine draws outside it.
template <typename Draw>
void window_op(Screen& s, std::array<ScreenSaveSlot, SCREEN_SAVE_SLOTS>& saves, int col_l,
               int col_r, int row_t, int row_b, int op, int slot, Draw draw) {
  // This test comes before the operation is looked at, so even WIN_DRAW, which saves nothing,
  // needs a slot from 0 to 4.
  if (!valid_slot(slot)) return;
  if (op == WIN_CLOSE) {
    restore_rect(s, saves[slot], col_l, col_r, row_t, row_b);
    return;
  }
  if (op != WIN_OPEN && op != WIN_DRAW) return;
  // Saving has to come before drawing, or the slot would hold the window itself. Opening on a slot
  // already in use overwrites its cells, so overlapping windows of one style need different slots.
  if (op == WIN_OPEN) save_rect(s, saves[slot], col_l, col_r, row_t, row_b);
  draw();
}

}  // namespace

void scr_plain_window(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour,
                      int op, int slot) {
  window_op(s, s.plain_window_saves, col_l, col_r, row_t, row_b, op, slot,
            [&] { scr_fill_rect(s, col_l, col_r, row_t, row_b, colour); });
}

void scr_window(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour, int op,
                int slot) {
  window_op(s, s.window_saves, col_l, col_r, row_t, row_b, op, slot,
            [&] { draw_frame(s, col_l, col_r, row_t, row_b, window_attr(s, colour)); });
}

void scr_shadow_window(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour,
                       int op, int slot) {
  // Without colour the cells go to the slots of scr_window, and without the shadow margin. The
  // display kind must therefore stay the same between open and close.
  if (!s.colour()) {
    scr_window(s, col_l, col_r, row_t, row_b, ATTR_MONO, op, slot);
    return;
  }
  // The shadow takes two columns right of the window and one row below it.
  window_op(s, s.shadow_window_saves, col_l, col_r + 2, row_t, row_b + 1, op, slot, [&] {
    draw_frame(s, col_l, col_r, row_t, row_b, static_cast<std::uint8_t>(colour & 0xFF));
    // For columns 10 to 70 and rows 5 to 14, this shades columns 70 and 71 on rows 6 to 14, and
    // the loop below shades row 14 from column 11 to 70.
    for (int row = row_t + 1; row <= row_b; ++row) {
      shade(s, row, col_r);
      shade(s, row, col_r + 1);
    }
    for (int col = col_l + 1; col <= col_r; ++col) shade(s, row_b, col);
  });
}

// There is one save area, so a field should be switched off, with the same position and width,
// before another is switched on. Switching off keeps the characters now on screen, so text typed
// meanwhile survives.
void scr_highlight_field(Screen& s, int row, int col, int width, int op) {
  if (width <= 0) width = 1;
  if (width > kHighlightCells) width = kHighlightCells;
  int base = row * kCols + col;
  std::uint8_t on_attr =
      s.colour() ? static_cast<std::uint8_t>(s.colours.highlight & 0xFF) : ATTR_MONO_HIGHLIGHT;
  for (int i = 0; i < width; ++i) {
    int index = base + i;
    if (index < 0 || index >= kRows * kCols) break;
    Cell c = s.pc.cell_at(index);
    if (op == HILITE_ON) {
      // Only the attribute is kept, in the high byte as in a cell: 1Fh is stored as 1F00h.
      s.highlight_saves[i] = static_cast<std::uint32_t>(cell_attr(c)) << 8;
      s.pc.set_cell_at(index, make_cell(cell_char(c), on_attr));
    } else {
      auto attr = static_cast<std::uint8_t>((s.highlight_saves[i] >> 8) & 0xFF);
      s.pc.set_cell_at(index, make_cell(cell_char(c), attr));
    }
  }
}

namespace {

void window_value_op(Screen& s, const Window& w, std::uint16_t colour, int op) {
  const Box& b = w.box;
  switch (w.kind) {
    case WindowKind::Plain:
      return scr_plain_window(s, b.col_l, b.col_r, b.row_t, b.row_b, colour, op, w.slot);
    case WindowKind::Framed:
      return scr_window(s, b.col_l, b.col_r, b.row_t, b.row_b, colour, op, w.slot);
    case WindowKind::Shadowed:
      return scr_shadow_window(s, b.col_l, b.col_r, b.row_t, b.row_b, colour, op, w.slot);
  }
}

}  // namespace

void scr_open(Screen& s, const Window& w, std::uint16_t colour) {
  window_value_op(s, w, colour, WIN_OPEN);
}

void scr_close(Screen& s, const Window& w) {
  // The colour is unused on this path, since WIN_CLOSE only restores cells, so 0 will do.
  window_value_op(s, w, 0, WIN_CLOSE);
}

void scr_put_texts(Screen& s, std::span<const ScreenText> texts) {
  for (const ScreenText& t : texts) scr_put_string(s, t.row, t.col, t.text);
}

}  // namespace screen
