// Garbled input: every row-layout program opens random, short, long, all-00,
// all-FF and random-digit personality files, saves them, commits them and
// prints them; and takes a few hundred random keys on a new personality and
// on garbled files.  Whatever comes in, a run ends through an exit status,
// and a TEMP.PRG it writes is a whole image: the file as read, or 256
// hexadecimal digits that a commit wrote.  The pseudo-random sequences come
// from fixed seeds, so every run is the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/scripted.h"
#include "tests/harness/dice.h"
#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using harness::all_hex_digits;
using harness::answering_body;
using harness::as_image;
using harness::Dice;
using harness::Garbled;
using harness::random_digits;
using harness::repeat;
using harness::RunOptions;
using harness::RunResult;
using single::Deliverable;

constexpr std::size_t kImageSize = 256;

std::vector<Garbled> garbled_files() {
  std::vector<Garbled> files;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    Dice dice(seed * 7919u);
    files.push_back({"random bytes #" + std::to_string(seed), dice.bytes(kImageSize)});
    files.push_back({"random digits #" + std::to_string(seed), random_digits(dice, kImageSize)});
  }
  Dice dice(4242);
  for (std::size_t size : {0u, 1u, 100u, 255u, 257u, 1000u})
    files.push_back({"random " + std::to_string(size), random_digits(dice, size)});
  files.push_back({"all FF", std::string(kImageSize, '\xFF')});
  files.push_back({"all 00", std::string(kImageSize, '\0')});
  files.push_back({"all F", std::string(kImageSize, 'F')});
  files.push_back({"all 0", std::string(kImageSize, '0')});
  return files;
}

// Keys that end a run from any state: Escape commits the grid or leaves the
// menu, F1 answers a question, closes a list or commits again; the last Qs
// end a run still in the grid (the first may close a list).
const std::string kTail = repeat("Esc F1", 12) + " Q Q";

RunOptions with_file(const std::string& data) {
  RunOptions o;
  o.files["p.hex"] = data;
  return o;
}

// The run ended through an exit status, and a TEMP.PRG it wrote is a whole
// image: the one read (unedited), or one a commit wrote.
void expect_clean_end(const RunResult& r, const std::string& what, const std::string& read) {
  EXPECT_TRUE(r.status >= 0 && r.status <= 2) << what << ": status " << r.status;
  if (!r.exists("TEMP.PRG")) return;
  EXPECT_EQ(r.status, 0) << what;
  const std::string saved = r.file("TEMP.PRG");
  ASSERT_EQ(saved.size(), kImageSize) << what;
  if (saved != read) {
    EXPECT_TRUE(all_hex_digits(saved)) << what << ": " << saved;
  }
}

std::string what(const Deliverable& d, const std::string& name) {
  return std::string(d.name) + ", " + name;
}

TEST(SingleGarbledFile, OpenedAndSavedAsRead) {
  for (const Deliverable* d : harness::kRowLayout) {
    for (const Garbled& g : garbled_files()) {
      // F1 answers a radio-IF question of the decode, or beeps at the menu.
      auto r = harness::run(answering_body(*d), {"p.hex", "1"}, "F1 Esc", with_file(g.data));
      ASSERT_EQ(r.status, 0) << what(*d, g.name);
      EXPECT_EQ(harness::hex(r.file("TEMP.PRG")), harness::hex(as_image(g.data, kImageSize)))
          << what(*d, g.name);
    }
  }
}

TEST(SingleGarbledFile, CommittedOrRefused) {
  for (const Deliverable* d : harness::kRowLayout) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(answering_body(*d), {"p.hex", "1"}, "F1 E Esc F1 F1 Esc " + kTail,
                            with_file(g.data));
      expect_clean_end(r, what(*d, g.name), as_image(g.data, kImageSize));
      // A commit rewrites every row; a refused one leaves nothing written.
      if (r.exists("TEMP.PRG")) {
        EXPECT_TRUE(all_hex_digits(r.file("TEMP.PRG"))) << what(*d, g.name);
      }
    }
  }
}

TEST(SingleGarbledFile, PrintedWithTheTitleLine) {
  for (const Deliverable* d : harness::kRowLayout) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(answering_body(*d), {"p.hex", "3"}, "F1", with_file(g.data));
      ASSERT_EQ(r.status, 1) << what(*d, g.name);
      const std::string report = r.file("TEMP.PRG");
      const std::size_t titles = report.find("\r\nCh    Transmit");
      ASSERT_NE(titles, std::string::npos) << what(*d, g.name);
      // At most 16 channel lines after it.
      EXPECT_LE(std::count(report.begin() + static_cast<long>(titles) + 2, report.end(), '\n'), 17)
          << what(*d, g.name);
      EXPECT_EQ(r.pc->printed.size(), 1u) << what(*d, g.name);
      // Q at the question, where one comes, ends with 0 and writes nothing.
      auto q = harness::run(answering_body(*d), {"p.hex", "3"}, "Q", with_file(g.data));
      if (q.status == 1) {
        EXPECT_EQ(q.pc->keys_left(), 1u) << what(*d, g.name);  // no question came
      } else {
        EXPECT_EQ(q.status, 0) << what(*d, g.name);
        EXPECT_FALSE(q.exists("TEMP.PRG")) << what(*d, g.name);
      }
    }
  }
}

// --- random keys -----------------------------------------------------------

// Every named key, the digits, the letters but capital Q (which would end
// most runs within a few keys; the tail types it), a Ctrl letter and Alt
// held alone.
std::vector<unsigned> key_pool() {
  std::vector<unsigned> pool;
  for (const char* name :
       {"Enter", "Tab",  "BS",    "Space", "F1",   "F2",   "F3",  "F5",  "F10", "Home", "Up",
        "PgUp",  "Left", "Right", "End",   "Down", "PgDn", "Ins", "Del", "Alt", "^A"}) {
    pool.push_back(platform::key_by_name(name));
  }
  for (char c : std::string("0123456789abcdefhnrtyBCDEHNRTXY.?"))
    pool.push_back(platform::key_for_char(c));
  return pool;
}

// Whole entries typed now and then, so that some rows pass the commit:
// frequencies in the model's bands and beside them, tones, DCG codes.
struct Words {
  const Deliverable* d;
  std::vector<std::string> words;
};
const std::vector<std::string> kCommonWords = {"1000", "023D", "0719", "754D", "Y", "N", "3", "8"};
const Words kWords[] = {
    {&single::kTrekr, {"1465200", "4501250", "0330000", "1465125", "4932000"}},
    {&single::kVestasWb, {"1465200", "4501250", "0300000", "4217000", "1644000"}},
    {&single::kVestas, {"1465200", "4501250", "0300000", "1465125", "4700000"}},
    {&single::kVestasX, {"1465200", "4501250", "1350000", "1605125", "4685000"}},
    {&single::kTrekr800, {"8510125", "8060000", "8700000", "8183875", "1465200"}},
};

const std::vector<std::string>& words_of(const Deliverable& d) {
  for (const Words& w : kWords)
    if (w.d == &d) return w.words;
  return kCommonWords;
}

std::vector<unsigned> random_keys(std::uint32_t seed, int count, const Deliverable& d) {
  static const std::vector<unsigned> pool = key_pool();
  return harness::random_keys(seed, count, pool, words_of(d), kCommonWords, kTail);
}

std::uint32_t salt(const Deliverable& d) {
  return harness::salt(d.name);
}

constexpr int kKeysPerRun = 300;
constexpr std::uint32_t kRunsPerStart = 30;

TEST(SingleRandomKeys, NewPersonality) {
  for (const Deliverable* d : harness::kRowLayout) {
    auto fresh = harness::run(answering_body(*d), {"n.hex", "2"}, "Esc");
    const std::string new_image = fresh.file("TEMP.PRG");
    for (std::uint32_t seed = 1; seed <= kRunsPerStart; ++seed) {
      auto r = harness::run(answering_body(*d), {"n.hex", "2"},
                            random_keys(seed + salt(*d), kKeysPerRun, *d));
      expect_clean_end(r, what(*d, "seed " + std::to_string(seed)), new_image);
    }
  }
}

TEST(SingleRandomKeys, GarbledFile) {
  const auto files = garbled_files();
  for (const Deliverable* d : harness::kRowLayout) {
    for (std::uint32_t seed = 1; seed <= kRunsPerStart; ++seed) {
      const Garbled& g = files[seed % files.size()];
      auto r = harness::run(answering_body(*d), {"p.hex", "1"},
                            random_keys(seed * 17 + salt(*d), kKeysPerRun, *d), with_file(g.data));
      expect_clean_end(r, what(*d, g.name + ", seed " + std::to_string(seed)),
                       as_image(g.data, kImageSize));
    }
  }
}

}  // namespace
