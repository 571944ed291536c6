#include "editor_multimode/scan_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/editor_multimode/options_rig.h"

namespace {

using options_rig::Picture;
using options_rig::Rig;

// Where each field's value stands, as wide as its longest text, and the
// width of its highlight.
struct Place {
  int row, col, width, highlight;
};
constexpr Place kPlaces[] = {
    {7, 7, 39, 40}, {9, 31, 2, 2}, {11, 27, 12, 12}, {13, 22, 3, 2}, {13, 43, 8, 8},
};

struct Regs {
  std::uint8_t type, priority, control1, home, control2;
};
Regs regs_of(const personality::PersonalityImage& img, int m) {
  return {img.scan_selection[m], img.priority1_channel[m], img.mode_control1[m],
          img.home_channel[m], img.mode_control2[m]};
}
bool operator==(const Regs& a, const Regs& b) {
  return a.type == b.type && a.priority == b.priority && a.control1 == b.control1 &&
         a.home == b.home && a.control2 == b.control2;
}
std::ostream& operator<<(std::ostream& o, const Regs& r) {
  return o << "type " << int(r.type) << " pri " << int(r.priority) << " mc1 " << int(r.control1)
           << " home " << int(r.home) << " mc2 " << int(r.control2);
}

void set_mode(personality::PersonalityImage& img, int m, Regs r) {
  img.scan_selection[m] = r.type;
  img.priority1_channel[m] = r.priority;
  img.mode_control1[m] = r.control1;
  img.home_channel[m] = r.home;
  img.mode_control2[m] = r.control2;
}

struct Step {
  const char* key;    // "" for the screen as it opens
  int field;          // 0-4, the highlighted field after the key
  std::string shown;  // that field's text
  Regs regs;
  int bells;
  int other_field = -1;  // a second field the key changed, and its text
  std::string other_shown = "";
};

// A mode of a new personality (scan with CG, scan list) whose carried bits
// are set: 618H bit 7 and 638H bits 2-7, plus an initiate option that the
// opening clears because the mode has a scan list.
constexpr Regs kStart{8, 0, 0x85, 0, 0xF2};

const std::vector<Step> kWalk = {
    {"", 0, "Scan with CG, No Priority              ", {8, 0, 0x80, 0, 0xF2}, 0},
    {"Space", 0, "Front Programmable                     ", {1, 0, 0x80, 0, 0xF2}, 0},
    {"I", 0, "Fixed Priority in EEPROM               ", {2, 0, 0x80, 0, 0xF2}, 0},
    {"Tab", 1, "  ", {2, 0, 0x80, 0, 0xF2}, 0},
    {"PgDn", 1, "1 ", {2, 1, 0x80, 0, 0xF2}, 0},
    {"Q", 1, "16", {2, 16, 0x80, 0, 0xF2}, 0},
    {"PgUp", 1, "1 ", {2, 1, 0x80, 0, 0xF2}, 0},
    {"Space", 1, "1 ", {2, 1, 0x80, 0, 0xF2}, 0},
    {"Enter", 2, "Scan List   ", {2, 1, 0x80, 0, 0xF2}, 0},
    {"Space", 2, "Home Channel", {2, 1, 0xC0, 0, 0xF0}, 0, 3, "   "},
    {"P", 3, "   ", {2, 1, 0xC0, 0, 0xF0}, 0},
    {"Space", 3, "16 ", {2, 1, 0xC0, 16, 0xF0}, 0},
    {"PgUp", 3, "1  ", {2, 1, 0xC0, 1, 0xF0}, 0},
    {"Down", 4, "Disabled", {2, 1, 0xC0, 1, 0xF0}, 0},
    {"Space", 4, "Enabled ", {2, 1, 0xC0, 1, 0xF1}, 0},
    {"Tab", 0, "Fixed Priority in EEPROM               ", {2, 1, 0xC0, 1, 0xF1}, 0},
    {"H", 4, "Enabled ", {2, 1, 0xC0, 1, 0xF1}, 0},
    {"Up", 3, "1  ", {2, 1, 0xC0, 1, 0xF1}, 0},
    {"Up", 2, "Home Channel", {2, 1, 0xC0, 1, 0xF1}, 0},
    {"PgDn", 2, "Scan List   ", {2, 1, 0x80, 0, 0xF3}, 0, 3, "   "},
    {"Down", 3, "   ", {2, 1, 0x80, 0, 0xF3}, 0},
    {"PgUp", 3, "   ", {2, 1, 0x80, 0, 0xF3}, 1},
    {"Up", 2, "Scan List   ", {2, 1, 0x80, 0, 0xF3}, 1},
    {"Up", 1, "1 ", {2, 1, 0x80, 0, 0xF3}, 1},
    {"Up", 0, "Fixed Priority in EEPROM               ", {2, 1, 0x80, 0, 0xF3}, 1},
    {"Q", 0, "Fixed Priority follows Selected Channel", {4, 0, 0x80, 0, 0xF3}, 1, 1, "  "},
    {"Tab", 1, "  ", {4, 0, 0x80, 0, 0xF3}, 1},
    {"Space", 1, "  ", {4, 0, 0x80, 0, 0xF3}, 2},
    {"F5", 1, "  ", {4, 0, 0x80, 0, 0xF3}, 2},  // no meaning here
    {"Alt", 1, "  ", {4, 0, 0x80, 0, 0xF3}, 2},
};

void expect_highlight_on(const Picture& p, int field) {
  for (int f = 0; f < 5; ++f) {
    const Place& pl = kPlaces[f];
    for (int c = pl.col; c < pl.col + pl.highlight; ++c) {
      EXPECT_EQ(p.attr(pl.row, c), f == field ? 0x4E : 0x30) << "field " << f << " col " << c;
    }
  }
}

TEST(ScanOptions, WalkEveryFieldWithItsTextsAndRegisters) {
  Rig rig;
  rig.paint_background();
  set_mode(rig.run->img, 0, kStart);
  for (int m = 1; m < 8; ++m) set_mode(rig.run->img, m, {8, 0, 0x0F, 0, 0x02});
  auto before = options_rig::cells_of(rig.pc);
  std::string script;
  for (const Step& s : kWalk) script += std::string(s.key) + " ";
  rig(multimode::scan_edit_options, script + "Esc");

  ASSERT_EQ(rig.pictures.size(), kWalk.size());  // one picture per key asked for
  for (std::size_t i = 0; i < kWalk.size(); ++i) {
    const Step& s = kWalk[i];
    const Picture& p = rig.pictures[i];
    SCOPED_TRACE("step " + std::to_string(i) + " key " + s.key);
    const Place& pl = kPlaces[s.field];
    EXPECT_EQ(p.text(pl.row, pl.col, static_cast<int>(s.shown.size())), s.shown);
    if (s.other_field >= 0) {
      const Place& o = kPlaces[s.other_field];
      EXPECT_EQ(p.text(o.row, o.col, static_cast<int>(s.other_shown.size())), s.other_shown);
    }
    EXPECT_EQ(regs_of(p.img, 0), s.regs);
    EXPECT_EQ(p.bells, s.bells);
    expect_highlight_on(p, s.field);
    EXPECT_EQ(p.cursor_row, 25);
    EXPECT_EQ(p.cursor_col, 0);
  }
  // The other modes are not touched, not even their initiate option.
  for (int m = 1; m < 8; ++m) EXPECT_EQ(regs_of(rig.run->img, m), (Regs{8, 0, 0x0F, 0, 0x02}));
  EXPECT_EQ(options_rig::cells_of(rig.pc), before);
}

TEST(ScanOptions, OpensWithTitleLabelsAndTheValuesAsStored) {
  Rig rig;
  rig.run->current_mode = 5;
  // Type 2, priority 200 and home channel 40 from a file are shown as they are.
  set_mode(rig.run->img, 5, {2, 200, 0x4B, 40, 0x01});
  rig(multimode::scan_edit_options, "Esc");
  const Picture& p = rig.pictures.at(0);
  EXPECT_EQ(p.text(5, 5, 17),
            std::string("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"));
  EXPECT_EQ(p.text(5, 22, 14), " Scan Options ");
  EXPECT_EQ(p.text(6, 7, 21), "Scan Type Selection :");
  EXPECT_EQ(p.text(7, 7, 39), "Fixed Priority in EEPROM               ");
  EXPECT_EQ(p.text(9, 7, 28), "Priority 1 Channel is : 200 ");
  EXPECT_EQ(p.text(11, 7, 32), "Home or Scan List : Home Channel");
  // The off-hook value stands over the end of its own label.
  EXPECT_EQ(p.text(13, 7, 44), "Home Channel : 40     Off Hook Scan Enabled ");
  EXPECT_EQ(p.text(13, 43, 8), "Enabled ");
  EXPECT_EQ(p.img.mode_control1[5], 0x4B);  // a home-channel mode keeps its initiate option
  EXPECT_EQ(p.attr(5, 22), 0x30);
  EXPECT_EQ(p.attr(16, 54), 0x08);  // shadow
}

struct TypeCase {
  std::uint8_t from, to;
  std::uint8_t priority_after;  // from 7
  const char* shown;            // 39 characters at (7, 7)
  const char* priority_shown;   // at (9, 31)
};

// The type runs 1, 2, 4, 8, 1; 0 stays 0; other values shift within the
// byte.  A new value of 0, 1, 4 or 8 clears the priority 1 channel.
TEST(ScanOptions, ScanTypeChangeShiftsLeftAndClearsThePriorityChannel) {
  const std::string blank39(39, ' ');
  const TypeCase cases[] = {
      {0, 0, 0, "No Scan Selected                       ", "  "},
      {1, 2, 7, "Fixed Priority in EEPROM               ", "  "},
      {2, 4, 0, "Fixed Priority follows Selected Channel", "  "},
      {4, 8, 0, "Scan with CG, No Priority              ", "  "},
      {8, 1, 0, "Front Programmable                     ", "  "},
      {0x80, 0, 0, "No Scan Selected                       ", "  "},
      {3, 6, 7, blank39.c_str(), "  "},
      {0x40, 0x80, 7, blank39.c_str(), "  "},
  };
  for (const TypeCase& c : cases) {
    for (const char* key : {"Space", "PgUp", "PgDn", "I", "Q"}) {
      SCOPED_TRACE(std::to_string(c.from) + " " + key);
      Rig rig;
      set_mode(rig.run->img, 0, {c.from, 7, 0x40, 3, 0});
      rig(multimode::scan_edit_options, std::string(key) + " Esc");
      const Picture& p = rig.pictures.at(1);
      EXPECT_EQ(p.img.scan_selection[0], c.to);
      EXPECT_EQ(p.img.priority1_channel[0], c.priority_after);
      EXPECT_EQ(p.text(7, 7, 39), c.shown);
      EXPECT_EQ(p.text(9, 31, 2), c.priority_shown);
      EXPECT_EQ(p.bells, 0);
    }
  }
}

struct ChannelCase {
  bool channels32;
  std::uint8_t from;
  const char* key;
  std::uint8_t to;
  const char* shown;  // "%d " at the field, over what stood there
};

// Page Up adds one, Page Down takes one (8-bit), Space adds nothing; 0
// becomes the limit and anything above the limit becomes 1.  The limit is
// 32 with 32 channels per mode.  The home channel steps the same way.
TEST(ScanOptions, PriorityAndHomeChannelsWrapAtTheChannelLimit) {
  const ChannelCase cases[] = {
      {false, 16, "PgUp", 1, "1 "}, {false, 1, "PgDn", 16, "16 "}, {false, 0, "Space", 16, "16 "},
      {false, 0, "PgUp", 1, "1 "},  {false, 0, "PgDn", 1, "1 "},   {false, 15, "I", 16, "16 "},
      {false, 40, "PgUp", 1, "1 "}, {false, 40, "Space", 1, "1 "}, {false, 17, "PgDn", 16, "16 "},
      {true, 32, "PgUp", 1, "1 "},  {true, 1, "PgDn", 32, "32 "},  {true, 0, "Space", 32, "32 "},
      {true, 16, "Q", 15, "15 "},   {true, 31, "PgUp", 32, "32 "},
  };
  for (const ChannelCase& c : cases) {
    for (int field : {1, 3}) {
      SCOPED_TRACE(std::to_string(field) + ": " + std::to_string(c.from) + " " + c.key +
                   (c.channels32 ? " (32)" : " (16)"));
      Rig rig;
      rig.run->img.radio_flags = c.channels32 ? 0x1F : 0x1E;
      rig.run->current_mode = 2;
      set_mode(rig.run->img, 2, {2, c.from, 0x40, c.from, 0});
      std::string moves = field == 1 ? "Tab " : "Tab Tab Tab ";
      rig(multimode::scan_edit_options, moves + c.key + " Esc");
      const Picture& p = rig.pictures.back();
      const Place& pl = kPlaces[field];
      EXPECT_EQ(field == 1 ? p.img.priority1_channel[2] : p.img.home_channel[2], c.to);
      EXPECT_EQ(field == 1 ? p.img.home_channel[2] : p.img.priority1_channel[2], c.from);
      std::string shown = c.shown;
      EXPECT_EQ(p.text(pl.row, pl.col, static_cast<int>(shown.size())), shown);
    }
  }
}

// The limit is taken once, when the screen opens, from RadioFlags bit 0.
TEST(ScanOptions, ChannelLimitComesFromRadioFlagsBitZeroOnly) {
  Rig rig;
  rig.run->img.radio_flags = 0xFE;  // every bit but bit 0
  set_mode(rig.run->img, 0, {2, 0, 0, 0, 0});
  rig(multimode::scan_edit_options, "Tab Space Esc");
  EXPECT_EQ(rig.run->img.priority1_channel[0], 16);
}

// Opening for a scan-list mode clears its initiate option (618H bits 0-3)
// even when nothing is changed; a home-channel mode keeps it.
TEST(ScanOptions, OpeningForAScanListModeClearsItsInitiateOption) {
  const struct {
    std::uint8_t control1, after;
  } cases[] = {{0x0F, 0x00}, {0xBF, 0xB0}, {0x38, 0x30}, {0x4F, 0x4F}, {0xC8, 0xC8}};
  for (auto c : cases) {
    Rig rig;
    rig.run->current_mode = 7;
    rig.run->img.mode_control1[7] = c.control1;
    rig(multimode::scan_edit_options, "Esc");
    EXPECT_EQ(rig.run->img.mode_control1[7], c.after) << int(c.control1);
  }
}

// Switching to a scan list clears the home channel at once; switching back
// leaves it 0 and blank until it is changed.
TEST(ScanOptions, HomeChannelIsClearedBySwitchingToScanListAndStaysBlank) {
  Rig rig;
  set_mode(rig.run->img, 0, {8, 0, 0x40, 9, 0x00});
  rig(multimode::scan_edit_options, "Tab Tab Space Space Esc");
  const Picture& opened = rig.pictures.at(0);
  EXPECT_EQ(opened.text(13, 22, 3), "9  ");
  const Picture& listed = rig.pictures.at(3);
  EXPECT_EQ(listed.text(11, 27, 12), "Scan List   ");
  EXPECT_EQ(listed.text(13, 22, 3), "   ");
  EXPECT_EQ(listed.img.home_channel[0], 0);
  EXPECT_EQ(listed.img.mode_control2[0], 0x02);
  const Picture& back = rig.pictures.at(4);
  EXPECT_EQ(back.text(11, 27, 12), "Home Channel");
  EXPECT_EQ(back.text(13, 22, 3), "   ");
  EXPECT_EQ(back.img.home_channel[0], 0);
  EXPECT_EQ(back.img.mode_control1[0], 0x40);
  EXPECT_EQ(back.img.mode_control2[0], 0x00);
}

// On a monochrome display the highlight is 70h on a 07h box.
TEST(ScanOptions, MonochromeHighlight) {
  Rig rig('M');
  rig(multimode::scan_edit_options, "Tab Esc");
  EXPECT_EQ(rig.pictures[0].attr(7, 7), 0x70);
  EXPECT_EQ(rig.pictures[0].attr(7, 46), 0x70);
  EXPECT_EQ(rig.pictures[0].attr(7, 47), 0x07);
  EXPECT_EQ(rig.pictures[1].attr(7, 7), 0x07);
  EXPECT_EQ(rig.pictures[1].attr(9, 31), 0x70);
}

}  // namespace

// --- through the real menu, with TEMP.PRG after leaving ---

namespace {

using options_rig::run_program;

// A Trekr personality of empty channels (record 0FFFFB0008FFFB00 everywhere,
// so each packed byte holds the same nibble twice) with the given registers.
std::string trekr_file(std::uint8_t radio_flags, Regs mode0) {
  const std::uint8_t empty[16] = {0, 15, 15, 15, 15, 11, 0, 0, 0, 8, 15, 15, 15, 11, 0, 0};
  std::string f(2048, '\0');
  for (int i = 0; i < 1024; ++i) f[i] = static_cast<char>(empty[i % 16] * 0x11);
  for (int m = 0; m < 8; ++m) {
    f[0x608 + m] = 8;
    f[0x638 + m] = 2;
  }
  f[0x608] = static_cast<char>(mode0.type);
  f[0x610] = static_cast<char>(mode0.priority);
  f[0x618] = static_cast<char>(mode0.control1);
  f[0x630] = static_cast<char>(mode0.home);
  f[0x638] = static_cast<char>(mode0.control2);
  f[0x620] = static_cast<char>(radio_flags);
  f[0x621] = 1;
  f[0x7FF] = 0x5A;
  return f;
}

std::string with_mode0(std::string f, Regs r) {
  f[0x608] = static_cast<char>(r.type);
  f[0x610] = static_cast<char>(r.priority);
  f[0x618] = static_cast<char>(r.control1);
  f[0x630] = static_cast<char>(r.home);
  f[0x638] = static_cast<char>(r.control2);
  return f;
}

// The walk of the screen through "S", leaving after each step: TEMP.PRG is
// the file as read with mode 0's five registers as the step left them.
TEST(ScanOptionsThroughTheMenu, EveryStepOfTheWalkIsSavedInTemp) {
  const std::string file = trekr_file(0x1E, kStart);
  harness::RunOptions o;
  o.files["scan.prg"] = file;
  std::string prefix;
  for (std::size_t i = 0; i < kWalk.size(); ++i) {
    const Step& s = kWalk[i];
    prefix += std::string(s.key) + " ";
    SCOPED_TRACE("after step " + std::to_string(i) + " key " + s.key);
    auto r = run_program(multimode::kTrekr, {"scan.prg", "1"}, "S " + prefix + "Esc Esc", o);
    ASSERT_EQ(r.result.status, 0);
    EXPECT_EQ(harness::hex(r.temp()), harness::hex(with_mode0(file, s.regs)));
    EXPECT_EQ(r.pictures.at(1).text(24, 0, 41), "  Cursor, SpaceBar, Tab, PgUp/Dn & Escape");
  }
}

// Leaving the screen puts the menu screen back as it was.
TEST(ScanOptionsThroughTheMenu, LeavingRestoresTheMenuScreen) {
  auto r = run_program(multimode::kVestasWb, {"n", "2"}, "Esc S Tab Space Esc Esc");
  ASSERT_EQ(r.result.status, 0);
  // Pictures: Radio Defaults, the menu, Scan Options open, after Tab, after
  // Space, the menu again, the end.
  EXPECT_EQ(r.pictures.at(2).text(5, 22, 14), " Scan Options ");
  EXPECT_EQ(platform::cell_char(r.pictures.at(2).cell(5, 5)), 213);
  EXPECT_EQ(r.pictures.at(5).cells, r.pictures.at(1).cells);
}

// "S" edits the mode of the page on the grid: the page itself with 16
// channels per mode, the page halved with 32.
TEST(ScanOptionsThroughTheMenu, EditsTheCurrentModesEntries) {
  const struct {
    const char* setup;  // at the Radio Defaults screen, then the menu
    int mode;
  } cases[] = {
      {"Esc", 0},          {"Esc PgUp PgUp PgUp", 3},
      {"Esc PgDn", 7},     {"Tab Esc PgUp PgUp PgUp", 1},
      {"Tab Esc PgDn", 3}, {"Tab Esc u u u u u u", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setup);
    auto r = run_program(multimode::kTrekr, {"n", "2"}, std::string(c.setup) + " S Space Esc Esc");
    ASSERT_EQ(r.result.status, 0);
    for (int m = 0; m < 8; ++m) {
      EXPECT_EQ(r.temp_byte(0x608 + m), m == c.mode ? 1 : 8) << m;
      EXPECT_EQ(r.temp_byte(0x618 + m), 0) << m;
    }
  }
}

}  // namespace
