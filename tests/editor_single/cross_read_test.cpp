// A file written by one single-personality program opened by another: each
// reads the characters with its own empty marks, step codes, offsets and
// flag nibbles, and shows what those rules give.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/grid_text.h"
#include "tests/harness/run.h"
#include "tests/harness/single.h"

namespace {

using harness::answering_body;
using harness::grid_fields;
using single::Deliverable;

// What `writer` saves for `keys` after operation "2".
std::string written_by(const Deliverable& writer, const std::string& keys) {
  auto r = harness::run(answering_body(writer), {"n.hex", "2"}, keys);
  EXPECT_EQ(r.status, 0) << writer.name;
  return r.file("TEMP.PRG");
}

harness::RunResult opened_by(const Deliverable& reader, const std::string& file,
                             const std::string& keys) {
  harness::RunOptions o;
  o.files["p.hex"] = file;
  return harness::run(answering_body(reader), {"p.hex", "1"}, keys, o);
}

TEST(CrossRead, EmptyRowsOfOneProgramAreChannelsOfAnother) {
  struct Case {
    const Deliverable* writer;
    const Deliverable* reader;
    const char* shown;  // every one of the 16 rows
  };
  const Case cases[] = {
      // 00000F0000000F00: words 00B0H (N 176) with STE off; edit-trekr800
      // reads receive 176 x 1250 + 8,220,000 and transmit 176 x 1250.
      {&single::kVestasWb, &single::kTrekr800, "  2.2000| 84.4000|   . |   . |0|N"},
      // 0FFFFB000CFFFB00 is no empty channel elsewhere: words FFBFH (N
      // 7FFFH), step code F unknown, so the bare numbers; nibble 9 C holds
      // CCT code 4, which edit-trekr shows as 1 and the computed form as 2.
      {&single::kTrekr800, &single::kTrekr, "  0.3277|  0.3277|   . |   . |1|Y"},
      {&single::kTrekr800, &single::kVestasWb, "  0.3277|  0.3277|   . |   . |2|Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.writer->name) + " read by " + c.reader->name);
    const std::string file = written_by(*c.writer, "Esc");
    auto r = opened_by(*c.reader, file, "Esc");
    EXPECT_EQ(r.status, 0);
    for (int ch = 1; ch <= 16; ++ch) EXPECT_EQ(grid_fields(r, ch), c.shown) << ch;
    EXPECT_EQ(r.file("TEMP.PRG"), file);  // left without an edit: saved as read
  }
}

TEST(CrossRead, CommittingAnotherProgramsEmptyRowsIsRefused) {
  // 2.2 MHz lies outside 806-870 MHz: the first commit stops at channel 1.
  const std::string file = written_by(single::kVestasWb, "Esc");
  auto r = opened_by(single::kTrekr800, file, "E Esc Q");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.text(24, 0, 40), " Channel 1 is Invalid                   ");
  EXPECT_EQ(r.pc->cursor_row() * 100 + r.pc->cursor_col(), 608);
}

TEST(CrossRead, ChannelsOfOneRadioReadWithAnothersRules) {
  // edit-vestas-wb 150 MHz at 5 kHz (629D490060AE0300) in edit-vestas: the
  // same 10.7 MHz IF and step code 2 give 150 MHz again, but nibble 0 (6,
  // the range code) is its flag nibble: bit 1 STE off, bit 2 transmit DCG
  // of no tone; nibble 8 (6) is its CCT code, shown as stored.
  const std::string wb = written_by(single::kVestasWb, "E 1500000 1500000 Tab Tab 0 Y Esc Esc");
  auto vestas = opened_by(single::kVestas, wb, "Esc");
  EXPECT_EQ(grid_fields(vestas, 1), "150.0000|150.0000|   . |   . |6|N");
  // edit-trekr UHF 403.025 MHz (018C280000BF2B00) in edit-vestas: step code
  // 1 is its UHF code too, with 10.7 MHz where the Trekr has 82.2 MHz:
  // 25666 x 1250 + 1,070,000.
  const std::string trekr = written_by(single::kTrekr, "E 4030250 4030250 Tab Tab 0 Y Esc Esc");
  auto read = opened_by(single::kVestas, trekr, "Esc");
  EXPECT_EQ(grid_fields(read, 1), "403.0250|331.5250|   . |   . |0|Y");
}

TEST(CrossRead, TheHalcyonSCharacterAfterTheImageIsIgnored) {
  // edit-halcyon-s writes 257 characters; edit-vestas reads 256 (16 empty
  // channels in both programs' form) and saves 256.
  const std::string file = written_by(single::kHalcyonS, "Esc");
  ASSERT_EQ(file.size(), 257u);
  auto r = opened_by(single::kVestas, file, "Esc");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(grid_fields(r, 1), "   .    |   .    |   . |   . | | ");
  EXPECT_EQ(r.file("TEMP.PRG"), file.substr(0, 256));
}

}  // namespace
