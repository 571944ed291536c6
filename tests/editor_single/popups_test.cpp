// The pop-ups of the single-personality programs as a person meets them in
// the real flow: the questions their codecs ask, the field help of the grid
// and the valid-code lists of the tone messages.  A codec made for the test
// stands in for the model codecs at the moments they ask or refuse; every
// pop-up is compared on the whole screen while it is open, with the keys
// that answer, beep or do nothing, the closing key consumed, and the screen
// put back cell for cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "personality/messages.h"
#include "tests/harness/picture.h"
#include "tests/harness/popup.h"
#include "tests/harness/single.h"

namespace {

using harness::Cells;
using harness::PopupLook;
using personality::DataContext;
using personality::HexImage;
using screen::ScreenText;
using single::Deliverable;

// The screen around one question or list, as the test codec saw it.
struct Watched {
  Cells before{}, after{};
  int calls = 0;
};

enum class Refuse { Nothing, Ctcss, Dcg };

struct Seen {
  bool commit_asks = true;          // each commit asks the row's questions
  Refuse refuse = Refuse::Nothing;  // the first commit refuses channel 3's Tx tone
  Watched question, list;
  std::vector<int> if_choices, bandsplit_choices;  // after each commit
  int commits = 0;
};
Seen seen;

void watch(Watched& w, const std::function<void()>& hook, DataContext& ctx) {
  if (!hook) return;
  ++w.calls;
  w.before = harness::cells_of(ctx.scr.pc);
  hook();
  w.after = harness::cells_of(ctx.scr.pc);
}

// Decode as of a page with a VHF channel: the IF question first.
void test_decode(DataContext& ctx, const personality::Codec&, const HexImage&, int output,
                 const personality::ReportSink& report) {
  watch(seen.question, ctx.hooks.ask_radio_if, ctx);
  if (output == personality::OUTPUT_REPORT) report(1, "decoded");
}

// Commit as of a page whose first row is VHF and low band alike: the IF
// answer is cleared and asked again, then the bandsplit is asked.
int test_commit(DataContext& ctx, const personality::Codec&, HexImage&) {
  ++seen.commits;
  if (seen.commit_asks) {
    ctx.if_choice = 0;
    watch(seen.question, ctx.hooks.ask_radio_if, ctx);
    watch(seen.question, ctx.hooks.ask_bandsplit, ctx);
  }
  seen.if_choices.push_back(ctx.if_choice);
  seen.bandsplit_choices.push_back(ctx.bandsplit_choice);
  if (seen.refuse != Refuse::Nothing && seen.commits == 1) {
    const bool ctcss = seen.refuse == Refuse::Ctcss;
    std::function<void()>& hook = ctcss ? ctx.hooks.show_ctcss_list : ctx.hooks.show_dcg_list;
    const std::function<void()> list = hook;
    hook = [&ctx, list] { watch(seen.list, list, ctx); };
    if (ctcss) {
      personality::msg_ctcss_invalid(ctx, 3, personality::COL_TX_TONE);
    } else {
      personality::msg_dcg_invalid(ctx, 3, personality::COL_TX_TONE);
    }
    hook = list;
    return 1;
  }
  return 0;
}

Deliverable with_test_codec(const Deliverable& base) {
  return harness::with_codec(base, test_decode, test_commit);
}
// The program of a row with the test codec plugged in.
platform::ProgramBody program(const Deliverable& base) {
  return harness::body_of_copy(with_test_codec(base));
}

// The three displays: colour draws the pop-up's colour and its shadow,
// monochrome and black-and-white draw every window in 07h without one.
struct Display {
  int video_mode;
  bool colour;
};
constexpr Display kDisplays[] = {{3, true}, {7, false}, {2, false}};

harness::RunOptions on(const Display& d) {
  harness::RunOptions o;
  o.video_mode = d.video_mode;
  return o;
}

PopupLook look(const Display& d, screen::Box box, std::uint8_t colour,
               std::vector<ScreenText> lines) {
  return {box, d.colour ? colour : screen::ATTR_MONO, d.colour, std::move(lines)};
}

class SinglePopups : public testing::Test {
 protected:
  void SetUp() override { seen = Seen{}; }
};

// --- the questions ---

struct QuestionCase {
  const Deliverable* d;
  screen::Box box;
  std::uint8_t colour;
  std::vector<ScreenText> lines;
  bool bandsplit;  // the answer goes to bandsplit_choice, else to if_choice
};
const QuestionCase kQuestions[] = {
    {&single::kHalcyonS,
     {15, 63, 11, 20},
     0x30,
     {{12, 28, "Select IF / Radio Bandsplit"},
      {14, 22, "F1 for a 150.0 - 162.4 Bandsplit"},
      {15, 22, "Standard High Side Injection"},
      {17, 22, "F2 for a 162.4 - 174.0 Bandsplit"},
      {18, 22, "Combo digits 4 & 6 = K & N ONLY!"}},
     false},
    {&single::kVestasX,
     {15, 63, 11, 18},
     0x1F,
     {{12, 28, "Select Radio IF "},
      {14, 22, "F1 for a 57.5 Mhz IF, 150 - 174 Mhz"},
      {16, 22, "F2 for a 45.0 Mhz IF, 136 - 153 Mhz"}},
     false},
    {&single::kTrekr,
     {10, 58, 10, 19},
     0x30,
     {{15, 12, "Press F1 if this is a 29.0 to 42.0 Mhz Radio "},
      {17, 12, "or Press F2 if 35.0 to 50.0 Mhz Radio"},
      {12, 12, "      Select Radio Bandsplit"}},
     true},
};

TEST_F(SinglePopups, EachQuestionItsBoxTextsAndKeysOnEveryDisplay) {
  for (const QuestionCase& q : kQuestions) {
    for (const Display& disp : kDisplays) {
      SCOPED_TRACE(std::string(q.d->name) + " video mode " + std::to_string(disp.video_mode));
      for (const char* answer : {"F1", "F2"}) {
        seen = Seen{};
        // The commit asks.  Arrow and function keys beep; ";" (the F1 code
        // typed), "<", a lower-case "q", Enter, Escape and Alt held do
        // nothing; the answer closes it and is consumed (the menu would
        // beep at it); Escape at the menu then saves.
        auto r = harness::run_with_pictures(
            program(*q.d), {"n.hex", "2"},
            std::string("E Esc Left F5 ; < q Enter Esc Alt ") + answer + " Esc", on(disp));
        ASSERT_EQ(r.result.status, 0);
        ASSERT_EQ(seen.question.calls, 1);
        const int kWaits = 9;  // one picture per key read in the question
        const harness::Picture& open = r.pictures.at(2);
        const Cells want =
            harness::popup_look(seen.question.before, look(disp, q.box, q.colour, q.lines));
        EXPECT_EQ(open.cells, want) << harness::cells_differing(open.cells, want);
        EXPECT_EQ(open.cursor_row * 100 + open.cursor_col, 2500);
        for (int i = 1; i < kWaits; ++i)
          EXPECT_EQ(r.pictures.at(2 + i).cells, open.cells) << "key " << i;
        EXPECT_EQ(r.pictures.at(2 + kWaits).bells - open.bells, 2);  // Left and F5
        EXPECT_EQ(r.pictures.back().bells, 2);
        EXPECT_EQ(seen.question.after, seen.question.before)
            << harness::cells_differing(seen.question.after, seen.question.before);
        const int want_answer = answer[1] - '0';
        EXPECT_EQ(q.bandsplit ? seen.bandsplit_choices : seen.if_choices,
                  std::vector<int>{want_answer});
        // edit-halcyon-s keeps its answer in the 257th character.
        if (q.d->keeps_if_choice) {
          EXPECT_EQ(r.result.file("TEMP.PRG").substr(256), answer + 1);
        }
      }
    }
  }
}

TEST_F(SinglePopups, CapitalQInAQuestionEndsWithStatus0AndWritesNothing) {
  for (const QuestionCase& q : kQuestions) {
    SCOPED_TRACE(q.d->name);
    seen = Seen{};
    auto r = harness::run(program(*q.d), {"n.hex", "2"}, "E 1 Esc q Q");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(seen.question.calls, 1);
    EXPECT_FALSE(r.exists("TEMP.PRG"));
  }
}

TEST_F(SinglePopups, OnlyTheirOwnProgramsAskAndTrekr800AsksNoBandsplit) {
  struct Case {
    const Deliverable* d;
    bool asks;
  };
  const Case cases[] = {{&single::kHalcyonS, true},  {&single::kTrekr, true},
                        {&single::kVestasWb, false}, {&single::kHalcyonSX, false},
                        {&single::kVestas, false},   {&single::kVestasX, true},
                        {&single::kTrekr800, false}};
  for (const Case& c : cases) {
    seen = Seen{};
    auto r = harness::run(program(*c.d), {"n.hex", "2"}, c.asks ? "E Esc F1 Esc" : "E Esc Esc");
    EXPECT_EQ(r.status, 0) << c.d->name;
    EXPECT_EQ(seen.question.calls, c.asks ? 1 : 0) << c.d->name;
  }
}

TEST_F(SinglePopups, TheIfQuestionWhilePrintingAndQLeavingNoHalfReport) {
  for (const Deliverable* d : {&single::kHalcyonS, &single::kVestasX}) {
    SCOPED_TRACE(d->name);
    const QuestionCase& q = d == &single::kHalcyonS ? kQuestions[0] : kQuestions[1];
    harness::RunOptions o;
    o.files["p.hex"] = std::string(256, '0');
    o.files["TEMP.PRG"] = "an earlier TEMP.PRG";
    // Q: status 0, the earlier TEMP.PRG stands, nothing is printed.
    seen = Seen{};
    auto quit = harness::run_with_pictures(program(*d), {"p.hex", "3"}, "Q", o);
    EXPECT_EQ(quit.result.status, 0);
    EXPECT_EQ(quit.result.file("TEMP.PRG"), "an earlier TEMP.PRG");
    EXPECT_TRUE(quit.result.pc->printed.empty());
    // The question stands over the screen as it was.
    const Cells want =
        harness::popup_look(seen.question.before, look(kDisplays[0], q.box, q.colour, q.lines));
    EXPECT_EQ(quit.pictures.at(0).cells, want);
    // F1: the report is written whole and printed.
    seen = Seen{};
    auto printed = harness::run(program(*d), {"p.hex", "3"}, "F1", o);
    EXPECT_EQ(printed.status, 1);
    const char* line = d == &single::kHalcyonS ? "\r\nA 1    decoded\r\n" : "\r\n 1    decoded\r\n";
    EXPECT_NE(printed.file("TEMP.PRG").find(line), std::string::npos);
    EXPECT_EQ(printed.pc->printed, std::vector<std::string>{"TEMP.PRG"});
  }
}

// The real row-layout codecs ask at their moments: edit-vestasx's commit at
// the first VHF frequency, edit-trekr's at the first low-band receive
// frequency; the question stands over the grid as the commit found it.
TEST_F(SinglePopups, TheRowLayoutCommitsAskTheirQuestions) {
  struct Case {
    const QuestionCase& q;
    const char* row;
  };
  const Case cases[] = {{kQuestions[1], "1500000 1500000 Tab Tab 0 Y"},
                        {kQuestions[2], "0330000 0330000 Tab Tab 0 Y"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q.d->name);
    const std::string typed = std::string("E ") + c.row;
    auto r =
        harness::run_with_pictures(harness::body(*c.q.d), {"n.hex", "2"}, typed + " Esc F2 Esc");
    EXPECT_EQ(r.result.status, 0);
    const std::size_t grid = platform::keys(typed).size();  // the wait for Escape
    const Cells want = harness::popup_look(r.pictures.at(grid).cells,
                                           look(kDisplays[0], c.q.box, c.q.colour, c.q.lines));
    EXPECT_EQ(r.pictures.at(grid + 1).cells, want)
        << harness::cells_differing(r.pictures.at(grid + 1).cells, want);
  }
}

// edit-halcyon-s asks at its decode when the file keeps no answer, and again
// at every commit, which clears the answer; the decode reads the channels
// with the answer given.  The sample's channel 1 is 146.5200 MHz stored on
// the 150.0-162.4 MHz bandsplit: N = (14,652,000 + 1,070,000) / 500 =
// 31,444, its receive frequency read back as N x 500 - 1,070,000 with F1
// and N x 500 + 1,070,000 = 167.9200 MHz with F2.
TEST_F(SinglePopups, TheHalcyonSCodecAsksAtOpeningAndAtEveryCommit) {
  harness::RunOptions o;
  o.files["p.hex"] = harness::slurp(harness::samples_dir() / "edit-halcyon-s.hex").substr(0, 256);
  const platform::ProgramBody program = harness::body(single::kHalcyonS);

  auto r = harness::run_with_pictures(program, {"p.hex", "1"}, "F1 E Esc F1 Esc", o);
  EXPECT_EQ(r.result.status, 0);
  // Opening: the question over the grid, before any channel is shown.
  EXPECT_EQ(r.pictures.at(0).text(12, 28, 27), "Select IF / Radio Bandsplit");
  EXPECT_EQ(r.pictures.at(0).text(6, 22, 8), "   .    ");
  EXPECT_EQ(r.pictures.at(1).text(6, 22, 8), "146.5200");
  // The commit asks again, and succeeds.
  EXPECT_EQ(r.pictures.at(3).text(12, 28, 27), "Select IF / Radio Bandsplit");
  EXPECT_EQ(r.pictures.at(4).text(24, 0, 41), "  Press Return to Edit, Escape to Leave  ");
  std::string temp = r.result.file("TEMP.PRG");
  ASSERT_EQ(temp.size(), 257u);
  EXPECT_EQ(temp[256], '1');

  // The other answer reads the same numbers on the other bandsplit, and is
  // kept in the file.
  r = harness::run_with_pictures(program, {"p.hex", "1"}, "F2 Esc", o);
  EXPECT_EQ(r.result.status, 0);
  EXPECT_EQ(r.pictures.at(1).text(6, 22, 8), "167.9200");
  EXPECT_EQ(r.pictures.at(1).text(6, 8, 8), "146.5200");  // the transmit side has no IF
  temp = r.result.file("TEMP.PRG");
  ASSERT_EQ(temp.size(), 257u);
  EXPECT_EQ(temp.substr(0, 256), o.files["p.hex"]);
  EXPECT_EQ(temp[256], '2');
}

// --- the field help ---

struct HelpForm {
  screen::Box box;
  std::vector<ScreenText> lines;
};
const HelpForm kBandspread{
    {8, 73, 8, 18},
    {{8, 36, "- HELP -"},
     {10, 10, "Enter the desired Transmit or Receive Frequency. The BAND "},
     {11, 10, "of the radio is enforced but the BANDSPREAD is up to the "},
     {12, 10, "User. Press Esc or the F1 key to complete the editing process."},
     {13, 10, "Press the F2 key to copy the character above into the current"},
     {14, 10, "position and all those below. "},
     {16, 10, "Press any key to continue"}}};
const HelpForm kPlain{{8, 73, 8, 18},
                      {{8, 36, "- HELP -"},
                       {10, 10, "Enter the desired Transmit or Receive Frequency.  "},
                       {12, 10, "Press Esc or the F1 key to complete the editing process."},
                       {13, 10, "Press the F2 key to copy the character above into the current"},
                       {14, 10, "position and all those below. "},
                       {16, 10, "Press any key to continue"}}};
const HelpForm kEia{{11, 66, 8, 17},
                    {{8, 33, "- HELP -"},
                     {10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
                     {11, 13, "code. For DCG enter a D into the tenths place."},
                     {12, 13, "You must use only EIA tones and codes listed in the"},
                     {13, 13, "Appendix of the Users Guide. "},
                     {15, 13, "Press any key to continue"}}};
const HelpForm kRange{{11, 66, 8, 17},
                      {{8, 33, "- HELP -"},
                       {10, 13, "Enter the desired CTCSS tone or Digital Call Guard"},
                       {11, 13, "code. For DCG enter a D into the tenths place."},
                       {12, 13, "You may use any tone within the range 67.0 hz to "},
                       {13, 13, "235.0 hz. "},
                       {15, 13, "Press any key to continue"}}};
const HelpForm kOneDuration{{11, 67, 8, 19},
                            {{8, 33, "- HELP -"},
                             {10, 13, "For CCT answer Y to enable the Carrier Control Timer"},
                             {11, 13, "or N to disable. The duration of CCT is the same for "},
                             {12, 13, "all channels on which it is enabled."},
                             {14, 13, "For STE answer Y to enable Squelch Tail Eliminator or"},
                             {15, 13, "N to disable."},
                             {17, 13, "Press any key to continue"}}};
// Its row-11 text runs over the right frame (column 66) into column 67.
const HelpForm kMinutes{{11, 67, 8, 19},
                        {{8, 33, "- HELP -"},
                         {10, 13, "For CCT answer Y to enable the Carrier Control Timer"},
                         {11, 13, "to 3 minutes or enter 1 2 or 3 for one to three minutes"},
                         {12, 13, "length."},
                         {14, 13, "For STE answer Y to enable Squelch Tail Eliminator or"},
                         {15, 13, "N to disable."},
                         {17, 13, "Press any key to continue"}}};

struct FieldHelpCase {
  const Deliverable* d;
  const char* help_key;
  const HelpForm* forms[3];  // frequency, tones, CCT and STE
};
const FieldHelpCase kFieldHelp[] = {
    {&single::kHalcyonS, "F5", {&kBandspread, &kEia, &kOneDuration}},
    {&single::kVestasWb, "F5", {&kBandspread, &kRange, &kMinutes}},
    {&single::kHalcyonSX, "?", {&kPlain, &kEia, &kOneDuration}},
    {&single::kVestas, "F5", {&kBandspread, &kEia, &kMinutes}},
    {&single::kVestasX, "F5", {&kPlain, &kRange, &kMinutes}},
};

// From the first column of the grid: Tab steps field by field.
struct FieldStop {
  const char* moves;
  int moves_count;
  int col;
  const char* closing_key;  // any key closes, and is not passed on to the grid
};
const FieldStop kStops[] = {
    {"", 0, 8, "Esc"},                     // Escape would end the editing
    {"Tab Tab Tab", 3, 49, "x"},           // the receive tone; "x" would beep or be typed
    {"Tab Tab Tab Tab Tab", 5, 70, "F1"},  // STE; F1 would end the editing
};

TEST_F(SinglePopups, FieldHelpOfEachProgramOverItsColumnsOnEveryDisplay) {
  for (const FieldHelpCase& c : kFieldHelp) {
    for (const Display& disp : kDisplays) {
      for (int field = 0; field < 3; ++field) {
        const FieldStop& stop = kStops[field];
        const HelpForm& form = *c.forms[field];
        SCOPED_TRACE(std::string(c.d->name) + " field " + std::to_string(field) + " video mode " +
                     std::to_string(disp.video_mode));
        seen = Seen{};
        seen.commit_asks = false;
        const std::string keys =
            std::string("E ") + stop.moves + " " + c.help_key + " " + stop.closing_key + " Esc Esc";
        auto r = harness::run_with_pictures(program(*c.d), {"n.hex", "2"}, keys, on(disp));
        ASSERT_EQ(r.result.status, 0);
        const harness::Picture& before = r.pictures.at(1 + stop.moves_count);
        const harness::Picture& open = r.pictures.at(2 + stop.moves_count);
        const harness::Picture& after = r.pictures.at(3 + stop.moves_count);
        ASSERT_EQ(before.cursor_row * 100 + before.cursor_col, 600 + stop.col);
        const Cells want =
            harness::popup_look(before.cells, look(disp, form.box, 0x30, form.lines));
        EXPECT_EQ(open.cells, want) << harness::cells_differing(open.cells, want);
        // The cursor stays on the grid field, and editing goes on there.
        EXPECT_EQ(open.cursor_row * 100 + open.cursor_col, 600 + stop.col);
        EXPECT_EQ(after.cells, before.cells) << harness::cells_differing(after.cells, before.cells);
        EXPECT_EQ(after.cursor_row * 100 + after.cursor_col, 600 + stop.col);
        EXPECT_EQ(r.pictures.back().bells, 0);
        EXPECT_EQ(seen.commits, 1);
      }
    }
  }
}

TEST_F(SinglePopups, TheTrekrGridsOpenNoFieldHelp) {
  seen.commit_asks = false;
  for (const Deliverable* d : {&single::kTrekr, &single::kTrekr800}) {
    SCOPED_TRACE(d->name);
    auto r = harness::run_with_pictures(program(*d), {"n.hex", "2"},
                                        "E F5 Tab Tab F5 Tab Tab F5 Esc Esc");
    ASSERT_EQ(r.result.status, 0);
    for (int i : {1, 4, 7}) EXPECT_EQ(r.pictures.at(i + 1).cells, r.pictures.at(i).cells) << i;
    EXPECT_EQ(r.pictures.back().bells, 0);
  }
}

// --- the valid-code lists ---

struct ListCase {
  Refuse refuse;
  screen::Box box;
  std::vector<ScreenText> lines;
};
const ListCase kLists[] = {
    {Refuse::Ctcss,
     {5, 55, 5, 14},
     {{6, 6, " Valid CTCSS codes are:"},
      {7, 6, " 67.0   71.9   74.4   77.0   79.7   82.5   85.4"},
      {8, 6, " 88.5   91.5   94.8   97.4  100.0  103.5  107.2"},
      {9, 6, "110.9  114.8  118.8  123.0  127.3  131.8  136.5"},
      {10, 6, "141.3  146.2  151.4  156.7  162.2  167.9  173.8"},
      {11, 6, "179.9  186.2  192.8  203.5  210.7"},
      {12, 6, " Press any Key to Continue..."}}},
    {Refuse::Dcg,
     {5, 60, 5, 20},
     {{6, 6, " Valid DCG codes are:"},
      {7, 6, "023  025  026  031  032  043  047  051  054  065  071"},
      {8, 6, "072  073  074  114  115  116  125  131  132  134  143"},
      {9, 6, "152  155  156  162  165  172  174  205  223  226  243"},
      {10, 6, "244  245  251  261  263  265  271  306  311  315  331"},
      {11, 6, "343  346  351  364  365  371  411  412  413  423  431"},
      {12, 6, "432  445  464  465  466  503  506  516  532  546  565"},
      {13, 6, "606  612  624  627  631  632  654  662  664  703  712"},
      {14, 6, "723  731  732  734  743  754  036  053  122  145  212"},
      {15, 6, "225  246  252  255  266  274  325  332  356  446  452"},
      {16, 6, "454  455  462  523  526"},
      {17, 6, " See Manual for inverted Codes"},
      {18, 6, " Press any key to continue..."}}},
};

TEST_F(SinglePopups, ARefusedToneOpensItsListAndEditingResumesOnTheToneField) {
  for (const Deliverable* d : harness::kSingle) {
    for (const ListCase& l : kLists) {
      for (const Display& disp : kDisplays) {
        SCOPED_TRACE(std::string(d->name) + (l.refuse == Refuse::Ctcss ? " CTCSS" : " DCG") +
                     " video mode " + std::to_string(disp.video_mode));
        seen = Seen{};
        seen.commit_asks = false;
        seen.refuse = l.refuse;
        // Escape closes the list and does not end the editing that resumes.
        auto r =
            harness::run_with_pictures(program(*d), {"n.hex", "2"}, "E Esc Esc Esc Esc", on(disp));
        ASSERT_EQ(r.result.status, 0);
        ASSERT_EQ(seen.list.calls, 1);
        const harness::Picture& open = r.pictures.at(2);
        const Cells want =
            harness::popup_look(seen.list.before, look(disp, l.box, screen::ATTR_ALERT, l.lines));
        EXPECT_EQ(open.cells, want) << harness::cells_differing(open.cells, want);
        EXPECT_EQ(seen.list.after, seen.list.before);
        const harness::Picture& resumed = r.pictures.at(3);
        EXPECT_EQ(resumed.cursor_row * 100 + resumed.cursor_col, 836);
        EXPECT_EQ(resumed.cells, seen.list.before);  // the message stays on row 24
        EXPECT_EQ(seen.commits, 2);
      }
    }
  }
}

}  // namespace
