// Garbled input for the robustness tests: pseudo-random bytes and keys from
// fixed seeds, so every run is the same.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/scripted.h"
#include "platform/us_keyboard.h"

namespace harness {

// A seeded generator whose numbers are the same on every standard library:
// mt19937's output is fixed by the standard, the distributions are not.
struct Dice {
  explicit Dice(std::uint32_t seed) : gen(seed) {}
  std::mt19937 gen;
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(gen() % n); }
  std::string bytes(std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
  }
};

// A garbled personality file and its name for the failure messages.
struct Garbled {
  std::string name;
  std::string data;
};

// The image a file gives: its first `size` bytes, zero bytes behind a short
// file's end.
inline std::string as_image(const std::string& file, std::size_t size) {
  std::string img = file.substr(0, size);
  img.resize(size, '\0');
  return img;
}

// Whether every character is a hex digit as the programs write them.
inline bool all_hex_digits(const std::string& s) {
  return s.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// `keys` n times, each followed by a blank.
inline std::string repeat(const std::string& keys, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += keys + " ";
  return s;
}

// Every named key, the digits, the letters but capital Q (which would end
// most runs within a few keys; the tests type it last), the characters the
// grid reads as keys, a Ctrl letter and Alt held alone.
inline std::vector<unsigned> key_pool() {
  std::vector<unsigned> pool;
  for (const char* name :
       {"Enter", "Tab",  "BS",   "Space", "F1",      "F2",   "F3", "F4",   "F5",   "F6",
        "F7",    "F8",   "F9",   "F10",   "ShiftF1", "Home", "Up", "PgUp", "Left", "Right",
        "End",   "Down", "PgDn", "Ins",   "Del",     "Alt",  "^A", "^Z"}) {
    pool.push_back(platform::key_by_name(name));
  }
  for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ.;?<-")) {
    pool.push_back(platform::key_for_char(c));
  }
  return pool;
}

// Characters a hexadecimal image may hold: digits in either case, a blank
// and the letters the grid reads as values.
inline std::string random_digits(Dice& dice, std::size_t n) {
  std::string s(n, '0');
  for (char& c : s) c = "0123456789ABCDEFabcdef NRTY"[dice.below(27)];
  return s;
}

// `count` random keys from a generator seeded with `seed`: mostly single
// keys from the pool; now and then an Escape (often enough to leave screens,
// rarely enough to reach them) or a whole word typed, one of the program's
// own or a common one; then the keys of `tail`, which end the run.  Of every
// `out_of` picks, one is an Escape, one an own and two a common word.
inline std::vector<unsigned> random_keys(std::uint32_t seed, int count,
                                         const std::vector<unsigned>& pool,
                                         const std::vector<std::string>& own,
                                         const std::vector<std::string>& common,
                                         const std::string& tail, std::uint32_t out_of = 60) {
  Dice dice(seed);
  std::vector<unsigned> keys;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t pick = dice.below(out_of);
    if (pick == 0) {
      keys.push_back(platform::key_by_name("Esc"));
    } else if (pick <= 3) {
      const std::vector<std::string>& words = pick == 1 ? own : common;
      for (char c : words[dice.below(static_cast<std::uint32_t>(words.size()))])
        keys.push_back(platform::key_for_char(c));
    } else {
      keys.push_back(pool[dice.below(static_cast<std::uint32_t>(pool.size()))]);
    }
  }
  const std::vector<unsigned> end = platform::keys(tail);
  keys.insert(keys.end(), end.begin(), end.end());
  return keys;
}

// A number of its own for each program, so that each gets key sequences of
// its own from the same seeds.
inline std::uint32_t salt(const char* program) {
  std::uint32_t h = 0;
  for (const char* p = program; *p; ++p) h = h * 31 + static_cast<unsigned char>(*p);
  return h % 100000 * 1000;
}

}  // namespace harness
