// The two Halcyon programs for whole-program tests of their bank layout
// (run through harness::answering_body, whose question of the test's own
// edit-halcyon-s asks: F1 1, F2 2, Q ends with 0), and images written as
// their 16 rows.
#pragma once

#include <string>
#include <vector>

#include "tests/harness/grid_text.h"
#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace bank_test {

inline const single::Deliverable* const kHalcyons[] = {&single::kHalcyonS, &single::kHalcyonSX};

// An image of 16 rows of 16 characters, and the 257th character of
// edit-halcyon-s.
inline std::string image(const std::vector<std::string>& rows, const std::string& tail = "") {
  std::string out;
  for (const std::string& r : rows) out += r;
  return out + tail;
}

// Two personalities as their programs save them (the first round trip of
// each program): edit-halcyon-s at bandsplit 1 with A1 (146.52 MHz, CTCSS
// 118.8/100.0, CCT on), A8 (165.0/170.0 MHz, DCG 023/754, STE off), B1
// (150.0 MHz, CCT on, STE off) and a receive-only B8 (155.0 MHz, CCT on),
// time 5, both counts 1; edit-halcyon-sx with A1 (146.52 MHz, DCG 023/431,
// CCT on), A2 (146.5125 MHz, CTCSS 118.8/97.4, STE off), B1 (173.9875 MHz,
// code 11, CCT on) and a receive-only B8 (155.0 MHz, CTCSS 146.2/151.4, STE
// off), time 5, both counts 1.
inline const std::vector<std::string> kRowsS = {
    "EAA1C2E30A204B00", "0D108A3181000F00", "025F49B022BFC000", "804E8B0180AE0300",
    "00000F0000000F00", "00000F0000000F00", "00000F0000000F00", "00000F0000000F00",
    "00000F0000000F00", "00000F0000000F00", "00000F0000000F00", "00000F0000000F00",
    "00000F0000000F00", "00000F0000000F00", "00000F0000000F00", "01000F0000000F00"};
inline const std::vector<std::string> kRowsSX = {
    "08FFFF000A830871", "0DFFFF0009FFFF61", "EAB202D92B11E900", "804E8B72809DE300",
    "03FE231208FFFF00", "007B210108FFFF00", "08FFFF0008FFFF00", "08FFFF0008FFFF00",
    "08FFFF0008FFFF00", "08FFFF0008FFFF00", "08FFFF0008FFFF00", "08FFFF0008FFFF00",
    "08FFFF0008FFFF00", "08FFFF0008FFFF00", "08FFFF0008FFFF00", "09FFFF0008FFFF00"};

}  // namespace bank_test
