// Input files opened safely, and output files written whole or not at all.
//
// An input file is looked at before it is read: only a regular file (or a
// link to one) is, so a FIFO, a terminal or another device named in its
// place is refused at once instead of blocking the program or reading the
// keyboard; it is opened without waiting and without becoming the
// program's terminal.
//
// Output files are written whole or not at all.  The bytes go to a scratch
// file of a fresh name beside the target, created exclusively (never
// through a link, with the mode a new file gets under the umask); every
// write, the sync and the close are checked, and only then is the scratch
// file renamed over the target.  A failure removes the scratch file and
// leaves any earlier target as it was; so does a signal that ends the
// program.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class ReadResult {
  Read,
  NotOpened,   // it could not be opened (missing, no permission, ...)
  NotRegular,  // it is a FIFO, a device or a socket: not opened, or closed unread
  ReadFailed,  // it was opened, but the read failed (a directory, an I/O error)
};

struct ReadOutcome {
  ReadResult result = ReadResult::Read;
  int error = 0;          // errno of the step that failed (NotOpened, ReadFailed)
  const char* kind = "";  // what it is instead of a regular file (NotRegular): "a FIFO"
  std::string data;       // the bytes read; empty unless read

  bool read() const { return result == ReadResult::Read; }
  // Why it failed, as the system says it ("No such file or directory");
  // for NotRegular the kind ("a FIFO, not a regular file"); "" when read.
  std::string reason() const;
};

// The first max_bytes bytes of the regular file at path (fewer when the file
// is shorter).
[[nodiscard]] ReadOutcome read_regular_file(const std::string& path, std::size_t max_bytes);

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
