// Output files (TEMP.PRG, HEX.PRG, the report) are written whole or not at
// all: the bytes go to a scratch file beside the target, every write and the
// close are checked, and only then is the scratch file renamed over the
// target.  A failure removes the scratch file and leaves any earlier target
// as it was.
#pragma once

#include <string>
#include <string_view>

namespace personality {

// The output files, in the current directory: the edited image or the
// printed report, and the hexadecimal dump.
inline constexpr const char* TEMP_FILE = "TEMP.PRG";
inline constexpr const char* HEX_FILE = "HEX.PRG";

enum class OutfileResult {
  Written,
  NotCreated,   // the file could not be created or put in place of the target
  WriteFailed,  // it was created, but a write, the flush or the close failed
};

// Writes data to path (relative paths are taken in the current directory).
// On any failure the target is left untouched.
[[nodiscard]] OutfileResult outfile_write(const std::string& path, std::string_view data);

}  // namespace personality
