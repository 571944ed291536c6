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

const std::filesystem::path kSamples =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "samples";

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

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
