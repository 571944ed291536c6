// Global Signalling Defaults, Mode Signalling Options, the erase warning and
// the erasing of a mode's tones.
#include "editor_multimode/signalling.h"

#include <gtest/gtest.h>

#include "editor_multimode/main.h"
#include "editor_multimode/tone_entry.h"
#include "tests/editor_multimode/sig_fixture.h"
#include "tests/harness/run.h"

using namespace multimode;
using sigtest::kHighlight;
using sigtest::kPopup;
using sigtest::SigRun;

namespace {

// DurationFirst to DataIdDelay (622H-629H).
std::array<int, 8> registers(const personality::PersonalityImage& img) {
  // The order of this list is the register index used by the case table below. Indexes 3 and 4 are
  // the low and high byte of Emergency Tone 1, and 5 and 6 those of Emergency Tone 2, so one tone
  // entry changes two places. Reordering the list breaks every expected index.
  return {img.duration_first,      img.tone_interval,      img.duration_second,
          img.emergency_first[0],  img.emergency_first[1], img.emergency_second[0],
          img.emergency_second[1], img.data_id_delay};
}

// Distinct values, so that a write to the wrong register shows.
void set_registers(personality::PersonalityImage& img) {
  // The high bit of this register picks the unit: set means hundreds of milliseconds, clear means
  // tens. 0x8A is therefore 10 x 100 ms.
  img.duration_first = 0x8A;            // 1000 ms
  img.tone_interval = 0x01;             // 20 ms
  img.duration_second = 0x0C;           // 2400 ms
  // A tone is a code split over two bytes, low byte first, so 0xD0, 0x00 is code 0x0D0 and 0xFA,
  // 0x01 on the next line is code 0x1FA.
  img.emergency_first = {0xD0, 0x00};   // 300.4 Hz
  img.emergency_second = {0xFA, 0x01};  // 1000 Hz
  img.data_id_delay = 2;                // 200 ms
}

// Builds a key script such as "Down Down " for n = 2. With n = 0 the result is empty, which leaves
// the highlight on the first field. The space after each key separates it from whatever is
// appended next.
std::string repeat(const std::string& key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key + " ";
  return out;
}

}  // namespace

// The cases pair values that differ only in the unit bit: 0x0A is 10 x 10 = 100 ms and 0x8A is 10
// x 100 = 1000 ms. One duration can have two codes, since 0x64 (100 x 10) is also 1000 ms, so
// converting to milliseconds and back need not return the same byte.
TEST(DurationFirst, CountInTensOrHundredsOfMilliseconds) {
  const std::pair<int, int> cases[] = {{0x8A, 1000},  {0x0A, 100}, {0x64, 1000}, {0x7F, 1270},
                                       {0xFF, 12700}, {0x80, 0},   {0x00, 0},    {0xE3, 9900}};
  for (auto [value, ms] : cases)
    EXPECT_EQ(sig_duration_first_ms(static_cast<std::uint8_t>(value)), ms);
}

// --- Global Signalling Defaults ----------------------------------------------

TEST(GlobalDefaults, DrawsTheSixValuesAndHighlightsToneOneDuration) {
  // The keys are queued before the screen is called, because the call returns only after it has
  // read the Escape that closes it. Each keys() call returns a number, and seen() later gives the
  // picture of the screen at that point in the script.
  SigRun s;
  set_registers(s.img());
  // An empty script marks the screen as first drawn, before a key is taken.
  int open = s.keys("");
  s.keys("Esc");
  sig_edit_global_defaults(*s.run);
  // This picture shows the box while it was open. The checks on s.pc further down look at the
  // machine after the call has returned, so the two must not be mixed up.
  const harness::Picture& v = s.seen(open);
  EXPECT_EQ(v.text(24, 0, 41), "  Specify Options common to all Modes    ");
  EXPECT_EQ(v.text(8, 23, 28), " Global Signalling Defaults ");
  EXPECT_EQ(v.text(10, 22, 30), "Tone 1 Duration  :     1000 ms");
  EXPECT_EQ(v.text(12, 22, 30), "Quiet Interval   :       20 ms");
  EXPECT_EQ(v.text(14, 22, 30), "Tone 2 Duration  :     2400 ms");
  EXPECT_EQ(v.text(16, 22, 30), "Emergency Tone 1 :    300.4 hz");
  EXPECT_EQ(v.text(18, 22, 30), "Emergency Tone 2 :   1000.0 hz");
  EXPECT_EQ(v.text(20, 22, 30), "Transmit Attack Delay : 200 ms");
  // The highlight covers just the four cells of the number, columns 45 to 48. The blank before
  // "ms" at column 49 keeps the popup colour.
  for (int col = 45; col < 49; ++col) EXPECT_EQ(v.attr(10, col), kHighlight);
  EXPECT_EQ(v.attr(10, 49), kPopup);
  EXPECT_EQ(v.attr(12, 45), kPopup);
  // the box (20-53, 8-21) and its shadow
  EXPECT_EQ(v.attr(8, 20), kPopup);
  EXPECT_EQ(v.attr(21, 53), kPopup);
  // The shadow lies one column right of the box and one row below it, shifted by one cell, so it
  // is checked at column 54 and at row 22 from column 21.
  EXPECT_EQ(v.attr(9, 54), 0x08);
  EXPECT_EQ(v.attr(22, 21), 0x08);
  // closing restores the screen
  EXPECT_EQ(s.pc.text_at(10, 22, 30), std::string(30, ' '));
  EXPECT_EQ(s.pc.attr_at(10, 45), 0x07);
  EXPECT_EQ(s.pc.attr_at(9, 54), 0x07);
  // The text rows are 0 to 24, so a cursor on row 25 is parked below the visible screen.
  EXPECT_EQ(s.pc.cursor_row(), 25);
}

// Each case starts from the values of set_registers, makes one entry in one field and compares all
// eight registers. A case passes only if the named registers take the listed values and the others
// keep theirs.
TEST(GlobalDefaults, EntriesBecomeTheirRegisterByTheFieldsRules) {
  struct Case {
    int field;  // 1-6
    const char* entry;
    std::vector<std::pair<int, int>> changed;  // register index 0-7 (622H-629H), value
    // The strings for the duration, interval and delay fields end in a blank because the entry
    // area is one cell wider than the number. After "12345" the 5 stands at column 49; "1000 "
    // shows that the redraw wiped it.
    const char* shown;                         // at the value's position after the entry
  };
  // Field 1 keeps tens of milliseconds up to 127 and then changes to hundreds: 1275 becomes 127
  // (1270 ms), while 1280 becomes 0x80 + 12 (1200 ms). Digits below the unit are cut off, not
  // rounded. In fields 1 and 3 an entry of 0 selects a default, 1000 and 2000 ms, but a small
  // entry such as 5 or 199 really stores 0.
  const Case cases[] = {
      {1, "0 Enter", {{0, 100}}, "1000 "},
      {1, "Enter", {{0, 100}}, "1000 "},
      {1, "Esc", {{0, 100}}, "1000 "},  // Escape at once stores what 0 gives
      {1, "5 Enter", {{0, 0}}, "   0 "},
      {1, "10 Enter", {{0, 1}}, "  10 "},
      {1, "1275 Enter", {{0, 127}}, "1270 "},
      {1, "1280 Enter", {{0, 0x8C}}, "1200 "},
      {1, "5000 Enter", {{0, 0xB2}}, "5000 "},
      {1, "9998 Enter", {{0, 0xE3}}, "9900 "},
      {1, "9999 Enter", {{0, 100}}, "1000 "},
      {1, "12345", {{0, 100}}, "1000 "},  // five digits end the entry
      {1, "99999", {{0, 100}}, "1000 "},
      {1, "-50 Enter", {{0, 100}}, "1000 "},  // a negative entry counts as 0
      {1, "1234 Esc", {{0, 123}}, "1230 "},   // Escape converts like Enter
      {2, "350 Enter", {{1, 15}}, " 300 "},
      {2, "40000", {{1, 15}}, " 300 "},
      {2, "19 Enter", {{1, 0}}, "   0 "},
      {2, "300 Enter", {{1, 15}}, " 300 "},
      {2, "-40 Enter", {{1, 0}}, "   0 "},
      {3, "Enter", {{2, 10}}, "2000 "},
      {3, "0 Enter", {{2, 10}}, "2000 "},
      {3, "199 Enter", {{2, 0}}, "   0 "},
      {3, "3100 Enter", {{2, 15}}, "3000 "},
      {3, "-200 Enter", {{2, 10}}, "2000 "},
      {4, "1000 Enter", {{3, 0xFA}, {4, 0x01}}, "1000.0"},
      {4, "300 Enter", {{3, 0xD0}, {4, 0x00}}, " 300.4"},
      {4, "200 Enter", {{3, 0}, {4, 0}}, "   0.0"},
      {4, "4000 Enter", {{3, 0}, {4, 0}}, "   0.0"},
      {4, "1e39 Enter", {{3, 0}, {4, 0}}, "   0.0"},
      {4, "501 Enter", {{3, 0xFA}, {4, 0x03}}, " 500.0"},
      {5, "1000 Enter", {{5, 0xFA}, {6, 0x01}}, "1000.0"},
      {5, "Enter", {{5, 0}, {6, 0}}, "   0.0"},
      {6, "750 Enter", {{7, 7}}, "700 "},
      {6, "99 Enter", {{7, 0}}, "  0 "},
      {6, "450 Enter", {{7, 4}}, "400 "},
      {6, "-100", {{7, 0}}, "  0 "},  // four characters end the entry
  };
  // Row and column where each field's value starts, indexed by field - 1. The tone fields start at
  // column 43 because "1000.0" needs six cells, and the delay at 46 because it needs three.
  const int rows[] = {10, 12, 14, 16, 18, 20};
  const int cols[] = {45, 45, 45, 43, 43, 46};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << " entry " << c.entry);
    // A new run for each case, so that neither registers nor unread keys carry over from the case
    // before.
    SigRun s;
    set_registers(s.img());
    std::array<int, 8> expected = registers(s.img());
    for (auto [index, value] : c.changed) expected[index] = value;
    s.keys(repeat("Down", c.field - 1));
    // The picture is taken after the entry has ended but before the closing Escape. In the cases
    // whose entry contains Esc, that key ends only the entry, so the Escape queued next is still
    // needed to close the screen.
    int shown = s.keys(std::string("Enter ") + c.entry);
    s.keys("Esc");
    sig_edit_global_defaults(*s.run);
    EXPECT_EQ(registers(s.img()), expected);
    std::string text = c.shown;
    const harness::Picture& v = s.seen(shown);
    EXPECT_EQ(v.text(rows[c.field - 1], cols[c.field - 1], static_cast<int>(text.size())), text);
    EXPECT_EQ(v.attr(rows[c.field - 1], cols[c.field - 1]), kHighlight);
    // An entry that stopped too early or too late would leave keys behind or swallow the Escape,
    // so an empty queue confirms where it ended.
    EXPECT_EQ(s.pc.keys_left(), 0u);
  }
}

TEST(GlobalDefaults, UpAndDownWrapAndOtherKeysAreIgnored) {
  SigRun s;
  set_registers(s.img());
  const int rows[] = {10, 12, 14, 16, 18, 20};
  const int cols[] = {45, 45, 45, 43, 43, 46};
  struct Step {
    const char* keys;
    int field;
  };
  // The steps run in one session, so each starts from the field the last one reached. Up from
  // field 1 wraps to 6 and Down wraps back to 1. The letters H and P equal the scan codes of Up
  // and Down and act like them: H goes from 3 to 2, and five P go 3, 4, 5, 6, 1.
  const Step steps[] = {{"Up", 6}, {"Down", 1},     {"Down Down", 3}, {"Tab Left x Space", 3},
                        {"H", 2},  {"P P P P P", 1}};
  std::vector<int> seen;
  for (const Step& st : steps) seen.push_back(s.keys(st.keys));
  s.keys("Esc");
  sig_edit_global_defaults(*s.run);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].keys);
    const harness::Picture& v = s.seen(seen[i]);
    // All six fields are checked at every step, which also catches an old highlight that was not
    // removed.
    for (int f = 1; f <= 6; ++f) {
      EXPECT_EQ(v.attr(rows[f - 1], cols[f - 1]), f == steps[i].field ? kHighlight : kPopup) << f;
    }
  }
  // An untouched run supplies the reference values: moving about without an entry must store
  // nothing.
  SigRun fresh;
  set_registers(fresh.img());
  EXPECT_EQ(registers(s.img()), registers(fresh.img()));
}

// --- Mode Signalling Options ---------------------------------------------------

TEST(ModeOptions, DrawsTypeAndOptionOfTheCurrentModesByte) {
  struct Case {
    int byte;
    const char* type;
    const char* option;
  };
  // The low four bits hold the option as one bit each (1, 2, 4, 8) and bits 4 and 5 hold the type.
  // 0xE2 has type 2 and option 2, with the two top bits set as well to show that they do not
  // disturb the text.
  const Case cases[] = {
      {0x00, "Mode Signalling Type :  No Signalling          ",
       "Initiate Tone / Code By No Option              "},
      {0x11, "Mode Signalling Type :  Type 90 / 99           ",
       "Initiate Tone / Code By Push Button            "},
      {0xE2, "Mode Signalling Type :  DataID                 ",
       "Initiate Tone / Code By Hookswitch             "},
      {0x04, "Mode Signalling Type :  No Signalling          ",
       "Initiate Tone / Code By PTT 1st off hook       "},
      {0x48, "Mode Signalling Type :  No Signalling          ",
       "Initiate Tone / Code By PTT each press         "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    // The arguments are the layout (false for 16 channels per mode, true for 32) and the current
    // mode. Mode 5 reads mode_control1[5], so a screen that used mode 0 would fail here.
    SigRun s(false, 5);
    s.img().mode_control1[5] = static_cast<std::uint8_t>(c.byte);
    int open = s.keys("");
    s.keys("Esc");
    // Leaving the options with a type other than 0 opens the tones or DATAID screen at once, and
    // that screen needs its own Escape before the call can return.
    if ((c.byte & 0x30) != 0) s.keys("Esc");  // the per-mode screen that follows
    sig_edit_mode_options(*s.run);
    const harness::Picture& v = s.seen(open);
    EXPECT_EQ(v.text(24, 0, 41), "  Signalling options used in this mode   ");
    EXPECT_EQ(v.text(8, 32, 25), " Mode Signalling Options ");
    EXPECT_EQ(v.text(10, 22, 47), c.type);
    EXPECT_EQ(v.text(12, 22, 47), c.option);
    for (int col = 46; col < 59; ++col) EXPECT_EQ(v.attr(10, col), kHighlight);
    EXPECT_EQ(v.attr(10, 59), kPopup);
    EXPECT_EQ(v.attr(12, 46), kPopup);
    // Opening and closing the screen must not rewrite the byte, even when it holds bits that the
    // screen does not show.
    EXPECT_EQ(s.img().mode_control1[5], c.byte);
  }
}

TEST(ModeOptions, StepsTheOptionThroughItsFiveValuesKeepingTheOtherBits) {
  // Bit 7 is set beforehand and must survive each step. The option cycles 0, 1, 2, 4, 8 and back
  // to 0, so five steps return to 0x80 and the sixth leaves 0x81.
  SigRun s(false, 1);
  s.img().mode_control1[1] = 0x80;
  const std::pair<const char*, int> expected[] = {
      {"Push Button     ", 0x81}, {"Hookswitch      ", 0x82}, {"PTT 1st off hook", 0x84},
      {"PTT each press  ", 0x88}, {"No Option       ", 0x80}, {"Push Button     ", 0x81},
  };
  std::vector<int> seen;
  seen.push_back(s.keys("Down Tab"));
  // Page Up and Page Down both step forward, exactly as Tab does; there is no key here that steps
  // back.
  seen.push_back(s.keys("PgUp"));
  seen.push_back(s.keys("PgDn"));
  seen.push_back(s.keys("Q"));  // the letter shares Page Down's code
  seen.push_back(s.keys("I"));
  seen.push_back(s.keys("Tab"));
  s.keys("Esc");
  sig_edit_mode_options(*s.run);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const harness::Picture& v = s.seen(seen[i]);
    EXPECT_EQ(v.text(12, 46, 16), expected[i].first) << i;
    for (int col = 46; col < 68; ++col) EXPECT_EQ(v.attr(12, col), kHighlight);
    EXPECT_EQ(v.attr(10, 46), kPopup);
  }
  EXPECT_EQ(s.img().mode_control1[1], 0x81);
}

TEST(ModeOptions, UpAndDownSwitchFieldsAndEnterAndOtherKeysAreIgnored) {
  SigRun s(false, 4);
  s.img().mode_control1[4] = 0x84;
  // These helpers take a picture number and are called after the screen has run, since the
  // pictures do not exist while the keys are being queued. Each checks both fields, so that
  // exactly one is lit.
  auto type_lit = [&](int snap) {
    for (int col = 46; col < 59; ++col) EXPECT_EQ(s.seen(snap).attr(10, col), kHighlight) << col;
    for (int col = 46; col < 68; ++col) EXPECT_EQ(s.seen(snap).attr(12, col), kPopup) << col;
  };
  auto option_lit = [&](int snap) {
    for (int col = 46; col < 68; ++col) EXPECT_EQ(s.seen(snap).attr(12, col), kHighlight) << col;
    for (int col = 46; col < 59; ++col) EXPECT_EQ(s.seen(snap).attr(10, col), kPopup) << col;
  };
  int open = s.keys("");
  // With only two fields, Up from the first wraps to the second, so Up and Down have the same
  // effect.
  int up = s.keys("Up");
  int ignored_on_option = s.keys("Enter x Space Home End F1 BS 5");
  int h = s.keys("H");  // the letter shares Up's code
  int ignored_on_type = s.keys("Enter x Space Home End F1 BS 5");
  int p = s.keys("P");  // and this one Down's
  int down = s.keys("Down");
  s.keys("Esc");
  sig_edit_mode_options(*s.run);
  type_lit(open);
  option_lit(up);
  // Comparing all cells, not just the text, shows that the ignored keys changed neither characters
  // nor colours anywhere on the screen.
  EXPECT_EQ(s.seen(ignored_on_option).cells, s.seen(up).cells);
  type_lit(h);
  EXPECT_EQ(s.seen(ignored_on_type).cells, s.seen(h).cells);
  option_lit(p);
  type_lit(down);
  EXPECT_EQ(s.pc.bells, 0);  // no key but the steps asks the warning
  EXPECT_EQ(s.img().mode_control1[4], 0x84);
}

TEST(ModeOptions, PushButtonIsRefusedWhileTheModeHasAHomeChannel) {
  SigRun s(false, 0);
  // Bit 6 marks the home channel. The first Tab would reach Push Button and is refused, so No
  // Option stays on the screen. The second Tab goes on to Hookswitch, so the refusal does not
  // block the options behind it, and the byte ends as 0x40 + 2.
  s.img().mode_control1[0] = 0x40;
  int refused = s.keys("Down Tab");
  int next = s.keys("Tab");
  s.keys("Esc");
  sig_edit_mode_options(*s.run);
  EXPECT_EQ(s.seen(refused).text(12, 46, 16), "No Option       ");
  EXPECT_EQ(s.seen(next).text(12, 46, 16), "Hookswitch      ");
  EXPECT_EQ(s.img().mode_control1[0], 0x42);
}

TEST(ModeOptions, TheWarningIsAskedOnEveryTypeStep) {
  SigRun s(false, 2);
  s.img().mode_control1[2] = 0x84;
  int warning = s.keys("Tab");
  // The type cycles 0, 1, 2 and back to 0, and each step waits for its own answer. Both y and Y
  // confirm, and Page Up steps forward like Page Down.
  int t1 = s.keys("Y");
  int t2 = s.keys("PgDn y");
  int t0 = s.keys("PgUp Y");
  s.keys("Esc");
  sig_edit_mode_options(*s.run);
  const harness::Picture& w = s.seen(warning);
  EXPECT_EQ(w.text(8, 34, 9), " WARNING ");
  EXPECT_EQ(w.text(10, 17, 42), "  ALL TONE OR DATAID PROGRAMMING IN THIS  ");
  EXPECT_EQ(w.text(12, 17, 42), "    MODE WILL BE ERASED IF YOU CONTINUE   ");
  EXPECT_EQ(w.text(15, 17, 42), "PRESS Y to Continue, any other key Aborts ");
  EXPECT_EQ(w.attr(10, 17), 0x4F);
  EXPECT_EQ(s.seen(t1).text(10, 46, 13), "Type 90 / 99 ");
  EXPECT_EQ(s.seen(t2).text(10, 46, 13), "DataID       ");
  EXPECT_EQ(s.seen(t0).text(10, 46, 13), "No Signalling");
  // the warning is gone and the options box is back, highlight and all
  EXPECT_EQ(s.seen(t1).text(15, 17, 42).find("PRESS"), std::string::npos);
  EXPECT_EQ(s.seen(t1).text(12, 22, 47), "Initiate Tone / Code By PTT 1st off hook       ");
  EXPECT_EQ(s.seen(t1).attr(10, 46), kHighlight);
  // The warning rings once each time it is asked, so three steps give three bells.
  EXPECT_EQ(s.pc.bells, 3);
  // Three confirmed steps bring the type back to 0. The option bit 0x04 and the top bit were never
  // touched, so the byte is again 0x84.
  EXPECT_EQ(s.img().mode_control1[2], 0x84);
  EXPECT_EQ(s.pc.keys_left(), 0u);  // No Signalling returns straight to the menu
}

TEST(ModeOptions, AnyOtherKeyAtTheWarningLeavesEverythingAsItWas) {
  // Down arrives as a 0 followed by its scan code. If only the 0 were taken as the answer, the
  // scan code would then move the highlight, and the comparison with the first picture would fail.
  // Escape and Enter likewise answer the warning only and must not act on the options box.
  for (const char* answer : {"n", "Esc", "Enter", "Down", "N"}) {
    SCOPED_TRACE(answer);
    SigRun s(false, 3);
    s.img().mode_control1[3] = 0x11;
    // A filled tone area makes an erase visible; with zeros, clearing it would change nothing.
    s.img().tone_data.fill(0x77);
    int before = s.keys("");
    s.keys("Tab");
    int after = s.keys(answer);
    s.keys("Esc Esc");  // the options box, then the Type 90/99 screen
    sig_edit_mode_options(*s.run);
    EXPECT_EQ(s.seen(after).cells, s.seen(before).cells);
    EXPECT_EQ(s.img().mode_control1[3], 0x11);
    std::array<std::uint8_t, 512> all77;
    all77.fill(0x77);
    EXPECT_EQ(s.img().tone_data, all77);
  }
}

TEST(ModeOptions, AConfirmedTypeChangeErasesOnlyTheModesToneOneGroups) {
  struct Case {
    bool ch32;
    int first, last;  // erased addresses
  };
  // A mode owns two 16-byte groups in the 16-channel layout and four in the 32-channel one. For
  // mode 2 that is groups 4 and 5, 0x440 to 0x45F, or groups 8 to 11, 0x480 to 0x4BF.
  const Case cases[] = {{false, 0x440, 0x45F}, {true, 0x480, 0x4BF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ch32);
    SigRun s(c.ch32, 2);
    s.img().tone_data.fill(0xFF);
    s.img().mode_control1[2] = 0x00;
    // Tab and Y set type 1, the first Escape closes the options and opens the tones screen, and
    // the second closes that.
    s.keys("Tab Y Esc Esc");
    sig_edit_mode_options(*s.run);
    // The loop covers the whole tone area. The tone 2 half from 0x500 on must keep its 0xFF, as
    // must the groups of the other modes.
    for (int address = 0x400; address < 0x600; ++address) {
      ASSERT_EQ(s.tone(address), address >= c.first && address <= c.last ? 0 : 0xFF)
          << std::hex << address;
    }
    EXPECT_EQ(s.img().mode_control1[2], 0x10);
  }
}

TEST(ModeOptions, LeavingOpensTheScreenOfTheModesType) {
  {
    SigRun s(false, 0);
    s.img().mode_control1[0] = 0x10;
    int tones = s.keys("Esc");
    s.keys("Esc");
    sig_edit_mode_options(*s.run);
    EXPECT_EQ(s.seen(tones).text(8, 34, 20), " Type 90 / 99 Tones ");
    EXPECT_EQ(s.seen(tones).text(24, 0, 41), "  Use Cursor to Select to to edit        ");
    // the options box was closed before the tones box opened
    EXPECT_EQ(s.seen(tones).text(12, 22, 23), std::string(23, ' '));
  }
  {
    SigRun s(false, 0);
    s.img().mode_control1[0] = 0x20;
    int dataid = s.keys("Esc");
    s.keys("Esc");
    sig_edit_mode_options(*s.run);
    EXPECT_EQ(s.seen(dataid).text(8, 25, 25), " DATAID Signalling Codes ");
    // no prompt of its own
    EXPECT_EQ(s.seen(dataid).text(24, 0, 41), "  Signalling options used in this mode   ");
  }
}

TEST(ModeOptions, AChangeToDataIdStartsFromAnAllZeroBlock) {
  SigRun s(true, 1);  // group 4 in the 32-channel layout
  s.img().mode_control1[1] = 0x10;
  s.img().tone_data.fill(0xFF);
  std::vector<int> seen;
  seen.push_back(s.keys("Tab Y Esc"));
  // Channel 1 is already in the first picture, so 31 presses of Page Up lead to channel 32 and
  // each channel is seen once.
  for (int i = 0; i < 31; ++i) seen.push_back(s.keys("PgUp"));
  s.keys("Esc");
  sig_edit_mode_options(*s.run);
  const harness::Picture& v = s.seen(seen[0]);
  EXPECT_EQ(v.text(12, 17, 39), " ID    0  Tag 0  Status  0  Message  0 ");
  EXPECT_EQ(v.text(14, 17, 39), " Repeat   0 Times Interval   0 seconds ");
  EXPECT_EQ(v.text(18, 17, 39), " ID    0  Tag 0  Status  0  Message  0 ");
  for (int snap : seen) EXPECT_EQ(s.seen(snap).text(20, 47, 3), " No");
  EXPECT_EQ(s.seen(seen.back()).text(20, 31, 2), "32");
  EXPECT_EQ(s.img().mode_control1[1], 0x20);
}

TEST(ModeOptions, ATypeTheScreensNeverWriteShowsNoTextAndStepsToType9099) {
  SigRun s(false, 0);
  s.img().mode_control1[0] = 0x3F;  // type 3, option bits F
  int open = s.keys("");
  int stepped = s.keys("Tab Y");
  // The option step replaces all four low bits: F is none of the five values, and the step from it
  // gives Push Button, 0x01. Together with type 1 the byte becomes 0x11.
  s.keys("Down Tab Esc Esc");
  sig_edit_mode_options(*s.run);
  EXPECT_EQ(s.seen(open).text(10, 22, 47), "Mode Signalling Type :                         ");
  EXPECT_EQ(s.seen(open).text(12, 22, 47), "Initiate Tone / Code By                        ");
  EXPECT_EQ(s.seen(stepped).text(10, 46, 13), "Type 90 / 99 ");
  EXPECT_EQ(s.img().mode_control1[0], 0x11);
}

// --- whole runs through the "T" command of the menu -------------------------

namespace {

// Adapts editor_main to the form the harness runs. The deliverable is captured by reference, so it
// must outlive the returned body; the callers here pass the named constants of multimode.
platform::ProgramBody editor(const multimode::Deliverable& d) {
  return [&d](platform::Machine& pc, const std::vector<std::string>& args) {
    multimode::editor_main(pc, d, args);
  };
}

// A personality of empty Vesta S records (nibbles 5 and 13 F), with the
// given RadioFlags and nothing else.
std::string empty_personality(std::uint8_t radio_flags) {
  std::string image(2048, '\0');
  for (int k = 0; k < 1024; ++k) {
    if (k % 16 == 5 || k % 16 == 13) image[k] = '\xFF';
  }
  image[0x620] = static_cast<char>(radio_flags);
  return image;
}

// Runs the whole editor on a file built in memory. The flags 0x1E give the 16-channel layout and
// 0x1F the 32-channel one. The tests read the saved result from TEMP.PRG, not from p.bin.
harness::RunResult run_on(const multimode::Deliverable& d, std::uint8_t radio_flags,
                          const std::string& keys) {
  harness::RunOptions o;
  o.files["p.bin"] = empty_personality(radio_flags);
  return harness::run(editor(d), {"p.bin", "1"}, keys, o);
}

}  // namespace

TEST(SignallingCommand, TOpensGlobalDefaultsThenModeOptionsExceptInVestaSx) {
  // Global defaults: Escape; mode options: Type 90/99 after the warning;
  // tones: Escape; menu: Escape saves.  Without the global screen the first
  // Escape closes the options and the rest goes to the menu.
  const std::string keys = "T Esc Tab Y Esc Esc Esc";
  for (const multimode::Deliverable* d :
       {&multimode::kVestasWb, &multimode::kTrekr, &multimode::kVestas, &multimode::kTrekr800}) {
    SCOPED_TRACE(d->name);
    auto r = run_on(*d, 0x1E, keys);
    ASSERT_EQ(r.status, 0);
    // The type byte of mode 0 is at 0x618, and mode n follows at 0x618 + n.
    EXPECT_EQ(r.file("TEMP.PRG")[0x618], 0x10);
    EXPECT_EQ(r.pc->keys_left(), 0u);
  }
  auto r = run_on(multimode::kVestasX, 0x1E, keys);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.file("TEMP.PRG")[0x618], 0x00);
  EXPECT_EQ(r.pc->keys_left(), 2u);  // "Tab" and "Y" went to the menu, Escape left it
}

TEST(SignallingCommand, EditsReachTheSavedImageAndTheMenuPromptReturns) {
  // 500 ms is stored as 50 tens, 0x32, at 0x622. Three Downs reach Emergency Tone 1, whose code
  // 0x1FA lands at 0x625 and 0x626. In the tones screen Up selects channel 2, so its tones go to
  // 0x402 and 0x502, two bytes past those of channel 1.
  auto r = run_on(multimode::kTrekr, 0x1E,
                  "T Enter 500 Enter Down Down Down Enter 1000 Enter Esc "  // global defaults
                  "Tab Y Esc "                                              // Type 90/99
                  "Up Enter 300 Enter Tab Enter 1000 Enter Esc "            // channel 2
                  "Esc");
  ASSERT_EQ(r.status, 0);
  std::string out = r.file("TEMP.PRG");
  ASSERT_EQ(out.size(), 2048u);
  EXPECT_EQ(harness::hex(out.substr(0x622, 8)),
            harness::hex(harness::bytes("32 00 00 FA 01 00 00 00")));
  EXPECT_EQ(harness::hex(out.substr(0x400, 4)), harness::hex(harness::bytes("00 00 D0 00")));
  EXPECT_EQ(harness::hex(out.substr(0x500, 4)), harness::hex(harness::bytes("00 00 FA 01")));
  EXPECT_EQ(out[0x618], 0x10);
  // The global screen and the tones screen each put their own text on row 24, so this checks that
  // the menu draws its prompt again afterwards.
  EXPECT_EQ(r.line(24).substr(0, 41), "  Page Up, Page Down for Modes or Escape ");
}

TEST(SignallingCommand, TheToneSlotFollowsTheModeNotThePage) {
  // 32 channels per mode: page 5 is mode 2, whose channel 32 lies in group
  // 11 at offset 14; group 4 x 5 + 3 would lie past the tone area.
  auto r = run_on(multimode::kVestas, 0x1F,
                  "PgUp PgUp PgUp PgUp PgUp T Esc Tab Y Esc Down Enter 1000 Enter Esc Esc");
  ASSERT_EQ(r.status, 0);
  std::string out = r.file("TEMP.PRG");
  ASSERT_EQ(out.size(), 2048u);
  std::string expected_tones(512, '\0');
  // Group 11 at offset 14 is 11 x 16 + 14 = 0xBE from the start of the tone area, which Down
  // reaches by wrapping from channel 1 to 32. The whole area is compared, so a write to another
  // slot fails too.
  expected_tones[0xBE] = '\xFA';
  expected_tones[0xBF] = '\x01';
  EXPECT_EQ(harness::hex(out.substr(0x400, 512)), harness::hex(expected_tones));
  EXPECT_EQ(harness::hex(out.substr(0x618, 8)),
            harness::hex(harness::bytes("00 00 10 00 00 00 00 00")));
  EXPECT_EQ(out[0x620], 0x1F);
}

TEST(SignallingCommand, DataIdCodesOfTheCurrentModeAreSaved) {
  // mode 1 in the 16-channel layout: the block is group 2 (420H)
  auto r = run_on(multimode::kVestasX, 0x1E,
                  "PgUp T Tab Y Tab Y Esc "
                  "Enter 1234 Enter Right Enter 2 Enter Right Enter 9 Enter Right Enter 5 Enter "
                  "Right Enter 3 Enter Right Enter 60 Enter PgDn Tab Esc Esc");
  ASSERT_EQ(r.status, 0);
  std::string out = r.file("TEMP.PRG");
  ASSERT_EQ(out.size(), 2048u);
  // Bytes 3 to 5 hold the emergency message, 10 and 11 the repeat count (3) and interval (60 =
  // 0x3C). Page Down wraps to channel 16, whose bit is the top one of byte 7, hence 0x80. The
  // P.T.T. message in bytes 0 to 2 stays zero.
  EXPECT_EQ(harness::hex(out.substr(0x420, 16)),
            harness::hex(harness::bytes("00 00 00 9A 54 A8 00 80 00 00 03 3C 00 00 00 00")));
  EXPECT_EQ(out[0x619], 0x20);
}
