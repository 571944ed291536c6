// A seeded generator whose numbers are the same on every standard library:
// mt19937's output is fixed by the standard, the distributions are not.
#pragma once

#include <cstdint>
#include <random>
#include <string>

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

}  // namespace harness
