// The shipped samples (samples/): each is what the editor itself writes for
// the keys of its row, and opens and saves again unchanged.
// PRGEDIT_WRITE_SAMPLES=1 rewrites them from these runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "tests/harness/multimode.h"
#include "tests/harness/run.h"

namespace {

using harness::slurp;

using harness::body;
using harness::hex;
using multimode::Deliverable;

const std::filesystem::path kSamples = harness::samples_dir();

struct Sample {
  const Deliverable* d;
  // Keys after operation "2": leave Radio Defaults, edit, and leave.
  const char* keys;
};

const Sample kSampleRuns[] = {
    {&multimode::kVestasWb, "Esc Esc"},
    // Four VHF channels on page 0 (simplex, a repeater pair with 100.0 Hz
    // CTCSS, DCG 023 both ways, a 6.25 kHz channel) and one UHF pair on
    // page 1.
    {&multimode::kTrekr,
     "Esc E "
     "1465200 1465200 Tab Tab N Y "
     "1463400 1469400 1000 1000 1 Y "
     "1554750 1554750 023D 023D N N "
     "1518125 1518125 Tab Tab Y Y Esc "
     "PgUp E 4501250 4551250 Tab Tab 2 N Esc Esc"},
    {&multimode::kVestas, "Esc Esc"},
    {&multimode::kTrekr800, "Esc Esc"},
    {&multimode::kVestasX, "Esc Esc"},
};

TEST(Samples, AreWhatTheEditorWrites) {
  const bool write = std::getenv("PRGEDIT_WRITE_SAMPLES") != nullptr;
  for (const Sample& s : kSampleRuns) {
    auto r = harness::run(body(*s.d), {"new.bin", "2"}, s.keys);
    ASSERT_EQ(r.status, 0) << s.d->name;
    std::filesystem::path shipped = kSamples / (std::string(s.d->name) + ".bin");
    if (write) {
      std::ofstream(shipped, std::ios::binary) << r.file("TEMP.PRG");
      continue;
    }
    EXPECT_EQ(hex(slurp(shipped)), hex(r.file("TEMP.PRG"))) << shipped;
  }
  if (write) std::ofstream(kSamples / "PRG2.DEF", std::ios::binary) << harness::default_prg2def();
  EXPECT_EQ(slurp(kSamples / "PRG2.DEF"), harness::default_prg2def());
}

TEST(Samples, OpenAndSaveUnchanged) {
  for (const Sample& s : kSampleRuns) {
    std::string sample = slurp(kSamples / (std::string(s.d->name) + ".bin"));
    ASSERT_EQ(sample.size(), 2048u) << s.d->name;
    harness::RunOptions o;
    o.files["sample.bin"] = sample;
    auto r = harness::run(body(*s.d), {"sample.bin", "1"}, "Esc", o);
    EXPECT_EQ(r.status, 0) << s.d->name;
    EXPECT_EQ(hex(r.file("TEMP.PRG")), hex(sample)) << s.d->name;
  }
}

// The Trekr sample shown again: each field as the decode writes it (CCT
// answers N, 1, Y, 2 come back as the values 0, 1, 3, 2).
TEST(Samples, TrekrSampleShowsItsChannels) {
  struct Row {
    int page, row;
    const char *tx, *rx, *tx_tone, *rx_tone, *cct, *ste;
  };
  const Row rows[] = {
      {0, 6, "146.5200", "146.5200", "   . ", "   . ", "0", "Y"},
      {0, 7, "146.3400", "146.9400", "100.0", "100.0", "1", "Y"},
      {0, 8, "155.4750", "155.4750", " 23.D", " 23.D", "0", "N"},
      {0, 9, "151.8125", "151.8125", "   . ", "   . ", "3", "Y"},
      {0, 10, "   .    ", "   .    ", "   . ", "   . ", " ", " "},
      {1, 6, "450.1250", "455.1250", "   . ", "   . ", "2", "N"},
      {1, 7, "   .    ", "   .    ", "   . ", "   . ", " ", " "},
  };
  harness::RunOptions o;
  o.files["sample.bin"] = slurp(kSamples / "edit990-trekr.bin");
  for (const Row& w : rows) {
    auto r = harness::run(body(multimode::kTrekr), {"sample.bin", "1"}, w.page ? "PgUp Q" : "Q", o);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.text(w.row, 8, 8), w.tx) << w.page << "/" << w.row;
    EXPECT_EQ(r.text(w.row, 22, 8), w.rx) << w.page << "/" << w.row;
    EXPECT_EQ(r.text(w.row, 36, 5), w.tx_tone) << w.page << "/" << w.row;
    EXPECT_EQ(r.text(w.row, 49, 5), w.rx_tone) << w.page << "/" << w.row;
    EXPECT_EQ(r.text(w.row, 62, 1), w.cct) << w.page << "/" << w.row;
    EXPECT_EQ(r.text(w.row, 70, 1), w.ste) << w.page << "/" << w.row;
  }
  // Channel counts 4 and 1, two modes in use.
  EXPECT_EQ(hex(o.files["sample.bin"].substr(0x600, 8)), "04 01 00 00 00 00 00 00");
  EXPECT_EQ(hex(o.files["sample.bin"].substr(0x621, 1)), "02");
}

}  // namespace
