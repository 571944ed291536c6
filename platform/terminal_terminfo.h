// The terminal's description, read without setting the terminal up.
#pragma once

namespace platform::terminal {

// Whether the terminal named by TERM draws colours.
bool terminal_has_colours();

// Whether the terminal that curses has set up can place the cursor: one
// that cannot (TERM=dumb) would show nothing of the screen.
bool terminal_addresses_cursor();

}  // namespace platform::terminal
