/*
 * Keeps a 25 by 80 screen in memory with a cursor, runs a text console over it, and starts the
 * print command. Console output goes through console_putc, which moves the cursor and scrolls;
 * console input comes from read_key, which a derived class supplies, and is echoed the same way.
 * The print step spawns the command, waits for its end without reaping it, then reaps and
 * unregisters it in one step with the terminating signals held, so its pid stays valid for a
 * signal handler throughout.
 */
#include "platform/machine.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cleanup.h"

extern char** environ;

namespace platform {

Machine::Machine() {
  video_.fill(make_cell(' ', 0x07));
}

Cell Machine::cell(int row, int col) const {
  // Both coordinates are tested, not just the index: row 0, column 80 would otherwise be index 80,
  // the first cell of row 1. A cursor parked on row 25 therefore reads as 0.
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return 0;
  return video_[row * kCols + col];
}

void Machine::set_cell(int row, int col, Cell value) {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return;
  video_[row * kCols + col] = value;
}

Cell Machine::cell_at(int index) const {
  if (index < 0 || index >= kRows * kCols) return 0;
  return video_[index];
}

void Machine::set_cell_at(int index, Cell value) {
  if (index < 0 || index >= kRows * kCols) return;
  video_[index] = value;
}

void Machine::set_cursor(int row, int col) {
  // The BIOS takes only the low bytes of the position.
  cursor_row_ = row & 0xFF;
  cursor_col_ = col & 0xFF;
}

Cell Machine::read_at_cursor() const {
  return cell(cursor_row_, cursor_col_);
}

void Machine::set_cursor_shape(std::uint8_t start, std::uint8_t end) {
  // Start line in the high byte, end line in the low one: 6 and 7 give 0x0607.
  cursor_shape_ = static_cast<std::uint16_t>(start << 8 | end);
}

// The order decides: a waiting key wins over a held Alt. Both calls are virtual, so a derived
// class sets what each turn of the loop sees.
KeyWord Machine::key_or_alt() {
  for (;;) {
    if (key_waiting()) return read_key();
    if (shift_flags() & kShiftAlt) return 0x0001;
  }
}

void Machine::console_putc(char ch) {
  auto scroll_if_needed = [this] {
    if (cursor_row_ < kRows) return;
    // The new bottom row is blank in the attribute of the old bottom row's first cell.
    std::uint8_t attr = cell_attr(cell(kRows - 1, 0));
    // Copying upwards from index 0 reads each cell before it is overwritten, since its source lies
    // 80 cells further on.
    for (int i = 0; i < (kRows - 1) * kCols; ++i) video_[i] = video_[i + kCols];
    for (int c = 0; c < kCols; ++c) video_[(kRows - 1) * kCols + c] = make_cell(' ', attr);
    cursor_row_ = kRows - 1;
  };
  switch (ch) {
    case '\r': cursor_col_ = 0; return;
    case '\n':
      ++cursor_row_;
      scroll_if_needed();
      return;
    case '\b':
      if (cursor_col_ > 0) --cursor_col_;
      return;
    case '\a': bell(); return;
    default: break;
  }
  // On the parked row nothing is drawn, but the column below still advances.
  if (cursor_row_ < kRows && cursor_col_ < kCols) {
    Cell old = cell(cursor_row_, cursor_col_);
    set_cell(cursor_row_, cursor_col_, make_cell(static_cast<std::uint8_t>(ch), cell_attr(old)));
  }
  // Writing in column 79 of row 24 makes the column 80, so the cursor goes to column 0 of row 25,
  // and the scroll brings it back to row 24.
  if (++cursor_col_ >= kCols) {
    cursor_col_ = 0;
    ++cursor_row_;
    scroll_if_needed();
  }
}

void Machine::console_puts(const std::string& text) {
  for (char ch : text) console_putc(ch);
}

int Machine::console_getche() {
  // The scan code kept from an extended key is handed out before another key is read, and is not
  // echoed. Key word 0x4800 gives 0 now and 0x48 on the next call.
  if (pending_scan_ >= 0) {
    int scan = pending_scan_;
    pending_scan_ = -1;
    return scan;
  }
  KeyWord key = read_key();
  int ascii = key & 0xFF;
  if (ascii == 0) {
    pending_scan_ = key >> 8;
    return 0;
  }
  console_putc(static_cast<char>(ascii));
  return ascii;
}

std::optional<std::string> Machine::console_read_line(std::size_t max_len) {
  constexpr int kCtrlD = 0x04;
  constexpr int kCtrlZ = 0x1A;
  std::string line;
  for (;;) {
    KeyWord key = read_key();
    int ascii = key & 0xFF;
    // Only an empty line can end the input; after some text the same control characters fall
    // through and are ignored below.
    const bool end_of_input = line.empty() && (ascii == kCtrlD || ascii == kCtrlZ);
    if (ascii == '\r' || ascii == '\n' || end_of_input) {
      console_putc('\r');
      console_putc('\n');
      if (end_of_input) return std::nullopt;
      return line;
    }
    if (ascii == '\b') {
      if (!line.empty()) {
        line.pop_back();
        // Backspace only moves the cursor, so a blank is written over the character and the cursor
        // moved back again.
        console_puts("\b \b");
      }
      continue;
    }
    if (ascii == 0 || ascii < ' ' || line.size() >= max_len) continue;
    line.push_back(static_cast<char>(ascii));
    console_putc(static_cast<char>(ascii));
  }
}

std::string PrintOutcome::failure_text() const {
  const std::string name = "the print command " + command;
  switch (result) {
    case PrintResult::Printed: return "";
    case PrintResult::NotStarted: return name + " could not be started: " + std::strerror(code);
    case PrintResult::Failed: return name + " ended with status " + std::to_string(code);
    case PrintResult::Killed:
      return name + " was ended by signal " + std::to_string(code) + " (" + strsignal(code) + ")";
  }
  return "";
}

namespace {

// The terminal whose foreground the program holds, or -1.
int foreground_terminal() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // Being a terminal is not enough: only the foreground group may hand it on, so a program in
    // the background gets -1.
    if (isatty(fd) && tcgetpgrp(fd) == getpgrp()) return fd;
  }
  return -1;
}

// Waits until the command has ended, leaving it to be reaped: until then
// its pid, and so its group's id, stays its own for a signal handler.
void wait_for_end(pid_t pid) {
  for (;;) {
    siginfo_t info{};
    // WNOWAIT leaves the ended command as a zombie for the caller to reap, and WSTOPPED also
    // reports a command that has merely stopped.
    if (waitid(P_PID, pid, &info, WEXITED | WSTOPPED | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (info.si_code != CLD_STOPPED) return;
    // Saved first because the next call overwrites info. Without that call the same stop would be
    // reported again on every turn.
    const int stop = info.si_status;
    waitid(P_PID, pid, &info, WSTOPPED | WNOHANG);  // takes the stop in
    // Any other stop is left alone, and the loop waits until the command is continued or ends.
    if (stop != SIGTTOU && stop != SIGTTIN) continue;
    const int fd = foreground_terminal();
    if (fd >= 0 && tcsetpgrp(fd, pid) == 0) {
      print_child_given_terminal(fd);
      // The negative pid continues the whole group, since helpers of the command may have stopped
      // with it.
      kill(-pid, SIGCONT);
    }
  }
}

PrintOutcome outcome(PrintResult result, int code, const std::string& command) {
  PrintOutcome out;
  out.result = result;
  out.code = code;
  out.command = command;
  return out;
}

PrintOutcome outcome_of(int status, const std::string& command) {
  // Tested first because a command killed by signal 9 has an exit status field of 0 and would pass
  // for printed.
  if (WIFSIGNALED(status)) return outcome(PrintResult::Killed, WTERMSIG(status), command);
  if (WEXITSTATUS(status) != 0) return outcome(PrintResult::Failed, WEXITSTATUS(status), command);
  return outcome(PrintResult::Printed, 0, command);
}

}  // namespace

PrintOutcome run_print_command(const std::string& path) {
  const char* setting = std::getenv("PRGEDIT_PRINT_COMMAND");
  std::vector<std::string> words;
  std::istringstream in(setting ? setting : "");
  for (std::string w; in >> w;) words.push_back(w);
  // Unset, empty or only blanks: the default.
  if (words.empty()) words.push_back("lp");
  // Added after the split, so a path with blanks stays one argument: "lp -s" gives lp, -s, path.
  words.push_back(path);
  std::vector<char*> argv;
  // These pointers reach into the strings of words, which must not grow or change until the spawn
  // is done.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // The command gets the signals as a program started from the shell would:
  // none held back, and the ones the editor ignores back at their defaults.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGXFSZ}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // Group 0 makes the child lead a new group whose id is its own pid, as wait_for_end and the
  // cleanup rely on.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  pid_t pid = 0;
  int error = 0;
  {
    // A signal that ends the editor finds the command registered, so it is
    // passed on to its group.
    TerminatingSignalsHeld held;
    // The error is the return value, not errno, and pid counts only when it is 0.
    error = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
    if (error == 0) print_child_begin(pid);
  }
  posix_spawnattr_destroy(&attr);
  if (error != 0) return outcome(PrintResult::NotStarted, error, words.front());
  wait_for_end(pid);
  int status = 0;
  {
    // It has ended; reaped and forgotten together, so a signal finds it
    // registered as long as its pid is its own.
    TerminatingSignalsHeld held;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    print_child_end();
  }
  return outcome_of(status, words.front());
}

// Local time, with the day padded by a blank to two places: the fifth is " 5".
std::string ctime_text(std::time_t t) {
  char buf[64];
  struct tm tmv {};
  localtime_r(&t, &tmv);
  // ctime's fixed form: "Www Mmm dd hh:mm:ss yyyy\n"
  std::strftime(buf, sizeof buf, "%a %b %e %H:%M:%S %Y\n", &tmv);
  return buf;
}

}  // namespace platform
