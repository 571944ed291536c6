// The terminal's description, read before curses mode is set up.  Kept in a
// file of its own: <term.h> defines every capability name as a macro.
#include "platform/terminal_terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace platform::terminal {

namespace {

bool has_string(const char* cap) {
  const char* s = tigetstr(cap);
  return s != nullptr && s != reinterpret_cast<const char*>(-1);
}

}  // namespace

bool terminal_has_colours() {
  int err = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &err) != OK) return false;
  int colours = tigetnum("colors");
  int pairs = tigetnum("pairs");
  bool settable = has_string("setaf") || has_string("setf");
  del_curterm(cur_term);
  return colours >= 8 && pairs > 0 && settable;
}

bool terminal_addresses_cursor() {
  return has_string("cup");
}

}  // namespace platform::terminal
