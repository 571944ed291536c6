#include "editor_multimode/radio_defaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/editor_multimode/options_rig.h"

namespace {

using options_rig::Picture;
using options_rig::Rig;

struct Place {
  int row, col, width;
  const char* prompt;
};
constexpr Place kPlaces[] = {
    {10, 42, 2, "  Select 16 or 32 Channels Per Mode      "},
    {12, 37, 8, "  Select Fixed or Variable Squelch       "},
    {14, 42, 8, "  Select Downloading to Radio            "},
    {16, 38, 8, "  Select Alert Tone Enable or Disable    "},
};

struct Step {
  const char* key;  // "" for the screen as it opens
  int field;        // the highlighted field after the key, 0-3
  const char* shown;
  std::uint8_t flags;  // RadioFlags
  int bells;
};

// Bits 2 and 5-7 are set from the start and must come through unchanged.
const std::vector<Step> kWalk = {
    {"", 0, "16", 0xE4, 0},           {"Tab", 0, "32", 0xE5, 0},
    {"Space", 0, "32", 0xE5, 0},      {"I", 0, "16", 0xE4, 0},
    {"Q", 0, "32", 0xE5, 0},          {"Enter", 1, "Fixed   ", 0xE5, 0},
    {"PgUp", 1, "Variable", 0xE7, 0}, {"P", 2, "Disabled", 0xE7, 0},
    {"PgDn", 2, "Enabled ", 0xF7, 0}, {"Down", 3, "Disabled", 0xF7, 0},
    {"Tab", 3, "Enabled ", 0xFF, 0},  {"Enter", 0, "32", 0xFF, 0},
    {"H", 3, "Enabled ", 0xFF, 0},    {"Up", 2, "Enabled ", 0xFF, 0},
    {"Alt", 2, "Enabled ", 0xFF, 1},  {"^A", 2, "Enabled ", 0xFF, 2},
    {"Tab", 2, "Disabled", 0xEF, 2},  {"Up", 1, "Variable", 0xEF, 2},
    {"Tab", 1, "Fixed   ", 0xED, 2},  {"Up", 0, "32", 0xED, 2},
    {"Tab", 0, "16", 0xEC, 2},        {"F5", 0, "16", 0xEC, 2},
    {"Home", 0, "16", 0xEC, 2},
};

TEST(RadioDefaults, WalkEveryFieldWithItsTextsPromptsAndFlags) {
  Rig rig;
  rig.run->img.radio_flags = 0xE4;
  std::string script;
  for (const Step& s : kWalk) script += std::string(s.key) + " ";
  rig(multimode::opts_edit_radio_defaults, script + "Esc");

  ASSERT_EQ(rig.pictures.size(), kWalk.size());
  for (std::size_t i = 0; i < kWalk.size(); ++i) {
    const Step& s = kWalk[i];
    const Picture& p = rig.pictures[i];
    SCOPED_TRACE("step " + std::to_string(i) + " key " + s.key);
    const Place& pl = kPlaces[s.field];
    EXPECT_EQ(p.text(pl.row, pl.col, pl.width), s.shown);
    EXPECT_EQ(p.text(24, 0, 41), pl.prompt);
    EXPECT_EQ(p.img.radio_flags, s.flags);
    EXPECT_EQ(p.bells, s.bells);
    for (int f = 0; f < 4; ++f) {
      const Place& o = kPlaces[f];
      for (int c = o.col; c < o.col + o.width; ++c) {
        EXPECT_EQ(p.attr(o.row, c), f == s.field ? 0x4E : 0x30) << "field " << f;
      }
    }
    EXPECT_EQ(p.cursor_row, 25);
    EXPECT_EQ(p.cursor_col, 0);
  }
  EXPECT_EQ(rig.run->img.radio_flags, 0xEC);
}

TEST(RadioDefaults, OpensWithTitleLabelsAndTheFourValues) {
  const struct {
    std::uint8_t flags;
    const char* rows[4];
  } cases[] = {
      {0x1E,
       {"Channels Per Mode : 16", "Squelch Type : Variable", "Radio Downloading : Enabled ",
        "Channel Alert : Enabled "}},
      {0x01,
       {"Channels Per Mode : 32", "Squelch Type : Fixed   ", "Radio Downloading : Disabled",
        "Channel Alert : Disabled"}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.run->img.radio_flags = c.flags;
    rig(multimode::opts_edit_radio_defaults, "Esc");
    const Picture& p = rig.pictures.at(0);
    EXPECT_EQ(p.text(8, 29, 16), " Radio Defaults ");
    EXPECT_EQ(p.cell(8, 20), platform::make_cell(218, 0x30));
    EXPECT_EQ(p.cell(17, 53), platform::make_cell(217, 0x30));
    EXPECT_EQ(p.attr(18, 55), 0x08);  // shadow
    const int rows[] = {10, 12, 14, 16};
    for (int i = 0; i < 4; ++i) {
      std::string want = c.rows[i];
      EXPECT_EQ(p.text(rows[i], 22, static_cast<int>(want.size())), want);
    }
  }
}

// Leaving closes the box: every cell under it comes back, the shadow's
// included.  (The grid frame that leaving redraws lies outside the box.)
TEST(RadioDefaults, LeavingRestoresTheCellsUnderTheBox) {
  Rig rig;
  rig.paint_background();
  auto before = options_rig::cells_of(rig.pc);
  rig(multimode::opts_edit_radio_defaults, "Tab Enter Tab Esc");
  auto after = options_rig::cells_of(rig.pc);
  for (int row = 8; row <= 18; ++row) {
    for (int col = 20; col <= 55; ++col) {
      EXPECT_EQ(after[row * 80 + col], before[row * 80 + col]) << row << "," << col;
    }
  }
}

}  // namespace

// --- through the real program ---

namespace {

using options_rig::run_program;

// A new Trekr personality as the rules give it, with RadioFlags 1EH.
std::string new_trekr(std::uint8_t radio_flags = 0x1E) {
  const std::uint8_t empty[16] = {0, 15, 15, 15, 15, 11, 0, 0, 0, 8, 15, 15, 15, 11, 0, 0};
  std::string f(2048, '\0');
  for (int i = 0; i < 1024; ++i) f[i] = static_cast<char>(empty[i % 16] * 0x11);
  for (int m = 0; m < 8; ++m) {
    f[0x608 + m] = 8;
    f[0x638 + m] = 2;
  }
  f[0x620] = static_cast<char>(radio_flags);
  f[0x622] = static_cast<char>(0x8A);
  f[0x623] = 0x01;
  f[0x624] = 0x0C;
  f[0x629] = 0x02;
  return f;
}

const std::vector<Step> kNewWalk = {
    {"", 0, "16", 0x1E, 0},
    {"Tab", 0, "32", 0x1F, 0},
    {"Enter", 1, "Variable", 0x1F, 0},
    {"Space", 1, "Variable", 0x1F, 0},
    {"Q", 1, "Fixed   ", 0x1D, 0},
    {"Down", 2, "Enabled ", 0x1D, 0},
    {"PgUp", 2, "Disabled", 0x0D, 0},
    {"P", 3, "Enabled ", 0x0D, 0},
    {"I", 3, "Disabled", 0x05, 0},
    {"Up", 2, "Disabled", 0x05, 0},
    {"H", 1, "Fixed   ", 0x05, 0},
    {"Up", 0, "32", 0x05, 0},
    {"Tab", 0, "16", 0x04, 0},
};

// Operation "2" opens the screen before the menu.  Each step of the walk,
// saved at once, gives the new personality with that RadioFlags; the screen
// shows the step's text and prompt.
TEST(RadioDefaultsThroughTheProgram, NewPersonalityWalkIsSavedInTemp) {
  std::string prefix;
  for (std::size_t i = 0; i < kNewWalk.size(); ++i) {
    const Step& s = kNewWalk[i];
    prefix += std::string(s.key) + " ";
    SCOPED_TRACE("after step " + std::to_string(i) + " key " + s.key);
    auto r = run_program(multimode::kTrekr, {"new.prg", "2"}, prefix + "Esc Esc");
    ASSERT_EQ(r.result.status, 0);
    EXPECT_EQ(harness::hex(r.temp()), harness::hex(new_trekr(s.flags)));
    const harness::Picture& p = r.pictures.at(i);
    const Place& pl = kPlaces[s.field];
    EXPECT_EQ(p.text(8, 29, 16), " Radio Defaults ");
    EXPECT_EQ(p.text(pl.row, pl.col, pl.width), s.shown);
    EXPECT_EQ(p.text(24, 0, 41), pl.prompt);
    EXPECT_EQ(p.attr(pl.row, pl.col), 0x4E);
  }
}

// Leaving the screen that operation "2" opened leaves the same screen as an
// editor that never opened it.
TEST(RadioDefaultsThroughTheProgram, LeavingRestoresTheScreenUnderTheBox) {
  auto opened = run_program(multimode::kTrekr, {"new.prg", "2"}, "Esc Esc");
  auto never = run_program(multimode::kTrekr, {"new.prg", "9"}, "Esc");
  EXPECT_EQ(opened.pictures.at(1).cells, never.pictures.at(0).cells);
  EXPECT_EQ(opened.pictures.at(1).text(24, 0, 41), "  Page Up, Page Down for Modes or Escape ");
}

// 32 channels per mode: saved, read back and saved again unchanged; the "O"
// screen shows "32"; odd pages number their channels 17 to 32 and the mode
// line counts pages in twos; switching back to 16 redraws the frame at once.
TEST(RadioDefaultsThroughTheProgram, ThirtyTwoChannelsRoundTripThroughSaveAndReload) {
  auto made = run_program(multimode::kTrekr, {"new.prg", "2"}, "Tab Esc Esc");
  ASSERT_EQ(made.result.status, 0);
  EXPECT_EQ(harness::hex(made.temp()), harness::hex(new_trekr(0x1F)));

  harness::RunOptions o;
  o.files["p32.prg"] = made.temp();
  auto again = run_program(multimode::kTrekr, {"p32.prg", "1"}, "Esc", o);
  ASSERT_EQ(again.result.status, 0);
  EXPECT_EQ(harness::hex(again.temp()), harness::hex(made.temp()));

  auto look =
      run_program(multimode::kTrekr, {"p32.prg", "1"}, "O Esc PgUp PgUp PgUp O Tab Esc Esc", o);
  ASSERT_EQ(look.result.status, 0);
  const auto& screen32 = look.pictures.at(1);
  EXPECT_EQ(screen32.text(10, 42, 2), "32");
  const auto& page3 = look.pictures.at(5);  // the menu on page 3
  EXPECT_EQ(page3.text(4, 28, 17), " Current Mode #2 ");
  EXPECT_EQ(page3.text(6, 3, 3), "17 ");
  EXPECT_EQ(page3.text(21, 3, 3), "32 ");
  const auto& back16 = look.pictures.at(8);  // the menu after "O Tab Esc"
  EXPECT_EQ(back16.text(4, 28, 17), " Current Mode #4 ");
  EXPECT_EQ(back16.text(6, 3, 3), "1  ");
  EXPECT_EQ(back16.text(21, 3, 3), "16 ");
  EXPECT_EQ(harness::hex(look.temp()), harness::hex(new_trekr(0x1E)));
}

// From 16 to 32 channels per mode on page 3: leaving the screen redraws the
// frame at once, before the menu goes on.
TEST(RadioDefaultsThroughTheProgram, SwitchingTo32RedrawsTheFrameOnLeaving) {
  auto r = run_program(multimode::kVestas, {"n", "2"}, "Esc PgUp PgUp PgUp O Tab Esc Esc");
  ASSERT_EQ(r.result.status, 0);
  const auto& before = r.pictures.at(4);  // the menu on page 3, 16 channels per mode
  EXPECT_EQ(before.text(4, 28, 17), " Current Mode #4 ");
  EXPECT_EQ(before.text(6, 3, 3), "1  ");
  const auto& after = r.pictures.at(7);  // the menu after "O Tab Esc"
  EXPECT_EQ(after.text(4, 28, 17), " Current Mode #2 ");
  EXPECT_EQ(after.text(6, 3, 3), "17 ");
  EXPECT_EQ(after.text(15, 3, 3), "26 ");
  EXPECT_EQ(after.text(21, 3, 3), "32 ");
  EXPECT_EQ(after.text(24, 0, 41), "  Page Up, Page Down for Modes or Escape ");
  EXPECT_EQ(r.temp_byte(0x620), 0x1F);
}

}  // namespace

namespace {

using options_rig::run_program;

// 32 channels per mode with channels on both pages of mode 1: a VHF channel
// as channel 1 and a UHF pair as channel 17.  The file holds the counts per
// mode (1 + 1 at 600H); read back, the grid shows both channels where they
// were typed, and saving again gives the same file: the per-page counts are
// taken from the records (1 on each page), so NumberModes recounts to 2 again.
TEST(RadioDefaultsThroughTheProgram, ThirtyTwoChannelsWithChannelsOnBothPagesOfAMode) {
  auto made = run_program(multimode::kTrekr, {"new.prg", "2"},
                          "Tab Esc E 1465200 1465200 Esc PgUp E 4501250 4551250 Esc Esc");
  ASSERT_EQ(made.result.status, 0);
  std::string saved = made.temp();
  ASSERT_EQ(saved.size(), 2048u);
  EXPECT_EQ(made.temp_byte(0x600), 2);
  for (int a = 0x601; a < 0x608; ++a) EXPECT_EQ(made.temp_byte(a), 0) << a;
  EXPECT_EQ(made.temp_byte(0x620), 0x1F);
  EXPECT_EQ(made.temp_byte(0x621), 2);
  // Channel 17 is line 1 of page 1: record 14 of page 1, the high nibbles
  // of block 0 from byte 14 x 16; not the empty record there any more.
  EXPECT_NE(saved.substr(14 * 16, 16), new_trekr().substr(14 * 16, 16));

  harness::RunOptions o;
  o.files["p32.prg"] = saved;
  auto again = run_program(multimode::kTrekr, {"p32.prg", "1"}, "PgUp Esc", o);
  ASSERT_EQ(again.result.status, 0);
  const auto& page0 = again.pictures.at(0);
  EXPECT_EQ(page0.text(4, 28, 17), " Current Mode #1 ");
  EXPECT_EQ(page0.text(6, 3, 16), "1    146.5200   ");
  const auto& page1 = again.pictures.at(1);
  EXPECT_EQ(page1.text(4, 28, 17), " Current Mode #1 ");
  EXPECT_EQ(page1.text(6, 3, 30), "17   450.1250      455.1250   ");
  EXPECT_EQ(page1.text(7, 3, 16), "18      .       ");
  std::string resaved = again.temp();
  ASSERT_EQ(resaved.size(), 2048u);
  EXPECT_EQ(harness::hex(resaved), harness::hex(saved));
}

}  // namespace
