// A save on a full disk in every program: the reason on the save's row,
// shortened so that the way out stays whole; Q or q gives up, Escape or
// Enter tries again.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/harness/run.h"
#include "tests/programs/programs.h"

namespace {

using harness::Program;

// The disk is full while the program runs (writes fail with ENOSPC once
// the scratch file is made), until a test makes room.
struct FullDisk {
  FullDisk() { platform::fail_writes_for_test(ENOSPC); }
  ~FullDisk() { make_room(); }
  static void make_room() { platform::fail_writes_for_test(0); }
};

platform::ProgramBody on_full_disk(const platform::ProgramBody& body) {
  return [body](platform::Machine& pc, const std::vector<std::string>& args) {
    FullDisk full;
    body(pc, args);
  };
}

// "  TEMP.PRG could not be written: " and " - Esc to retry, Q to quit" take
// 59 columns; of "No space left on device" 21 columns are left from column
// 0 (18 characters and "..."), 19 from column 2 (16 and "...").
std::string full_disk_line(int col) {
  return col == 0
             ? "  TEMP.PRG could not be written: No space left on d... - Esc to retry, Q to quit"
             : "  TEMP.PRG could not be written: No space left on... - Esc to retry, Q to quit";
}

TEST(FullDisk, TheSaveSaysWhyWithTheWholeChoiceAndQOrqGivesUp) {
  for (const Program& p : harness::all_programs()) {
    for (const char* quit : {"q", "Q"}) {
      auto r = harness::run(on_full_disk(p.body), {"new.hex", "2"}, p.leave_new + " " + quit);
      const std::string what = p.name + " " + quit;
      EXPECT_EQ(r.status, 2) << what;
      EXPECT_EQ(r.text(p.fail_row, p.fail_col, 80 - p.fail_col), full_disk_line(p.fail_col))
          << what;
      EXPECT_EQ(r.err, "TEMP.PRG could not be written: No space left on device") << what;
      EXPECT_EQ(r.pc->bells + r.pc->beeps, 1) << what;
      // Neither TEMP.PRG nor a scratch file.
      EXPECT_EQ(harness::names_in(r.dir), "PRG2.DEF") << what;
    }
  }
}

TEST(FullDisk, EscapeOrEnterTriesAgainAndOtherKeysWait) {
  for (const Program& p : harness::all_programs()) {
    for (const char* retry : {"Esc", "Enter"}) {
      const int failed_at = static_cast<int>(platform::keys(p.leave_new).size());
      harness::RunOptions o;
      // Room is made while the program waits after the failure; "x" is no
      // answer, the next key tries again.
      o.on_key_read = [failed_at](const platform::ScriptedMachine&, int keys_read) {
        if (keys_read == failed_at) FullDisk::make_room();
      };
      auto r = harness::run(on_full_disk(p.body), {"new.hex", "2"}, p.leave_new + " x " + retry, o);
      const std::string what = p.name + " " + retry;
      EXPECT_EQ(r.status, 0) << what;
      EXPECT_EQ(r.pc->bells + r.pc->beeps, 1) << what;
      EXPECT_EQ(harness::names_in(r.dir), "PRG2.DEF TEMP.PRG") << what;
      EXPECT_FALSE(r.file("TEMP.PRG").empty()) << what;
    }
  }
}

}  // namespace
