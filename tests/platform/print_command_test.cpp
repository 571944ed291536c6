// The print step: PRGEDIT_PRINT_COMMAND split on blanks, the file as its last
// argument, started directly without a shell; "lp" when not set.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class EnvSetting {
 public:
  // A value of nullopt removes the variable, while an empty string sets it to empty; the tests
  // need both. Only the pointer to the name is kept, so the name must outlive the object, as a
  // string literal does.
  EnvSetting(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string first, because setenv and unsetenv may invalidate the
    // pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvSetting() {
    // No stored value means the variable was unset before, so it is removed again rather than left
    // empty.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Gives each test a fresh directory with two recording scripts. The scripts leave files there, and
// the tests read them as soon as run_print_command returns, so they count on the command having
// ended by then.
class PrintCommand : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char templ[] = "/tmp/prgedit-print-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    // Records each of its arguments after the first on a line of the file
    // named by the first.
    write_script(dir_ / "record",
                 "out=$1; shift\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n");
    // Stands in for lp: records its arguments beside itself.
    write_script(dir_ / "lp",
                 "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"${0%/*}/lp.args\"; done\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Replaces an existing script of the same name. The temporary stream is flushed and closed at
  // the end of its statement; a script still open for writing could be incomplete or refuse to
  // start on Linux.
  static void write_script(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
  }
  // A file that was not created reads as no lines, so a command that never ran shows up as a
  // failed comparison.
  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(dir_ / name);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  // The setting that runs the recording script with "args" as its output file. The script shifts
  // that first argument away, so "args" holds only what follows it. The setting is split on
  // blanks, so neither path may contain one.
  std::string record() const { return (dir_ / "record").string() + " " + (dir_ / "args").string(); }

  fs::path dir_;
};

using Lines = std::vector<std::string>;

TEST_F(PrintCommand, ArgumentsAreSplitOnBlanksAndTheFileComesLast) {
  // Runs of blanks and the trailing blank must not produce empty arguments: exactly three lines
  // are recorded.
  EnvSetting cmd("PRGEDIT_PRINT_COMMAND", record() + "  -d   office ");
  EXPECT_TRUE(platform::run_print_command("TEMP.PRG").printed());
  EXPECT_EQ(lines("args"), (Lines{"-d", "office", "TEMP.PRG"}));
}

TEST_F(PrintCommand, FileNameIsOneArgumentEvenWithBlanks) {
  // Only the setting is split; the file name is passed on whole, as a single recorded line shows.
  EnvSetting cmd("PRGEDIT_PRINT_COMMAND", record());
  EXPECT_TRUE(platform::run_print_command("my dir/TEMP.PRG").printed());
  EXPECT_EQ(lines("args"), (Lines{"my dir/TEMP.PRG"}));
}

TEST_F(PrintCommand, NoShellInterpretsTheSetting) {
  // A shell would create the first path through the command substitution and the second through
  // the redirection, so the absence of both files shows that neither was carried out.
  std::string pwned = (dir_ / "pwned").string();
  std::string redirected = (dir_ / "redirected").string();
  EnvSetting cmd("PRGEDIT_PRINT_COMMAND",
                 record() + " a;b $(touch\t" + pwned + ") `id` >" + redirected + " |x $HOME");
  EXPECT_TRUE(platform::run_print_command("TEMP.PRG").printed());
  // The tab separates arguments just as a space does, so the substitution text arrives as two
  // pieces.
  EXPECT_EQ(lines("args"), (Lines{"a;b", "$(touch", pwned + ")", "`id`", ">" + redirected, "|x",
                                  "$HOME", "TEMP.PRG"}));
  EXPECT_FALSE(fs::exists(pwned));
  EXPECT_FALSE(fs::exists(redirected));
}

TEST_F(PrintCommand, LpWhenTheSettingIsMissingEmptyOrBlank) {
  // With the fixture's directory as the whole PATH, "lp" finds the recording script and not a
  // printer command of the system. The script still starts because its interpreter is named by an
  // absolute path.
  EnvSetting path("PATH", dir_.string());
  for (std::optional<std::string> setting :
       {std::optional<std::string>{}, std::optional<std::string>{""},
        std::optional<std::string>{"  \t "}}) {
    // The script appends, so the line from the previous setting has to go before the next run.
    fs::remove(dir_ / "lp.args");
    EnvSetting cmd("PRGEDIT_PRINT_COMMAND", setting);
    const platform::PrintOutcome printed = platform::run_print_command("TEMP.PRG");
    EXPECT_TRUE(printed.printed());
    EXPECT_EQ(printed.command, "lp");
    EXPECT_EQ(lines("lp.args"), (Lines{"TEMP.PRG"})) << "'" << setting.value_or("unset") << "'";
  }
}

TEST_F(PrintCommand, MissingCommandIsNamedWithTheReason) {
  const std::string missing = (dir_ / "no-such-command").string();
  EnvSetting cmd("PRGEDIT_PRINT_COMMAND", missing + " -x");
  testing::internal::CaptureStderr();
  const platform::PrintOutcome printed = platform::run_print_command("TEMP.PRG");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the caller says it
  EXPECT_EQ(printed.result, platform::PrintResult::NotStarted);
  // The message names the command alone, without its "-x" argument.
  EXPECT_EQ(printed.failure_text(),
            "the print command " + missing + " could not be started: No such file or directory");
  EXPECT_FALSE(fs::exists(dir_ / "args"));
}

TEST_F(PrintCommand, CommandGetsTheSignalsAtTheirDefaults) {
  // The editor ignores SIGPIPE and SIGXFSZ; the command must not inherit that.
  std::signal(SIGPIPE, SIG_IGN);
  // An ignored signal stays ignored across exec, whereas a caught one is reset, so SIG_IGN is what
  // reveals whether the command's signals are put back.
  std::signal(SIGXFSZ, SIG_IGN);
  // $$ is the shell's own process, so the mask read is that of the started command and not that of
  // grep.
  write_script(dir_ / "dispositions", "grep -E '^SigIgn' /proc/$$/status > \"${0%/*}/ignored\"\n");
  EnvSetting cmd("PRGEDIT_PRINT_COMMAND", (dir_ / "dispositions").string());
  EXPECT_TRUE(platform::run_print_command("TEMP.PRG").printed());
  // Done before the ASSERT below, which could otherwise leave the test with both signals still
  // ignored.
  std::signal(SIGPIPE, SIG_DFL);
  std::signal(SIGXFSZ, SIG_DFL);
  auto got = lines("ignored");
  ASSERT_EQ(got.size(), 1u);
  // The mask is hexadecimal, with signal n at bit n - 1: on Linux an ignored SIGPIPE, 13, would
  // show as 0x1000.
  unsigned long long mask = std::stoull(got[0].substr(got[0].find(':') + 1), nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u) << got[0];
  EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u) << got[0];
}

TEST_F(PrintCommand, AnEndOtherThanStatusZeroIsReportedWithTheStatusOrSignal) {
  // The code is the exit status for Printed and Failed, and the signal number for Killed.
  struct Case {
    const char* body;
    platform::PrintResult result;
    int code;
    const char* text;  // after "the print command <path> "
  };
  const Case cases[] = {
      {"exit 0\n", platform::PrintResult::Printed, 0, ""},
      {"exit 1\n", platform::PrintResult::Failed, 1, "ended with status 1"},
      {"exit 255\n", platform::PrintResult::Failed, 255, "ended with status 255"},
      {"kill -TERM $$\n", platform::PrintResult::Killed, 15, "was ended by signal 15 (Terminated)"},
      {"kill -KILL $$\n", platform::PrintResult::Killed, 9, "was ended by signal 9 (Killed)"},
  };
  const std::string command = (dir_ / "ends").string();
  for (const Case& c : cases) {
    // Each round rewrites the same path, so the command name stays equal while the way it ends
    // changes.
    write_script(dir_ / "ends", c.body);
    EnvSetting cmd("PRGEDIT_PRINT_COMMAND", command + " -x");
    const platform::PrintOutcome printed = platform::run_print_command("TEMP.PRG");
    EXPECT_EQ(printed.result, c.result) << c.body;
    EXPECT_EQ(printed.code, c.code) << c.body;
    EXPECT_EQ(printed.command, command) << c.body;
    EXPECT_EQ(printed.failure_text(),
              c.code == 0 ? "" : "the print command " + command + " " + c.text)
        << c.body;
  }
}

TEST_F(PrintCommand, CommandLeadsAProcessGroupOfItsOwn) {
  // Field 5 of /proc/PID/stat is the process group.
  write_script(dir_ / "group",
               "echo $$ > \"${0%/*}/pid\"\ncut -d' ' -f5 /proc/$$/stat > \"${0%/*}/pgrp\"\n");
  EnvSetting cmd("PRGEDIT_PRINT_COMMAND", (dir_ / "group").string());
  EXPECT_TRUE(platform::run_print_command("TEMP.PRG").printed());
  ASSERT_EQ(lines("pid").size(), 1u);
  // A process leads its group when the group's number equals its own process number; the next
  // check adds that this is not the test's group.
  EXPECT_EQ(lines("pgrp"), lines("pid"));
  EXPECT_NE(lines("pgrp").at(0), std::to_string(getpgrp()));
}

}  // namespace
