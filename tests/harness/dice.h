// A seeded generator for the garbled-input tests whose numbers are the same
// on every standard library: mt19937's output is fixed by the standard, the
// distributions are not.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace harness {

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

// `count` random keys: mostly single keys from the pool; now and then an
// Escape (often enough to leave screens, rarely enough to reach them) or a
// whole word typed, one of the program's own or a common one.
inline std::vector<unsigned> random_keys(Dice& dice, int count, const std::vector<unsigned>& pool,
                                         const std::vector<std::string>& own,
                                         const std::vector<std::string>& common,
                                         unsigned escape, const std::function<unsigned(char)>& typed) {
  std::vector<unsigned> keys;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t pick = dice.below(60);
    if (pick == 0) {
      keys.push_back(escape);
    } else if (pick <= 3) {
      const std::vector<std::string>& words = pick == 1 ? own : common;
      for (char c : words[dice.below(static_cast<std::uint32_t>(words.size()))])
        keys.push_back(typed(c));
    } else {
      keys.push_back(pool[dice.below(static_cast<std::uint32_t>(pool.size()))]);
    }
  }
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
