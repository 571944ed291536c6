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
#include "tests/harness/run.h"

namespace {

using harness::hex;
using multimode::Deliverable;

const std::filesystem::path kSamples =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "samples";

struct Sample {
  const Deliverable* d;
  // Keys after operation "2": leave Radio Defaults, edit, and leave.
  const char* keys;
};

const Sample kSampleRuns[] = {
    {&multimode::kVestasWb, "Esc Esc"},
    {&multimode::kTrekr, "Esc Esc"},
    {&multimode::kVestas, "Esc Esc"},
    {&multimode::kTrekr800, "Esc Esc"},
    {&multimode::kVestasX, "Esc Esc"},
};

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

platform::ProgramBody body(const Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    multimode::editor_main(pc, d, args);
  };
}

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

}  // namespace
