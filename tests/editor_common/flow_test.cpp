// A failure line fitted to its row: the way out always whole, the reason
// shortened with a mark where the row is too short for it.
#include "editor_common/flow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kTempLead = "  TEMP.PRG could not be written: ";
constexpr const char* kChoices = " - Esc to retry, Q to quit";

TEST(FittedLine, TheReasonGivesWayAndTheChoicesStayWhole) {
  struct Case {
    const char* lead;
    const char* reason;
    const char* tail;
    int col;
    std::string line;
  };
  const std::string blanks(80, ' ');
  const Case cases[] = {
      // 33 + 14 + 26 = 73 columns: it fits, blanks to the end of the row.
      {kTempLead, "Is a directory", kChoices, 0,
       "  TEMP.PRG could not be written: Is a directory - Esc to retry, Q to quit" +
           blanks.substr(0, 7)},
      // 33 + 23 + 26 = 82 columns on a row of 80: 21 columns for the
      // reason, 18 of it and the mark.
      {kTempLead, "No space left on device", kChoices, 0,
       "  TEMP.PRG could not be written: No space left on d... - Esc to retry, Q to quit"},
      // From column 2, 78 columns: 19 for the reason, 16 and the mark.
      {kTempLead, "No space left on device", kChoices, 2,
       "  TEMP.PRG could not be written: No space left on... - Esc to retry, Q to quit"},
      // From column 1, 20 columns: the 17 kept end in a blank, which goes.
      {kTempLead, "No space left on device", kChoices, 1,
       "  TEMP.PRG could not be written: No space left on... - Esc to retry, Q to quit "},
      // Without a tail: 32 + 23 columns.
      {"  HEX.PRG could not be written: ", "No space left on device", "", 0,
       "  HEX.PRG could not be written: No space left on device" + blanks.substr(0, 25)},
      {"  HEX.PRG is the personality file: not written", "", "", 0,
       "  HEX.PRG is the personality file: not written" + blanks.substr(0, 34)},
      // A reason that just fits; one column less leaves room for the mark
      // alone.
      {"ab", "cdef", "gh", 72, "abcdefgh"},
      {"ab", "cdef", "gh", 73, "ab...gh"},
  };
  for (const Case& c : cases) {
    const std::string line = editor::fitted_line(c.lead, c.reason, c.tail, c.col);
    EXPECT_EQ(line, c.line) << c.reason << " at column " << c.col;
    EXPECT_EQ(line.size(), static_cast<std::size_t>(80 - c.col)) << c.reason;
  }
}

}  // namespace
