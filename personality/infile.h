// The files the editor only ever reads: the personality file named on the
// command line, and the colour file.
#pragma once

#include <cstddef>
#include <string>

namespace personality {

// The first `max_bytes` bytes of the file at `path` (fewer when the file is
// shorter).  A file that cannot be opened or read, or that is not a regular
// file (a FIFO, a terminal, another device), ends the program with
// EXIT_ERROR, saying which file and why once the terminal is given back.
[[nodiscard]] std::string personality_file_read(const std::string& path, std::size_t max_bytes);

}  // namespace personality
