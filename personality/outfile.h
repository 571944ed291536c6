// Output files (TEMP.PRG, HEX.PRG, the report) are written whole or not at
// all: the bytes go to a scratch file beside the target, every write and the
// close are checked, and only then is the scratch file renamed over the
// target.  A failure removes the scratch file and leaves any earlier target
// as it was.
#pragma once

#include <string>
#include <string_view>

namespace personality {

// Writes data to path (relative paths are taken in the current directory).
// Returns false, with the target untouched, when anything fails.
[[nodiscard]] bool outfile_write(const std::string& path, std::string_view data);

}  // namespace personality
