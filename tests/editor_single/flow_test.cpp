// Whole runs of the seven single-personality programs: the new personality
// each one saves, the untouched image, the usage banners, a missing
// PRG2.DEF and a TEMP.PRG that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using harness::body;
using harness::kSingle;
using single::Deliverable;

std::string repeat(const std::string& row, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += row;
  return out;
}

// The new personality of each program: 16 rows of its empty row; in the
// Halcyon editors character 17 carries the time code 5 in its three low
// bits (edit-halcyon-sx: 8 + 5 = "D"); edit-halcyon-s adds its 257th
// character, "0" while no IF/bandsplit answer is held.
struct NewCase {
  const Deliverable* d;
  std::string image;
};
const NewCase kNew[] = {
    {&single::kHalcyonS,
     "00000F0000000F00"
     "05000F0000000F00" +
         repeat("00000F0000000F00", 14) + "0"},
    {&single::kTrekr, repeat("00000F0000000F00", 16)},
    {&single::kVestasWb, repeat("00000F0000000F00", 16)},
    {&single::kHalcyonSX,
     "08FFFF0008FFFF00"
     "0DFFFF0008FFFF00" +
         repeat("08FFFF0008FFFF00", 14)},
    {&single::kVestas, repeat("00000F0000000F00", 16)},
    {&single::kVestasX, repeat("00000F0000000F00", 16)},
    {&single::kTrekr800, repeat("0FFFFB000CFFFB00", 16)},
};

TEST(SingleFlow, NewPersonalityThenEscapeSavesTheModelsEmptyChannels) {
  for (const NewCase& c : kNew) {
    auto r = harness::run(body(*c.d), {"new.hex", "2"}, "Esc");
    EXPECT_EQ(r.status, 0) << c.d->name;
    EXPECT_EQ(r.file("TEMP.PRG"), c.image) << c.d->name;
    EXPECT_FALSE(r.exists("new.hex")) << c.d->name;  // the personality file is never written
    // The menu was there: its bar and resting prompt, the frame and the
    // blanked grid.
    EXPECT_EQ(r.text(24, 0, 41), "  Press Return to Edit, Escape to Leave  ") << c.d->name;
    EXPECT_EQ(r.text(5, 8, 8), "Tx Freq.") << c.d->name;
    EXPECT_EQ(r.text(6, 11, 1), ".") << c.d->name;
  }
}

TEST(SingleFlow, AnyOtherOperationStartsOnTheUntouchedImage) {
  // 256 zero bytes; the Halcyon editors merge time code 0 into character 17,
  // which becomes "0".
  for (const Deliverable* d : kSingle) {
    for (const char* op : {"9", "", "x1"}) {
      auto r = harness::run(body(*d), {"missing.hex", op}, "Esc");
      EXPECT_EQ(r.status, 0) << d->name << " " << op;
      std::string expected(256, '\0');
      if (d->cct) expected[17] = '0';
      if (d->keeps_if_choice) expected += "0";
      EXPECT_EQ(r.file("TEMP.PRG"), expected) << d->name << " " << op;
    }
  }
}

TEST(SingleFlow, WrongArgumentCountPrintsTheBannerAndEndsWith2BeforeReadingPrg2Def) {
  for (const Deliverable* d : kSingle) {
    std::string banner = std::string("Orvane Radio Communications : V.E. Zavozi Ruzidorave\n") +
                         d->usage_title + "\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"one"}, {"one", "2", "three"}}) {
      harness::RunOptions o;
      o.prg2def = false;  // PRG2.DEF is not looked for: nothing is said of it
      auto r = harness::run(body(*d), args, "", o);
      EXPECT_EQ(r.status, 2) << d->name << " " << args.size();
      EXPECT_EQ(r.err, "") << d->name << " " << args.size();
      EXPECT_EQ(r.out.substr(0, banner.size()), banner) << d->name;
      int lines = 0;
      for (char ch : r.out) lines += ch == '\n';
      EXPECT_EQ(lines, d == &single::kVestasX ? 5 : 4) << d->name;
      EXPECT_FALSE(r.exists("TEMP.PRG"));
    }
  }
  auto r = harness::run(body(single::kVestasX), {}, "");
  EXPECT_NE(r.out.find("\n***Not for use with 45Mhz IF 136 to 153 Mhz Radios***\n"),
            std::string::npos);
}

TEST(SingleFlow, MissingPrg2DefEndsWith2WithNothingDrawnOrWritten) {
  for (const Deliverable* d : kSingle) {
    harness::RunOptions o;
    o.prg2def = false;
    auto r = harness::run(body(*d), {"new.hex", "2"}, "", o);
    EXPECT_EQ(r.status, 2) << d->name;
    EXPECT_EQ(r.err, "PRG2.DEF could not be opened: No such file or directory") << d->name;
    EXPECT_FALSE(r.exists("TEMP.PRG")) << d->name;
    for (int row = 0; row < 25; ++row) EXPECT_EQ(r.line(row), std::string(80, ' ')) << d->name;
  }
}

// A directory where TEMP.PRG must go: the file cannot be written.
platform::ProgramBody blocked(const Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    std::filesystem::create_directory("TEMP.PRG");
    single::editor_main(pc, d, args);
  };
}

// As in the multi-mode editors, a failed save says why on the prompt row
// and waits: Escape tries again, Q gives up with 2 and nothing written; the
// Trekr programs also say "FAILED TO OPEN OUTFILE" at (13, 24).
TEST(SingleFlow, TempPrgThatCannotBeWrittenSaysWhyAndTheTrekrProgramsSaySoToo) {
  for (const Deliverable* d : kSingle) {
    auto r = harness::run(blocked(*d), {"new.hex", "2"}, "Esc Esc Q");
    EXPECT_EQ(r.status, 2) << d->name;
    EXPECT_EQ(r.pc->bells, 2) << d->name;  // each failed try beeps
    EXPECT_EQ(r.text(24, 0, 47), "  TEMP.PRG could not be written: Is a directory") << d->name;
    EXPECT_EQ(r.err, "TEMP.PRG could not be written: Is a directory") << d->name;
    EXPECT_TRUE(std::filesystem::is_directory(r.dir / "TEMP.PRG")) << d->name;
    const bool says = d == &single::kTrekr || d == &single::kTrekr800;
    EXPECT_EQ(r.text(13, 24, 22) == "FAILED TO OPEN OUTFILE", says) << d->name;
    // The grid stays on the screen.
    EXPECT_EQ(r.text(5, 8, 8), "Tx Freq.") << d->name;
  }
}

TEST(SingleFlow, ASaveThatFailsCanBeTriedAgainOnceTheWayIsClear) {
  for (const NewCase& c : kNew) {
    harness::RunOptions o;
    o.on_key_read = [](const platform::ScriptedMachine&, int keys_read) {
      if (keys_read == 1) std::filesystem::remove("TEMP.PRG");
    };
    auto r = harness::run(blocked(*c.d), {"new.hex", "2"}, "Esc Enter", o);
    EXPECT_EQ(r.status, 0) << c.d->name;
    EXPECT_EQ(r.file("TEMP.PRG"), c.image) << c.d->name;
  }
}

}  // namespace
