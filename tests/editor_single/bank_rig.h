// The two Halcyon programs for whole-program tests of their bank layout:
// edit-halcyon-s with an IF/bandsplit question of the test's own (F1 1, F2
// 2, Q ends with 0), so that no test depends on how the real pop-up is
// drawn; images written as their 16 rows; grid rows read back as text.
#pragma once

#include <string>
#include <vector>

#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace bank_test {

inline constexpr screen::ScreenText kQuestionLines[] = {{12, 22, "test question: F1 or F2"}};
inline const editor::Question kQuestion{
    {screen::WindowKind::Shadowed, {15, 63, 11, 20}, screen::SLOT_POPUP},
    editor::Paint::Popup,
    kQuestionLines,
    false,
    true};

// The deliverable row as the program runs it, with the test's question
// where the program asks one.
inline single::Deliverable with_test_question(const single::Deliverable& d) {
  single::Deliverable row = d;
  if (&d == &single::kHalcyonS) row.if_question = &kQuestion;
  return row;
}

inline platform::ProgramBody body(const single::Deliverable& d) {
  return [row = with_test_question(d)](platform::Machine& pc,
                                       const std::vector<std::string>& args) {
    single::editor_main(pc, row, args);
  };
}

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

// The six fields of grid row `channel` (1-16) as the screen shows them.
inline std::string grid_row(const platform::ScriptedMachine& pc, int channel) {
  const int row = channel + 5;
  return pc.text_at(row, 8, 8) + "|" + pc.text_at(row, 22, 8) + "|" + pc.text_at(row, 36, 5) +
         "|" + pc.text_at(row, 49, 5) + "|" + pc.text_at(row, 62, 1) + "|" +
         pc.text_at(row, 70, 1);
}
inline std::string grid_row(const harness::RunResult& r, int channel) {
  return grid_row(*r.pc, channel);
}
inline constexpr const char* kBlankRow = "   .    |   .    |   . |   . | | ";

}  // namespace bank_test
