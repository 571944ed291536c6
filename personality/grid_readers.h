// Reading a grid row back from the screen, one field at a time: each reader
// fetches its cells through the BIOS, turns them into a value and refuses
// what the field alone shows to be wrong, with a validation message that
// puts the grid cursor on the field.
#pragma once

#include <cstdint>

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/ctcss.h"
#include "personality/freq.h"

namespace personality {

// Puts the BIOS cursor on (row, col) and reads the character there.
[[nodiscard]] std::uint16_t grid_read_cell(DataContext& ctx, int row, int col);

// The frequency readers write the FreqValue (0: empty field) and, for a
// non-empty field of a model with StepFlags, the steps it fits.  1 after a
// message (the field fits no step), else 0.
[[nodiscard]] int grid_read_tx_freq(DataContext& ctx, const Codec& c, FreqValue& freq,
                                    StepFlags& flags, int row);
[[nodiscard]] int grid_read_rx_freq(DataContext& ctx, const Codec& c, FreqValue& freq,
                                    StepFlags& flags, int row);
// The tone readers write the tone code (0: no tone) and the ToneKind; the Tx
// reader of the computed form also the half-step flag.  1 after the encoder
// has refused the tone with its message, else 0.
[[nodiscard]] int grid_read_tx_tone(DataContext& ctx, const Codec& c, std::uint16_t& tone,
                                    std::uint16_t& kind, int row, std::uint16_t& half);
// The row's class chooses the DCG table where the model's bank form says so
// (the inverted table of the Halcyon S 162.4-174 MHz bandsplit).  The
// bank-layout models read a tone field of three zero digits as no tone.
[[nodiscard]] int grid_read_rx_tone(DataContext& ctx, const Codec& c, std::uint16_t& tone,
                                    std::uint16_t& kind, int row, BandClass row_class = BAND_EMPTY);
// The CCT code of the model's form; every cell has one.
void grid_read_cct(DataContext& ctx, const Codec& c, std::uint16_t& cct, int row);
// Whether the CCT cell of the row holds a value the model's record keeps as
// typed (reads the cell again).
[[nodiscard]] bool grid_cct_storable(DataContext& ctx, const Codec& c, int row);
// The STE value of the model's record layout for a cell that holds "Y" or
// not, adding to kind what the layout's STE reader adds.
void grid_read_ste(DataContext& ctx, const Codec& c, std::uint16_t& ste, std::uint16_t& kind,
                   int row);

}  // namespace personality
