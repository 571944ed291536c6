// Garbled input: every multi-mode program opens random, short, long, all-FF
// and all-00 personality files, pages through them, opens every screen,
// commits every page and prints them; and takes a few hundred random keys on
// a new personality and on its sample file.  Whatever comes in, a run ends
// through an exit status, and a TEMP.PRG it writes is a whole 2048-byte image.
// The pseudo-random sequences come from fixed seeds, so every run is the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "platform/scripted.h"
#include "tests/harness/dice.h"
#include "tests/harness/multimode.h"
#include "tests/harness/run.h"

namespace {

using harness::as_image;
using harness::body;
using harness::Dice;
using harness::Garbled;
using harness::key_pool;
using harness::operator+;
using harness::repeat;
using harness::RunOptions;
using harness::RunResult;
using multimode::Deliverable;

constexpr std::size_t kImageSize = 2048;

// The files every program is given.
std::vector<Garbled> garbled_files() {
  std::vector<Garbled> files;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Dice dice(seed * 7919u);
    files.push_back({"random 2048 #" + std::to_string(seed), dice.bytes(kImageSize)});
  }
  Dice dice(4242);
  for (std::size_t size : {0u, 1u, 1023u, 1500u, 5000u}) {
    files.push_back({"random " + std::to_string(size), dice.bytes(size)});
  }
  files.push_back({"all FF", std::string(kImageSize, '\xFF')});
  files.push_back({"all 00", std::string(kImageSize, '\0')});
  return files;
}

std::uint8_t image_byte(const std::string& file, std::size_t at) {
  return at < file.size() ? static_cast<std::uint8_t>(file[at]) : 0;
}

RunOptions with_file(const std::string& data) {
  RunOptions o;
  o.files["p.bin"] = data;
  return o;
}

// Eight times Page Up, back to page 0; F1 answers a radio-IF question that a
// page decode may ask (the first at start-up) and does nothing at the
// command menu.
const std::string kAllPages = "F1 " + repeat("PgUp F1", 8);

// Keys that end a run from any state a run of these tests can be in: Escape
// closes a screen, an entry, a pop-up or the grid (whose commit may ask a
// question, which F1 answers, or refuse the page), and leaves the command
// menu; Q then ends a run still in the grid.
const std::string kTail = repeat("Esc F1", 12) + " Q";

// The keys of "T" on page 0 when mode 0 has signalling type `type` and the
// visit first steps it `steps` times (each step answers the warning with Y):
// Global Signalling Defaults where the program has it, Mode Signalling
// Options, and the Type 90/99 or DATA-ID screen that type 1 or 2 opens.
std::string signalling_visit(const Deliverable& d, int& type, int steps) {
  std::string keys = "T ";
  if (d.has_global_signalling) keys += "Down Down Down Up Esc ";
  keys += "Down Up ";
  for (int i = 0; i < steps; ++i) {
    keys += "Tab Y ";
    type = (type + 1) % 3;
  }
  keys += "Esc ";
  if (type == 1) keys += repeat("Up", 33) + "Tab PgDn Esc ";
  if (type == 2) keys += repeat("Down", 12) + repeat("PgUp", 33) + "PgDn Esc ";
  return keys;
}

// Page through every page, open every screen of the command menu, and leave.
std::string screen_tour(const Deliverable& d, const std::string& file) {
  int type = (image_byte(file, 0x618) >> 4) & 3;
  std::string keys = kAllPages;
  keys += "S Down Down Down Down Up Esc F1 ";
  keys += "O Down Down Down Up Esc F1 ";
  keys += signalling_visit(d, type, 0);
  keys += signalling_visit(d, type, 1);
  keys += signalling_visit(d, type, 1);
  keys += "H F1 X Esc";
  return keys;
}

// Commit page `page` as decoded: E, Escape, and F1 for a question the commit
// may ask; then leave.
std::string commit_page(int page) {
  return "F1 " + repeat("PgUp F1", page) + "E Esc F1 F1 Esc " + kTail;
}

// The channel nibbles of a page, as the file packs them: page 2b in the low,
// page 2b + 1 in the high nibbles of block b.
std::string page_nibbles(const std::string& image, int page) {
  std::string out;
  for (int k = 0; k < 256; ++k) {
    auto byte = static_cast<std::uint8_t>(image[256 * (page / 2) + k]);
    out.push_back(static_cast<char>(page % 2 ? byte >> 4 : byte & 0x0F));
  }
  return out;
}

bool question_open(const RunResult& r) {
  for (const std::string& line : r.pc->screen_lines()) {
    if (line.find("Select Radio IF") != std::string::npos ||
        line.find("Select Radio Bandsplit") != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::string what(const Deliverable& d, const std::string& name) {
  return std::string(d.name) + ", " + name;
}

// --- garbled files ---------------------------------------------------------

TEST(GarbledFile, PagedThroughAndSavedUnchangedButForTheModeCount) {
  for (const Deliverable* d : harness::kMultimode) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(body(*d), {"p.bin", "1"}, kAllPages + "Esc", with_file(g.data));
      ASSERT_EQ(r.status, 0) << what(*d, g.name);
      std::string saved = r.file("TEMP.PRG");
      ASSERT_EQ(saved.size(), kImageSize) << what(*d, g.name);
      std::string expected = as_image(g.data, kImageSize);
      // 621H is the number of modes, counted again before saving.
      saved[0x621] = expected[0x621] = 0;
      EXPECT_EQ(harness::hex(saved), harness::hex(expected)) << what(*d, g.name);
    }
  }
}

TEST(GarbledFile, EveryScreenOpensAndTheImageIsSaved) {
  for (const Deliverable* d : harness::kMultimode) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(body(*d), {"p.bin", "1"}, screen_tour(*d, g.data), with_file(g.data));
      ASSERT_EQ(r.status, 0) << what(*d, g.name);
      const std::string saved = r.file("TEMP.PRG");
      ASSERT_EQ(saved.size(), kImageSize) << what(*d, g.name);
      EXPECT_FALSE(r.file("HEX.PRG").empty()) << what(*d, g.name);
      // Without a commit the channel data stays as read, and nothing ever
      // changes the reserved areas.
      const std::string read = as_image(g.data, kImageSize);
      EXPECT_EQ(harness::hex(saved.substr(0, 0x400)), harness::hex(read.substr(0, 0x400)))
          << what(*d, g.name);
      EXPECT_EQ(harness::hex(saved.substr(0x62A, 6)), harness::hex(read.substr(0x62A, 6)))
          << what(*d, g.name);
      EXPECT_EQ(harness::hex(saved.substr(0x640)), harness::hex(read.substr(0x640)))
          << what(*d, g.name);
      EXPECT_EQ(r.pc->keys_left(), 0u) << what(*d, g.name);
    }
  }
}

TEST(GarbledFile, EveryPageCommittedOrRefused) {
  for (const Deliverable* d : harness::kMultimode) {
    for (const Garbled& g : garbled_files()) {
      const std::string before = as_image(g.data, kImageSize);
      const bool per32 = before[0x620] & 1;
      for (int page = 0; page < 8; ++page) {
        const std::string run_name = what(*d, g.name) + ", page " + std::to_string(page);
        auto r = harness::run(body(*d), {"p.bin", "1"}, commit_page(page), with_file(g.data));
        if (r.status == 0 && r.exists("TEMP.PRG")) {
          std::string after = r.file("TEMP.PRG");
          ASSERT_EQ(after.size(), kImageSize) << run_name;
          // The commit changed its own page and count, nothing else; 621H is
          // counted again before saving.
          for (int other = 0; other < 8; ++other) {
            if (other == page) continue;
            EXPECT_EQ(page_nibbles(after, other), page_nibbles(before, other))
                << run_name << ", other page " << other;
          }
          const int count_at = 0x600 + (per32 ? page / 2 : page);
          for (std::size_t at = 0x400; at < kImageSize; ++at) {
            if (at == 0x621 || static_cast<int>(at) == count_at) continue;
            EXPECT_EQ(after[at], before[at]) << run_name << std::hex << ", byte " << at;
          }
          continue;
        }
        // A refused page keeps the run in the grid until Q (status 2), or in
        // a question of the commit, where Q ends it with 0; neither writes.
        EXPECT_FALSE(r.exists("TEMP.PRG")) << run_name;
        if (r.status == 0) {
          EXPECT_TRUE(question_open(r)) << run_name;
        } else {
          EXPECT_EQ(r.status, 2) << run_name;
        }
      }
    }
  }
}

TEST(GarbledFile, PrintedWithEveryPageBlock) {
  for (const Deliverable* d : harness::kMultimode) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(body(*d), {"p.bin", "3"}, repeat("F1", 4), with_file(g.data));
      ASSERT_EQ(r.status, 1) << what(*d, g.name);
      std::string report = r.file("TEMP.PRG");
      for (int mode = 1; mode <= 8; ++mode) {
        EXPECT_NE(report.find("MODE NUMBER " + std::to_string(mode) + "\r\n"), std::string::npos)
            << what(*d, g.name) << ", mode " << mode;
      }
      ASSERT_EQ(r.pc->printed.size(), 1u) << what(*d, g.name);
    }
  }
}

TEST(GarbledFile, QAtAPrintQuestionWritesNothing) {
  for (const Deliverable* d : harness::kMultimode) {
    for (const Garbled& g : garbled_files()) {
      auto r = harness::run(body(*d), {"p.bin", "3"}, "Q", with_file(g.data));
      if (r.status == 1) {
        // No question came: the report was printed and the Q never read.
        EXPECT_EQ(r.pc->keys_left(), 1u) << what(*d, g.name);
        continue;
      }
      EXPECT_EQ(r.status, 0) << what(*d, g.name);
      EXPECT_FALSE(r.exists("TEMP.PRG")) << what(*d, g.name);
      EXPECT_TRUE(r.pc->printed.empty()) << what(*d, g.name);
    }
  }
}

// --- random keys -----------------------------------------------------------

// Whole entries typed now and then, so that some channels pass the commit
// and some signalling entries hold numbers: frequencies inside the model's
// bands (and one beside them), tones, DCG codes and CCT and STE answers.
struct Words {
  const Deliverable* d;
  std::vector<std::string> words;
};
const std::vector<std::string> kCommonWords = {
    "1000", "023D", "0670", "2541", "Y", "N", "3", "440", "1500", "65535", "-7", "1e9", "99999999"};
const Words kWords[] = {
    {&multimode::kVestasWb, {"1465200", "4501250", "0300000", "1360000", "5120000"}},
    {&multimode::kTrekr, {"1465200", "4501250", "0300000", "1518125", "0400000"}},
    {&multimode::kVestas, {"1465200", "4501250", "0300000", "1360000", "4700000"}},
    {&multimode::kTrekr800, {"8510125", "8060000", "8700000", "8512500", "1465200"}},
    {&multimode::kVestasX, {"1465200", "4501250", "1518125", "1740000", "4030250"}},
};

const std::vector<std::string>& words_of(const Deliverable& d) {
  for (const Words& w : kWords) {
    if (w.d == &d) return w.words;
  }
  return kCommonWords;
}

std::vector<unsigned> random_keys(std::uint32_t seed, int count, const Deliverable& d) {
  static const std::vector<unsigned> pool = key_pool();
  return harness::random_keys(seed, count, pool, words_of(d), kCommonWords, kTail);
}

std::string sample(const Deliverable& d) {
  auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
              "samples" / (std::string(d.name) + ".bin");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The run ended through an exit status; a TEMP.PRG it wrote is a whole
// image whose reserved areas are those of the file it read (zero in a new
// personality).
void expect_clean_end(const RunResult& r, const std::string& what,
                      const std::string& file = std::string()) {
  EXPECT_TRUE(r.status >= 0 && r.status <= 2) << what << ": status " << r.status;
  if (r.exists("TEMP.PRG")) {
    EXPECT_EQ(r.status, 0) << what;
    const std::string saved = r.file("TEMP.PRG");
    ASSERT_EQ(saved.size(), kImageSize) << what;
    const std::string read = as_image(file, kImageSize);
    EXPECT_EQ(saved.substr(0x62A, 6), read.substr(0x62A, 6)) << what;
    EXPECT_EQ(saved.substr(0x640), read.substr(0x640)) << what;
  }
}

std::uint32_t salt(const Deliverable& d) {
  return harness::salt(d.name);
}

constexpr int kKeysPerRun = 300;
constexpr std::uint32_t kRunsPerStart = 40;

TEST(RandomKeys, NewPersonality) {
  for (const Deliverable* d : harness::kMultimode) {
    for (std::uint32_t seed = 1; seed <= kRunsPerStart; ++seed) {
      auto r =
          harness::run(body(*d), {"new.bin", "2"}, random_keys(seed + salt(*d), kKeysPerRun, *d));
      expect_clean_end(r, std::string(d->name) + ", seed " + std::to_string(seed));
    }
  }
}

TEST(RandomKeys, SampleFile) {
  for (const Deliverable* d : harness::kMultimode) {
    RunOptions o = with_file(sample(*d));
    ASSERT_EQ(o.files["p.bin"].size(), kImageSize) << d->name;
    for (std::uint32_t seed = 101; seed < 101 + kRunsPerStart; ++seed) {
      auto r =
          harness::run(body(*d), {"p.bin", "1"}, random_keys(seed + salt(*d), kKeysPerRun, *d), o);
      expect_clean_end(r, std::string(d->name) + ", seed " + std::to_string(seed),
                       o.files["p.bin"]);
    }
  }
}

TEST(RandomKeys, GarbledFile) {
  const auto files = garbled_files();
  for (const Deliverable* d : harness::kMultimode) {
    for (std::uint32_t i = 0; i < files.size(); ++i) {
      auto r =
          harness::run(body(*d), {"p.bin", "1"}, random_keys(500 + i + salt(*d), kKeysPerRun, *d),
                       with_file(files[i].data));
      expect_clean_end(r, what(*d, files[i].name), files[i].data);
    }
  }
}

// Random keys from inside each screen of a new personality: the grid, Scan
// Options, Radio Defaults, Type 90/99 Tones and DATA-ID (reached by stepping
// mode 1's signalling type once or twice), Global Signalling Defaults, and
// the grid and the menu after a channel has been typed.
TEST(RandomKeys, FromEveryScreen) {
  for (const Deliverable* d : harness::kMultimode) {
    const std::string global = d->has_global_signalling ? "Esc " : "";
    const std::string& f = words_of(*d)[0];
    const std::vector<std::string> starts = {
        "Esc E",
        "Esc S",
        "Esc O",
        "Esc T " + global + "Tab Y Esc",
        "Esc T " + global + "Tab Y Tab Y Esc",
        "Esc T",
        // A channel that the commit takes, with the cursor on its tones.
        "Esc E " + f + " " + f,
        "Esc E " + f + " " + f + " 1000 023D Y N Esc",
    };
    for (std::size_t at = 0; at < starts.size(); ++at) {
      for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        auto keys =
            platform::keys(starts[at]) +
            random_keys(seed * 977 + static_cast<std::uint32_t>(at) + salt(*d), kKeysPerRun, *d);
        auto r = harness::run(body(*d), {"new.bin", "2"}, keys);
        expect_clean_end(
            r, std::string(d->name) + ", from " + starts[at] + ", seed " + std::to_string(seed));
      }
    }
  }
}

// The same on the two displays without colour: BIOS modes 7 ("M") and 2
// ("B"), whose windows have no shadows.
TEST(RandomKeys, MonochromeDisplays) {
  for (int mode : {7, 2}) {
    RunOptions o;
    o.video_mode = mode;
    for (const Deliverable* d : harness::kMultimode) {
      for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        auto keys =
            platform::keys(seed % 2 ? "Esc T" : "Esc E") +
            random_keys(seed * 31 + static_cast<std::uint32_t>(mode) + salt(*d), kKeysPerRun, *d);
        auto r = harness::run(body(*d), {"new.bin", "2"}, keys, o);
        expect_clean_end(r, std::string(d->name) + ", video mode " + std::to_string(mode) +
                                ", seed " + std::to_string(seed));
      }
    }
  }
}

}  // namespace
