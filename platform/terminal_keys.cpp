// Terminal keys to BIOS key words, as a US PC keyboard gives them.
#include <curses.h>

#include <string>

#include "platform/terminal_detail.h"
#include "platform/us_keyboard.h"

namespace platform::terminal {

namespace {

struct CursesKeyRow {
  int key;
  KeyWord word;
};

// Keypad keys of the terminal and the PC key each stands for.  KEY_F(13) is
// Shift-F1 on terminals of the xterm kind; the keypad corner keys and the
// Find/Select pair are Home, PgUp, End and PgDn on some terminals.
const CursesKeyRow kCursesKeys[] = {
    {KEY_UP, 0x4800},     {KEY_DOWN, 0x5000},      {KEY_LEFT, 0x4B00},  {KEY_RIGHT, 0x4D00},
    {KEY_HOME, 0x4700},   {KEY_END, 0x4F00},       {KEY_PPAGE, 0x4900}, {KEY_NPAGE, 0x5100},
    {KEY_IC, 0x5200},     {KEY_DC, 0x5300},        {KEY_F(1), 0x3B00},  {KEY_F(2), 0x3C00},
    {KEY_F(3), 0x3D00},   {KEY_F(4), 0x3E00},      {KEY_F(5), 0x3F00},  {KEY_F(6), 0x4000},
    {KEY_F(7), 0x4100},   {KEY_F(8), 0x4200},      {KEY_F(9), 0x4300},  {KEY_F(10), 0x4400},
    {KEY_F(13), 0x5400},  {KEY_BACKSPACE, 0x0E08}, {KEY_ENTER, 0x1C0D}, {KEY_A1, 0x4700},
    {KEY_A3, 0x4900},     {KEY_C1, 0x4F00},        {KEY_C3, 0x5100},    {KEY_FIND, 0x4700},
    {KEY_SELECT, 0x4F00},
};

// SS3 sequences (Escape, "O", one character) that reach the reader when the
// terminal's description does not name them: the numeric keypad in
// application mode, as tmux sends it, gives the PC keypad's keys with Num
// Lock on; the cursor keys and F1-F4 their PC keys.
struct Ss3Row {
  char final;
  KeyWord word;
};
const Ss3Row kSs3Keys[] = {
    {'p', 0x5230}, {'q', 0x4F31}, {'r', 0x5032}, {'s', 0x5133}, {'t', 0x4B34}, {'u', 0x4C35},
    {'v', 0x4D36}, {'w', 0x4737}, {'x', 0x4838}, {'y', 0x4939}, {'n', 0x532E}, {'M', 0x1C0D},
    {'k', 0x4E2B}, {'m', 0x4A2D}, {'j', 0x372A}, {'o', 0x352F}, {'A', 0x4800}, {'B', 0x5000},
    {'C', 0x4D00}, {'D', 0x4B00}, {'H', 0x4700}, {'F', 0x4F00}, {'P', 0x3B00}, {'Q', 0x3C00},
    {'R', 0x3D00}, {'S', 0x3E00},
};

// CSI sequences (Escape, "[", parameters, final byte) that reach the reader
// when the terminal's description does not name them, as when a program runs
// inside tmux with TERM=xterm-256color: tmux sends Home as ESC [ 1 ~ while
// that description expects ESC O H.  Each is given without its ESC [.
struct CsiRow {
  const char* sequence;
  KeyWord word;
};
const CsiRow kCsiKeys[] = {
    {"A", 0x4800},   {"B", 0x5000},   {"C", 0x4D00},   {"D", 0x4B00},   {"H", 0x4700},
    {"F", 0x4F00},   {"1~", 0x4700},  {"7~", 0x4700},  {"4~", 0x4F00},  {"8~", 0x4F00},
    {"2~", 0x5200},  {"3~", 0x5300},  {"5~", 0x4900},  {"6~", 0x5100},  {"11~", 0x3B00},
    {"12~", 0x3C00}, {"13~", 0x3D00}, {"14~", 0x3E00}, {"15~", 0x3F00}, {"17~", 0x4000},
    {"18~", 0x4100}, {"19~", 0x4200}, {"20~", 0x4300}, {"21~", 0x4400},
};

constexpr int kEsc = 0x1B;
constexpr int kMaxSequence = 32;  // longest unknown sequence read before giving up

}  // namespace

std::optional<KeyWord> bios_word_for_curses_key(int key) {
  for (const auto& row : kCursesKeys) {
    if (row.key == key) return row.word;
  }
  return std::nullopt;
}

std::optional<KeyWord> bios_word_for_char(int ch) {
  switch (ch) {
    case '\r':
    case '\n': return 0x1C0D;
    case 0x08:
    case 0x7F: return 0x0E08;
    case kEsc: return 0x011B;
    default: break;
  }
  if (ch >= 1 && ch <= 0x7E) return key_for_char(static_cast<char>(ch));
  return std::nullopt;  // NUL, and characters no US PC keyboard types
}

RawInput KeyReader::get(int timeout_ms) {
  if (pushed_back_) {
    RawInput in = *pushed_back_;
    pushed_back_.reset();
    return in;
  }
  return source_(timeout_ms);
}

std::optional<KeyWord> KeyReader::ss3_key() {
  RawInput in = get(kEscapeDelayMs);
  if (in.kind == RawInput::kKey) pushed_back_ = in;
  if (in.kind != RawInput::kChar) return std::nullopt;
  for (const auto& row : kSs3Keys) {
    if (row.final == in.value) return row.word;
  }
  return std::nullopt;
}

// Reads the rest of an unrecognised sequence: a CSI sequence runs to its
// final byte (40h-7Eh) and gives its PC key when it is one of kCsiKeys.
// Input that cannot belong to the sequence is kept for the next read.
std::optional<KeyWord> KeyReader::csi_or_skip(int introducer) {
  if (introducer != '[') return std::nullopt;  // Escape with one character: nothing more
  std::string sequence;
  for (int n = 0; n < kMaxSequence; ++n) {
    RawInput in = get(kEscapeDelayMs);
    if (in.kind == RawInput::kNone) return std::nullopt;
    if (in.kind == RawInput::kKey || in.value < 0x20 || in.value > 0x7E) {
      pushed_back_ = in;
      return std::nullopt;
    }
    sequence.push_back(static_cast<char>(in.value));
    if (in.value >= 0x40) {  // final byte
      for (const auto& row : kCsiKeys) {
        if (sequence == row.sequence) return row.word;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<KeyWord> KeyReader::next(int timeout_ms) {
  RawInput in = get(timeout_ms);
  switch (in.kind) {
    case RawInput::kNone: return std::nullopt;
    case RawInput::kKey: return bios_word_for_curses_key(in.value);
    case RawInput::kChar: break;
  }
  if (in.value != kEsc) return bios_word_for_char(in.value);
  // curses has already waited for the rest of a key it knows, so what is
  // still to come belongs to the same burst of input.
  RawInput after = get(0);
  if (after.kind == RawInput::kNone) return 0x011B;
  if (after.kind == RawInput::kKey || after.value == kEsc) {
    // Escape, then a key of its own.
    pushed_back_ = after;
    return 0x011B;
  }
  if (after.value == 'O') return ss3_key();
  return csi_or_skip(after.value);
}

}  // namespace platform::terminal
