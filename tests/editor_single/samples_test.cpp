// The shipped samples of the single-personality programs (samples/), one per
// program: each is what the program itself writes for a new personality left
// at once.  PRGEDIT_WRITE_SAMPLES=1 rewrites them from these runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using harness::slurp;

const std::filesystem::path kSamples = harness::samples_dir();

TEST(SingleSamples, AreWhatTheProgramWritesForANewPersonality) {
  const bool write = std::getenv("PRGEDIT_WRITE_SAMPLES") != nullptr;
  for (const single::Deliverable* d : harness::kSingle) {
    auto r = harness::run(harness::body(*d), {"new.hex", "2"}, "Esc");
    ASSERT_EQ(r.status, 0) << d->name;
    const std::filesystem::path shipped = kSamples / (std::string(d->name) + ".hex");
    if (write) {
      std::ofstream(shipped, std::ios::binary) << r.file("TEMP.PRG");
      continue;
    }
    EXPECT_EQ(slurp(shipped), r.file("TEMP.PRG")) << shipped;
  }
}

}  // namespace
