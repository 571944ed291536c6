// Output files written whole or not at all.  The bytes go to a scratch file
// of a fresh name beside the target, created exclusively (never through a
// link, with the mode a new file gets under the umask); every write, the
// sync and the close are checked, and only then is the scratch file renamed
// over the target.  A failure removes the scratch file and leaves any
// earlier target as it was; so does a signal that ends the program.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class WriteResult {
  Written,
  NotCreated,   // the file could not be created or put in place of the target
  WriteFailed,  // it was created, but a write, the sync or the close failed
};

struct WriteOutcome {
  WriteResult result = WriteResult::Written;
  int error = 0;  // errno of the step that failed; 0 when written

  bool written() const { return result == WriteResult::Written; }
  // Why it failed, as the system says it ("Permission denied"); "" when written.
  std::string reason() const;
};

// Writes data to path (a relative path is taken in the current directory).
[[nodiscard]] WriteOutcome write_file_whole(const std::string& path, std::string_view data);

}  // namespace platform
