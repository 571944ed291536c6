// Garbled input to the two Halcyon programs: random bytes, random hex
// digits, short, long, all-00 and all-FF personality files, opened and saved,
// committed and printed; and a few hundred random keys on a new personality,
// on the shipped sample and on each garbled file.  Whatever comes in, a run
// ends through an exit status, and a TEMP.PRG it writes is a whole image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "personality/grid_readers.h"
#include "tests/editor_single/bank_rig.h"
#include "tests/harness/dice.h"

namespace {

using harness::all_hex_digits;
using harness::answering_body;
using harness::as_image;
using harness::Dice;
using harness::Garbled;
using harness::operator+;
using harness::repeat;
using harness::RunResult;
using single::Deliverable;

constexpr std::size_t kImage = 256;

std::vector<Garbled> garbled_files() {
  std::vector<Garbled> files;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    Dice dice(seed * 6271u);
    files.push_back({"random 257 #" + std::to_string(seed), dice.bytes(kImage + 1)});
  }
  // Hex digits reach the decoder's mode codes, tones and flags.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    Dice dice(seed * 104729u);
    std::string s(kImage + 1, '0');
    for (char& c : s) c = "0123456789ABCDEFabcdef12"[dice.below(24)];
    files.push_back({"hex digits #" + std::to_string(seed), s});
  }
  Dice dice(1717);
  for (std::size_t size : {0u, 1u, 17u, 240u, 255u, 256u, 1000u})
    files.push_back({"random " + std::to_string(size), dice.bytes(size)});
  files.push_back({"all FF", std::string(kImage + 1, '\xFF')});
  files.push_back({"all 00", std::string(kImage + 1, '\0')});
  files.push_back({"all F", std::string(kImage, 'F')});
  return files;
}

harness::RunOptions with_file(const std::string& data) {
  harness::RunOptions o;
  o.files["p.hex"] = data;
  return o;
}

std::string what(const Deliverable& d, const std::string& name) {
  return std::string(d.name) + ", " + name;
}

// Escape leaves a pop-up or the grid (whose commit may ask the question,
// which F1 answers, or refuse the grid and open a list, which any key
// closes) and leaves the menu; Q then ends a run still in the grid.
const std::string kTail = repeat("Esc F1", 12) + " Q";

// The run ended through an exit status; a TEMP.PRG it wrote is whole.
void expect_clean_end(const Deliverable& d, const RunResult& r, const std::string& what) {
  EXPECT_TRUE(r.status >= 0 && r.status <= 2) << what << ": status " << r.status;
  if (!r.exists("TEMP.PRG")) return;
  EXPECT_EQ(r.status, 0) << what;
  const std::string saved = r.file("TEMP.PRG");
  ASSERT_EQ(saved.size(), d.keeps_if_choice ? kImage + 1 : kImage) << what;
  if (d.keeps_if_choice) {
    EXPECT_NE(std::string("012").find(saved[kImage]), std::string::npos) << what;
  }
}

TEST(BankGarbled, OpenedAndSavedUnchangedButForTheTimeCharacter) {
  for (const Deliverable* d : bank_test::kHalcyons) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(answering_body(*d), {"p.hex", "1"}, "F1 Esc", with_file(g.data));
      ASSERT_EQ(r.status, 0) << what(*d, g.name);
      const std::string saved = r.file("TEMP.PRG");
      expect_clean_end(*d, r, what(*d, g.name));
      // Character 17 is written back as the digit of the value it read as.
      std::string expected = as_image(g.data, kImage);
      expected[17] =
          "0123456789ABCDEF"[personality::grid_char_value(static_cast<std::uint8_t>(expected[17]))];
      EXPECT_EQ(harness::hex(saved.substr(0, kImage)), harness::hex(expected)) << what(*d, g.name);
      const char kept = g.data.size() > kImage ? g.data[kImage] : '\0';
      if (d->keeps_if_choice && (kept == '1' || kept == '2')) {
        EXPECT_EQ(saved[kImage], kept) << what(*d, g.name);
      }
    }
  }
}

TEST(BankGarbled, CommittedAsShownOrRefused) {
  for (const Deliverable* d : bank_test::kHalcyons) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(answering_body(*d), {"p.hex", "1"}, "F1 E " + kTail, with_file(g.data));
      expect_clean_end(*d, r, what(*d, g.name));
      if (r.exists("TEMP.PRG")) {
        // A commit rebuilt every character; the time is the one read.
        const std::string saved = r.file("TEMP.PRG").substr(0, kImage);
        EXPECT_TRUE(all_hex_digits(saved)) << what(*d, g.name) << ": " << saved;
        const std::string read = as_image(g.data, kImage);
        EXPECT_EQ(personality::grid_char_value(static_cast<std::uint8_t>(saved[17])) & 7,
                  personality::grid_char_value(static_cast<std::uint8_t>(read[17])) & 7)
            << what(*d, g.name);
      } else {
        EXPECT_EQ(r.status, 2) << what(*d, g.name);  // Q in the grid
      }
    }
  }
}

TEST(BankGarbled, PrintedOrEndedAtTheQuestion) {
  for (const Deliverable* d : bank_test::kHalcyons) {
    for (const Garbled& g : garbled_files()) {
      auto printed = harness::run(answering_body(*d), {"p.hex", "3"}, "F1", with_file(g.data));
      ASSERT_EQ(printed.status, 1) << what(*d, g.name);
      EXPECT_EQ(printed.pc->printed.size(), 1u) << what(*d, g.name);
      EXPECT_NE(printed.file("TEMP.PRG").find("Ch     Transmit"), std::string::npos)
          << what(*d, g.name);
      auto quit = harness::run(answering_body(*d), {"p.hex", "3"}, "Q", with_file(g.data));
      if (quit.status == 1) {
        EXPECT_EQ(quit.pc->keys_left(), 1u) << what(*d, g.name);  // no question came
        continue;
      }
      EXPECT_EQ(quit.status, 0) << what(*d, g.name);
      EXPECT_FALSE(quit.exists("TEMP.PRG")) << what(*d, g.name);
      EXPECT_TRUE(quit.pc->printed.empty()) << what(*d, g.name);
    }
  }
}

// --- random keys -----------------------------------------------------------

// Whole entries now and then, so that some rows pass the commit.
const std::vector<std::string> kWords = {"1465200", "1465125", "1700000", "4030250", "4096000",
                                         "4095875", "1739875", "1188",    "023D",    "754D",
                                         "1000",    "Y",       "N",       "0000",    "5120000"};

// One pick in 40 an Escape, three a word.
std::vector<unsigned> random_keys(std::uint32_t seed, int count) {
  static const std::vector<unsigned> pool = harness::key_pool();
  return harness::random_keys(seed, count, pool, kWords, kWords, kTail, 40);
}

constexpr int kKeysPerRun = 300;

TEST(BankRandomKeys, NewPersonalitySampleAndGarbledFiles) {
  const auto files = garbled_files();
  for (const Deliverable* d : bank_test::kHalcyons) {
    const std::uint32_t salt = d == &single::kHalcyonS ? 0 : 50'000;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      auto r = harness::run(answering_body(*d), {"new.hex", "2"},
                            platform::keys("E") + random_keys(salt + seed, kKeysPerRun));
      expect_clean_end(*d, r, std::string(d->name) + ", new, seed " + std::to_string(seed));
    }
    const std::string sample =
        harness::slurp(harness::samples_dir() / (std::string(d->name) + ".hex"));
    for (std::uint32_t seed = 101; seed <= 130; ++seed) {
      auto r = harness::run(answering_body(*d), {"p.hex", "1"},
                            platform::keys("F1 E") + random_keys(salt + seed, kKeysPerRun),
                            with_file(sample));
      expect_clean_end(*d, r, std::string(d->name) + ", sample, seed " + std::to_string(seed));
    }
    for (std::uint32_t i = 0; i < files.size(); ++i) {
      auto r = harness::run(answering_body(*d), {"p.hex", "1"},
                            platform::keys("F1") + random_keys(salt + 500 + i, kKeysPerRun),
                            with_file(files[i].data));
      expect_clean_end(*d, r, what(*d, files[i].name));
    }
  }
}

}  // namespace
