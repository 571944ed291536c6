// The terminal's description, read without setting the terminal up.
#pragma once

namespace platform::terminal {

// Whether the terminal named by TERM draws colours.
bool terminal_has_colours();

}  // namespace platform::terminal
