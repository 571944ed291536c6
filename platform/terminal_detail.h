// Inner parts of the terminal back end that need no terminal to run: the
// code page 437 character table, the attribute-to-style rule and the key
// reader that turns curses input into BIOS key words.  Only the terminal
// back end and its tests include this header.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/machine.h"

namespace platform::terminal {

// The Unicode character that shows a code page 437 character; 0 shows as a
// blank, and the control codes 01h-1Fh and 7Fh show as their glyphs.
char32_t cp437_to_unicode(std::uint8_t ch);

// How one attribute byte looks on the terminal.  Colours are curses colour
// numbers (0-7, or 0-15 when the terminal has 16 colours).
struct CellStyle {
  bool coloured = false;  // fg/bg apply
  short fg = 7;
  short bg = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

enum class ColourDepth { kNone, k8, k16 };

// Foreground bits 0-3, background bits 4-6, blink bit 7.  Without colour the
// attribute is drawn as a monochrome adapter would: a background other than
// black is reverse video, a bright foreground is bold.
CellStyle cell_style(std::uint8_t attr, ColourDepth depth);

// One piece of input as curses delivers it.
struct RawInput {
  enum Kind { kNone, kKey, kChar };  // nothing in time, a curses key code, a character
  Kind kind = kNone;
  int value = 0;
};

// Waits up to timeout_ms (-1: for ever) for the next piece of input.
using RawSource = std::function<RawInput(int timeout_ms)>;

// The BIOS key word of a curses key code or of a typed character; nothing
// for input that has no PC key.
std::optional<KeyWord> bios_word_for_curses_key(int key);
std::optional<KeyWord> bios_word_for_char(int ch);

// How long the rest of an escape sequence may take to arrive.
constexpr int kEscapeDelayMs = 50;

// Reads BIOS key words from a raw source.  An Escape that curses hands on
// alone is the Escape key only when nothing follows it at once.  An SS3
// sequence that curses did not recognise is a keypad, cursor or F1-F4 key
// when it is one of those, and so is a CSI sequence of a cursor, editing or
// F1-F10 key; any other escape sequence (CSI, SS3, or Escape with a
// character, as terminals send for Alt) is read to its end and dropped, so
// it never reaches the program as Escape and characters.
class KeyReader {
 public:
  explicit KeyReader(RawSource source) : source_(std::move(source)) {}

  // The next key word, waiting up to timeout_ms for input (-1: for ever);
  // nothing when no input came in time or the input had no PC key.
  std::optional<KeyWord> next(int timeout_ms);

 private:
  RawInput get(int timeout_ms);
  std::optional<KeyWord> ss3_key();
  std::optional<KeyWord> csi_or_skip(int introducer);

  RawSource source_;
  std::optional<RawInput> pushed_back_;
};

}  // namespace platform::terminal
