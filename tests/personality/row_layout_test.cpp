// The decode of the row-layout single-personality image: rows of characters
// set by hand, the grid text they give, where the decode stops, and what the
// single-personality programs read differently from the 950/990 programs of
// the same radios.
#include "personality/row_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/grid_text.h"
#include "tests/personality/codec_fixture.h"

namespace {

using namespace personality;

struct RowRig : codec_test::Rig {
  explicit RowRig(const char* deliverable)
      : codec_test::Rig(codec_test::kRowLayoutMessages),
        codec(codec_test::single_codec_of(deliverable)) {
    const std::string empty =
        deliverable == std::string("edit-trekr800") ? "0FFFFB000CFFFB00" : "00000F0000000F00";
    for (int c = 1; c <= 16; ++c) put(c, empty);
  }
  Codec codec;
  HexImage img;
  // The 16 characters of channel c's row, as a file would hold them.
  void put(int channel, const std::string& row) {
    const int r = channel == 16 ? 15 : 15 - channel;
    std::copy(row.begin(), row.end(), img.chars.begin() + 16 * r);
  }
  std::string row(int channel) const { return harness::grid_fields(pc, channel); }
  void show() { page_decode(ctx, codec, img, OUTPUT_GRID, {}); }
};

constexpr const char* kNothing = "        |        |     |     | | ";

TEST(RowLayoutDecode, GridRows) {
  struct Case {
    const char* deliverable;
    const char* chars;
    const char* shown;
  };
  const Case cases[] = {
      // FFFB is no empty mark in edit-trekr: words FFBFH give N = 7FFFH,
      // step code F is none of its codes, so the bare numbers show.
      {"edit-trekr", "0FFFFB0008FFFB00", "  0.3277|  0.3277|     |     |0|Y"},
      // 000F is none in edit-trekr800: words 00B0H are N = 176; receive
      // 176 x 1250 + 8,220,000, transmit 176 x 1250; STE off.
      {"edit-trekr800", "00000F0000000F00", "  2.2000| 84.4000|     |     |0|N"},
      // Nibble 9: 4 adds 40H to the transmit N, 8 adds 10000H, C both; the
      // CCT is its two low bits.
      {"edit-trekr800", "00000F0004000F00", "  3.0000| 84.4000|     |     |0|N"},
      {"edit-trekr800", "00000F0008000F00", "821.4000| 84.4000|     |     |0|N"},
      {"edit-trekr800", "00000F000C000F00", "822.2000| 84.4000|     |     |0|N"},
      {"edit-trekr800", "00000F0001000F00", "  2.2000| 84.4000|     |     |1|N"},
      {"edit-trekr800", "00000F0003000F00", "  2.2000| 84.4000|     |     |3|N"},
      // edit-trekr shows a CCT code v of 4-7 as v - 3.
      {"edit-trekr", "4A560300464E8B00", "146.5200|146.5200|     |     |3|Y"},
      {"edit-trekr", "4A560300444E8B00", "146.5200|146.5200|     |     |1|Y"},
      {"edit-trekr", "4A560300424E8B00", "146.5200|146.5200|     |     |2|Y"},
      // Vesta S flag nibble 2: STE N; the table tones are read with their
      // nibbles swapped (0BH, position 11, 100.0 Hz).
      {"edit-vestas", "229D490000AE0300", "150.0000|150.0000|     |     |0|N"},
      {"edit-vestas", "229D49B000AE03B0", "150.0000|150.0000|100.0|100.0|0|N"},
      // Lower-case digits read as upper-case ones; a blank and a G as 0.
      {"edit-vestas-wb", "629d490060ae0300", "150.0000|150.0000|     |     |0|Y"},
      {"edit-vestas-wb", "629D49  60AE03G0", "150.0000|150.0000|     |     |0|Y"},
      // Vesta S Wideband step code 2: R = 25060 x 500 = 125.3 MHz is VHF.
      {"edit-vestas-wb", "623C4A0060578100", " 75.0000|136.0000|     |     |0|Y"},
  };
  for (const Case& c : cases) {
    RowRig rig(c.deliverable);
    rig.put(1, c.chars);
    rig.show();
    EXPECT_EQ(rig.row(1), c.shown) << c.deliverable << " " << c.chars;
    EXPECT_EQ(rig.row(2), kNothing) << c.deliverable << " " << c.chars;
  }
}

TEST(RowLayoutDecode, StopsAtTheFirstEmptyRecordOfTheProgram) {
  struct Case {
    const char* deliverable;
    const char* stop;  // the row of channel 3
  };
  const Case cases[] = {
      {"edit-trekr", "00000F0000000F00"},
      // The receive nibbles alone stop it, whatever the transmit ones hold.
      {"edit-vestas-wb", "00000F0060AE0300"},
      {"edit-vestas", "00000F0000AE0300"},
      {"edit-vestasx", "00000F0000AE0300"},
      {"edit-trekr800", "0FFFFB0000000000"},
  };
  for (const Case& c : cases) {
    RowRig rig(c.deliverable);
    const char* channel = c.deliverable == std::string("edit-trekr800")  ? "650F10006C901B00"
                          : c.deliverable == std::string("edit-vestasx") ? "205F820028910200"
                                                                         : "029D490000AE0300";
    for (int ch = 1; ch <= 16; ++ch) rig.put(ch, channel);
    rig.put(3, c.stop);
    int lines = 0;
    page_decode(rig.ctx, rig.codec, rig.img, OUTPUT_REPORT,
                [&](int, std::string_view) { ++lines; });
    EXPECT_EQ(lines, 2) << c.deliverable;
    rig.show();
    EXPECT_NE(rig.row(2), kNothing) << c.deliverable;
    for (int ch = 3; ch <= 16; ++ch) EXPECT_EQ(rig.row(ch), kNothing) << c.deliverable << " " << ch;
    // Channel 1 empty: nothing at all, whatever the later rows hold.
    RowRig first(c.deliverable);
    for (int ch = 2; ch <= 16; ++ch) first.put(ch, channel);
    first.put(1, c.stop);
    lines = 0;
    page_decode(first.ctx, first.codec, first.img, OUTPUT_REPORT,
                [&](int, std::string_view) { ++lines; });
    EXPECT_EQ(lines, 0) << c.deliverable;
  }
}

TEST(RowLayoutDecode, VestaSOddFlagNibbleShowsTheTonesOfTheChannelBefore) {
  RowRig rig("edit-vestas");
  rig.put(1, "029D49B000AE03B0");  // 100.0 Hz both ways
  rig.put(2, "F29D493100AE0331");  // odd, STE off: no DCG, channel 1's tones
  rig.put(3, "129D490000AE0300");  // odd again: the tones handed on before
  rig.show();
  EXPECT_EQ(rig.row(2), "150.0000|150.0000|100.0|100.0|0|N");
  EXPECT_EQ(rig.row(3), "150.0000|150.0000|100.0|100.0|0|Y");
  // On channel 1 there is no channel before it: no tones.
  RowRig first("edit-vestas");
  first.put(1, "129D49B000AE03B0");
  first.show();
  EXPECT_EQ(first.row(1), "150.0000|150.0000|     |     |0|Y");
}

TEST(RowLayoutDecode, VestaSxStepCode11RestoresBit15BelowItsOwnBandEdge) {
  // Stored receive N 28802 (V E102H): at the 45.0 MHz IF it lies above the
  // 135 MHz edge's 28800 and reads as stored, 135.0125 MHz; at 57.5 MHz it
  // lies below 30800 and takes 8000H: 61570 x 625 - 5,750,000.  The 950/990
  // program's edge is 136 MHz (28960 at 45.0 MHz), which it lies below.
  struct Case {
    const char* deliverable;
    int answer;
    const char* rx;
  };
  const Case cases[] = {
      {"edit-vestasx", 2, "135.0125"},
      {"edit-vestasx", 1, "327.3125"},
  };
  for (const Case& c : cases) {
    RowRig rig(c.deliverable);
    rig.ctx.if_choice = c.answer;
    rig.put(1, "0B1E2000008A2A00");
    rig.show();
    EXPECT_EQ(rig.pc.text_at(6, 22, 8), c.rx) << c.answer;
  }
  codec_test::Rig multi;
  const Codec mm = codec_test::codec_of("edit990-vestasx");
  multi.ctx.if_choice = 2;
  ChannelRecord rec{0, 0xB, 1, 0xE, 2, 0, 0, 0, 0, 0, 8, 0xA, 2, 0xA, 0, 0};
  DecodedChannel ch;
  ASSERT_TRUE(chan_decode_record(multi.ctx, mm, rec, ch));
  EXPECT_EQ(ch.rx, 33'981'250u);  // 61570 x 625 - 4,500,000
}

TEST(RowLayoutDecode, VestaSxAsksBeforeEveryVhfRecordWhileNoAnswerIsHeld) {
  RowRig rig("edit-vestasx");
  rig.put(1, "205F820028910200");  // UHF: no question
  rig.put(2, "6A03890060AE0300");  // code 10
  rig.put(3, "4BFE2300407B2100");  // code 11
  std::vector<int> asked_at;
  int decoded = 0;
  rig.ctx.hooks.ask_radio_if = [&] {
    asked_at.push_back(decoded);
    if (rig.ctx.if_choice == 0) rig.ctx.if_choice = 2;
  };
  page_decode(rig.ctx, rig.codec, rig.img, OUTPUT_REPORT,
              [&](int, std::string_view) { ++decoded; });
  // Called before channels 2 and 3; only the first call found no answer.
  EXPECT_EQ(asked_at, (std::vector<int>{1, 2}));
  EXPECT_EQ(decoded, 3);
}

}  // namespace
