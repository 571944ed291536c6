// Printing a personality file that is TEMP.PRG itself, in every program:
// the report would replace it, so it is refused before anything is written.
// Editing TEMP.PRG and saving it writes it where it came from.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/harness/run.h"
#include "tests/programs/programs.h"

namespace {

namespace fs = std::filesystem;
using harness::Program;

// What the program saves for a new personality: a file it opens and prints
// without a question.
std::string new_image(const Program& p) {
  auto r = harness::run(p.body, {"new.hex", "2"}, p.leave_new);
  EXPECT_EQ(r.status, 0) << p.name;
  return r.file("TEMP.PRG");
}

platform::ProgramBody after(void (*make)(), const platform::ProgramBody& body) {
  return [make, body](platform::Machine& pc, const std::vector<std::string>& args) {
    make();
    body(pc, args);
  };
}

struct Case {
  const char* name;
  const char* file;  // written with the image before the run
  void (*make)();    // in the run's directory, before the program starts
  const char* path;  // the personality file of the command line
  bool refused;
  const char* names;  // the directory afterwards
};
const Case kCases[] = {
    {"TEMP.PRG itself", "TEMP.PRG", [] {}, "TEMP.PRG", true, "PRG2.DEF TEMP.PRG"},
    {"a hard link of TEMP.PRG", "TEMP.PRG", [] { fs::create_hard_link("TEMP.PRG", "p.lnk"); },
     "p.lnk", true, "PRG2.DEF TEMP.PRG p.lnk"},
    {"a link to TEMP.PRG", "TEMP.PRG", [] { fs::create_symlink("TEMP.PRG", "p.lnk"); }, "p.lnk",
     true, "PRG2.DEF TEMP.PRG p.lnk"},
    {"./TEMP.PRG", "TEMP.PRG", [] {}, "./TEMP.PRG", true, "PRG2.DEF TEMP.PRG"},
    // The report replaces a link at TEMP.PRG, not the file it points at.
    {"TEMP.PRG a link to the file", "p.src", [] { fs::create_symlink("p.src", "TEMP.PRG"); },
     "p.src", false, "PRG2.DEF TEMP.PRG p.src"},
    {"TEMP.PRG a link to the file, named so", "p.src",
     [] { fs::create_symlink("p.src", "TEMP.PRG"); }, "TEMP.PRG", false, "PRG2.DEF TEMP.PRG p.src"},
};

TEST(PrintSameFile, TempPrgUnderAnyNameIsRefusedBeforeAnythingIsWritten) {
  for (const Program& p : harness::all_programs()) {
    const std::string image = new_image(p);
    for (const Case& c : kCases) {
      harness::RunOptions o;
      o.files[c.file] = image;
      auto r = harness::run(after(c.make, p.body), {c.path, "3"}, "", o);
      const std::string what = p.name + ": " + c.name;
      EXPECT_EQ(harness::names_in(r.dir), c.names) << what;
      EXPECT_TRUE(r.file(c.file) == image) << what << ": the file was changed";
      if (c.refused) {
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_EQ(r.err, std::string(c.path) +
                             " could not be printed: it is TEMP.PRG, where the report goes (copy "
                             "it to another name first)")
            << what;
        EXPECT_TRUE(r.pc->printed.empty()) << what;
      } else {
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_EQ(r.err, "") << what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(r.dir / "TEMP.PRG"))) << what;
        EXPECT_NE(r.file("TEMP.PRG").find(std::string("Personality file ") + c.path),
                  std::string::npos)
            << what;
        EXPECT_EQ(r.pc->printed, std::vector<std::string>{"TEMP.PRG"}) << what;
      }
    }
  }
}

// The front-end's own round: TEMP.PRG opened with operation "1" and saved
// is written anew in its place (a fresh file, the same bytes).
TEST(PrintSameFile, EditingTempPrgStillSavesItInPlace) {
  for (const Program& p : harness::all_programs()) {
    const std::string image = new_image(p);
    harness::RunOptions o;
    o.files["TEMP.PRG"] = image;
    ino_t before = 0;
    auto r = harness::run(
        [&p, &before](platform::Machine& pc, const std::vector<std::string>& args) {
          struct stat st {};
          if (::stat("TEMP.PRG", &st) == 0) before = st.st_ino;
          p.body(pc, args);
        },
        {"TEMP.PRG", "1"}, p.leave_opened, o);
    EXPECT_EQ(r.status, 0) << p.name;
    EXPECT_TRUE(r.file("TEMP.PRG") == image) << p.name << ": not the image opened";
    struct stat after {};
    ASSERT_EQ(::stat((r.dir / "TEMP.PRG").c_str(), &after), 0) << p.name;
    EXPECT_NE(after.st_ino, before) << p.name << ": TEMP.PRG was not written";
    EXPECT_EQ(harness::names_in(r.dir), "PRG2.DEF TEMP.PRG") << p.name;
  }
}

}  // namespace
