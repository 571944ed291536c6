// The terminal back end: the 80 x 25 cells drawn with ncursesw, the
// terminal's keys read as BIOS key words, and the program entry that leaves
// the terminal as it found it on every way out.
#include "platform/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/cleanup.h"
#include "platform/exit.h"
#include "platform/terminal_detail.h"
#include "platform/terminal_terminfo.h"

namespace platform {

namespace terminal {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in
// curses numbers.
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

CellStyle cell_style(std::uint8_t attr, ColourDepth depth) {
  CellStyle st;
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool bright = (fg & 0x08) != 0;
  st.blink = (attr & 0x80) != 0;
  if (depth == ColourDepth::kNone) {
    st.reverse = bg != 0;
    st.bold = bright;
    return st;
  }
  st.coloured = true;
  st.bg = kPcToCurses[bg];
  st.fg = kPcToCurses[fg & 0x07];
  if (bright) {
    if (depth == ColourDepth::k16) {
      st.fg = static_cast<short>(st.fg + 8);
    } else {
      st.bold = true;
    }
  }
  return st;
}

}  // namespace terminal

namespace {

using terminal::CellStyle;
using terminal::ColourDepth;
using terminal::RawInput;

// Whether curses mode is on, for the signal handlers: they end it before the
// program goes.
volatile std::sig_atomic_t g_curses_active = 0;

extern "C" void on_terminating_signal(int sig) {
  tidy_for_signal(sig);
  if (g_curses_active) endwin();
  _exit(EXIT_ERROR);
}

extern "C" void on_fault_signal(int sig) {
  // SA_RESETHAND has put back the default action, so the signal raised again
  // ends the program as it would have without this handler.
  tidy_for_fault_signal();
  if (g_curses_active) endwin();
  raise(sig);
}

// A stop signal from outside (kill -TSTP; Ctrl-Z is a key here) gives the
// terminal back while the program is stopped, and the screen is drawn whole
// when it goes on.  Curses is left out of it: it would otherwise guard every
// draw against the signal with two system calls.  A stop that comes during
// a draw waits for its end.
volatile std::sig_atomic_t g_drawing = 0;
volatile std::sig_atomic_t g_stop_pending = 0;
volatile std::sig_atomic_t g_resumed = 0;

void stop_now() {
  const int saved_errno = errno;
  const bool active = g_curses_active;
  if (active) endwin();
  struct sigaction stop {};
  struct sigaction ours {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t tstp, old;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &tstp, &old);
  raise(SIGTSTP);  // stopped here until continued
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  if (active) g_resumed = 1;
  errno = saved_errno;
}

// Without SA_RESTART: the key read it interrupts returns, and the loop
// around it draws the screen again.
extern "C" void on_stop_signal(int) {
  if (g_drawing) {
    g_stop_pending = 1;
  } else {
    stop_now();
  }
}

// A signal that was ignored when the program started (as under nohup)
// stays ignored.  One call a signal: start-up installs some fifty.
void install_handler(int sig, void (*handler)(int), int flags, const sigset_t& mask) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_mask = mask;
  sa.sa_flags = flags;
  struct sigaction old {};
  if (sigaction(sig, &sa, &old) == 0 && old.sa_handler == SIG_IGN) sigaction(sig, &old, nullptr);
}

// A write to a closed pipe or past the file-size limit fails and is
// reported like any failed write, instead of ending the program mid-save.
void install_signal_handlers() {
  const sigset_t mask = terminating_signal_set();
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sigismember(&mask, sig) == 1) install_handler(sig, on_terminating_signal, 0, mask);
  }
  for (int sig : fault_signals()) install_handler(sig, on_fault_signal, SA_RESETHAND, mask);
  install_handler(SIGTSTP, on_stop_signal, 0, mask);
  for (int sig : {SIGPIPE, SIGXFSZ}) std::signal(sig, SIG_IGN);
}

// The cells hold code page 437 characters that curses can only show through
// a UTF-8 locale; only the character type is taken from the environment, so
// number formatting stays that of the C locale.
void use_utf8_characters() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

constexpr int kPollMs = 50;  // how long key_waiting waits before saying no

// Whether the keyboard is gone for good (the terminal hung up, or input was
// closed): curses then reports "no key" at once, for ever, and a program
// waiting for a key would spin.
bool input_gone() {
  struct pollfd pfd {};
  pfd.fd = STDIN_FILENO;
  pfd.events = POLLIN;
  return poll(&pfd, 1, 0) == 1 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

class TerminalMachine final : public Machine {
 public:
  TerminalMachine() : keys_([this](int timeout_ms) { return read_raw(timeout_ms); }) {}
  ~TerminalMachine() override { restore(); }

  // Colour text mode 3 on a colour terminal, else monochrome mode 7; asked
  // of the terminal's description, so no screen is set up for it.
  int video_mode() override {
    if (mode_ == 0) {
      bool colour = started_ ? depth_ != ColourDepth::kNone : terminal::terminal_has_colours();
      mode_ = colour ? 3 : 7;
    }
    return mode_;
  }

  // Keys typed while the terminal is too small to show the screen are
  // dropped: nothing they would do could be seen.
  bool key_waiting() override {
    if (pending_) return true;
    draw();
    pending_ = keys_.next(kPollMs);
    if (too_small_) pending_.reset();
    return pending_.has_value();
  }

  KeyWord read_key() override {
    if (pending_) {
      KeyWord k = *pending_;
      pending_.reset();
      return k;
    }
    for (;;) {
      draw();
      std::optional<KeyWord> k = keys_.next(-1);
      if (k && !too_small_) return *k;
    }
  }

  // Alt cannot be seen on a terminal, so waiting for Alt or a key is
  // waiting for a key: asleep until input, a signal or a resize.
  std::uint8_t shift_flags() override { return 0; }
  KeyWord key_or_alt() override { return read_key(); }

  void bell() override {
    if (started_) {
      beep();
    } else {
      std::fputc('\a', stdout);
      std::fflush(stdout);
    }
  }
  void speaker_beep() override { bell(); }

  std::time_t now() override { return std::time(nullptr); }
  // The print command writes to the terminal (lp says its request id), so
  // the editor's screen is given back first; a later key read sets it up again.
  PrintOutcome print_file(const std::string& path) override {
    restore();
    return run_print_command(path);
  }

  // Ends curses mode and gives the terminal back as it was before.
  void restore() {
    if (!started_) return;
    g_curses_active = 0;
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    started_ = false;
  }

 private:
  void start();
  bool fits();
  void draw();
  void draw_once();
  short pair_for(short fg, short bg);
  struct Look {
    bool made = false;
    attr_t attrs = A_NORMAL;
    short pair = 0;
  };
  const Look& look_of(std::uint8_t attr);
  void put(int index);
  RawInput read_raw(int timeout_ms);

  SCREEN* screen_ = nullptr;
  bool started_ = false;
  int mode_ = 0;
  ColourDepth depth_ = ColourDepth::kNone;
  std::array<short, 256> pairs_{};  // curses pair of each fg/bg, 0 = not yet made
  short next_pair_ = 1;
  std::array<Look, 256> looks_{};  // by attribute byte
  bool cursor_shown_ = false;
  bool redraw_all_ = true;
  bool too_small_ = false;  // the size notice is shown instead of the screen
  int small_lines_ = 0, small_cols_ = 0;
  std::array<Cell, kRows * kCols> shown_{};
  int shown_row_ = -1, shown_col_ = -1;
  terminal::KeyReader keys_;
  std::optional<KeyWord> pending_;
};

std::string size_notice(int cols, int lines) {
  return "terminal is " + std::to_string(cols) + " x " + std::to_string(lines) +
         "; the editor needs at least " + std::to_string(kCols) + " x " + std::to_string(kRows);
}

[[noreturn]] void refuse(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  program_exit(EXIT_ERROR);
}

void TerminalMachine::start() {
  std::fflush(stdout);
  std::fflush(stderr);
  if (!isatty(STDIN_FILENO)) refuse("error: the editor reads its keys from a terminal");
  if (!isatty(STDOUT_FILENO)) refuse("error: the editor shows its screen on a terminal");
  use_utf8_characters();
  screen_ = newterm(nullptr, stdout, stdin);
  const char* term = std::getenv("TERM");
  if (screen_ == nullptr) {
    refuse(std::string("error: cannot set up the terminal (TERM=") + (term ? term : "") + ")");
  }
  started_ = true;
  g_curses_active = 1;
  if (!terminal::terminal_addresses_cursor()) {
    restore();
    refuse(std::string("error: the terminal (TERM=") + (term ? term : "") +
           ") cannot place the cursor, so the editor cannot show its screen");
  }
  int lines = 0, cols = 0;
  getmaxyx(stdscr, lines, cols);
  if (lines < kRows || cols < kCols) {
    restore();
    refuse(size_notice(cols, lines));
  }
  raw();  // every Ctrl-letter reaches the program as a key
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(terminal::kEscapeDelayMs);
  // A draw is always finished: curses need not look for keys typed ahead
  // while it writes, which costs two system calls a draw.
  typeahead(-1);
  depth_ = ColourDepth::kNone;
  if (has_colors() && start_color() == OK)
    depth_ = COLORS >= 16 ? ColourDepth::k16 : ColourDepth::k8;
  // The terminal's own colours stand for pair 0 where every attribute can
  // have a pair of its own: going back to them between draws is then the
  // shortest reset.
  const int combinations = depth_ == ColourDepth::k16 ? 16 * 8 : 8 * 8;
  if (depth_ != ColourDepth::kNone && COLOR_PAIRS > combinations) use_default_colors();
  pairs_.fill(0);
  next_pair_ = 1;
  looks_.fill(Look{});
  redraw_all_ = true;
  too_small_ = false;
  // Curses writes every draw out in two pieces until it has once been
  // suspended and resumed; a suspension before anything is drawn (the first
  // draw resumes it) makes every draw one write to the terminal.
  endwin();
}

short TerminalMachine::pair_for(short fg, short bg) {
  short& pair = pairs_[(bg & 0x0F) << 4 | (fg & 0x0F)];
  if (pair == 0 && next_pair_ < COLOR_PAIRS) {
    if (init_pair(next_pair_, fg, bg) == OK) pair = next_pair_++;
  }
  return pair;  // 0, the terminal's default colours, when the pairs run out
}

// While the terminal is smaller than the screen, one line in its middle
// says so; the screen is drawn whole again once it is large enough.
bool TerminalMachine::fits() {
  int lines = 0, cols = 0;
  getmaxyx(stdscr, lines, cols);
  if (lines >= kRows && cols >= kCols) {
    if (too_small_) redraw_all_ = true;
    too_small_ = false;
    return true;
  }
  if (too_small_ && lines == small_lines_ && cols == small_cols_) return false;
  too_small_ = true;
  small_lines_ = lines;
  small_cols_ = cols;
  std::string text = size_notice(cols, lines);
  int width = std::min(static_cast<int>(text.size()), cols);
  attrset(A_NORMAL);
  erase();
  mvaddnstr(lines / 2, std::max(0, (cols - width) / 2), text.c_str(), width);
  curs_set(0);
  refresh();
  shown_row_ = shown_col_ = -1;
  return false;
}

// How curses draws one attribute byte, worked out (and its colour pair
// made) the first time the attribute is drawn.
const TerminalMachine::Look& TerminalMachine::look_of(std::uint8_t attr) {
  Look& look = looks_[attr];
  if (!look.made) {
    CellStyle st = terminal::cell_style(attr, depth_);
    look.attrs = A_NORMAL;
    if (st.bold) look.attrs |= A_BOLD;
    if (st.blink) look.attrs |= A_BLINK;
    if (st.reverse) look.attrs |= A_REVERSE;
    look.pair = st.coloured ? pair_for(st.fg, st.bg) : 0;
    look.made = true;
  }
  return look;
}

void TerminalMachine::put(int index) {
  Cell cell = video_[index];
  const Look& look = look_of(cell_attr(cell));
  wchar_t text[2] = {static_cast<wchar_t>(terminal::cp437_to_unicode(cell_char(cell))), 0};
  cchar_t cc;
  setcchar(&cc, text, look.attrs, look.pair, nullptr);
  mvadd_wch(index / kCols, index % kCols, &cc);
}

// Curses is handed only the cells that changed since the last draw, and the
// cursor when it moved; all of them after the terminal was set up again or
// resized, when the terminal's picture is not to be trusted.
void TerminalMachine::draw() {
  for (;;) {
    struct Drawing {
      Drawing() { g_drawing = 1; }
      ~Drawing() { g_drawing = 0; }
    };
    {
      Drawing drawing;
      draw_once();
    }
    if (!g_stop_pending) return;
    g_stop_pending = 0;
    stop_now();
  }
}

void TerminalMachine::draw_once() {
  if (g_resumed) {
    g_resumed = 0;
    redraw_all_ = true;
  }
  if (!started_) start();
  if (!fits()) return;
  const bool cursor_moved = cursor_row_ != shown_row_ || cursor_col_ != shown_col_;
  bool changed = false;
  if (redraw_all_) {
    clearok(stdscr, TRUE);
    for (int i = 0; i < kRows * kCols; ++i) put(i);
    changed = true;
  } else {
    for (int r = 0; r < kRows; ++r) {
      const Cell* now = &video_[r * kCols];
      const Cell* was = &shown_[r * kCols];
      if (std::equal(now, now + kCols, was)) continue;
      for (int c = 0; c < kCols; ++c) {
        if (now[c] != was[c]) put(r * kCols + c);
      }
      changed = true;
    }
  }
  if (!changed && !cursor_moved) return;
  // Row 25 is the parked cursor: hidden.
  const bool visible = cursor_row_ < kRows && cursor_col_ < kCols;
  if (visible) move(cursor_row_, cursor_col_);
  if (redraw_all_ || visible != cursor_shown_) curs_set(visible ? 1 : 0);
  refresh();
  shown_ = video_;
  shown_row_ = cursor_row_;
  shown_col_ = cursor_col_;
  cursor_shown_ = visible;
  redraw_all_ = false;
}

RawInput TerminalMachine::read_raw(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  wint_t ch = 0;
  int got = wget_wch(stdscr, &ch);
  if (got == ERR) {
    if (input_gone()) {
      restore();
      program_exit(EXIT_ERROR);
    }
    return {};
  }
  if (got == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) redraw_all_ = true;
    return {RawInput::kKey, static_cast<int>(ch)};
  }
  return {RawInput::kChar, static_cast<int>(ch)};
}

}  // namespace

int run_in_terminal(const ProgramBody& body, int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  install_signal_handlers();
  TerminalMachine pc;
  int status = EXIT_SAVED;
  std::string message;
  try {
    body(pc, args);
  } catch (const ProgramExit& e) {
    status = e.status;
    message = e.message;
  } catch (const std::exception& e) {
    pc.restore();
    std::fprintf(stderr, "error: %s\n", e.what());
    status = EXIT_ERROR;
  } catch (...) {
    pc.restore();
    std::fprintf(stderr, "error: unexpected failure\n");
    status = EXIT_ERROR;
  }
  pc.restore();
  std::fflush(stdout);
  if (!message.empty()) std::fprintf(stderr, "error: %s\n", message.c_str());
  return status;
}

}  // namespace platform
