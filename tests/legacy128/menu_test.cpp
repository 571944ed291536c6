// The program flow and the menu bar: the argument check, the keys of the
// bar and the statuses they end with, paging and the mode line, the
// highest-mode question and the fixed priority channel with bad input, the
// scan and CCT pop-ups, and every pop-up putting the screen back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "tests/harness/legacy.h"
#include "tests/harness/picture.h"
#include "tests/harness/run.h"

namespace {

using harness::legacy_body;
using harness::Picture;
using harness::PictureRun;
using harness::RunOptions;

constexpr const char* kEmpty = harness::kLegacyEmptyRecord;
constexpr const char* kBar =
    "     Edit    Scan(by mode)     CCT(by mode)   Modes   Help     Back     ";
constexpr const char* kHint =
    "Use Escape when editing is complete                                 ";

std::string empty_image() {
  return harness::legacy_empty_image();
}
RunOptions with_file(const std::string& data) {
  return harness::with_personality(data);
}

PictureRun pictures(const std::vector<std::string>& args, const std::string& keys,
                    const RunOptions& o = {}) {
  return harness::legacy_pictures(args, keys, o);
}

bool has(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// --- start-up and the ways out ---------------------------------------------

TEST(LegacyFlow, AWrongArgumentCountEndsWith2AndShowsNothing) {
  const std::vector<std::vector<std::string>> counts = {{}, {"p.hex"}, {"p.hex", "1", "x"}};
  for (const auto& args : counts) {
    auto r = harness::run(legacy_body(), args, "", with_file(empty_image()));
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(r.out, "") << args.size();
    EXPECT_FALSE(r.exists("TEMP.PRG"));
    for (const std::string& line : r.pc->screen_lines()) EXPECT_EQ(line, std::string(80, ' '));
  }
}

TEST(LegacyFlow, WaysOutWithoutSaving) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool prg2def, file;
    const char* keys;
    int status;
  };
  const Case cases[] = {
      {"no PRG2.DEF", {"p.hex", "2"}, false, true, "", 2},
      {"no personality file to edit", {"missing.hex", "1"}, true, true, "", 2},
      {"no personality file to print", {"missing.hex", "3"}, true, true, "", 2},
      {"Q in the grid", {"p.hex", "1"}, true, true, "E 1 Q", 2},
  };
  for (const Case& c : cases) {
    RunOptions o = with_file(empty_image());
    o.prg2def = c.prg2def;
    auto r = harness::run(legacy_body(), c.args, c.keys, o);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_FALSE(r.exists("TEMP.PRG")) << c.what;
    EXPECT_EQ(r.pc->keys_left(), 0u) << c.what;
  }
  // Q in the grid beeps first, as every key without a meaning there does.
  auto r = harness::run(legacy_body(), {"p.hex", "1"}, "E Q", with_file(empty_image()));
  EXPECT_EQ(r.pc->beeps, 1);
  EXPECT_EQ(r.pc->bells, 0);
}

TEST(LegacyFlow, TheScreenOfAnOpenedFile) {
  auto r = harness::run(legacy_body(), {"p.hex", "1"}, "Esc", with_file(empty_image()));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.text(2, 2, 72), kBar);
  EXPECT_EQ(r.text(4, 30, 19), " Mode 1 of 1 Modes ");
  EXPECT_EQ(r.text(5, 8, 8), "Tx Freq.");
  EXPECT_EQ(r.text(6, 3, 1), "1");
  EXPECT_EQ(r.text(21, 3, 2), "16");
  EXPECT_EQ(r.pc->char_at(4, 1), 213);  // the double-horizontal frame
  EXPECT_EQ(r.pc->cursor_shape(), 0x000A);
  // The WAIT box as TEMP.PRG is written.
  EXPECT_EQ(r.text(12, 37, 4), "WAIT");
  EXPECT_EQ(r.pc->attr_at(12, 37), 0xCF);
  EXPECT_EQ(r.pc->char_at(11, 33), 213);
  EXPECT_EQ(r.pc->char_at(13, 44), 190);
}

// A directory where TEMP.PRG must go: the save says why on row 2 with the
// speaker beep and waits; Escape tries again, Q gives up with 2.
platform::ProgramBody blocked() {
  return [](platform::Machine& pc, const std::vector<std::string>& args) {
    std::filesystem::create_directory("TEMP.PRG");
    legacy::editor_main(pc, args);
  };
}

TEST(LegacyFlow, ATempPrgThatCannotBeWrittenSaysWhyOnRow2) {
  auto r = harness::run(blocked(), {"new.hex", "2"}, "Esc Esc Q");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.pc->beeps, 2);
  EXPECT_EQ(r.pc->bells, 0);
  EXPECT_EQ(r.text(2, 2, 47), "  TEMP.PRG could not be written: Is a directory");
  EXPECT_EQ(r.err, "TEMP.PRG could not be written: Is a directory");

  RunOptions o;
  o.on_key_read = [](const platform::ScriptedMachine&, int keys_read) {
    if (keys_read == 1) std::filesystem::remove("TEMP.PRG");
  };
  r = harness::run(blocked(), {"new.hex", "2"}, "Esc Enter", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.file("TEMP.PRG").size(), 2048u);
}

// --- the menu bar ----------------------------------------------------------

// Each key of the bar on a new personality, the keys that end the run, and
// what stands on the screen once the key has been taken.
TEST(LegacyMenu, KeyTable) {
  struct Case {
    const char* key;
    const char* then;  // keys that end the run
    int row;           // where to look after the key
    const char* shows;
    int beeps;
  };
  const std::vector<Case> cases = {
      {"Enter", "Esc Esc", 2, kHint, 0},
      {"E", "Esc Esc", 2, kHint, 0},
      {"e", "F1 Esc", 2, kHint, 0},
      {"U", "Esc", 4, " Mode 2 of 1 Modes ", 0},
      {"u", "Esc", 4, " Mode 2 of 1 Modes ", 0},
      {"PgUp", "Esc", 4, " Mode 2 of 1 Modes ", 0},
      {"D", "Esc", 4, " Mode 8 of 1 Modes ", 0},
      {"d", "Esc", 4, " Mode 8 of 1 Modes ", 0},
      {"PgDn", "Esc", 4, " Mode 8 of 1 Modes ", 0},
      {"?", "x Esc", 13, "C - CCT , Sets the Carrier Control Timer length", 0},
      {"H", "x Esc", 8, "- HELP -", 0},
      {"h", "Esc Esc", 17, "Press any key to continue", 0},
      {"C", "F1 Esc", 14, "CCT time 3:00 min. ", 0},
      {"c", "F1 Esc", 14, "CCT time 3:00 min. ", 0},
      {"S", "F4 Esc", 9, "Select SCAN option", 0},
      {"s", "F4 Esc", 15, "Priority is User Programmable", 0},
      {"M", "1 Enter Esc", 10, " Enter Highest Mode Number  ", 0},
      {"m", "1 Enter Esc", 10, " Enter Highest Mode Number  ", 0},
      {"F1", "Esc", 2, kBar, 1},
      {"F2", "Esc", 2, kBar, 1},
      {"Home", "Esc", 2, kBar, 1},
      {"Up", "Esc", 2, kBar, 1},
      {"End", "Esc", 2, kBar, 1},
      {"Tab", "Esc", 2, kBar, 1},
      {"Space", "Esc", 2, kBar, 1},
      {"1", "Esc", 2, kBar, 1},
      {"Z", "Esc", 2, kBar, 1},
      {"T", "Esc", 2, kBar, 1},
      {"^C", "Esc", 2, kBar, 1},
      {"Alt", "Esc", 2, kBar, 0},  // a held Alt is no key here
  };
  for (const Case& c : cases) {
    auto p = pictures({"new.hex", "2"}, std::string(c.key) + " " + c.then);
    ASSERT_EQ(p.result.status, 0) << c.key;
    ASSERT_GE(p.pictures.size(), 2u) << c.key;
    const Picture& after = p.pictures[1];
    EXPECT_TRUE(has(after.line(c.row), c.shows)) << c.key << ": " << after.line(c.row);
    EXPECT_EQ(after.beeps, c.beeps) << c.key;
    EXPECT_EQ(after.bells, 0) << c.key;
    EXPECT_EQ(p.keys_left, 0u) << c.key;
  }
}

TEST(LegacyMenu, EveryLeavingKeySaves) {
  for (const char* key : {"Esc", "B", "b", "Q", "q", "X", "x"}) {
    auto r = harness::run(legacy_body(), {"new.hex", "2"}, key);
    EXPECT_EQ(r.status, 0) << key;
    EXPECT_EQ(r.file("TEMP.PRG").size(), 2048u) << key;
  }
}

// --- paging and the mode line ----------------------------------------------

// Mode m holds one channel, 150 + m MHz both ways, and offset 224 the
// highest mode 3.
std::string paged_file() {
  const char* channel1[] = {"0A03890000AE0300", "0A23020000BE8B00", "0A338A0000DE0800",
                            "0A53030000FE8000", "0A638B00000F0900", "0A830800002F8100",
                            "0AA38000003F0A00", "0AB30900005F8200"};
  std::string f = empty_image();
  for (int m = 0; m < 8; ++m) f.replace(256 * m + 16, 16, channel1[m]);
  f[224] = '3';
  return f;
}

TEST(LegacyPaging, ModeLineAndGridOfEveryModeBothWaysRound) {
  struct Step {
    const char* key;
    int mode;  // 1-8, after the key
  };
  const Step steps[] = {{"PgDn", 8}, {"D", 7}, {"d", 6}, {"PgUp", 7}, {"U", 8},
                        {"u", 1},    {"U", 2}, {"U", 3}, {"U", 4},    {"U", 5}};
  std::string keys;
  for (const Step& s : steps) keys += std::string(s.key) + " ";
  auto p = pictures({"p.hex", "1"}, keys + "Esc", with_file(paged_file()));
  ASSERT_EQ(p.result.status, 0);
  EXPECT_EQ(p.pictures[0].text(4, 30, 19), " Mode 1 of 4 Modes ");
  EXPECT_EQ(p.pictures[0].text(6, 8, 8), "150.0000");
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Picture& after = p.pictures[i + 1];
    const int m = steps[i].mode;
    EXPECT_EQ(after.text(4, 30, 19), " Mode " + std::to_string(m) + " of 4 Modes ") << i;
    EXPECT_EQ(after.text(6, 8, 8), std::to_string(149 + m) + ".0000") << i;
    EXPECT_EQ(after.text(6, 22, 8), std::to_string(149 + m) + ".0000") << i;
    EXPECT_EQ(after.text(7, 8, 8), "   .    ") << i;  // blanked before the decode
  }
  // Paging changes nothing in the image.
  EXPECT_EQ(p.result.file("TEMP.PRG"), paged_file());
}

TEST(LegacyPaging, EditingAModeAboveTheHighestRaisesIt) {
  struct Case {
    const char* keys;
    const char* line;
    char saved;
  };
  const Case cases[] = {
      // Mode 6 edited while 4 modes are in use: 6 of 6, "5" saved.
      {"U U U U U E Esc", " Mode 6 of 6 Modes ", '5'},
      // Mode 1 edited: the commit rewrites the record of offset 224, and
      // the highest mode is written back behind it.
      {"E Esc", " Mode 1 of 4 Modes ", '3'},
      {"E Esc U D", " Mode 1 of 4 Modes ", '3'},
      // Mode 3 edited: still 4 modes.
      {"U U E Esc", " Mode 3 of 4 Modes ", '3'},
  };
  for (const Case& c : cases) {
    auto r = harness::run(legacy_body(), {"p.hex", "1"}, std::string(c.keys) + " Esc",
                          with_file(paged_file()));
    ASSERT_EQ(r.status, 0) << c.keys;
    EXPECT_EQ(r.text(4, 30, 19), c.line) << c.keys;
    EXPECT_EQ(r.file("TEMP.PRG")[224], c.saved) << c.keys;
  }
  // On a new personality the line gives mode 1 of 1.
  auto r = harness::run(legacy_body(), {"new.hex", "2"}, "Esc");
  EXPECT_EQ(r.text(4, 30, 19), " Mode 1 of 1 Modes ");
}

// --- number entry ----------------------------------------------------------

struct EntryCase {
  const char* bad;   // typed first; "" for none
  const char* good;  // the answer taken
  int number;        // what it gives
};
// Bad input of every kind re-prompts; the answer is taken from the line it
// is on, the rest of that line is dropped.
const EntryCase kHighestModeCases[] = {
    {"", "3 Enter", 3},
    {"", "8 Enter", 8},
    {"", "1 Enter", 1},
    {"", "+6 Enter", 6},
    {"", "5x Enter", 5},
    {"", "4 Space 7 Enter", 4},
    {"", "Space Space 2 Enter", 2},
    {"9 Enter", "3 Enter", 3},
    {"0 Enter", "8 Enter", 8},
    {"-1 Enter", "1 Enter", 1},
    {"abc Enter", "3 Enter", 3},
    {"- Enter", "2 Enter", 2},
    {"99999999999 Enter", "5 Enter", 5},
    {"4294967298 Enter", "6 Enter", 6},  // 2 when wrapped to 32 bits
    {"-99999999999 Enter", "7 Enter", 7},
    {"Enter", "4 Enter", 4},  // an empty line
    {"^Z", "4 Enter", 4},     // the end of the input
    {"^D", "4 Enter", 4},
    {"20abc Enter", "2 Enter", 2},
    {"9 Space abc Space 12 Enter", "3 Enter", 3},
};

TEST(LegacyEntry, HighestModeWithBadInput) {
  for (const EntryCase& c : kHighestModeCases) {
    const std::string what = std::string(c.bad) + " | " + c.good;
    auto p = pictures({"new.hex", "2"}, std::string("M ") + c.bad + " " + c.good + " Esc");
    ASSERT_EQ(p.result.status, 0) << what;
    const std::string saved = p.result.file("TEMP.PRG");
    EXPECT_EQ(saved[224], "0123456789"[c.number - 1]) << what;
    EXPECT_EQ(p.pictures.back().text(4, 30, 19),
              " Mode 1 of " + std::to_string(c.number) + " Modes ")
        << what;
    // The prompt that stands when the answer is typed.
    const std::size_t at = platform::keys(c.bad).size() + 1;
    ASSERT_LT(at, p.pictures.size()) << what;
    EXPECT_EQ(p.pictures[at].text(10, 21, 28),
              *c.bad ? "     Enter Only 1 to 8      " : " Enter Highest Mode Number  ")
        << what;
    EXPECT_EQ(p.pictures[at].cursor_row * 100 + p.pictures[at].cursor_col, 1048) << what;
    EXPECT_EQ(p.keys_left, 0u) << what;
  }
}

// The fixed priority channel: the answer 1-16 is kept as channel - 1, and
// the next opening shows it.
TEST(LegacyEntry, FixedPriorityChannelWithBadInput) {
  const EntryCase cases[] = {
      {"", "7 Enter", 7},
      {"20 Enter abc Enter", "7 Enter", 7},
      {"0 Enter", "16 Enter", 16},
      {"17 Enter", "1 Enter", 1},
      {"99999999999 Enter", "12 Enter", 12},
      {"^D", "3 Enter", 3},
      {"Enter", "10 Enter", 10},
  };
  for (const EntryCase& c : cases) {
    const std::string what = std::string(c.bad) + " | " + c.good;
    // Mode 2 (U), its scan pop-up, F2 and the answer; then open it again.
    auto p =
        pictures({"new.hex", "2"}, std::string("U S F2 ") + c.bad + " " + c.good + " S F4 Esc");
    ASSERT_EQ(p.result.status, 0) << what;
    const std::string saved = p.result.file("TEMP.PRG");
    EXPECT_EQ(saved[8], '0') << what;  // mode 2's scan type: fixed
    EXPECT_EQ(saved[64 + 8], "0123456789ABCDEF"[c.number - 1]) << what;
    const std::size_t at = platform::keys(c.bad).size() + 3;
    EXPECT_EQ(p.pictures[at].text(14, 21, 35), *c.bad ? "Enter Channel 1 through 16 Only    "
                                                      : "Enter The Fixed Priority Channel   ")
        << what;
    EXPECT_EQ(p.pictures[at].cursor_row * 100 + p.pictures[at].cursor_col, 1454) << what;
    // The next opening of the pop-up shows the fixed channel.
    const Picture& again = p.pictures[p.pictures.size() - 3];
    std::string status = screen::strprintf("Priority is Fixed on channel %d         ", c.number);
    status.resize(40, ' ');
    EXPECT_EQ(again.text(15, 21, 40), status) << what;
    EXPECT_EQ(p.keys_left, 0u) << what;
  }
}

// --- the scan option -------------------------------------------------------

TEST(LegacyScan, KeysAndWhatTheyKeep) {
  struct Case {
    const char* keys;  // on mode 4, after S
    char scan, priority;
    int beeps;
  };
  // The file's mode 4 starts with scan type 0 (fixed) on channel 6.
  const Case cases[] = {
      {"F1", 'F', '0', 0},
      {"F3", '1', '0', 0},
      {"F4", '0', '5', 0},
      {"Q", '0', '5', 0},
      {"q F4", '0', '5', 0},
      {"x Enter Esc 1 F4", '0', '5', 0},
      {"F5 PgDn Home F4", '0', '5', 3},
      {"F2 9 Enter", '0', '8', 0},
  };
  for (const Case& c : cases) {
    std::string file = empty_image();
    file[24] = '0';
    file[64 + 24] = '5';
    auto r = harness::run(legacy_body(), {"p.hex", "1"}, std::string("U U U S ") + c.keys + " Esc",
                          with_file(file));
    ASSERT_EQ(r.status, 0) << c.keys;
    const std::string saved = r.file("TEMP.PRG");
    EXPECT_EQ(saved[24], c.scan) << c.keys;
    EXPECT_EQ(saved[64 + 24], c.priority) << c.keys;
    EXPECT_EQ(r.pc->beeps, c.beeps) << c.keys;
    EXPECT_EQ(r.pc->keys_left(), 0u) << c.keys;
  }
}

TEST(LegacyScan, PopUpAndItsStatusLine) {
  struct Case {
    char scan, priority;
    const char* status;
  };
  const Case cases[] = {
      {'0', '6', "Priority is Fixed on channel 7          "},
      {'0', 'F', "Priority is Fixed on channel 16         "},
      {'1', '0', "Priority is set to the Displayed Channel"},
      {'F', '0', "Priority is User Programmable           "},
      {'7', '0', "                                        "},  // a type no program writes
  };
  for (const Case& c : cases) {
    std::string file = empty_image();
    file[0] = c.scan;
    file[64] = c.priority;
    auto p = pictures({"p.hex", "1"}, "S F4 Esc", with_file(file));
    ASSERT_EQ(p.result.status, 0) << c.status;
    const Picture& open = p.pictures[1];
    EXPECT_EQ(open.text(15, 21, 40), c.status);
    EXPECT_EQ(open.text(9, 20, 26),
              "\xD5\xCD\xCD\xCD\xCD\xCD"
              "Select SCAN option"
              "\xCD\xCD");
    EXPECT_EQ(open.text(10, 21, 38), "F1 - User Programable Priority Channel");
    EXPECT_EQ(open.text(11, 21, 27), "F2 - Fixed Priority Channel");
    EXPECT_EQ(open.text(12, 21, 42), "F3 - Priority Channel is Displayed Channel");
    EXPECT_EQ(open.text(13, 21, 9), "F4 - Exit");
    EXPECT_EQ(open.chr(16, 67), 190);
    EXPECT_EQ(open.attr(12, 30), 0x30);  // the pop-up colour
    EXPECT_EQ(open.cursor_row, 25);
    // Saved as read: the pop-up changes nothing unless asked.
    EXPECT_EQ(p.result.file("TEMP.PRG")[0], c.scan);
  }
}

// --- the CCT time ----------------------------------------------------------

TEST(LegacyCct, EveryTimeAsF2StepsRound) {
  // From the new personality's 3:00 round to 2:30 and on to 3:30: the short
  // texts leave " min. " of the label standing.
  const char* shown[] = {"3:00 min. ", "3:30 min. ", "4:00 min. ", "30 SECONDS", "1:00 min. ",
                         "1:30 min. ", "2:00 min. ", "2:30 min. ", "3:00 min. ", "3:30 min. "};
  auto p = pictures({"new.hex", "2"}, "C F2 F2 F2 F2 F2 F2 F2 F2 F2 F1 Esc");
  ASSERT_EQ(p.result.status, 0);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(p.pictures[1 + i].text(14, 10, 19), std::string("CCT time ") + shown[i]) << i;
  const Picture& open = p.pictures[1];
  EXPECT_EQ(open.text(10, 10, 48), "Press F1 if the Carrier Control Timer is Correct");
  EXPECT_EQ(open.text(12, 10, 49), "Press F2 to Change the Carrier Control Time Limit");
  EXPECT_EQ(open.chr(8, 8), 213);
  EXPECT_EQ(open.chr(15, 59), 190);
  EXPECT_EQ(open.cursor_row, 25);
  // Mode 1's time code is now 6.
  EXPECT_EQ(p.result.file("TEMP.PRG")[248], '6');
}

TEST(LegacyCct, KeysOfThePopUpAndATimeFromAFile) {
  struct Case {
    char stored;  // time code of mode 3 in the file
    const char* keys;
    const char* first;  // the time text when it opens
    char saved;
    int beeps;
  };
  const Case cases[] = {
      {'7', "F2 F1", "4:00 min. ", '0', 0},
      {'9', "F2 F1", "     min. ", '0', 0},  // no text for a code above 7
      {'0', "F1", "30 SECONDS", '0', 0},
      {'4', "a Q Enter Esc F1", "2:30 min. ", '4', 0},  // typed keys do nothing
      {'1', "F3 PgDn Up F1", "1:00 min. ", '1', 3},     // other extended keys beep
  };
  for (const Case& c : cases) {
    std::string file = empty_image();
    file[2 * 256 + 248] = c.stored;
    auto p = pictures({"p.hex", "1"}, std::string("U U C ") + c.keys + " Esc", with_file(file));
    ASSERT_EQ(p.result.status, 0) << c.keys;
    EXPECT_EQ(p.pictures[3].text(14, 10, 19), std::string("CCT time ") + c.first) << c.keys;
    EXPECT_EQ(p.result.file("TEMP.PRG")[2 * 256 + 248], c.saved) << c.keys;
    EXPECT_EQ(p.pictures.back().beeps, c.beeps) << c.keys;
    EXPECT_EQ(p.keys_left, 0u) << c.keys;
  }
}

// --- help -------------------------------------------------------------------

std::string repeat(const std::string& keys, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += keys + " ";
  return out;
}

// The help of each field (the key "?" after Right n times from column 8) and
// the key help of the menu: framed, without shadow, in the pop-up colour.
TEST(LegacyHelp, EachFieldsFormAndTheKeysWithoutShadow) {
  struct Case {
    const char* what;
    std::string keys;
    int row, col;
    const char* line;
    int col_r, row_b;  // the box's right column and bottom row, exclusive
  };
  const Case cases[] = {
      {"key help", "H", 13, 13, "C - CCT , Sets the Carrier Control Timer length", 71, 19},
      {"transmit frequency", "E ?", 10, 10, "Enter the desired Transmit or Receive Frequency.  ",
       73, 18},
      {"between the frequencies", "E " + repeat("Right", 6) + "?", 12, 10,
       "Press Esc or the F1 key to complete the editing process.", 73, 18},
      {"receive frequency", "E " + repeat("Right", 13) + "H", 11, 10,
       "                                                  ", 73, 18},
      {"transmit tone", "E " + repeat("Right", 14) + "?", 10, 13, "Enter the desired CTCSS tone.",
       66, 17},
      {"receive tone", "E " + repeat("Right", 21) + "h", 12, 13,
       "You must use only the tones listed in the", 66, 17},
      {"CCT", "E " + repeat("Right", 22) + "?", 11, 13,
       "or N to disable. The duration of CCT is the same for ", 67, 19},
      {"STE", "E " + repeat("Right", 23) + "?", 14, 13,
       "For STE answer Y to enable Squelch Tail Eliminator or", 67, 19},
  };
  for (const Case& c : cases) {
    auto p = pictures({"new.hex", "2"}, c.keys + " x F1 Esc");
    ASSERT_EQ(p.result.status, 0) << c.what;
    const std::size_t shown = platform::keys(c.keys).size();
    const Picture& before = p.pictures[shown - 1];
    const Picture& open = p.pictures[shown];
    EXPECT_EQ(open.text(c.row, c.col, static_cast<int>(std::strlen(c.line))), c.line) << c.what;
    EXPECT_EQ(open.chr(8, c.col_r - 1), 184) << c.what;  // the frame's top right corner
    EXPECT_EQ(open.attr(9, c.col_r - 2), 0x30) << c.what;
    // No shadow: the cells right of and below the box keep their colours.
    for (int row = 9; row <= c.row_b; ++row)
      EXPECT_EQ(open.attr(row, c.col_r), before.attr(row, c.col_r)) << c.what << " row " << row;
    EXPECT_EQ(open.attr(c.row_b, 30), before.attr(c.row_b, 30)) << c.what;
    // The cursor stays where it was.
    EXPECT_EQ(open.cursor_row * 100 + open.cursor_col, before.cursor_row * 100 + before.cursor_col)
        << c.what;
    EXPECT_EQ(open.beeps, 0) << c.what;
  }
}

// --- the pop-ups put the screen back ---------------------------------------

TEST(LegacyPopUps, EachPutsBackWhatItCovered) {
  struct Case {
    const char* what;
    std::string before;  // keys to the screen before the pop-up
    const char* popup;   // the keys that open and close it
  };
  const Case cases[] = {
      {"key help", "", "H x"},
      {"frequency help", "E", "? x"},
      {"CCT and STE help", "E " + repeat("Right", 22), "h x"},
      {"highest mode", "", "M 3 Enter"},
      {"highest mode, long bad input", "", "M 1234567890123456789 Enter Enter ^Z 4 Enter"},
      {"scan option", "", "S F4"},
      {"scan option, fixed channel", "", "S F2 abcdefghijklmnopq Enter 12 Enter"},
      {"CCT time", "", "C F2 F1"},
      // Fourteen times Right from column 8 is column 36, four more 49.
      {"tone help",
       "E Right Right Right Right Right Right Right Right Right Right Right Right "
       "Right Right",
       "? x"},
      {"tone help on the receive tone",
       "E Down Right Right Right Right Right Right Right "
       "Right Right Right Right Right Right Right Right Right "
       "Right Right",
       "h Esc"},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned> before = platform::keys(c.before);
    auto p =
        pictures({"p.hex", "1"}, c.before + " " + c.popup + " F1 Esc", with_file(paged_file()));
    ASSERT_EQ(p.result.status, 0) << c.what;
    const std::size_t opened = before.size();
    const std::size_t closed = opened + platform::keys(c.popup).size();
    ASSERT_LT(closed, p.pictures.size()) << c.what;
    const Picture& a = p.pictures[opened];
    const Picture& b = p.pictures[closed];
    for (int row = 0; row < 25; ++row) {
      if (row == 4) continue;  // the mode line shows the answer of M
      for (int col = 0; col < 80; ++col)
        ASSERT_EQ(a.cell(row, col), b.cell(row, col)) << c.what << " at " << row << "," << col;
    }
    // Something was shown in between.
    bool changed = false;
    for (std::size_t i = opened + 1; i < closed && !changed; ++i)
      changed = p.pictures[i].cells != a.cells;
    EXPECT_TRUE(changed) << c.what;
  }
}

}  // namespace
