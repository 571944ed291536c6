// The personality file is read only when it is a regular file (or a link to
// one); anything else ends the program with status 2, saying which file and
// why.
#include "personality/infile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/exit.h"
#include "tests/harness/run.h"

namespace {

namespace fs = std::filesystem;

// Reads p.bin, or the path given as the one argument, and shows its length
// as the exit status.
void body(platform::Machine&, const std::vector<std::string>& args) {
  if (!fs::exists("fifo")) {
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    fs::create_symlink("image", "link");
    fs::create_symlink("fifo", "link-to-fifo");
    fs::create_directory("dir");
  }
  const std::string data = personality::personality_file_read(args.at(0), 8);
  platform::program_exit(static_cast<int>(data.size()));
}

TEST(PersonalityFile, OnlyARegularFileIsRead) {
  struct Case {
    const char* path;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"image", 8, ""},
      {"link", 8, ""},
      {"short", 3, ""},
      {"fifo", 2, "fifo is a FIFO, not a regular file"},
      {"link-to-fifo", 2, "link-to-fifo is a FIFO, not a regular file"},
      {"/dev/tty", 2, "/dev/tty is a character device, not a regular file"},
      {"/dev/null", 2, "/dev/null is a character device, not a regular file"},
      {"dir", 2, "dir could not be read: Is a directory"},
      {"missing", 2, "missing could not be opened: No such file or directory"},
  };
  for (const Case& c : cases) {
    harness::RunOptions o;
    o.files["image"] = "0123456789";
    o.files["short"] = "abc";
    auto r = harness::run(body, {c.path}, "", o);
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.err, c.err) << c.path;
  }
}

}  // namespace
