// Whole runs of the print operation ("3") and of the HEX.PRG dump ("X") of
// the multi-mode editors.
#include "editor_multimode/print.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "editor_multimode/context.h"
#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "personality/hexdump.h"
#include "personality/mm_image.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "tests/harness/multimode.h"
#include "tests/harness/run.h"

namespace {

using harness::body;
using harness::RunOptions;
using multimode::Deliverable;

// The same run with a directory standing where the program must write `name`,
// so that the file cannot be written.
platform::ProgramBody body_blocked(const Deliverable& d, const std::string& name) {
  return [&d, name](platform::Machine& pc, const std::vector<std::string>& args) {
    std::filesystem::create_directory(name);
    multimode::editor_main(pc, d, args);
  };
}

std::string fixture(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << path;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const char* const kBanner = "          Orvane Radio Communications : V.E. Zavozi Ruzidorave";
const char* const kTitles =
    "Ch    Transmit      Receive      Tx Tone      Rx Tone      CCT     STE";

// A 2048-byte image of the deliverable's new personality, laid out by hand:
// every record the model's empty pattern (file byte k of a channel block
// holds nibble k of two pages, so it is the pattern nibble twice), radio
// flags 1EH, durations 8AH / 01H / 0CH, DATA-ID delay 2, scan type 8 and
// control flag 2 = 02H in every mode.
std::string new_personality_file(const Deliverable& d) {
  std::string f(2048, '\0');
  for (int k = 0; k < 1024; ++k) f[k] = static_cast<char>(d.new_record[k % 16] * 0x11);
  for (int m = 0; m < 8; ++m) {
    f[0x608 + m] = 0x08;
    f[0x638 + m] = 0x02;
  }
  f[0x620] = 0x1E;
  f[0x622] = static_cast<char>(0x8A);
  f[0x623] = 0x01;
  f[0x624] = 0x0C;
  f[0x629] = 0x02;
  return f;
}

class Print : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

// The report of an image without channels: the header, then eight blocks of
// an empty line, the mode line and the titles.
std::string empty_report(const Deliverable& d, const std::string& path) {
  std::string text = std::string(kBanner) + "\r\n" + d.report_model_line + "\r\n";
  std::string rest;
  rest += "\r\nPersonality file " + path + std::string(25 - path.size(), ' ') +
          "           Thu Jan  1 00:00:00 2026\r\n\r\n";
  for (int m = 1; m <= 8; ++m) {
    rest +=
        "\r\n                         MODE NUMBER " + std::to_string(m) + "\r\n" + kTitles + "\r\n";
  }
  return text + "<notice>\r\n" + rest;
}

// The report with its notice line (line 3, the maker's wording) replaced.
std::string with_notice_masked(const std::string& report) {
  std::size_t first = report.find("\r\n");
  std::size_t second = report.find("\r\n", first + 2);
  std::size_t third = report.find("\r\n", second + 2);
  if (third == std::string::npos) return report;
  return report.substr(0, second + 2) + "<notice>" + report.substr(third);
}

TEST_F(Print, EmptyImagePrintsEightBlocksAndRunsThePrintStepOnceWithStatus1) {
  for (const Deliverable* d : harness::kMultimode) {
    for (std::uint8_t flags : {0x1E, 0x1F}) {  // 16 and 32 channels per mode
      RunOptions o;
      o.files["NEW.BIN"] = new_personality_file(*d);
      o.files["NEW.BIN"][0x620] = static_cast<char>(flags);
      auto r = harness::run(body(*d), {"NEW.BIN", "3"}, "", o);
      EXPECT_EQ(r.status, 1) << d->name;
      EXPECT_EQ(with_notice_masked(r.file("TEMP.PRG")), empty_report(*d, "NEW.BIN")) << d->name;
      EXPECT_EQ(r.pc->printed, std::vector<std::string>{"TEMP.PRG"}) << d->name;
      EXPECT_EQ(r.file("NEW.BIN"), o.files["NEW.BIN"]) << "the personality file is never written";
      EXPECT_EQ(r.line(24), std::string(80, ' ')) << "printing draws no screen";
    }
  }
}

// The golden reports: a few channels on two or three pages per model, the
// lines worked out by hand (tests/fixtures/make_report_fixtures.py).
TEST_F(Print, ReportOfASmallImagePerModel) {
  const struct {
    const Deliverable* d;
    const char* name;
    const char* keys;
  } cases[] = {
      {&multimode::kVestasWb, "vestas-wb", ""},
      {&multimode::kTrekr, "trekr", ""},
      {&multimode::kVestas, "vestas", ""},
      {&multimode::kTrekr800, "trekr800", ""},
      // Page 2 holds a VHF channel: the radio IF is asked while printing.
      {&multimode::kVestasX, "vestasx", "F1"},
  };
  for (const auto& c : cases) {
    std::string path = c.name;
    std::erase(path, '-');
    for (auto& ch : path) ch = static_cast<char>(std::toupper(ch));
    path += ".BIN";
    RunOptions o;
    o.files[path] = fixture(std::string("report-") + c.name + ".bin");
    auto r = harness::run(body(*c.d), {path, "3"}, c.keys, o);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.file("TEMP.PRG"), fixture(std::string("report-") + c.name + ".txt")) << c.name;
    EXPECT_EQ(r.pc->printed, std::vector<std::string>{"TEMP.PRG"}) << c.name;
    EXPECT_EQ(r.pc->keys_left(), 0u) << c.name;
  }
}

TEST_F(Print, VestaSXIfAnswerChangesTheVhfLinesOnly) {
  RunOptions o;
  o.files["VESTASX.BIN"] = fixture("report-vestasx.bin");
  auto r = harness::run(body(multimode::kVestasX), {"VESTASX.BIN", "3"}, "F2", o);
  EXPECT_EQ(r.status, 1);
  // With the 45.0 MHz IF the same receive word lies 12.5 MHz higher.
  std::string expected = fixture("report-vestasx.txt");
  // No tones: 6 + 5 + 8 + 5 + 8 blanks between the receive MHz and the CCT.
  const std::string no_tones(32, ' ');
  const std::string at_57 = " 1    155.0000      155.0000" + no_tones + "0       Y\r\n";
  const auto where = expected.find(at_57);
  ASSERT_NE(where, std::string::npos);
  expected.replace(where, at_57.size(),
                   " 1    155.0000      167.5000" + no_tones + "0       Y\r\n");
  EXPECT_EQ(r.file("TEMP.PRG"), expected);
}

TEST_F(Print, QAtTheIfQuestionEndsWith0AndWritesNothing) {
  RunOptions o;
  o.files["VESTASX.BIN"] = fixture("report-vestasx.bin");
  o.files["TEMP.PRG"] = "an earlier image";
  auto r = harness::run(body(multimode::kVestasX), {"VESTASX.BIN", "3"}, "Q", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.file("TEMP.PRG"), "an earlier image");
  EXPECT_TRUE(r.pc->printed.empty());
}

// The report would replace the personality it reports.
TEST_F(Print, PrintingTempPrgItselfIsRefusedWithNothingWritten) {
  RunOptions o;
  o.files["TEMP.PRG"] = fixture("report-trekr.bin");
  auto r = harness::run(body(multimode::kTrekr), {"TEMP.PRG", "3"}, "", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "TEMP.PRG could not be printed: it is TEMP.PRG, where the report goes (copy it to "
            "another name first)");
  EXPECT_EQ(r.file("TEMP.PRG"), fixture("report-trekr.bin"));
  EXPECT_TRUE(r.pc->printed.empty());
}

TEST_F(Print, ModelLinesOfTheReport) {
  const std::pair<const Deliverable*, const char*> lines[] = {
      {&multimode::kVestasWb, "              990 Control / Vesta S Wideband Version 5.2"},
      {&multimode::kTrekr, "                  990 Control / Trekr Series Version 5.2"},
      {&multimode::kVestas, "                    990 Control / Vesta S Version 5.2"},
      {&multimode::kTrekr800, "                  990 Control / Trekr Series Version 5.2"},
      {&multimode::kVestasX, "                  990 Control / Vesta SX Version 5.0"},
  };
  for (auto [d, line] : lines) EXPECT_STREQ(d->report_model_line, line) << d->name;
}

TEST_F(Print, UnreadablePersonalityEndsWith2AndLeavesTempPrgAlone) {
  RunOptions o;
  o.files["TEMP.PRG"] = "an earlier image";
  auto r = harness::run(body(multimode::kTrekr), {"MISSING.BIN", "3"}, "", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.file("TEMP.PRG"), "an earlier image");
  EXPECT_TRUE(r.pc->printed.empty());
}

TEST_F(Print, ReportThatCannotBeWrittenEndsWith0AndPrintsNothing) {
  RunOptions o;
  o.files["NEW.BIN"] = new_personality_file(multimode::kTrekr);
  auto r = harness::run(body_blocked(multimode::kTrekr, "TEMP.PRG"), {"NEW.BIN", "3"}, "", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "TEMP.PRG could not be created: Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(r.dir / "TEMP.PRG"));
  EXPECT_TRUE(r.pc->printed.empty());
}

TEST_F(Print, ReportWhoseWriteFailsEndsWith2AndPrintsNothing) {
  RunOptions o;
  o.files["NEW.BIN"] = new_personality_file(multimode::kTrekr);
  o.files["TEMP.PRG"] = "an earlier image";
  // A file-size limit of 1024 bytes (with its signal ignored, as the
  // programs have it): the scratch file opens, and the write fails midway.
  const platform::ProgramBody full = [](platform::Machine& pc,
                                        const std::vector<std::string>& args) {
    struct Limit {
      rlimit old{};
      void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
      Limit() {
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small{1024, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
      }
      ~Limit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);
      }
    } limit;
    multimode::editor_main(pc, multimode::kTrekr, args);
  };
  auto r = harness::run(full, {"NEW.BIN", "3"}, "", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.file("TEMP.PRG"), "an earlier image");
  EXPECT_TRUE(r.pc->printed.empty());
}

TEST_F(Print, OnlyTheFirstCharacterOfTheOperationCounts) {
  RunOptions o;
  o.files["NEW.BIN"] = new_personality_file(multimode::kVestas);
  auto r = harness::run(body(multimode::kVestas), {"NEW.BIN", "3x"}, "", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(with_notice_masked(r.file("TEMP.PRG")), empty_report(multimode::kVestas, "NEW.BIN"));
}

// --- HEX.PRG ---

// The dump of an image laid out by hand; the dump's own layout is the
// business of the data layer's tests.
std::string dump_of(const std::string& file) {
  personality::PersonalityImage img;
  personality::img_unpack(img, file);
  return personality::hexdump_text(img);
}

TEST_F(Print, HexDumpOfANewPersonality) {
  RunOptions o;
  o.files["NEW.BIN"] = new_personality_file(multimode::kVestasWb);
  auto r = harness::run(body(multimode::kVestasWb), {"NEW.BIN", "1"}, "X Q", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.file("HEX.PRG"), dump_of(new_personality_file(multimode::kVestasWb)));
  EXPECT_EQ(r.pc->bells, 1);
  EXPECT_FALSE(r.exists("TEMP.PRG"));
}

TEST_F(Print, HexDumpOfANewPersonalityMadeByOperation2) {
  // Radio Defaults opens first; Escape leaves it for the menu.
  auto r = harness::run(body(multimode::kVestasWb), {"NEW.BIN", "2"}, "Esc X Q");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.file("HEX.PRG"), dump_of(new_personality_file(multimode::kVestasWb)));
}

TEST_F(Print, HexDumpOfAnEditedPersonality) {
  // Channel 1 of page 0: Tx and Rx 150.0000 MHz, no tones, CCT 0, STE Y:
  // record 629D490060AE0300 (Rx N 27,860, Tx N 30,000, step code 2, range
  // code 6), in record 14 of page 0, low nibbles of file bytes 224-239; the
  // page counts one channel.
  RunOptions o;
  o.files["NEW.BIN"] = new_personality_file(multimode::kVestasWb);
  auto r = harness::run(body(multimode::kVestasWb), {"NEW.BIN", "1"},
                        "E 1500000 1500000 Tab Tab 0 Y Esc X Q", o);
  EXPECT_EQ(r.status, 1);
  std::string edited = new_personality_file(multimode::kVestasWb);
  const char* const record = "629D490060AE0300";
  for (int k = 0; k < 16; ++k) {
    const int nibble = record[k] <= '9' ? record[k] - '0' : record[k] - 'A' + 10;
    edited[16 * 14 + k] = static_cast<char>((edited[16 * 14 + k] & 0xF0) | nibble);
  }
  edited[0x600] = 1;
  EXPECT_EQ(r.file("HEX.PRG"), dump_of(edited));
}

TEST_F(Print, HexDumpBeepsOnceAndVestaSXThreeTimesLeavingThePromptAlone) {
  for (const Deliverable* d : harness::kMultimode) {
    RunOptions o;
    o.files["NEW.BIN"] = new_personality_file(*d);
    auto r = harness::run(body(*d), {"NEW.BIN", "1"}, "X Q", o);
    EXPECT_EQ(r.pc->bells, d == &multimode::kVestasX ? 3 : 1) << d->name;
    EXPECT_TRUE(r.exists("HEX.PRG")) << d->name;
    // Q's message is the last prompt; before it the dump left the resting one.
    auto s = harness::run(body(*d), {"NEW.BIN", "1"}, "X Esc", o);
    EXPECT_EQ(s.text(24, 0, 41), "  Page Up, Page Down for Modes or Escape ") << d->name;
  }
}

// A file with channels counted on pages 1 and 3 and a stale NumberModes.
std::string counted_file(const Deliverable& d) {
  std::string f = new_personality_file(d);
  f[0x601] = 3;
  f[0x603] = 1;
  f[0x621] = 7;
  return f;
}

std::string dump_line(const std::string& dump, int n) {
  std::istringstream in(dump);
  std::string line;
  for (int i = 0; i < n && std::getline(in, line);) ++i;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

TEST_F(Print, VestaSXRecountsNumberModesForTheDumpOthersShowItAsLoaded) {
  const std::pair<const std::string, const char*> cases[] = {
      {counted_file(multimode::kVestasX), " 4"},
      {new_personality_file(multimode::kVestasX).replace(0x621, 1, "\x05"), " 0"},
  };
  for (const auto& [file, shown] : cases) {
    RunOptions o;
    o.files["P.BIN"] = file;
    auto r = harness::run(body(multimode::kVestasX), {"P.BIN", "1"}, "X Q", o);
    EXPECT_EQ(dump_line(r.file("HEX.PRG"), 177), "NUMBER MODES REGISTER 621H");
    EXPECT_EQ(dump_line(r.file("HEX.PRG"), 178), shown);
  }
  for (const Deliverable* d :
       {&multimode::kVestasWb, &multimode::kTrekr, &multimode::kVestas, &multimode::kTrekr800}) {
    RunOptions o;
    o.files["P.BIN"] = counted_file(*d);
    auto r = harness::run(body(*d), {"P.BIN", "1"}, "X Q", o);
    EXPECT_EQ(dump_line(r.file("HEX.PRG"), 178), " 7") << d->name;
  }
}

TEST_F(Print, HexDumpListsThePerPageCountsAlsoWith32ChannelsPerMode) {
  // 32 channels per mode; 3 channels committed on page 0 and 5 on page 1
  // (both halves of mode 1).  The dump shows the pages' own counts; the
  // saved image holds their sum for the mode.
  RunOptions o;
  o.files["P.BIN"] = new_personality_file(multimode::kVestasWb);
  o.files["P.BIN"][0x620] = 0x1F;
  std::string rows;
  for (int i = 0; i < 3; ++i) rows += " 1500000 1500000 Tab Tab 0 Y";
  std::string more;
  for (int i = 0; i < 5; ++i) more += " 1500000 1500000 Tab Tab 0 Y";
  auto r = harness::run(body(multimode::kVestasWb), {"P.BIN", "1"},
                        "E" + rows + " Esc U E" + more + " Esc X Esc", o);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(dump_line(r.file("HEX.PRG"), 167), "NUMBER CHANNELS PER MODE 600H-607H");
  EXPECT_EQ(dump_line(r.file("HEX.PRG"), 168), " 3  5  0  0  0  0  0  0 ");
  EXPECT_EQ(r.file("TEMP.PRG").substr(0x600, 8), std::string("\x08\0\0\0\0\0\0\0", 8));
}

TEST_F(Print, SecondDumpReplacesTheFirst) {
  RunOptions o;
  o.files["P.BIN"] = new_personality_file(multimode::kTrekr);
  o.files["HEX.PRG"] = std::string(20000, 'x');
  auto r = harness::run(body(multimode::kTrekr), {"P.BIN", "1"}, "X X Q", o);
  EXPECT_EQ(r.pc->bells, 2);
  EXPECT_EQ(dump_line(r.file("HEX.PRG"), 1), "Personality Prom Data");
  EXPECT_EQ(r.file("HEX.PRG").find('x'), std::string::npos);
}

TEST_F(Print, HexDumpThatCannotBeWrittenBeepsSaysSoAndStaysInTheMenu) {
  for (const Deliverable* d : harness::kMultimode) {
    RunOptions o;
    o.files["P.BIN"] = counted_file(*d);
    std::string said;
    o.on_key_read = [&said](const platform::ScriptedMachine& pc, int keys_read) {
      if (keys_read == 1) said = pc.screen_line(24);
    };
    // After the failure the menu still answers keys, and its next prompt
    // leaves nothing of the reason behind; Escape then saves.
    auto r = harness::run(body_blocked(*d, "HEX.PRG"), {"P.BIN", "1"}, "X q Esc", o);
    EXPECT_EQ(r.status, 0) << d->name;
    EXPECT_EQ(r.pc->bells, 1) << d->name;
    EXPECT_EQ(said, "  HEX.PRG could not be written: Is a directory" + std::string(34, ' '))
        << d->name;
    EXPECT_EQ(r.line(24), "  Use the FIRST letter to Select Command " + std::string(39, ' '))
        << d->name;
    EXPECT_TRUE(std::filesystem::is_directory(r.dir / "HEX.PRG"));
    EXPECT_EQ(r.file("TEMP.PRG").size(), 2048u) << d->name;
  }
}

// The dump would replace the personality file being edited: under its own
// name, through a link to it, or as a hard link of it.  A HEX.PRG that is
// itself a link to the personality file is replaced, its target kept.
TEST_F(Print, HexDumpOverThePersonalityFileIsRefusedAndEditingGoesOn) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* personality;  // the name given on the command line
    void (*make)();           // makes it from P.BIN or HEX.PRG
    bool refused;
  };
  const Case cases[] = {
      {"the same name", "HEX.PRG", [] { fs::rename("P.BIN", "HEX.PRG"); }, true},
      {"a link to HEX.PRG", "P.LNK",
       [] {
         fs::rename("P.BIN", "HEX.PRG");
         fs::create_symlink("HEX.PRG", "P.LNK");
       },
       true},
      {"a hard link", "P.BIN", [] { fs::create_hard_link("P.BIN", "HEX.PRG"); }, true},
      {"HEX.PRG a link to it", "P.BIN", [] { fs::create_symlink("P.BIN", "HEX.PRG"); }, false},
  };
  for (const Case& c : cases) {
    RunOptions o;
    o.files["P.BIN"] = counted_file(multimode::kVestasX);
    std::string said;
    o.on_key_read = [&said](const platform::ScriptedMachine& pc, int keys_read) {
      if (keys_read == 1) said = pc.screen_line(24);
    };
    auto r = harness::run(
        [&c](platform::Machine& pc, const std::vector<std::string>& args) {
          c.make();
          multimode::editor_main(pc, multimode::kVestasX, args);
        },
        {c.personality, "1"}, "X Esc", o);
    EXPECT_EQ(r.status, 0) << c.name;
    const std::string image = counted_file(multimode::kVestasX);
    EXPECT_EQ(r.file("TEMP.PRG").size(), 2048u) << c.name;
    if (c.refused) {
      EXPECT_EQ(r.pc->bells, 1) << c.name;
      EXPECT_EQ(said, "  HEX.PRG is the personality file: not written" + std::string(34, ' '))
          << c.name;
      EXPECT_EQ(r.file("HEX.PRG"), image) << c.name;
    } else {
      EXPECT_EQ(r.pc->bells, 3) << c.name;  // this program's beeps of a dump written
      EXPECT_EQ(dump_line(r.file("HEX.PRG"), 1), "Personality Prom Data") << c.name;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(r.dir / "HEX.PRG"))) << c.name;
      EXPECT_EQ(r.file("P.BIN"), image) << c.name;
    }
  }
}

// A full disk: the dump says why, whole, and the menu goes on.
TEST_F(Print, HexDumpOnAFullDiskSaysWhy) {
  RunOptions o;
  o.files["P.BIN"] = counted_file(multimode::kTrekr);
  std::string said;
  o.on_key_read = [&said](const platform::ScriptedMachine& pc, int keys_read) {
    if (keys_read == 1) {
      said = pc.screen_line(24);
      platform::fail_writes_for_test(0);
    }
  };
  auto r = harness::run(
      [](platform::Machine& pc, const std::vector<std::string>& args) {
        platform::fail_writes_for_test(ENOSPC);
        multimode::editor_main(pc, multimode::kTrekr, args);
      },
      {"P.BIN", "1"}, "X Esc", o);
  platform::fail_writes_for_test(0);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(said, "  HEX.PRG could not be written: No space left on device" + std::string(25, ' '));
  EXPECT_FALSE(r.exists("HEX.PRG"));
  EXPECT_EQ(r.file("TEMP.PRG").size(), 2048u);
}

// hexdump_write on a run of its own, to look at the image afterwards.
std::uint8_t number_modes_after;
bool dump_written;
void dump_body(platform::Machine& pc, const std::vector<std::string>& args) {
  if (args[0] == "blocked") std::filesystem::create_directory("HEX.PRG");
  auto run = std::make_unique<multimode::MmRun>(pc, multimode::kVestasX);
  run->img.channel_counts[2] = 4;
  run->img.number_modes = 7;
  dump_written = multimode::hexdump_write(*run);
  number_modes_after = run->img.number_modes;
  platform::program_exit(0);
}

TEST_F(Print, FailedDumpLeavesTheImageAsItWas) {
  harness::run(dump_body, {"blocked"}, "");
  EXPECT_FALSE(dump_written);
  EXPECT_EQ(number_modes_after, 7);
  harness::run(dump_body, {"free"}, "");
  EXPECT_TRUE(dump_written);
  EXPECT_EQ(number_modes_after, 3) << "the recount of the dump stays in the image";
}

}  // namespace
