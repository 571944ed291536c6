// The CCT time pop-up of the two Halcyon editors: its box and lines, the
// whole screen while it is open on each display, the time text of every
// code as F2 steps round, the keys it ignores or rings at, the screen put
// back, and the time saved in character 17.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/picture.h"
#include "tests/harness/popup.h"
#include "tests/harness/single.h"

namespace {

using harness::body;
using single::Deliverable;

struct Form {
  const Deliverable* d;
  int first_row, second_row, time_row;  // the three lines
  int box_top, box_bottom;              // rows of the frame
  bool shadow;
};
const Form kForms[] = {
    {&single::kHalcyonS, 10, 12, 14, 8, 15, true},
    {&single::kHalcyonSX, 9, 10, 13, 7, 14, false},
};

std::string time_line(const harness::Picture& p, const Form& f) {
  return p.text(f.time_row, 10, 19);
}

TEST(CctTime, TheBoxItsLinesAndEveryCodeAsF2StepsRound) {
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.d->name);
    // A new personality holds code 5; eight F2 go once round.
    auto r = harness::run_with_pictures(body(*f.d), {"new.hex", "2"},
                                        "C F2 F2 F2 F2 F2 F2 F2 F2 F1 Esc");
    const harness::Picture& open = r.pictures.at(1);
    EXPECT_EQ(open.text(f.first_row, 10, 48), "Press F1 if the Carrier Control Timer is Correct");
    EXPECT_EQ(open.text(f.second_row, 10, 49), "Press F2 to Change the Carrier Control Time Limit");
    EXPECT_EQ(open.chr(f.box_top, 8), 213);
    EXPECT_EQ(open.chr(f.box_bottom, 59), 190);
    EXPECT_EQ(open.attr(f.time_row, 30), 0x30);
    EXPECT_EQ(open.attr(f.box_top + 1, 60),
              f.shadow ? 0x08 : r.pictures.at(0).attr(f.box_top + 1, 60));
    EXPECT_EQ(open.cursor_row, 25);
    // The long texts cover columns 19-28; a short one after them keeps their
    // last six columns, which read " min. " again.
    const char* const kShown[] = {
        "CCT time 3:00 min. ", "CCT time 3:30 min. ", "CCT time 4:00 min. ",
        "CCT time 30 SECONDS", "CCT time 1:00 min. ", "CCT time 1:30 min. ",
        "CCT time 2:00 min. ", "CCT time 2:30 min. ", "CCT time 3:00 min. "};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(time_line(r.pictures.at(1 + i), f), kShown[i]) << i;
    // F1 closes it and is consumed; the menu screen is back cell for cell.
    EXPECT_EQ(r.pictures.at(10).cells, r.pictures.at(0).cells);
    EXPECT_EQ(r.result.status, 0);
  }
}

TEST(CctTime, TheWholeScreenWhileOpenOnEveryDisplay) {
  for (const Form& f : kForms) {
    for (const int mode : {3, 7, 2}) {
      SCOPED_TRACE(std::string(f.d->name) + " video mode " + std::to_string(mode));
      harness::RunOptions o;
      o.video_mode = mode;
      auto r = harness::run_with_pictures(body(*f.d), {"new.hex", "2"}, "C F2 F1 Esc", o);
      ASSERT_EQ(r.result.status, 0);
      const harness::Picture& menu = r.pictures.at(0);
      const bool colour = mode == 3;
      for (int i : {1, 2}) {
        const harness::Cells want = harness::popup_look(
            menu.cells, {{8, 60, f.box_top, f.box_bottom + 1},
                         colour ? std::uint8_t{0x30} : screen::ATTR_MONO,
                         colour && f.shadow,
                         {{f.first_row, 10, "Press F1 if the Carrier Control Timer is Correct"},
                          {f.second_row, 10, "Press F2 to Change the Carrier Control Time Limit"},
                          {f.time_row, 10, "CCT time      min. "},
                          {f.time_row, 19, i == 1 ? "3:00" : "3:30"}}});
        EXPECT_EQ(r.pictures.at(i).cells, want)
            << harness::cells_differing(r.pictures.at(i).cells, want);
      }
      EXPECT_EQ(r.pictures.at(3).cells, menu.cells)
          << harness::cells_differing(r.pictures.at(3).cells, menu.cells);
    }
  }
}

TEST(CctTime, KeysThatDoNothingAndTheBellOfHalcyonS) {
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.d->name);
    // Extended keys other than F1 and F2 ring in edit-halcyon-s only;
    // Escape, a typed Q, Enter and Alt held do nothing in both.
    auto r = harness::run_with_pictures(body(*f.d), {"new.hex", "2"},
                                        "C Left F5 PgDn Esc Q Enter Alt x F1 Esc");
    EXPECT_EQ(r.result.status, 0);
    const int bells = r.pictures.at(r.pictures.size() - 2).bells;
    EXPECT_EQ(bells, f.d == &single::kHalcyonS ? 3 : 0);
    for (std::size_t i = 1; i + 2 < r.pictures.size(); ++i)
      EXPECT_EQ(time_line(r.pictures[i], f), "CCT time 3:00 min. ") << i;
  }
}

TEST(CctTime, TheTimeIsSavedInCharacter17AndKeptBetweenOpenings) {
  struct Case {
    const Deliverable* d;
    const char* keys;
    char saved;  // character 17
  };
  const Case cases[] = {
      {&single::kHalcyonS, "C F1 Esc", '5'},
      {&single::kHalcyonS, "C F2 F2 F1 Esc", '7'},
      {&single::kHalcyonS, "C F2 F2 F2 F1 Esc", '0'},
      {&single::kHalcyonS, "C F2 F1 t F2 F1 Esc", '7'},
      {&single::kHalcyonSX, "C F1 Esc", 'D'},
      {&single::kHalcyonSX, "c F2 F2 F1 Esc", 'F'},
      {&single::kHalcyonSX, "T F2 F2 F2 F1 Esc", '8'},
      {&single::kHalcyonSX, "C F2 F1 C F2 F2 F2 F2 F1 Esc", 'A'},  // 5 + 5 = 10: code 2
  };
  for (const Case& c : cases) {
    auto r = harness::run(body(*c.d), {"new.hex", "2"}, c.keys);
    ASSERT_EQ(r.status, 0) << c.keys;
    const std::string temp = r.file("TEMP.PRG");
    ASSERT_GE(temp.size(), 256u);
    EXPECT_EQ(temp[17], c.saved) << c.d->name << " " << c.keys;
    // Every other character is the new personality's.
    std::string rest = temp;
    rest[17] = '?';
    EXPECT_EQ(rest.substr(16, 4), c.d == &single::kHalcyonS ? "0?00" : "0?FF") << c.keys;
  }
}

// Opening a file takes the time from the three low bits of character 17 (its
// bit 3 stays the channel's): code 2 shows 1:30 and is saved as it was read.
TEST(CctTime, OpeningAFileShowsItsTime) {
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.d->name);
    const bool sx = f.d == &single::kHalcyonSX;
    std::string file;
    for (int row = 0; row < 16; ++row) file += sx ? "08FFFF0008FFFF00" : "00000F0000000F00";
    file[17] = sx ? 'A' : '2';
    harness::RunOptions o;
    o.files["p.hex"] = file;
    auto r = harness::run_with_pictures(body(*f.d), {"p.hex", "1"}, "C F1 Esc", o);
    EXPECT_EQ(time_line(r.pictures.at(1), f), "CCT time 1:30 min. ");
    EXPECT_EQ(r.result.status, 0);
    EXPECT_EQ(r.result.file("TEMP.PRG").substr(0, 256), file);
  }
}

}  // namespace
