/*
 * Runs the colour reader inside a scripted program and checks the four screen colours and the
 * display kind it leaves. Each test sets the PRG2.DEF bytes or the video mode in the run options,
 * and body copies the results to two shared variables before it exits. Those variables outlive a
 * run, so a run that ends early leaves the previous values in them.
 */
#include "personality/colours.h"

#include <gtest/gtest.h>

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
  // Status 1 shows that the reader returned; the missing-file run ends with 0 before reaching this
  // point.
  platform::program_exit(1);
}

}  // namespace

TEST(ColourFile, ReadsFourLittleEndianWordsAfterOneSkippedByte) {
  harness::RunOptions o;
  // AAH is skipped, 1F 12 gives 121FH, and the trailing 99 99 is ignored.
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
  // Values unlike the defaults keep leftovers from passing the checks.
  seen = {0x1111, 0x2222, 0x3333, 0x4444};
  EXPECT_EQ(harness::run(body, {}, "", o).status, 1);
  EXPECT_EQ(seen.grid_field, 0x07);
  EXPECT_EQ(seen.main_window, 0x07);
  EXPECT_EQ(seen.popup, 0x07);
  EXPECT_EQ(seen.highlight, 0x70);
}

TEST(ColourFile, MissingFileEndsWithStatusZeroAndModeGivesTheKind) {
  harness::RunOptions o;
  o.prg2def = false;
  EXPECT_EQ(harness::run(body, {}, "", o).status, 0);
  for (auto [mode, kind] : {std::pair{2, 'B'}, {3, 'C'}, {7, 'M'}}) {
    harness::RunOptions m;
    m.video_mode = mode;
    harness::run(body, {}, "", m);
    EXPECT_EQ(seen_kind, kind);
  }
}
