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
