// Our stand-in for the PC: video memory, BIOS video and keyboard, bell and
// speaker, console at the cursor, clock and the print step.  Everything above
// this layer reaches the machine only through this interface.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace platform {

// What became of the print command.
enum class PrintResult {
  Printed,     // it ran and ended with status 0
  NotStarted,  // it could not be started
  Failed,      // it ended with another status
  Killed,      // a signal ended it
};

struct PrintOutcome {
  PrintResult result = PrintResult::Printed;
  int code = 0;                // errno (NotStarted), exit status (Failed), signal (Killed)
  std::string command = "lp";  // its name, as the setting gives it

  bool printed() const { return result == PrintResult::Printed; }
  // What went wrong, in one line ("the print command lp ended with status
  // 1"); "" when printed.
  std::string failure_text() const;
};

constexpr int kRows = 25;
constexpr int kCols = 80;

// Key word as the BIOS keyboard service gives it: scan code high, ASCII low.
using KeyWord = std::uint16_t;

// Shift-flag bit of the Alt key (BIOS keyboard flags byte).
constexpr std::uint8_t kShiftAlt = 0x08;

// One text cell: character code low byte, attribute high byte.
using Cell = std::uint16_t;
constexpr Cell make_cell(std::uint8_t ch, std::uint8_t attr) {
  return static_cast<Cell>(ch | (attr << 8));
}
constexpr std::uint8_t cell_char(Cell c) {
  return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t cell_attr(Cell c) {
  return static_cast<std::uint8_t>(c >> 8);
}

class Machine {
 public:
  Machine();
  virtual ~Machine() = default;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // --- video memory: 80 x 25 cells, blanks in attribute 07h at power-on ---
  Cell cell(int row, int col) const;
  void set_cell(int row, int col, Cell value);
  // Linear cell index (row * 80 + col); out-of-range writes are dropped and
  // reads give 0, so no caller can run past the last cell.
  Cell cell_at(int index) const;
  void set_cell_at(int index, Cell value);

  // --- BIOS video ---
  void set_cursor(int row, int col);  // row 25 is the parked, hidden position
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  Cell read_at_cursor() const;  // character and attribute at the cursor
  void set_cursor_shape(std::uint8_t start, std::uint8_t end);
  std::uint16_t cursor_shape() const { return cursor_shape_; }
  virtual int video_mode() = 0;  // 2, 3 or 7

  // --- BIOS keyboard ---
  virtual bool key_waiting() = 0;
  virtual KeyWord read_key() = 0;  // waits for a key
  virtual std::uint8_t shift_flags() = 0;
  // The toolkit's key read, polling as the BIOS is asked: the key word when
  // a key is waiting, else 0001H when Alt is held, else ask again.  A back
  // end that cannot see Alt waits for the key instead.
  virtual KeyWord key_or_alt();

  // --- sound ---
  virtual void bell() = 0;          // DOS output of 07h
  virtual void speaker_beep() = 0;  // the two-tone speaker beep

  // --- console at the cursor (characters only; attributes are kept) ---
  void console_putc(char ch);  // BIOS teletype: CR, LF, BS, BEL, wrap, scroll
  void console_puts(const std::string& text);
  // Echoing single-character read: an extended key gives 0 now and its scan
  // code on the next call.
  int console_getche();
  // Line read for numeric input: echoes, Backspace erases, Enter ends; at
  // most max_len characters are taken.  Ctrl-Z or Ctrl-D at the start of a
  // line is the end of the input, as on a DOS or a Unix console: nothing.
  std::optional<std::string> console_read_line(std::size_t max_len = 80);

  // --- clock and printer ---
  virtual std::time_t now() = 0;
  [[nodiscard]] virtual PrintOutcome print_file(const std::string& path) = 0;

 protected:
  std::array<Cell, kRows * kCols> video_;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  std::uint16_t cursor_shape_ = 0x0607;
  int pending_scan_ = -1;  // second half of an extended key for console_getche
};

// The print step: runs PRGEDIT_PRINT_COMMAND (split on blanks; "lp" when it
// is unset or holds only blanks) with the file as its last argument,
// directly, without a shell, and waits for it to end, however long it
// takes.  The command runs in a process group of its own, so that a signal
// that ends the program can end it and whatever it started; the terminal's
// own signals come to the program, which passes them on.  A command that
// stops because it needs the terminal (to write where output from the
// background stops, or to read) is given the terminal, when the program
// has it, and taken it back when it ends.
[[nodiscard]] PrintOutcome run_print_command(const std::string& path);

// The ctime(3) text of a time, as the report prints it.
std::string ctime_text(std::time_t t);

}  // namespace platform
