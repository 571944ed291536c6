// The shipped sample of the legacy editor, samples/edit-halcyon-sx128.hex:
// what the program itself writes for a few channels typed into three modes,
// a fixed scan priority, a CCT time and the highest mode.
// PRGEDIT_WRITE_SAMPLES=1 rewrites it from this run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/harness/legacy.h"
#include "tests/harness/run.h"

namespace {

using harness::operator+;

// One grid row: Tx and Rx frequency without their points, tones as four
// cells, CCT and STE; blanks leave a field empty.
std::string row(const std::string& tx, const std::string& rx, const std::string& tones,
                const std::string& flags) {
  auto pad = [](std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  };
  return pad(tx, 7) + pad(rx, 7) + pad(tones, 8) + flags;
}

TEST(LegacySample, IsWhatTheProgramWritesForItsKeys) {
  const auto keys =
      // Mode 1: three VHF channels, the third receive only.
      platform::keys("E") +
      harness::typed(row("1500000", "1500000", "06700670", "NN") +
                     row("1510000", "1550000", "10001000", "YY") +
                     row("", "1520000", "    1188", "NY")) +
      platform::keys("Esc") +
      // Mode 2: two UHF channels, the fixed priority on channel 2.
      platform::keys("U E") +
      harness::typed(row("4500125", "4550125", "06700670", "NN") +
                     row("4600000", "4650000", "11481148", "YN")) +
      platform::keys("Esc S F2 2 Enter") +
      // Mode 3: 6.25 kHz channels on both sides of receive 159.8 MHz, CCT
      // time 3:30.
      platform::keys("U E") +
      harness::typed(row("1500125", "1597875", "", "NN") + row("1500125", "1598000", "", "NN")) +
      platform::keys("Esc C F2 F1") +
      // Three modes in use; back to mode 1 and leave.
      platform::keys("M 3 Enter D D Esc");
  auto r = harness::run(harness::legacy_body(), {"new.hex", "2"}, keys);
  ASSERT_EQ(r.status, 0) << r.line(2);
  const std::filesystem::path shipped = harness::samples_dir() / "edit-halcyon-sx128.hex";
  if (std::getenv("PRGEDIT_WRITE_SAMPLES")) {
    std::ofstream(shipped, std::ios::binary) << r.file("TEMP.PRG");
    return;
  }
  EXPECT_EQ(harness::slurp(shipped), r.file("TEMP.PRG")) << shipped;
}

}  // namespace
