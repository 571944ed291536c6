#include "personality/outfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace personality {

namespace {

// The scratch name beside the target: same directory, so the rename is a
// single step on one file system.
std::string scratch_path(const std::string& path) {
  return path + ".tmp" + std::to_string(static_cast<long>(::getpid()));
}

bool write_all(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

OutfileResult outfile_write(const std::string& path, std::string_view data) {
  const std::string scratch = scratch_path(path);
  int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return OutfileResult::NotCreated;
  bool ok = write_all(fd, data);
  if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(scratch.c_str());
    return OutfileResult::WriteFailed;
  }
  if (std::rename(scratch.c_str(), path.c_str()) != 0) {
    ::unlink(scratch.c_str());
    return OutfileResult::NotCreated;
  }
  return OutfileResult::Written;
}

}  // namespace personality
