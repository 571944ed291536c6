// The grid row readers of the row-per-channel models.
#include "personality/grid_readers.h"

#include <cctype>
#include <cstring>

#include "personality/dcg.h"
#include "personality/messages.h"
#include "screen/screen.h"

namespace personality {
namespace {

constexpr std::uint16_t kCellY = 3;   // "Y", "y", "3"
constexpr std::uint16_t kCellD = 13;  // "D", "d": a DCG code in the tenths cell

constexpr FieldCells kTxFreqCells = field_cells(kGridFields[FIELD_TX_FREQ]);
constexpr FieldCells kRxFreqCells = field_cells(kGridFields[FIELD_RX_FREQ]);
// Weights in 10 Hz units, from 100 MHz down to 100 Hz, so 136.0000 reads as 1 x 10,000,000 + 3 x
// 1,000,000 + 6 x 100,000 = 13,600,000.
constexpr FreqValue kFreqWeights[] = {10'000'000, 1'000'000, 100'000, 10'000, 1'000, 100, 10};
// read_freq indexes the weights by cell number, so a field with more than seven cells would run
// past the table.
static_assert(kTxFreqCells.count == 7 && kRxFreqCells.count == 7);

// A tone field: three digit cells, then the tenths cell past the point.
constexpr FieldCells kTxToneCells = field_cells(kGridFields[FIELD_TX_TONE]);
constexpr FieldCells kRxToneCells = field_cells(kGridFields[FIELD_RX_TONE]);
constexpr int kToneDigits = 3;
static_assert(kTxToneCells.count == kToneDigits + 1 && kRxToneCells.count == kToneDigits + 1);

int read_freq(DataContext& ctx, const Codec& c, const FieldCells& cells, FreqValue& freq,
              StepFlags& flags, int row) {
  FreqValue f = 0;
  for (int i = 0; i < cells.count; ++i)
    f += grid_read_cell(ctx, row, cells.col[i]) * kFreqWeights[i];
  freq = f;
  if (f == 0 || c.model.layout->fits(f, flags)) return 0;
  msg_channel_invalid(ctx, row, cells.col[0]);
  return 1;
}

// The three digit cells as hundreds, tens and units of whatever they hold.
std::uint16_t tone_digits(DataContext& ctx, const FieldCells& cells, int row) {
  // Cells can hold up to 15, so a letter carries into the next place: "1A0" gives 100 + 100 + 0 =
  // 200. The largest sum, 1665, still fits 16 bits.
  std::uint16_t t = 0;
  for (int i = 0; i < kToneDigits; ++i)
    t = static_cast<std::uint16_t>(t * 10 + grid_read_cell(ctx, row, cells.col[i]));
  return t;
}

// One tone field of a row of class cls.  The Tx side sets kind, the Rx side
// adds to it.
int read_tone(DataContext& ctx, const Codec& c, const FieldCells& cells, bool tx,
              std::uint16_t& tone, std::uint16_t& kind, int row, std::uint16_t& half,
              BandClass cls) {
  const int channel = grid_channel_of(row);
  const int first = cells.col[0];
  const std::uint16_t digits = tone_digits(ctx, cells, row);
  if (tx) kind = 0;
  if (c.model.bank && digits == 0) {
    // Three zero digits are no tone here, whatever the tenths cell holds.
    tone = 0;
    return 0;
  }
  const RecordLayout& layout = *c.model.layout;
  const bool computed = layout.tones == ToneMethod::Computed;
  // The tenths cell holds a computed tone's tenths digit, or the "D" of a DCG
  // code; a radio of table tones without DCG does not look at it.
  const std::uint16_t tenths =
      computed || layout.dcg ? grid_read_cell(ctx, row, cells.col[kToneDigits]) : 0;
  if (layout.dcg && tenths == kCellD) {
    // The three digits are the DCG code as a decimal number.
    const DcgIndex code = dcg_table(c.model, tx, cls) == DcgTable::Inverted
                              ? dcg_inverted_encode(ctx, digits, channel, first)
                              : dcg_encode(ctx, digits, channel, first);
    if (code == CODEC_ERROR) return 1;
    tone = code;
    kind = static_cast<std::uint16_t>(kind + (tx ? KIND_TX_DCG : KIND_RX_DCG));
    return 0;
  }
  if (tx)
    kind = KIND_TX_CTCSS;
  else if (computed)
    kind = static_cast<std::uint16_t>(kind + KIND_RX_CTCSS_COMPUTED);
  std::uint16_t code = 0;
  if (computed) {
    const ToneValue t = static_cast<ToneValue>(digits * 10 + tenths);
    std::uint16_t scratch = 0;
    if (t != 0)
      code = ctcss_encode(ctx, tx ? CTCSS_TRANSMIT : 1, t, channel, first, tx ? half : scratch);
  } else if (digits != 0) {
    // Whole hertz: the tenths cell is not a digit here.
    code = ctcss_encode(ctx, c.ctcss, digits, channel, first);
  }
  if (code == CODEC_ERROR) return 1;
  tone = code;
  return 0;
}

}  // namespace

// Leaves the BIOS cursor on the cell it read.
std::uint16_t grid_read_cell(DataContext& ctx, int row, int col) {
  screen::scr_set_cursor(ctx.scr, row, col);
  return grid_char_value(platform::cell_char(ctx.scr.pc.read_at_cursor()));
}

int grid_read_tx_freq(DataContext& ctx, const Codec& c, FreqValue& freq, StepFlags& flags,
                      int row) {
  return read_freq(ctx, c, kTxFreqCells, freq, flags, row);
}

int grid_read_rx_freq(DataContext& ctx, const Codec& c, FreqValue& freq, StepFlags& flags,
                      int row) {
  return read_freq(ctx, c, kRxFreqCells, freq, flags, row);
}

// The Tx side has no row class to offer, so the DCG table is chosen with BAND_EMPTY.
int grid_read_tx_tone(DataContext& ctx, const Codec& c, std::uint16_t& tone, std::uint16_t& kind,
                      int row, std::uint16_t& half) {
  return read_tone(ctx, c, kTxToneCells, true, tone, kind, row, half, BAND_EMPTY);
}

int grid_read_rx_tone(DataContext& ctx, const Codec& c, std::uint16_t& tone, std::uint16_t& kind,
                      int row, BandClass row_class) {
  std::uint16_t unused = 0;
  return read_tone(ctx, c, kRxToneCells, false, tone, kind, row, unused, row_class);
}

void grid_read_cct(DataContext& ctx, const Codec& c, std::uint16_t& cct, int row) {
  cct = c.cct.from_grid[grid_read_cell(ctx, row, COL_CCT) & 0xF];
}

// Looks at the character itself, since grid_read_cell gives 0 for blanks and unknown letters
// alike. Blank and zero cells pass.
bool grid_cct_storable(DataContext& ctx, const Codec& c, int row) {
  screen::scr_set_cursor(ctx.scr, row, COL_CCT);
  const int ch = std::toupper(platform::cell_char(ctx.scr.pc.read_at_cursor()));
  return ch == ' ' || ch == 0 || std::strchr(c.cct.accepted, ch) != nullptr;
}

void grid_read_ste(DataContext& ctx, const Codec& c, std::uint16_t& ste, std::uint16_t& kind,
                   int row) {
  ste = c.model.layout->read_ste(grid_read_cell(ctx, row, COL_STE) == kCellY, kind);
}

}  // namespace personality
