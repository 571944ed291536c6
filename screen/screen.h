// Text-screen toolkit: cursor and keys, strings and fills in video memory,
// windows with save slots and drop shadow, field highlights.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace screen {

using platform::KeyWord;

constexpr int PARK_ROW = 25;
constexpr int PROMPT_ROW = 24;

// Key codes: the ASCII byte of the key word, or its scan code when that byte
// is 0, so extended keys share codes with characters.
using KeyCode = std::uint8_t;
constexpr KeyCode KEY_ALT_HELD = 0x01;
constexpr KeyCode KEY_BACKSPACE = 0x08;
constexpr KeyCode KEY_TAB = 0x09;
constexpr KeyCode KEY_ENTER = 0x0D;
constexpr KeyCode KEY_ESC = 0x1B;
constexpr KeyCode KEY_F1 = 0x3B;
constexpr KeyCode KEY_F2 = 0x3C;
constexpr KeyCode KEY_F5 = 0x3F;
constexpr KeyCode KEY_HOME = 0x47;
constexpr KeyCode KEY_UP = 0x48;
constexpr KeyCode KEY_PGUP = 0x49;
constexpr KeyCode KEY_LEFT = 0x4B;
constexpr KeyCode KEY_RIGHT = 0x4D;
constexpr KeyCode KEY_DOWN = 0x50;
constexpr KeyCode KEY_PGDN = 0x51;

constexpr KeyCode key_code(KeyWord w) {
  return static_cast<KeyCode>((w & 0xFF) != 0 ? (w & 0xFF) : (w >> 8));
}
constexpr std::uint8_t key_ascii(KeyWord w) {
  return static_cast<std::uint8_t>(w & 0xFF);
}
constexpr std::uint8_t key_scan(KeyWord w) {
  return static_cast<std::uint8_t>(w >> 8);
}

// Fixed attributes.
constexpr std::uint8_t ATTR_MONO = 0x07;
constexpr std::uint8_t ATTR_MONO_HIGHLIGHT = 0x70;
constexpr std::uint8_t ATTR_SHADOW = 0x08;
constexpr std::uint8_t ATTR_ALERT = 0x4F;
constexpr std::uint8_t ATTR_PROMPT = 0x1F;

// The display kind letter from the video mode: 'B' (mode 2), 'C' (mode 3),
// 'M' (mode 7), or 0 before it is set.  Anything but 'C' draws monochrome.
using DisplayKind = char;

struct ColourSet {
  std::uint16_t grid_field = ATTR_MONO;
  std::uint16_t main_window = ATTR_MONO;
  std::uint16_t popup = ATTR_MONO;
  std::uint16_t highlight = ATTR_MONO_HIGHLIGHT;
};

enum WindowOp : int { WIN_OPEN = 1, WIN_CLOSE = 2, WIN_DRAW = 3 };
enum HighlightOp : int { HILITE_ON = 1, HILITE_OFF = 2 };

constexpr int SCREEN_SAVE_SLOTS = 5;
constexpr int SLOT_MAIN = 0;
constexpr int SLOT_SCREEN = 1;
constexpr int SLOT_POPUP = 3;
constexpr int SLOT_CCT = 4;

// Code page 437 frame characters of one deliverable.
struct FrameChars {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};
constexpr FrameChars kFrameDoubleHorizontal{213, 184, 212, 190, 205, 179};
constexpr FrameChars kFrameSingle{218, 191, 192, 217, 196, 179};

// A saved rectangle: entry i * 80 + j holds the cell of rectangle row i,
// column j in its low 16 bits.
using ScreenSaveSlot = std::array<std::uint32_t, platform::kRows * platform::kCols>;
constexpr int kHighlightCells = 40;

// The toolkit's state for one run: the machine, the display kind, the
// colours and the save areas of the window routines and the highlighter.
struct Screen {
  explicit Screen(platform::Machine& machine, FrameChars frame_chars = kFrameSingle)
      : pc(machine), frame(frame_chars) {}

  platform::Machine& pc;
  FrameChars frame;
  DisplayKind display_kind = 0;
  ColourSet colours;
  std::array<ScreenSaveSlot, SCREEN_SAVE_SLOTS> plain_window_saves{};
  std::array<ScreenSaveSlot, SCREEN_SAVE_SLOTS> window_saves{};
  std::array<ScreenSaveSlot, SCREEN_SAVE_SLOTS> shadow_window_saves{};
  std::array<std::uint32_t, kHighlightCells> highlight_saves{};

  bool colour() const { return display_kind == 'C'; }
};

// --- BIOS services ---
void scr_set_cursor(Screen& s, int row, int col);
inline void scr_park_cursor(Screen& s) {
  scr_set_cursor(s, PARK_ROW, 0);
}
KeyWord scr_get_key(Screen& s);
int scr_get_video_mode(Screen& s);
std::uint8_t scr_read_char_above(Screen& s, int row, int col);
void scr_beep(Screen& s);

// Console output at the BIOS cursor: characters only, attributes kept.
void scr_print(Screen& s, std::string_view text);
// The same after putting the BIOS cursor at (row, col).
void scr_print_at(Screen& s, int row, int col, std::string_view text);
// printf-style formatting into a string.
std::string strprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- direct video output ---
void scr_put_string(Screen& s, int row, int col, std::string_view text);
void scr_fill_rect(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour);
void scr_plain_window(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour,
                      int op, int slot);
void scr_window(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour, int op,
                int slot);
void scr_shadow_window(Screen& s, int col_l, int col_r, int row_t, int row_b, std::uint16_t colour,
                       int op, int slot);
void scr_highlight_field(Screen& s, int row, int col, int width, int op);

// A rectangle of the screen; the right column and the bottom row are
// exclusive.
struct Box {
  int col_l, col_r, row_t, row_b;
};

// Which window routine draws a box: a blank fill, a framed window, or a
// framed window with its drop shadow (framed on "B" and "M" displays).
enum class WindowKind { Plain, Framed, Shadowed };

// A window as one value: its routine, its box and its save slot, so that
// it is opened and closed on the same cells.
struct Window {
  WindowKind kind;
  Box box;
  int slot;
};

// Saves what the window covers, then draws it in the colour.
void scr_open(Screen& s, const Window& w, std::uint16_t colour);
// Puts back what the window covered when it was opened.
void scr_close(Screen& s, const Window& w);

// A fixed text of a screen or pop-up at its position.
struct ScreenText {
  int row, col;
  const char* text;
};
// Writes each text with scr_put_string.
void scr_put_texts(Screen& s, std::span<const ScreenText> texts);

}  // namespace screen
