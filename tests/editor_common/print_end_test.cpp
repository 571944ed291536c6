// The end of the print operation: the report written whole to TEMP.PRG and
// handed to the print step, whose outcome gives the exit status.
#include <gtest/gtest.h>

#include <string>

#include "editor_common/flow.h"
#include "personality/report.h"
#include "platform/exit.h"
#include "tests/harness/run.h"

namespace {

using platform::PrintOutcome;
using platform::PrintResult;

const personality::ReportStyle kStyle{"  A model line", nullptr, personality::ChannelLabel::Number};

// Writes a report of one channel line and ends the print operation.
void print_body(platform::Machine& pc, const std::vector<std::string>&) {
  personality::Report report;
  personality::report_open(report, kStyle, "p.bin", 0);
  personality::report_line(report, 1, "146.5200");
  editor::report_close_and_print(pc, report);
}

PrintOutcome outcome(PrintResult result, int code, const char* command) {
  PrintOutcome out;
  out.result = result;
  out.code = code;
  out.command = command;
  return out;
}

TEST(PrintEnd, OnlyACommandThatEndsWithStatusZeroCountsAsPrinted) {
  struct Case {
    PrintOutcome print;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {outcome(PrintResult::Printed, 0, "lp"), 1, ""},
      {outcome(PrintResult::Failed, 1, "lp"), 2, "the print command lp ended with status 1"},
      {outcome(PrintResult::Failed, 127, "/opt/x/print"), 2,
       "the print command /opt/x/print ended with status 127"},
      {outcome(PrintResult::Killed, 15, "lp"), 2,
       "the print command lp was ended by signal 15 (Terminated)"},
      {outcome(PrintResult::Killed, 9, "lpr"), 2,
       "the print command lpr was ended by signal 9 (Killed)"},
      {outcome(PrintResult::NotStarted, 2, "lp"), 2,
       "the print command lp could not be started: No such file or directory"},
  };
  for (const Case& c : cases) {
    harness::RunOptions o;
    o.print_outcome = c.print;
    auto r = harness::run(print_body, {}, "", o);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.pc->printed, std::vector<std::string>{"TEMP.PRG"}) << c.err;
    // The report stays in TEMP.PRG whatever became of the print.
    EXPECT_NE(r.file("TEMP.PRG").find(" 1    146.5200\r\n"), std::string::npos) << c.err;
  }
}

}  // namespace
