// The channel grid's fixed layout, shared by everything that reads, writes,
// blanks or walks it: rows 6-21 hold channels 1-16, and every row has six
// fields at fixed columns.  The readers, the row display, the blanking, the
// column steppers and the help dispatch all read this one table.
#pragma once

#include <array>
#include <cstdint>

namespace personality {

constexpr int GRID_FIRST_ROW = 6;
constexpr int GRID_LAST_ROW = 21;
constexpr int kGridChannels = GRID_LAST_ROW - GRID_FIRST_ROW + 1;

// Channel c (1-16) stands on grid row c + 5.
constexpr int grid_row_of(int channel) {
  return channel + GRID_FIRST_ROW - 1;
}
constexpr int grid_channel_of(int row) {
  return row - GRID_FIRST_ROW + 1;
}

enum GridFieldId {
  FIELD_TX_FREQ,
  FIELD_RX_FREQ,
  FIELD_TX_TONE,
  FIELD_RX_TONE,
  FIELD_CCT,
  FIELD_STE
};
constexpr int kGridFieldCount = 6;

// The help pop-up that F5 opens over a field.
enum class FieldHelp { Frequency, Tones, CctSte };

struct GridField {
  int first, last;  // screen columns, both inclusive
  int point;        // column of the fixed decimal point, never edited; 0: none
  FieldHelp help;
  int help_last;  // the columns from `first` up to here open the field's help
};

// A frequency is three integer and four fraction digits of MHz; a tone three
// digits and a tenths digit (or "D" for a DCG code); CCT and STE one
// character each.  The help columns run on over the gaps: 8-30 frequency,
// 36-53 tones, 62-79 CCT and STE.
inline constexpr GridField kGridFields[kGridFieldCount] = {
    {.first = 8, .last = 15, .point = 11, .help = FieldHelp::Frequency, .help_last = 21},
    {.first = 22, .last = 29, .point = 25, .help = FieldHelp::Frequency, .help_last = 30},
    {.first = 36, .last = 40, .point = 39, .help = FieldHelp::Tones, .help_last = 48},
    {.first = 49, .last = 53, .point = 52, .help = FieldHelp::Tones, .help_last = 53},
    {.first = 62, .last = 62, .point = 0, .help = FieldHelp::CctSte, .help_last = 69},
    {.first = 70, .last = 70, .point = 0, .help = FieldHelp::CctSte, .help_last = 79},
};

// First screen column of each field.
constexpr int COL_TX_FREQ = kGridFields[FIELD_TX_FREQ].first;
constexpr int COL_RX_FREQ = kGridFields[FIELD_RX_FREQ].first;
constexpr int COL_TX_TONE = kGridFields[FIELD_TX_TONE].first;
constexpr int COL_RX_TONE = kGridFields[FIELD_RX_TONE].first;
constexpr int COL_CCT = kGridFields[FIELD_CCT].first;
constexpr int COL_STE = kGridFields[FIELD_STE].first;

// The edit cells of a field, left to right: its columns without the point.
struct FieldCells {
  std::array<int, 8> col{};
  int count = 0;
};
constexpr FieldCells field_cells(const GridField& f) {
  FieldCells cells;
  for (int c = f.first; c <= f.last; ++c)
    if (c != f.point) cells.col[cells.count++] = c;
  return cells;
}

// The value of a grid character: "0"-"9" 0-9, "A"-"F" 10-15 (either case),
// "N" 0, "R" 1, "T" 2, "Y" 3 (either case), anything else 0.  The images of
// hexadecimal characters are read with it too.
constexpr std::uint16_t grid_char_value(std::uint8_t ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  switch (ch) {
    case 'R':
    case 'r': return 1;
    case 'T':
    case 't': return 2;
    case 'Y':
    case 'y': return 3;
    default: return 0;  // "N", blanks and everything else
  }
}

// The field that column col belongs to, or nullptr for a column outside
// every field.
constexpr const GridField* grid_field_at(int col) {
  for (const GridField& f : kGridFields)
    if (col >= f.first && col <= f.last) return &f;
  return nullptr;
}

}  // namespace personality
