// The grid row readers: cells typed into the screen, read back through the
// BIOS cursor, with the values, step flags, tone codes and kinds they give,
// and the failures with their message and cursor.
#include <gtest/gtest.h>

#include "personality/ctcss.h"
#include "personality/grid_readers.h"
#include "personality/models/models.h"
#include "tests/personality/codec_fixture.h"

namespace {

using namespace personality;
namespace m = personality::models;

// Adds the codec of a named deliverable to the screen rig, since the same cell gives different
// codes under different codecs. Tests fill cells first and then call a reader with rig.ctx and
// rig.codec.
struct ReaderRig : codec_test::Rig {
  explicit ReaderRig(const char* deliverable) : codec(codec_test::codec_of(deliverable)) {}
  Codec codec;
  void type(int row, int col, const std::string& text) {
    screen::scr_put_string(scr, row, col, text);
  }
};

// The rig is returned as a temporary and so built directly in the caller's variable, without a
// copy or move.
ReaderRig computed() {
  return ReaderRig("edit990-trekr");
}

// Digits and the letters A to F count as hexadecimal, N, R, T and Y stand for the answers 0 to 3
// in either case, and the other characters tried here give 0, as blank and NUL do.
TEST(Readers, CharacterValues) {
  const std::pair<char, int> values[] = {{'0', 0},  {'9', 9}, {'A', 10}, {'f', 15}, {'D', 13},
                                         {'d', 13}, {'N', 0}, {'n', 0},  {'R', 1},  {'r', 1},
                                         {'T', 2},  {'t', 2}, {'Y', 3},  {'y', 3},  {' ', 0},
                                         {'\0', 0}, {'Z', 0}, {'.', 0}};
  for (auto [ch, v] : values) EXPECT_EQ(grid_char_value(static_cast<std::uint8_t>(ch)), v) << ch;
}

TEST(Readers, FrequencyValuesAndStepFlags) {
  struct Case {
    const char* text;  // columns 8-15 or 22-29, the point at 11 / 25 is not read
    FreqValue f;
    StepFlags flags;
  };
  // Values are in units of 10 Hz, so 146.5200 MHz is 14'652'000. That is a multiple of 500 but not
  // of 625 or 1250, giving flag 1; 14'651'250 is the reverse and gives 6; 14'650'000 fits all
  // three and gives 7. Letters go through the character values as well: in 1Y6.5200 the Y reads as
  // 3, which makes 136.5200.
  const Case cases[] = {
      {"146.5200", 14'652'000, 1}, {"146.5125", 14'651'250, 6}, {"146.5000", 14'650'000, 7},
      {"1Y6.5200", 13'652'000, 1}, {"033.0000", 3'300'000, 7},  {"512.0000", 51'200'000, 7},
  };
  for (const Case& c : cases) {
    for (bool tx : {true, false}) {
      auto rig = computed();
      rig.type(9, tx ? 8 : 22, c.text);
      // Starting values that no case expects show that the reader wrote both results.
      FreqValue f = 1;
      StepFlags flags = 99;
      const int result = tx ? grid_read_tx_freq(rig.ctx, rig.codec, f, flags, 9)
                            : grid_read_rx_freq(rig.ctx, rig.codec, f, flags, 9);
      EXPECT_EQ(result, 0) << c.text;
      EXPECT_EQ(f, c.f) << c.text;
      EXPECT_EQ(flags, c.flags) << c.text;
      EXPECT_TRUE(rig.row24_blank());
    }
  }
}

TEST(Readers, EmptyFrequencyFieldsLeaveTheFlags) {
  // All four texts come to zero, the last because N reads as 0. Zero is an empty field and
  // succeeds: the frequency is overwritten with 0, but the flags keep their 99, so a caller must
  // not take them as set.
  for (const char* text : {"", "   .    ", "000.0000", "NNN.NNNN"}) {
    auto rig = computed();
    rig.type(6, 8, text);
    FreqValue f = 1;
    StepFlags flags = 99;
    EXPECT_EQ(grid_read_tx_freq(rig.ctx, rig.codec, f, flags, 6), 0);
    EXPECT_EQ(f, 0u);
    EXPECT_EQ(flags, 99);
  }
}

TEST(Readers, AFrequencyThatFitsNoStepIsRefusedOnItsField) {
  for (bool tx : {true, false}) {
    auto rig = computed();
    // 14'652'100 is a multiple of neither 500 nor 625, hence not of 1250 either. Row 12 is
    // reported as channel 7.
    rig.type(12, tx ? 8 : 22, "146.5210");
    FreqValue f = 0;
    StepFlags flags = 0;
    const int result = tx ? grid_read_tx_freq(rig.ctx, rig.codec, f, flags, 12)
                          : grid_read_rx_freq(rig.ctx, rig.codec, f, flags, 12);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(rig.row24().substr(0, 40), " Channel 7 is Invalid                   ");
    EXPECT_EQ(rig.ctx.grid_cursor.row, 12);
    EXPECT_EQ(rig.ctx.grid_cursor.col, tx ? 8 : 22);
  }
}

TEST(Readers, The800MhzFormAcceptsMultiplesOf625) {
  ReaderRig rig("edit990-trekr800");
  // 85'101'250 is 625 times 136'162 and passes; 85'100'600 leaves a remainder and is refused in
  // the receive column.
  rig.type(6, 8, "851.0125");
  rig.type(6, 22, "851.0060");
  FreqValue f = 0;
  StepFlags flags = 99;
  EXPECT_EQ(grid_read_tx_freq(rig.ctx, rig.codec, f, flags, 6), 0);
  EXPECT_EQ(f, 85'101'250u);
  EXPECT_EQ(flags, 99);  // no StepFlags in this form
  EXPECT_EQ(grid_read_rx_freq(rig.ctx, rig.codec, f, flags, 6), 1);
  EXPECT_EQ(rig.ctx.grid_cursor.col, 22);
}

TEST(Readers, ComputedTones) {
  // Codes of the computed CTCSS codec: 71.9 Hz is 0E3H receive, 0D3H transmit
  // with the half step; 100.0 Hz is 0C9H both ways; DCG 023 has index 31H,
  // 754 has E3H.
  struct Case {
    const char* tx;
    const char* rx;
    std::uint16_t tx_code, rx_code, kind, half;
  };
  // Only the CTCSS encoder writes the half-step flag (99: left as it was).
  const Case cases[] = {
      {"   . ", "   . ", 0, 0, 4, 99},        {"071.9", "071.9", 0x0D3, 0x0E3, 4, 4},
      {"100.0", "100.0", 0x0C9, 0x0C9, 4, 0}, {"023.D", "   . ", 0x31, 0, 7, 99},
      {"   . ", "754.D", 0, 0xE3, 3, 99},     {"023.D", "754.d", 0x31, 0xE3, 6, 99},
  };
  for (const Case& c : cases) {
    auto rig = computed();
    rig.type(6, 36, c.tx);
    rig.type(6, 49, c.rx);
    std::uint16_t tx = 1, rx = 1, kind = 99, half = 99;
    // Transmit has to be read before receive, because the receive reader adjusts the kind that the
    // transmit reader has set.
    ASSERT_EQ(grid_read_tx_tone(rig.ctx, rig.codec, tx, kind, 6, half), 0) << c.tx;
    ASSERT_EQ(grid_read_rx_tone(rig.ctx, rig.codec, rx, kind, 6), 0) << c.rx;
    EXPECT_EQ(tx, c.tx_code) << c.tx;
    EXPECT_EQ(rx, c.rx_code) << c.rx;
    EXPECT_EQ(kind, c.kind) << c.tx << c.rx;
    EXPECT_EQ(half, c.half) << c.tx;
  }
}

TEST(Readers, RefusedTonesPutTheCursorOnTheirField) {
  struct Case {
    const char* text;
    bool tx;
    const char* message;
  };
  const Case cases[] = {
      {"000.D", true, "  DCG Code on 3 is Invalid              "},
      {"999.D", false, "  DCG Code on 3 is Invalid              "},
      {"050.0", true, "  CTCSS tone on 3 is Invalid            "},
      {"230.1", false, "  CTCSS tone on 3 is Invalid            "},
  };
  // Row 8 holds channel 3, which is the number the message must show.
  for (const Case& c : cases) {
    auto rig = computed();
    rig.type(8, c.tx ? 36 : 49, c.text);
    std::uint16_t tone = 0, kind = 0, half = 0;
    const int result = c.tx ? grid_read_tx_tone(rig.ctx, rig.codec, tone, kind, 8, half)
                            : grid_read_rx_tone(rig.ctx, rig.codec, tone, kind, 8);
    EXPECT_EQ(result, 1) << c.text;
    EXPECT_EQ(rig.row24().substr(0, 40), c.message) << c.text;
    EXPECT_EQ(rig.ctx.grid_cursor.row, 8);
    EXPECT_EQ(rig.ctx.grid_cursor.col, c.tx ? 36 : 49);
  }
}

TEST(Readers, VestaSTonesAreWholeHertz) {
  // 114.8 Hz is list position 15: table code F0H.  67 Hz is position 1: 10H.
  struct Case {
    const char* text;
    std::uint16_t code;
    std::uint16_t tx_kind;
  };
  // The table code is the list position times 16, so 15 gives F0H. The fraction is ignored, which
  // is why 114.0 finds the same entry as 114.8. DCG 023 has code 31H, as in the computed form.
  const Case cases[] = {{"114.8", 0xF0, 1},
                        {"114.0", 0xF0, 1},
                        {"067.0", 0x10, 1},
                        {"023.D", 0x31, 4},
                        {"   . ", 0, 1}};
  for (const Case& c : cases) {
    ReaderRig rig("edit990-vestas");
    rig.type(6, 36, c.text);
    rig.type(6, 49, c.text);
    std::uint16_t tx = 1, rx = 1, kind = 99, half = 0;
    ASSERT_EQ(grid_read_tx_tone(rig.ctx, rig.codec, tx, kind, 6, half), 0) << c.text;
    // Checked between the two calls, since the receive reader changes the same variable.
    EXPECT_EQ(kind, c.tx_kind) << c.text;
    ASSERT_EQ(grid_read_rx_tone(rig.ctx, rig.codec, rx, kind, 6), 0) << c.text;
    EXPECT_EQ(tx, c.code) << c.text;
    EXPECT_EQ(rx, c.code) << c.text;
    // The receive side adds 2 for DCG and nothing for CTCSS.
    EXPECT_EQ(kind, c.tx_kind == 4 ? 6 : 1) << c.text;
  }
}

TEST(Readers, CctAndSte) {
  struct Case {
    const char* deliverable;
    char cell;
    std::uint16_t cct;
    bool storable;
  };
  // Letters and digits up to 4 pass through the codec's answer table: Y is answer 3, giving 6, 11
  // or 3 depending on the model. Larger digits are handed on unchanged, so 8 stays 8. Reading does
  // not refuse a code; grid_cct_storable is the separate check, and T on edit990-vestas reads as 7
  // yet is not storable.
  const Case cases[] = {
      {"edit990-trekr", 'Y', 6, true},     {"edit990-trekr", 'N', 0, true},
      {"edit990-trekr", '\0', 0, true},    {"edit990-trekr", 'R', 2, true},
      {"edit990-trekr", '4', 4, true},     {"edit990-trekr", '7', 7, true},
      {"edit990-trekr", '8', 8, false},    {"edit990-trekr", 'D', 13, false},
      {"edit990-vestas", 'N', 0, true},    {"edit990-trekr800", 'N', 0, true},
      {"edit990-vestas", 'Y', 11, true},   {"edit990-vestas", '4', 15, true},
      {"edit990-vestas", 'T', 7, false},   {"edit990-vestas", 'r', 3, false},
      {"edit990-vestas", 'y', 11, true},   {"edit990-vestas", ' ', 0, true},
      {"edit990-trekr800", 'T', 2, false}, {"edit990-trekr800", '3', 3, true},
      {"edit990-trekr", 'd', 13, false},   {"edit990-trekr", '9', 9, false},
      {"edit990-trekr", 't', 4, true},     {"edit990-vestas", '7', 7, false},
      {"edit990-trekr800", 'Y', 3, true},  {"edit990-trekr800", '4', 4, false},
  };
  for (const Case& c : cases) {
    ReaderRig rig(c.deliverable);
    // The cell is set directly instead of through type, so that a NUL character can be placed like
    // any other.
    rig.pc.set_cell(6, 62, platform::make_cell(static_cast<std::uint8_t>(c.cell), 0x1F));
    std::uint16_t cct = 99;
    grid_read_cct(rig.ctx, rig.codec, cct, 6);
    EXPECT_EQ(cct, c.cct) << c.deliverable << " " << c.cell;
    EXPECT_EQ(grid_cct_storable(rig.ctx, rig.codec, 6), c.storable) << c.deliverable << c.cell;
  }
  // STE: computed 0 for Y (or 3), else 4; Vesta S adds 8 to the kind for Y.
  for (char cell : {'Y', 'y', '3', 'N', ' ', '\0'}) {
    // The digit 3 counts as yes because Y has the character value 3.
    const bool on = cell == 'Y' || cell == 'y' || cell == '3';
    auto rig = computed();
    rig.pc.set_cell(6, 70, platform::make_cell(static_cast<std::uint8_t>(cell), 0x1F));
    std::uint16_t ste = 99, kind = 4;
    grid_read_ste(rig.ctx, rig.codec, ste, kind, 6);
    EXPECT_EQ(ste, on ? 0 : 4) << cell;
    EXPECT_EQ(kind, 4);
    ReaderRig vs("edit990-vestas");
    vs.pc.set_cell(6, 70, platform::make_cell(static_cast<std::uint8_t>(cell), 0x1F));
    // Reset for the second reader, which adds to the kind: 1 becomes 9 for yes and stays 1
    // otherwise.
    kind = 1;
    grid_read_ste(vs.ctx, vs.codec, ste, kind, 6);
    EXPECT_EQ(kind, on ? 9 : 1) << cell;
  }
}

TEST(Readers, TheCursorStaysOnTheLastCellRead) {
  auto rig = computed();
  FreqValue f = 0;
  StepFlags flags = 0;
  // Row 21 is channel 16. The field is blank and so succeeds, but its cells are still visited up
  // to the last digit in column 29.
  ASSERT_EQ(grid_read_rx_freq(rig.ctx, rig.codec, f, flags, 21), 0);
  EXPECT_EQ(rig.pc.cursor_row(), 21);
  EXPECT_EQ(rig.pc.cursor_col(), 29);
}

}  // namespace
