// Output files (TEMP.PRG, HEX.PRG, the report) are written whole or not at
// all: the bytes go to a scratch file beside the target, created exclusively
// under a fresh name; every write, the sync and the close are checked, and
// only then is the scratch file renamed over the target.  A failure (or a
// signal that ends the program) removes the scratch file and leaves any
// earlier target as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace personality {

// The output files, in the current directory: the edited image or the
// printed report, and the hexadecimal dump.
inline constexpr const char* TEMP_FILE = "TEMP.PRG";
inline constexpr const char* HEX_FILE = "HEX.PRG";

// Written; NotCreated: the file could not be created or put in place of the
// target; WriteFailed: it was created, but a write, the sync or the close
// failed.
using OutfileResult = platform::WriteResult;
// The result with the errno of the step that failed.
using OutfileOutcome = platform::WriteOutcome;

// Writes data to path (relative paths are taken in the current directory),
// and says why when it fails.  On any failure the target is left untouched.
[[nodiscard]] OutfileOutcome outfile_save(const std::string& path, std::string_view data);
[[nodiscard]] inline OutfileResult outfile_write(const std::string& path, std::string_view data) {
  return outfile_save(path, data).result;
}

// What a failed save tells the user: "TEMP.PRG could not be written:
// Permission denied" (name as given, then the system's reason).
std::string outfile_failure_text(const std::string& name, const OutfileOutcome& outcome);
// The same with the reason as text; an empty one leaves the text that goes
// before it ("TEMP.PRG could not be written: ").
std::string outfile_failure_text(const std::string& name, std::string_view reason);

}  // namespace personality
