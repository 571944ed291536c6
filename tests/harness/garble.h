// Garbled input for the robustness tests: pseudo-random bytes and keys from
// fixed seeds, so every run is the same.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/scripted.h"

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

// Every named key, the digits, the letters but capital Q (which would end
// most runs within a few keys; the tests type it last), the characters the
// grid reads as keys, a Ctrl letter and Alt held alone.
inline std::vector<unsigned> key_pool() {
  std::vector<unsigned> pool;
  for (const char* name : {"Enter", "Tab", "BS", "Space", "F1", "F2", "F3", "F4", "F5", "F6",
                           "F7", "F8", "F9", "F10", "ShiftF1", "Home", "Up", "PgUp", "Left",
                           "Right", "End", "Down", "PgDn", "Ins", "Del", "Alt", "^A", "^Z"}) {
    pool.push_back(platform::key_by_name(name));
  }
  for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ.;?<-")) {
    pool.push_back(platform::key_for_char(c));
  }
  return pool;
}

inline std::vector<unsigned> operator+(std::vector<unsigned> a, const std::vector<unsigned>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace harness
