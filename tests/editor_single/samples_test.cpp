// The shipped samples of the single-personality programs (samples/), one per
// program: each is what the program itself writes for the keys of its row
// after operation "2" (a few channels typed into the grid; in the Halcyon
// editors into both banks), and opens and saves again unchanged.
// PRGEDIT_WRITE_SAMPLES=1 rewrites them from these runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/harness/grid_text.h"
#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using harness::slurp;

const std::filesystem::path kSamples = harness::samples_dir();

struct Sample {
  const single::Deliverable* d;
  const char* keys;  // after operation "2"; questions answered by their keys
};

// Simplex channels, a repeater pair with 100.0 Hz CTCSS, DCG both ways, a
// 6.25 kHz channel, CCT and STE answers.  The Halcyon editors: bank A
// channels 1, 2 and 8, bank B channel 1 and a receive-only channel 2, VHF
// (edit-halcyon-s on the 150.0-162.4 MHz bandsplit, F1 in its question),
// with CTCSS and DCG tones.
const Sample kSampleRuns[] = {
    {&single::kHalcyonS,
     "E 1465200 1465200 1000 1000 Y Y 1465800 1465800 023D 023D N Y Down Down Down Down Down "
     "1650000 1650000 Tab Tab Y N 1550000 1550000 1188 1188 N Y "
     "Tab 1624000 Tab Tab N Y Esc F1 Esc"},
    {&single::kTrekr,
     "E 1465200 1465200 Tab Tab N Y 1463400 1469400 1000 1000 1 Y "
     "1554750 1554750 023D 023D N N 1518125 1518125 Tab Tab Y Y Esc Esc"},
    {&single::kVestasWb,
     "E 1500000 1500000 Tab Tab 0 Y 1463400 1469400 1000 1000 1 Y "
     "1465125 1465125 023D 754D 0 N Esc Esc"},
    {&single::kHalcyonSX,
     "E 1465200 1465200 1000 1000 Y Y 1465125 1465125 023D 023D N Y Down Down Down Down Down "
     "1740000 1740000 Tab Tab Y N 1550000 1550000 1188 1188 N Y "
     "Tab 1624000 Tab Tab N Y Esc Esc"},
    {&single::kVestas,
     "E 1465200 1465200 Tab Tab 0 Y 1463400 1469400 1000 1000 1 Y "
     "1465125 1465125 023D 754D 2 N Esc Esc"},
    // A 136-153 MHz radio: F2, the 45.0 MHz IF.
    {&single::kVestasX,
     "E 1465200 1465200 Tab Tab 0 Y 1463400 1469400 1000 1000 1 Y "
     "1465125 1465125 023D 023D 0 N Esc F2 Esc"},
    {&single::kTrekr800,
     "E 8510125 8510125 Tab Tab 0 Y 8512500 8062500 1000 1000 1 Y "
     "8513750 8513750 023D 023D Y N Esc Esc"},
};

std::filesystem::path shipped(const single::Deliverable& d) {
  return kSamples / (std::string(d.name) + ".hex");
}

TEST(SingleSamples, AreWhatTheProgramWrites) {
  const bool write = std::getenv("PRGEDIT_WRITE_SAMPLES") != nullptr;
  for (const Sample& s : kSampleRuns) {
    auto r = harness::run(harness::answering_body(*s.d), {"new.hex", "2"}, s.keys);
    ASSERT_EQ(r.status, 0) << s.d->name;
    if (write) {
      std::ofstream(shipped(*s.d), std::ios::binary) << r.file("TEMP.PRG");
      continue;
    }
    EXPECT_EQ(slurp(shipped(*s.d)), r.file("TEMP.PRG")) << shipped(*s.d);
  }
}

TEST(SingleSamples, OpenAndSaveUnchanged) {
  for (const Sample& s : kSampleRuns) {
    const std::string sample = slurp(shipped(*s.d));
    ASSERT_EQ(sample.size(), s.d->keeps_if_choice ? 257u : 256u) << s.d->name;
    harness::RunOptions o;
    o.files["sample.hex"] = sample;
    // F2 answers the radio-IF question of the decode; elsewhere it beeps
    // (edit-halcyon-s keeps its answer in the file).
    auto r = harness::run(harness::answering_body(*s.d), {"sample.hex", "1"}, "F2 Esc", o);
    EXPECT_EQ(r.status, 0) << s.d->name;
    EXPECT_EQ(r.file("TEMP.PRG"), sample) << s.d->name;
  }
}

// Each sample shown again: the fields as the decode writes them.
TEST(SingleSamples, ShowTheirChannels) {
  constexpr const char* kBlank = harness::kBlankFields;
  struct Shown {
    const single::Deliverable* d;
    std::vector<const char*> rows;  // channels 1, 2, ...: Tx|Rx|Tx tone|Rx tone|CCT|STE
  };
  const Shown shown[] = {
      {&single::kHalcyonS,
       {"146.5200|146.5200|100.0|100.0|Y|Y", "146.5800|146.5800| 23.D| 23.D|N|Y", kBlank, kBlank,
        kBlank, kBlank, kBlank, "165.0000|165.0000|   . |   . |Y|N",
        "155.0000|155.0000|118.8|118.8|N|Y", "   .    |162.4000|   . |   . |N|Y", kBlank}},
      {&single::kTrekr,
       {"146.5200|146.5200|   . |   . |0|Y", "146.3400|146.9400|100.0|100.0|1|Y",
        "155.4750|155.4750| 23.D| 23.D|0|N", "151.8125|151.8125|   . |   . |3|Y"}},
      {&single::kVestasWb,
       {"150.0000|150.0000|   . |   . |0|Y", "146.3400|146.9400|100.0|100.0|1|Y",
        "146.5125|146.5125| 23.D|754.D|0|N", kBlank}},
      {&single::kHalcyonSX,
       {"146.5200|146.5200|100.0|100.0|Y|Y", "146.5125|146.5125| 23.D| 23.D|N|Y", kBlank, kBlank,
        kBlank, kBlank, kBlank, "174.0000|174.0000|   . |   . |Y|N",
        "155.0000|155.0000|118.8|118.8|N|Y", "   .    |162.4000|   . |   . |N|Y", kBlank}},
      {&single::kVestas,
       {"146.5200|146.5200|   . |   . |0|Y", "146.3400|146.9400|100.0|100.0|1|Y",
        "146.5125|146.5125| 23.D|754.D|2|N", kBlank}},
      {&single::kVestasX,
       {"146.5200|146.5200|   . |   . |0|Y", "146.3400|146.9400|100.0|100.0|1|Y",
        "146.5125|146.5125| 23.D| 23.D|0|N", kBlank}},
      {&single::kTrekr800,
       {"851.0125|851.0125|   . |   . |0|Y", "851.2500|806.2500|100.0|100.0|1|Y",
        "851.3750|851.3750| 23.D| 23.D|3|N", kBlank}},
  };
  for (const Shown& s : shown) {
    harness::RunOptions o;
    o.files["sample.hex"] = slurp(shipped(*s.d));
    auto r = harness::run(harness::answering_body(*s.d), {"sample.hex", "1"}, "F2 Esc", o);
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
      const int c = static_cast<int>(i) + 1;
      EXPECT_EQ(harness::grid_fields(r, c), s.rows[i]) << s.d->name << " channel " << c;
    }
  }
}

}  // namespace
