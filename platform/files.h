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

// Whether the directory entry `entry` holds a regular file that is the file
// at `path` (the same device and inode, under any name; links in `path` are
// followed).  A link at `entry` itself is not followed: writing the entry
// replaces the link and leaves its target alone.  False when either is
// missing.
[[nodiscard]] bool entry_is_file(const std::string& entry, const std::string& path);

// For tests, a full disk: while `error` is not 0, every write of
// write_file_whole fails with it after the scratch file has been created,
// as a write to a full file system does.  0 writes for real again.
void fail_writes_for_test(int error);

}  // namespace platform
