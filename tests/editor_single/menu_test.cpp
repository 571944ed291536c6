// The command menu of the seven programs: the bar, and every key of its
// table with what it does and the status it ends with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/picture.h"
#include "tests/harness/popup.h"
#include "tests/harness/single.h"

namespace {

using harness::body;
using harness::kSingle;
using single::Deliverable;

constexpr const char* kBarWithCct = "  Edit  CCT  Help                        ";
constexpr const char* kBar = "  Edit  Help                             ";

TEST(SingleMenu, TheBarNamesCctInTheHalcyonEditorsOnly) {
  for (const Deliverable* d : kSingle) {
    auto r = harness::run_with_pictures(body(*d), {"new.hex", "2"}, "Esc");
    const bool halcyon = d == &single::kHalcyonS || d == &single::kHalcyonSX;
    EXPECT_EQ(r.pictures.at(0).text(0, 0, 41), halcyon ? kBarWithCct : kBar) << d->name;
    EXPECT_EQ(r.pictures.at(0).cursor_row, 25) << d->name;
    EXPECT_EQ(r.pictures.at(0).text(24, 0, 41), "  Press Return to Edit, Escape to Leave  ");
  }
}

enum class Effect { Leave, Edit, KeyHelp, Cct, Beep };

struct KeyCase {
  const char* key;
  Effect halcyon, other;  // in the two Halcyon editors, in the other five
};
const KeyCase kKeys[] = {
    {"Enter", Effect::Edit, Effect::Edit},   {"E", Effect::Edit, Effect::Edit},
    {"e", Effect::Edit, Effect::Edit},       {"Esc", Effect::Leave, Effect::Leave},
    {"B", Effect::Leave, Effect::Leave},     {"b", Effect::Leave, Effect::Leave},
    {"Q", Effect::Leave, Effect::Leave},     {"q", Effect::Leave, Effect::Leave},
    {"X", Effect::Leave, Effect::Leave},     {"x", Effect::Leave, Effect::Leave},
    {"?", Effect::KeyHelp, Effect::KeyHelp}, {"H", Effect::KeyHelp, Effect::KeyHelp},
    {"h", Effect::KeyHelp, Effect::KeyHelp}, {"C", Effect::Cct, Effect::Beep},
    {"c", Effect::Cct, Effect::Beep},        {"T", Effect::Cct, Effect::Beep},
    {"t", Effect::Cct, Effect::Beep},        {"PgUp", Effect::Beep, Effect::Beep},
    {"PgDn", Effect::Beep, Effect::Beep},    {"Up", Effect::Beep, Effect::Beep},
    {"Left", Effect::Beep, Effect::Beep},    {"F1", Effect::Beep, Effect::Beep},
    {"F5", Effect::Beep, Effect::Beep},      {"Alt", Effect::Beep, Effect::Beep},
    {"U", Effect::Beep, Effect::Beep},       {"S", Effect::Beep, Effect::Beep},
    {"1", Effect::Beep, Effect::Beep},       {"Space", Effect::Beep, Effect::Beep},
};

// Each key after a new personality, then whatever closes what it opened and
// Escape: the picture at the wait after the key shows its effect; the run
// ends with 0 and the new personality saved (no menu key quits without).
TEST(SingleMenu, EveryKeyOfTheTable) {
  for (const Deliverable* d : kSingle) {
    const bool halcyon = d->cct != nullptr;
    for (const KeyCase& k : kKeys) {
      const Effect effect = halcyon ? k.halcyon : k.other;
      SCOPED_TRACE(std::string(d->name) + " " + k.key);
      // An edit ends with Escape in the grid, and the commit of the empty
      // grid comes back to the menu.
      const std::string then = effect == Effect::KeyHelp ? " x Esc"
                               : effect == Effect::Cct   ? " F1 Esc"
                               : effect == Effect::Leave ? ""
                               : effect == Effect::Edit  ? " Esc Esc"
                                                         : " Esc";
      auto r = harness::run_with_pictures(body(*d), {"new.hex", "2"}, std::string(k.key) + then);
      EXPECT_EQ(r.result.status, 0);
      EXPECT_EQ(r.result.file("TEMP.PRG").size(), d->keeps_if_choice ? 257u : 256u);
      const harness::Picture& after = r.pictures.at(1);  // the wait after the key
      switch (effect) {
        case Effect::Leave:
          EXPECT_EQ(r.pictures.size(), 2u);  // no further key was asked for
          break;
        case Effect::Edit:
          EXPECT_EQ(after.text(24, 0, 41), "  Press Escape when editing is complete  ");
          break;
        case Effect::KeyHelp:
          EXPECT_EQ(after.text(9, 13, 21), "Description of keys :");
          EXPECT_EQ(after.bells, 0);
          break;
        case Effect::Cct:
          EXPECT_EQ(after.text(d == &single::kHalcyonS ? 14 : 13, 10, 19), "CCT time 3:00 min. ");
          EXPECT_EQ(after.bells, 0);
          break;
        case Effect::Beep:
          EXPECT_EQ(after.bells, 1);
          EXPECT_EQ(after.cells, r.pictures.at(0).cells);  // nothing else changes
          break;
      }
    }
  }
}

// The key help: with the "C" line on row 13 in the Halcyon editors, without
// it and with row 10 blank in the others; a shadowed box in the pop-up
// colour (07h without a shadow on "B" and "M" displays) that any key
// closes, Alt held or Escape, the key consumed and the menu screen back
// cell for cell.
TEST(SingleMenu, KeyHelpWithOrWithoutTheCLineOnEveryDisplay) {
  const std::vector<screen::ScreenText> kWithC = {
      {8, 36, "- HELP -"},
      {9, 13, "Description of keys :"},
      {10, 13, "RETURN - Edit, Edits the Current personality"},
      {11, 13, "Esc - Back up one Level, saves the current personality"},
      {12, 13, "E - Edit, same as pressing the RETURN or ENTER key"},
      {13, 13, "C - CCT , Sets the Carrier Control Timer length"},
      {14, 13, "H - Help, displays help for the current field"},
      {15, 13, "B - Back up one level, same as pressing the Esc key"},
      {17, 13, "Press any key to continue"}};
  const std::vector<screen::ScreenText> kWithoutC = {
      {8, 36, "- HELP -"},
      {9, 13, "Description of keys :"},
      {11, 13, "RETURN - Edit, Edits the Current personality"},
      {12, 13, "Esc - Back up one Level, saves the current personality"},
      {13, 13, "E - Edit, same as pressing the RETURN or ENTER key"},
      {14, 13, "H - Help, displays help for the current field"},
      {15, 13, "B - Back up one level, same as pressing the Esc key"},
      {17, 13, "Press any key to continue"}};
  for (const Deliverable* d : kSingle) {
    for (const int mode : {3, 7, 2}) {
      SCOPED_TRACE(std::string(d->name) + " video mode " + std::to_string(mode));
      harness::RunOptions o;
      o.video_mode = mode;
      // Escape would leave and "z" beeps at the menu: one bell, the menu
      // waiting again after each help.
      auto r = harness::run_with_pictures(body(*d), {"new.hex", "2"}, "h Alt H Esc z Esc", o);
      ASSERT_EQ(r.result.status, 0);
      ASSERT_EQ(r.pictures.size(), 7u);
      const harness::Picture& menu = r.pictures.at(0);
      const bool colour = mode == 3;
      const harness::Cells want =
          harness::popup_look(menu.cells, {{11, 71, 8, 19},
                                           colour ? std::uint8_t{0x30} : screen::ATTR_MONO,
                                           colour,
                                           d->cct ? kWithC : kWithoutC});
      for (int i : {1, 3}) {
        EXPECT_EQ(r.pictures.at(i).cells, want)
            << harness::cells_differing(r.pictures.at(i).cells, want);
        EXPECT_EQ(r.pictures.at(i).cursor_row, 25);
        EXPECT_EQ(r.pictures.at(i + 1).cells, menu.cells);
      }
      EXPECT_EQ(r.pictures.back().bells, 1);
    }
  }
}

}  // namespace
