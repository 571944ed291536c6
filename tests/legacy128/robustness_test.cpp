// Garbled input: random, short, long, all-00 and all-FF files, and files of
// random hexadecimal characters, opened and paged through, committed mode by
// mode and printed; and random keys on a new personality, the sample and
// garbled files.  Whatever comes in, a run ends through an exit status, a
// TEMP.PRG it writes is a whole image, and nothing is shown or printed past
// a field.  The sequences come from fixed seeds, so every run is the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "personality/grid_readers.h"
#include "tests/harness/dice.h"
#include "tests/harness/legacy.h"
#include "tests/harness/picture.h"
#include "tests/harness/run.h"

namespace {

using harness::Dice;
using harness::Garbled;
using harness::legacy_body;
using harness::Picture;
using harness::repeat;
using harness::RunOptions;
using harness::RunResult;

constexpr std::size_t kSize = 2048;

std::vector<Garbled> garbled_files() {
  std::vector<Garbled> files;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    Dice dice(seed * 7919u);
    files.push_back({"random bytes #" + std::to_string(seed), dice.bytes(kSize)});
  }
  // Hexadecimal characters decode to channels of every step code and tone.
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Dice dice(seed * 104729u);
    files.push_back(
        {"random digits #" + std::to_string(seed), harness::random_digits(dice, kSize)});
  }
  Dice dice(4242);
  for (std::size_t size : {0u, 1u, 1023u, 1500u, 5000u})
    files.push_back({"random " + std::to_string(size), dice.bytes(size)});
  files.push_back({"all FF", std::string(kSize, '\xFF')});
  files.push_back({"all 00", std::string(kSize, '\0')});
  files.push_back({"all F", std::string(kSize, 'F')});
  return files;
}

RunOptions with_file(const std::string& data) {
  return harness::with_personality(data);
}

// The image as saved without a commit: the file's first 2048 characters
// (NUL behind a short one), each settings slot and the highest mode written
// again as the hexadecimal digit of its value.
std::string saved_as(const std::string& file) {
  std::string img = harness::as_image(file, kSize);
  std::vector<int> slots = {224};
  for (int m = 0; m < 8; ++m) {
    for (int at : {8 * m, 64 + 8 * m, 128 + 8 * m, 256 * m + 248}) slots.push_back(at);
  }
  for (int at : slots)
    img[at] = "0123456789ABCDEF"[personality::grid_char_value(static_cast<std::uint8_t>(img[at]))];
  return img;
}

// The cells of a grid row that no field covers, as the blank grid has them.
bool gaps_untouched(const Picture& shown, const Picture& blank, int row) {
  for (int col = 1; col < 79; ++col) {
    const bool in_field = (col >= 8 && col <= 15) || (col >= 22 && col <= 29) ||
                          (col >= 36 && col <= 40) || (col >= 49 && col <= 53) || col == 62 ||
                          col == 70;
    if (!in_field && shown.cell(row, col) != blank.cell(row, col)) return false;
  }
  return true;
}

TEST(LegacyGarbled, PagedThroughShownInTheFieldsAndSavedAsRead) {
  // The blank grid of an empty personality, to compare the gaps with.
  auto blank = harness::legacy_pictures({"new.hex", "2"}, "Esc");
  for (const Garbled& g : garbled_files()) {
    auto p = harness::legacy_pictures({"p.hex", "1"}, repeat("U", 8) + "Esc", with_file(g.data));
    ASSERT_EQ(p.result.status, 0) << g.name;
    EXPECT_EQ(harness::hex(p.result.file("TEMP.PRG")), harness::hex(saved_as(g.data))) << g.name;
    for (int mode = 0; mode < 8; ++mode) {
      for (int row = 6; row <= 21; ++row)
        EXPECT_TRUE(gaps_untouched(p.pictures[mode], blank.pictures[0], row))
            << g.name << ", mode " << mode + 1 << ", row " << row << ": "
            << p.pictures[mode].line(row);
    }
  }
}

TEST(LegacyGarbled, EveryModeCommittedOrRefused) {
  for (const Garbled& g : garbled_files()) {
    const std::string before = saved_as(g.data);
    for (int mode = 0; mode < 8; ++mode) {
      const std::string what = g.name + ", mode " + std::to_string(mode + 1);
      // A refused mode stays in the grid (a key closes the tone list), where
      // Q ends the run; a committed one goes back to the menu, where Q
      // leaves and saves.
      auto r = harness::run(legacy_body(), {"p.hex", "1"}, repeat("U", mode) + "E Esc Q Q",
                            with_file(g.data));
      if (r.status == 2) {
        EXPECT_FALSE(r.exists("TEMP.PRG")) << what;
        continue;
      }
      ASSERT_EQ(r.status, 0) << what;
      const std::string after = r.file("TEMP.PRG");
      ASSERT_EQ(after.size(), kSize) << what;
      // The commit rewrote its own mode (for mode 1 also the settings slots
      // it carries, which the pack filled again) and noted the mode's last
      // channel; editing a mode above the highest raised it.
      const int last_slot = 128 + 8 * mode;
      for (std::size_t at = 0; at < kSize; ++at) {
        if (static_cast<int>(at) / 256 == mode || static_cast<int>(at) == last_slot || at == 224)
          continue;
        EXPECT_EQ(after[at], before[at]) << what << ", offset " << at;
      }
      const int highest = personality::grid_char_value(static_cast<std::uint8_t>(before[224]));
      EXPECT_EQ(after[224], "0123456789ABCDEF"[highest < mode ? mode : highest]) << what;
    }
  }
}

TEST(LegacyGarbled, PrintedWithEightBlocksAndNoLinePastItsColumns) {
  for (const Garbled& g : garbled_files()) {
    auto r = harness::run(legacy_body(), {"p.hex", "3"}, "", with_file(g.data));
    ASSERT_EQ(r.status, 1) << g.name;
    const std::string report = r.file("TEMP.PRG");
    for (int mode = 1; mode <= 8; ++mode)
      EXPECT_NE(report.find("MODE NUMBER " + std::to_string(mode) + "\r\n"), std::string::npos)
          << g.name << ", mode " << mode;
    // Every channel line has its 69 characters: number, frequencies in
    // eight, tones in five, the letters.
    std::size_t start = report.find("MODE NUMBER 1");
    while (start != std::string::npos && start < report.size()) {
      const std::size_t end = report.find("\r\n", start);
      if (end == std::string::npos) break;
      const std::string line = report.substr(start, end - start);
      if (!line.empty() && line.find("MODE NUMBER") == std::string::npos &&
          line.rfind("Ch ", 0) != 0) {
        EXPECT_EQ(line.size(), 69u) << g.name << ": " << line;
        EXPECT_EQ(line[14], ' ') << g.name << ": " << line;
      }
      start = end + 2;
    }
    EXPECT_EQ(r.pc->printed.size(), 1u) << g.name;
  }
}

// --- random keys -----------------------------------------------------------

// Every named key, digits, letters but capital Q (which would end most runs
// in the grid within a few keys; the tail types it), the grid's characters,
// Ctrl letters (Ctrl-Z and Ctrl-D end a number's input) and Alt alone.
std::vector<unsigned> key_pool() {
  std::vector<unsigned> pool;
  for (const char* name : {"Enter", "Enter", "Tab",  "BS",  "Space", "F1",   "F2",    "F3",  "F4",
                           "F5",    "F10",   "Home", "Up",  "PgUp",  "Left", "Right", "End", "Down",
                           "PgDn",  "Ins",   "Del",  "Alt", "^A",    "^Z",   "^D",    "Esc"}) {
    pool.push_back(platform::key_by_name(name));
  }
  for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ.;?<-+"))
    pool.push_back(platform::key_for_char(c));
  return pool;
}

// Whole entries now and then, so that some channels pass the commit and
// some numbers are answered: rows of both bands and beside them from the
// first column on, tones, CCT and STE answers, numbers in and out of range.
const std::vector<std::string> kWords = {
    "15000001500000", "15100001510000", "174000017400000670118YY", "136000013600001000    NY",
    "15001251598000", "       1520000", "1638400150000", "45001254550125", "40302504030250",
    "40960004500000", "1500010", "   .      0670  124", "YY", "99999999999",
    // A row wiped: every cell blank.
    "                        ", "                        ", "                        "};
// Commands of the menu with their answers, and ways about the grid.
const std::vector<std::string> kCommands = {"U",
                                            "D",
                                            "PgUp",
                                            "PgDn",
                                            "S F1",
                                            "S F2 5 Enter",
                                            "S F3",
                                            "S Q",
                                            "C F2 F1",
                                            "M 4 Enter",
                                            "M 9 Enter 2 Enter",
                                            "h x",
                                            "Home",
                                            "Down",
                                            "Down Down",
                                            "Up",
                                            "Enter"};

std::vector<unsigned> random_keys(std::uint32_t seed, int count) {
  static const std::vector<unsigned> pool = key_pool();
  Dice dice(seed);
  std::vector<unsigned> keys;
  auto add = [&keys](const std::string& script) {
    const auto k = platform::keys(script);
    keys.insert(keys.end(), k.begin(), k.end());
  };
  auto pick = [&dice](const std::vector<std::string>& from) -> const std::string& {
    return from[dice.below(static_cast<std::uint32_t>(from.size()))];
  };
  while (static_cast<int>(keys.size()) < count) {
    const std::uint32_t kind = dice.below(10);
    if (kind < 1) {
      // A few keys of any kind.
      for (std::uint32_t i = dice.below(12); i > 0; --i)
        keys.push_back(pool[dice.below(static_cast<std::uint32_t>(pool.size()))]);
    } else if (kind < 6) {
      add(pick(kCommands));
    } else {
      // Edit: rows typed here and there, then Escape commits.
      add("E");
      for (std::uint32_t i = dice.below(4); i > 0; --i) {
        add("Home");
        for (std::uint32_t d = dice.below(16); d > 0; --d) add("Down");
        for (char c : pick(kWords)) keys.push_back(platform::key_for_char(c));
      }
      add("Esc");
    }
  }
  // Keys that end a run from any state: "1 Enter" answers a number
  // question, F4 closes the scan option, F1 the CCT time and the grid, any
  // key a help or the tone list, Escape leaves the menu; Q ends a run still
  // in the grid or a save that failed.
  const auto tail = platform::keys(repeat("1 Enter F4 F1 Esc", 6) + " Q");
  keys.insert(keys.end(), tail.begin(), tail.end());
  return keys;
}

void expect_clean_end(const RunResult& r, const std::string& what) {
  ASSERT_TRUE(r.status >= 0 && r.status <= 2) << what << ": status " << r.status;
  if (!r.exists("TEMP.PRG")) return;
  EXPECT_EQ(r.status, 0) << what;
  EXPECT_EQ(r.file("TEMP.PRG").size(), kSize) << what;
}

constexpr int kKeysPerRun = 400;
constexpr std::uint32_t kRuns = 60;

TEST(LegacyRandomKeys, NewPersonality) {
  for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
    auto r = harness::run(legacy_body(), {"new.hex", "2"}, random_keys(seed, kKeysPerRun));
    expect_clean_end(r, "seed " + std::to_string(seed));
  }
}

TEST(LegacyRandomKeys, SampleFile) {
  const std::string sample = harness::slurp(harness::samples_dir() / "edit-halcyon-sx128.hex");
  ASSERT_EQ(sample.size(), kSize);
  for (std::uint32_t seed = 1001; seed < 1001 + kRuns; ++seed) {
    auto r = harness::run(legacy_body(), {"p.hex", "1"}, random_keys(seed, kKeysPerRun),
                          with_file(sample));
    expect_clean_end(r, "seed " + std::to_string(seed));
  }
}

TEST(LegacyRandomKeys, GarbledFiles) {
  const auto files = garbled_files();
  std::uint32_t seed = 5001;
  for (const Garbled& g : files) {
    for (int i = 0; i < 3; ++i, ++seed) {
      auto r = harness::run(legacy_body(), {"p.hex", "1"}, random_keys(seed, kKeysPerRun),
                            with_file(g.data));
      expect_clean_end(r, g.name + ", seed " + std::to_string(seed));
    }
  }
}

}  // namespace
