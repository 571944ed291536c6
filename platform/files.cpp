#include "platform/files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cleanup.h"

namespace platform {

namespace {

// Names tried for the scratch file before giving up: the first is the
// target's name with ".tmp" and the process id, the others add a random
// part, so a name planted by someone else costs one more try, never a file.
constexpr int kScratchTries = 64;

std::string scratch_name(const std::string& path, int attempt) {
  std::string name = path + ".tmp" + std::to_string(static_cast<long>(::getpid()));
  if (attempt == 0) return name;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    for (std::size_t i = 0; i < sizeof random; ++i)
      random[i] = static_cast<unsigned char>(attempt * 7 + i);
  }
  name += '-';
  for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

// Creates a scratch file of a fresh name and registers it, so that a signal
// from here on removes it.  -1 with errno when no name could be created.
int create_scratch(const std::string& path, std::string& scratch) {
  for (int attempt = 0; attempt < kScratchTries; ++attempt) {
    scratch = scratch_name(path, attempt);
    TerminatingSignalsHeld held;
    int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      scratch_file_begin(scratch.c_str());
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// The errno that a test's full disk gives every write; 0 when none.
int g_failing_writes = 0;

// 0, or the errno of the write that failed.
int write_all(int fd, std::string_view data) {
  if (g_failing_writes != 0 && !data.empty()) return g_failing_writes;
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// What a file that is not a regular file is; nullptr for a regular file or
// a directory, which the read itself refuses with its own reason.
const char* not_regular_kind(mode_t mode) {
  if (S_ISREG(mode) || S_ISDIR(mode)) return nullptr;
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

ReadOutcome refused(ReadResult result, int error, const char* kind = "") {
  ReadOutcome out;
  out.result = result;
  out.error = error;
  out.kind = kind;
  return out;
}

// 0, or the errno of the read that failed; data holds what was read.
int read_up_to(int fd, std::string& data, std::size_t max_bytes) {
  data.assign(max_bytes, '\0');
  std::size_t done = 0;
  while (done < max_bytes) {
    ssize_t n = ::read(fd, data.data() + done, max_bytes - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      data.clear();
      return errno;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  data.resize(done);
  return 0;
}

}  // namespace

std::string ReadOutcome::reason() const {
  switch (result) {
    case ReadResult::Read: return "";
    case ReadResult::NotRegular: return std::string(kind) + ", not a regular file";
    default: return std::strerror(error);
  }
}

ReadOutcome read_regular_file(const std::string& path, std::size_t max_bytes) {
  // A device is not even opened where the path already shows one: opening
  // some (a serial line, a tape) does something of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (const char* kind = not_regular_kind(st.st_mode))
      return refused(ReadResult::NotRegular, 0, kind);
  }
  // Without waiting for a writer of a FIFO, and without taking a terminal
  // as the program's own, in case the path changed since it was looked at.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return refused(ReadResult::NotOpened, errno);
  ReadOutcome out;
  if (::fstat(fd, &st) != 0) {
    out = refused(ReadResult::ReadFailed, errno);
  } else if (const char* kind = not_regular_kind(st.st_mode)) {
    out = refused(ReadResult::NotRegular, 0, kind);
  } else if (S_ISDIR(st.st_mode)) {
    out = refused(ReadResult::ReadFailed, EISDIR);
  } else {
    // The flag was for the open: the file is read as files are, waiting.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (int error = read_up_to(fd, out.data, max_bytes); error != 0)
      out = refused(ReadResult::ReadFailed, error);
  }
  ::close(fd);
  return out;
}

std::string WriteOutcome::reason() const {
  if (written()) return "";
  return std::strerror(error);
}

WriteOutcome write_file_whole(const std::string& path, std::string_view data) {
  std::string scratch;
  int fd = create_scratch(path, scratch);
  if (fd < 0) return {WriteResult::NotCreated, errno};
  int error = write_all(fd, data);
  // A file system that cannot sync (a pipe-like or read-only special file)
  // has nothing more to lose.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  TerminatingSignalsHeld held;
  if (error != 0) {
    ::unlink(scratch.c_str());
    scratch_file_end();
    return {WriteResult::WriteFailed, error};
  }
  if (std::rename(scratch.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(scratch.c_str());
    scratch_file_end();
    return {WriteResult::NotCreated, error};
  }
  scratch_file_end();
  return {};
}

bool entry_is_file(const std::string& entry, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (::lstat(entry.c_str(), &held) != 0 || !S_ISREG(held.st_mode)) return false;
  if (::stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void fail_writes_for_test(int error) {
  g_failing_writes = error;
}

}  // namespace platform
