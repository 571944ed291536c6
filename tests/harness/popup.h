// The screen a pop-up must show, worked out from the rules of the window
// routines and the string writer rather than by running them: the screen
// before it, the box drawn over it (frame characters, a blank interior, one
// attribute), the drop shadow (attribute 08h over the characters beneath)
// and the pop-up's lines on top, each in the attribute of its first cell,
// running on into the next cells whether or not they lie in the box.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "tests/harness/picture.h"

namespace harness {

struct PopupLook {
  screen::Box box;
  std::uint8_t attr;  // the colour passed, or 07h on "B" and "M" displays
  bool shadow;        // a shadowed window on a "C" display
  std::vector<screen::ScreenText> lines;
  screen::FrameChars frame = screen::kFrameDoubleHorizontal;
};

inline Cells popup_look(const Cells& before, const PopupLook& p) {
  Cells out = before;
  auto put = [&out](int row, int col, std::uint8_t ch, std::uint8_t attr) {
    out[row * platform::kCols + col] = platform::make_cell(ch, attr);
  };
  const screen::Box& b = p.box;
  for (int row = b.row_t; row < b.row_b; ++row) {
    for (int col = b.col_l; col < b.col_r; ++col) {
      const bool top = row == b.row_t, bottom = row == b.row_b - 1;
      const bool left = col == b.col_l, right = col == b.col_r - 1;
      std::uint8_t ch = 0;
      if (top && left)
        ch = p.frame.top_left;
      else if (top && right)
        ch = p.frame.top_right;
      else if (bottom && left)
        ch = p.frame.bottom_left;
      else if (bottom && right)
        ch = p.frame.bottom_right;
      else if (top || bottom)
        ch = p.frame.horizontal;
      else if (left || right)
        ch = p.frame.vertical;
      put(row, col, ch, p.attr);
    }
  }
  if (p.shadow) {
    auto shade = [&out](int row, int col) {
      platform::Cell& c = out[row * platform::kCols + col];
      c = platform::make_cell(platform::cell_char(c), screen::ATTR_SHADOW);
    };
    for (int row = b.row_t + 1; row <= b.row_b; ++row) {
      shade(row, b.col_r);
      shade(row, b.col_r + 1);
    }
    for (int col = b.col_l + 1; col <= b.col_r; ++col) shade(b.row_b, col);
  }
  for (const screen::ScreenText& line : p.lines) {
    const int first = line.row * platform::kCols + line.col;
    const std::uint8_t attr = platform::cell_attr(out[first]);
    for (int i = 0; line.text[i] != '\0'; ++i)
      out[first + i] = platform::make_cell(static_cast<std::uint8_t>(line.text[i]), attr);
  }
  return out;
}

// The first cells where two screens differ, as "row,col a/b" with the cell
// words in hexadecimal, for a readable failure.
inline std::string cells_differing(const Cells& a, const Cells& b) {
  std::string out;
  int shown = 0;
  for (int i = 0; i < platform::kRows * platform::kCols && shown < 8; ++i) {
    if (a[i] == b[i]) continue;
    char text[40];
    std::snprintf(text, sizeof text, "%d,%d %04X/%04X ", i / platform::kCols, i % platform::kCols,
                  a[i], b[i]);
    out += text;
    ++shown;
  }
  return out;
}

}  // namespace harness
