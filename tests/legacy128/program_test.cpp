// The program of the legacy editor in programs/: edit-halcyon-sx128 alone
// runs it, without a deliverable row (the editor has one form only).
#include <gtest/gtest.h>

#include "tests/harness/programs.h"

namespace {

TEST(LegacyProgram, EditHalcyonSx128AloneRunsTheLegacyEditor) {
  int legacy = 0;
  for (const auto& [name, b] : harness::program_bindings()) {
    EXPECT_EQ(b.family == "legacy", name == "edit-halcyon-sx128") << name;
    if (b.family != "legacy") continue;
    ++legacy;
    EXPECT_EQ(b.include, "legacy128/main.h");
    EXPECT_EQ(b.row, "");
  }
  EXPECT_EQ(legacy, 1);
}

}  // namespace
