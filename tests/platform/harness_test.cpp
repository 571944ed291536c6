// The in-process run: a program that fails with an exception is a test
// failure, and the next run still finds its own directory and output.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/exit.h"
#include "tests/harness/run.h"

namespace {

void failing_body(platform::Machine&, const std::vector<std::string>&) {
  std::puts("before the failure");
  throw std::runtime_error("no such thing");
}

void printing_body(platform::Machine&, const std::vector<std::string>&) {
  std::puts("second run");
  platform::program_exit(1);
}

}  // namespace

TEST(Harness, ProgramFailingWithAnExceptionFailsTheTestAndLeavesTheRunClean) {
  auto home = std::filesystem::current_path();
  EXPECT_NONFATAL_FAILURE(harness::run(failing_body, {}, ""), "no such thing");
  EXPECT_EQ(std::filesystem::current_path(), home);
  auto r = harness::run(printing_body, {}, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "second run\n");
  EXPECT_EQ(std::filesystem::current_path(), home);
}
