#include "legacy128/toolkit.h"

#include <climits>
#include <optional>

namespace legacy {

namespace {

using editor::GridAction;
using platform::KeyWord;

constexpr unsigned kExtended = 0x100;

// The speaker's cursor: lines 0 to 10 of the cell.
constexpr std::uint8_t kCursorStart = 0;
constexpr std::uint8_t kCursorEnd = 10;

GridAction legacy_action(KeyWord key) {
  const unsigned code = editor::key_code9(key);
  switch (code) {
    case ' ':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
    case 'D':
    case 'N':
    case 'Y':
    case 'd':
    case 'n':
    case 'y': return GridAction::Type;
    case screen::KEY_ENTER: return GridAction::NewRow;
    case screen::KEY_BACKSPACE:
    case kExtended + screen::KEY_LEFT: return GridAction::Left;
    case kExtended + screen::KEY_RIGHT: return GridAction::Right;
    case kExtended + screen::KEY_UP: return GridAction::Up;
    case kExtended + screen::KEY_DOWN: return GridAction::Down;
    case kExtended + screen::KEY_HOME: return GridAction::Home;
    case '?':
    case 'H':
    case 'h': return GridAction::Help;
    case kExtended + screen::KEY_F2: return GridAction::CopyDown;
    case screen::KEY_ESC:
    case kExtended + screen::KEY_F1: return GridAction::End;
    default: return GridAction::Beep;
  }
}

// Input longer than this is not taken (nor echoed): enough for any number an
// int holds and more, short enough to stay on the prompt's row.
constexpr std::size_t kInputWidth = 16;

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void skip_blanks(ConsoleInput& in) {
  std::size_t i = 0;
  while (i < in.pending.size() && is_blank(in.pending[i])) ++i;
  in.pending.erase(0, i);
}

// The next number of the input, as "%d" reads it: blanks skipped, a sign,
// then digits; a line is read when the rest of the last one is blank.
// Nothing for an empty line and for the end of the input; a value too large
// for an int is given as LLONG_MAX (or LLONG_MIN), never wrapped.
enum class Scan { Number, NotNumber, Nothing };
Scan scan_number(screen::Screen& s, ConsoleInput& in, long long& value) {
  skip_blanks(in);
  if (in.pending.empty()) {
    const std::optional<std::string> line = s.pc.console_read_line(kInputWidth);
    if (!line) return Scan::Nothing;
    in.pending = *line + "\n";
    skip_blanks(in);
    if (in.pending.empty()) return Scan::Nothing;
  }
  std::size_t i = 0;
  const bool negative = in.pending[i] == '-';
  if (in.pending[i] == '-' || in.pending[i] == '+') ++i;
  const std::size_t digits = i;
  long long v = 0;
  bool too_large = false;
  for (; i < in.pending.size() && in.pending[i] >= '0' && in.pending[i] <= '9'; ++i) {
    v = v * 10 + (in.pending[i] - '0');
    if (v > INT_MAX) {
      too_large = true;
      v = INT_MAX;
    }
  }
  const bool got_digits = i > digits;
  // The sign is taken even when no digit follows it.
  in.pending.erase(0, got_digits ? i : digits);
  if (!got_digits) return Scan::NotNumber;
  value = too_large ? (negative ? LLONG_MIN : LLONG_MAX) : (negative ? -v : v);
  return Scan::Number;
}

// "%*s": the next word (blanks skipped, then everything up to a blank).
void discard_word(ConsoleInput& in) {
  skip_blanks(in);
  std::size_t i = 0;
  while (i < in.pending.size() && !is_blank(in.pending[i])) ++i;
  in.pending.erase(0, i);
}

// The rest of the line, up to and including its line end.
void discard_line(ConsoleInput& in) {
  const std::size_t end = in.pending.find('\n');
  in.pending.erase(0, end == std::string::npos ? std::string::npos : end + 1);
}

}  // namespace

KeyWord scr_wait_key(screen::Screen& s) {
  return s.pc.read_key();
}

void scr_speaker_beep(screen::Screen& s) {
  s.pc.speaker_beep();
}

void scr_set_cursor_shape(screen::Screen& s) {
  s.pc.set_cursor_shape(kCursorStart, kCursorEnd);
}

const editor::GridLoop kGridEdit128{
    .action = legacy_action, .beep = scr_speaker_beep, .read_key = scr_wait_key};

int ask_number(screen::Screen& s, ConsoleInput& in, const NumberQuestion& q) {
  const char* prompt = q.prompt;
  long long value = 0;
  for (;;) {
    screen::scr_put_string(s, q.row, q.col, prompt);
    screen::scr_set_cursor(s, q.row, q.cursor_col);
    const Scan got = scan_number(s, in, value);
    if (got == Scan::Number && value >= q.low && value <= q.high) break;
    if (got == Scan::NotNumber) discard_word(in);
    prompt = q.retry_prompt;
  }
  discard_line(in);
  return static_cast<int>(value);
}

}  // namespace legacy
