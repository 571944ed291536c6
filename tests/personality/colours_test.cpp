/*
 * Runs the colour reader inside the harness against different states of PRG2.DEF and checks what
 * lands on the screen object. The body copies the results into two globals, which outlive the run,
 * and then exits with status 1. A status of 2 therefore means the reader ended the program before
 * the copy, and the globals still hold an earlier run's values.
 */
#include "personality/colours.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/exit.h"
#include "tests/harness/run.h"

namespace {

// A body that reads the colours and reports them through the screen.
screen::ColourSet seen;
char seen_kind;
void body(platform::Machine& pc, const std::vector<std::string>&) {
  screen::Screen s(pc);
  personality::defaults_read_colours(s);
  seen = s.colours;
  seen_kind = s.display_kind;
  platform::program_exit(1);
}

}  // namespace

TEST(ColourFile, ReadsFourLittleEndianWordsAfterOneSkippedByte) {
  harness::RunOptions o;
  // AA is skipped, then 1F 12 gives 121FH, low byte first. The closing 99 99 lies past the fourth
  // word and must not show up in any colour.
  o.prg2def_bytes = harness::bytes("AA 1F 12 17 00 30 00 4E 01 99 99");
  auto r = harness::run(body, {}, "", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(seen.grid_field, 0x121F);
  EXPECT_EQ(seen.main_window, 0x0017);
  EXPECT_EQ(seen.popup, 0x0030);
  EXPECT_EQ(seen.highlight, 0x014E);
  EXPECT_EQ(seen_kind, 'C');
}

TEST(ColourFile, ShortFileKeepsMonochromeDefaultsForMissingWords) {
  harness::RunOptions o;
  // After the skipped byte, 1F 00 completes one word. The lone 17 is half a word, so the main
  // window keeps 07H instead of becoming 17H.
  o.prg2def_bytes = harness::bytes("00 1F 00 17");
  auto r = harness::run(body, {}, "", o);
  EXPECT_EQ(seen.grid_field, 0x1F);
  EXPECT_EQ(seen.main_window, 0x07);  // one byte of the word only
  EXPECT_EQ(seen.popup, 0x07);
  EXPECT_EQ(seen.highlight, 0x70);
}

TEST(ColourFile, EmptyFileGivesTheMonochromeDefaults) {
  harness::RunOptions o;
  o.prg2def = false;
  o.files["PRG2.DEF"] = "";
  // Values that match no default, so the checks below can pass only if this run stored its own.
  seen = {0x1111, 0x2222, 0x3333, 0x4444};
  EXPECT_EQ(harness::run(body, {}, "", o).status, 1);
  EXPECT_EQ(seen.grid_field, 0x07);
  EXPECT_EQ(seen.main_window, 0x07);
  EXPECT_EQ(seen.popup, 0x07);
  EXPECT_EQ(seen.highlight, 0x70);
}

TEST(ColourFile, MissingFileEndsWithStatusTwoAndModeGivesTheKind) {
  harness::RunOptions o;
  o.prg2def = false;
  auto r = harness::run(body, {}, "", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "PRG2.DEF could not be opened: No such file or directory");
  for (auto [mode, kind] : {std::pair{2, 'B'}, {3, 'C'}, {7, 'M'}}) {
    harness::RunOptions m;
    m.video_mode = mode;
    harness::run(body, {}, "", m);
    EXPECT_EQ(seen_kind, kind);
  }
}

TEST(ColourFile, AnythingButARegularFileEndsWithStatusTwoAtOnce) {
  namespace fs = std::filesystem;
  struct Case {
    // Called inside the run, because the relative names must resolve where the reader looks for
    // PRG2.DEF.
    std::function<void()> make;  // puts something in place of PRG2.DEF
    const char* err;
  };
  // Links are judged by their target: one to a device is refused as a device, a dangling one reads
  // as a missing file. Opening a FIFO for plain reading would wait for a writer.
  const Case cases[] = {
      {[] { ASSERT_EQ(mkfifo("PRG2.DEF", 0600), 0); }, "PRG2.DEF is a FIFO, not a regular file"},
      {[] { fs::create_symlink("/dev/tty", "PRG2.DEF"); },
       "PRG2.DEF is a character device, not a regular file"},
      {[] { fs::create_directory("PRG2.DEF"); }, "PRG2.DEF could not be read: Is a directory"},
      {[] { fs::create_symlink("gone", "PRG2.DEF"); },
       "PRG2.DEF could not be opened: No such file or directory"},
  };
  for (const Case& c : cases) {
    harness::RunOptions o;
    o.prg2def = false;
    auto r = harness::run(
        [&c](platform::Machine& pc, const std::vector<std::string>& args) {
          c.make();
          body(pc, args);
        },
        {}, "", o);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
  }
  // A link to a regular file is read.
  harness::RunOptions o;
  o.prg2def = false;
  o.files["colours"] = harness::bytes("00 1F 12 00 00 00 00 00 00");
  auto r = harness::run(
      [](platform::Machine& pc, const std::vector<std::string>& args) {
        // The data sits under another name, so 121FH can arrive only through the link.
        fs::create_symlink("colours", "PRG2.DEF");
        body(pc, args);
      },
      {}, "", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(seen.grid_field, 0x121F);
}
