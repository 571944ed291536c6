// Output files written whole or not at all: a fresh scratch file beside the
// target, created without following links, every write checked, renamed
// over the target; on failure the reason, and nothing left behind.
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cleanup.h"
#include "tests/harness/run.h"

namespace {

namespace fs = std::filesystem;
using harness::names_in;
using platform::WriteResult;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every test runs in a fresh directory of its own.
class OutputFile : public testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/prgedit-files-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  // The names in the directory, sorted, links and directories included.
  std::string entries() const { return names_in(dir_); }

  fs::path dir_, old_;
};

TEST_F(OutputFile, ReplacesTheTargetWholeWithTheUmasksMode) {
  mode_t old_mask = umask(027);
  ASSERT_TRUE(platform::write_file_whole("TEMP.PRG", "first").written());
  auto second = platform::write_file_whole("TEMP.PRG", "second");
  umask(old_mask);
  EXPECT_TRUE(second.written());
  EXPECT_EQ(second.reason(), "");
  EXPECT_EQ(slurp("TEMP.PRG"), "second");
  EXPECT_EQ(entries(), "TEMP.PRG");
  struct stat st {};
  ASSERT_EQ(stat("TEMP.PRG", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // 666 under the umask 027
}

TEST_F(OutputFile, LinkPlantedAtTheScratchNameIsNotFollowed) {
  std::ofstream("victim.txt") << "keep me";
  const std::string planted = "TEMP.PRG.tmp" + std::to_string(getpid());
  fs::create_symlink("victim.txt", planted);
  ASSERT_TRUE(platform::write_file_whole("TEMP.PRG", "image").written());
  EXPECT_EQ(slurp("victim.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink("TEMP.PRG"));
  EXPECT_EQ(slurp("TEMP.PRG"), "image");
  // The planted link is someone else's: it stays, and nothing else is left.
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_EQ(entries(), "TEMP.PRG " + planted + " victim.txt");
}

TEST_F(OutputFile, LinkAtTheTargetIsReplacedNotWrittenThrough) {
  std::ofstream("victim.txt") << "keep me";
  fs::create_symlink("victim.txt", "TEMP.PRG");
  ASSERT_TRUE(platform::write_file_whole("TEMP.PRG", "image").written());
  EXPECT_EQ(slurp("victim.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink("TEMP.PRG"));
  EXPECT_EQ(slurp("TEMP.PRG"), "image");
}

TEST_F(OutputFile, FailuresSayWhyAndLeaveNothingBehind) {
  ASSERT_TRUE(platform::write_file_whole("HEX.PRG", "earlier").written());
  fs::create_directory("TEMP.PRG");
  struct Case {
    const char* path;
    WriteResult result;
    const char* reason;
  };
  const Case cases[] = {
      {"TEMP.PRG", WriteResult::NotCreated, "Is a directory"},
      {"no/such/dir/TEMP.PRG", WriteResult::NotCreated, "No such file or directory"},
  };
  for (const Case& c : cases) {
    auto outcome = platform::write_file_whole(c.path, "data");
    EXPECT_EQ(outcome.result, c.result) << c.path;
    EXPECT_EQ(outcome.reason(), c.reason) << c.path;
  }
  EXPECT_TRUE(fs::is_directory("TEMP.PRG"));
  EXPECT_EQ(slurp("HEX.PRG"), "earlier");
  EXPECT_EQ(entries(), "HEX.PRG TEMP.PRG");
}

// Runs fn in a child process and gives its exit status; as root the child
// first becomes "nobody", so that directory permissions count.
int in_child(const std::function<int()>& fn, bool unprivileged) {
  pid_t pid = fork();
  if (pid == 0) {
    if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
    _exit(fn());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(OutputFile, UnwritableDirectoryIsPermissionDenied) {
  ASSERT_TRUE(platform::write_file_whole("TEMP.PRG", "earlier").written());
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  int status = in_child(
      [] {
        auto outcome = platform::write_file_whole("TEMP.PRG", "data");
        return outcome.result == WriteResult::NotCreated && outcome.reason() == "Permission denied"
                   ? 0
                   : 1;
      },
      true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp("TEMP.PRG"), "earlier");
  EXPECT_EQ(entries(), "TEMP.PRG");
}

// The file-size limit stops the writes after the first 1024 bytes.
void limit_file_size() {
  struct rlimit lim {
    1024, 1024
  };
  setrlimit(RLIMIT_FSIZE, &lim);
}

TEST_F(OutputFile, WriteFailingMidwayIsAFailedWrite) {
  ASSERT_TRUE(platform::write_file_whole("TEMP.PRG", "earlier").written());
  int status = in_child(
      [] {
        std::signal(SIGXFSZ, SIG_IGN);  // as the programs have it
        limit_file_size();
        auto outcome = platform::write_file_whole("TEMP.PRG", std::string(4096, 'x'));
        return outcome.result == WriteResult::WriteFailed && outcome.reason() == "File too large"
                   ? 0
                   : 1;
      },
      false);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp("TEMP.PRG"), "earlier");
  EXPECT_EQ(entries(), "TEMP.PRG");
}

extern "C" void tidy_and_leave(int) {
  platform::remove_scratch_for_signal();
  _exit(2);
}

TEST_F(OutputFile, SignalDuringTheWriteRemovesTheScratchFile) {
  // The signal of the file-size limit arrives in the middle of the write,
  // while the scratch file holds its first 1024 bytes.
  int status = in_child(
      [] {
        std::signal(SIGXFSZ, tidy_and_leave);
        limit_file_size();
        (void)platform::write_file_whole("TEMP.PRG", std::string(4096, 'x'));
        return 1;
      },
      false);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(entries(), "");
}

TEST_F(OutputFile, NoScratchFileIsLeftRegisteredAfterASave) {
  ASSERT_TRUE(platform::write_file_whole("TEMP.PRG", "image").written());
  // A signal after the save must not remove anything.
  std::ofstream("TEMP.PRG.tmp" + std::to_string(getpid())) << "someone else's";
  platform::remove_scratch_for_signal();
  EXPECT_EQ(entries(), "TEMP.PRG TEMP.PRG.tmp" + std::to_string(getpid()));
}

// A file system of its own, 16 KiB of tmpfs mounted at `dir` in a mount
// namespace of this (child) process, then filled up.  False where the
// machine does not let a process have one (no privileges, no user
// namespaces).
bool mount_full_file_system(const std::string& dir) {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWNS) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const std::string uid_map = "0 " + std::to_string(uid) + " 1\n";
    const std::string gid_map = "0 " + std::to_string(gid) + " 1\n";
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << uid_map;
    std::ofstream("/proc/self/gid_map") << gid_map;
  }
  // Nothing of this mount reaches the machine's own namespace.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (mount("prgedit-full", dir.c_str(), "tmpfs", 0, "size=16k") != 0) return false;
  const std::string fill = dir + "/fill";
  int fd = ::open(fill.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

constexpr int kNoFullFileSystem = 77;

TEST_F(OutputFile, FullFileSystemIsAFailedWriteWithNothingLeftBehind) {
  fs::create_directory("full");
  int status = in_child(
      [] {
        if (!mount_full_file_system("full")) return kNoFullFileSystem;
        if (::chdir("full") != 0) return 1;
        auto outcome = platform::write_file_whole("TEMP.PRG", std::string(2048, 'x'));
        const bool failed = outcome.result == WriteResult::WriteFailed &&
                            outcome.reason() == "No space left on device";
        return failed && names_in(".") == "fill" ? 0 : 1;
      },
      false);
  if (status == kNoFullFileSystem) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(status, 0);
}

// The full disk of the in-process tests fails as the real one above does.
TEST_F(OutputFile, TheTestsFullDiskFailsTheWriteAsARealOneDoes) {
  ASSERT_TRUE(platform::write_file_whole("TEMP.PRG", "earlier").written());
  platform::fail_writes_for_test(ENOSPC);
  auto outcome = platform::write_file_whole("TEMP.PRG", std::string(2048, 'x'));
  platform::fail_writes_for_test(0);
  EXPECT_EQ(outcome.result, WriteResult::WriteFailed);
  EXPECT_EQ(outcome.reason(), "No space left on device");
  EXPECT_EQ(slurp("TEMP.PRG"), "earlier");
  EXPECT_EQ(entries(), "TEMP.PRG");
  EXPECT_TRUE(platform::write_file_whole("TEMP.PRG", "again").written());
  EXPECT_EQ(slurp("TEMP.PRG"), "again");
}

// Whether the entry TEMP.PRG holds the file a path names: the report that
// replaces the entry would replace that file.
TEST_F(OutputFile, EntryIsFileBySameDeviceAndInodeWithALinkAtTheEntryNotFollowed) {
  struct Case {
    const char* name;
    std::vector<const char*> files;   // regular files; a name ending in "/" a directory
    const char* hard_link = nullptr;  // a hard link of the first file
    const char* link = nullptr;       // a symbolic link to `to`
    const char* to = nullptr;
    const char* path;
    bool same;
  };
  const Case cases[] = {
      {.name = "the same name", .files = {"TEMP.PRG"}, .path = "TEMP.PRG", .same = true},
      {.name = "the same file by another path",
       .files = {"TEMP.PRG"},
       .path = "./sub/../TEMP.PRG",
       .same = true},
      {.name = "a hard link",
       .files = {"TEMP.PRG"},
       .hard_link = "p.hex",
       .path = "p.hex",
       .same = true},
      {.name = "a link to the entry",
       .files = {"TEMP.PRG"},
       .link = "p.hex",
       .to = "TEMP.PRG",
       .path = "p.hex",
       .same = true},
      {.name = "the entry a link to the file",
       .files = {"p.hex"},
       .link = "TEMP.PRG",
       .to = "p.hex",
       .path = "p.hex",
       .same = false},
      {.name = "the entry a link, named as the path",
       .files = {"p.hex"},
       .link = "TEMP.PRG",
       .to = "p.hex",
       .path = "TEMP.PRG",
       .same = false},
      {.name = "a copy", .files = {"TEMP.PRG", "p.hex"}, .path = "p.hex", .same = false},
      {.name = "no entry", .files = {"p.hex"}, .path = "p.hex", .same = false},
      {.name = "no file", .files = {"TEMP.PRG"}, .path = "p.hex", .same = false},
      {.name = "the entry a directory", .files = {"TEMP.PRG/"}, .path = "TEMP.PRG", .same = false},
  };
  for (const Case& c : cases) {
    for (auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    fs::create_directory("sub");
    for (std::string name : c.files) {
      if (name.back() == '/') {
        fs::create_directory(name);
      } else {
        std::ofstream(name) << "image";
      }
    }
    if (c.hard_link) fs::create_hard_link(c.files.front(), c.hard_link);
    if (c.link) fs::create_symlink(c.to, c.link);
    EXPECT_EQ(platform::entry_is_file("TEMP.PRG", c.path), c.same) << c.name;
  }
}

// Input files: only a regular file, or a link to one, is read; anything
// else is refused at once, without waiting for a writer or a device.
class InputFile : public OutputFile {};

using platform::ReadResult;

TEST_F(InputFile, OnlyARegularFileIsReadAndTheRestSayWhatTheyAre) {
  std::ofstream("image") << "0123456789";
  fs::create_symlink("image", "link");
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  fs::create_symlink("fifo", "link-to-fifo");
  fs::create_symlink("gone", "dangling");
  fs::create_directory("dir");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s/socket", dir_.c_str());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  struct Case {
    std::string path;
    std::size_t max_bytes;
    ReadResult result;
    std::string data_or_reason;
  };
  const Case cases[] = {
      {"image", 4, ReadResult::Read, "0123"},
      {"image", 100, ReadResult::Read, "0123456789"},
      {"link", 100, ReadResult::Read, "0123456789"},
      {"fifo", 100, ReadResult::NotRegular, "a FIFO, not a regular file"},
      {"link-to-fifo", 100, ReadResult::NotRegular, "a FIFO, not a regular file"},
      {"/dev/null", 100, ReadResult::NotRegular, "a character device, not a regular file"},
      {"/dev/tty", 100, ReadResult::NotRegular, "a character device, not a regular file"},
      {"socket", 100, ReadResult::NotRegular, "a socket, not a regular file"},
      {"dir", 100, ReadResult::ReadFailed, "Is a directory"},
      {"missing", 100, ReadResult::NotOpened, "No such file or directory"},
      {"dangling", 100, ReadResult::NotOpened, "No such file or directory"},
  };
  for (const Case& c : cases) {
    const platform::ReadOutcome outcome = platform::read_regular_file(c.path, c.max_bytes);
    EXPECT_EQ(outcome.result, c.result) << c.path;
    EXPECT_EQ(outcome.read() ? outcome.data : outcome.reason(), c.data_or_reason) << c.path;
    if (!outcome.read()) {
      EXPECT_EQ(outcome.data, "") << c.path;
    }
  }
  close(sock);
}

TEST_F(InputFile, UnreadableFileIsPermissionDenied) {
  std::ofstream("image") << "secret";
  fs::permissions("image", fs::perms::owner_write);
  // The directory may be searched: only the file itself is closed.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  int status = in_child(
      [] {
        auto outcome = platform::read_regular_file("image", 100);
        return outcome.result == ReadResult::NotOpened && outcome.reason() == "Permission denied"
                   ? 0
                   : 1;
      },
      true);
  EXPECT_EQ(status, 0);
}

}  // namespace
