// The legacy editor's codec row and where the commit and the decoder of the
// data layer put and find the records of one mode of its image.  The record
// itself is the 128-channel record layout (personality/record_legacy128);
// the shared commit reads the rows back, checks the bands and steps, adds
// the 45.0 MHz IF to the receive frequency and packs each channel, and
// the shared decoder reads the records of a mode back into the grid or into
// report lines, skipping empty ones.
#pragma once

#include "legacy128/image.h"
#include "personality/codec.h"
#include "personality/context.h"
#include "personality/page_decode.h"

namespace legacy {

// The validation messages on row 2, 72 characters each, after the speaker
// beep; the CTCSS message opens the list of valid tones.
extern const personality::MessageForm kMessages128;
// The codec row: the 128-channel Halcyon SX, the Halcyon SX band
// classifier, table CTCSS tones, the cursor parked before the first row.
extern const personality::Codec kCodec128;

// Commits the grid into the 16 records of `mode`: 0 when every row was
// stored (and the mode's last channel noted), 1 after a validation message,
// with the grid cursor on the failing field; the rows before it are stored,
// it and the rows after it empty.
[[nodiscard]] int page_commit(personality::DataContext& ctx, HexImage128& img,
                              ModeSettings128& settings, int mode);

// The records of `mode` by channel, for page_decode.
[[nodiscard]] personality::RecordSource mode_records(const HexImage128& img, int mode);

// Decodes the 16 records of `mode`, skipping empty ones: OUTPUT_GRID shows
// each channel in its grid row, OUTPUT_REPORT hands its report line on.
void page_decode(personality::DataContext& ctx, const HexImage128& img, int mode, int output,
                 const personality::ReportSink& report = {});

}  // namespace legacy
