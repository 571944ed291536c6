// The row-layout single-personality image: one channel record per row of the
// hex image.  Its decode and commit are the shared page decode and commit
// over the image's rows; there are no pages and nothing is counted.
#pragma once

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/hex_image.h"
#include "personality/page_decode.h"

namespace personality {

// Shows the channels of the image up to the first empty record: OUTPUT_GRID
// writes the grid rows, OUTPUT_REPORT hands each report line to `report`.  A
// VHF record of the Vesta SX asks the radio-IF question first (which may end
// the program).
void page_decode(DataContext& ctx, const Codec& c, const HexImage& img, int output,
                 const ReportSink& report);

// Reads the 16 grid rows back into the image: 0 when every row was stored,
// 1 after a validation message with the grid cursor on the failing field.
// Every row is rewritten, each as the codec's record form writes it; rows
// from a failing one on hold the cleared record until a commit succeeds.  A
// question may end the program.
[[nodiscard]] int page_commit(DataContext& ctx, const Codec& c, HexImage& img);

}  // namespace personality
