// The parts of the terminal back end that need no terminal: the code page
// 437 table, the attribute-to-style rule and the key reader.
#define NCURSES_NOMACROS
#include <curses.h>
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "platform/terminal_detail.h"

namespace {

using platform::KeyWord;
using namespace platform::terminal;

// Codes 0x00 and 0x20 both show as a space. That is the one repeat the table is allowed, and the
// reason the next test starts at code 1.
TEST(Cp437, FrameShadeAndSymbolCharacters) {
  struct Row {
    std::uint8_t code;
    char32_t shown;
  };
  const Row rows[] = {
      {0x00, U' '},
      {0x20, U' '},
      {'A', U'A'},
      {'~', U'~'},
      {0x01, U'\u263A'},
      {0x07, U'\u2022'},
      {0x1F, U'\u25BC'},
      {0x7F, U'\u2302'},
      // single-line frame
      {0xDA, U'\u250C'},
      {0xBF, U'\u2510'},
      {0xC0, U'\u2514'},
      {0xD9, U'\u2518'},
      {0xC4, U'\u2500'},
      {0xB3, U'\u2502'},
      // double-horizontal frame
      {0xD5, U'\u2552'},
      {0xB8, U'\u2555'},
      {0xD4, U'\u2558'},
      {0xBE, U'\u255B'},
      {0xCD, U'\u2550'},
      // shades and blocks
      {0xB0, U'\u2591'},
      {0xB1, U'\u2592'},
      {0xB2, U'\u2593'},
      {0xDB, U'\u2588'},
      {0xDC, U'\u2584'},
      {0xDF, U'\u2580'},
      // letters and symbols of the upper half
      {0x80, U'\u00C7'},
      {0x9E, U'\u20A7'},
      {0xA8, U'\u00BF'},
      {0xE1, U'\u00DF'},
      {0xE6, U'\u00B5'},
      {0xF8, U'\u00B0'},
      {0xFE, U'\u25A0'},
      {0xFF, U'\u00A0'},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(cp437_to_unicode(r.code), r.shown) << "code " << int(r.code);
  }
}

TEST(Cp437, EveryCodeShowsAsItsOwnPrintableCharacter) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    char32_t u = cp437_to_unicode(static_cast<std::uint8_t>(code));
    // The rejected ranges are the control characters below 0x20 and from 0x7F to 0x9F. The bound
    // stops before 0xA0 because code 0xFF shows as U+00A0.
    EXPECT_TRUE(u >= 0x20 && !(u >= 0x7F && u < 0xA0)) << "code " << code << " is a control";
    // insert reports false for a character already in the set, so two codes sharing one character
    // fail at the second.
    EXPECT_TRUE(seen.insert(u).second) << "code " << code << " repeats another code";
  }
}

TEST(CellStyle, ColourAttributes) {
  // The low four bits of an attribute are the foreground, the next three the background, and 0x80
  // is blink. For 0x1F the background is 1, blue, and the foreground 15, bright white. With 8
  // colours that becomes white plus bold; with 16 it becomes colour 7 + 8 = 15 and bold stays off.
  // 0x9E adds blink to bright yellow on blue.
  struct Row {
    std::uint8_t attr;
    ColourDepth depth;
    short fg, bg;
    bool bold, blink;
  };
  // PC colours 1 blue, 3 cyan, 4 red, 6 brown, 7 grey are curses 4, 6, 1, 3, 7.
  const Row rows[] = {
      {0x07, ColourDepth::k8, COLOR_WHITE, COLOR_BLACK, false, false},
      {0x1F, ColourDepth::k8, COLOR_WHITE, COLOR_BLUE, true, false},
      {0x1F, ColourDepth::k16, COLOR_WHITE + 8, COLOR_BLUE, false, false},
      {0x4E, ColourDepth::k8, COLOR_YELLOW, COLOR_RED, true, false},
      {0x30, ColourDepth::k8, COLOR_BLACK, COLOR_CYAN, false, false},
      {0x08, ColourDepth::k16, COLOR_BLACK + 8, COLOR_BLACK, false, false},
      {0x26, ColourDepth::k16, COLOR_YELLOW, COLOR_GREEN, false, false},
      {0x9E, ColourDepth::k8, COLOR_YELLOW, COLOR_BLUE, true, true},
      {0xF5, ColourDepth::k16, COLOR_MAGENTA, COLOR_WHITE, false, true},
  };
  for (const Row& r : rows) {
    CellStyle st = cell_style(r.attr, r.depth);
    SCOPED_TRACE(testing::Message() << "attribute " << std::hex << int(r.attr));
    EXPECT_TRUE(st.coloured);
    EXPECT_EQ(st.fg, r.fg);
    EXPECT_EQ(st.bg, r.bg);
    EXPECT_EQ(st.bold, r.bold);
    EXPECT_EQ(st.blink, r.blink);
    EXPECT_FALSE(st.reverse);
  }
}

// Without colours a background other than black becomes reverse video, so 0x1F is reversed just as
// 0x70 is. The bright bit still gives bold, even in 0x08 where the foreground itself is black, and
// 0x80 still gives blink.
TEST(CellStyle, MonochromeAttributes) {
  struct Row {
    std::uint8_t attr;
    bool reverse, bold, blink;
  };
  const Row rows[] = {
      {0x07, false, false, false}, {0x70, true, false, false}, {0x0F, false, true, false},
      {0x87, false, false, true},  {0x1F, true, true, false},  {0x08, false, true, false},
  };
  for (const Row& r : rows) {
    CellStyle st = cell_style(r.attr, ColourDepth::kNone);
    SCOPED_TRACE(testing::Message() << "attribute " << std::hex << int(r.attr));
    EXPECT_FALSE(st.coloured);
    EXPECT_EQ(st.reverse, r.reverse);
    EXPECT_EQ(st.bold, r.bold);
    EXPECT_EQ(st.blink, r.blink);
  }
}

TEST(TerminalKeys, CursesKeysGiveTheirPcKeyWords) {
  // The high byte of a key word is the scan code and the low byte the character, which is 0 for
  // keys that type nothing. Up is therefore 0x4800, while Enter is 0x1C with carriage return,
  // 0x0D. KEY_F(13) continues with 0x54, the code that the screen tests know as ShiftF1.
  const std::pair<int, KeyWord> rows[] = {
      {KEY_UP, 0x4800},        {KEY_DOWN, 0x5000},  {KEY_LEFT, 0x4B00},  {KEY_RIGHT, 0x4D00},
      {KEY_HOME, 0x4700},      {KEY_END, 0x4F00},   {KEY_PPAGE, 0x4900}, {KEY_NPAGE, 0x5100},
      {KEY_IC, 0x5200},        {KEY_DC, 0x5300},    {KEY_F(1), 0x3B00},  {KEY_F(2), 0x3C00},
      {KEY_F(5), 0x3F00},      {KEY_F(9), 0x4300},  {KEY_F(10), 0x4400}, {KEY_F(13), 0x5400},
      {KEY_BACKSPACE, 0x0E08}, {KEY_ENTER, 0x1C0D},
  };
  for (auto [key, word] : rows) {
    EXPECT_EQ(bios_word_for_curses_key(key), std::optional<KeyWord>(word)) << "curses key " << key;
  }
  // These have no key word and must give nullopt, not a word that a caller could take for a key.
  for (int key : {KEY_RESIZE, KEY_MOUSE, KEY_F(11), KEY_F(12), KEY_BTAB}) {
    EXPECT_EQ(bios_word_for_curses_key(key), std::nullopt) << "curses key " << key;
  }
}

TEST(TerminalKeys, CharactersGiveUsKeyboardWords) {
  // Several characters share a key. Carriage return and line feed are both Enter, 0x7F and 0x08
  // are both Backspace, and '1' and '!' differ just in the low byte. A control character keeps its
  // letter's scan code: 'a' is 0x1E61 and 0x01 is 0x1E01.
  const std::pair<int, KeyWord> rows[] = {
      {'\r', 0x1C0D}, {'\n', 0x1C0D}, {0x7F, 0x0E08}, {0x08, 0x0E08}, {'\t', 0x0F09},
      {0x1B, 0x011B}, {' ', 0x3920},  {'a', 0x1E61},  {'Z', 0x2C5A},  {'1', 0x0231},
      {'!', 0x0221},  {';', 0x273B},  {'?', 0x353F},  {'`', 0x2960},  {'\\', 0x2B5C},
      {0x01, 0x1E01}, {0x03, 0x2E03}, {0x11, 0x1011}, {0x1A, 0x2C1A},
  };
  for (auto [ch, word] : rows) {
    EXPECT_EQ(bios_word_for_char(ch), std::optional<KeyWord>(word)) << "character " << ch;
  }
  // NUL and characters beyond ASCII have no key on this keyboard.
  for (int ch : {0x00, 0xE9, 0x20AC}) {
    EXPECT_EQ(bios_word_for_char(ch), std::nullopt) << "character " << ch;
  }
}

// A key reader fed from a list; a kNone entry is a pause in which nothing
// arrives.  The list running out is a pause too.
struct FedReader {
  // The callback ignores its argument, so no test really waits. It captures this, so a FedReader
  // must stay where it was built and not be copied or moved.
  explicit FedReader(std::vector<RawInput> input)
      : queue(input.begin(), input.end()), reader([this](int) {
          if (queue.empty()) return RawInput{};
          RawInput in = queue.front();
          queue.pop_front();
          return in;
        }) {}
  // Each call to next fills one entry, and nullopt is kept as an entry. The tests can thus tell a
  // sequence dropped in one call from one that leaks extra keys.
  std::vector<std::optional<KeyWord>> read(int n) {
    std::vector<std::optional<KeyWord>> out;
    for (int i = 0; i < n; ++i) out.push_back(reader.next(-1));
    return out;
  }
  std::deque<RawInput> queue;
  KeyReader reader;
};

RawInput ch(int c) {
  return {RawInput::kChar, c};
}
RawInput key(int k) {
  return {RawInput::kKey, k};
}
const RawInput pause{};
constexpr int ESC = 0x1B;
using Keys = std::vector<std::optional<KeyWord>>;
constexpr std::nullopt_t none = std::nullopt;

TEST(TerminalKeys, EscapeAloneIsTheEscapeKey) {
  // An Escape may begin a sequence, so the reader has to look at the next input before deciding.
  // The pause settles it as the Escape key, and 'a' is left for the second call.
  FedReader f({ch(ESC), pause, ch('a')});
  EXPECT_EQ(f.read(2), (Keys{0x011B, 0x1E61}));
}

TEST(TerminalKeys, UnknownEscapeSequencesAreDroppedWhole) {
  struct Row {
    const char* what;
    std::vector<RawInput> input;
  };
  // Each row ends in 'b', whose word is 0x3062. If part of a sequence were left over, such as the
  // '~' of the first row, it would come out as a key in place of that 'b'. In the second row the
  // blank is an intermediate character, so the sequence runs on to 'q'.
  const Row rows[] = {
      {"CSI with parameters", {ch(ESC), ch('['), ch('9'), ch('9'), ch('~'), ch('b')}},
      {"CSI with intermediate",
       {ch(ESC), ch('['), ch('1'), ch(';'), ch('5'), ch(' '), ch('q'), ch('b')}},
      {"SS3", {ch(ESC), ch('O'), ch('Z'), ch('b')}},
      {"Alt with a character", {ch(ESC), ch('x'), ch('b')}},
      {"CSI cut short by a pause", {ch(ESC), ch('['), ch('1'), pause, ch('b')}},
  };
  for (const Row& r : rows) {
    FedReader f(r.input);
    EXPECT_EQ(f.read(2), (Keys{none, 0x3062})) << r.what;
    // An empty queue shows that two calls took in the whole input, with nothing left for a third.
    EXPECT_TRUE(f.queue.empty()) << r.what;
  }
}

TEST(TerminalKeys, KeypadInApplicationModeGivesThePcKeypadKeys) {
  // Num Lock on: the digit with the keypad key's scan code.
  const std::pair<char, KeyWord> rows[] = {
      {'p', 0x5230}, {'q', 0x4F31}, {'s', 0x5133}, {'u', 0x4C35}, {'w', 0x4737}, {'y', 0x4939},
      {'n', 0x532E}, {'M', 0x1C0D}, {'k', 0x4E2B}, {'m', 0x4A2D}, {'j', 0x372A}, {'o', 0x352F},
      {'A', 0x4800}, {'D', 0x4B00}, {'H', 0x4700}, {'P', 0x3B00}, {'S', 0x3E00},
  };
  for (auto [final, word] : rows) {
    FedReader f({ch(ESC), ch('O'), ch(final), ch('b')});
    EXPECT_EQ(f.read(2), (Keys{word, 0x3062})) << "ESC O " << final;
  }
}

TEST(TerminalKeys, CsiSequencesOfPcKeysGiveThoseKeys) {
  // What tmux sends for these keys when the program's terminal description
  // (TERM=xterm-256color, say) names other sequences for them.
  const std::pair<const char*, KeyWord> rows[] = {
      {"1~", 0x4700},  {"H", 0x4700},   {"7~", 0x4700},  {"4~", 0x4F00},  {"F", 0x4F00},
      {"8~", 0x4F00},  {"2~", 0x5200},  {"3~", 0x5300},  {"5~", 0x4900},  {"6~", 0x5100},
      {"A", 0x4800},   {"B", 0x5000},   {"C", 0x4D00},   {"D", 0x4B00},   {"11~", 0x3B00},
      {"12~", 0x3C00}, {"15~", 0x3F00}, {"17~", 0x4000}, {"21~", 0x4400},
  };
  for (auto [sequence, word] : rows) {
    std::vector<RawInput> input = {ch(ESC), ch('[')};
    for (const char* c = sequence; *c; ++c) input.push_back(ch(*c));
    input.push_back(ch('b'));
    FedReader f(input);
    EXPECT_EQ(f.read(2), (Keys{word, 0x3062})) << "ESC [ " << sequence;
    EXPECT_TRUE(f.queue.empty()) << sequence;
  }
  // With a modifier (Shift-Home) the sequence is no PC key of these.
  FedReader shifted({ch(ESC), ch('['), ch('1'), ch(';'), ch('2'), ch('H'), ch('b')});
  // Although it ends in 'H' like plain Home, the sequence must be dropped whole and give neither
  // Home nor stray characters.
  EXPECT_EQ(shifted.read(2), (Keys{none, 0x3062}));
}

TEST(TerminalKeys, KeysRightAfterEscapeAreKeptAsKeys) {
  // Two Escapes in one burst are two Escape keys.
  FedReader two({ch(ESC), ch(ESC)});
  // The second Escape must not be swallowed as an Alt combination, as the 'x' after an Escape is
  // in the test of unknown sequences.
  EXPECT_EQ(two.read(2), (Keys{0x011B, 0x011B}));
  // Escape, then a key curses recognised.
  FedReader then_f1({ch(ESC), key(KEY_F(1))});
  // The reader has already taken F1 from its source when it reports the Escape, so it must hold
  // the key back for the next call.
  EXPECT_EQ(then_f1.read(2), (Keys{0x011B, 0x3B00}));
  // A recognised key cuts an unknown sequence short and is not lost.
  FedReader cut({ch(ESC), ch('['), ch('1'), key(KEY_UP)});
  // The unfinished sequence still uses up one call, which returns no key; Up comes with the call
  // after it.
  EXPECT_EQ(cut.read(2), (Keys{none, 0x4800}));
}

}  // namespace
