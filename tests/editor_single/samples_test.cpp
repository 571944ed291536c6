// The shipped samples of the single-personality programs (samples/), one per
// program, each written by the program itself: for the two Halcyon editors
// a few channels typed into both banks, for the others the new personality
// left at once.  PRGEDIT_WRITE_SAMPLES=1 rewrites them from these runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/editor_single/bank_rig.h"
#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using harness::slurp;

const std::filesystem::path kSamples = harness::samples_dir();

// The keys at the menu of a new personality.  The Halcyon editors: bank A
// channels 1, 2 and 8, bank B channel 1 and a receive-only channel 2, VHF
// (edit-halcyon-s on the 150.0-162.4 MHz bandsplit, F1 in its question),
// with CTCSS and DCG tones; then leave.
std::string sample_keys(const single::Deliverable& d) {
  const std::string bank_a = "E 1465200 1465200 1000 1000 Y Y ";
  if (&d == &single::kHalcyonS)
    return bank_a +
           "1465800 1465800 023D 023D N Y Down Down Down Down Down "
           "1650000 1650000 Tab Tab Y N 1550000 1550000 1188 1188 N Y "
           "Tab 1624000 Tab Tab N Y Esc F1 Esc";
  if (&d == &single::kHalcyonSX)
    return bank_a +
           "1465125 1465125 023D 023D N Y Down Down Down Down Down "
           "1740000 1740000 Tab Tab Y N 1550000 1550000 1188 1188 N Y "
           "Tab 1624000 Tab Tab N Y Esc Esc";
  return "Esc";
}

TEST(SingleSamples, AreWhatTheProgramWrites) {
  const bool write = std::getenv("PRGEDIT_WRITE_SAMPLES") != nullptr;
  for (const single::Deliverable* d : harness::kSingle) {
    auto r = harness::run(bank_test::body(*d), {"new.hex", "2"}, sample_keys(*d));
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
